// The TANI constants window.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "constants/tani_sabit.h"
#include "sabit_oturumu.h"
#include "support/bul.h"

namespace constantstest {
namespace {

using constants::TaniSabit;
using sinav::SinavTuru;
using testsupport::Bul;

// Boxes of lessons 1..4: name, count, weight.
constexpr int kDersler[4][3] = {{11, 2, 13}, {10, 1, 14}, {9, 0, 15}, {8, 3, 12}};

// sinav.ini with the institution on line 20 and the two lesson sets on 49..56.
QStringList TaniDosyasi() {
  QStringList s;
  for (int i = 1; i <= 56; ++i) s << QString("X%1").arg(i);
  s[19] = "KURUM";
  for (int i = 0; i < 4; ++i) {
    s[48 + i] = QString::fromUtf8("BİR %1").arg(i + 1);
    s[52 + i] = QString::fromUtf8("İKİ %1").arg(i + 1);
  }
  return s;
}

// Holds one window at a time over the session of the base fixture. The table outlives the windows,
// so a test can save, open the same exam again and see what was stored.
class TaniSabitTest : public SabitOturumu {
 protected:
  void TearDown() override { delete pencere; }

  // Deletes the earlier window first, so a box pointer taken before this call is dangling after
  // it; fetch boxes again through Kutu.
  TaniSabit* Ac(const QString& sinavNo) {
    delete pencere;
    pencere = new TaniSabit(kabuk, sinavNo);
    pencere->show();
    return pencere;
  }
  QLineEdit* Kutu(int i) { return Bul<QLineEdit>(pencere, QString("txtFields(%1)").arg(i)); }
  QPushButton* Kaydet() { return Bul<QPushButton>(pencere, "Command1"); }
  void Tikla(const char* ad) { QTest::mouseClick(Bul<QPushButton>(pencere, ad), Qt::LeftButton); }
  // Types key by key, so the window meets the text as user input; "kurum" typed here is stored as
  // "KURUM". An empty text sends no keys and only clears the box.
  void Yaz(int i, const QString& metin) {
    Kutu(i)->clear();
    QTest::keyClicks(Kutu(i), metin);
  }
  // Fills enough for Command1 to be enabled. Of the lessons only the first gets values:
  // kDersler[0] is {11, 2, 13}, so its count goes to box 2 and its weight to box 13.
  void Doldur() {
    Yaz(5, "05.03.2009");
    Yaz(6, "kurum");
    Yaz(7, "4");
    Yaz(kDersler[0][1], "45");
    Yaz(kDersler[0][2], "1");
  }
  // A closed window may be hidden or already destroyed; the QPointer turns null in the second
  // case, so it is tested before isVisible is called.
  bool Kapandi() const { return pencere.isNull() || !pencere->isVisible(); }
  db::Recordset& Tablo() { return *oturum.TabloSabit7; }

  QPointer<TaniSabit> pencere;
};

TEST_F(TaniSabitTest, OnlyANewExamBesideOthersTakesTheFirstLessonSet) {
  IniYaz(TaniDosyasi());
  Ac("1");
  EXPECT_EQ(Kutu(6)->text(), "") << "the first exam of all gets no default";
  EXPECT_EQ(Kutu(kDersler[0][0])->text(), "");
  // Exam 1 was opened but not saved, and that is enough for exam 2 to count as a new exam beside
  // another.
  Ac("2");
  EXPECT_EQ(Kutu(6)->text(), "KURUM");
  EXPECT_EQ(Kutu(kDersler[0][0])->text(), QString::fromUtf8("BİR 1"));
  EXPECT_EQ(Kutu(kDersler[3][0])->text(), QString::fromUtf8("BİR 4"));
  // A value typed by hand, to show that loading the other lesson set leaves this box alone.
  Yaz(7, "3");
  Tikla("Command6");
  EXPECT_EQ(Kutu(kDersler[1][0])->text(), QString::fromUtf8("İKİ 2"));
  EXPECT_EQ(Kutu(7)->text(), "3");
  // Without the set's lines the boxes keep what they hold.
  IniYaz(TaniDosyasi().mid(0, 54));
  Tikla("Command6");
  Tikla("Command3");
  EXPECT_EQ(Kutu(kDersler[1][0])->text(), QString::fromUtf8("BİR 2"));
  QFile::remove(klasor.file("sinav.ini"));
  Tikla("Command6");
  EXPECT_EQ(Kutu(kDersler[1][0])->text(), QString::fromUtf8("BİR 2"));
  // Command1 was not clicked in this test, so both rows exist without a save.
  EXPECT_EQ(SatirSayisi(Tablo()), 2);
}

TEST_F(TaniSabitTest, TheSaveGuardAndTheDateCheck) {
  Ac("1");
  EXPECT_FALSE(Kaydet()->isEnabled());
  Doldur();
  EXPECT_TRUE(Kaydet()->isEnabled()) << "the other counts, names and weights may be empty";
  Yaz(kDersler[1][1], "");
  EXPECT_TRUE(Kaydet()->isEnabled());
  Yaz(kDersler[0][1], "");
  EXPECT_FALSE(Kaydet()->isEnabled()) << "lesson 1's count is needed";
  Yaz(kDersler[0][1], "45");
  // One date that the calendar lacks and one text that is no date at all; both get the same
  // message.
  for (const char* tarih : {"31.02.2009", "YARIN"}) {
    dialoglar->clear();
    Yaz(5, tarih);
    Tikla("Command1");
    EXPECT_EQ(dialoglar->messages(), QStringList{"Tarihi kontrol edin"}) << tarih;
    EXPECT_FALSE(Kapandi());
    // The row is there but its count is still null: a refused date stops the save before the
    // lesson values are written.
    EXPECT_TRUE(db::IsNull(Alan(Tablo(), "1", "TurSS")));
    EXPECT_EQ(kabuk.baslikGuncellemeleri, 0);
  }
}

TEST_F(TaniSabitTest, SaveStoresCountsNamesAndWeightsAndTheTaniContext) {
  // Marks another exam type's counts, so that the check at the end of the first save can tell
  // whether a TANI save touched them.
  kabuk.baglam.Soru(SinavTuru::SBS)["SoruMat"] = "SBS";
  Ac("1");
  Doldur();
  Yaz(kDersler[1][1], "9");
  // Comma and point both serve as the decimal sign: "0,5" is stored as 0.5 and "1.5" as 1.5, which
  // is later shown as "1,5".
  Yaz(kDersler[0][2], "0,5");
  Yaz(kDersler[1][2], "1.5");
  Yaz(kDersler[1][0], "mat");
  Tikla("Command1");
  EXPECT_TRUE(dialoglar->messages().isEmpty()) << dialoglar->messages().join('|').toStdString();
  EXPECT_TRUE(Kapandi());
  db::Recordset& t = Tablo();
  EXPECT_EQ(Alan(t, "1", "S_NO1").toString(), "1");
  EXPECT_DOUBLE_EQ(Alan(t, "1", "TurSS").toDouble(), 45);
  EXPECT_DOUBLE_EQ(Alan(t, "1", "MatSS").toDouble(), 9);
  // Tested apart from the value, so that a stored 0 is told from a field left unwritten.
  EXPECT_FALSE(db::IsNull(Alan(t, "1", "FenSS")));
  EXPECT_DOUBLE_EQ(Alan(t, "1", "FenSS").toDouble(), 0) << "a new exam's empty count is 0";
  EXPECT_FLOAT_EQ(Alan(t, "1", "KAT1").toFloat(), 0.5f);
  EXPECT_FLOAT_EQ(Alan(t, "1", "KAT2").toFloat(), 1.5f);
  EXPECT_FALSE(db::IsNull(Alan(t, "1", "KAT3")));
  EXPECT_FLOAT_EQ(Alan(t, "1", "KAT3").toFloat(), 0) << "a new exam's empty weight is 0";
  EXPECT_EQ(Alan(t, "1", "Ders1").toString(), " ") << "an empty name is stored as a blank";
  EXPECT_EQ(Alan(t, "1", "Ders2").toString(), "MAT");
  EXPECT_EQ(kabuk.baglam.KurumTANI, "KURUM");
  EXPECT_EQ(kabuk.baglam.TarihTANI, "05.03.2009");
  const sinav::SoruSayilari& s = kabuk.baglam.Soru(SinavTuru::TANI);
  // The context holds counts as text with a blank in front, and the empty count of lesson 3 as "
  // 0".
  EXPECT_EQ(s["SoruTur"], " 45");
  EXPECT_EQ(s["SoruMat"], " 9");
  EXPECT_EQ(s["SoruFen"], " 0");
  EXPECT_EQ(kabuk.baglam.Soru(SinavTuru::SBS)["SoruMat"], "SBS");

  // The weights show as typed and survive saving unchanged, the 0 of an empty one included.
  for (int tur = 0; tur < 2; ++tur) {
    Ac("1");
    EXPECT_EQ(Kutu(kDersler[0][2])->text(), "0,5");
    EXPECT_EQ(Kutu(kDersler[1][2])->text(), "1,5");
    EXPECT_EQ(Kutu(kDersler[2][2])->text(), "0");
    EXPECT_EQ(Kutu(kDersler[0][0])->text(), " ");
    Tikla("Command1");
    EXPECT_TRUE(Kapandi());
    EXPECT_FLOAT_EQ(Alan(t, "1", "KAT1").toFloat(), 0.5f) << tur;
    EXPECT_FALSE(db::IsNull(Alan(t, "1", "KAT3"))) << tur;
    EXPECT_FLOAT_EQ(Alan(t, "1", "KAT3").toFloat(), 0) << tur;
  }
}

TEST_F(TaniSabitTest, ACountAbove50OrAWeightThatIsNoNumberIsRefused) {
  Ac("1");
  Doldur();
  Tikla("Command1");
  ASSERT_TRUE(Kapandi());
  Ac("1");
  // The first save left 45 as the old count. Now two boxes are bad and the institution is good:
  // one message must name both, 45 must stay, and YENI must be stored although the window remains
  // open.
  Yaz(kDersler[0][1], "51");
  Yaz(kDersler[2][2], "X");
  Yaz(6, "YENI");
  Tikla("Command1");
  ASSERT_EQ(dialoglar->messages().size(), 1);
  const QString mesaj = dialoglar->messages().front();
  EXPECT_TRUE(mesaj.contains(QString::fromUtf8("1. Ders Soru Sayısı"))) << mesaj.toStdString();
  EXPECT_TRUE(mesaj.contains(QString::fromUtf8("3. Ders Katsayı"))) << mesaj.toStdString();
  EXPECT_FALSE(Kapandi());
  EXPECT_DOUBLE_EQ(Alan(Tablo(), "1", "TurSS").toDouble(), 45);
  EXPECT_EQ(Alan(Tablo(), "1", "der_adi").toString(), "YENI");
}

// A lesson with questions and no weight would score 0 for everyone: the save refuses the weight
// as it refuses a text that is no number. A typed 0, or a lesson without questions, is stored.
TEST_F(TaniSabitTest, ALessonWithQuestionsNeedsItsWeightAndATyped0IsStored) {
  // The lesson index starts at 0, while fields and messages count from 1: index 2 is checked in
  // KAT3 and named "3. Ders".
  const struct {
    const char* ad;
    int ders;             // 0..3
    const char* sayi;     // the lesson's count
    const char* katsayi;  // its weight as typed
    bool reddedilir;
  } durumlar[] = {
      {"lesson 1 without a weight", 0, "45", "", true},
      {"lesson 3 with a blank weight", 2, "12", " ", true},
      {"a typed 0", 0, "45", "0", false},
      {"a count of 0: a lesson not used", 1, "0", "", false},
      {"no count", 3, "", "", false},
  };
  int no = 0;
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // Each case gets an exam of its own, 1 to 5, so no stored weight of an earlier case can stand
    // in for a missing one. The part after the loop relies on the last case being exam 5.
    const QString sinavNo = QString::number(++no);
    const QString alan = QString("KAT%1").arg(d.ders + 1);
    dialoglar->clear();
    Ac(sinavNo);
    // Comes before the case's own values, which overwrite it when the case is about lesson 1;
    // otherwise lesson 1 stays valid with 45 and 1.
    Doldur();
    Yaz(kDersler[d.ders][1], d.sayi);
    Yaz(kDersler[d.ders][2], d.katsayi);
    Tikla("Command1");
    if (d.reddedilir) {
      EXPECT_EQ(dialoglar->messages(),
                QStringList{QString::fromUtf8("Şu kutulardaki değerler kaydedilemedi, eski "
                                              "değerleri korundu:\n%1. Ders Katsayı\nDiğer "
                                              "bilgiler kaydedildi.")
                                .arg(d.ders + 1)});
      EXPECT_FALSE(Kapandi());
      // The refused box gets the focus, so the user can mend it at once.
      EXPECT_EQ(pencere->focusWidget(), Kutu(kDersler[d.ders][2]));
      EXPECT_TRUE(db::IsNull(Alan(Tablo(), sinavNo, alan))) << "no 0 in place of the weight";
      EXPECT_EQ(Alan(Tablo(), sinavNo, "der_adi").toString(), "KURUM") << "the rest is stored";
    } else {
      EXPECT_TRUE(dialoglar->messages().isEmpty()) << dialoglar->messages().join('|').toStdString();
      EXPECT_TRUE(Kapandi());
      EXPECT_FALSE(db::IsNull(Alan(Tablo(), sinavNo, alan)));
      EXPECT_FLOAT_EQ(Alan(Tablo(), sinavNo, alan).toFloat(), 0);
    }
  }

  // A stored weight emptied beside its count keeps its value, and the mended box is stored.
  dialoglar->clear();
  // The "no count" case concerned lesson 4, so lesson 1 kept the 45 and 1 from Doldur.
  Ac("5");  // lesson 1 stored with its count and the weight 1
  ASSERT_EQ(Kutu(kDersler[0][2])->text(), "1");
  Yaz(kDersler[0][2], "");
  Tikla("Command1");
  ASSERT_EQ(dialoglar->messages().size(), 1);
  EXPECT_TRUE(dialoglar->messages().front().contains(QString::fromUtf8("1. Ders Katsayı")));
  EXPECT_FLOAT_EQ(Alan(Tablo(), "5", "KAT1").toFloat(), 1);
  // The refusal left the window open, so the box is mended in place and the second click stores
  // 2.5 and closes it.
  Yaz(kDersler[0][2], "2,5");
  dialoglar->clear();
  Tikla("Command1");
  EXPECT_TRUE(dialoglar->messages().isEmpty());
  EXPECT_TRUE(Kapandi());
  EXPECT_FLOAT_EQ(Alan(Tablo(), "5", "KAT1").toFloat(), 2.5f);
}

}  // namespace
}  // namespace constantstest

// The SBS constants window: its row, "Hesapla", the grade defaults, the units and konu2.ini.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "constants/frm_sabitfen.h"
#include "sabit_oturumu.h"
#include "sbs_izgarasi.h"
#include "startup/genel_ayarlar.h"
#include "support/bul.h"

namespace constantstest {
namespace {

using constants::frmSABITfen;
using sinav::SinavTuru;
using testsupport::Bul;


// sinav.ini as the general settings write it, with line 14 as the defaults test needs it.
QStringList TamDosya() {
  startup::GenelAyarlar a;
  a.kurumAdi = QString::fromUtf8("ÖRNEK KOLEJİ");
  // Element 0 feeds grade 6 and element 1 grade 7, as the buttons Command3 and Command6 show
  // below. The ones set here give way to the line replaced at the end.
  a.sbs[0].fen = {"1", "1", "1", "1", "1", "1"};
  a.sbs[0].enKucukTmAsp = "100";
  a.sbs[0].enBuyukTmAsp = "500";
  a.sbs[0].enKucukMfAsp = "110";
  a.sbs[0].enBuyukMfAsp = "510";
  a.sbs[1].mat = {"7", "7", "7", "7", "7", "7"};
  a.sbs[1].enKucukTmAsp = "70";
  QStringList satirlar = startup::GenelAyarSatirlari(a);
  satirlar[13] = "FFen= 12 ;4;10;50;1;0,8";
  return satirlar;
}

// Drives the frmSABITfen window for one exam: a grid of five subjects with six cells each, a count
// per subject, four bounds in boxes 44 to 47 and the unit boxes 8 to 43. Cells are addressed
// through kHucreler because their control numbers do not follow the columns; the first cell of the
// fifth subject, for one, is number 29. Tests fill the boxes, press a button and then look at the
// window, the row in TabloSabit1, konu2.ini and the context.
class FrmSabitFenTest : public SabitOturumu {
 protected:
  // Runs before the fixture's members are destroyed, so the window never outlives the shell it was
  // built on.
  void TearDown() override { delete pencere; }

  frmSABITfen* Ac(const QString& sinavNo) {
    delete pencere;
    pencere = new frmSABITfen(kabuk, sinavNo);
    pencere->show();
    return pencere;
  }
  QLineEdit* Kutu(int i) { return Bul<QLineEdit>(pencere, QString("txtFields(%1)").arg(i)); }
  QLineEdit* Hucre(int i) { return Bul<QLineEdit>(pencere, QString("Text1(%1)").arg(i)); }
  QPushButton* Dugme(const char* ad) { return Bul<QPushButton>(pencere, ad); }
  void Tikla(const char* ad) { QTest::mouseClick(Dugme(ad), Qt::LeftButton); }
  // Goes through key events, so the upper-casing and length rules of the box apply; a plain
  // setText does not pass through the keyboard.
  void Yaz(QLineEdit* kutu, const QString& metin) {
    kutu->clear();
    QTest::keyClicks(kutu, metin);
  }
  // One grid row: the six cells as texts.
  void Satir(int ders, const QStringList& hucreler) {
    // QStringList::value gives an empty text past the end, so a short or empty list also clears
    // the cells it does not name.
    for (int s = 0; s < 6; ++s) Hucre(kHucreler[ders][s])->setText(hucreler.value(s));
  }
  // Enters just what the save button waits for: date, institution, penalty and the first four
  // counts. The fifth count is left out because the guard does not ask for it.
  void Doldur() {
    Yaz(Kutu(5), "05.03.2009");
    Yaz(Kutu(6), "kurum");
    Yaz(Kutu(7), "4");
    for (int i = 0; i < 4; ++i) Yaz(Kutu(kSayiKutulari[i]), "20");
  }
  bool Kapandi() const { return pencere.isNull() || !pencere->isVisible(); }
  db::Recordset& Tablo() { return *oturum.TabloSabit1; }

  QPointer<frmSABITfen> pencere;
};

TEST_F(FrmSabitFenTest, HesaplaTheFourBoundsOrSaysWhyNot) {
  // Index s means the same subject in sayilar and satirlar, with Fen Bilgisi first and Yabancı Dil
  // last. A row lists mean, deviation, multiplier, addend and two coefficients.
  struct Durum {
    const char* ad;
    std::array<const char*, 5> sayilar;
    std::array<QStringList, 5> satirlar;
    QStringList sinirlar;  // 44..47 afterwards
    const char* mesaj;     // "" when none
  };
  const QStringList bes = {"10", "5", "10", "50", "1", "1"};
  // In the first case a net of 0 gives 30 in each of the four subjects. The sixth cells add up to
  // 7 and give 210 in box 44, the fifth cells add up to 8 and give 240 in box 46. At 20 correct
  // the scores are 70, 80, 63.33 and 70: 70 + 80 + 190 + 140 = 480 in box 45, and 210 + 240 +
  // 63.33 + 70 = 583.33 in box 47.
  const Durum durumlar[] = {
      {"four subjects, Yabancı Dil empty",
       {"20", "20", "20", "20", ""},
       {QStringList{"10", "5", "10", "50", "3", "1"}, {"8", "4", "10", "50", "3", "1"},
        {"12", "6", "10", "50", "1", "3"}, {"10", "5", "10", "50", "1", "2"}, {}},
       {"210", "480", "240", "583,33"},
       ""},
      {"five alike", {"20", "20", "20", "20", "20"}, {bes, bes, bes, bes, bes}, {"150", "350", "150", "350"}, ""},
      {"decimals either way and a negative sum",
       {"3", "0", "0", "0", "0"},
       {QStringList{"10", "3", "1.0", "0", "1", "1,0"}, {}, {}, {}, {}},
       {"-3,33", "-2,33", "-3,33", "-2,33"},
       ""},
      {"a deviation of 0",
       {"20", "20", "20", "20", ""},
       {bes, bes, bes, QStringList{"10", "0", "10", "50", "1", "1"}, {}},
       {"1", "2", "3", "4"},
       "Sınırlar hesaplanamadı.\nSosyal sapması 0 olamaz."},
      {"a row partly filled and a cell that is no number",
       {"20", "20", "20", "20", "20"},
       {QStringList{"1O", "5", "10", "50", "1", "1"}, bes, bes, bes, QStringList{"10"}},
       {"1", "2", "3", "4"},
       "Sınırlar hesaplanamadı.\nFen Bilgisi satırında sayı olmayan değer var.\nYabancı Dil satırı eksik."},
      // A filled row needs its count: read as 0 it gave 150 / 310 for an exam of 150 / 350.
      {"Yabancı Dil filled, its count empty",
       {"20", "20", "20", "20", ""},
       {bes, bes, bes, bes, bes},
       {"1", "2", "3", "4"},
       "Sınırlar hesaplanamadı.\nYabancı Dil satırı için Y. Dil Soru Sayısı boş."},
      {"a blank count beside a row partly filled",
       {" ", "20", "20", "20", ""},
       {QStringList{"10", "5"}, bes, bes, bes, {}},
       {"1", "2", "3", "4"},
       "Sınırlar hesaplanamadı.\nFen Bilgisi satırı eksik.\nFen Bilgisi satırı için Fen Bilgisi Soru "
       "Sayısı boş."},
      {"a typed count of 0 is a count", {"20", "20", "20", "20", "0"}, {bes, bes, bes, bes, bes},
       {"150", "310", "150", "310"}, ""},
  };
  for (const Durum& d : durumlar) {
    Ac("1");
    // The bounds start as 1, 2, 3 and 4, so a refused calculation can be seen to have written none
    // of them.
    for (int i = 0; i < 4; ++i) Kutu(44 + i)->setText(QString::number(i + 1));
    for (int s = 0; s < 5; ++s) {
      Kutu(kSayiKutulari[s])->setText(d.sayilar[std::size_t(s)]);
      Satir(s, d.satirlar[std::size_t(s)]);
    }
    // Drops whatever came up before the press, so the message count below belongs to Command4
    // alone.
    dialoglar->clear();
    Tikla("Command4");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Kutu(44 + i)->text(), d.sinirlar[i]) << d.ad << " box " << 44 + i;
    // A refusal is one message that collects all faults, a line for each, in subject order.
    if (*d.mesaj) {
      ASSERT_EQ(dialoglar->messages().size(), 1) << d.ad;
      EXPECT_EQ(dialoglar->messages().front(), QString::fromUtf8(d.mesaj)) << d.ad;
    } else {
      EXPECT_TRUE(dialoglar->messages().isEmpty()) << d.ad;
    }
  }
}

TEST_F(FrmSabitFenTest, GradeDefaultsFillTheGridInstitutionAndBoundsOrNothing) {
  IniYaz(TamDosya());
  Ac("1");
  Yaz(Kutu(7), "4");
  Tikla("Command3");
  const char* const fen[] = {"12", "4", "10", "50", "1", "0,8"};
  for (int s = 0; s < 6; ++s) EXPECT_EQ(Hucre(kHucreler[0][s])->text(), fen[s]) << s;
  // The label spells out the formula with the cells' values, so it shows that the defaults also
  // refresh it.
  EXPECT_EQ(Bul<QLabel>(pencere, "Label1(0)")->text(), "((((f-12)/4)x10)+50)x1");
  EXPECT_EQ(Kutu(6)->text(), QString::fromUtf8("ÖRNEK KOLEJİ"));
  EXPECT_EQ(Kutu(44)->text(), "100");
  EXPECT_EQ(Kutu(47)->text(), "510");
  EXPECT_EQ(Kutu(7)->text(), "4") << "the penalty is not a default";
  Tikla("Command6");
  EXPECT_EQ(Hucre(kHucreler[1][0])->text(), "7") << "grade 7";
  // The second button replaces the bounds along with the grid: 100 from grade 6 becomes 70 from
  // grade 7.
  EXPECT_EQ(Kutu(44)->text(), "70");
  EXPECT_TRUE(dialoglar->messages().isEmpty());

  // A file that ends before grade 8's bounds, then none at all: the boxes keep what they hold.
  QStringList kisa = TamDosya();
  // The first 46 lines stay, so grade 8 is cut off partway. Its defaults must be read completely
  // before the first box is written, or the grid would mix two grades.
  kisa = kisa.mid(0, 46);
  IniYaz(kisa);
  Tikla("Command7");
  QFile::remove(klasor.file("sinav.ini"));
  Tikla("Command3");
  EXPECT_EQ(dialoglar->messages(),
            QStringList({QString::fromUtf8("sinav.ini dosyasından 8. sınıf varsayılanları okunamadı."),
                         QString::fromUtf8("sinav.ini dosyasından 6. sınıf varsayılanları okunamadı.")}));
  // Still the grade 7 values: neither failed press has touched the grid, the bounds or the
  // institution.
  EXPECT_EQ(Hucre(kHucreler[1][0])->text(), "7");
  EXPECT_EQ(Kutu(44)->text(), "70");
  EXPECT_EQ(Kutu(6)->text(), QString::fromUtf8("ÖRNEK KOLEJİ"));
}

TEST_F(FrmSabitFenTest, ANewExamTakesGrade6AndTheFirstExamsUnitsButNoBounds) {
  IniYaz(TamDosya());
  // One value from the start and one from the end of the unit block, plus a stored bound that must
  // not be carried over.
  SatirEkle(Tablo(), "1", {{"funit1", "MADDE"}, {"funit1s", 7}, {"sunit3sB", 18}, {"EKTMASP", 120.5}});
  Ac("2");
  EXPECT_TRUE(dialoglar->messages().isEmpty());
  EXPECT_EQ(Kutu(4)->text(), "2");
  EXPECT_EQ(Hucre(0)->text(), "12");
  EXPECT_EQ(Kutu(6)->text(), QString::fromUtf8("ÖRNEK KOLEJİ"));
  EXPECT_EQ(Kutu(8)->text(), "MADDE");
  EXPECT_EQ(Kutu(9)->text(), "7");
  // Box 43 is the last of the unit block, so the copy reaches its end.
  EXPECT_EQ(Kutu(43)->text(), "18");
  // The bounds go with the counts they were computed for: neither the first exam's nor grade
  // 6's reach a new exam, whose counts are yet to come.
  for (int i = 44; i <= 47; ++i) EXPECT_EQ(Kutu(i)->text(), "") << i;
  EXPECT_EQ(Kutu(0)->text(), "") << "no counts on a new exam";
  EXPECT_FALSE(Dugme("Command1")->isEnabled());
  EXPECT_EQ(SatirSayisi(Tablo()), 2);
  // The defaults and copied units are in the boxes alone; opening the window stores the key and
  // nothing else.
  EXPECT_TRUE(db::IsNull(Alan(Tablo(), "2", "funit1"))) << "nothing but s_no until saved";
  EXPECT_TRUE(db::IsNull(Alan(Tablo(), "2", "der_adi")));

  // The first exam of all: no defaults, no units, and no message for the missing file.
  QFile::remove(klasor.file("sinav.ini"));
  // Deletes the row that was read last, exam 2, and the lines below remove exam 1. The table must
  // be empty for exam 5 to be the first of all.
  ASSERT_TRUE(Tablo().Delete().ok());
  Tablo().Requery();
  ASSERT_TRUE(Tablo().FindFirst({db::WhereEqual("s_no", "1")}));
  ASSERT_TRUE(Tablo().Delete().ok());
  Ac("5");
  EXPECT_EQ(Hucre(0)->text(), "");
  EXPECT_EQ(Kutu(8)->text(), "");
  // One row, that of exam 5: both deletions took effect.
  EXPECT_EQ(SatirSayisi(Tablo()), 1);
  EXPECT_TRUE(dialoglar->messages().isEmpty());
}

TEST_F(FrmSabitFenTest, AStoredRowShowsItsValuesAndItsEmptyFieldsEmpty) {
  // The row is sparse on purpose: fields left out hold no value and must show as empty boxes, not
  // as 0.
  SatirEkle(Tablo(), "4", {{"tarih", QDateTime(QDate(2009, 3, 5), QTime(0, 0))}, {"fsap", 10.5},
                           {"fkat3", 2}, {"isap", 0.25f}});
  Ac("4");
  EXPECT_EQ(Kutu(5)->text(), "05.03.2009");
  EXPECT_EQ(Kutu(6)->text(), "");
  EXPECT_EQ(Kutu(7)->text(), "");
  EXPECT_EQ(Kutu(49)->text(), "");
  EXPECT_EQ(Hucre(0)->text(), "10,5");
  EXPECT_EQ(Hucre(1)->text(), "") << "an empty mean-to-MF field leaves its cell";
  EXPECT_EQ(Hucre(23)->text(), "2");
  EXPECT_EQ(Hucre(22)->text(), "") << "an empty TM field stays empty";
  // 0.25 has an exact binary form, so the single-precision field shows no stray digits.
  EXPECT_EQ(Hucre(29)->text(), "0,25");
  EXPECT_TRUE(Kutu(4)->isReadOnly());
  Yaz(Kutu(6), "k");
  EXPECT_FALSE(Dugme("Command1")->isEnabled()) << "the penalty and the four counts are empty";
  Yaz(Kutu(7), "4");
  for (int i = 0; i < 4; ++i) Yaz(Kutu(kSayiKutulari[i]), "20");
  EXPECT_TRUE(Dugme("Command1")->isEnabled());
  // Clears the fifth count while the guard is satisfied, which proves that this box is not part of
  // it.
  Yaz(Kutu(49), "");
  EXPECT_TRUE(Dugme("Command1")->isEnabled()) << "Yabancı Dil's count is not needed";
  // Cell 5 is the mean in the second row. The label trims it to 8 and leaves a gap for each empty
  // cell.
  Hucre(5)->setText("  8 ");
  EXPECT_EQ(Bul<QLabel>(pencere, "Label1(1)")->text(), "((((m-8)/)x)+)x");
}

TEST_F(FrmSabitFenTest, SaveStoresTheRowTheUnitsKonu2AndOnlyTheSbsContext) {
  // Marks in the contexts of two other exam types; the save must leave both standing.
  kabuk.baglam.Soru(SinavTuru::TANI)["SoruFen"] = "TANI";
  kabuk.baglam.KurumOSS = "OSS";
  Ac("3");
  Doldur();
  Yaz(Kutu(49), "10");
  Satir(0, {"10", "5", "10", "50", "3", "1"});
  // A partly filled row may be saved, though Hesapla would refuse it; its empty cells store no
  // value.
  Satir(4, {"2,5", "1.5", "", "", "", ""});
  Kutu(8)->setText(QString::fromUtf8("ŞİİR"));
  Kutu(9)->setText("5");
  // Box 10, the name that belongs to this number, stays empty on purpose.
  Kutu(11)->setText("9");
  Kutu(32)->setText("6");
  Kutu(44)->setText("210");
  Tikla("Command1");
  EXPECT_TRUE(dialoglar->messages().isEmpty()) << dialoglar->messages().join('|').toStdString();
  EXPECT_TRUE(Kapandi());
  // Closing after the save releases the shell's lock once, not once for the save and again for the
  // close.
  EXPECT_EQ(kabuk.kilitAcmalar, 1);

  db::Recordset& t = Tablo();
  EXPECT_EQ(Alan(t, "3", "der_adi").toString(), "KURUM");
  EXPECT_EQ(Alan(t, "3", "tarih").toDateTime().date(), QDate(2009, 3, 5));
  EXPECT_DOUBLE_EQ(Alan(t, "3", "dy").toDouble(), 4);
  EXPECT_DOUBLE_EQ(Alan(t, "3", "ingss").toDouble(), 10);
  EXPECT_DOUBLE_EQ(Alan(t, "3", "fsap").toDouble(), 10) << "the mean goes into the sap field";
  // The deviation goes to the ort field, the counterpart of the mean in sap. Swapping the two
  // would change how every stored row reads.
  EXPECT_DOUBLE_EQ(Alan(t, "3", "fort").toDouble(), 5);
  EXPECT_DOUBLE_EQ(Alan(t, "3", "fkat3").toDouble(), 1);
  // The field is single precision, so the comparison uses floats.
  EXPECT_FLOAT_EQ(Alan(t, "3", "isap").toFloat(), 2.5f);
  EXPECT_FLOAT_EQ(Alan(t, "3", "iort").toFloat(), 1.5f);
  EXPECT_TRUE(db::IsNull(Alan(t, "3", "ikat1")));
  EXPECT_FLOAT_EQ(Alan(t, "3", "EKTMASP").toFloat(), 210);
  // The unit block, by position.
  EXPECT_EQ(Alan(t, "3", "funit1").toString(), QString::fromUtf8("ŞİİR"));
  EXPECT_EQ(Alan(t, "3", "funit1s").toInt(), 5);
  EXPECT_EQ(Alan(t, "3", "funit2").toString(), " ") << "an empty name is stored as a blank";
  EXPECT_EQ(Alan(t, "3", "funit2s").toInt(), 9);
  EXPECT_EQ(Alan(t, "3", "funit3s").toInt(), 0) << "a new exam's empty number is 0";
  EXPECT_EQ(Alan(t, "3", "funit1sB").toInt(), 6);

  QFile f(klasor.file("konu2.ini"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bayt = f.readAll();
  // One line per box from 8 on, in code page 1254. The empty name is an empty line here, although
  // the table stores a blank for it.
  EXPECT_TRUE(bayt.startsWith(text::ToCp1254(QString::fromUtf8("ŞİİR")) + "\r\n5\r\n\r\n9\r\n"));
  // Boxes 8 to 43 make 36 lines, and the last one is ended as well.
  EXPECT_EQ(bayt.count("\r\n"), 36);
  EXPECT_TRUE(bayt.endsWith("\r\n"));

  EXPECT_EQ(kabuk.baslikGuncellemeleri, 1);
  EXPECT_EQ(kabuk.baglam.KurumSBS, "KURUM");
  EXPECT_EQ(kabuk.baglam.TarihSBS, "05.03.2009");
  const sinav::SoruSayilari& sbs = kabuk.baglam.Soru(SinavTuru::SBS);
  // The context holds the count as text with a leading blank.
  EXPECT_EQ(sbs["SoruFen"], " 20");
  EXPECT_EQ(sbs["SoruIng"], " 10");
  EXPECT_EQ(kabuk.baglam.Soru(SinavTuru::TANI)["SoruFen"], "TANI");
  EXPECT_EQ(kabuk.baglam.Soru(SinavTuru::OSS)["SoruFen"], "");
  EXPECT_EQ(kabuk.baglam.KurumOSS, "OSS");

  Ac("3");
  EXPECT_EQ(Kutu(8)->text(), QString::fromUtf8("ŞİİR"));
  EXPECT_EQ(Hucre(29)->text(), "2,5");
  // Cell 27 was empty at the save and must not come back as 0.
  EXPECT_EQ(Hucre(27)->text(), "") << "never stored, left as it is";
}

TEST_F(FrmSabitFenTest, ABadDateOrRefusedBoxesKeepTheWindowOpen) {
  Ac("3");
  Doldur();
  // Passes as day, month and year but is no calendar day, so the save stops before it stores
  // anything.
  Yaz(Kutu(5), "31.02.2009");
  Tikla("Command1");
  EXPECT_EQ(dialoglar->messages(), QStringList{"Tarihi kontrol edin"});
  EXPECT_FALSE(Kapandi());
  EXPECT_TRUE(db::IsNull(Alan(Tablo(), "3", "FenSS")));
  // The topic file must not be written either, or it would disagree with the untouched row.
  EXPECT_FALSE(QFile::exists(klasor.file("konu2.ini")));
  EXPECT_EQ(kabuk.baslikGuncellemeleri, 0);

  dialoglar->clear();
  Yaz(Kutu(5), "28.02.2009");
  // A letter in a number box is accepted while typing and refused at the save; unlike a bad date
  // it does not stop the other boxes from being stored.
  Yaz(Kutu(7), "a");
  EXPECT_EQ(Kutu(7)->text(), "A");
  Hucre(16)->setText("X");
  Tikla("Command1");
  ASSERT_EQ(dialoglar->messages().size(), 1);
  const QString mesaj = dialoglar->messages().front();
  EXPECT_TRUE(mesaj.contains(QString::fromUtf8("Kaç Yanlış 1 Doğruyu Götürsün?"))) << mesaj.toStdString();
  EXPECT_TRUE(mesaj.contains(QString::fromUtf8("Sosyal Sapma"))) << mesaj.toStdString();
  EXPECT_FALSE(Kapandi());
  EXPECT_DOUBLE_EQ(Alan(Tablo(), "3", "FenSS").toDouble(), 20) << "the rest is stored";
  EXPECT_TRUE(QFile::exists(klasor.file("konu2.ini")));
  // Two boxes were refused, and the focus goes to the first.
  EXPECT_EQ(pencere->focusWidget(), Kutu(7));
}

TEST_F(FrmSabitFenTest, KonularOpensTheTopicEntryAndTheTypingSurvivesTheReturn) {
  Ac("3");
  Yaz(Kutu(6), "YAZILAN");
  Tikla("Command5");  // no topic entry yet: nothing happens
  EXPECT_EQ(kabuk.kilitlemeler, 0);
  int acilan = 0;
  // The handler holds a reference to a local counter, so it may be called only while this test
  // runs.
  kabuk.gorevler.KonuGiris = [&acilan] { ++acilan; };
  Tikla("Command5");
  EXPECT_EQ(acilan, 1);
  EXPECT_TRUE(kabuk.kilitli);
  // The topic entry closes and this window is active again.
  QEvent etkin(QEvent::WindowActivate);
  // sendEvent delivers at once, without an event loop, so the window has handled it before the
  // next line.
  QApplication::sendEvent(pencere, &etkin);
  // Hiding and showing again repeats the show event; loading the row there each time would wipe
  // the typed text.
  pencere->hide();
  pencere->show();
  EXPECT_EQ(Kutu(6)->text(), "YAZILAN");
  EXPECT_FALSE(Kapandi());
}

}  // namespace
}  // namespace constantstest

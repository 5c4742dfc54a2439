// The DBS constants window.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "constants/frm_sabitd.h"
#include "sabit_oturumu.h"
#include "support/bul.h"

namespace constantstest {
namespace {

using constants::frmSABITd;
using sinav::SinavTuru;
using testsupport::Bul;

// Drives the frmSABITd window through its boxes and buttons and then reads the table row, the
// shared exam context and the recorded messages. Ac opens the window for an exam number, Yaz and
// Tikla act as the user does, and Alan reads back what a save stored. The row outlives the window,
// so several tests save, reopen the same exam and save again to see which old values survive. A
// save that is accepted closes the window; one that had to keep an old value names the box and
// leaves it open.
class FrmSabitDTest : public SabitOturumu {
 protected:
  void TearDown() override { delete pencere; }

  frmSABITd* Ac(const QString& sinavNo) {
    // The pointer empties itself when its window is destroyed, so this also works when no window
    // is left.
    delete pencere;
    pencere = new frmSABITd(kabuk, sinavNo);
    pencere->show();
    return pencere;
  }
  QLineEdit* Kutu(int i) { return Bul<QLineEdit>(pencere, QString("txtFields(%1)").arg(i)); }
  void Tikla(const char* ad) { QTest::mouseClick(Bul<QPushButton>(pencere, ad), Qt::LeftButton); }
  void Yaz(int i, const QString& metin) {
    Kutu(i)->clear();
    QTest::keyClicks(Kutu(i), metin);
  }
  // Accepts a window that is already destroyed as well as one merely hidden by its close.
  bool Kapandi() const { return pencere.isNull() || !pencere->isVisible(); }
  db::Recordset& Tablo() { return *oturum.TabloDbsSabit; }

  QPointer<frmSABITd> pencere;
};

TEST_F(FrmSabitDTest, HesaplaWritesThePointsPerNetCutToTheBox) {
  Ac("1");
  // The result is 100 / count, cut and not rounded: 100 / 7 = 14.2857 shows as 14,285. The order
  // matters: 0, empty and -5 leave the box alone, so they still show the 33,333 of the count 3.
  const std::pair<const char*, const char*> durumlar[] = {
      {"40", "2,5"}, {"7", "14,285"}, {"120", "0,8333"}, {"3", "33,333"},
      {"0", "33,333"}, {"", "33,333"}, {"-5", "33,333"}};
  for (const auto& [sayi, katsayi] : durumlar) {
    Yaz(5, sayi);
    Tikla("Command3");
    EXPECT_EQ(Kutu(15)->text(), katsayi) << sayi;
  }
}

TEST_F(FrmSabitDTest, TheCountIsStoredWithin0To120AndTheContextTakesTheStoredCount) {
  kabuk.baglam.KurumOSS = "OSS";
  // All six cases save into the same row of exam 1, in this order: the refused texts after "45"
  // must find 45 still stored.
  const struct {
    const char* yazilan;
    db::Value saklanan;
    bool reddedilir;
    const char* baglamda;
  } durumlar[] = {{"150", 120, false, " 120"}, {"-3", 0, false, " 0"},    {"45", 45, false, " 45"},
                  {"12A", 45, true, " 45"},    {"40,5", 45, true, " 45"},  // a whole-number field
                  {"", 45, true, " 45"}};  // emptied, the count keeps its value, and says so
  for (const auto& d : durumlar) {
    dialoglar->clear();
    Ac("1");
    Yaz(13, "05.03.2009");
    Yaz(5, d.yazilan);
    Tikla("Command1");
    const db::Value saklanan = Alan(Tablo(), "1", "SosSS");
    EXPECT_EQ(db::IsNull(saklanan), db::IsNull(d.saklanan)) << d.yazilan;
    EXPECT_EQ(saklanan.toInt(), d.saklanan.toInt()) << d.yazilan;
    // The context gets the stored count with a blank before it, so a typed 150 appears as " 120".
    EXPECT_EQ(kabuk.baglam.Soru(SinavTuru::DBS)["SoruDBS"], d.baglamda) << d.yazilan;
    EXPECT_EQ(Kapandi(), !d.reddedilir) << d.yazilan;
    if (d.reddedilir) {
      ASSERT_EQ(dialoglar->messages().size(), 1);
      EXPECT_TRUE(dialoglar->messages().front().contains(QString::fromUtf8("Soru Sayısı")));
    } else {
      EXPECT_TRUE(dialoglar->messages().isEmpty()) << d.yazilan;
    }
  }
  EXPECT_EQ(kabuk.baglam.KurumOSS, "OSS");
  // Six openings of the same exam have added one row, not six.
  EXPECT_EQ(SatirSayisi(Tablo()), 1);
}

// The date box has no guard here: emptied, it cannot clear the stored date, and the save says so.
TEST_F(FrmSabitDTest, AnEmptiedDateKeepsTheStoredOneAndIsNamed) {
  Ac("1");
  Yaz(13, "05.03.2009");
  Yaz(5, "40");
  Tikla("Command1");
  ASSERT_TRUE(Kapandi()) << dialoglar->messages().join('|').toStdString();
  Ac("1");
  Yaz(13, "");
  Yaz(1, "yeni");
  Tikla("Command1");
  EXPECT_EQ(dialoglar->messages(),
            QStringList{QString::fromUtf8("Şu kutulardaki değerler kaydedilemedi, eski değerleri "
                                          "korundu:\nTarih\nDiğer bilgiler kaydedildi.")});
  EXPECT_FALSE(Kapandi());
  // The focus goes to the box whose value was not taken.
  EXPECT_EQ(pencere->focusWidget(), Kutu(13));
  EXPECT_EQ(Alan(Tablo(), "1", "tarih").toDateTime().date(), QDate(2009, 3, 5));
  EXPECT_EQ(Alan(Tablo(), "1", "Ders8").toString(), QString::fromUtf8("YENİ")) << "the rest is stored";

  // A new exam's empty date has nothing to keep: nothing is said.
  dialoglar->clear();
  Ac("2");
  Tikla("Command1");
  EXPECT_TRUE(dialoglar->messages().isEmpty()) << dialoglar->messages().join('|').toStdString();
  EXPECT_TRUE(Kapandi());
}

TEST_F(FrmSabitDTest, ANewExamTakesTheInstitutionAndASaveStoresEveryBox) {
  QStringList ini;
  for (int i = 1; i < 20; ++i) ini << "";
  IniYaz(ini << "DERSHANE");
  for (const char* katsayi : {"2,5", "2.5"}) {
    // The second pass needs a new exam again, so the row left by the first is removed.
    Tablo().Requery();
    if (Tablo().RecordCount() > 0) {
      ASSERT_TRUE(Tablo().Delete().ok());
    }
    Ac("4");
    EXPECT_EQ(Kutu(12)->text(), "DERSHANE");
    EXPECT_EQ(Kutu(14)->text(), "4");
    EXPECT_TRUE(Bul<QPushButton>(pencere, "Command1")->isEnabled()) << "no guard";
    Yaz(1, "deneme");
    Yaz(13, "5.3.2009");
    Yaz(10, "4");
    Yaz(0, "tarih");
    Yaz(5, "40");
    Yaz(15, katsayi);
    Tikla("Command1");
    EXPECT_TRUE(Kapandi()) << katsayi;
    db::Recordset& t = Tablo();
    EXPECT_DOUBLE_EQ(Alan(t, "4", "SOZ_SAP").toDouble(), 2.5) << katsayi;
    EXPECT_EQ(Alan(t, "4", "Ders8").toString(), "DENEME");
    EXPECT_EQ(Alan(t, "4", "Ders1").toString(), "TARİH");
    EXPECT_EQ(Alan(t, "4", "dy").toInt(), 4);
    EXPECT_EQ(Alan(t, "4", "tarih").toDateTime().date(), QDate(2009, 3, 5));
    EXPECT_EQ(kabuk.baglam.KurumDBS, "DERSHANE");
    EXPECT_EQ(kabuk.baglam.DersAdiDBS, "TARİH");
    // The context keeps the date as typed, without padding, while the table holds a real date.
    EXPECT_EQ(kabuk.baglam.TarihDBS, "5.3.2009");
  }
  Ac("4");
  // The last pass typed "2.5"; a stored number comes back with a comma.
  EXPECT_EQ(Kutu(15)->text(), "2,5");
  EXPECT_EQ(Kutu(1)->text(), "DENEME");
}

}  // namespace
}  // namespace constantstest

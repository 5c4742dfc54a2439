// The LYS constants windows.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "constants/frm_sabitl.h"
#include "sabit_oturumu.h"
#include "support/bul.h"

namespace constantstest {
namespace {

using constants::frmSABITL;
using constants::frmSABITL2;
using constants::frmSABITL4;
using sinav::SinavTuru;
using testsupport::Bul;

// Tests two of the LYS windows that share the base class frmSABITL and differ in the table and
// context they serve: frmSABITL2 works on TabloSabit4, frmSABITL4 on TabloSabit6. Opening an
// unknown exam number adds a row that holds the key alone, while a known one fills the boxes from
// its row. The save then writes the boxes back and copies the stored values into the context of
// its own exam type. One test follows a new exam with a refused box, the other a sparse row saved
// unchanged.
class FrmSabitLTest : public SabitOturumu {
 protected:
  void TearDown() override { delete pencere; }

  // Form picks the window to build; the pointer stays of the base type, so the helpers serve them
  // all.
  template <class Form>
  frmSABITL* Ac(const QString& sinavNo) {
    delete pencere;
    pencere = new Form(kabuk, sinavNo);
    pencere->show();
    return pencere;
  }
  QLineEdit* Kutu(int i) { return Bul<QLineEdit>(pencere, QString("txtFields(%1)").arg(i)); }
  QPushButton* Kaydet() { return Bul<QPushButton>(pencere, "Command1"); }
  void Yaz(int i, const QString& metin) {
    Kutu(i)->clear();
    QTest::keyClicks(Kutu(i), metin);
  }
  bool Kapandi() const { return pencere.isNull() || !pencere->isVisible(); }

  QPointer<frmSABITL> pencere;
};

QStringList YirmiSatir(const QString& kurum) {
  QStringList s;
  for (int i = 1; i < 20; ++i) s << QString("X%1=").arg(i);
  return s << kurum;
}

TEST_F(FrmSabitLTest, ANewLys2ExamGetsItsRowTheInstitutionAndAGuardedSave) {
  IniYaz(YirmiSatir(QString::fromUtf8("ÖRNEK KOLEJİ")));
  kabuk.baglam.KurumLYS1 = "LYS1";
  // An old count that the save has to replace.
  kabuk.baglam.Soru(SinavTuru::LYS2)["SoruFiz"] = " 5";
  Ac<frmSABITL2>("7");
  EXPECT_EQ(pencere->objectName(), "frmSABITL2");
  db::Recordset& t = *oturum.TabloSabit4;
  EXPECT_EQ(SatirSayisi(t), 1);
  EXPECT_TRUE(db::IsNull(Alan(t, "7", "DER_ADI")));
  EXPECT_EQ(Kutu(14)->text(), "7");
  EXPECT_FALSE(Kutu(14)->isEnabled());
  EXPECT_EQ(Kutu(12)->text(), QString::fromUtf8("ÖRNEK KOLEJİ"));
  for (int i : {13, 10, 0, 1, 2}) EXPECT_EQ(Kutu(i)->text(), "") << i;
  EXPECT_EQ(Kutu(0)->maxLength(), 3);
  EXPECT_EQ(Kutu(1)->maxLength(), 2);
  EXPECT_EQ(Kutu(10)->maxLength(), 1);
  EXPECT_FALSE(Kaydet()->isEnabled());
  // The guard tests for a real calendar day, not just the shape of a date.
  Yaz(13, "31.02.2009");
  EXPECT_FALSE(Kaydet()->isEnabled()) << "not a real day";
  Yaz(13, "28.02.2009");
  EXPECT_TRUE(Kaydet()->isEnabled());

  // Upper-cased like any text, and refused at the save because the penalty must be a number.
  Yaz(10, "a");
  EXPECT_EQ(Kutu(10)->text(), "A");
  Yaz(0, "30");
  QTest::mouseClick(Kaydet(), Qt::LeftButton);
  ASSERT_EQ(dialoglar->messages().size(), 1);
  EXPECT_TRUE(dialoglar->messages().front().contains(QString::fromUtf8("Kaç Yanlış 1 Doğruyu Götürsün?")));
  EXPECT_FALSE(Kapandi());
  // The refused field keeps its former state, here no value, while the count and date below are
  // stored.
  EXPECT_TRUE(db::IsNull(Alan(t, "7", "DY")));
  EXPECT_DOUBLE_EQ(Alan(t, "7", "FizSS").toDouble(), 30);
  EXPECT_TRUE(db::IsNull(Alan(t, "7", "KimSS"))) << "an empty count stays without a value";
  EXPECT_EQ(Alan(t, "7", "TARIH").toDateTime().date(), QDate(2009, 2, 28));
  EXPECT_EQ(Alan(t, "7", "formulmu").toInt(), 0);
  EXPECT_EQ(kabuk.baglam.KurumLYS2, QString::fromUtf8("ÖRNEK KOLEJİ"));
  EXPECT_EQ(kabuk.baglam.TarihLYS2, "28.02.2009");
  // The neighbouring LYS context is not touched.
  EXPECT_EQ(kabuk.baglam.KurumLYS1, "LYS1");
  EXPECT_EQ(kabuk.baglam.Soru(SinavTuru::LYS2)["SoruFiz"], " 30") << "the stored count, at once";
  // A field without a value gives an empty text, not " 0".
  EXPECT_EQ(kabuk.baglam.Soru(SinavTuru::LYS2)["SoruKim"], "") << "no count stored, none printed";
  EXPECT_EQ(kabuk.baslikGuncellemeleri, 1);
}

TEST_F(FrmSabitLTest, AnUnchangedSaveKeepsEmptyFieldsEmptyAndStoresTheFormulaChoiceAsZero) {
  // formulmu starts at 1, so the 0 checked below can come only from the save.
  SatirEkle(*oturum.TabloSabit6, "2",
            {{"TARIH", QDateTime(QDate(2010, 6, 1), QTime(0, 0))}, {"formulmu", 1}, {"TarSS", 44}});
  Ac<frmSABITL4>("2");
  EXPECT_EQ(Kutu(13)->text(), "01.06.2010");
  EXPECT_EQ(Kutu(12)->text(), "") << "a found row gets no default";
  EXPECT_EQ(Kutu(10)->text(), "");
  EXPECT_EQ(Kutu(0)->text(), "44");
  EXPECT_EQ(Kutu(2)->text(), "");
  EXPECT_TRUE(Kaydet()->isEnabled());
  QTest::mouseClick(Kaydet(), Qt::LeftButton);
  EXPECT_TRUE(dialoglar->messages().isEmpty());
  EXPECT_TRUE(Kapandi());
  db::Recordset& t = *oturum.TabloSabit6;
  EXPECT_EQ(SatirSayisi(t), 1);
  EXPECT_EQ(Alan(t, "2", "formulmu").toInt(), 0);
  EXPECT_TRUE(db::IsNull(Alan(t, "2", "DY")));
  // An empty box over a field that never had a value is no refusal: nothing is reported and the
  // field stays without one.
  EXPECT_TRUE(db::IsNull(Alan(t, "2", "FelSS")));
  EXPECT_DOUBLE_EQ(Alan(t, "2", "TarSS").toDouble(), 44);
  EXPECT_EQ(kabuk.baglam.TarihLYS4, "01.06.2010");
}

}  // namespace
}  // namespace constantstest

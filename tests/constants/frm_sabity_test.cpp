// The YGS constants window.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "constants/frm_sabity.h"
#include "sabit_oturumu.h"

namespace constantstest {
namespace {

using constants::frmSABITY;

// Drives the constants window through its widgets, found by object name, and checks what reaches
// the exam's row in TabloSabit2, the counters and context texts of kabuk, and the message boxes. A
// test opens a window with Ac, types with Yaz or Doldur, then saves, closes or presses Escape.
// Opening already adds a missing row, so tests that need an existing row open the same exam number
// twice. The base fixture supplies the session, the shell and the settings folder that the window
// works on.
class FrmSabitYTest : public SabitOturumu {
 protected:
  // QPointer does not own its target, and the window holds on to kabuk, so it is deleted here,
  // before the fixture goes. Deleting a null pointer does nothing.
  void TearDown() override { delete pencere; }

  // Replaces the previous window, so one test can reopen an exam and read back what was stored.
  // The window must be shown, because Kapandi judges by visibility.
  frmSABITY* Ac(const QString& sinavNo) {
    delete pencere;
    pencere = new frmSABITY(kabuk, sinavNo);
    pencere->show();
    return pencere;
  }
  QLineEdit* Kutu(int i) { return pencere->findChild<QLineEdit*>(QString("txtFields(%1)").arg(i)); }
  QRadioButton* Secenek(int i) { return pencere->findChild<QRadioButton*>(QString("Option1(%1)").arg(i)); }
  QPushButton* Kaydet() { return pencere->findChild<QPushButton*>("Command1"); }
  // Clears first because key clicks insert into the existing text. Real key events, unlike
  // setText, pass through the box's input limits; an empty metin just clears the box.
  void Yaz(int i, const QString& metin) {
    Kutu(i)->clear();
    QTest::keyClicks(Kutu(i), metin);
  }
  // A closed window may be hidden or already deleted; the null test comes first so that a deleted
  // one is not dereferenced.
  bool Kapandi() const { return pencere.isNull() || !pencere->isVisible(); }
  // Types just enough to enable the save: a date and two counts, 5 and 3, which make the total 8.
  void Doldur() {
    Yaz(13, "05.03.2009");
    Yaz(1, "5");
    Yaz(11, "3");
  }

  QPointer<frmSABITY> pencere;
};

QStringList YirmiSatir(const QString& kurum) {
  QStringList s;
  for (int i = 1; i < 20; ++i) s << QString("X%1=").arg(i);
  return s << kurum;
}

TEST_F(FrmSabitYTest, ANewExamGetsItsRowAndTheInstitutionOfLine20) {
  IniYaz(YirmiSatir(QString::fromUtf8("ÖRNEK KOLEJİ; 2.ŞUBE")));
  Ac("4");
  EXPECT_EQ(SatirSayisi(*oturum.TabloSabit2), 1);
  EXPECT_EQ(Alan(*oturum.TabloSabit2, "4", "s_no").toString(), "4");
  // The default institution is only offered in the box; the row added on opening holds null there
  // until a save.
  EXPECT_TRUE(db::IsNull(Alan(*oturum.TabloSabit2, "4", "der_adi")));
  EXPECT_EQ(Kutu(14)->text(), "4");
  EXPECT_EQ(Kutu(12)->text(), QString::fromUtf8("ÖRNEK KOLEJİ; 2.ŞUBE"));
  EXPECT_EQ(Kutu(13)->text(), "");
  EXPECT_EQ(Kutu(0)->text(), "0");
  EXPECT_EQ(Kutu(5)->text(), "0");
  EXPECT_TRUE(Secenek(1)->isChecked());
  EXPECT_FALSE(Kaydet()->isEnabled());
}

TEST_F(FrmSabitYTest, AShortOrMissingFileGivesNoInstitution) {
  IniYaz({"Ossfen=1"});
  Ac("4");
  EXPECT_EQ(Kutu(12)->text(), "");
  QFile::remove(klasor.file("sinav.ini"));
  // Another exam number is needed: exam 4 has its row by now, and an existing row gets no default,
  // so the check would prove nothing.
  Ac("5");
  EXPECT_EQ(Kutu(12)->text(), "");
}

TEST_F(FrmSabitYTest, AKeyOnlyRowIsNotOfferedTheDefaultAgain) {
  IniYaz(YirmiSatir("KURUM"));
  // Opening adds the row with its key and closing without a save leaves it so. The second opening
  // therefore finds a row and shows its nulls as empty boxes.
  Ac("4")->close();
  Ac("4");
  EXPECT_EQ(Kutu(12)->text(), "");
  EXPECT_EQ(Kutu(10)->text(), "");
  EXPECT_EQ(Kutu(1)->text(), "");
  EXPECT_TRUE(Secenek(1)->isChecked());
}

TEST_F(FrmSabitYTest, TotalsAndTheSaveGuard) {
  Ac("4");
  Yaz(1, "5");
  Yaz(11, "3");
  EXPECT_EQ(Kutu(0)->text(), "8");
  EXPECT_FALSE(Kaydet()->isEnabled()) << "no date";
  Yaz(13, "5.3.2009");
  EXPECT_TRUE(Kaydet()->isEnabled());
  // Letters are accepted and turned to capitals, but add nothing to the total in box 5.
  Yaz(6, "ab");
  EXPECT_EQ(Kutu(6)->text(), "AB");
  EXPECT_EQ(Kutu(5)->text(), "0");
  EXPECT_TRUE(Kaydet()->isEnabled());
  // The text ,5 counts as 0.5, so the total is 5 + 3 + 0.5 = 8.5, shown with a comma.
  Yaz(2, ",5");
  EXPECT_EQ(Kutu(0)->text(), "8,5") << "a decimal comma is a decimal point";
  EXPECT_TRUE(Kaydet()->isEnabled()) << "the save refuses the fraction, naming it";
  // A trailing comma makes the whole text count as 0, not 2, so the total falls back to 5 + 3 = 8.
  Yaz(2, "2,");
  EXPECT_EQ(Kutu(0)->text(), "8") << "what a full box kept of 2,5 is no number";
  EXPECT_FALSE(Kutu(0)->isEnabled());
}

TEST_F(FrmSabitYTest, SaveStoresTheRowAndTheContextTexts) {
  Ac("4");
  Doldur();
  Yaz(12, "kurum");
  Yaz(10, "4");
  Yaz(6, "40");
  // Clicks near the left edge, on the indicator, since the middle of a wide radio button may lie
  // outside its clickable area.
  QTest::mouseClick(Secenek(0), Qt::LeftButton, {}, QPoint(6, Secenek(0)->height() / 2));
  QTest::mouseClick(Kaydet(), Qt::LeftButton);
  EXPECT_TRUE(dialoglar->prompts().empty());
  EXPECT_TRUE(Kapandi());
  EXPECT_EQ(kabuk.kilitAcmalar, 1);
  db::Recordset& t = *oturum.TabloSabit2;
  EXPECT_EQ(Alan(t, "4", "tarih").toDateTime().date(), QDate(2009, 3, 5));
  EXPECT_EQ(Alan(t, "4", "der_adi").toString(), "KURUM");
  EXPECT_DOUBLE_EQ(Alan(t, "4", "dy").toDouble(), 4);
  EXPECT_DOUBLE_EQ(Alan(t, "4", "Say1ss").toDouble(), 8);
  EXPECT_DOUBLE_EQ(Alan(t, "4", "geoss").toDouble(), 3);
  EXPECT_DOUBLE_EQ(Alan(t, "4", "Soz1ss").toDouble(), 40);
  // Null is checked separately, because a 0 alone might not tell a stored zero from a null
  // converted to a number.
  EXPECT_FALSE(db::IsNull(Alan(t, "4", "fizikss")));
  EXPECT_DOUBLE_EQ(Alan(t, "4", "fizikss").toDouble(), 0) << "a new exam's empty count is 0";
  EXPECT_EQ(Alan(t, "4", "formulmu").toInt(), 0);
  EXPECT_EQ(kabuk.baslikGuncellemeleri, 1);
  EXPECT_EQ(kabuk.baglam.KurumYGS, "KURUM");
  EXPECT_EQ(kabuk.baglam.TarihYGS, "05.03.2009");

  Ac("4");
  EXPECT_EQ(Kutu(13)->text(), "05.03.2009");
  EXPECT_EQ(Kutu(12)->text(), "KURUM");
  EXPECT_EQ(Kutu(0)->text(), "8");
  // Box 2 was left empty before the save, yet comes back as 0 because the save stored a number.
  EXPECT_EQ(Kutu(2)->text(), "0");
  EXPECT_TRUE(Secenek(0)->isChecked());
}

TEST_F(FrmSabitYTest, StoredFormulaChoiceSelectsItsButton) {
  // Pairs of stored value and expected button: 0 selects Option1(0), while 1, null and the
  // out-of-range 5 all select Option1(1).
  const std::pair<db::Value, int> ornekler[] = {{0, 0}, {1, 1}, {db::Value(), 1}, {5, 1}};
  for (const auto& [deger, secili] : ornekler) {
    db::Recordset& t = *oturum.TabloSabit2;
    ASSERT_TRUE(t.AddNew().ok());
    t.Set("s_no", "9");
    t.Set("formulmu", deger);
    ASSERT_TRUE(t.Update().ok());
    Ac("9");
    EXPECT_TRUE(Secenek(secili)->isChecked()) << deger.toString().toStdString();
    delete pencere;
    // The row is found afresh and deleted so that the next round can add key 9 again without
    // meeting the old one.
    t.Requery();
    ASSERT_TRUE(t.FindFirst({db::WhereEqual("s_no", "9")}));
    ASSERT_TRUE(t.Delete().ok());
  }
}

TEST_F(FrmSabitYTest, RefusedCountsAreNamedAndTheWindowStaysOpen) {
  Ac("4");
  Doldur();
  Yaz(6, "20");
  QTest::mouseClick(Kaydet(), Qt::LeftButton);
  ASSERT_TRUE(Kapandi());
  // The first save supplies the 20 that must survive; zeroing the counters makes the later checks
  // speak of the second save alone.
  kabuk.kilitAcmalar = kabuk.baslikGuncellemeleri = 0;

  Ac("4");
  Yaz(6, "AB");
  Yaz(10, "X");
  Yaz(12, "YENI");
  QTest::mouseClick(Kaydet(), Qt::LeftButton);
  ASSERT_EQ(dialoglar->messages().size(), 1);
  const QString mesaj = dialoglar->messages().front();
  EXPECT_TRUE(mesaj.contains(QString::fromUtf8("Türkçe Soru Sayısı"))) << mesaj.toStdString();
  EXPECT_TRUE(mesaj.contains(QString::fromUtf8("Kaç Yanlış 1 Doğruyu Götürsün?")));
  EXPECT_FALSE(Kapandi());
  EXPECT_EQ(kabuk.kilitAcmalar, 0);
  // A refused count does not stop the rest: the title is updated and YENI is stored, while TurSS
  // keeps its 20.
  EXPECT_EQ(kabuk.baslikGuncellemeleri, 1);
  EXPECT_DOUBLE_EQ(Alan(*oturum.TabloSabit2, "4", "TurSS").toDouble(), 20);
  EXPECT_EQ(Alan(*oturum.TabloSabit2, "4", "der_adi").toString(), "YENI");
}

TEST_F(FrmSabitYTest, AnEmptyInstitutionClearsTheField) {
  Ac("4");
  Doldur();
  Yaz(12, "ESKI");
  QTest::mouseClick(Kaydet(), Qt::LeftButton);
  Ac("4");
  Yaz(12, "");
  QTest::mouseClick(Kaydet(), Qt::LeftButton);
  EXPECT_TRUE(dialoglar->messages().isEmpty());
  EXPECT_TRUE(Kapandi());
  EXPECT_TRUE(db::IsNull(Alan(*oturum.TabloSabit2, "4", "der_adi")));
}

TEST_F(FrmSabitYTest, WorksOnItsOwnExamNumberAndKeepsTypingWhenActivated) {
  // Leaves a row for exam 1 behind, so that a save aimed at the wrong row would show in the last
  // check.
  Ac("1")->close();
  Ac("2");
  Doldur();
  Yaz(12, "IKINCI");
  QEvent etkin(QEvent::WindowActivate);
  QApplication::sendEvent(pencere, &etkin);
  EXPECT_EQ(Kutu(12)->text(), "IKINCI");
  QTest::mouseClick(Kaydet(), Qt::LeftButton);
  EXPECT_EQ(Alan(*oturum.TabloSabit2, "2", "der_adi").toString(), "IKINCI");
  EXPECT_TRUE(db::IsNull(Alan(*oturum.TabloSabit2, "1", "der_adi")));
}

TEST_F(FrmSabitYTest, ExitLeavesTheAddedRowAndUnlocks) {
  Ac("4");
  Yaz(12, "YAZILAN");
  QTest::keyClick(pencere, Qt::Key_Escape);
  EXPECT_TRUE(Kapandi());
  EXPECT_EQ(kabuk.kilitAcmalar, 1);
  EXPECT_EQ(SatirSayisi(*oturum.TabloSabit2), 1);
  // The row dates from the opening; the typed institution was never saved and must not appear in
  // it.
  EXPECT_TRUE(db::IsNull(Alan(*oturum.TabloSabit2, "4", "der_adi")));
}

}  // namespace
}  // namespace constantstest

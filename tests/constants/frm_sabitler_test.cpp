// The ÖSS constants window: finding or adding the row, totals and the save block, the save with
// its refused boxes, the defaults and "Hesapla".
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "constants/frm_sabitler.h"
#include "sabit_oturumu.h"

namespace constantstest {
namespace {

using constants::frmSABITLER;
using constants::SabitPenceresi;
using sinav::SinavTuru;

// Drives the frmSABITLER window as a user would and checks three places after each step: the
// boxes, the exam's row in TabloSabit and the ÖSS context in the shell. Opening finds the row or
// adds one with the key alone; typing updates the totals, which together with the date decide
// whether saving is possible. A save writes the fields, refreshes the context from the row and
// closes the window, unless a box was refused. The defaults and Hesapla fill boxes without storing
// them. Many tests reopen the same exam, since the row is what carries state from one window to
// the next.
class FrmSabitlerTest : public SabitOturumu {
 protected:
  // The window must go while the shell it refers to still exists.
  void TearDown() override { delete pencere; }

  frmSABITLER* Ac(const QString& sinavNo) {
    delete pencere;  // a closed window waits for an event loop that tests do not run
    pencere = new frmSABITLER(kabuk, sinavNo);
    pencere->show();
    return pencere;
  }
  // A count the save copied into the ÖSS context.
  QString Soru(const char* ad) const { return kabuk.baglam.Soru(SinavTuru::OSS)[ad]; }
  QLineEdit* Kutu(int i) {
    return pencere->findChild<QLineEdit*>(QString("txtFields(%1)").arg(i));
  }
  QPushButton* Dugme(const char* ad) { return pencere->findChild<QPushButton*>(ad); }
  QCheckBox* Onay(const char* ad) { return pencere->findChild<QCheckBox*>(ad); }
  // Types into a box as the user does: the box's own length and key rule apply.
  void Yaz(int i, const QString& metin) {
    Kutu(i)->clear();
    QTest::keyClicks(Kutu(i), metin);
  }
  // The close may destroy the window or just hide it; either counts as closed.
  bool Kapandi() const { return pencere.isNull() || !pencere->isVisible(); }

  QPointer<frmSABITLER> pencere;
};

TEST_F(FrmSabitlerTest, ANewExamGetsARowHoldingItsNumberAlone) {
  Ac("12");
  // The row is added on opening, before anything is typed or saved.
  EXPECT_EQ(SatirSayisi(*oturum.TabloSabit), 1);
  EXPECT_EQ(Alan(*oturum.TabloSabit, "12", "s_no").toString(), "12");
  EXPECT_TRUE(db::IsNull(Alan(*oturum.TabloSabit, "12", "tarih")));
  EXPECT_EQ(Kutu(14)->text(), "12");
  EXPECT_FALSE(Kutu(14)->isEnabled());
  EXPECT_EQ(Kutu(12)->text(), "");
  EXPECT_FALSE(Dugme("Command1")->isEnabled());
}

TEST_F(FrmSabitlerTest, AKeyOnlyRowReadsAsEmpty) {
  // Closing without a save leaves the bare row behind; the second opening must find it and not add
  // another.
  Ac("7")->close();
  Ac("7");
  EXPECT_EQ(SatirSayisi(*oturum.TabloSabit), 1);
  EXPECT_EQ(Kutu(13)->text(), "");
  EXPECT_EQ(Kutu(81)->text(), "");
  EXPECT_EQ(Kutu(12)->text(), "");
  EXPECT_EQ(Kutu(20)->text(), "") << "an empty mean stays empty";
  EXPECT_EQ(Kutu(1)->text(), "");
  EXPECT_EQ(Kutu(33)->text(), "");
  // A tick field without a value reads as unticked.
  EXPECT_FALSE(Onay("Check1")->isChecked());
  EXPECT_FALSE(Onay("Check2")->isChecked());
}

TEST_F(FrmSabitlerTest, TotalsFollowTheCountsAndGuardTheSave) {
  Ac("1");
  Yaz(13, "05.03.2009");
  EXPECT_FALSE(Dugme("Command1")->isEnabled()) << "a date alone";
  // Box 49 feeds the total in box 48. The guard looks at the first part's totals in boxes 0 and 5,
  // so it stays shut.
  Yaz(49, "20");
  EXPECT_EQ(Kutu(48)->text(), "20");
  EXPECT_FALSE(Dugme("Command1")->isEnabled()) << "second-part counts do not count";
  Yaz(1, "30");
  Yaz(80, "5");
  // The guard needs both first-part totals: until now box 5 was empty.
  Yaz(6, "40");
  // 30 + 5 = 35.
  EXPECT_EQ(Kutu(0)->text(), "35");
  EXPECT_EQ(Kutu(5)->text(), "40");
  EXPECT_TRUE(Dugme("Command1")->isEnabled());
  Yaz(13, "");
  EXPECT_FALSE(Dugme("Command1")->isEnabled()) << "date cleared";
  Yaz(13, "31.02.2009");
  EXPECT_FALSE(Dugme("Command1")->isEnabled()) << "no such day";
  Yaz(13, "1.3.2009");
  EXPECT_TRUE(Dugme("Command1")->isEnabled());
  // 30 + 5 + 70 = 105, one digit more than a single count box takes.
  Yaz(2, "70");  // a total of three digits shows whole
  EXPECT_EQ(Kutu(0)->text(), "105");
  EXPECT_TRUE(Dugme("Command1")->isEnabled());
  // 30 + 5 + 0.5 = 35.5: a point is read as the decimal sign and the total is shown with a comma.
  Yaz(2, ".5");  // and one with a fraction, which the save refuses, naming its box
  EXPECT_EQ(Kutu(0)->text(), "35,5");
  EXPECT_TRUE(Dugme("Command1")->isEnabled());
}

// The four totals are computed: greyed as the YGS form's, and whole up to the largest sum their
// counts give.
TEST_F(FrmSabitlerTest, TotalsAreGreyedAndShownWhole) {
  Ac("1");
  for (int i : {0, 5, 48, 53}) EXPECT_FALSE(Kutu(i)->isEnabled()) << i;
  Yaz(13, "05.03.2009");
  Yaz(1, "30");
  Yaz(6, "40");
  // Seven boxes of 21 make 147 in box 53.
  for (int i : {54, 55, 56, 57, 58, 60, 61}) Yaz(i, "21");
  // Five boxes at their two-digit maximum: 5 * 99 = 495 in box 48.
  for (int i : {49, 59, 50, 51, 52}) Yaz(i, "99");
  EXPECT_EQ(Kutu(53)->text(), "147");
  EXPECT_EQ(Kutu(48)->text(), "495");
  QTest::mouseClick(Dugme("Command1"), Qt::LeftButton);
  ASSERT_TRUE(Kapandi()) << dialoglar->messages().join('|').toStdString();
  // The totals are stored along with their counts even though their boxes are disabled.
  EXPECT_DOUBLE_EQ(Alan(*oturum.TabloSabit, "1", "Soz2ss").toDouble(), 147);
  EXPECT_DOUBLE_EQ(Alan(*oturum.TabloSabit, "1", "Say2ss").toDouble(), 495);
  Ac("1");
  // Three digits must survive the way back too; a box limited to two would show 14.
  EXPECT_EQ(Kutu(53)->text(), "147");
  EXPECT_EQ(Kutu(48)->text(), "495");
}

TEST_F(FrmSabitlerTest, TypedLettersAreUpperCasedAndBoxesKeepTheirLength) {
  Ac("1");
  Yaz(12, "istanbul lisesi");
  // Turkish upper-casing: i becomes the dotted İ, not I.
  EXPECT_EQ(Kutu(12)->text(), QString::fromUtf8("İSTANBUL LİSESİ"));
  Yaz(20, "12345678");
  // The box takes six characters; further keys are dropped.
  EXPECT_EQ(Kutu(20)->text(), "123456");
  Yaz(10, "10");
  EXPECT_EQ(Kutu(10)->text(), "1");
}

TEST_F(FrmSabitlerTest, SaveWritesEveryFieldRefreshesTheContextAndCloses) {
  Ac("3");
  Yaz(13, "05.03.2009");
  Yaz(12, "KURUM");
  Yaz(10, "4");
  Yaz(20, "14,2");
  // A point on purpose, next to the comma above: both must reach the table as numbers.
  Yaz(19, "5.1");
  Yaz(1, "30");
  Yaz(80, "5");
  Yaz(6, "40");
  Yaz(49, "12");
  Yaz(27, "191,149");
  // The tick has to come before the points, because box 11 is disabled without it.
  QTest::mouseClick(Onay("Check2"), Qt::LeftButton);
  Yaz(11, "2,5");
  QTest::mouseClick(Dugme("Command1"), Qt::LeftButton);

  EXPECT_TRUE(dialoglar->prompts().empty());
  EXPECT_TRUE(Kapandi());
  // One unlock for save and close together.
  EXPECT_EQ(kabuk.kilitAcmalar, 1);
  db::Recordset& t = *oturum.TabloSabit;
  EXPECT_EQ(Alan(t, "3", "tarih").toDateTime().date(), QDate(2009, 3, 5));
  EXPECT_EQ(Alan(t, "3", "der_adi").toString(), "KURUM");
  EXPECT_DOUBLE_EQ(Alan(t, "3", "dy").toDouble(), 4);
  EXPECT_DOUBLE_EQ(Alan(t, "3", "TUR_ORT").toDouble(), 14.2);
  EXPECT_DOUBLE_EQ(Alan(t, "3", "TUR_SAP").toDouble(), 5.1);
  // The stored total is 30 + 5, computed from the counts, as nobody typed it.
  EXPECT_DOUBLE_EQ(Alan(t, "3", "Say1ss").toDouble(), 35);
  EXPECT_DOUBLE_EQ(Alan(t, "3", "geoss").toDouble(), 5);
  EXPECT_DOUBLE_EQ(Alan(t, "3", "Say2ss").toDouble(), 12);
  EXPECT_DOUBLE_EQ(Alan(t, "3", "Sozsoz").toDouble(), 191.149);
  EXPECT_DOUBLE_EQ(Alan(t, "3", "OObp").toDouble(), 2.5);
  EXPECT_EQ(Alan(t, "3", "OobpSec").toInt(), 1);
  EXPECT_EQ(Alan(t, "3", "formulmu").toInt(), 0);
  // A new exam's empty boxes 1..32 and counts are stored as 0; an empty description as one
  // blank.
  EXPECT_DOUBLE_EQ(Alan(t, "3", "fizikss").toDouble(), 0);
  EXPECT_DOUBLE_EQ(Alan(t, "3", "SOZ_ORT").toDouble(), 0);
  EXPECT_DOUBLE_EQ(Alan(t, "3", "fiz2").toDouble(), 0);
  EXPECT_EQ(Alan(t, "3", "Aciklama").toString(), " ");
  // Other empty boxes hand nothing to their fields.
  EXPECT_TRUE(db::IsNull(Alan(t, "3", "TUR2_ORT")));
  EXPECT_TRUE(db::IsNull(Alan(t, "3", "fsostab")));

  EXPECT_EQ(kabuk.baslikGuncellemeleri, 1);
  EXPECT_EQ(kabuk.baglam.KurumOSS, "KURUM");
  EXPECT_EQ(kabuk.baglam.TarihOSS, "05.03.2009");
  // Counts enter the context as count texts, as an exam-number confirmation puts them there.
  EXPECT_EQ(Soru("SoruMat"), " 30");
  EXPECT_EQ(Soru("SoruGeo"), " 5");
  EXPECT_EQ(Soru("SoruFiz"), " 0");
  // Totals go into the context as well: 30 + 5 for one group and 40 for the other.
  EXPECT_EQ(Soru("SoruSay1"), " 35");
  EXPECT_EQ(Soru("SoruSoz1"), " 40");
  EXPECT_EQ(Soru("SoruTur"), " 40");
  // The extra points are copied without the leading blank that the counts carry.
  EXPECT_EQ(kabuk.baglam.IlavePuan, "2,5");
}

TEST_F(FrmSabitlerTest, SaveCopiesTheCountsOfBothPartsFromTheStoredRow) {
  // An old value in the second part, to show that the save replaces it.
  kabuk.baglam.Soru(SinavTuru::OSS)["SoruMat2"] = " 9";
  Ac("3");
  Yaz(13, "05.03.2009");
  const std::pair<int, const char*> kutular[] = {{1, "11"}, {80, "2"}, {2, "3"}, {3, "4"}, {4, "5"},
                                                 {6, "12"}, {7, "6"},  {8, "7"}, {9, "8"}, {49, "20"}};
  for (const auto& [kutu, metin] : kutular) Yaz(kutu, metin);
  QTest::mouseClick(Dugme("Command1"), Qt::LeftButton);
  ASSERT_TRUE(Kapandi());

  // The totals follow from the boxes: 11 + 2 + 3 + 4 + 5 = 25 and 12 + 6 + 7 + 8 = 33.
  const std::pair<const char*, const char*> sayilar[] = {
      {"SoruMat", " 11"}, {"SoruGeo", " 2"}, {"SoruFiz", " 3"}, {"SoruKim", " 4"},
      {"SoruBiy", " 5"},  {"SoruTur", " 12"}, {"SoruTar", " 6"}, {"SoruCog", " 7"},
      {"SoruFel", " 8"},  {"SoruSay1", " 25"}, {"SoruSoz1", " 33"}};
  for (const auto& [ad, metin] : sayilar) EXPECT_EQ(Soru(ad), metin) << ad;
  EXPECT_EQ(Soru("SoruMat2"), " 20") << "the second part comes from the saved row too";
  EXPECT_EQ(Soru("SoruSay2"), " 20");
  EXPECT_EQ(Soru("SoruKim2"), " 0") << "a new exam's empty count is stored as 0";
  // Check2 was never ticked, so the context gets 0 whatever the row holds.
  EXPECT_EQ(kabuk.baglam.IlavePuan, "0") << "no extra points";
  EXPECT_EQ(kabuk.baslikGuncellemeleri, 1);
}

TEST_F(FrmSabitlerTest, AStoredRowComesBackInItsBoxes) {
  Ac("3");
  Yaz(13, "05.03.2009");
  Yaz(81, "deneme 1");
  Yaz(20, "14,2");
  Yaz(1, "30");
  Yaz(33, "127,05");
  QTest::mouseClick(Onay("Check1"), Qt::LeftButton);
  QTest::mouseClick(Dugme("Command1"), Qt::LeftButton);
  ASSERT_TRUE(Kapandi());

  Ac("3");
  EXPECT_EQ(Kutu(13)->text(), "05.03.2009");
  EXPECT_EQ(Kutu(81)->text(), "DENEME 1");
  EXPECT_EQ(Kutu(20)->text(), "14,2");
  EXPECT_EQ(Kutu(0)->text(), "30");
  EXPECT_EQ(Kutu(33)->text(), "127,05");
  EXPECT_TRUE(Onay("Check1")->isChecked());
  // isHidden asks for the widget's own hidden state, so the answer does not depend on whether its
  // parents are on screen.
  EXPECT_TRUE(pencere->findChild<QGroupBox*>("Frame1")->isHidden());
  EXPECT_FALSE(pencere->findChild<QGroupBox*>("Frame2")->isHidden());
  // The loaded date and totals satisfy the guard without any typing.
  EXPECT_TRUE(Dugme("Command1")->isEnabled());
}

TEST_F(FrmSabitlerTest, RefusedBoxesAreNamedAndTheWindowStaysOpen) {
  Ac("3");
  Yaz(13, "05.03.2009");
  Yaz(1, "30");
  Yaz(20, "14,2");
  QTest::mouseClick(Dugme("Command1"), Qt::LeftButton);
  ASSERT_TRUE(Kapandi());
  // The first save has raised both counters; from here on they count the second one alone.
  kabuk.kilitAcmalar = kabuk.baslikGuncellemeleri = 0;

  Ac("3");
  // Replaces a stored 14,2, so the test can tell a field that was kept from one that was emptied.
  Yaz(20, "ABC");    // a mean that is no number
  Yaz(80, "X");      // a count that is no number: 0 towards the total
  Yaz(12, "YENI KURUM");
  // The text X counts as 0 and the total is still 30, so the guard lets the save run; the refusal
  // happens there.
  ASSERT_TRUE(Dugme("Command1")->isEnabled());
  QTest::mouseClick(Dugme("Command1"), Qt::LeftButton);

  ASSERT_EQ(dialoglar->messages().size(), 1);
  const QString mesaj = dialoglar->messages().front();
  EXPECT_TRUE(mesaj.contains(QString::fromUtf8("1. Bölüm Türkçe Ortalama"))) << mesaj.toStdString();
  EXPECT_TRUE(mesaj.contains(QString::fromUtf8("1. Bölüm Geometri Soru Sayısı")));
  EXPECT_FALSE(mesaj.contains(QString::fromUtf8("Kurum Adı")));
  EXPECT_FALSE(Kapandi());
  // The window is still open, so the shell must stay locked.
  EXPECT_EQ(kabuk.kilitAcmalar, 0);
  // The refused fields keep what they held; the rest is stored and the context refreshed.
  EXPECT_DOUBLE_EQ(Alan(*oturum.TabloSabit, "3", "TUR_ORT").toDouble(), 14.2);
  EXPECT_EQ(Alan(*oturum.TabloSabit, "3", "der_adi").toString(), "YENI KURUM");
  // A partial save refreshes the context as well, because the accepted fields have changed.
  EXPECT_EQ(kabuk.baslikGuncellemeleri, 1);
  EXPECT_EQ(Kutu(20)->text(), "ABC") << "what the user typed stays to be mended";

  // Mending the two named boxes is enough; the second press saves and closes.
  Yaz(20, "15");
  Yaz(80, "5");
  dialoglar->clear();
  QTest::mouseClick(Dugme("Command1"), Qt::LeftButton);
  EXPECT_TRUE(dialoglar->messages().isEmpty());
  EXPECT_TRUE(Kapandi());
  EXPECT_DOUBLE_EQ(Alan(*oturum.TabloSabit, "3", "TUR_ORT").toDouble(), 15);
  // 30 + 5: the total follows the mended count.
  EXPECT_DOUBLE_EQ(Alan(*oturum.TabloSabit, "3", "Say1ss").toDouble(), 35);
}

TEST_F(FrmSabitlerTest, AnEmptyCountIsStoredAsZeroSoTheTotalMatchesItsMembers) {
  Ac("3");
  Yaz(13, "05.03.2009");
  Yaz(1, "30");
  Yaz(80, "5");
  // Box 50 belongs to the second part, so the rule is tested on both sides.
  Yaz(50, "7");
  QTest::mouseClick(Dugme("Command1"), Qt::LeftButton);
  ASSERT_TRUE(Kapandi());
  Ac("3");
  Yaz(80, "");
  Yaz(50, "");
  QTest::mouseClick(Dugme("Command1"), Qt::LeftButton);
  ASSERT_TRUE(Kapandi());
  // Were the emptied count to keep its old 5, the row would hold a total of 30 beside members that
  // add up to 35.
  EXPECT_DOUBLE_EQ(Alan(*oturum.TabloSabit, "3", "Say1ss").toDouble(), 30);
  EXPECT_DOUBLE_EQ(Alan(*oturum.TabloSabit, "3", "geoss").toDouble(), 0);
  EXPECT_DOUBLE_EQ(Alan(*oturum.TabloSabit, "3", "fiz2").toDouble(), 0);
}

TEST_F(FrmSabitlerTest, WorksOnTheExamNumberItWasOpenedWith) {
  // Leaves a second row in the table, so a save that wrote to the first or current row would hit
  // the wrong exam.
  Ac("1")->close();
  Ac("2");
  Yaz(13, "05.03.2009");
  Yaz(1, "30");
  Yaz(12, "IKINCI");
  QTest::mouseClick(Dugme("Command1"), Qt::LeftButton);
  // The window may already be destroyed after its close; then there is no number left to compare.
  EXPECT_EQ(pencere.isNull() ? QString("2") : pencere->SinavNo(), "2");
  EXPECT_EQ(Alan(*oturum.TabloSabit, "2", "der_adi").toString(), "IKINCI");
  EXPECT_TRUE(db::IsNull(Alan(*oturum.TabloSabit, "1", "der_adi")));
}

TEST_F(FrmSabitlerTest, ARowGoneBeforeTheSaveIsReportedAndNothingIsLost) {
  Ac("5");
  Yaz(13, "05.03.2009");
  Yaz(1, "30");
  // Removes the row behind the window's back. Requery and FindFirst put the cursor on exam 5
  // first, since Delete acts on the current row.
  oturum.TabloSabit->Requery();
  ASSERT_TRUE(oturum.TabloSabit->FindFirst({db::WhereEqual("s_no", "5")}));
  ASSERT_TRUE(oturum.TabloSabit->Delete().ok());
  QTest::mouseClick(Dugme("Command1"), Qt::LeftButton);
  ASSERT_EQ(dialoglar->messages().size(), 1);
  EXPECT_TRUE(dialoglar->messages().front().contains(QString::fromUtf8("kaydedilmedi")));
  // The window stays open with its contents, so the typing is not lost along with the row.
  EXPECT_FALSE(Kapandi());
  // Nothing was stored, so the context must not change either.
  EXPECT_EQ(kabuk.baslikGuncellemeleri, 0);
  EXPECT_EQ(Kutu(1)->text(), "30");
}

TEST_F(FrmSabitlerTest, ComingBackToTheWindowKeepsWhatWasTyped) {
  Ac("1");
  pencere->show();
  Yaz(12, "YAZILAN");
  QEvent etkin(QEvent::WindowActivate);
  // Delivered directly, since no event loop runs here. A reload on activation would empty box 12.
  QApplication::sendEvent(pencere, &etkin);
  pencere->activateWindow();
  EXPECT_EQ(Kutu(12)->text(), "YAZILAN");
  EXPECT_EQ(SatirSayisi(*oturum.TabloSabit), 1);
}

TEST_F(FrmSabitlerTest, ExitWritesNothingAndUnlocksOnce) {
  Ac("1");
  Yaz(12, "YAZILAN");
  QTest::mouseClick(Dugme("Command2"), Qt::LeftButton);
  EXPECT_TRUE(Kapandi());
  // Leaving by the button also has to release the lock, exactly once.
  EXPECT_EQ(kabuk.kilitAcmalar, 1);
  EXPECT_TRUE(db::IsNull(Alan(*oturum.TabloSabit, "1", "der_adi")));
  Ac("1");
  // Escape takes the same way out: the second window adds one more unlock, 2 in total.
  QTest::keyClick(pencere, Qt::Key_Escape);
  EXPECT_EQ(kabuk.kilitAcmalar, 2);
}

TEST_F(FrmSabitlerTest, CheckBoxesSwapFramesAndGuardTheExtraPoints) {
  Ac("1");
  // The tick is still off, so these keys do not reach the box; its text is checked further down.
  Yaz(11, "5");
  QTest::mouseClick(Onay("Check2"), Qt::LeftButton);
  EXPECT_TRUE(Kutu(11)->isEnabled());
  QTest::mouseClick(Onay("Check2"), Qt::LeftButton);
  // Taking the tick away writes 0 and shuts the box, so no points are left for a later save to
  // store.
  EXPECT_EQ(Kutu(11)->text(), "0");
  EXPECT_FALSE(Kutu(11)->isEnabled());
  // Check1 shows one frame in place of the other, and a second click brings the first back.
  QTest::mouseClick(Onay("Check1"), Qt::LeftButton);
  EXPECT_TRUE(pencere->findChild<QGroupBox*>("Frame1")->isHidden());
  EXPECT_FALSE(pencere->findChild<QGroupBox*>("Frame2")->isHidden());
  QTest::mouseClick(Onay("Check1"), Qt::LeftButton);
  EXPECT_FALSE(pencere->findChild<QGroupBox*>("Frame1")->isHidden());
}

// Points typed while "İlave puan eklenecek" is unticked would be stored and never added: the box
// is shut whenever the tick is off, not only once it has been clicked off.
TEST_F(FrmSabitlerTest, TheExtraPointsBoxOpensOnlyWithItsTick) {
  // Points stored without the tick: the box shows the 10 but stays shut. Exam 3 is the opposite
  // case, and exam 1 has no row yet.
  SatirEkle(*oturum.TabloSabit, "2", {{"OobpSec", 0}, {"OObp", 10.0}});
  SatirEkle(*oturum.TabloSabit, "3", {{"OobpSec", 1}, {"OObp", 2.5}});
  const struct {
    const char* sinavNo;
    bool isaretli;
    const char* metin;
  } durumlar[] = {{"1", false, ""}, {"2", false, "10"}, {"3", true, "2,5"}};
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.sinavNo);
    Ac(d.sinavNo);
    EXPECT_EQ(Onay("Check2")->isChecked(), d.isaretli);
    EXPECT_EQ(Kutu(11)->isEnabled(), d.isaretli);
    EXPECT_EQ(Kutu(11)->text(), d.metin);
  }
  Ac("1");
  QTest::keyClicks(Kutu(11), "10");
  EXPECT_EQ(Kutu(11)->text(), "") << "nothing is typed into a shut box";
  QTest::mouseClick(Onay("Check2"), Qt::LeftButton);
  EXPECT_TRUE(Kutu(11)->isEnabled());
}

// A box emptied over a stored value keeps that value, and the save says so instead of closing.
TEST_F(FrmSabitlerTest, AnEmptiedSecondPartBoundIsNamedAmongTheValuesKept) {
  Ac("3");
  Yaz(13, "05.03.2009");
  Yaz(1, "30");
  // Gives the field a value first; emptying a box whose field has none would not be reported.
  Yaz(74, "190");
  QTest::mouseClick(Dugme("Command1"), Qt::LeftButton);
  ASSERT_TRUE(Kapandi()) << dialoglar->messages().join('|').toStdString();

  Ac("3");
  Yaz(74, "");
  Yaz(12, "YENI KURUM");
  QTest::mouseClick(Dugme("Command1"), Qt::LeftButton);
  // The message names just the box that kept its old value and adds that the rest was stored.
  EXPECT_EQ(dialoglar->messages(),
            QStringList{QString::fromUtf8("Şu kutulardaki değerler kaydedilemedi, eski değerleri "
                                          "korundu:\n2. Bölüm Sözel En Yüksek\nDiğer bilgiler "
                                          "kaydedildi.")});
  EXPECT_FALSE(Kapandi());
  EXPECT_EQ(pencere->focusWidget(), Kutu(74));
  // The old bound is still there, while the new institution next to it was saved.
  EXPECT_DOUBLE_EQ(Alan(*oturum.TabloSabit, "3", "Soz2soz").toDouble(), 190);
  EXPECT_EQ(Alan(*oturum.TabloSabit, "3", "der_adi").toString(), "YENI KURUM");

  // A new value, unlike an empty box, replaces the stored one, and the window can close.
  Yaz(74, "191");
  dialoglar->clear();
  QTest::mouseClick(Dugme("Command1"), Qt::LeftButton);
  EXPECT_TRUE(dialoglar->messages().isEmpty());
  EXPECT_TRUE(Kapandi());
  EXPECT_DOUBLE_EQ(Alan(*oturum.TabloSabit, "3", "Soz2soz").toDouble(), 191);
}

// Boxes (mean, deviation) of Türkçe, Sosyal, Matematik, Fen of both parts.
constexpr int kTestKutulari[8][2] = {{20, 19}, {24, 23}, {22, 21}, {26, 25},
                                     {67, 66}, {71, 70}, {69, 68}, {73, 72}};
// Low and high bound boxes by score type, in the order in which SinirlariHesapla returns them: the
// first three belong to the first part, the rest to the second.
constexpr int kDusuk[6] = {28, 30, 32, 75, 77, 79};
constexpr int kYuksek[6] = {27, 29, 31, 74, 76, 78};

TEST_F(FrmSabitlerTest, HesaplaFillsTheBoundBoxes) {
  Ac("1");
  const char* const degerler[8][2] = {{"14,2", "5,1"}, {"9,8", "4,6"}, {"8,5", "6,3"},  {"6,1", "5,2"},
                                      {"11", "5,5"},   {"10,3", "4,9"}, {"7,4", "6,8"}, {"5,9", "5"}};
  for (int i = 0; i < 8; ++i) {
    // Each pair is typed as mean, then deviation, in the order of kTestKutulari; swapping the
    // columns would give other bounds without an error.
    Yaz(kTestKutulari[i][0], degerler[i][0]);
    Yaz(kTestKutulari[i][1], degerler[i][1]);
  }
  // The "Sözel" and "Sayısal" rows play no part.
  Yaz(16, "99");
  // A deviation of 0 would be refused in any of the eight tests, so a result without a message
  // shows that this row is not read.
  Yaz(15, "0");
  QTest::mouseClick(Dugme("Command5"), Qt::LeftButton);
  const char* const dusuk[] = {"60,8500", "75,6825", "66,8451", "64,8709", "76,9632", "71,1567"};
  const char* const yuksek[] = {"191,149", "194,376", "187,864", "191,634", "194,714", "188,889"};
  for (int i = 0; i < 6; ++i) {
    // The same texts as in the worked example of the calculation, so button, box order and box
    // length are tested together.
    EXPECT_EQ(Kutu(kDusuk[i])->text(), QString(dusuk[i]));
    EXPECT_EQ(Kutu(kYuksek[i])->text(), QString(yuksek[i]));
  }
  EXPECT_TRUE(db::IsNull(Alan(*oturum.TabloSabit, "1", "Sozsay"))) << "nothing stored before Kaydet";
}

TEST_F(FrmSabitlerTest, HesaplaWithAMissingDeviationWritesNoBoundAndSaysWhy) {
  Ac("1");
  for (const auto& t : kTestKutulari) {
    Yaz(t[0], "12");
    Yaz(t[1], "6");
  }
  // A value in one high bound box, to show that a refused calculation overwrites nothing.
  Yaz(27, "1");
  // Box 66 is the deviation of the second part's Türkçe.
  Yaz(66, "0");
  QTest::mouseClick(Dugme("Command5"), Qt::LeftButton);
  ASSERT_EQ(dialoglar->messages().size(), 1);
  EXPECT_TRUE(dialoglar->messages().front().contains(QString::fromUtf8("2. Bölüm Türkçe sapması 0 olamaz.")));
  EXPECT_EQ(Kutu(27)->text(), "1");
  // The bounds that could be computed from the first part alone are withheld as well: a refusal
  // writes none.
  EXPECT_EQ(Kutu(28)->text(), "");
}

TEST_F(FrmSabitlerTest, VarsayilanTakesTheSettingsLinesButNotTheCoefficients) {
  QStringList satirlar = {"Ossfen=1", "Sozel=41,5;12,3", "Sayısal= 1 ; 2 ", "Türkçe=14,2;5,1",
                          "Sosyal=9,8;4,6", "Matematik=8,5;6,3", "Fen=12345678;6,1"};
  for (int i = 8; i <= 13; ++i) satirlar << QString("X%1=%1;%1").arg(i);
  // Four lines that belong to other settings stand between the means and the bounds; skipping them
  // wrongly would shift all that follows.
  for (int i = 14; i <= 17; ++i) satirlar << "FFen=1;2;3;4;5;6";
  satirlar << "Donustur1=1;2;3;4;5;6;7" << "Donustur2=a;b;c;d;e;f"
           << QString::fromUtf8("KURUM; A=B") << "Logo= 1 " << "Isim= 1 " << "30" << "40";
  IniYaz(satirlar);
  Ac("1");
  // Box 33 holds a coefficient; the defaults must leave it alone.
  Yaz(33, "9");
  Yaz(12, "ESKI");
  QTest::mouseClick(Dugme("Command3"), Qt::LeftButton);
  EXPECT_EQ(Kutu(16)->text(), "41,5");
  EXPECT_EQ(Kutu(15)->text(), "12,3");
  // The first item loses its blanks, unlike the last one.
  EXPECT_EQ(Kutu(18)->text(), "1");
  EXPECT_EQ(Kutu(17)->text(), " 2 ") << "the last item keeps its blanks";
  EXPECT_EQ(Kutu(26)->text(), "123456") << "cut to the box";
  EXPECT_EQ(Kutu(63)->text(), "8");
  EXPECT_EQ(Kutu(72)->text(), "13");
  EXPECT_EQ(Kutu(32)->text(), "6;7") << "the last bound takes the rest of the line";
  EXPECT_EQ(Kutu(74)->text(), "a");
  EXPECT_EQ(Kutu(79)->text(), "f");
  // The institution line is taken whole; neither its semicolon nor its equals sign splits it.
  EXPECT_EQ(Kutu(12)->text(), QString::fromUtf8("KURUM; A=B"));
  EXPECT_EQ(Kutu(33)->text(), "9") << "lines 22 to 24 hold other settings";
  // The defaults are in the boxes alone until a save.
  EXPECT_TRUE(db::IsNull(Alan(*oturum.TabloSabit, "1", "SOZ_ORT")));
}

TEST_F(FrmSabitlerTest, VarsayilanWithAShortFileSetsOnlyTheLinesItHas) {
  IniYaz({"Ossfen=1", "Sozel=41,5;12,3"});
  Ac("1");
  Yaz(18, "7");
  QTest::mouseClick(Dugme("Command3"), Qt::LeftButton);
  EXPECT_EQ(Kutu(16)->text(), "41,5");
  EXPECT_EQ(Kutu(18)->text(), "7");
  // Neither the short file nor the lines it lacks raise a prompt.
  EXPECT_TRUE(dialoglar->prompts().empty());
}

TEST_F(FrmSabitlerTest, VarsayilanWithoutAFileEmptiesItsBoxes) {
  Ac("1");
  Yaz(16, "7");
  Yaz(12, "K");
  QTest::mouseClick(Dugme("Command3"), Qt::LeftButton);
  // A file that cannot be found differs from a short one: here the boxes of the defaults are
  // emptied, not kept.
  EXPECT_EQ(Kutu(16)->text(), "");
  EXPECT_EQ(Kutu(12)->text(), "");
}

TEST_F(FrmSabitlerTest, OpenerBringsAnOpenWindowForwardWithoutReloading) {
  frmSABITLER* ilk = SabitPenceresi::Ac<frmSABITLER>(kabuk, "1");
  // Handed to the fixture so that TearDown deletes it and Kutu can reach its boxes.
  pencere = ilk;
  ilk->findChild<QLineEdit*>("txtFields(12)")->setText("YAZILAN");
  // The same exam is asked for again: the opener returns the existing window, and the unsaved text
  // shows that it did not load the row anew.
  EXPECT_EQ(SabitPenceresi::Ac<frmSABITLER>(kabuk, "1"), ilk);
  EXPECT_EQ(Kutu(12)->text(), "YAZILAN");
}

}  // namespace
}  // namespace constantstest

namespace constantstest {
namespace {

// The shortcut formulas wrap at blanks only: no number is broken over two lines, nothing is lost,
// and every line fits its label.
TEST_F(FrmSabitlerTest, ShortcutFormulasWrapAtBlanksOnly) {
  frmSABITLER* p = Ac("1");
  for (int i = 1; i <= 6; ++i) {
    auto* l = p->findChild<QLabel*>(QString("Label%1").arg(i));
    // An assertion, because the lines below use the pointer.
    ASSERT_NE(l, nullptr) << i;
    const QStringList satirlar = l->text().split('\n');
    EXPECT_TRUE(l->text().contains(QString::fromUtf8("ÖSS"))) << i;
    // Measured in the label's own font, since the width in pixels depends on it.
    const QFontMetrics olcu(l->font());
    for (const QString& s : satirlar) {
      EXPECT_LE(olcu.horizontalAdvance(s), l->width()) << s.toStdString();
      // The blank at a break is replaced by the line end, so none may be left on either side.
      EXPECT_FALSE(s.startsWith(' ') || s.endsWith(' ')) << s.toStdString();
    }
    // Every break stands where a blank stood.
    EXPECT_FALSE(l->text().contains(QRegularExpression("[0-9.]\\n[0-9]"))) << i;
  }
}

// The institution and the penalty are among the boxes a save fills with "0" when empty: the
// reopened window shows "0" for the institution, and no penalty is stored as 0.
TEST_F(FrmSabitlerTest, AnEmptyInstitutionAndPenaltyAreStoredAsZero) {
  Ac("3");
  Yaz(13, "05.03.2009");
  Yaz(1, "30");
  // Both boxes are left empty while the date and a count open the guard.
  Yaz(12, "");
  Yaz(10, "");
  QTest::mouseClick(Dugme("Command1"), Qt::LeftButton);
  ASSERT_TRUE(Kapandi()) << dialoglar->messages().join('|').toStdString();
  // The institution is a text field, so the filler arrives as the text "0", not as a number.
  EXPECT_EQ(Alan(*oturum.TabloSabit, "3", "der_adi").toString(), "0");
  EXPECT_DOUBLE_EQ(Alan(*oturum.TabloSabit, "3", "dy").toDouble(), 0);
  Ac("3");
  // The filler shows on reopening, so the user sees a 0 where the box had been left empty.
  EXPECT_EQ(Kutu(12)->text(), "0");
  EXPECT_EQ(Kutu(10)->text(), "0");
}

}  // namespace
}  // namespace constantstest

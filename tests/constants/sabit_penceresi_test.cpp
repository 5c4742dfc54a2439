// What every constants window does alike, run for each form: it closes once whichever way and
// tells the shell once, a refused box keeps it open with the focus on that box, and an open
// window is only brought to the front.
#include <QCloseEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>
#include <utility>
#include <vector>

#include "constants/frm_sabitd.h"
#include "constants/frm_sabitl.h"
#include "constants/frm_sabitler.h"
#include "constants/frm_sabity.h"
#include "sabit_oturumu.h"
#include "support/bul.h"

namespace constantstest {
namespace {

using constants::frmSABITd;
using constants::frmSABITL2;
using constants::frmSABITLER;
using constants::frmSABITY;
using constants::SabitPenceresi;
using testsupport::Bul;

using Kutular = std::vector<std::pair<int, const char*>>;

// Runs one set of tests over several constants forms, each described by a row of kFormlar, so that
// the test bodies name no form. The fixture opens the window through the row's function, types
// into its boxes and clicks its real buttons. Results are read from the fake shell's counters, the
// scripted dialogs, the focus and the table's row count. The window is held in a QPointer, which
// turns null once the window is destroyed, so a test can check that it deleted itself.
struct Form {
  const char* ad;
  // A plain function pointer, which the lambdas of kFormlar convert to because they capture
  // nothing and name the base class as their return type.
  SabitPenceresi* (*ac)(shell::Kabuk&, const QString&);
  // A pointer to member, because each test has a session of its own; it is applied to that session
  // as `oturum.*tablo`.
  startup::RecordsetPtr startup::Oturum::*tablo;
  const char* tabloYok;  // the message of a save without the table
  Kutular gecerli;       // what the save needs: a date and a count
  Kutular reddedilen;    // texts their fields refuse
  // Typing order does not decide this: frmSABITLER has box 80 typed before box 20, yet the focus
  // belongs on 20.
  int ilkReddedilen;     // the first of them in the order the row is written
};

// gtest finds this by argument lookup and shows the form's name in a failure instead of the bytes
// of the struct.
void PrintTo(const Form& f, std::ostream* os) { *os << f.ad; }

const Form kFormlar[] = {
    {"frmSABITLER",
     [](shell::Kabuk& k, const QString& no) -> SabitPenceresi* {
       return SabitPenceresi::Ac<frmSABITLER>(k, no);
     },
     &startup::Oturum::TabloSabit, "ÖSS sabit tablosu açılamadı; bilgiler kaydedilemedi.",
     {{13, "05.03.2009"}, {1, "30"}}, {{80, "X"}, {20, "ABC"}}, 20},
    {"frmSABITY",
     [](shell::Kabuk& k, const QString& no) -> SabitPenceresi* {
       return SabitPenceresi::Ac<frmSABITY>(k, no);
     },
     &startup::Oturum::TabloSabit2, "YGS sabit tablosu açılamadı; bilgiler kaydedilemedi.",
     {{13, "05.03.2009"}, {1, "5"}}, {{6, "AB"}, {10, "X"}}, 10},
    {"frmSABITL2",
     [](shell::Kabuk& k, const QString& no) -> SabitPenceresi* {
       return SabitPenceresi::Ac<frmSABITL2>(k, no);
     },
     &startup::Oturum::TabloSabit4, "LYS2 sabit tablosu açılamadı; bilgiler kaydedilemedi.",
     {{13, "05.03.2009"}, {0, "30"}}, {{1, "AB"}, {10, "X"}}, 10},
    {"frmSABITd",
     [](shell::Kabuk& k, const QString& no) -> SabitPenceresi* {
       return SabitPenceresi::Ac<frmSABITd>(k, no);
     },
     &startup::Oturum::TabloDbsSabit, "DBS sabit tablosu açılamadı; bilgiler kaydedilemedi.",
     {{13, "05.03.2009"}, {5, "40"}}, {{5, "12A"}, {10, "X"}}, 10},
};

class SabitPenceresiTest : public SabitOturumu, public ::testing::WithParamInterface<Form> {
 protected:
  // Runs before the base's shell and session are destroyed, which the window borrows. After a
  // window has deleted itself the pointer is null, and deleting null does nothing.
  void TearDown() override { delete pencere; }

  SabitPenceresi* Ac(const QString& sinavNo) {
    pencere = GetParam().ac(kabuk, sinavNo);
    return pencere;
  }
  // What an event loop would do with a closed window.
  static void KapananlariSil() {
    // No event loop runs here, so a deferred delete stays pending until it is asked for by its
    // type; the null receiver means the pending ones of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QLineEdit* Kutu(int i) { return Bul<QLineEdit>(pencere, QString("txtFields(%1)").arg(i)); }
  void Yaz(const Kutular& kutular) {
    for (const auto& [i, metin] : kutular) {
      // Typed keys are added to the text already there. Box 5 of frmSABITd is in both lists, and
      // this is how its valid "40" gives way to "12A".
      Kutu(i)->clear();
      QTest::keyClicks(Kutu(i), QString::fromUtf8(metin));
    }
  }
  void Kaydet() { QTest::mouseClick(Bul<QPushButton>(pencere, "Command1"), Qt::LeftButton); }
  // Dereferences the recordset, so it must not be called once a test has reset the table's
  // pointer.
  int SatirSayisi() {
    db::Recordset& t = *(oturum.*GetParam().tablo);
    t.Requery();
    return t.RecordCount();
  }

  QPointer<SabitPenceresi> pencere;
};

TEST_P(SabitPenceresiTest, ClosesOnceWhicheverWayAndTellsTheShellOnce) {
  const std::pair<const char*, std::function<void(SabitPenceresi*)>> yollar[] = {
      {"Command2", [](SabitPenceresi* p) {
         QTest::mouseClick(Bul<QPushButton>(p, "Command2"), Qt::LeftButton);
       }},
      {"Esc", [](SabitPenceresi* p) { QTest::keyClick(p, Qt::Key_Escape); }},
      {"close box", [](SabitPenceresi* p) { p->windowHandle()->close(); }},
  };
  int kapanan = 0;
  for (const auto& [yol, kapat] : yollar) {
    Ac("1");
    // The close box way goes through the native window's handle, which would be null if the window
    // had not been created on screen.
    ASSERT_TRUE(pencere->windowHandle()) << yol;
    kapat(pencere);
    // The shell's counters run on through the loop, so the expected value grows with it: after
    // Esc, the second way, both must be 2, although that window was asked to close three times.
    ++kapanan;
    EXPECT_FALSE(pencere->isVisible()) << yol;
    // A second request before the window is gone, as a window system may send one.
    QCloseEvent tekrar;
    QApplication::sendEvent(pencere, &tekrar);
    pencere->close();
    EXPECT_EQ(kabuk.kilitAcmalar, kapanan) << yol;
    EXPECT_EQ(kabuk.etkinlesmeler, kapanan) << yol;
    // Not earlier, since the repeated requests above still need the window object.
    KapananlariSil();
    EXPECT_TRUE(pencere.isNull()) << yol << ": the window deletes itself";
  }
  EXPECT_TRUE(dialoglar->prompts().empty());
}

TEST_P(SabitPenceresiTest, ARefusedBoxKeepsTheWindowOpenWithTheFocusOnIt) {
  Ac("1");
  Yaz(GetParam().gecerli);
  Yaz(GetParam().reddedilen);
  Kaydet();
  ASSERT_EQ(dialoglar->messages().size(), 1);
  EXPECT_TRUE(pencere->isVisible());
  EXPECT_EQ(kabuk.kilitAcmalar, 0);
  EXPECT_EQ(kabuk.etkinlesmeler, 0);
  EXPECT_EQ(kabuk.baslikGuncellemeleri, 1) << "the rest is stored and the context refreshed";
  // Asks the window for its own focus child, which does not depend on the window being the active
  // one on the desktop.
  EXPECT_EQ(pencere->focusWidget(), Kutu(GetParam().ilkReddedilen));

  Kutular duzeltilen;
  // Only the refused boxes are typed again; the date and the other texts must still be in the
  // window for the second save to pass.
  for (const auto& [i, metin] : GetParam().reddedilen) duzeltilen.push_back({i, "1"});
  Yaz(duzeltilen);
  dialoglar->clear();
  Kaydet();
  EXPECT_TRUE(dialoglar->messages().isEmpty());
  EXPECT_FALSE(pencere->isVisible());
  EXPECT_EQ(kabuk.kilitAcmalar, 1);
  EXPECT_EQ(kabuk.etkinlesmeler, 1);
}

TEST_P(SabitPenceresiTest, AnOpenWindowIsOnlyBroughtToTheFront) {
  SabitPenceresi* ilk = Ac("1");
  // This text is never saved, so finding it later proves that the box was not loaded again.
  Yaz({{12, "YAZILAN"}});
  EXPECT_EQ(Ac("2"), ilk);
  EXPECT_EQ(ilk->SinavNo(), "1") << "it keeps the exam number it was opened with";
  EXPECT_EQ(Kutu(12)->text(), "YAZILAN");
  EXPECT_EQ(SatirSayisi(), 1) << "no row for the second number";
  EXPECT_EQ(pencere->parent(), kabuk.Pencere());

  ilk->hide();  // minimized and restored
  ilk->show();
  EXPECT_EQ(Kutu(12)->text(), "YAZILAN") << "showing it again does not load it again";

  ilk->close();
  // Until this runs, the closed window may still exist as a child of the shell's window, and the
  // next opening has to make a new one.
  KapananlariSil();
  ASSERT_TRUE(pencere.isNull());
  Ac("2");
  EXPECT_EQ(pencere->SinavNo(), "2");
  EXPECT_NE(Kutu(12)->text(), "YAZILAN");
  // Nothing was saved in this test: each opening for a new exam number adds its row by itself, one
  // for "1" and one for "2".
  EXPECT_EQ(SatirSayisi(), 2);
}

TEST_P(SabitPenceresiTest, WithoutItsTableTheSaveSaysSoAndTheWindowStays) {
  (oturum.*GetParam().tablo).reset();
  Ac("1");
  // Even without a table the window opens and shows the exam number it was given.
  EXPECT_EQ(Kutu(14)->text(), "1");
  Yaz(GetParam().gecerli);
  Kaydet();
  ASSERT_EQ(dialoglar->messages().size(), 1);
  EXPECT_EQ(dialoglar->messages().front(), QString::fromUtf8(GetParam().tabloYok));
  EXPECT_TRUE(pencere->isVisible());
  // Nothing was stored, so the title is not refreshed, unlike a save with a refused box, which
  // refreshes it once.
  EXPECT_EQ(kabuk.baslikGuncellemeleri, 0);
  EXPECT_EQ(kabuk.kilitAcmalar, 0);
}

INSTANTIATE_TEST_SUITE_P(Formlar, SabitPenceresiTest, ::testing::ValuesIn(kFormlar),
                         [](const ::testing::TestParamInfo<Form>& f) {
                           // gtest accepts only letters, digits and underscores in this suffix and
                           // needs it to be unique, which the form names meet.
                           return std::string(f.param.ad);
                         });

}  // namespace
}  // namespace constantstest

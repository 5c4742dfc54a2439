// The folder's entries in the shell's registry: the panel entries show their frames through the
// Kabuk, a confirmation resets the sort lists, and the list headers ask the session's logo setting.
#include "ornek_sinav.h"

#include <QComboBox>
#include <QPushButton>

#include "reports/logo.h"
#include "reports/rapor_gorevleri.h"
#include "startup/oturum.h"
#include "support/bul.h"
#include "support/sahte_kabuk.h"

namespace raporlartest {
namespace {

using raporlar::GorevleriKaydet;
using raporlar::LogoKuraliniKaydet;
using sinav::SinavTuru;
using testsupport::Bul;
using testsupport::SahteKabuk;

// Runs the registered entries against a fake Kabuk, which holds the registry and counts the calls
// made to it.
class RaporGorevleri : public OrnekSinav {
 protected:
  // The base set-up runs first because the context copied here comes from it. The main window is
  // shown before any entry runs, since a child widget reports itself visible only when its parents
  // are shown too.
  void SetUp() override {
    OrnekSinav::SetUp();
    oturum_.programKlasoru = klasor_.path();
    kabuk_.baglam = baglam_;
    kabuk_.Pencere()->show();
    GorevleriKaydet(kabuk_);
  }
  void TearDown() override {
    LogoKuraliniKaydet(nullptr);  // the rule asks this test's session, which goes with it
    OrnekSinav::TearDown();
  }
  // Declared before kabuk_, which is built from it; members are built in this order and destroyed
  // in reverse.
  startup::Oturum oturum_;
  SahteKabuk kabuk_{oturum_};
};

TEST_F(RaporGorevleri, PanelEntriesShowTheirFramesWhereTheKabukPlacesThem) {
  shell::Gorevler& g = kabuk_.gorevler;
  struct Case {
    shell::Gorev* gorev;
    const char* cerceve;
    int sol;  // pixels
  } cases[] = {{&g.KarneVeListelerAc[SinavTuru::OSS], "Frame3", 4},
               {&g.KarneVeListelerAc[SinavTuru::SBS], "Frame7", 4},
               {&g.KarneVeListelerAc[SinavTuru::DBS], "Frame9", 4},
               {&g.KarneVeListelerAc[SinavTuru::YGS], "Frame19", 4},
               {&g.GrafikVeListelerAc, "Frame22", 0},
               {&g.SoruAnalizleriAc, "Frame21", 0}};
  for (const auto& c : cases) {
    // An entry that was not registered stops the test here, before it would be called.
    ASSERT_TRUE(*c.gorev) << c.cerceve;
    (*c.gorev)();
    QWidget* cerceve = Bul(kabuk_.Govde(), c.cerceve);
    ASSERT_NE(cerceve, nullptr);
    EXPECT_TRUE(cerceve->isVisible()) << c.cerceve;
    EXPECT_EQ(cerceve->pos(), QPoint(c.sol, 137)) << c.cerceve;
  }
  // The list frames and the multi-exam card chooser.
  ASSERT_EQ(g.SinavNoOnaylandi.size(), 2u);
  for (const auto& onay : g.SinavNoOnaylandi) onay();
  for (const char* combo : {"Combo2", "Combo4", "Combo6", "Combo14"})
    EXPECT_EQ(Bul<QComboBox>(kabuk_.Govde(), combo)->currentText(), "Adı Soyadı") << combo;
  Bul<QPushButton>(kabuk_.Govde(), "Command5")->click();
  // One press of the card chooser's button must release the lock once and activate once; neither
  // the panel entries nor the confirmations above may have added to these counts.
  EXPECT_EQ(kabuk_.kilitAcmalar, 1);
  EXPECT_EQ(kabuk_.etkinlesmeler, 1);
}

TEST_F(RaporGorevleri, ListHeadersAskTheSessionsLogoSettingAtEveryList) {
  kabuk_.gorevler.SinavNoOnaylandi.front()();
  kabuk_.gorevler.KarneVeListelerAc[SinavTuru::OSS]();
  // The setting changes between two openings in one session, so a value remembered from the first
  // list would fail the second pass.
  for (bool logo : {false, true}) {
    oturum_.ayarlar.ListeLogo = logo;
    Bul<QPushButton>(kabuk_.Govde(), "Command3")->click();
    report::PreviewWindow* w = report::PreviewWindow::Find("PreListe");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->viewer()->Layout().Find("Picture1").size(), logo ? 1u : 0u);
    w->close();
    // Removes the closed window for good, so that Find in the second pass can't return the first
    // one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace raporlartest

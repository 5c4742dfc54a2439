// The report frames: sort list, buttons, grouped twins, close buttons and the registry of what
// other features open from these frames.
#include "ornek_sinav.h"

#include <QLabel>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include "platform/ui/scripted_dialogs.h"
#include "reports/rapor_menusu.h"
#include "startup/oturum.h"
#include "support/sahte_kabuk.h"

namespace raporlartest {
namespace {

using raporlar::RaporCercevesi;
using raporlar::RaporMenusu;
using raporlar::Secimler;
using sinav::SinavTuru;
using testsupport::SahteKabuk;

// Tests click the buttons of a RaporMenusu built over a fake shell, and read the outcome from
// preview windows, scripted dialogs, Secimler() and the shell's counters. No exam counts as
// confirmed until a test calls SinavNoOnaylandi().
class Menu : public OrnekSinav {
 protected:
  // The base SetUp() runs first because klasor_ and baglam_ belong to it. Tests that need a
  // different context after this point write to kabuk_.baglam, which is the one the menu's shell
  // carries.
  void SetUp() override {
    OrnekSinav::SetUp();
    oturum_.programKlasoru = klasor_.path();
    kabuk_.baglam = baglam_;
    menu_ = std::make_unique<RaporMenusu>(kabuk_);
  }
  // The menu goes before the base tears down the sample exam, so it does not outlive what it was
  // opened on.
  void TearDown() override {
    menu_.reset();
    OrnekSinav::TearDown();
  }
  // click() acts at once and also works while the frame is hidden, so most tests never show the
  // window. The ASSERT leaves only this helper: with a missing button the test is marked failed,
  // but the caller carries on with its next line.
  void Tikla(RaporCercevesi* c, const QString& dugme) {
    QPushButton* b = c->Dugme(dugme);
    ASSERT_NE(b, nullptr) << dugme.toStdString();
    b->click();
  }
  // Deferred deletions wait for an event loop, which a test body does not run. Sending them by
  // hand lets a window that deletes itself on close be gone before the next Find(). A name with no
  // open window is accepted.
  static void Kapat(const char* pencere) {
    if (auto* w = report::PreviewWindow::Find(pencere)) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The order of these members matters: kabuk_ is constructed from oturum_ and menu_ from kabuk_,
  // and destruction runs the other way round.
  startup::Oturum oturum_;
  SahteKabuk kabuk_{oturum_};
  std::unique_ptr<RaporMenusu> menu_;
};

// The button lists are checked for presence only, so an additional button in a frame does not fail
// the test, while a renamed or dropped one does.
TEST_F(Menu, FramesCarryTheirControlsAndSortListsStartEmpty) {
  struct Case {
    RaporCercevesi* cerceve;
    // nullptr marks a frame that has no sort list; its row skips the combo checks.
    const char* combo;
    QStringList dugmeler;
  } cases[] = {
      {menu_->Frame3(), "Combo2", {"Command4", "Command3", "Command13", "Command14", "Command21",
                                   "Command5", "Command66", "Command56", "Command25", "Command26",
                                   "Command63", "Command27"}},
      {menu_->Frame7(), "Combo4", {"Command47", "Command48", "Command67", "Command69", "Command57",
                                   "Command39", "Command68", "Command61", "Command70", "Command38",
                                   "Command32", "Command17", "Command12"}},
      {menu_->Frame9(), "Combo6", {"Command22", "Command37", "Command20", "Command28", "Command51",
                                   "Command23"}},
      {menu_->Frame19(), "Combo14", {"Command88(0)", "Command88(2)", "Command88(12)"}},
      {menu_->Frame22(), nullptr, {"Command76", "Command77", "Command75", "Command78", "Command80",
                                   "Command74", "Command79"}},
      {menu_->Frame21(), nullptr, {"Command71", "Command72", "Command73", "Command81"}},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(c.cerceve->isVisible());
    if (c.combo) {
      ASSERT_NE(c.cerceve->SiralamaListesi(), nullptr);
      EXPECT_EQ(c.cerceve->SiralamaListesi()->objectName(), c.combo);
      EXPECT_EQ(c.cerceve->SiralamaListesi()->currentText(), "");
    }
    for (const auto& d : c.dugmeler) EXPECT_NE(c.cerceve->Dugme(d), nullptr) << d.toStdString();
  }
  // The two frames without a sort list carry their caption.
  for (auto [cerceve, baslik] : {std::pair{menu_->Frame21(), "Soru Analizleri"},
                                 std::pair{menu_->Frame22(), "Grafik ve Diğer Listeler"}}) {
    // The caption is found by object name, the frame's own name followed by "Baslik", so renaming
    // a frame also moves where its caption is looked for.
    auto* etiket = cerceve->findChild<QLabel*>(cerceve->objectName() + "Baslik");
    ASSERT_NE(etiket, nullptr);
    EXPECT_EQ(etiket->text(), QString::fromUtf8(baslik));
  }
  EXPECT_EQ(menu_->Frame3()->Dugme("Command3")->text(), "Genel &Liste");
  EXPECT_EQ(menu_->Frame9()->Dugme("Command28")->text(), "Liste &Dosya");
  // Confirming an exam number is what gives the four sort lists their entry; until then their text
  // is empty, as checked above.
  menu_->SinavNoOnaylandi();
  for (auto* c : {menu_->Frame3(), menu_->Frame7(), menu_->Frame9(), menu_->Frame19()})
    EXPECT_EQ(c->SiralamaListesi()->currentText(), "Adı Soyadı");
}

TEST_F(Menu, ButtonBeforeAnyConfirmationReportsNotEvaluatedAndKeepsTheFrame) {
  ui::ScopedScriptedDialogs dialogs;
  kabuk_.baglam.SinavNoOSS = "";
  // isVisible() is true only when the ancestors are shown too, so the window must be up before the
  // frame's visibility can mean anything.
  kabuk_.Pencere()->show();
  menu_->Frame3Goster();
  Tikla(menu_->Frame3(), "Command3");
  EXPECT_EQ(dialogs->messages(), QStringList({report::DegerlendirilmemisMesaji()}));
  EXPECT_TRUE(menu_->Frame3()->isVisible());
  // A failed report is not a close: the shell stays locked and the frame stays up for another try.
  EXPECT_EQ(kabuk_.kilitAcmalar, 0);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The sort entry decides both the window that opens and the order inside it. A plain entry leads
// to PreListe, a group entry sends the same Command3 to PreListe1.
TEST_F(Menu, OssButtonsOpenThePlainOrTheGroupedTwinByTheSortEntry) {
  menu_->SinavNoOnaylandi();
  Tikla(menu_->Frame3(), "Command3");
  // Kept to the end of the test, where the pointer shows whether a later click reused this window
  // or made another.
  report::PreviewWindow* duz = report::PreviewWindow::Find("PreListe");
  ASSERT_NE(duz, nullptr);
  EXPECT_EQ(Degerler(duz, "{osmaster.Adi}").first(), "AKSOY IŞIL");
  EXPECT_EQ(Secimler().SiralamaAlani, "Adi");

  menu_->Frame3()->SiralamaListesi()->setCurrentText("Grup No (Sözel - 2)");
  struct Case {
    const char* dugme;
    const char* pencere;
  } cases[] = {{"Command3", "PreListe1"},  {"Command13", "PreSayisal1"}, {"Command14", "PreSozel1"},
               {"Command66", "PreTum3"},   {"Command25", "PreSayisal3"}, {"Command26", "PreSozel3"},
               {"Command63", "PreEsitAgirlik1"}, {"Command27", "PreTum1"},
               {"Command4", "PreKarne"}};  // the card has no twin: the group index's order
  for (const auto& c : cases) {
    Tikla(menu_->Frame3(), c.dugme);
    EXPECT_NE(report::PreviewWindow::Find(c.pencere), nullptr) << c.dugme;
  }
  EXPECT_EQ(Secimler().SiralamaAlani, "GrupSoz2");
  // The card prints names, so each name is looked up among the sample students to get its group
  // number. The result 10 10 10 11 11 shows that the records came in group order.
  QStringList gruplar;
  for (const auto& ad : Degerler(report::PreviewWindow::Find("PreKarne"), "{osmaster.Adi}"))
    for (const auto& o : OssOgrencileri())
      if (o.adi == ad) gruplar << o.grno;
  EXPECT_EQ(gruplar, QStringList({"10", "10", "10", "11", "11"}));
  // The printed-form cards ask for their alignment (cancelled: the defaults) and open.
  {
    ui::ScopedScriptedDialogs dialogs;
    Tikla(menu_->Frame3(), "Command21");
    Tikla(menu_->Frame3(), "Command56");
    for (const char* p : {"PreKarneMatbu", "PreKarneMatbu2"}) {
      report::PreviewWindow* w = report::PreviewWindow::Find(p);
      ASSERT_NE(w, nullptr) << p;
      EXPECT_EQ(w->viewer()->Layout().Texts("Field32").size(), 5u) << p;
    }
    // No answers are queued, so every prompt is cancelled; six prompts are three for each of the
    // two cards.
    EXPECT_EQ(dialogs->prompts().size(), 6u);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
  // An open preview only comes to the front: the plain list keeps its name order.
  menu_->Frame3()->SiralamaListesi()->setCurrentText("Öğrenci No");
  Tikla(menu_->Frame3(), "Command3");
  EXPECT_EQ(report::PreviewWindow::Find("PreListe"), duz);
  EXPECT_EQ(Degerler(duz, "{osmaster.Adi}").first(), "AKSOY IŞIL");
  // The new sort takes effect only once the old window is gone: the next click then builds
  // PreListe by student number, and another student comes first.
  Kapat("PreListe");
  Tikla(menu_->Frame3(), "Command3");
  EXPECT_EQ(Degerler(report::PreviewWindow::Find("PreListe"), "{osmaster.Adi}").first(),
            "ÇELİK ŞÜKRÜ");
}

TEST_F(Menu, CloseButtonsUnlockAndHideWhileOtherFramesOnlyHide) {
  int calisan = 0;
  // Registered under the routine name that Command76 runs; the counter shows at the end that one
  // click in the whole table reached it.
  menu_->Kaydet("pugrgraf_Click", [&] { ++calisan; });
  kabuk_.Pencere()->show();
  struct Case {
    RaporCercevesi* cerceve;
    // A pointer to member lets each row show its own frame through the menu before its button is
    // clicked.
    void (RaporMenusu::*goster)();
    const char* dugme;
    // Unlocks expected from the click. It also picks the expected position below: x is 4 for the
    // frames whose close button unlocks and 0 for the others, with y 137 for both.
    int kilitAcma;
  } cases[] = {{menu_->Frame3(), &RaporMenusu::Frame3Goster, "Command5", 1},
               {menu_->Frame7(), &RaporMenusu::Frame7Goster, "Command17", 1},
               {menu_->Frame9(), &RaporMenusu::Frame9Goster, "Command20", 1},
               {menu_->Frame19(), &RaporMenusu::Frame19Goster, "Command88(2)", 1},
               {menu_->Frame22(), &RaporMenusu::Frame22Goster, "Command80", 0},
               {menu_->Frame21(), &RaporMenusu::Frame21Goster, "Command81", 0},
               // A graph button hides its frame and runs the registered routine.
               {menu_->Frame22(), &RaporMenusu::Frame22Goster, "Command76", 0},
               // An unregistered routine: the frame hides and nothing else happens.
               {menu_->Frame21(), &RaporMenusu::Frame21Goster, "Command71", 0}};
  for (const auto& c : cases) {
    // The counters are cleared for each row, so an unlock from an earlier frame cannot satisfy a
    // later one.
    kabuk_.kilitAcmalar = 0;
    kabuk_.etkinlesmeler = 0;
    ((*menu_).*c.goster)();
    EXPECT_TRUE(c.cerceve->isVisible()) << c.dugme;
    EXPECT_EQ(c.cerceve->pos(), QPoint(c.kilitAcma ? 4 : 0, 137)) << c.dugme;
    Tikla(c.cerceve, c.dugme);
    EXPECT_FALSE(c.cerceve->isVisible()) << c.dugme;
    EXPECT_EQ(kabuk_.kilitAcmalar, c.kilitAcma) << c.dugme;
    // The main window runs its activation step after the unlock, as when a child closes.
    EXPECT_EQ(kabuk_.etkinlesmeler, c.kilitAcma) << c.dugme;
  }
  EXPECT_EQ(calisan, 1);
}

// The registered routines only note their name, so acilan records which preview the menu chose,
// while Secimler() shows the sort and column mode it set before the call.
TEST_F(Menu, OtherFeaturesPreviewsGetTheSortAndColumnModeOrNothingUntilRegistered) {
  menu_->SinavNoOnaylandi();
  QStringList acilan;
  Tikla(menu_->Frame7(), "Command39");  // nothing registered yet
  EXPECT_EQ(Secimler().SiralamaBasligi, "");
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  for (const char* ad : {"PreListeF1TToplam", "PreListeFTToplam", "PreListeFTToplam2",
                         "PreKarneYGS", "PreTum4YGS", "PreTum4YGSgr"}) {
    // ad is captured by value because the loop variable changes; acilan is captured by reference
    // and must outlive the clicks.
    menu_->Kaydet(ad, [&acilan, ad] {
      acilan << ad;
      QGuiApplication::restoreOverrideCursor();  // as a preview does when it has loaded
    });
  }
  Tikla(menu_->Frame7(), "Command39");
  // Command39 and Command48 open the same preview here and differ only in this mode, 1 against 0.
  EXPECT_EQ(Secimler().ListeSutunModu, 1);
  Tikla(menu_->Frame7(), "Command48");
  EXPECT_EQ(Secimler().ListeSutunModu, 0);
  menu_->Frame7()->SiralamaListesi()->setCurrentText("Grup No (Toplam)");
  Tikla(menu_->Frame7(), "Command39");  // grouped twin
  // The school order mixes the classes: the plain list; the school list has no twin.
  menu_->Frame7()->SiralamaListesi()->setCurrentText("Grup 2 (Okul)");
  Tikla(menu_->Frame7(), "Command39");
  Tikla(menu_->Frame7(), "Command69");
  EXPECT_EQ(Secimler().SiralamaAlani, "E_Gr2");
  // In click order: Command39 and Command48 under the name sort give the plain list twice,
  // Command39 under the total group gives the twin, under the school group the plain list again,
  // and Command69 gives the school list.
  EXPECT_EQ(acilan, QStringList({"PreListeF1TToplam", "PreListeF1TToplam", "PreListeFTToplam",
                                 "PreListeF1TToplam", "PreListeFTToplam2"}));
  // The YGS cards run the YGS sort, so an index of another type never reaches them.
  acilan.clear();
  // One group entry, two outcomes: the card button keeps PreKarneYGS, while the list button moves
  // from PreTum4YGS to its grouped twin PreTum4YGSgr.
  menu_->Frame19()->SiralamaListesi()->setCurrentText("YGS2 Puanı (Grup)");
  Tikla(menu_->Frame19(), "Command88(1)");
  EXPECT_EQ(Secimler().SiralamaAlani, "gder2");
  Tikla(menu_->Frame19(), "Command88(4)");
  EXPECT_EQ(acilan, QStringList({"PreKarneYGS", "PreTum4YGSgr"}));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Menu, DbsButtonsOpenTheirPreviewsAndTheListFileWritesItsFile) {
  menu_->SinavNoOnaylandi();
  menu_->Frame9()->SiralamaListesi()->setCurrentText("Grup No");
  // Counted before the click, so a preview window left behind by writing the file would show up as
  // a difference.
  const int once = QApplication::topLevelWidgets().size();
  {
    ui::ScopedScriptedDialogs dialogs;
    const QString dosya = klasor_.file("DBS_Listesi_3.pdf");
    // The answer has to be queued before the click, since the file name is asked for while the
    // click is being handled.
    dialogs->Text(dosya);
    Tikla(menu_->Frame9(), "Command28");
    EXPECT_TRUE(QFileInfo(dosya).size() > 0);
    EXPECT_EQ(dialogs->messages().size(), 1);
  }
  EXPECT_EQ(QApplication::topLevelWidgets().size(), once);  // no preview window
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  struct Case {
    const char* dugme;
    const char* pencere;
  } cases[] = {{"Command22", "PreListeD1"}, {"Command37", "PreListeD1No"},
               {"Command51", "PreKarneD"}, {"Command23", "PreKarneD2"}};
  for (const auto& c : cases) {
    Tikla(menu_->Frame9(), c.dugme);
    EXPECT_NE(report::PreviewWindow::Find(c.pencere), nullptr) << c.dugme;
  }
}

// Each type is given its own value for the same key, so a card that read the active type's counts
// would print a different number.
TEST_F(Menu, PreviewsReadTheContextAtTheClickAndTheirOwnTypesCopy) {
  menu_->SinavNoOnaylandi();
  // Changed after the menu was built, as a constants form does; then a YGS exam confirmed last,
  // with counts of its own, is the active type.
  kabuk_.baglam.KurumOSS = "Yeni Işık Kurumu";
  kabuk_.baglam.Soru(SinavTuru::OSS)["SoruMat"] = "35";
  kabuk_.baglam.KurumDBS = "Yeni Gündüz Kurumu";
  kabuk_.baglam.Soru(SinavTuru::DBS)["SoruDBS"] = "100";
  kabuk_.baglam.SinavNoYGS = "2";
  kabuk_.baglam.Soru(SinavTuru::YGS)["SoruMat"] = "40";
  kabuk_.baglam.Soru(SinavTuru::YGS)["SoruDBS"] = "90";
  // With YGS active, the OSS card must still print 35 and not 40, and the DBS card 100 and not 90.
  kabuk_.aktif = sinav::SinavOgesi::ygs;
  Tikla(menu_->Frame3(), "Command4");
  report::PreviewWindow* oss = report::PreviewWindow::Find("PreKarne");
  ASSERT_NE(oss, nullptr);
  EXPECT_EQ(oss->viewer()->Layout().Texts("Text32").first(), "Yeni Işık Kurumu");
  EXPECT_EQ(oss->viewer()->Layout().Texts("Text69").first(), "35");
  Tikla(menu_->Frame9(), "Command51");
  report::PreviewWindow* dbs = report::PreviewWindow::Find("PreKarneD");
  ASSERT_NE(dbs, nullptr);
  EXPECT_EQ(dbs->viewer()->Layout().Texts("Text32").first(), "Yeni Gündüz Kurumu");
  EXPECT_EQ(dbs->viewer()->Layout().Texts("Text64").first(), "100");
}

// The rows run in order on one menu and depend on each other: a "brought to the front" row needs
// the window that the row before it left open.
TEST_F(Menu, EveryWayAReportButtonEndsLeavesTheDefaultPointer) {
  ui::ScopedScriptedDialogs dialogs;
  menu_->SinavNoOnaylandi();
  struct Case {
    const char* yol;
    RaporCercevesi* cerceve;
    const char* dugme;
    const char* ossNo;
    const char* dbsNo;
  } cases[] = {
      {"list opened", menu_->Frame3(), "Command3", "7", "3"},
      {"list brought to the front", menu_->Frame3(), "Command3", "7", "3"},
      {"card opened", menu_->Frame3(), "Command4", "7", "3"},
      {"card brought to the front", menu_->Frame3(), "Command4", "7", "3"},
      {"list not evaluated", menu_->Frame3(), "Command27", "12", "3"},
      {"card without its definition", menu_->Frame3(), "Command21", "7", "3"},
      {"DBS list opened", menu_->Frame9(), "Command22", "7", "3"},
      {"DBS list brought to the front", menu_->Frame9(), "Command22", "7", "3"},
      {"DBS card not evaluated", menu_->Frame9(), "Command23", "7", "4"},
      {"list file", menu_->Frame9(), "Command28", "7", "3"},
      {"list file not evaluated", menu_->Frame9(), "Command28", "7", "4"},
  };
  for (const auto& c : cases) {
    // Both numbers are set on every row, since a row with an unevaluated exam (OSS 12 or DBS 4)
    // would otherwise spoil the ones after it.
    kabuk_.baglam.SinavNoOSS = c.ossNo;
    kabuk_.baglam.SinavNoDBS = c.dbsNo;
    Tikla(c.cerceve, c.dugme);
    // Any pointer still set is reported for this row and then popped, so that one failing path
    // does not make all later rows fail as well.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.yol;
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  }
  // The three messages come from the unevaluated rows: Command27 with OSS 12, and Command23 and
  // Command28 with DBS 4. The other rows must add none, including the list file row, for which no
  // file name is queued.
  EXPECT_EQ(dialogs->messages(), QStringList(3, report::DegerlendirilmemisMesaji()));
}

}  // namespace
}  // namespace raporlartest

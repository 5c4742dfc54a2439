// The YGS lists from Frame19's buttons: which window each sort opens, the records in the order
// of the sort index, groups as runs of one group number, the summed sub-tests and their
// averages, the header texts, and an exam not evaluated.
#include "ygs_ornegi.h"

#include <QComboBox>
#include <QPushButton>

#include "platform/ui/scripted_dialogs.h"
#include "reports/logo.h"
#include "reports/rapor_gorevleri.h"
#include "reports/ygs_onizlemeleri.h"
#include "startup/oturum.h"
#include "support/bul.h"
#include "support/sahte_kabuk.h"

namespace raporlartest {
namespace {

using raporlar::SiralamaListesi;
using raporlar::YgsListe;
using raporlar::YgsListeGoster;
using testsupport::Bul;

// Checks the YGS lists against values worked out from the sample students. Ac sorts and opens a
// list directly, while the derived menu fixture picks a sort in the combo box and clicks a button,
// which also covers the choice between a plain list and its grouped twin. Adlar and Ort turn
// student indexes into the expected names and formatted averages, so that the order of rows and
// the members of a group are stated as indexes. Index 0 is student 201 and index 4 is student 205.
class YgsListeleri : public YgsSinavi {
 protected:
  // gruplu asks for the grouped form of the list. The result is null when the exam is not
  // evaluated or the index does not fit.
  report::PreviewWindow* Ac(YgsListe liste, const QString& metin, bool gruplu = false) {
    return YgsListeGoster(liste, gruplu, baglam_, Sira(SiralamaListesi::YGS, metin),
                          klasor_.path());
  }
  static QStringList Adlar(std::initializer_list<int> sira) {
    QStringList v;
    for (int i : sira) v << YgsOgrencileri()[size_t(i)].adi;
    return v;
  }
  // Averages deger over the given students and formats it with ondalik decimals, as the report
  // prints it. The list must not be empty, as its size is the divisor.
  static QString Ort(std::initializer_list<int> ogr, const std::function<double(int)>& deger,
                     int ondalik) {
    double t = 0;
    for (int i : ogr) t += deger(i);
    return report::FormatNumber(t / double(ogr.size()), ondalik, false);
  }
  static const YgsOgrenci& O(int i) { return YgsOgrencileri()[size_t(i)]; }
  // An unknown test name gives -1, so the name must match an entry of YgsTestleri exactly.
  static int T(const char* test) { return int(YgsTestleri().indexOf(test)); }
};

// Frame19 as the user reaches it: the sort box, then a button.
class YgsListeMenusu : public YgsListeleri {
 protected:
  // The folder and context come from the base, so it runs first. The last step opens the YGS
  // screen, so the tests can use its controls at once.
  void SetUp() override {
    YgsListeleri::SetUp();
    oturum_.programKlasoru = klasor_.path();
    kabuk_.baglam = baglam_;
    kabuk_.Pencere()->show();
    raporlar::GorevleriKaydet(kabuk_);
    kabuk_.gorevler.KarneVeListelerAc[sinav::SinavTuru::YGS]();
  }
  void TearDown() override {
    raporlar::LogoKuraliniKaydet(nullptr);
    YgsListeleri::TearDown();
  }
  // The sort is chosen before the click, because the button opens its list with the sort that is
  // selected at that moment.
  void Tikla(const QString& siralama, const QString& dugme) {
    Bul<QComboBox>(kabuk_.Govde(), "Combo14")->setCurrentText(siralama);
    Bul<QPushButton>(kabuk_.Govde(), dugme)->click();
  }
  // Declared before kabuk_, whose constructor takes it.
  startup::Oturum oturum_;
  testsupport::SahteKabuk kabuk_{oturum_};
};

TEST_F(YgsListeMenusu, GroupRankSortOpensTheGroupedTwinWithEachClassOneBlockInRankOrder) {
  Tikla("YGS3 Puanı (Grup)", "Command88(4)");
  report::PreviewWindow* w = report::PreviewWindow::Find("PreTum4YGSgr");
  ASSERT_NE(w, nullptr);
  // The grouped twin replaces the plain list; the two do not open together.
  EXPECT_EQ(report::PreviewWindow::Find("PreTum4YGS"), nullptr);
  // By the group rank alone the classes would alternate 10 | 11 11 | 10 10; the twin shows
  // class 10 by its YGS3 ranks (300,5 270 250), then class 11 (310,75 280,25), each closed by
  // its own averages; Sıra runs on.
  EXPECT_EQ(Degerler(w, "{Osmaster.Adi}"), Adlar({0, 4, 2, 3, 1}));
  // The numbering does not start again at the second class.
  EXPECT_EQ(Degerler(w, "RecordNumber"), QStringList({"1", "2", "3", "4", "5"}));
  // Two averages, one per class, in the order of the blocks.
  EXPECT_EQ(Degerler(w, "{@turnort}"),
            QStringList({Ort({0, 4, 2}, [](int i) { return YgsNet(O(i), 0); }, 2),
                         Ort({3, 1}, [](int i) { return YgsNet(O(i), 0); }, 2)}));
  // Class 10 gives (300,5 + 270 + 250) / 3 = 273,500 and class 11 gives (310,75 + 280,25) / 2 =
  // 295,500.
  EXPECT_EQ(Degerler(w, "{@YGS3ort}"),
            QStringList({Ort({0, 4, 2}, [](int i) { return O(i).ygs3; }, 3),
                         Ort({3, 1}, [](int i) { return O(i).ygs3; }, 3)}));
  EXPECT_EQ(w->viewer()->Layout().Texts("Text19").first(), "YGS3 Puanı (Grup)");
  w->close();
  // Sends the pending deletion now, as no event loop runs before the next click.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // The same button with a sort that is not by group opens the plain list.
  Tikla("YGS3 Puanı", "Command88(4)");
  w = report::PreviewWindow::Find("PreTum4YGS");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Degerler(w, "{Osmaster.Adi}"), Adlar({3, 0, 1, 4, 2}));
  // A single average, over the whole list.
  EXPECT_EQ(Degerler(w, "{@YGS3ort}").size(), 1);
  // The same group sort with a list that has no twin: a plain list in gder3 order.
  Tikla("YGS3 Puanı (Grup)", "Command88(5)");
  w = report::PreviewWindow::Find("preListeYGS12");
  ASSERT_NE(w, nullptr);
  // The ranks run 1, 1, 2, 2, 3, since both classes have a first and a second. The classes
  // therefore mix, and equal ranks stand in student number order.
  EXPECT_EQ(Degerler(w, "{Osmaster.Adi}"), Adlar({0, 3, 1, 4, 2}));
  EXPECT_EQ(Degerler(w, "{@tarnort}").size(), 1);
}

TEST_F(YgsListeMenusu, EveryListButtonOpensItsWindowWithTheExamHeader) {
  // The header texts sit in different objects from list to list: Text19 holds the institution in
  // PreListeYGS but the sort name in the others. Each row therefore names its own three objects.
  struct Case {
    const char* dugme;
    const char* pencere;
    const char* kurum;
    const char* siralama;
    const char* baslik;
  } cases[] = {{"Command88(0)", "PreListeYGS", "Text19", "Text25", "Text23"},
               {"Command88(3)", "PreTum3YGS", "Text18", "Text19", "Text30"},
               {"Command88(4)", "PreTum4YGS", "Text18", "Text19", "Text30"},
               {"Command88(5)", "preListeYGS12", "Text18", "Text19", "Text30"},
               {"Command88(6)", "preListeYGS34", "Text18", "Text19", "Text30"},
               {"Command88(7)", "preListeYGS56", "Text18", "Text19", "Text30"}};
  for (const auto& c : cases) {
    // A sort without groups, so Command88(4) opens PreTum4YGS and not its twin.
    Tikla("Öğrenci No", c.dugme);
    report::PreviewWindow* w = report::PreviewWindow::Find(c.pencere);
    ASSERT_NE(w, nullptr) << c.pencere;
    EXPECT_EQ(w->windowTitle(), "Liste");
    const auto& l = w->viewer()->Layout();
    EXPECT_EQ(l.Texts(c.kurum).first(), "Başarı Eğitim Kurumları") << c.pencere;
    EXPECT_EQ(l.Texts(c.siralama).first(), "Öğrenci No") << c.pencere;
    EXPECT_EQ(l.Texts(c.baslik).first(), "21.03.2010 Tarihinde yapılan 4 numaralı YGS Deneme Sınavı")
        << c.pencere;
    EXPECT_EQ(Degerler(w, "{Osmaster.DERNO}"), QStringList({"201", "202", "203", "204", "205"}))
        << c.pencere;
    // No wait cursor may be left behind once the list is open.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
}

TEST_F(YgsListeleri, MainSubjectListsSumTheSubTestsAndAverageTheSums) {
  report::PreviewWindow* w = Ac(YgsListe::AnaDersler34, "Öğrenci No");
  ASSERT_NE(w, nullptr);
  // Student 201: Tarih 5, Coğrafya 4, Felsefe 3 right; 2, 0, 1 wrong.
  EXPECT_EQ(Degerler(w, "{@SosDog}").first(), "12");
  // 2 + 0 + 1 over the three sub-tests.
  EXPECT_EQ(Degerler(w, "{@SosYan}").first(), "3");
  // Each net is the rights less a quarter of the wrongs, so Tarih gives 5 - 2/4 = 4,5.
  EXPECT_EQ(Degerler(w, "{@SosNet}").first(), "11,25");  // 4,5 + 4 + 2,75
  EXPECT_EQ(Degerler(w, "{@MatDog}").first(), "24");     // 18 + 6
  EXPECT_EQ(Degerler(w, "{@MatNet}").first(), "21,50");  // 16 + 5,5
  EXPECT_EQ(Degerler(w, "{@FenDog}").first(), "16");     // 7 + 5 + 4
  EXPECT_EQ(Degerler(w, "{@FenYan}").first(), "4");
  // Sosyal rights over all: 12, 16, 5, 24, 15 -> 14,4; nets 11,25 14,5 2,75 23,75 13,75 -> 13,20.
  EXPECT_EQ(Degerler(w, "{@tardort}"), QStringList({"14,4"}));
  // The five nets add up to 66, and 66 / 5 is 13,20. The rights add up to 72, which gives the 14,4
  // above with one decimal.
  EXPECT_EQ(Degerler(w, "{@tarnort}"), QStringList({"13,20"}));
  // 1411,5 over five students, printed with three decimals.
  EXPECT_EQ(Degerler(w, "{@YGS3ort}"), QStringList({"282,300"}));
  // Rows are in number order, so the ranks are not: 204 has the highest YGS3 score and rank 1.
  EXPECT_EQ(Degerler(w, "{Osmaster.der4}"), QStringList({"2", "3", "5", "1", "4"}));
}

TEST_F(YgsListeleri, AllSubTestsListAveragesTheWholeListOnceAfterItsLastLine) {
  // By number the groups alternate 10, 11, 10, 11, 10; the averages are the whole list's, so
  // one line of them closes the list, whatever the runs.
  report::PreviewWindow* w = Ac(YgsListe::TumDersler, "Öğrenci No");
  ASSERT_NE(w, nullptr);
  // All five students go into the expected average, whatever their group.
  const QString hepsi =
      Ort({0, 1, 2, 3, 4}, [](int i) { return YgsNet(O(i), T("BIY1")); }, 2);
  EXPECT_EQ(Degerler(w, "{@biynort}"), QStringList({hepsi}));
  const auto& l = w->viewer()->Layout();
  // Nesne finds the name of the object that prints this field in the report, and Find returns its
  // printed items.
  const auto satirlar = l.Find(Nesne(*w->report(), "{Osmaster.Adi}"));
  // Stops the test here if rows are missing, since back() below needs at least one.
  ASSERT_EQ(satirlar.size(), 5u);
  // The average starts below the bottom edge of the last student row.
  EXPECT_GT(l.Find(Nesne(*w->report(), "{@biynort}")).front()->rect.top(),
            satirlar.back()->rect.bottom());
  EXPECT_EQ(w->viewer()->Layout().Texts("Text19").first(), "Öğrenci No");
  // The general list: Sayısal and Sözel averages over all, captioned "Ortalamalar".
  report::PreviewWindow* g = Ac(YgsListe::Genel, "Adı Soyadı");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(Degerler(g, "{osmaster.Adi}"), Adlar({4, 1, 3, 2, 0}));
  // The sum is 216, and 216 / 5 is 43,20.
  EXPECT_EQ(Degerler(g, "{@saydogort}"), QStringList({"43,20"}));  // 40 22 56 69 29
  // The quotes in the filter ask for the complete caption, and one match means that it is printed
  // once.
  EXPECT_TRUE(g->viewer()->Layout().Dump().filter("\"Ortalamalar\"").size() == 1);
  // The first row in name order is student 205.
  EXPECT_EQ(Degerler(g, "{osmaster.YGS1P}").first(), "255,000");
}

TEST_F(YgsListeleri, AnExamNotEvaluatedOrAnotherTypesIndexGivesTheMessage) {
  // Keeps the messages of both attempts, so that they can be counted at the end.
  ui::ScopedScriptedDialogs dialogs;
  baglam_.SinavNoYGS = "9";
  EXPECT_EQ(Ac(YgsListe::Genel, "Adı Soyadı"), nullptr);
  // Back to the evaluated exam, so that the second refusal can come from the SBS index alone.
  baglam_.SinavNoYGS = "4";
  raporlar::RaporSecimleri sbs = Sira(SiralamaListesi::SBS, "Adı Soyadı");
  EXPECT_EQ(YgsListeGoster(YgsListe::TumDersler, false, baglam_, sbs, klasor_.path()), nullptr);
  // One message for each refused list.
  EXPECT_EQ(dialogs->messages(), QStringList(2, report::DegerlendirilmemisMesaji()));
  // topLevelWidgets also returns hidden windows, so a preview that was created but not shown would
  // be found too.
  for (QWidget* t : QApplication::topLevelWidgets())
    EXPECT_EQ(qobject_cast<report::PreviewWindow*>(t), nullptr);
}

}  // namespace
}  // namespace raporlartest

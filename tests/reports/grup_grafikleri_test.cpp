// The group comparison graphs as their layouts print them: groups ordered by their average where
// the report asks for it, charts per group and per exam within a group, the group names linked
// without losing students, and the types and commands that open nothing.
#include "reports/grup_grafikleri.h"

#include <QGuiApplication>

#include "gecmis_ornegi.h"
#include "reports/tanimlar.h"
#include "reports/tum_sinavlar.h"
#include "sinav/sinav_baglami.h"
#include "support/sahte_kabuk.h"

namespace raporlartest {
namespace {

using raporlar::GrupGrafigi;
using raporlar::GrupGrafigiAc;
using raporlar::GrupGrafigiBilgileri;
using sinav::SinavOgesi;
using sinav::SinavTuru;

// Tests for the group graphs over a shell whose context names exam 7 for ÖSS and exam 8 for SBS. A
// test therefore creates its results table under one of those numbers, or leaves it out to see the
// refusal; the exams graph reads fengenel instead.
class GrupGrafikleri : public GecmisOrnegi {
 protected:
  void SetUp() override {
    // The base goes first, because the shell is built on the session it prepares.
    GecmisOrnegi::SetUp();
    kabuk_ = std::make_unique<testsupport::SahteKabuk>(oturum);
    sinav::SinavBaglami& b = kabuk_->baglam;
    b.SinavNoOSS = "7";
    b.KurumOSS = "Özel Işık Dershanesi";
    b.TarihOSS = "14.03.2010";
    b.SinavNoSBS = "8";
    b.KurumSBS = "Gündüz İlköğretim Okulu";
    b.TarihSBS = "02.05.2010";
  }
  void TearDown() override {
    // The base deletes the preview windows still open, and the shell they were opened from is
    // released after that.
    GecmisOrnegi::TearDown();
    kabuk_.reset();
  }

  // The opener returns nothing, so the result is looked up by window name, and nullptr means that
  // no such window is there. A test that expects nullptr must not have left a window of the same
  // name open from an earlier call.
  report::PreviewWindow* Ac(SinavOgesi oge, GrupGrafigi g, const char* pencere) {
    kabuk_->aktif = oge;
    GrupGrafigiAc(*kabuk_, g);
    return report::PreviewWindow::Find(pencere);
  }

  // The bars of each printing of a chart object, in page order.
  static std::vector<std::vector<std::pair<QString, double>>> Cubuklar(report::PreviewWindow* w,
                                                                       const QString& grafik) {
    std::vector<std::vector<std::pair<QString, double>>> v;
    // An item without a chart still adds an empty entry, so the size of the result counts
    // printings, and an empty inner list stands for a chart without bars.
    for (const report::LayoutItem* i : w->viewer()->Layout().Find(grafik))
      v.push_back(i->chart ? i->chart->bars : std::vector<std::pair<QString, double>>());
    return v;
  }

  // The group number must equal the one in the students' rows for the graph to show the name; a
  // group without such a row prints an empty name.
  void GrupAdi(const QString& no, const QString& ad) {
    auto gruplar = Ygs().OpenRecordset("Gruplar");
    Ekle(gruplar.get(), {{"E_GrNo", no}, {"E_GrAd", ad}});
  }

  std::unique_ptr<testsupport::SahteKabuk> kabuk_;
};

TEST_F(GrupGrafikleri, SbsTotalsOrderGroupsByAverageAndKeepStudentsWithoutAGroupRow) {
  // Group averages 250, 310 and 280; group 3 has no row in Gruplar.
  SbsSinavi("8", "02.05.2010", {{"A", "1", "11", 240}, {"B", "2", "21", 300}, {"C", "1", "12", 260},
                                {"D", "3", "31", 280}, {"E", "2", "22", 320}});
  GrupAdi("1", "1-A Şubesi");
  GrupAdi("2", "2-B Şubesi");
  report::PreviewWindow* w = Ac(SinavOgesi::SBS, GrupGrafigi::Puanlar, "preToplamF");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Genel Grafik");
  // Highest average first: group 2 has (300 + 320) / 2 = 310, group 3 its single 280, and group 1
  // (240 + 260) / 2 = 250. Neither the group number nor the order of arrival would give this
  // sequence.
  EXPECT_EQ(Degerler(w, "{@toport}"), QStringList({"310,000", "280,000", "250,000"}));
  EXPECT_EQ(Degerler(w, "{Osmaster.e_grno}"), QStringList({"2", "3", "1"}));
  // The empty middle entry is group 3: its missing name must not drop the group or its student.
  EXPECT_EQ(Degerler(w, "{gruplar.E_Grad}"), QStringList({"2-B Şubesi", "", "1-A Şubesi"}));
  const auto bars = Cubuklar(w, "Graph1");
  ASSERT_EQ(bars.size(), 1u);
  ASSERT_EQ(bars[0].size(), 3u);
  // Bars are labelled with the group number, not the name, so group 3 keeps its label as well.
  EXPECT_EQ(bars[0][0], std::make_pair(QString("2"), 310.0));
  EXPECT_EQ(bars[0][1], std::make_pair(QString("3"), 280.0));
  EXPECT_EQ(bars[0][2], std::make_pair(QString("1"), 250.0));
  const report::ReportLayout& l = w->viewer()->Layout();
  EXPECT_EQ(l.Texts("Text19"), QStringList({"Gündüz İlköğretim Okulu"}));
  EXPECT_EQ(l.Texts("Text31"), QStringList({"02.05.2010 Tarihinde yapılan 8 numaralı Deneme Sınavı"}));

  // The subject graph orders its groups by the average Fen net the same way.
  report::PreviewWindow* f = Ac(SinavOgesi::Fen, GrupGrafigi::Dersler, "preGenelF");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Degerler(f, "{Osmaster.e_grno}"), QStringList({"2", "3", "1"}));
  // SbsSatirlari writes the Fen net as the score divided by 20, so the averages 310, 280 and 250
  // become 15.5, 14 and 12.5.
  EXPECT_EQ(Degerler(f, "{@FenOrt}"), QStringList({"15,50", "14,00", "12,50"}));
  const auto fen = Cubuklar(f, "Graph1");
  ASSERT_EQ(fen.size(), 1u);
  ASSERT_EQ(fen[0].size(), 3u);
  EXPECT_EQ(fen[0][0].first, "2");
  EXPECT_EQ(fen[0][2].first, "1");
  EXPECT_EQ(f->viewer()->Layout().Texts("Text6"),
            QStringList({"02.05.2010 Tarihinde yapılan 8 numaralı Deneme Sınavı"}));
}

TEST_F(GrupGrafikleri, ExamsWithinAGroupChartOnePointPerExam) {
  // fengenel as a rebuild leaves it: three exams for group 5, one for group 6.
  ASSERT_TRUE(Ygs().DeleteTable("fengenel").ok() || !Ygs().HasTable("fengenel"));
  // Lets go of the session's hold on the old table before a new one is created under the same
  // name.
  oturum.TabloFengenel.reset();
  ASSERT_TRUE(startup::SBSTablosuOlustur(Ygs(), "fengenel").ok());
  // Exam 3 is written before exam 1 on purpose for the check: sorting by exam number would show up
  // as a different order below.
  SbsSatirlari("fengenel", "3", {{"A", "5", "51", 400}, {"B", "5", "52", 200}});
  SbsSatirlari("fengenel", "1", {{"A", "5", "51", 320}, {"C", "6", "61", 360}});
  SbsSatirlari("fengenel", "2", {{"A", "5", "51", 280}});
  report::PreviewWindow* w = Ac(SinavOgesi::SBS, GrupGrafigi::Sinavlar, "preGenelF2");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Degerler(w, "{Osmaster.e_grno}"), QStringList({"5", "6"}));
  // The exam lines of a group keep arrival order; each average covers that group's students.
  EXPECT_EQ(Degerler(w, "{Osmaster.s_no}"), QStringList({"3", "1", "2", "1"}));
  // These averages follow E_FENPUANT, which is the score divided by 4, although preGenelF uses the
  // same formula name for the net. Exam 3 in group 5 gives (400 + 200) / 2 / 4 = 75; group 6 has
  // one student, 360 / 4 = 90.
  EXPECT_EQ(Degerler(w, "{@FenOrt}"), QStringList({"75,000", "80,000", "70,000", "90,000"}));
  for (int g = 1; g <= 5; ++g) {
    const auto bars = Cubuklar(w, QString("Graph%1").arg(g));
    // One printing for each of the two groups; group 5 has three exams to plot and group 6 has
    // one.
    ASSERT_EQ(bars.size(), 2u) << g;
    EXPECT_EQ(bars[0].size(), 3u) << g;
    EXPECT_EQ(bars[1].size(), 1u) << g;
  }
  const auto fen = Cubuklar(w, "Graph1");
  EXPECT_EQ(fen[0][0], std::make_pair(QString("3"), 75.0));
  EXPECT_EQ(fen[1][0], std::make_pair(QString("1"), 90.0));
  // Each group on a page of its own, under the institution.
  EXPECT_EQ(w->viewer()->Layout().PageCount(), 2);
  // The institution is found twice because the heading is repeated on both pages.
  EXPECT_EQ(w->viewer()->Layout().Texts("Text19"), QStringList(2, "Gündüz İlköğretim Okulu"));
}

TEST_F(GrupGrafikleri, AnExamWithoutRowsOpensWithEmptyCharts) {
  // An empty student list still creates the results table. That separates this case from a missing
  // table, which ends in a message and no window.
  SbsSinavi("8", "02.05.2010", {});
  OssSinavi("7", "14.03.2010", {});
  const struct {
    SinavOgesi oge;
    GrupGrafigi g;
    const char* pencere;
  } cases[] = {{SinavOgesi::SBS, GrupGrafigi::Dersler, "preGenelF"},
               {SinavOgesi::SBS, GrupGrafigi::Puanlar, "preToplamF"},
               {SinavOgesi::OSS, GrupGrafigi::Dersler, "preGenel"},
               {SinavOgesi::OSS, GrupGrafigi::Puanlar, "preToplam"}};
  for (const auto& c : cases) {
    report::PreviewWindow* w = Ac(c.oge, c.g, c.pencere);
    ASSERT_NE(w, nullptr) << c.pencere;
    EXPECT_EQ(w->report()->SelectedCount(), 0);
    const auto bars = Cubuklar(w, "Graph1");
    // The chart is printed once even with no group to show, so the emptiness is in its bars and
    // not in the number of printings.
    ASSERT_EQ(bars.size(), 1u) << c.pencere;
    EXPECT_TRUE(bars[0].empty()) << c.pencere;
  }
  // The second part's charts take a page of their own, both under the title.
  EXPECT_EQ(report::PreviewWindow::Find("preGenel")->viewer()->Layout().Texts("Text1"),
            QStringList(2, "14.03.2010 Tarihinde yapılan 7 numaralı ÖSS Deneme Sınavı"));
  // The windows were not closed in the loop, so they can still be found by name here.
  EXPECT_EQ(report::PreviewWindow::Find("preToplam")->viewer()->Layout().Texts("Text5"),
            QStringList({"Özel Işık Dershanesi"}));
}

TEST_F(GrupGrafikleri, TheExamsGraphWithoutAHistoryNamesTheListsThatMakeIt) {
  // A fresh folder: fengenel stands empty until an all-exams list fills it; a session without
  // the table at all meets the same message.
  SbsSinavi("8", "02.05.2010", {{"A", "5", "51", 400}});
  // This inner scope receives the messages the test expects, and the fixture's own `mesajlar_`
  // stays out of the count.
  ui::ScopedScriptedDialogs dialogs;
  EXPECT_EQ(Ac(SinavOgesi::SBS, GrupGrafigi::Sinavlar, "preGenelF2"), nullptr);
  // The session's recordset is released before its table is dropped, which leaves the state of a
  // session that has no fengenel.
  oturum.TabloFengenel.reset();
  ASSERT_TRUE(Ygs().DeleteTable("fengenel").ok());
  EXPECT_EQ(Ac(SinavOgesi::SBS, GrupGrafigi::Sinavlar, "preGenelF2"), nullptr);
  EXPECT_EQ(dialogs->messages(), QStringList(2, raporlar::GecmisHazirlanmamisMesaji()));
  EXPECT_EQ(dialogs->messages()[0].toStdString(),
            "Sınav geçmişi henüz hazırlanmamış.\nHazırlamak için önce \"Grup Bazında Tüm "
            "Sınavlar Listesi\" veya \"Öğrenci Bazında Tüm Sınavlar Listesi\" düğmesine basın.");
  // The step it names fills the history, and the graph opens on it.
  kabuk_->aktif = SinavOgesi::SBS;
  // The list has to create fengenel again, since it was dropped above, and fill it from the SBS
  // exam written at the start.
  raporlar::TumSinavlarListesiAc(*kabuk_, true);
  report::PreviewWindow* w = Ac(SinavOgesi::SBS, GrupGrafigi::Sinavlar, "preGenelF2");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Degerler(w, "{Osmaster.e_grno}"), QStringList({"5"}));
  // Still the two earlier messages: neither the list nor the reopened graph added one.
  EXPECT_EQ(dialogs->messages().size(), 2);
}

TEST_F(GrupGrafikleri, OssGraphsAverageEachGroup) {
  OssSinavi("7", "14.03.2010", {{"A", "11", "1", 300}, {"B", "10", "2", 200}, {"C", "11", "3", 250}});
  report::PreviewWindow* w = Ac(SinavOgesi::OSS, GrupGrafigi::Puanlar, "preToplam");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Toplam Puana Göre Grafik");
  // Here the order is by group number: group 11 was written first and has the higher average, yet
  // it comes second.
  EXPECT_EQ(Degerler(w, "{Osmaster.Grno}"), QStringList({"10", "11"}));
  // Averages of SAY1PUAN: (300 + 250) / 2 = 275 for group 11. EA2PUAN is 10 higher in each row, so
  // taking the wrong column would give 210 and 285.
  EXPECT_EQ(Degerler(w, "{@sayort}"), QStringList({"200,000", "275,000"}));
  const auto say = Cubuklar(w, "Graph3");
  ASSERT_EQ(say.size(), 1u);
  EXPECT_EQ(say[0], (std::vector<std::pair<QString, double>>{{"10", 200.0}, {"11", 275.0}}));
  report::PreviewWindow* g = Ac(SinavOgesi::OSS, GrupGrafigi::Dersler, "preGenel");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->windowTitle(), "Derslere Göre Grafik");
  // One printing per chart: eight for part 1, twelve for part 2.
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(Cubuklar(g, QString("Graph%1").arg(i)).size(), 1u) << i;
}

TEST_F(GrupGrafikleri, OtherTypesAndMissingTablesOpenNothing) {
  ui::ScopedScriptedDialogs dialogs;
  for (SinavOgesi oge : {SinavOgesi::ygs, SinavOgesi::DBS, SinavOgesi::LYS1, SinavOgesi::tani})
    for (GrupGrafigi g : {GrupGrafigi::Dersler, GrupGrafigi::Sinavlar, GrupGrafigi::Puanlar})
      EXPECT_FALSE(GrupGrafigiBilgileri(g, sinav::OgeTuru(oge), kabuk_->baglam, "."));
  // ÖSS has graphs by subject and by score, but none across exams.
  EXPECT_FALSE(GrupGrafigiBilgileri(GrupGrafigi::Sinavlar, SinavTuru::OSS, kabuk_->baglam, "."));
  kabuk_->aktif = SinavOgesi::OSS;
  // The command for a graph the type doesn't have ends silently, without even a message.
  GrupGrafigiAc(*kabuk_, GrupGrafigi::Sinavlar);
  EXPECT_TRUE(dialogs->messages().isEmpty());
  // No results table for the exam number, or no Gruplar: the not-evaluated message, no window.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  EXPECT_EQ(Ac(SinavOgesi::OSS, GrupGrafigi::Dersler, "preGenel"), nullptr);
  EXPECT_EQ(Ac(SinavOgesi::SBS, GrupGrafigi::Puanlar, "preToplamF"), nullptr);
  // With the results table now in place, the missing Gruplar is the one reason left for the third
  // refusal.
  SbsSinavi("8", "02.05.2010", {{"A", "1", "11", 240}});
  ASSERT_TRUE(Ygs().DeleteTable("Gruplar").ok());
  EXPECT_EQ(Ac(SinavOgesi::SBS, GrupGrafigi::Puanlar, "preToplamF"), nullptr);
  EXPECT_EQ(dialogs->messages(), QStringList(3, report::DegerlendirilmemisMesaji()));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(GrupGrafigiTanimlari, EveryPreviewFindsItsDefinitionAndTextMembers) {
  // An empty context is enough, because the definition and the names of its text members don't
  // depend on an exam being chosen.
  const sinav::SinavBaglami baglam;
  std::vector<report::PreviewFacts> hepsi;
  for (SinavTuru t : {SinavTuru::OSS, SinavTuru::SBS})
    for (GrupGrafigi g : {GrupGrafigi::Dersler, GrupGrafigi::Sinavlar, GrupGrafigi::Puanlar})
      if (auto f = GrupGrafigiBilgileri(g, t, baglam, ".")) hepsi.push_back(*f);
  for (SinavTuru t : {SinavTuru::OSS, SinavTuru::SBS})
    for (bool grup : {false, true})
      hepsi.push_back(raporlar::TumSinavlarBilgileri(t, grup, "Kurum", "."));
  // Two graphs for ÖSS, three for SBS and four history lists, one for each type with and without
  // grouping. A new preview changes this number.
  ASSERT_EQ(hepsi.size(), 9u);
  for (const auto& f : hepsi) {
    db::Status durum;
    auto r = report::Report::Load(f.definition, &durum);
    ASSERT_TRUE(r) << f.window.toStdString() << ": " << durum.message().toStdString();
    // The text itself is irrelevant; SetText fails when the definition has no member of that name,
    // which catches a renamed or misspelt one.
    for (const auto& [uye, metin] : f.texts)
      EXPECT_TRUE(r->SetText(uye, "x").ok()) << f.window.toStdString() << " " << uye.toStdString();
  }
}

}  // namespace
}  // namespace raporlartest

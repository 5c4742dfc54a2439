// The ÖSS lists through their preview windows on a small evaluated exam: rows in the sort
// index's order, header texts, group breaks with their averages, and the not-evaluated path.
#include "ornek_sinav.h"

#include "reports/onizlemeler.h"
#include "platform/report/layout.h"
#include "platform/ui/scripted_dialogs.h"

namespace raporlartest {
namespace {

using raporlar::OssBasligi;
using raporlar::OssListe;
using raporlar::OssListeBilgileri;
using raporlar::OssListeGoster;
using raporlar::RaporSecimleri;
using raporlar::SiralamaListesi;

// Turns zero-based positions in OssOgrencileri() into the names at those positions, so an expected
// row order reads as a list of positions: {4, 1, 3, 2, 0} means the fifth sample student prints
// first.
QStringList Adlar(std::initializer_list<int> sira) {
  QStringList v;
  for (int i : sira) v << OssOgrencileri()[size_t(i)].adi;
  return v;
}

class OssListeleri : public OrnekSinav {};

// Opens the same list under three sort choices. The sort heading does double duty: Sira looks the
// selection up by it, and Text25 must print it back unchanged.
TEST_F(OssListeleri, GeneralListPrintsRowsInSortOrderWithItsHeading) {
  ui::ScopedScriptedDialogs dialogs;
  struct Case {
    const char* metin;
    QStringList adlar;
  } cases[] = {
      // Index Adi: Turkish order (A, Ç, G, Ö, Y).
      {"Adı Soyadı", Adlar({4, 1, 3, 2, 0})},
      {"Öğrenci No", Adlar({1, 3, 2, 4, 0})},
      // Highest Sayısal-1 score first.
      {"Sayısal Puan - 1", Adlar({1, 4, 3, 0, 2})},
  };
  for (const auto& c : cases) {
    const auto secim = Sira(SiralamaListesi::OSS, c.metin);
    report::PreviewWindow* w =
        OssListeGoster(OssListe::Genel, false, baglam_, secim, klasor_.path());
    ASSERT_NE(w, nullptr) << c.metin;
    EXPECT_EQ(w->objectName(), "PreListe");
    EXPECT_EQ(w->windowTitle(), "Liste");
    EXPECT_EQ(Degerler(w, "{osmaster.Adi}"), c.adlar) << c.metin;
    // Record numbers count printed rows, so they stay 1 to 5 whichever student the sort puts
    // first.
    EXPECT_EQ(Degerler(w, "RecordNumber"), QStringList({"1", "2", "3", "4", "5"}));
    const auto& layout = w->viewer()->Layout();
    EXPECT_EQ(layout.Texts("Text19"), QStringList({"Özel Işık Dershanesi"}));
    EXPECT_EQ(layout.Texts("Text25"), QStringList({c.metin}));
    EXPECT_EQ(layout.Texts("Text23"),
              QStringList({"14.03.2010 Tarihinde yapılan 7 numaralı ÖSS Deneme Sınavı"}));
    // A wait cursor set while the report is built must be gone once the window is up; a null
    // override cursor shows that none was left behind.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    w->close();
    // No event loop runs between the cases, so a deferred deletion would stay pending. Sending it
    // here keeps the closed PreListe from still existing when the next case opens its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The dialog script outlives the loop, so this one check covers all three openings.
  EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(OssListeleri, GeneralListAveragesTheWholeExamOnce) {
  const auto secim = Sira(SiralamaListesi::OSS, "Adı Soyadı");
  report::PreviewWindow* w = OssListeGoster(OssListe::Genel, false, baglam_, secim, klasor_.path());
  ASSERT_NE(w, nullptr);
  // Two lines per student: the second carries part 2 and the identity number.
  EXPECT_EQ(Degerler(w, "{osmaster.SAY2PUAN}").first(), "250,000");
  // The first row is position 4 in name order, and its identity number ends in that same 4.
  EXPECT_EQ(Degerler(w, "{osmaster.Kimlik}").first(), "10000000004");
  // The expected averages are computed from the sample data and passed through FormatNumber, so
  // rounding and the decimal comma follow the same formatter. The one-element lists also prove
  // that the averages print once and not per page or per group.
  double toplam = 0;
  for (const auto& o : OssOgrencileri()) toplam += o.puan[0];
  EXPECT_EQ(Degerler(w, "{@saypuanort}"),
            QStringList({report::FormatNumber(toplam / 5, 3, false)}));
  // The sub-test's position in AltTestler() is the index that Dogru and NetOf take, so it is
  // looked up here by name.
  const int say1 = AltTestler().indexOf("SAY1");
  double d = 0;
  for (int i = 0; i < 5; ++i) d += Dogru(i, say1);
  EXPECT_EQ(Degerler(w, "{@saydogort}"), QStringList({report::FormatNumber(d / 5, 2, false)}));
  // Whole numbers for counts and ranks, two decimals for nets, three for scores.
  EXPECT_EQ(Degerler(w, "{osmaster.SAY1N}").first(), report::FormatNumber(NetOf(4, say1), 2, false));
  // Position 4 holds the second highest Sayısal-1 score, 289.0 behind 310.25, hence rank 2.
  EXPECT_EQ(Degerler(w, "{osmaster.der_say1}").first(), "2");
}

TEST_F(OssListeleri, GroupedListBreaksPerGroupWithGroupAveragesAndRunningNumbers) {
  const auto secim = Sira(SiralamaListesi::OSS, "Grup No (Sayısal - 1)");
  // The sort choice must itself ask for a grouped list. Without this the test would pass true for
  // grouping along with a selection that sorts by something else.
  ASSERT_EQ(secim.GrupluListe, 1);
  report::PreviewWindow* w = OssListeGoster(OssListe::Genel, true, baglam_, secim, klasor_.path());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->objectName(), "PreListe1");
  // Group 10 ranked by Sayısal-1, then group 11.
  EXPECT_EQ(Degerler(w, "{osmaster.Adi}"), Adlar({1, 4, 2, 3, 0}));
  // The numbering runs on across the group break: the first row of group 11 is number 4, not 1.
  EXPECT_EQ(Degerler(w, "RecordNumber"), QStringList({"1", "2", "3", "4", "5"}));
  const auto& layout = w->viewer()->Layout();
  // The heading stands at the head of every group, with the group's name.
  EXPECT_EQ(layout.Texts("Text19").size(), 2);
  EXPECT_EQ(layout.Texts("Text23").size(), 2);
  EXPECT_EQ(Degerler(w, "{gruplar.E_Grad}"), QStringList({"10-A Sınıfı", "11-Fen Şubesi"}));
  // Group 10 holds positions 1, 4 and 2: 798.0 / 3 gives 266,000. Group 11 holds 3 and 0: 525.5 /
  // 2 gives 262,750.
  const auto g10 = (310.25 + 289.0 + 198.75) / 3, g11 = (250.5 + 275.0) / 2;
  EXPECT_EQ(Degerler(w, "{@saypuanort}"),
            QStringList({report::FormatNumber(g10, 3, false), report::FormatNumber(g11, 3, false)}));
}

TEST_F(OssListeleri, ScoreTypeListsShowTheirColumnsAndPlainOrGroupedAverages) {
  struct Case {
    OssListe liste;
    bool gruplu;
    const char* pencere;
    const char* alan;     // a field of the list
    const char* ortalama; // its average formula
    int test;             // the sub-test it averages, -1 for a score
  } cases[] = {
      {OssListe::Sayisal1, false, "PreSayisal", "{Osmaster.GEO1N}", "{@geonort}", 1},
      {OssListe::Sozel1, true, "PreSozel1", "{Osmaster.TUR1D}", "{@matdort}", 5},
      {OssListe::Sayisal2, false, "PreSayisal2", "{Osmaster.BIY2Y}", "{@biyyort}", 13},
      {OssListe::Sozel2, true, "PreSozel3", "{Osmaster.MAN2N}", "{@man2nort}", 20},
      {OssListe::EsitAgirlik, false, "PreEsitAgirlik", "{Osmaster.PSI2D}", "{@psi2dort}", 16},
      {OssListe::TumDersler, false, "PreTum", "{Osmaster.UCOG2N}", "{@ucog2nort}", 18},
      {OssListe::TumDersler, true, "PreTum1", "{Osmaster.SAY1D}", "{@saydort}", 21},
      {OssListe::Bolum1, false, "PreTum2", "{Osmaster.FEL1Y}", "{@felyort}", 8},
      // The part-1 grouped list keeps the whole-exam averages in every group footer.
      {OssListe::Bolum1, true, "PreTum3", "{Osmaster.KIM1N}", "{@kimnort}", 3},
  };
  for (const auto& c : cases) {
    // The sort follows the case: a grouped list needs the index that keeps the rows of a group
    // together, a plain one the bare Sözel-2 rank.
    const auto secim =
        Sira(SiralamaListesi::OSS, c.gruplu ? "Grup No (Sözel - 2)" : "Sözel Puan - 2");
    report::PreviewWindow* w = OssListeGoster(c.liste, c.gruplu, baglam_, secim, klasor_.path());
    ASSERT_NE(w, nullptr) << c.pencere;
    EXPECT_EQ(w->objectName(), c.pencere);
    const auto& layout = w->viewer()->Layout();
    // The heading repeats at the head of a group, so two groups give two texts and a plain list
    // gives one.
    EXPECT_EQ(layout.Texts("Text18").size(), c.gruplu ? 2 : 1) << c.pencere;
    EXPECT_EQ(layout.Texts("Text19").first(), secim.SiralamaBasligi);
    EXPECT_EQ(layout.Texts("Text30").first(), OssBasligi(baglam_));
    // Rows by Sözel-2 rank: 2, 4, 0, 1, 3 (plain); grouped: 10 → 2, 4, 1; 11 → 0, 3.
    const std::vector<int> sira = c.gruplu ? std::vector<int>{2, 4, 1, 0, 3}
                                           : std::vector<int>{2, 4, 0, 1, 3};
    // Cuts the field name out of its formula form: "{Osmaster." is ten characters long, so
    // "{Osmaster.GEO1N}" becomes "GEO1N". The last letter then picks the figure and its format: D
    // and Y take the counts from Dogru and Yanlis without decimals, N the net with two.
    const QString alan = QString(c.alan).mid(10).chopped(1);
    const int decimals = alan.endsWith('N') ? 2 : 0;
    QStringList beklenen;
    for (int i : sira) {
      const double v = alan.endsWith('D') ? Dogru(i, c.test)
                       : alan.endsWith('Y') ? Yanlis(i, c.test)
                                            : NetOf(i, c.test);
      beklenen << report::FormatNumber(v, decimals, false);
    }
    EXPECT_EQ(Degerler(w, c.alan), beklenen) << c.pencere;
    // Averages one figure over the given positions. Counts get one decimal here although the rows
    // print them whole, since a mean such as 7 / 2 is no whole number; nets keep their two.
    auto ortalama = [&](const std::vector<int>& kim) {
      double t = 0;
      for (int i : kim) {
        t += alan.endsWith('D') ? Dogru(i, c.test) : alan.endsWith('Y') ? Yanlis(i, c.test) : NetOf(i, c.test);
      }
      return report::FormatNumber(t / double(kim.size()), alan.endsWith('N') ? 2 : 1, false);
    };
    QStringList ortalamalar;
    // The grouped part-1 list expects the same five-student average twice, once for each group
    // footer.
    if (!c.gruplu || c.liste == OssListe::Bolum1) {
      ortalamalar << ortalama({0, 1, 2, 3, 4});
      if (c.gruplu) ortalamalar << ortalama({0, 1, 2, 3, 4});
    } else {
      // Order inside a group does not affect a mean, so the members stand in position order; only
      // the group order, 10 before 11, has to match the print.
      ortalamalar << ortalama({1, 2, 4}) << ortalama({0, 3});
    }
    EXPECT_EQ(Degerler(w, c.ortalama), ortalamalar) << c.pencere;
    w->close();
  }
}

TEST_F(OssListeleri, NotEvaluatedExamOrMissingIndexGivesTheMessageAndNoWindow) {
  // The first two cases vary the exam number with a good sort field; the last two keep exam 7 and
  // name a sort field the list must refuse.
  struct Case {
    const char* sinavNo;
    const char* alan;
  } cases[] = {{"8", "Adi"}, {"", "Adi"}, {"7", "E_Adi"}, {"7", "der1"}};
  for (const auto& c : cases) {
    // A new script per case starts with no messages, so exactly two must come from the two
    // openings below.
    ui::ScopedScriptedDialogs dialogs;
    sinav::SinavBaglami baglam = baglam_;
    baglam.SinavNoOSS = c.sinavNo;
    RaporSecimleri s;
    s.SiralamaAlani = c.alan;
    EXPECT_EQ(OssListeGoster(OssListe::Genel, false, baglam, s, klasor_.path()), nullptr)
        << c.sinavNo << "/" << c.alan;
    EXPECT_EQ(OssListeGoster(OssListe::Sozel2, true, baglam, s, klasor_.path()), nullptr);
    EXPECT_EQ(dialogs->messages(),
              QStringList({report::DegerlendirilmemisMesaji(), report::DegerlendirilmemisMesaji()}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // A refused opening must not leave a window behind under the list's name either.
    EXPECT_EQ(report::PreviewWindow::Find("PreListe"), nullptr);
  }
}

TEST_F(OssListeleri, ExamWithoutStudentsPrintsTheHeadingOnly) {
  // The table oss9 exists but has no rows. That counts as evaluated, so a one-page window is
  // expected instead of the message.
  OssYaz(*ygs_, "oss9", {});
  sinav::SinavBaglami baglam = baglam_;
  baglam.SinavNoOSS = "9";
  const auto secim = Sira(SiralamaListesi::OSS, "Adı Soyadı");
  for (OssListe l : {OssListe::Genel, OssListe::Sayisal1}) {
    report::PreviewWindow* w = OssListeGoster(l, false, baglam, secim, klasor_.path());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->viewer()->PageCount(), 1);
    // The two definitions spell the table differently, osmaster and Osmaster, and the formula text
    // has to match the one in use.
    EXPECT_TRUE(Degerler(w, l == OssListe::Genel ? "{osmaster.Adi}" : "{Osmaster.Adi}").isEmpty());
    EXPECT_FALSE(w->viewer()->Layout().Texts(l == OssListe::Genel ? "Text23" : "Text30").isEmpty());
    w->close();
  }
}

TEST_F(OssListeleri, TitleTrimsTheNumberWhileTheTableUsesItAsStored) {
  sinav::SinavBaglami baglam = baglam_;
  baglam.SinavNoOSS = " 7";  // names table "oss 7", which does not exist
  EXPECT_EQ(OssBasligi(baglam), "14.03.2010 Tarihinde yapılan 7 numaralı ÖSS Deneme Sınavı");
  // Asks for the list's settings without opening a window, so the table name can be read although
  // no such table exists.
  const auto f = OssListeBilgileri(OssListe::Genel, false, baglam,
                                   Sira(SiralamaListesi::OSS, "Adı Soyadı"), klasor_.path());
  EXPECT_EQ(f.tables.front().table, "oss 7");
}

}  // namespace
}  // namespace raporlartest

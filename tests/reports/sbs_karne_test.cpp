// The SBS report cards on a small evaluated exam fen5 with earlier exams fen2, fen3 and fen4:
// the group counts and bands of the cards, the total question count, the comparison slots of the
// detailed card, its failure messages, the buttons of Frame7, and the multi-exam chooser Frame4.
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>

#include "ornek_sinav.h"
#include "platform/report/layout.h"
#include "platform/report/render.h"
#include "platform/ui/scripted_dialogs.h"
#include "reports/detayli_karne_secimi.h"
#include "reports/logo.h"
#include "reports/rapor_gorevleri.h"
#include "reports/rapor_menusu.h"
#include "reports/sbs_karneleri.h"
#include "startup/oturum.h"
#include "startup/sbs_tablosu.h"
#include "support/bul.h"
#include "support/sahte_kabuk.h"

namespace raporlartest {
namespace {

using raporlar::SbsKarne;
using raporlar::SbsKarneGoster;
using raporlar::SiralamaListesi;
using sinav::SinavOgesi;
using sinav::SinavTuru;

// One student's row for Yaz, which fills the columns not held here from the row's position in its
// list, so reordering a list changes nets and subject points as well.
struct Kart {
  QString adi, grno, derno;
  double fenPuan, topPuan;
};

// Group 10 is split by the name sort (AKIN, DURU ... ŞEN); Fen points 40 to 90.
const std::vector<Kart>& Kartlar() {
  // Built once, so the returned reference stays valid. The Fen points span 50 (40 to 90), which
  // keeps the expected bands whole: 70 lies 20 below the best, and 20 of 50 gives 40; 60 lies 30
  // below and gives 60.
  static const std::vector<Kart> v = {
      {"ŞEN ÇAĞLA", "10", "201", 90, 450.5},  {"ÖZ İLKER", "11", "202", 60, 380.25},
      {"AKIN GÜL", "10", "203", 40, 300.75},  {"ERİŞ ÜMİT", "11", "204", 40, 410.5},
      {"DURU IŞIK", "10", "205", 70, 350.0}};
  return v;
}

// Builds the exam tables, the constants table and the context that the card tests share. Every
// test gets fresh tables, so a test may delete or extend them freely.
class SbsKarneleri : public OrnekSinav {
 protected:
  void SetUp() override {
    // The base fixture goes first, because the table calls below already use its ygs_.
    OrnekSinav::SetUp();
    Yaz("fen5", "5", Kartlar());
    // Earlier exams: 203 is missing from fen2 but sits in fen3 and fen4; 202 has 0 in fen3.
    Yaz("fen2", "2", {{"ŞEN ÇAĞLA", "10", "201", 80, 400}, {"ÖZ İLKER", "11", "202", 50, 350}});
    Yaz("fen3", "3", {{"AKIN GÜL", "10", "203", 30, 320}, {"ŞEN ÇAĞLA", "10", "201", 85, 410},
                      {"ÖZ İLKER", "11", "202", 0, 0}});
    Yaz("fen4", "4", {{"ŞEN ÇAĞLA", "10", "201", 88, 420}, {"AKIN GÜL", "10", "203", 35, 330}});
    // Empty tables with the SBS result layout, one per comparison slot. The detailed card needs
    // them when a slot has no exam chosen: without gecicioss2 it fails even with all slots blank.
    for (const char* bos : {"gecicioss1", "gecicioss2", "gecicioss3"})
      ASSERT_TRUE(startup::TabloOlustur(*ygs_, startup::SbsSonucDuzeni(bos)).ok());
    auto sabit = startup::TabloDuzeni(startup::Veritabani::Ygs, "sabit1");
    ASSERT_TRUE(sabit);
    ASSERT_TRUE(startup::TabloOlustur(*ygs_, *sabit).ok());
    SabitEkle("2", "12.10.2010");
    SabitEkle("3", "16.11.2010");
    SabitEkle("4", "14.12.2010");
    // Only the current exam gets unit names, so a unit found on a card must have come from the row
    // of exam 5.
    SabitEkle("5", "21.05.2011", {{"funit1", "Hücre"}, {"munit2", "Kesirler"},
                                  {"tunit3", "Sözcükte"}, {"sunit1", "Coğrafya"}});
    baglam_.SinavNoSBS = "5";
    baglam_.KurumSBS = "Güneş Öğretim Kurumları";
    baglam_.TarihSBS = "21.05.2011";
    sinav::SoruSayilari& soru = baglam_.Soru(SinavTuru::SBS);
    // The counts are strings with a leading blank. The cards print them unchanged, so expectations
    // compare with " 20", while the total has to be parsed out of them.
    soru["SoruFen"] = " 20";
    soru["SoruMat"] = " 20";
    soru["SoruTur"] = " 20";
    soru["SoruSos"] = " 20";
    soru["SoruIng"] = " 10";
  }

  // Creates one exam table and adds the students in list order. An ASSERT needs a function
  // returning void and leaves only this helper, not the test that called it.
  void Yaz(const QString& tablo, const QString& sNo, const std::vector<Kart>& kartlar) {
    ASSERT_TRUE(startup::SBSTablosuOlustur(*ygs_, tablo).ok());
    auto rs = ygs_->OpenRecordset(tablo);
    ASSERT_TRUE(rs);
    for (size_t i = 0; i < kartlar.size(); ++i) {
      const Kart& k = kartlar[i];
      ASSERT_TRUE(rs->AddNew().ok());
      rs->Set("s_no", sNo);
      rs->Set("E_Adi", k.adi);
      rs->Set("E_Grno", k.grno);
      rs->Set("E_DERNO", k.derno);
      rs->Set("E_KT", QString("A"));
      for (const char* d : {"E_F", "E_M", "E_T", "E_S", "E_I"}) {
        // The values grow with the row index, so rows can be told apart. The nets of the five fen5
        // rows are 9, 10, 11, 12 and 13 in stored order, the same in each subject, and average 11.
        rs->Set(QString(d) + "D", 10 + int(i));
        rs->Set(QString(d) + "Y", 4);
        rs->Set(QString(d) + "N", 9.0 + double(i));
      }
      rs->Set("E_FENPUAN", k.fenPuan);
      for (const char* p : {"E_MATPUAN", "E_TURPUAN", "E_SOSPUAN"}) rs->Set(p, 50.0 + double(i));
      rs->Set("E_TOPPUAN", k.topPuan);
      // Kept ten below E_TOPPUAN, so a chart that read the wrong one of the two columns would show
      // a different number.
      rs->Set("E_TOPPUANT", k.topPuan - 10);
      rs->Set("fen1d", 3 + int(i));
      rs->Set("DFEN", QString("ABCDE").repeated(6));
      rs->Set("E_CEVFEN", QString("ABcDE").repeated(6));
      ASSERT_TRUE(rs->Update().ok());
    }
  }

  // Adds a row to sabit1. An empty tarih leaves the date field unset, which is how the chooser
  // tests get an exam without a date.
  void SabitEkle(const QString& no, const QString& tarih,
                 std::initializer_list<std::pair<const char*, const char*>> uniteler = {}) {
    auto rs = ygs_->OpenRecordset("sabit1");
    ASSERT_TRUE(rs);
    ASSERT_TRUE(rs->AddNew().ok());
    rs->Set("s_no", no);
    if (!tarih.isEmpty()) {
      ASSERT_TRUE(rs->Set("tarih", tarih).ok());
    }
    for (const auto& [alan, ad] : uniteler) rs->Set(alan, QString::fromUtf8(ad));
    ASSERT_TRUE(rs->Update().ok());
  }

  // Fills slots 1 to 3 of the context; index 0 is left alone. The date follows from the number:
  // "3" gives i = 2 and 16.11.2010, while "" converts to 0 and "9" gives i = 8, both out of range
  // and so without a date.
  void Slotlar(std::array<const char*, 3> nolar) {
    const char* tarihler[] = {"", "12.10.2010", "16.11.2010", "14.12.2010"};
    for (int k = 1; k <= 3; ++k) {
      const QString no = nolar[size_t(k - 1)];
      baglam_.OncekiSinavNo[size_t(k)] = no;
      // Exams 2 to 4 carry dates; any other number (a missing exam) has none.
      const int i = no.toInt() - 1;
      baglam_.OncekiSinavTarih[size_t(k)] = (i >= 1 && i <= 3) ? tarihler[i] : "";
    }
  }

  // Opens a card in the given sort order and hands back its preview, or nullptr when the card
  // could not be made. Callers check for null before reading the layout.
  report::PreviewWindow* Ac(SbsKarne karne, const char* siralama = "Adı Soyadı") {
    return SbsKarneGoster(karne, baglam_, Sira(SiralamaListesi::SBS, siralama), klasor_.path());
  }
  // Posted deletions normally wait for an event loop, and none runs between two steps of a test.
  // Sending them here lets a window that deletes itself on closing be gone before the next lookup
  // by name.
  static void Kapat(report::PreviewWindow* w) {
    if (w) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The bars of the earlier-exams chart of each card, in card order; a place left empty (no
  // bar) as kBarYok.
  static constexpr double kBarYok = -1;
  static std::vector<std::vector<double>> Oncekiler(report::PreviewWindow* w) {
    std::vector<std::vector<double>> v;
    for (const auto* i : w->viewer()->Layout().Find("Graph2")) {
      std::vector<double> bars;
      for (const auto& [etiket, deger] : i->chart->bars)
        bars.push_back(std::isnan(deger) ? kBarYok : deger);
      v.push_back(bars);
    }
    return v;
  }
};

TEST_F(SbsKarneleri, GroupCountsCoverTheWholeGroupAndBandsRunFromOneToHundred) {
  // By name the cards of group 10 are not consecutive: its count is still 3 on each.
  report::PreviewWindow* w = Ac(SbsKarne::Fen);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Degerler(w, "{osmaster.e_adi}"),
            QStringList({"AKIN GÜL", "DURU IŞIK", "ERİŞ ÜMİT", "ÖZ İLKER", "ŞEN ÇAĞLA"}));
  // In name order the groups run 10, 10, 11, 11, 10. A count taken over neighbouring cards would
  // give 2, 2 and 1; counting the whole group gives 3, 2 and 3.
  EXPECT_EQ(Degerler(w, "{@grup_say}").mid(0, 5), QStringList({"3", "3", "2", "2", "3"}));
  EXPECT_EQ(Degerler(w, "{@TOPLAM}"), QStringList(5, "5"));
  // Fen from 40 to 90: the best prints 1, the weakest 100; equal totals would print 1 too.
  EXPECT_EQ(Degerler(w, "{@fenyuzde1}"), QStringList({"100", "40", "100", "60", "1"}));
  EXPECT_EQ(Degerler(w, "{gruplar.E_Grad}").value(0), "10-A Sınıfı");
  const report::ReportLayout& l = w->viewer()->Layout();
  EXPECT_EQ(l.Texts("Text36"), QStringList(5, " 20"));
  EXPECT_EQ(l.Texts("Text40"), QStringList(5, "Güneş Öğretim Kurumları"));
  Kapat(w);

  w = Ac(SbsKarne::Toplam, "Grup No (Toplam)");
  ASSERT_NE(w, nullptr);
  // Sorted by group, the three cards of group 10 come first, then the two of group 11.
  EXPECT_EQ(Degerler(w, "{@grup_say}"), QStringList({"3", "3", "3", "2", "2"}));
  // Four subjects of 20 questions and one of 10 make 90.
  EXPECT_EQ(w->viewer()->Layout().Texts("Text54"), QStringList(5, "90"));
  Kapat(w);
}

TEST_F(SbsKarneleri, TotalQuestionCountSumsTheLeadingNumbers) {
  // Text that does not start with a number counts as 0 and an empty entry adds nothing: "abc"
  // leaves 20 + 20 + 20 + 10 = 70. A fraction is kept, so " 20.5" leads to 90.5.
  struct Case {
    const char *fen, *ing, *beklenen;
  } cases[] = {{" 20", " 10", "90"}, {" 20", "", "80"}, {"abc", " 10", "70"}, {" 20.5", " 10", "90.5"}};
  for (const auto& c : cases) {
    // A copy, so one case's changes do not reach the next case or the context.
    sinav::SoruSayilari soru = baglam_.Soru(SinavTuru::SBS);
    soru["SoruFen"] = c.fen;
    soru["SoruIng"] = c.ing;
    EXPECT_EQ(raporlar::ToplamSoruSayisi(soru), c.beklenen) << c.fen << "|" << c.ing;
  }
}

TEST_F(SbsKarneleri, CardsPrintTheSbsCountsWhateverTypeWasConfirmedSince) {
  // A TANI confirmation since fills the TANI copy only.
  sinav::SoruSayilari& tani = baglam_.Soru(SinavTuru::TANI);
  for (const char* ad : {"SoruFen", "SoruMat", "SoruTur", "SoruSos"}) tani[ad] = " 45";
  // Differs from both the other SBS counts and the TANI counts, so Text37 shows which set was read
  // and that it was the Mat entry.
  baglam_.Soru(SinavTuru::SBS)["SoruMat"] = " 15";
  for (SbsKarne karne : {SbsKarne::Fen, SbsKarne::Toplam, SbsKarne::Detay}) {
    report::PreviewWindow* w = Ac(karne);
    ASSERT_NE(w, nullptr);
    const report::ReportLayout& l = w->viewer()->Layout();
    EXPECT_EQ(l.Texts("Text36").value(0), " 20");
    EXPECT_EQ(l.Texts("Text37").value(0), " 15");
    if (karne == SbsKarne::Toplam) {
      EXPECT_EQ(l.Texts("Text46").value(0), " 10");
      // 20 + 15 + 20 + 20 + 10; with the TANI counts of 45 the sum would be far higher.
      EXPECT_EQ(l.Texts("Text54").value(0), "85");
    }
    Kapat(w);
  }
}

// Whole nets (9, 10 ... 13 in the fixture) are where a net without its decimals shows: every net
// of the total card, Yabancı Dil and the overall sum included, prints two decimals.
TEST_F(SbsKarneleri, TotalCardPrintsEveryNetWithTwoDecimals) {
  report::PreviewWindow* w = Ac(SbsKarne::Toplam);
  ASSERT_NE(w, nullptr);
  // Nets in name order: AKIN is the third stored row and has 9 + 2 = 11, DURU the fifth with 13.
  // The overall net adds five equal subjects, so AKIN's is 55.
  const QStringList beklenen = {"11,00", "13,00", "12,00", "10,00", "9,00"};  // AKIN ... ŞEN
  for (const char* net : {"{osmaster.e_fn}", "{osmaster.e_mn}", "{osmaster.e_tn}",
                          "{osmaster.e_sn}", "{osmaster.e_in}"})
    EXPECT_EQ(Degerler(w, net), beklenen) << net;
  EXPECT_EQ(Degerler(w, "{@GenlNet}"), QStringList({"55,00", "65,00", "60,00", "50,00", "45,00"}));
  Kapat(w);
}

TEST_F(SbsKarneleri, DetailedCardLinksEverySlotByStudentNumber) {
  // Each case names the chosen exams and the bars expected for three students. ÖZ has a stored
  // total of 0 in fen3 and is absent from fen4; both give a bar of 0, unlike an unchosen slot,
  // which gives no bar.
  struct Case {
    std::array<const char*, 3> slotlar;
    // Bars of ŞEN (201), ÖZ (202) and AKIN (203): slots 1..3, then the current total. A slot
    // with no exam chosen has no bar; a student missing from a chosen exam gets 0.
    std::vector<double> sen, oz, akin;
    QStringList tarihler;
  } cases[] = {
      {{"", "", ""},
       {kBarYok, kBarYok, kBarYok, 450.5},
       {kBarYok, kBarYok, kBarYok, 380.25},
       {kBarYok, kBarYok, kBarYok, 300.75},
       {"", "", ""}},
      {{"2", "", ""},
       {400, kBarYok, kBarYok, 450.5},
       {350, kBarYok, kBarYok, 380.25},
       {0, kBarYok, kBarYok, 300.75},
       {"12.10.2010", "", ""}},
      {{"2", "3", ""},
       {400, 410, kBarYok, 450.5},
       {350, 0, kBarYok, 380.25},
       {0, 320, kBarYok, 300.75},
       {"12.10.2010", "16.11.2010", ""}},
      // AKIN is missing from slot 1 and still shows slots 2 and 3.
      {{"2", "3", "4"},
       {400, 410, 420, 450.5},
       {350, 0, 0, 380.25},
       {0, 320, 330, 300.75},
       {"12.10.2010", "16.11.2010", "14.12.2010"}},
      {{"4", "", "2"},
       {420, kBarYok, 400, 450.5},
       {0, kBarYok, 350, 380.25},
       {330, kBarYok, 0, 300.75},
       {"14.12.2010", "", "12.10.2010"}},
  };
  for (const auto& c : cases) {
    Slotlar(c.slotlar);
    // A group sort is asked for on purpose: the next expectation shows that this card keeps the
    // stored order regardless.
    report::PreviewWindow* w = Ac(SbsKarne::Detay, "Grup No (Fen Bilgisi)");
    ASSERT_NE(w, nullptr);
    const std::string ad =
        QStringList({c.slotlar[0], c.slotlar[1], c.slotlar[2]}).join(',').toStdString();
    // The stored order, whatever the sort: one card and its charts per page.
    EXPECT_EQ(Degerler(w, "{osmaster.e_derno}"), QStringList({"201", "202", "203", "204", "205"}))
        << ad;
    EXPECT_EQ(w->viewer()->Layout().PageCount(), 5) << ad;
    const auto bars = Oncekiler(w);
    // Must stop the test on a mismatch, since the lines below index the first three cards.
    ASSERT_EQ(bars.size(), 5u) << ad;
    EXPECT_EQ(bars[0], c.sen) << ad;
    EXPECT_EQ(bars[1], c.oz) << ad;
    EXPECT_EQ(bars[2], c.akin) << ad;
    const report::ReportLayout& l = w->viewer()->Layout();
    EXPECT_EQ(QStringList({l.Texts("Text57").value(0), l.Texts("Text58").value(0),
                           l.Texts("Text59").value(0)}),
              c.tarihler)
        << ad;
    EXPECT_EQ(l.Texts("Text60").value(0), "21.05.2011");
    Kapat(w);
  }
  // The units of the current exam's constants row, the student's nets against the averages.
  report::PreviewWindow* w = Ac(SbsKarne::Detay);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Degerler(w, "{sabit1.funit1}"), QStringList(5, "Hücre"));
  EXPECT_EQ(Degerler(w, "{sabit1.munit2}"), QStringList(5, "Kesirler"));
  // ŞEN is stored first, so fen1d is 3 + 0, printed with a decimal comma and two places.
  EXPECT_EQ(Degerler(w, "{osmaster.fen1d}").value(0), "3,00");
  // The first Graph1 belongs to the first card, ŞEN's, because this card follows the stored order.
  const auto* net = w->viewer()->Layout().Find("Graph1").front();
  // Four pairs, the student's net first and the exam's average second.
  ASSERT_EQ(net->chart->bars.size(), 8u);
  EXPECT_DOUBLE_EQ(net->chart->bars[0].second, 9.0);   // ŞEN's Fen net
  EXPECT_DOUBLE_EQ(net->chart->bars[1].second, 11.0);  // the average of 9..13
  Kapat(w);
}

// The net chart pairs each subject's student net with the exam's average: as printed, every
// student bar has one colour and every average bar another, so the colour tells them apart.
TEST_F(SbsKarneleri, DetailedCardNetChartColoursTheStudentApartFromTheAverage) {
  report::PreviewWindow* w = Ac(SbsKarne::Detay);
  ASSERT_NE(w, nullptr);
  const report::ReportLayout& l = w->viewer()->Layout();
  int sayfa = -1;
  QRect cerceve;
  // Finds the first page that holds a Graph1. The extra loop condition ends the outer loop, as the
  // break leaves only the inner one.
  for (size_t p = 0; p < l.pages.size() && sayfa < 0; ++p)
    for (const auto& i : l.pages[p].items)
      if (i.object == "Graph1") {
        sayfa = int(p);
        cerceve = i.rect;
        break;
      }
  ASSERT_GE(sayfa, 0);
  constexpr int kDpi = 96;
  const QImage resim = report::RenderPage(l, sayfa, kDpi);
  // Layout rectangles are in twips, 1440 to the inch, so at 96 dpi 15 twips make one pixel. The
  // same kDpi must be used for rendering, or the scan would look at the wrong place.
  auto px = [](int twips) { return twips * kDpi / 1440; };
  // Along the row that crosses the most bars, the colour of each bar in turn.
  QList<QRgb> renkler;
  // Bars differ in height, so one fixed row could miss the shorter ones. Each row is scanned and
  // the one crossing the most bars is kept.
  for (int y = px(cerceve.top()); y < px(cerceve.bottom()); ++y) {
    QList<QRgb> satir;
    int bas = -1;  // where the bar being crossed began; its middle gives its colour
    // The two pixels left out on either side keep the edge of the chart's rectangle out of the
    // scan.
    for (int x = px(cerceve.left()) + 2; x < px(cerceve.right()) - 2; ++x) {
      // Black, white and grey have no saturation, so axes, grid lines and text in those colours
      // are passed over and only strongly coloured pixels count as a bar.
      const bool renkli = resim.pixelColor(x, y).saturation() > 80;
      if (renkli && bas < 0) bas = x;
      if (!renkli && bas >= 0) {
        // Here x is the first column past the bar. The middle is sampled because the edge pixels
        // may be blended with the background.
        satir << resim.pixel((bas + x) / 2, y);
        bas = -1;
      }
    }
    // The strict comparison keeps the topmost of several equally good rows.
    if (satir.size() > renkler.size()) renkler = satir;
  }
  // Checked before the loop, which indexes eight colours.
  ASSERT_EQ(renkler.size(), 8);
  // Bars 1, 3, 5 and 7 must match the first colour, bars 2, 4, 6 and 8 the second.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(renkler[i], renkler[i % 2]) << "bar " << i + 1;
  EXPECT_NE(renkler[0], renkler[1]);
  Kapat(w);
}

// The cases build on each other and must stay in this order: deleted tables stay deleted and slots
// keep their values. The sabit1 case fills all slots so that the missing gecicioss2 no longer
// matters, and the groups case expects Gruplar to be reported although sabit1 is gone too.
TEST_F(SbsKarneleri, MissingTablesGiveTheirOwnMessageAndNoWindow) {
  ui::ScopedScriptedDialogs dialoglar;
  const QString degerlendirilmemis = report::DegerlendirilmemisMesaji();
  struct Case {
    const char* ad;
    // Changes the context or the tables just before the card is opened; an empty function leaves
    // the state of the case before.
    std::function<void()> hazirla;
    SbsKarne karne;
    QString mesaj;
  } cases[] = {
      {"second slot", [&] { Slotlar({"2", "9", "3"}); }, SbsKarne::Detay,
       "9 nolu sınav değerlendirilmemiş. Lütfen değerlendirme işleminden sonra döküm alın"},
      {"current exam", [&] { Slotlar({"", "", ""}); baglam_.SinavNoSBS = "8"; }, SbsKarne::Detay,
       degerlendirilmemis},
      {"placeholder", [&] { baglam_.SinavNoSBS = "5"; ASSERT_TRUE(ygs_->DeleteTable("gecicioss2").ok()); },
       SbsKarne::Detay, degerlendirilmemis + "\ngecicioss2"},
      {"sabit1", [&] { Slotlar({"2", "3", "4"}); ASSERT_TRUE(ygs_->DeleteTable("sabit1").ok()); },
       SbsKarne::Detay, degerlendirilmemis + "\nsabit1"},
      {"groups", [&] { ASSERT_TRUE(ygs_->DeleteTable("Gruplar").ok()); }, SbsKarne::Detay,
       degerlendirilmemis + "\nGruplar"},
      {"groups of the card", [] {}, SbsKarne::Fen, degerlendirilmemis + "\ngruplar"},
      {"groups of the total card", [] {}, SbsKarne::Toplam, degerlendirilmemis + "\ngruplar"},
  };
  for (const auto& c : cases) {
    c.hazirla();
    // Messages pile up across cases, and each case expects exactly one.
    dialoglar->clear();
    EXPECT_EQ(Ac(c.karne), nullptr) << c.ad;
    EXPECT_EQ(dialoglar->messages(), QStringList(c.mesaj)) << c.ad;
    // A null result alone would not show that no preview was left open under the card's window
    // name.
    EXPECT_EQ(report::PreviewWindow::Find(raporlar::SbsKarnePenceresi(c.karne)), nullptr) << c.ad;
  }
}

TEST_F(SbsKarneleri, Frame7ButtonsOpenTheCards) {
  startup::Oturum oturum;
  oturum.programKlasoru = klasor_.path();
  testsupport::SahteKabuk kabuk(oturum);
  kabuk.baglam = baglam_;
  raporlar::RaporMenusu menu(kabuk);
  raporlar::SbsKarneleriniKaydet(menu, kabuk);
  menu.SinavNoOnaylandi();
  // The first entry spells out the pair type, which the second, bare braces then take on.
  for (auto [dugme, pencere] : {std::pair{"Command16", "PreKarneF"}, {"Command47", "PreKarneF6"}}) {
    QPushButton* b = menu.Frame7()->Dugme(dugme);
    ASSERT_NE(b, nullptr) << dugme;
    b->click();
    report::PreviewWindow* w = report::PreviewWindow::Find(pencere);
    ASSERT_NE(w, nullptr) << dugme;
    EXPECT_EQ(w->windowTitle(), "Karne");
    EXPECT_EQ(Degerler(w, "{osmaster.e_adi}").value(0), "AKIN GÜL") << dugme;
    Kapat(w);
  }
  // In a button text Qt takes the letter after & as the shortcut key, here n, and text() returns
  // the & as well.
  EXPECT_EQ(menu.Frame7()->Dugme("Command16")->text(), "Kar&ne (Fen Ağırlıklı)");
}

TEST_F(SbsKarneleri, DetailedCardExportsReadablePdf) {
  QTemporaryDir gecici;
  // With the environment variable set, the PDFs are written to that folder and remain for viewing;
  // otherwise they go to the temporary folder, which is removed when the test ends.
  const QString klasor = qEnvironmentVariableIsSet("SINAV_RAPOR_ORNEK_KLASORU")
                             ? qEnvironmentVariable("SINAV_RAPOR_ORNEK_KLASORU")
                             : gecici.path();
  Slotlar({"2", "3", "4"});
  for (SbsKarne karne : {SbsKarne::Detay, SbsKarne::Fen, SbsKarne::Toplam}) {
    report::PreviewWindow* w = Ac(karne);
    ASSERT_NE(w, nullptr);
    const QString pdf = klasor + "/" + raporlar::SbsKarneTanimi(karne) + ".pdf";
    ASSERT_TRUE(w->viewer()->ExportPdf(pdf).ok());
    QProcess p;
    // Needs pdftotext on the search path; the final "-" sends the text to standard output. If the
    // program cannot start, the output is empty and the checks below fail.
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(30000);
    const QString metin = QString::fromUtf8(p.readAllStandardOutput());
    // Letters such as Ş and Ğ must come back as text, so this also covers the PDF's mapping from
    // glyphs to characters.
    EXPECT_TRUE(metin.contains("ŞEN ÇAĞLA"));
    EXPECT_TRUE(metin.contains("Güneş Öğretim Kurumları"));
    if (karne == SbsKarne::Detay) {
      EXPECT_TRUE(metin.contains("ÖNCEKİ SINAVLAR BAŞARI KARŞILAŞTIRMASI"));
      EXPECT_TRUE(metin.contains("Hücre"));
    }
    Kapat(w);
  }
}

// --- The chooser ------------------------------------------------------------------------------

class DetayliKarne : public SbsKarneleri {
 protected:
  void SetUp() override {
    SbsKarneleri::SetUp();
    oturum_.programKlasoru = klasor_.path();
    oturum_.TabloSabit1 = ygs_->OpenRecordset("sabit1");
    ASSERT_TRUE(oturum_.TabloSabit1);
    // A copy: from here on the chooser works on the shell's context, and later changes to baglam_
    // do not reach it.
    kabuk_.baglam = baglam_;
    kabuk_.aktif = SinavOgesi::SBS;
    secim_ = std::make_unique<raporlar::DetayliKarneSecimi>(kabuk_, kabuk_.Govde());
  }
  void TearDown() override {
    // Taken down in reverse order of SetUp: first the chooser, then the recordset it reads, then
    // the base fixture with the tables beneath.
    secim_.reset();
    oturum_.TabloSabit1.reset();
    SbsKarneleri::TearDown();
  }
  QListWidget* Liste(const char* ad) { return testsupport::Bul<QListWidget>(secim_.get(), ad); }
  QPushButton* Dugme(const char* ad) { return testsupport::Bul<QPushButton>(secim_.get(), ad); }
  static QStringList Ogeler(QListWidget* l) {
    QStringList v;
    for (int i = 0; i < l->count(); ++i) v << l->item(i)->text();
    return v;
  }
  // Selects a row and presses a move button. A moved row leaves its list, so the row numbers of
  // the next call refer to the shortened list.
  void Sec(const char* liste, int satir, const char* dugme) {
    Liste(liste)->setCurrentRow(satir);
    Dugme(dugme)->click();
  }
  // Reads the slots as "number|date", an empty slot as "|". It hides the base class's Slotlar,
  // which sets them in baglam_ instead.
  QStringList Slotlar() {
    QStringList v;
    for (int k = 1; k <= 3; ++k)
      v << kabuk_.baglam.OncekiSinavNo[size_t(k)] + "|" + kabuk_.baglam.OncekiSinavTarih[size_t(k)];
    return v;
  }

  // Declared before kabuk_, which is built from it, and kabuk_ before secim_, which is built on
  // the shell; members are destroyed in the opposite order.
  startup::Oturum oturum_;
  testsupport::SahteKabuk kabuk_{oturum_};
  std::unique_ptr<raporlar::DetayliKarneSecimi> secim_;
};

TEST_F(DetayliKarne, ItemsListEveryOtherExamInDateOrder) {
  // These rows are added after SetUp opened the recordset and still have to be listed. The current
  // exam 5 and the row without a number are left out, and the undated exam 12 comes first. The
  // order follows the calendar: as text, 12.10.2010 would come before 15.03.2010.
  SabitEkle("7", "15.03.2010");
  SabitEkle("12", "");
  SabitEkle("1234", "01.02.2011");
  SabitEkle("", "01.01.2009");
  EXPECT_EQ(raporlar::OncekiSinavlar(oturum_.TabloSabit1.get(), "5"),
            QStringList({"  12          ", "   7  15.03.2010", "   2  12.10.2010",
                         "   3  16.11.2010", "   4  14.12.2010", "1234  01.02.2011"}));
  // An item's text is the only carrier of number and date, so both must be readable back from the
  // padded row, including a row with no date.
  EXPECT_EQ(raporlar::OgeSinavNo("   7  15.03.2010"), "7");
  EXPECT_EQ(raporlar::OgeTarihi("   7  15.03.2010"), "15.03.2010");
  EXPECT_EQ(raporlar::OgeTarihi("  12          "), "");
  // Sixty more exams: all of them, the latest last.
  for (int i = 0; i < 60; ++i)
    SabitEkle(QString::number(100 + i), QDate(2012, 1, 1).addDays(i).toString("dd.MM.yyyy"));
  const QStringList hepsi = raporlar::OncekiSinavlar(oturum_.TabloSabit1.get(), "5");
  // The six exams above plus sixty. The last has number 100 + 59 and lies 59 days after 1 January
  // 2012, which is 29 February in that leap year.
  EXPECT_EQ(hepsi.size(), 66);
  EXPECT_EQ(hepsi.last(), " 159  29.02.2012");
  EXPECT_TRUE(raporlar::OncekiSinavlar(nullptr, "5").isEmpty());
}

TEST_F(DetayliKarne, PicksFillTheSlotsInListOrder) {
  secim_->DetayliKarneAc();
  EXPECT_TRUE(kabuk_.kilitli);
  EXPECT_FALSE(secim_->isHidden());
  EXPECT_EQ(Ogeler(Liste("List1")),
            QStringList({"   2  12.10.2010", "   3  16.11.2010", "   4  14.12.2010"}));
  EXPECT_FALSE(Dugme("Command6")->isEnabled());
  Dugme("Command8")->click();  // nothing selected: nothing moves
  EXPECT_EQ(Liste("List2")->count(), 0);

  // Command8 moves the selected row of List1 to List2, and Command6 moves one back.
  Sec("List1", 0, "Command8");
  EXPECT_EQ(Slotlar(), QStringList({"2|12.10.2010", "|", "|"}));
  EXPECT_TRUE(Dugme("Command6")->isEnabled());
  // List1 now holds exams 3 and 4, so row 1 is exam 4 and then row 0 is exam 3. The slots follow
  // the order of picking, 2, 4, 3, not the dates.
  Sec("List1", 1, "Command8");
  Sec("List1", 0, "Command8");
  EXPECT_EQ(Slotlar(), QStringList({"2|12.10.2010", "4|14.12.2010", "3|16.11.2010"}));
  EXPECT_EQ(kabuk_.baglam.OncekiSinavSayisi, 3);
  EXPECT_FALSE(Dugme("Command8")->isEnabled());

  // Removing the first pick moves the others up; it goes to the end of List1.
  Sec("List2", 0, "Command6");
  EXPECT_EQ(Slotlar(), QStringList({"4|14.12.2010", "3|16.11.2010", "|"}));
  EXPECT_EQ(kabuk_.baglam.OncekiSinavSayisi, 2);
  EXPECT_TRUE(Dugme("Command8")->isEnabled());
  EXPECT_EQ(Ogeler(Liste("List1")), QStringList({"   2  12.10.2010"}));

  Dugme("Command7")->click();
  report::PreviewWindow* w = report::PreviewWindow::Find("PreKarneDetayF");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->viewer()->Layout().Texts("Text57").value(0), "14.12.2010");
  // ŞEN's totals in fen4 and fen3, no bar for the emptied third slot, then the current total.
  EXPECT_EQ(Oncekiler(w)[0], std::vector<double>({420, 410, kBarYok, 450.5}));
  Kapat(w);

  // A confirmation empties both lists; "&Kapat" unlocks and hides.
  secim_->SinavNoOnaylandi();
  // Counts cannot be negative, so a sum of 0 means both lists are empty.
  EXPECT_EQ(Liste("List1")->count() + Liste("List2")->count(), 0);
  Dugme("Command9")->click();
  EXPECT_FALSE(kabuk_.kilitli);
  EXPECT_TRUE(secim_->isHidden());

  // Opened again: fresh lists, no picks.
  secim_->DetayliKarneAc();
  EXPECT_EQ(Liste("List1")->count(), 3);
  EXPECT_EQ(Slotlar(), QStringList({"|", "|", "|"}));
}

// What opening does depends on the active exam type: OSS gives a message, DBS does nothing, and
// ygs shows the frame with no exams to choose and a card button that opens no window.
TEST_F(DetayliKarne, OtherTypesOpenNothingOrAnEmptyFrame) {
  ui::ScopedScriptedDialogs dialoglar;
  struct Case {
    SinavOgesi oge;
    QStringList mesajlar;
    bool acik;
  } cases[] = {
      {SinavOgesi::OSS, {"Bu bölüm henuz hazırlanmadı."}, false},
      {SinavOgesi::DBS, {}, false},
      {SinavOgesi::ygs, {}, true},
  };
  for (const auto& c : cases) {
    kabuk_.aktif = c.oge;
    dialoglar->clear();
    secim_->DetayliKarneAc();
    EXPECT_EQ(dialoglar->messages(), c.mesajlar) << int(c.oge);
    // The shell is to be locked exactly when the frame is shown.
    EXPECT_EQ(kabuk_.kilitli, c.acik) << int(c.oge);
    EXPECT_EQ(!secim_->isHidden(), c.acik) << int(c.oge);
    if (c.acik) {
      EXPECT_EQ(Liste("List1")->count(), 0);
      Dugme("Command7")->click();
      EXPECT_EQ(report::PreviewWindow::Find("PreKarneDetayF"), nullptr);
      Dugme("Command9")->click();
    }
  }
}

// Where the words of a row of a picture begin: the first column of each run of ink, runs parted by
// at least `bosluk` columns without ink.
std::vector<int> KelimeBaslari(const QImage& resim, const QRect& satir, int bosluk) {
  // The background is sampled near the right end of the row at half height, so no ink may reach
  // that spot.
  const QColor zemin = resim.pixelColor(satir.right() - 1, satir.center().y());
  // A column has ink when one of its pixels differs from the background by more than 150, summed
  // over red, green and blue. Faint smoothing at the edges of letters stays below that.
  auto murekkep = [&](int x) {
    for (int y = satir.top(); y <= satir.bottom(); ++y) {
      const QColor c = resim.pixelColor(x, y);
      if (std::abs(c.red() - zemin.red()) + std::abs(c.green() - zemin.green()) +
              std::abs(c.blue() - zemin.blue()) >
          150)
        return true;
    }
    return false;
  };
  std::vector<int> baslar;
  // Far enough to the left that the first ink found starts a word.
  int son = -1000;
  for (int x = satir.left(); x < satir.right(); ++x)
    if (murekkep(x)) {
      // With bosluk 3, ink at columns 10 and 14 has three blank columns between and starts a new
      // word; ink at 10 and 13 stays one word.
      if (x - son > bosluk) baslar.push_back(x);
      son = x;
    }
  return baslar;
}

TEST_F(DetayliKarne, DatesStandUnderTheHeadingsTarih) {
  secim_->DetayliKarneAc();
  QListWidget* liste = Liste("List1");
  ASSERT_GT(liste->count(), 0);
  // A selected row could be drawn on a highlight, which would disturb the background and ink
  // colours.
  liste->setCurrentRow(-1);
  const QImage resim = secim_->grab().toImage();
  QLabel* baslik = testsupport::Bul<QLabel>(secim_.get(), "Label22");
  // The gap of 6 has to be wider than the blank inside "Sınav No" and narrower than the space
  // before "Tarih", so that exactly two starts come out.
  const std::vector<int> basliklar =
      KelimeBaslari(resim, baslik->geometry(), 6);  // "Sınav No", "Tarih"
  ASSERT_EQ(basliklar.size(), 2u);
  // This rectangle is relative to the list's viewport, while the picture covers the whole chooser,
  // so it is mapped before the scan.
  const QRect oge = liste->visualItemRect(liste->item(0));
  const std::vector<int> sutunlar =
      KelimeBaslari(resim, QRect(liste->viewport()->mapTo(secim_.get(), oge.topLeft()), oge.size()),
                    3);  // number, date
  ASSERT_EQ(sutunlar.size(), 2u) << liste->item(0)->text().toStdString();
  EXPECT_NEAR(sutunlar[1], basliklar[1], 2) << "the date column against \"Tarih\"";
}

TEST_F(DetayliKarne, TheRegistryReachesTheChooser) {
  secim_.reset();  // the registered one is the only Frame4 of the body
  // A child widget counts as visible only when its parents are shown, so isVisible below depends
  // on this.
  kabuk_.Pencere()->show();
  raporlar::GorevleriKaydet(kabuk_);
  ASSERT_TRUE(kabuk_.gorevler.DetayliKarneAc);
  kabuk_.gorevler.DetayliKarneAc();
  QWidget* frame4 = testsupport::Bul(kabuk_.Govde(), "Frame4");
  EXPECT_TRUE(frame4->isVisible());
  EXPECT_EQ(frame4->pos(), QPoint(ui::Px(1080), ui::Px(shell::Kabuk::CerceveUst)));
  EXPECT_EQ(testsupport::Bul<QListWidget>(frame4, "List1")->count(), 3);
  // Runs the confirmation handlers as registered; the emptied list shows that the chooser's own
  // handler is among them.
  for (const auto& g : kabuk_.gorevler.SinavNoOnaylandi) g();
  EXPECT_EQ(testsupport::Bul<QListWidget>(frame4, "List1")->count(), 0);
  raporlar::LogoKuraliniKaydet(nullptr);  // the rule asks this test's session
}

}  // namespace
}  // namespace raporlartest

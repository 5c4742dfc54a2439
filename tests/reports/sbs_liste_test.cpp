// The SBS lists on a small evaluated exam fen5: the column modes and where the kept columns
// stand, the per-group numbers and averages of the grouped lists, the general net, the logo,
// the buttons of Frame7 that open them and the not-evaluated path.
#include "ornek_sinav.h"

#include <QComboBox>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <map>

#include "platform/report/layout.h"
#include "platform/ui/scripted_dialogs.h"
#include "reports/grup_grafikleri.h"
#include "reports/logo.h"
#include "reports/rapor_menusu.h"
#include "reports/sbs_listeleri.h"
#include "startup/oturum.h"
#include "startup/sbs_tablosu.h"
#include "support/sahte_kabuk.h"

namespace raporlartest {
namespace {

using raporlar::SbsListe;
using raporlar::SbsListeGoster;
using raporlar::SiralamaListesi;

// One made-up exam row: name, class code (grno), student number (derno), five nets and three
// scores. SetUp stores tn, mn, fn, sn and in under E_T, E_M, E_F, E_S and E_I in that order, so
// the field order must stay in step with the two arrays there.
struct SbsOgrenci {
  QString adi, grno, derno;
  double tn, mn, fn, sn, in;  // nets
  double fenPuan, topPuan, topPuanT;
};

// Groups 10 and 11 interleaved, so that a name sort meets class 10 twice.
const std::vector<SbsOgrenci>& SbsOgrencileri() {
  // The table is built once, on the first call, and the same rows are handed out afterwards.
  // Expected values throughout the tests are worked out from these numbers by hand, so changing
  // one net or score means recomputing averages, sort orders and general nets.
  static const std::vector<SbsOgrenci> v = {
      {"ŞEN ÇAĞLA", "10", "201", 12.5, 8, 10.25, 6, 4, 90, 450.5, 440.25},
      {"ÖZ İLKER", "11", "202", 10, 9, 7.5, 5, 3, 60, 380.25, 390.5},
      {"AKIN GÜL", "10", "203", 8, 7, 6, 4, 2, 40, 300.75, 310.125},
      {"ERİŞ ÜMİT", "11", "204", 11, 10, 9, 8, 6, 40, 410.5, 405.0},
      {"DURU IŞIK", "10", "205", 9.5, 6.25, 5, 3, 1, 70, 350.0, 355.5},
  };
  return v;
}

// Ranks of `puan` over all rows, or within the row's group.
int Sirasi(const std::vector<double>& puan, size_t i, bool grupta) {
  // `puan` must run parallel to SbsOgrencileri(), since index j picks both the score and the
  // class. For i = 4 within its class, rows 0, 2 and 4 pass the filter, so secilen is {90, 40, 70}
  // for the Fen scores and the answer is the third entry of Siralar's result.
  std::vector<double> secilen;
  size_t yer = 0;
  for (size_t j = 0; j < puan.size(); ++j) {
    if (grupta && SbsOgrencileri()[j].grno != SbsOgrencileri()[i].grno) continue;
    // Taken before the push, the current size is exactly the index at which row i is about to
    // land. Row i passes the class filter because it is compared with itself, so yer is set for
    // every valid i.
    if (j == i) yer = secilen.size();
    secilen.push_back(puan[j]);
  }
  return Siralar(secilen)[yer];
}

class SbsListeleri : public OrnekSinav {
 protected:
  // Fills table fen5 with the five rows and points baglam_ at it. The asserts are fatal, and
  // GoogleTest skips the test body after a fatal failure in SetUp, so a test does not run on a
  // half-filled table.
  void SetUp() override {
    OrnekSinav::SetUp();
    ASSERT_TRUE(startup::SBSTablosuOlustur(*ygs_, "fen5").ok());
    auto rs = ygs_->OpenRecordset("fen5");
    ASSERT_TRUE(rs);
    const auto& ogr = SbsOgrencileri();
    // Each score is collected into its own column first, because a rank can only be worked out
    // once all rows are known. The orders differ in class 11: by Fen 202 leads 204 (60 to 40), by
    // total 204 leads 202 (410.5 to 380.25).
    std::vector<double> fen, top, topT;
    for (const auto& o : ogr) {
      fen.push_back(o.fenPuan);
      top.push_back(o.topPuan);
      topT.push_back(o.topPuanT);
    }
    for (size_t i = 0; i < ogr.size(); ++i) {
      const SbsOgrenci& o = ogr[i];
      ASSERT_TRUE(rs->AddNew().ok());
      rs->Set("s_no", QString("5"));
      rs->Set("E_Adi", o.adi);
      rs->Set("E_Grno", o.grno);
      rs->Set("E_DERNO", o.derno);
      // The school code cuts across the classes: 201, 202 and 203 get school 7, while 204 and 205
      // get school 8. Each school therefore holds students of both classes, which the
      // school-grouped tests depend on.
      rs->Set("E_Gr2", QString(i < 3 ? "7" : "8"));
      rs->Set("E_TC", QString("1234567890%1").arg(i));
      rs->Set("E_TelNo", QString("555000000%1").arg(i));
      const double netler[] = {o.tn, o.mn, o.fn, o.sn, o.in};
      const char* dersler[] = {"E_T", "E_M", "E_F", "E_S", "E_I"};
      for (int d = 0; d < 5; ++d) {
        // The D value is the truncated net plus one and Y is fixed at 4, so a net of 8 is stored
        // with 9 and 4, and 12.5 with 13 and 4. The net itself is written separately and is not
        // derived from the other two.
        rs->Set(QString(dersler[d]) + "D", int(netler[d]) + 1);
        rs->Set(QString(dersler[d]) + "Y", 4);
        rs->Set(QString(dersler[d]) + "N", netler[d]);
      }
      // The other four subject scores are all half the Fen score, so they put the students in the
      // same order as Fen does.
      for (const char* p : {"E_TURPUAN", "E_MATPUAN", "E_SOSPUAN", "E_INGPUAN"})
        rs->Set(p, o.fenPuan / 2);
      rs->Set("E_FENPUAN", o.fenPuan);
      rs->Set("E_TOPPUAN", o.topPuan);
      rs->Set("E_TOPPUANT", o.topPuanT);
      // Ranks are written in pairs, over all rows and within the class, for Fen, for the total and
      // for the T total. They are computed here because the rows are added directly to the table,
      // without an evaluation step.
      rs->Set("der_fen", Sirasi(fen, i, false));
      rs->Set("gder_fen", Sirasi(fen, i, true));
      rs->Set("der_top", Sirasi(top, i, false));
      rs->Set("gder_top", Sirasi(top, i, true));
      rs->Set("E_Top_Der", Sirasi(topT, i, false));
      rs->Set("E_Top_Gr_Der", Sirasi(topT, i, true));
      rs->Set("fenbas", o.fenPuan / 5);
      ASSERT_TRUE(rs->Update().ok());
    }
    // The exam number selects the results table: "5" goes with fen5 above. Tests that need another
    // table, or none, change this field before opening a list.
    baglam_.SinavNoSBS = "5";
    baglam_.KurumSBS = "Güneş Öğretim Kurumları";
    baglam_.TarihSBS = "21.05.2011";
  }

  // Opens a list with selections built afresh on each call, so the column mode of one call does
  // not carry over to the next. Returns what SbsListeGoster gives, which is null when no list
  // could be opened; callers check for that before using the window.
  report::PreviewWindow* Ac(SbsListe liste, const char* siralama, int mod = 0) {
    raporlar::RaporSecimleri s = Sira(SiralamaListesi::SBS, siralama);
    s.ListeSutunModu = short(mod);
    return SbsListeGoster(liste, baglam_, s, klasor_.path());
  }
  static void Kapat(report::PreviewWindow* w) {
    if (w) w->close();
    // No event loop runs between the steps of a test, so objects queued with deleteLater would
    // linger. Sending the deferred deletes here destroys them at once; layouts, reports and items
    // taken from the window must not be used after this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The left edge of each printed item of an object, relative to the page margin.
  static std::vector<int> Soller(const report::ReportLayout& l, const QString& nesne) {
    std::vector<int> v;
    // 567 is the left page margin, taken off so that expected positions are those of the design.
    // The result has one entry for each printed copy: one for a list header, five for a field in
    // the row of each student.
    for (const auto* i : l.Find(nesne)) v.push_back(i->rect.left() - 567);
    return v;
  }
};

// Mode 2 takes columns away and closes the gaps, so the test checks three things: which objects
// vanish, where the remaining ones land, and that the values still stand under their own headers.
// Reopening in mode 0 then shows that the shift did not stick to the definition.
TEST_F(SbsListeleri, ModeTwoOfTheUngroupedSubjectListKeepsRightWrongAndNetInLine) {
  report::PreviewWindow* w = Ac(SbsListe::F1T, "Adı Soyadı", 2);
  ASSERT_NE(w, nullptr);
  const report::ReportLayout& l = w->viewer()->Layout();
  EXPECT_EQ(l.Texts("Text34"), QStringList({"Düşünceler"}));
  for (const char* gizli :
       {"Text10", "Text13", "Text23", "Text24", "Text12", "Text14", "Text26", "Text27", "Text35",
        "Text36", "Field19", "Field20", "Field13", "Field14", "Field8", "Field9", "Field24",
        "Field25", "Field42", "Field43", "Field37", "Field33", "Field29", "Field41", "Field44"})
    EXPECT_TRUE(l.Find(gizli).empty()) << gizli;
  // A column consists of three objects that have to move together: the header text, the field of
  // each row and the average at the end. All three are expected at the same left edge, sol.
  struct Sutun {
    const char *baslik, *alan, *ortalama;
    int sol;
  } sutunlar[] = {
      {"Text5", "Field16", "Field35", 5000},   {"Text6", "Field18", "Field36", 5760},
      {"Text20", "Field11", "Field31", 7560},  {"Text22", "Field12", "Field32", 8310},
      {"Text9", "Field6", "Field27", 10040},   {"Text11", "Field7", "Field28", 10810},
      {"Text18", "Field22", "Field39", 12580}, {"Text25", "Field23", "Field40", 13330},
  };
  for (const Sutun& s : sutunlar) {
    EXPECT_EQ(Soller(l, s.baslik), std::vector<int>({s.sol})) << s.baslik;
    // The parentheses matter: vector<int>(5, sol) is five copies of sol, one for each student's
    // row, whereas the braces around the header and average positions make a single entry.
    EXPECT_EQ(Soller(l, s.alan), std::vector<int>(5, s.sol)) << s.alan;
    EXPECT_EQ(Soller(l, s.ortalama), std::vector<int>({s.sol})) << s.ortalama;
  }
  // The D columns stay where they were designed, under their headers.
  EXPECT_EQ(Soller(l, "Field15"), std::vector<int>(5, Soller(l, "Text4")[0]));
  // Fen nets under the Fen N header, in name order (A, D, E, Ö, Ş).
  EXPECT_EQ(l.Texts("Field7"), QStringList({"6,00", "5,00", "9,00", "7,50", "10,25"}));
  Kapat(w);

  // The same list in mode 0, opened anew: every column back at its designed place.
  w = Ac(SbsListe::F1T, "Adı Soyadı", 0);
  ASSERT_NE(w, nullptr);
  const report::ReportLayout& tam = w->viewer()->Layout();
  EXPECT_EQ(tam.Texts("Text34"), QStringList({"Fen Ağ. Top."}));
  EXPECT_EQ(tam.Find("Field42").size(), 5u);
  // Field7 stands at 10230 as designed and at 10810 in mode 2, so a shift left over from the first
  // window would show here as a difference of 580.
  EXPECT_EQ(Soller(tam, "Field7"), std::vector<int>(5, 10230));
  EXPECT_EQ(Soller(tam, "Text11"), std::vector<int>({10230}));
}

// Each case names objects that must be gone (gizli) and objects that must still print (kalan).
// Checking both sides catches a mode that hides too much as well as one that hides too little.
TEST_F(SbsListeleri, ModesHideOnlyWhatTheirListsName) {
  struct Case {
    SbsListe liste;
    const char* siralama;
    int mod;
    std::vector<const char*> gizli;
    std::vector<const char*> kalan;
  } cases[] = {
      // The grouped twin hides the same kinds of columns and moves nothing.
      {SbsListe::FT, "Grup No (Türkçe)", 2,
       {"Text10", "Text13", "Text33", "Text34", "Field19", "Field20", "Field42", "Field43",
        "Field37", "Field44"},
       {"Text5", "Field16", "Field35", "Field18", "Field7", "Field28"}},
      {SbsListe::F1TToplam, "Adı Soyadı", 1, {"Text33", "Text34", "Field14", "Field19", "Field44"},
       {"Text10", "Field9", "Field37", "Field42", "Field49", "Field20", "Field45"}},
      {SbsListe::FTToplam, "Grup No (Toplam)", 1,
       {"Text33", "Text34", "Field14", "Field19", "Field44"},
       {"Field9", "Field42", "Field49", "Field45"}},
      // Opened in mode 0 by its button: nothing hidden.
      {SbsListe::FTToplam2, "Adı Soyadı", 0, {}, {"Text33", "Text34", "Field14", "Field19", "Field44"}},
  };
  for (const auto& c : cases) {
    report::PreviewWindow* w = Ac(c.liste, c.siralama, c.mod);
    ASSERT_NE(w, nullptr);
    const report::ReportLayout& l = w->viewer()->Layout();
    for (const char* n : c.gizli) EXPECT_TRUE(l.Find(n).empty()) << w->objectName().toStdString() << " " << n;
    for (const char* n : c.kalan) EXPECT_FALSE(l.Find(n).empty()) << w->objectName().toStdString() << " " << n;
    // Only the grouped list in mode 2 gets the extra checks. Its Text36 prints once for each of
    // the two classes, hence two equal entries, and Field18 is found at 5190, not at the 5760
    // expected in the ungrouped list.
    if (c.liste == SbsListe::FT) {
      EXPECT_EQ(l.Texts("Text36"), QStringList({"Düşünceler", "Düşünceler"}));
      EXPECT_EQ(Soller(l, "Field18"), std::vector<int>(5, 5190));
    }
    Kapat(w);
  }
}

// Lists number their rows in two ways: the formula {@SiraNo} starts again at each group, while
// RecordNumber runs on through the whole list. With three students in class 10 and two in class 11
// that gives 1 2 3 1 2 against 1 2 3 4 5.
TEST_F(SbsListeleri, RowNumbersRestartPerGroupOnlyWhereTheListSaysSo) {
  struct Case {
    SbsListe liste;
    const char* deger;
    QStringList sira;
  } cases[] = {
      {SbsListe::FT, "{@SiraNo}", {"1", "2", "3", "1", "2"}},
      {SbsListe::FTToplam, "{@SiraNo}", {"1", "2", "3", "1", "2"}},
      {SbsListe::FDYN, "{@SiraNo}", {"1", "2", "3", "1", "2"}},
      {SbsListe::FBasari, "{@SiraNo}", {"1", "2", "3", "1", "2"}},
      {SbsListe::FBasariYab, "{@SiraNo}", {"1", "2", "3", "1", "2"}},
      {SbsListe::FFT, "RecordNumber", {"1", "2", "3", "4", "5"}},
      {SbsListe::F_TC, "RecordNumber", {"1", "2", "3", "4", "5"}},
  };
  // The sort puts class 10 before class 11 and orders each by Fen score: 90, 70, 40 and then 60,
  // 40. All seven lists must agree on this order, whichever numbering they use.
  for (const auto& c : cases) {
    report::PreviewWindow* w = Ac(c.liste, "Grup No (Fen Bilgisi)");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Degerler(w, c.deger), c.sira) << w->objectName().toStdString();
    // Highest Fen score first within each class.
    EXPECT_EQ(Degerler(w, "{osmaster.e_adi}"),
              QStringList({"ŞEN ÇAĞLA", "DURU IŞIK", "AKIN GÜL", "ÖZ İLKER", "ERİŞ ÜMİT"}))
        << w->objectName().toStdString();
    Kapat(w);
  }
  // Grouped by school: the number restarts at each school code. A school's students come from
  // both classes, so no class names it: the name stored for its code does (8), else the code.
  GrupAdlariYaz({{"8", "Merkez Okulu"}});
  report::PreviewWindow* w = Ac(SbsListe::FTToplam2, "Grup 2 (Okul)");
  ASSERT_NE(w, nullptr);
  // School 7 has three students and school 8 two, so the numbers restart after the third row. The
  // school codes in the next check confirm that the restart falls on the change of school.
  EXPECT_EQ(Degerler(w, "{@SiraNo}"), QStringList({"1", "2", "3", "1", "2"}));
  EXPECT_EQ(Degerler(w, "{osmaster.E_Gr2}"), QStringList({"7", "7", "7", "8", "8"}));
  EXPECT_EQ(Degerler(w, "{@OkulAdi}"), QStringList({"Okul Kodu : 7", "Merkez Okulu"}));
  Kapat(w);
}

// An average covers the rows since the last group heading, or all rows where there is no grouping.
// The same students therefore give different averages under different sorts, which the three parts
// of this test compare.
TEST_F(SbsListeleri, AveragesCoverTheGroupRunOrTheWholeList) {
  // Ungrouped: one line over all five.
  report::PreviewWindow* w = Ac(SbsListe::F1T, "Adı Soyadı");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Degerler(w, "{@fn_ort}"), QStringList({"7,55"}));     // 37,75 / 5
  EXPECT_EQ(Degerler(w, "{@fp_ort}"), QStringList({"60,000"}));   // 300 / 5
  Kapat(w);
  // Grouped by class: one line per class.
  w = Ac(SbsListe::FT, "Grup No (Fen Bilgisi)");
  ASSERT_NE(w, nullptr);
  // Class 10 averages (90 + 70 + 40) / 3 = 66,667 and class 11 (60 + 40) / 2 = 50,000.
  EXPECT_EQ(Degerler(w, "{@grupfp_ort}"), QStringList({"66,667", "50,000"}));
  EXPECT_EQ(Degerler(w, "{gruplar.E_Grad}"), QStringList({"10-A Sınıfı", "11-Fen Şubesi"}));
  EXPECT_EQ(w->viewer()->Layout().Texts("Text35"), QStringList({"ORTALAMALAR", "ORTALAMALAR"}));
  Kapat(w);
  // Sorted by name, class 10 comes in two runs: each run gets its own heading and averages.
  w = Ac(SbsListe::FBasari, "Adı Soyadı");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Degerler(w, "{gruplar.E_Grad}"),
            QStringList({"10-A Sınıfı", "11-Fen Şubesi", "10-A Sınıfı"}));
  // In name order the Fen scores are 40 and 70 (class 10), 40 and 60 (class 11), then 90 (class 10
  // again), giving 55, 50 and 90. Merging the two runs of class 10 would give 66,667 instead.
  EXPECT_EQ(Degerler(w, "{@grupfp_ort}"), QStringList({"55,000", "50,000", "90,000"}));
  EXPECT_EQ(Degerler(w, "{@SiraNo}"), QStringList({"1", "2", "1", "2", "1"}));
  Kapat(w);
}

// 36 students whose names come two at a time from four classes in turn: sorted by name each
// class is met in runs of two; sorted by class each class is one block that fits half a page.
TEST_F(SbsListeleri, ClassRunsUnderANameSortFillTheirPagesAndWholeClassesStartOne) {
  ASSERT_TRUE(startup::SBSTablosuOlustur(*ygs_, "fen6").ok());
  {
    // The recordset lives only in this inner block, so it is released before the first list is
    // opened on the table.
    auto rs = ygs_->OpenRecordset("fen6");
    ASSERT_TRUE(rs);
    for (int i = 35; i >= 0; --i) {  // stored against name order: the index orders them
      // i / 2 pairs neighbours and % 4 cycles the classes: 0 and 1 go to class 10, 2 and 3 to
      // class 11, 6 and 7 to class 13, 8 and 9 to class 10 again. Classes 10 and 11 end up with
      // ten students, 12 and 13 with eight.
      const QString sinif = QString::number(10 + (i / 2) % 4);
      ASSERT_TRUE(rs->AddNew().ok());
      rs->Set("s_no", QString("6"));
      // The number is padded to two digits so that text order equals number order; without the
      // zero, 10 would sort before 2 and break up the pairs.
      rs->Set("E_Adi", QString("ÖĞRENCİ %1").arg(i + 1, 2, 10, QChar('0')));
      rs->Set("E_Grno", sinif);
      rs->Set("E_Gr2", sinif);
      rs->Set("E_DERNO", QString::number(300 + i));
      rs->Set("der_fen", i + 1);
      ASSERT_TRUE(rs->Update().ok());
    }
  }
  baglam_.SinavNoSBS = "6";
  // 36 students in pairs make 18 runs, spread over 4 classes. Both counts follow from the loop
  // above and have to change with it.
  const int kosular = 18, siniflar = 4;
  const struct {
    SbsListe liste;
    const char* grupSirasi;
  } cases[] = {{SbsListe::FBasari, "Grup No (Fen Bilgisi)"},
               {SbsListe::FBasariYab, "Grup No (Toplam)"},
               {SbsListe::FTToplam2, "Grup 2 (Okul)"}};
  for (const auto& c : cases) {
    const std::string ad = raporlar::SbsListeTanimi(c.liste).toStdString();
    report::PreviewWindow* w = Ac(c.liste, "Adı Soyadı");
    ASSERT_NE(w, nullptr) << ad;
    // The room of a page and the heights of a class's bands, as the definition gives them.
    const report::ReportDefinition& d = w->report()->Definition();
    // Starts from the page height without its margins; the loop then takes off the page header and
    // footer, leaving the height usable for groups and rows. The heights are copied into plain
    // ints, so they stay valid after the window they came from is closed.
    int oda = d.page.height - d.page.top - d.page.bottom, baslik = 0, satir = 0, son = 0;
    QString baslikNesnesi;
    for (const report::SectionDef& b : d.sections) {
      if (b.kind == report::SectionKind::PageHeader || b.kind == report::SectionKind::PageFooter)
        oda -= b.height;
      if (b.kind == report::SectionKind::GroupHeader) {
        baslik = b.height;
        // The first text object with a caption in the group header serves as a marker: it prints
        // once per heading, so counting its copies counts the headings.
        for (const report::ObjectDef& o : b.objects)
          if (o.type == report::ObjectType::Text && !o.text.isEmpty() && baslikNesnesi.isEmpty())
            baslikNesnesi = o.name;
      }
      if (b.kind == report::SectionKind::Details) satir = b.height;
      if (b.kind == report::SectionKind::GroupFooter) son = b.height;
    }
    // One run is a heading, two student lines and a footer. Integer division then gives the number
    // of whole runs on a page.
    const int kosu = baslik + 2 * satir + son;
    const int sayfadaKosu = oda / kosu;
    // The runs fill a page exactly: the next run's heading and first line do not fit after them.
    ASSERT_GT(sayfadaKosu, 1) << ad;
    ASSERT_LT(oda - sayfadaKosu * kosu, baslik + satir) << ad;
    const report::ReportLayout& isim = w->viewer()->Layout();
    // This is division rounded up: with 5 runs to a page, 18 runs need (18 + 4) / 5 = 4 pages. It
    // holds only because the asserts above rule out a run that begins in the space left at the
    // foot of a page.
    EXPECT_EQ(isim.PageCount(), (kosular + sayfadaKosu - 1) / sayfadaKosu) << ad;
    EXPECT_EQ(isim.Texts(baslikNesnesi).size(), kosular) << ad;  // every run keeps its heading
    EXPECT_EQ(Degerler(w, "{osmaster.e_adi}").first(), "ÖĞRENCİ 01") << ad;
    EXPECT_EQ(Degerler(w, "{osmaster.e_adi}").size(), 36) << ad;
    Kapat(w);

    // Two classes would share a page; each starts its own all the same.
    w = Ac(c.liste, c.grupSirasi);
    ASSERT_NE(w, nullptr) << ad;
    // Ten lines is the size of the largest class. Since two such classes would fit on one page,
    // the four pages expected below can only come from a page break before each class, not from a
    // lack of room.
    ASSERT_LE(2 * (baslik + 10 * satir + son), oda) << ad;
    const report::ReportLayout& sinif = w->viewer()->Layout();
    EXPECT_EQ(sinif.PageCount(), siniflar) << ad;
    EXPECT_EQ(sinif.Texts(baslikNesnesi).size(), siniflar) << ad;
    // Runs only when the environment names a folder for sample output. The window open at this
    // point is sorted by class, so it is closed and the list opened again by name before the
    // export; w then refers to the new window, which the Kapat below closes.
    if (qEnvironmentVariableIsSet("SINAV_RAPOR_ORNEK_KLASORU")) {
      const QString klasor = qEnvironmentVariable("SINAV_RAPOR_ORNEK_KLASORU");
      Kapat(w);
      w = Ac(c.liste, "Adı Soyadı");
      ASSERT_TRUE(
          w->viewer()->ExportPdf(klasor + "/" + QString::fromStdString(ad) + "_ad.pdf").ok());
    }
    Kapat(w);
  }
}

TEST_F(SbsListeleri, GeneralNetSumsTheFiveNets) {
  // The ungrouped list and its grouped twin are tried with the sort that suits each. For the
  // grouped one the averages work out as 92,5 / 3 = 30,83 and 78,5 / 2 = 39,25.
  for (SbsListe liste : {SbsListe::F1DYN, SbsListe::FDYN}) {
    report::PreviewWindow* w = Ac(liste, liste == SbsListe::FDYN ? "Grup No (Fen Bilgisi)"
                                                                   : "Fen Bilgisi Puanı");
    ASSERT_NE(w, nullptr);
    // 10,25 + 8 + 12,5 + 6 + 4 for the best Fen score, who comes first either way.
    EXPECT_EQ(Degerler(w, "{@GenlNet}").first(), "40,75");
    if (liste == SbsListe::F1DYN) {
      // (40,75 + 34,5 + 27 + 44 + 24,75) / 5
      EXPECT_EQ(Degerler(w, "{@GenelNetOrt}"), QStringList({"34,20"}));
    } else {
      // Class 10: 40,75, 24,75, 27; class 11: 34,5, 44.
      EXPECT_EQ(Degerler(w, "{@GenelNetOrt}"), QStringList({"30,83", "39,25"}));
    }
    Kapat(w);
  }
}

// Opens all twelve lists and checks the window name, the title and the heading texts. The failed
// attempt at the start leaves exactly one message, so the count at the end also proves that none
// of the twelve successful openings raised one.
TEST_F(SbsListeleri, HeaderTextsFollowEachFamilysObjects) {
  ui::ScopedScriptedDialogs dialogs;
  const QString baslik = "21.05.2011 Tarihinde yapılan 5 numaralı Deneme Sınavı";
  baglam_.SinavNoSBS = " 5";  // no such table: the name is kept as held
  EXPECT_EQ(Ac(SbsListe::F1T, "Adı Soyadı"), nullptr);
  baglam_.SinavNoSBS = "5";
  for (SbsListe liste :
       {SbsListe::F1T, SbsListe::FT, SbsListe::F1TToplam, SbsListe::FTToplam, SbsListe::FTToplam2,
        SbsListe::FFT1, SbsListe::FFT, SbsListe::F_TC, SbsListe::F1DYN, SbsListe::FDYN,
        SbsListe::FBasari, SbsListe::FBasariYab}) {
    report::PreviewWindow* w = Ac(liste, "Öğrenci No");
    ASSERT_NE(w, nullptr);
    const QString ad = raporlar::SbsListeTanimi(liste);
    EXPECT_EQ(w->objectName(), "Pre" + ad);
    EXPECT_EQ(w->windowTitle(), "Liste");
    // Two texts swap roles between the lists: in these, Text31 holds the sort name and Text32 the
    // exam title, in the others it is the reverse. ListeF1T is compared in full because
    // ListeF1TToplam belongs to the other side; the prefix ListeFFT covers both ListeFFT and
    // ListeFFT1.
    const bool siraText31 = ad == "ListeF1T" || ad.startsWith("ListeFFT") || ad == "ListeF_TC";
    const report::ReportLayout& l = w->viewer()->Layout();
    // value(0) yields an empty string when the object printed nothing, so a missing heading shows
    // up as a failed comparison instead of an access outside the list.
    EXPECT_EQ(l.Texts("Text19").value(0), baglam_.KurumSBS) << ad.toStdString();
    EXPECT_EQ(l.Texts(siraText31 ? "Text31" : "Text32").value(0), "Öğrenci No") << ad.toStdString();
    EXPECT_EQ(l.Texts(siraText31 ? "Text32" : "Text31").value(0), baslik) << ad.toStdString();
    EXPECT_EQ(l.Texts("Text30").value(0), "SIRALAMA ŞEKLİ  :") << ad.toStdString();
    EXPECT_EQ(Degerler(w, "{osmaster.e_derno}"), QStringList({"201", "202", "203", "204", "205"}))
        << ad.toStdString();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    Kapat(w);
  }
  EXPECT_EQ(dialogs->messages().size(), 1);
}

// Two failures are covered: no results table for the exam, and a table that lacks the requested
// sort index. Both must return null and post one message each, and n counts the attempts to
// compare with the messages.
TEST_F(SbsListeleri, AnExamNotEvaluatedOpensNoList) {
  ui::ScopedScriptedDialogs dialogs;
  baglam_.SinavNoSBS = "9";
  int n = 0;
  for (SbsListe liste : {SbsListe::F1T, SbsListe::FT, SbsListe::FTToplam2, SbsListe::F_TC,
                         SbsListe::FBasariYab}) {
    // The wait cursor is set beforehand so that the later check means something: overrideCursor is
    // null again only if the failed opening also took the cursor off.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    EXPECT_EQ(Ac(liste, "Adı Soyadı"), nullptr);
    EXPECT_EQ(report::PreviewWindow::Find(raporlar::SbsListePenceresi(liste)), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ++n;
  }
  baglam_.SinavNoSBS = "5";
  raporlar::RaporSecimleri yok;
  yok.SiralamaAlani = "GrupYok";  // an index the results table lacks
  // Calls SbsListeGoster directly, because Ac builds its selections from a sort name and could not
  // pass this index. The exam number is valid again here, so the index is the only thing wrong.
  EXPECT_EQ(SbsListeGoster(SbsListe::F1T, baglam_, yok, klasor_.path()), nullptr);
  ++n;
  // Five lists and the missing index make six messages. The check is fatal because front() on an
  // empty list is undefined.
  ASSERT_EQ(dialogs->messages().size(), n);
  EXPECT_EQ(dialogs->messages().front(), report::DegerlendirilmemisMesaji());
}

TEST_F(SbsListeleri, TheLogoStandsAtTheHeadOfEveryClassInTheGroupedTotalList) {
  QImage logo(16, 8, QImage::Format_RGB32);
  logo.fill(Qt::blue);
  ASSERT_TRUE(logo.save(klasor_.file("logo.bmp")));
  bool acik = true;
  // The rule holds a reference to the local variable acik, so the test can switch the logo by
  // assigning to it. It must not stay registered once acik is gone, which is why the last
  // statement puts in a rule without a capture.
  raporlar::LogoKuraliniKaydet([&acik] { return acik; });
  for (SbsListe liste : {SbsListe::FTToplam, SbsListe::F1T, SbsListe::F1TToplam}) {
    acik = true;
    report::PreviewWindow* w = Ac(liste, "Grup No (Toplam)", 1);
    ASSERT_NE(w, nullptr);
    auto resimler = w->viewer()->Layout().Find("Picture1");
    const bool gruplu = liste == SbsListe::FTToplam;
    // Sorted by class the grouped list has two headings and thus two logos, both in Section6; the
    // ungrouped lists print a single one in Section2 even under the same sort.
    ASSERT_EQ(resimler.size(), gruplu ? 2u : 1u) << w->objectName().toStdString();
    for (const auto* r : resimler) {
      EXPECT_EQ(r->section, gruplu ? "Section6" : "Section2");
      EXPECT_EQ(r->picture.size(), QSize(16, 8));
    }
    // The switch is flipped while the window is open and the report formatted again: no picture
    // may appear, so the rule has to be asked at each formatting and not just when the list is
    // opened.
    acik = false;
    EXPECT_TRUE(w->report()->Format().Find("Picture1").empty());
    Kapat(w);
  }
  raporlar::LogoKuraliniKaydet([] { return false; });
}

// --- The buttons of Frame7 ----------------------------------------------------------------------

class SbsDugmeleri : public SbsListeleri {
 protected:
  // The base SetUp must come first, as it fills the baglam_ that is handed to kabuk_ here. The
  // buttons can be registered only after the menu exists.
  void SetUp() override {
    SbsListeleri::SetUp();
    oturum_.programKlasoru = klasor_.path();
    kabuk_.baglam = baglam_;
    menu_ = std::make_unique<raporlar::RaporMenusu>(kabuk_);
    raporlar::SbsListeleriniKaydet(*menu_, kabuk_);
  }
  void TearDown() override {
    // The menu was built on kabuk_ and is destroyed first, while everything the base fixture set
    // up still stands.
    menu_.reset();
    SbsListeleri::TearDown();
  }
  // Picks the sort, clicks the button and returns the window that the click opened. Null means
  // that no window with a new name appeared, which is also the outcome when the list was already
  // open.
  report::PreviewWindow* Tikla(const QString& siralama, const char* dugme) {
    menu_->Frame7()->SiralamaListesi()->setCurrentText(siralama);
    QPushButton* b = menu_->Frame7()->Dugme(dugme);
    EXPECT_NE(b, nullptr) << dugme;
    if (!b) return nullptr;
    // The names are noted before the click, since the return value is found by comparing: the
    // first preview window whose name is not among them is the new one.
    const QStringList onceki = AcikPencereler();
    b->click();
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* p = qobject_cast<report::PreviewWindow*>(w);
      if (p && !onceki.contains(p->objectName())) return p;
    }
    return nullptr;
  }
  static QStringList AcikPencereler() {
    QStringList v;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* p = qobject_cast<report::PreviewWindow*>(w)) v << p->objectName();
    return v;
  }
  // The declaration order counts: kabuk_ is constructed from oturum_, so oturum_ has to come
  // first, and members are destroyed in the reverse order.
  startup::Oturum oturum_;
  testsupport::SahteKabuk kabuk_{oturum_};
  std::unique_ptr<raporlar::RaporMenusu> menu_;
};

// A button opens the list in `tek` under an ordinary sort and the one in `gruplu` under a group
// sort. Where both names are equal, as for Command61 or Command29, one list serves both sorts.
TEST_F(SbsDugmeleri, EachButtonOpensItsListOrTheGroupedTwin) {
  struct Case {
    const char* dugme;
    const char* tek;
    const char* gruplu;
    short mod;  // -1: left as it was
  } cases[] = {
      {"Command15", "PreListeF1T", "PreListeFT", 0},
      {"Command42", "PreListeF1T", "PreListeFT", 2},
      {"Command39", "PreListeF1TToplam", "PreListeFTToplam", 1},
      {"Command48", "PreListeF1TToplam", "PreListeFTToplam", 0},
      {"Command69", "PreListeFTToplam2", "PreListeFTToplam2", 0},
      {"Command38", "PreListeFFT1", "PreListeFFT", 2},
      {"Command61", "PreListeF_TC", "PreListeF_TC", 2},
      {"Command67", "PreListeF1DYN", "PreListeFDYN", 0},
      {"Command29", "PreListeFBasari", "PreListeFBasari", -1},
      {"Command68", "PreListeFBasariYab", "PreListeFBasariYab", -1},
  };
  for (const auto& c : cases) {
    for (bool grup : {false, true}) {
      // Secimler() is shared by all clicks, so the mode is set to 1 before each one. A button
      // marked -1 must leave that 1 in place, while Command15, for example, must turn it into 0.
      raporlar::Secimler().ListeSutunModu = 1;
      report::PreviewWindow* w = Tikla(grup ? "Grup No (Matematik)" : "Öğrenci No", c.dugme);
      ASSERT_NE(w, nullptr) << c.dugme;
      EXPECT_EQ(w->objectName(), grup ? c.gruplu : c.tek) << c.dugme;
      EXPECT_EQ(raporlar::Secimler().ListeSutunModu, c.mod < 0 ? 1 : c.mod) << c.dugme;
      EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
      Kapat(w);
    }
  }
  // The new buttons carry the captions of the frame.
  EXPECT_EQ(menu_->Frame7()->Dugme("Command15")->text(), "&Liste (Fen Ağırlıklı)");
  EXPECT_EQ(menu_->Frame7()->Dugme("Command42")->text(), "&Liste (Doğru, Yanlış, Net)");
  EXPECT_EQ(menu_->Frame7()->Dugme("Command29")->text(), "&Başarı Liste");
}

// The column mode lives in shared selections that each button may overwrite, but an open list has
// to go on using the mode it was opened with. Two lists in different modes are kept open together
// to show that neither affects the other.
TEST_F(SbsDugmeleri, AnOpenListKeepsItsModeAndComesBackUnchanged) {
  report::PreviewWindow* dyn = Tikla("Adı Soyadı", "Command42");
  ASSERT_NE(dyn, nullptr);
  ASSERT_EQ(dyn->objectName(), "PreListeF1T");
  // Another list in mode 1, then the full list's button while the first is still open.
  report::PreviewWindow* toplam = Tikla("Adı Soyadı", "Command39");
  ASSERT_NE(toplam, nullptr);
  EXPECT_EQ(raporlar::Secimler().ListeSutunModu, 1);
  // Tikla reports only windows with a new name, so null is the expected result here; the next
  // check confirms that the window found under that name is still the first one.
  EXPECT_EQ(Tikla("Adı Soyadı", "Command15"), nullptr);  // the open one comes to the front
  EXPECT_EQ(report::PreviewWindow::Find("PreListeF1T"), dyn);
  // Formatted again (zoom, print, PDF), the first list keeps mode 2.
  report::ReportLayout l = dyn->report()->Format();
  EXPECT_EQ(l.Texts("Text34"), QStringList({"Düşünceler"}));
  EXPECT_TRUE(l.Find("Field42").empty());
  // 10810 is the place of Field7 in mode 2; in mode 0 it would be 10230.
  EXPECT_EQ(Soller(l, "Field7"), std::vector<int>(5, 10810));
  EXPECT_TRUE(toplam->report()->Format().Find("Field14").empty());
  Kapat(toplam);
  Kapat(dyn);
}

// --- Printed pages ------------------------------------------------------------------------------

QString PdfMetni(const QString& pdf) {
  QProcess p;
  // The "-" sends the text to standard output, where it is read back, and -layout keeps words of
  // one line together. If the tool cannot be started the result is an empty string, so the checks
  // on the text fail.
  p.start("pdftotext", {"-layout", pdf, "-"});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(SbsListeleri, EachLayoutExportsReadablePdf) {
  QTemporaryDir gecici;
  // With the environment variable set the PDFs are kept in that folder for viewing; otherwise they
  // go to a temporary folder that is removed along with gecici.
  const QString klasor = qEnvironmentVariableIsSet("SINAV_RAPOR_ORNEK_KLASORU")
                             ? qEnvironmentVariable("SINAV_RAPOR_ORNEK_KLASORU")
                             : gecici.path();
  // Each case names a text that belongs to its own list and mode, such as "Düşünceler" for mode 2
  // of F1T. The student and institution names are looked for in every file.
  struct Case {
    SbsListe liste;
    const char* siralama;
    int mod;
    const char* metin;
  } cases[] = {
      {SbsListe::F1T, "Adı Soyadı", 2, "Düşünceler"},
      {SbsListe::FT, "Grup No (Fen Bilgisi)", 0, "Fen Ağ. Top."},
      {SbsListe::F1TToplam, "Adı Soyadı", 0, "YABANCI DİL"},
      {SbsListe::FTToplam2, "Grup 2 (Okul)", 0, "Okul Kodu : 8"},
      {SbsListe::FFT1, "Adı Soyadı", 2, "SOSYAL BİLGİLER"},
      {SbsListe::F_TC, "Grup No (Toplam)", 2, "TC Kimlik No"},
      {SbsListe::FDYN, "Grup No (Toplam)", 0, "G.Net"},
      {SbsListe::FBasariYab, "Grup No (Toplam)", 0, "YAB. DİL."},
  };
  for (const auto& c : cases) {
    report::PreviewWindow* w = Ac(c.liste, c.siralama, c.mod);
    ASSERT_NE(w, nullptr);
    const QString pdf = klasor + "/" + raporlar::SbsListeTanimi(c.liste) + ".pdf";
    ASSERT_TRUE(w->viewer()->ExportPdf(pdf).ok());
    const QString metin = PdfMetni(pdf);
    EXPECT_TRUE(metin.contains(QString::fromUtf8(c.metin))) << pdf.toStdString();
    EXPECT_TRUE(metin.contains("ŞEN ÇAĞLA")) << pdf.toStdString();
    EXPECT_TRUE(metin.contains(baglam_.KurumSBS)) << pdf.toStdString();
    Kapat(w);
  }
}

// A school's title says what the list knows of it: the name stored for its code, else the
// code, and for sheets that carry no code (none read, or the blanks of the sheet) that it is
// missing, never a bare "Okul Kodu :".
TEST_F(SbsListeleri, SchoolTitlesSayWhatTheListKnowsOfTheSchool) {
  GrupAdlariYaz({{"8", "Merkez Okulu"}, {"9", " "}});
  auto rs = ygs_->OpenRecordset("fen5");
  ASSERT_TRUE(rs);
  // One student for each situation: no value, blanks only, a code without a stored name, a code
  // with one, and a code whose stored name is blank. The last is treated like a code without a
  // name and prints as "Okul Kodu : 9".
  const std::map<QString, QVariant> kodlar = {{"201", QVariant()},
                                              {"202", QString("   ")},
                                              {"203", QString("7")},
                                              {"204", QString("8")},
                                              {"205", QString("9")}};
  for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
    ASSERT_TRUE(rs->Edit().ok());
    // at() throws for a student number that is not in the map, so a row added to the shared five
    // without a code here stops the test instead of passing unnoticed.
    rs->Set("E_Gr2", kodlar.at(rs->Get("E_DERNO").toString()));
    ASSERT_TRUE(rs->Update().ok());
  }
  report::PreviewWindow* w = Ac(SbsListe::FTToplam2, "Grup 2 (Okul)");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Degerler(w, "{osmaster.e_derno}"), QStringList({"201", "202", "203", "204", "205"}));
  EXPECT_EQ(Degerler(w, "{@OkulAdi}"),
            QStringList({"Okul kodu girilmemiş", "Okul kodu girilmemiş", "Okul Kodu : 7",
                         "Merkez Okulu", "Okul Kodu : 9"}));
  // On the exported page, every letter of it.
  QTemporaryDir gecici;
  const QString pdf = qEnvironmentVariable("SINAV_RAPOR_ORNEK_KLASORU", gecici.path()) +
                      "/ListeFTToplam2-okulsuz.pdf";
  ASSERT_TRUE(w->viewer()->ExportPdf(pdf).ok());
  // The empty and the blank code form separate groups, so the same title is expected twice on the
  // page.
  EXPECT_EQ(PdfMetni(pdf).count(QString::fromUtf8("Okul kodu girilmemiş")), 2);
  Kapat(w);
}

// The results rows carry the sheet's three-column group ("10 "), `Gruplar` the code as typed
// ("10"): the class names still print. A code that differs otherwise ("010") finds none.
TEST_F(SbsListeleri, PaddedGroupCodesFindTheirClassNames) {
  {
    auto rs = ygs_->OpenRecordset("fen5");
    ASSERT_TRUE(rs);
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
      const QString no = rs->Get("E_DERNO").toString();
      ASSERT_TRUE(rs->Edit());
      // Four rows get a trailing space, "10" becoming "10 ", and only 203 gets the different code
      // "010". That takes AKIN GÜL out of class 10, which leaves three groups where there were
      // two.
      rs->Set("E_Grno", no == "203" ? QString("010") : rs->Get("E_Grno").toString() + " ");
      ASSERT_TRUE(rs->Update());
    }
  }
  report::PreviewWindow* w = Ac(SbsListe::FT, "Grup No (Fen Bilgisi)");
  ASSERT_NE(w, nullptr);
  // Class 010 sorts first and has no name; then 10 and 11 with theirs.
  EXPECT_EQ(Degerler(w, "{gruplar.E_Grad}"), QStringList({"", "10-A Sınıfı", "11-Fen Şubesi"}));
  // Class 010 holds AKIN GÜL alone; class 10 keeps ŞEN ÇAĞLA (90) and DURU IŞIK (70), and class 11
  // is unchanged. The padding must not disturb the order by Fen score within a class.
  EXPECT_EQ(Degerler(w, "{osmaster.e_adi}"),
            QStringList({"AKIN GÜL", "ŞEN ÇAĞLA", "DURU IŞIK", "ÖZ İLKER", "ERİŞ ÜMİT"}));
  // And so on the printed page.
  QTemporaryDir gecici;
  const QString klasor = qEnvironmentVariableIsSet("SINAV_RAPOR_ORNEK_KLASORU")
                             ? qEnvironmentVariable("SINAV_RAPOR_ORNEK_KLASORU")
                             : gecici.path();
  const QString pdf = klasor + "/ListeFT-dolgulu-kodlar.pdf";
  ASSERT_TRUE(w->viewer()->ExportPdf(pdf).ok());
  const QString metin = PdfMetni(pdf);
  EXPECT_TRUE(metin.contains("10-A Sınıfı")) << metin.toStdString();
  EXPECT_TRUE(metin.contains("11-Fen Şubesi")) << metin.toStdString();
  Kapat(w);
}

}  // namespace
}  // namespace raporlartest

/*
 * Describes the SBS lists as table rows and opens any of them through one common path. A row gives
 * the window, the definition, whether group names are bound and which text object takes the sort
 * caption. SbsListeBilgileri builds the PreviewFacts from it and adds a step that, once the window
 * has its report, applies the column mode: some objects are hidden, others moved, each time a
 * section is formatted. A combination of list and mode without a rule leaves the report as
 * defined.
 */
#include "reports/sbs_listeleri.h"

#include <vector>

#include "platform/report/report.h"
#include "reports/grup_grafikleri.h"
#include "reports/rapor_menusu.h"
#include "reports/tanimlar.h"
#include "shell/kabuk.h"
#include "sinav/sinav_baglami.h"
#include "startup/oturum.h"

namespace raporlar {
namespace {

struct ListeTanimi {
  SbsListe liste;
  const char* pencere;
  const char* tanim;
  bool gruplar;       // binds "gruplar" as table 2
  bool siraText31;    // Text31 holds the sort caption, Text32 the title line; else the reverse
};

// One row per list. The menu registration loops over these rows too, so a row added here is
// registered without further code.
const std::vector<ListeTanimi>& Tanimlar() {
  static const std::vector<ListeTanimi> v = {
      {SbsListe::F1T, "PreListeF1T", "ListeF1T", false, true},
      {SbsListe::FT, "PreListeFT", "ListeFT", true, false},
      {SbsListe::F1TToplam, "PreListeF1TToplam", "ListeF1TToplam", false, false},
      {SbsListe::FTToplam, "PreListeFTToplam", "ListeFTToplam", true, false},
      {SbsListe::FTToplam2, "PreListeFTToplam2", "ListeFTToplam2", true, false},
      {SbsListe::FFT1, "PreListeFFT1", "ListeFFT1", false, true},
      {SbsListe::FFT, "PreListeFFT", "ListeFFT", false, true},
      {SbsListe::F_TC, "PreListeF_TC", "ListeF_TC", true, true},
      {SbsListe::F1DYN, "PreListeF1DYN", "ListeF1DYN", false, false},
      {SbsListe::FDYN, "PreListeFDYN", "ListeFDYN", true, false},
      {SbsListe::FBasari, "PreListeFBasari", "ListeFBasari", true, false},
      {SbsListe::FBasariYab, "PreListeFBasariYab", "ListeFBasariYab", true, false},
  };
  return v;
}

// A list without a row silently gets the first row, F1T, so a new enumerator needs its row in
// Tanimlar.
const ListeTanimi& Tanim(SbsListe liste) {
  for (const ListeTanimi& t : Tanimlar())
    if (t.liste == liste) return t;
  return Tanimlar().front();
}

// What one column mode does to one section of a list: objects hidden, objects moved (left edge
// in twips).
struct BolumKurali {
  const char* bolum;
  std::vector<const char*> gizli;
  std::vector<std::pair<const char*, int>> tasinan;
};

// One rule set, applied only when both list and mode match. The section and object names must be
// those of the list's own definition: the captions sit in Section2 of F1T but in Section6 of FT.
struct SutunModu {
  SbsListe liste;
  int mod;
  const char* baslikNesnesi;  // re-captioned "Düşünceler", or nullptr
  std::vector<BolumKurali> bolumler;
};

// Mode 2 keeps D, Y and N of the four subjects; in the ungrouped list Y and N spread over the
// room the points and ranks leave. Mode 1 drops the total of the total-weighted lists.
const std::vector<SutunModu>& SutunModlari() {
  // These three name lists are shared by the mode 2 rules of F1T and FT. The captions differ in
  // two objects, so each list extends its own copy: F1T adds Text35 and Text36, FT adds Text33 and
  // Text34, giving ten hidden captions each. In F1T a column has the same left edge in all three
  // sections, for instance 5000 for Text5, Field16 and Field35; change them together, or caption,
  // value and average no longer line up.
  static const std::vector<const char*> puanSiraBasliklari = {
      "Text10", "Text13", "Text23", "Text24", "Text12", "Text14", "Text26", "Text27"};
  static const std::vector<const char*> puanSiraAlanlari = {
      "Field19", "Field20", "Field13", "Field14", "Field8",
      "Field9",  "Field24", "Field25", "Field42", "Field43"};
  static const std::vector<const char*> puanOrtalamalari = {"Field37", "Field33", "Field29",
                                                            "Field41", "Field44"};
  // The lambda runs once, on the first call, and its result lives until the program ends. The
  // format hooks rely on that lifetime.
  static const std::vector<SutunModu> v = [] {
    std::vector<const char*> f1tBasliklar = puanSiraBasliklari;
    f1tBasliklar.insert(f1tBasliklar.end(), {"Text35", "Text36"});
    std::vector<const char*> ftBasliklar = puanSiraBasliklari;
    ftBasliklar.insert(ftBasliklar.end(), {"Text33", "Text34"});
    return std::vector<SutunModu>{
        {SbsListe::F1T, 2, "Text34",
         {{"Section2", f1tBasliklar,
           {{"Text5", 5000}, {"Text6", 5760}, {"Text20", 7560}, {"Text22", 8310},
            {"Text9", 10040}, {"Text11", 10810}, {"Text18", 12580}, {"Text25", 13330}}},
          {"Section3", puanSiraAlanlari,
           {{"Field16", 5000}, {"Field18", 5760}, {"Field11", 7560}, {"Field12", 8310},
            {"Field6", 10040}, {"Field7", 10810}, {"Field22", 12580}, {"Field23", 13330}}},
          {"Section4", puanOrtalamalari,
           {{"Field35", 5000}, {"Field36", 5760}, {"Field31", 7560}, {"Field32", 8310},
            {"Field27", 10040}, {"Field28", 10810}, {"Field39", 12580}, {"Field40", 13330}}}}},
        {SbsListe::FT, 2, "Text36",
         {{"Section6", ftBasliklar, {}},
          {"Section3", puanSiraAlanlari, {}},
          {"Section7", puanOrtalamalari, {}}}},
        {SbsListe::F1TToplam, 1, nullptr,
         {{"Section2", {"Text33", "Text34"}, {}},
          {"Section3", {"Field14", "Field19"}, {}},
          {"Section4", {"Field44"}, {}}}},
        {SbsListe::FTToplam, 1, nullptr,
         {{"Section6", {"Text33", "Text34"}, {}},
          {"Section3", {"Field14", "Field19"}, {}},
          {"Section7", {"Field44"}, {}}}},
    };
  }();
  return v;
}

// Attaches the mode's rules to this window's report. Hooks the definition registered (the
// logo) run first, as the report got them when it was created.
void SutunModunuUygula(report::Report& rapor, SbsListe liste, int mod) {
  for (const SutunModu& m : SutunModlari()) {
    if (m.liste != liste || m.mod != mod) continue;
    // The caption is set once, when the rules are attached, whereas hiding and moving happen
    // inside the format hooks. Mode 1 rows have no caption object, hence the test.
    if (m.baslikNesnesi) rapor.SetText(m.baslikNesnesi, QStringLiteral("Düşünceler"));
    for (const BolumKurali& b : m.bolumler) {
      // The hook holds a reference to the rule, not a copy. That holds only because the rules sit
      // in a static vector that is never changed; a rule built locally would be gone when the
      // section is formatted.
      rapor.OnFormat(b.bolum, [&b](report::FormatContext& baglam) {
        for (const char* nesne : b.gizli) baglam.Suppress(nesne, true);
        for (const auto& [nesne, sol] : b.tasinan) baglam.SetLeft(nesne, sol);
      });
    }
  }
}

}  // namespace

QString SbsListePenceresi(SbsListe liste) { return Tanim(liste).pencere; }
QString SbsListeTanimi(SbsListe liste) { return Tanim(liste).tanim; }

report::PreviewFacts SbsListeBilgileri(SbsListe liste, const sinav::SinavBaglami& baglam,
                                       const RaporSecimleri& secimler,
                                       const QString& programKlasoru) {
  const ListeTanimi& t = Tanim(liste);
  report::PreviewFacts f;
  f.window = t.pencere;
  f.caption = "Liste";
  f.definition = TanimYolu(t.tanim);
  f.programFolder = programKlasoru;
  f.database = "ygs.mdb";
  // The exam number as held, untrimmed: it names the table.
  f.tables.push_back({"fen" + baglam.SinavNoSBS, secimler.SiralamaAlani, 1, false, QString()});
  // The group names are an optional companion, bound through the E_Grno index, and only for lists
  // whose row asks for them.
  if (t.gruplar) f.tables.push_back({"gruplar", "E_Grno", 2, true, QString()});
  // The flag swaps two objects, so each gets exactly one text. For F1T the sort caption goes to
  // Text31 and the title line to Text32; for FT it is the other way round.
  f.texts = {{"Text19", baglam.KurumSBS},
             {t.siraText31 ? "Text31" : "Text32", secimler.SiralamaBasligi},
             {t.siraText31 ? "Text32" : "Text31", SbsBasligi(baglam)}};
  f.readRecords = true;
  // Copied by value, since the step below runs later and the shared sort values may have changed
  // by then, or a local RaporSecimleri may be gone.
  const int mod = secimler.ListeSutunModu;
  f.ownSteps = [liste, mod](report::PreviewWindow& w) {
    // A window without a report has nothing to attach the rules to, so the step does nothing.
    if (w.report()) SutunModunuUygula(*w.report(), liste, mod);
  };
  return f;
}

report::PreviewWindow* SbsListeGoster(SbsListe liste, const sinav::SinavBaglami& baglam,
                                      const RaporSecimleri& secimler,
                                      const QString& programKlasoru) {
  return report::PreviewWindow::Show(SbsListeBilgileri(liste, baglam, secimler, programKlasoru));
}

// The action copies the list's enumerator and keeps a pointer to the shell, which must outlive the
// menu's registration. Exam, sort and column mode are read when the action runs, so choices made
// after registration count.
void SbsListeleriniKaydet(RaporMenusu& menu, shell::Kabuk& kabuk) {
  shell::Kabuk* k = &kabuk;
  for (const ListeTanimi& t : Tanimlar()) {
    menu.Kaydet(t.pencere, [k, liste = t.liste] {
      SbsListeGoster(liste, k->Baglam(), Secimler(), k->Oturum().programKlasoru);
    });
  }
}

}  // namespace raporlar

// Results layouts. The field order is a stored format here: report definitions declare these
// fields in this order, and the SBS evaluation writes its unit counts by position.
#include "startup/duzenler.h"

namespace startup {

namespace {

// Appends in list order, so the order of names in a call is the stored field order.
void Singles(db::TableDef& t, const QStringList& names) {
  for (const QString& n : names) t.Single(n);
}

// Right, wrong and net of one test: `<kok>D`, `<kok>Y`, `<kok>N` (or lower-case d, y, n).
void DogruYanlisNet(db::TableDef& t, const QString& kok, bool kucuk = false) {
  t.Single(kok + (kucuk ? "d" : "D"));
  t.Single(kok + (kucuk ? "y" : "Y"));
  t.Single(kok + (kucuk ? "n" : "N"));
}

// The shared head of the four-lesson layouts (SBS and TANI): identity, counts, scores, ranks,
// marks and keys of the lessons Fen, Mat, Tur, Sos, percentages and the unfilled totals.
void DortDersliBas(db::TableDef& t, int dernoGenislik, int cevapGenislik) {
  // This head comes to 53 fields: 7 of identity, 12 counts, 15 scores and ranks, 8 marks and keys,
  // tt, and 10 at the end. SbsSonucDuzeni relies on that number for the positions of its unit
  // counts, so a field added here breaks them.
  t.Text("s_no", 4).Text("E_Adi", 20).Text("E_Grno", 3).Text("E_DERNO", dernoGenislik);
  t.Text("E_TelNo", 10).Text("E_TC", 11).Text("E_KT", 1);
  for (const char* ders : {"E_F", "E_M", "E_T", "E_S"}) DogruYanlisNet(t, ders);
  Singles(t, {"E_FENPUAN", "E_MATPUAN", "E_TURPUAN", "E_SOSPUAN", "E_TOPPUAN"});
  Singles(t, {"der_fen", "der_mat", "der_tur", "der_sos", "der_top"});
  Singles(t, {"gder_fen", "gder_mat", "gder_tur", "gder_sos", "gder_top"});
  // Marks and keys share one width, 30 for SBS and 50 for TANI, so a key is as long as the marks
  // it belongs to.
  for (const char* alan :
       {"E_CEVFEN", "E_CEVMAT", "E_CEVTUR", "E_CEVSOS", "DFEN", "DMAT", "DTUR", "DSOS"})
    t.Text(alan, cevapGenislik);
  t.Single("tt");
  Singles(t, {"fenbas", "matbas", "turbas", "sosbas", "topbas"});
  Singles(t, {"E_FENPUANT", "E_MATPUANT", "E_TURPUANT", "E_SOSPUANT", "E_TOPPUANT"});
}

// Their shared indexes; SBS ranks its foreign language too (`E_INGPUAN` after Sosyal).
void DortDersliIndexler(db::TableDef& t, bool yabanciDil) {
  // Each entry is both the index name and the field it covers, so a name listed here must exist as
  // a field in the layout of every caller.
  QStringList tekler = {"E_Adi", "E_FENPUAN", "E_MATPUAN", "E_TURPUAN", "E_SOSPUAN"};
  // DortDersliBas does not add this field; a caller that passes true must add it itself, as
  // SbsSonucDuzeni does.
  if (yabanciDil) tekler << "E_INGPUAN";
  tekler << QStringList{"E_TOPPUAN", "E_DERNO", "der_fen", "der_mat",
                        "der_tur",   "der_sos", "der_top"};
  for (const QString& tek : tekler) t.Index(tek, {tek});
  // The group comes first in the index, so its order is group by group and by rank within each
  // group.
  t.Index("GrupFen", {"E_Grno", "der_fen"});
  t.Index("GrupMat", {"E_Grno", "der_mat"});
  t.Index("GrupTur", {"E_Grno", "der_tur"});
  t.Index("GrupSos", {"E_Grno", "der_sos"});
  t.Index("GrupTop", {"E_Grno", "der_top"});
  t.Index("E_TOPPUANT", {"E_TOPPUANT"});
  // Not part of the shared head either: both callers add E_Top_Der and E_Top_Gr_Der after
  // DortDersliBas.
  t.Index("E_Top_Der", {"E_Top_Der"});
  // Named after the field it fills, but ordered by group and overall rank.
  t.Index("E_Top_Gr_Der", {"E_Grno", "E_Top_Der"});
}

}  // namespace

// The caller names the table, so this one layout can serve several result tables.
db::TableDef OssSonucDuzeni(const QString& tabloAdi) {
  db::TableDef t;
  t.name = tabloAdi;
  t.Text("s_no", 4).Text("Adi", 18).Text("Grno", 3).Text("DERNO", 5).Text("KT", 1);
  t.Text("Bolum", 1).Text("Kimlik", 11);
  // Adds three fields per test: SAY1D, SAY1Y, SAY1N, then SOZ1D and so on.
  for (const char* test : {"SAY1", "SOZ1", "SAY2", "SOZ2"}) DogruYanlisNet(t, test);
  Singles(t, {"SAY1PUAN", "SOZ1PUAN", "EA1PUAN", "SAY2PUAN", "SOZ2PUAN", "EA2PUAN"});
  for (const char* alt : {"MAT1", "GEO1", "FIZ1", "KIM1", "BIY1", "TUR1", "TAR1", "COG1", "FEL1"})
    DogruYanlisNet(t, alt);
  for (const char* alt : {"MAT2", "GEO2", "FIZ2", "KIM2", "BIY2", "TUR2", "COG2", "PSI2", "TAR2",
                          "UCOG2", "SOS2", "MAN2"})
    DogruYanlisNet(t, alt);
  Singles(t, {"der_say1", "der_soz1", "der_ea1", "der_say2", "der_soz2", "der_ea2"});
  Singles(t, {"gder_say1", "gder_soz1", "gder_ea1", "gder_say2", "gder_soz2", "gder_ea2"});
  t.Text("C_Say1", 60).Text("C_Soz1", 60).Text("C_Say2", 60).Text("C_Soz2", 60);
  t.Single("tt");
  t.Text("D_Say1", 60).Text("D_Soz1", 60).Text("D_Say2", 60).Text("D_Soz2", 60);

  t.Index("Adi", {"Adi"});
  // The index names keep their mixed case while the field is the upper-case spelling from the list
  // above: index Say1PUAN covers SAY1PUAN. toUpper does not depend on the locale, so Turkish
  // settings cannot change the result.
  for (const char* puan : {"Say1PUAN", "Soz1PUAN", "EA1PUAN", "Say2PUAN", "Soz2PUAN", "EA2PUAN"})
    t.Index(puan, {QString(puan).toUpper()});
  t.Index("DERNO", {"DERNO"});
  for (const char* der : {"der_say1", "der_soz1", "der_ea1", "der_say2", "der_soz2", "der_ea2"})
    t.Index(der, {der});
  // Each group index pairs Grno with the general rank der_*, not with the gder_* field.
  t.Index("GrupSay1", {"Grno", "der_say1"});
  t.Index("GrupSoz1", {"Grno", "der_soz1"});
  t.Index("GrupEa1", {"Grno", "der_ea1"});
  t.Index("GrupSay2", {"Grno", "der_say2"});
  t.Index("GrupSoz2", {"Grno", "der_soz2"});
  t.Index("GrupEa2", {"Grno", "der_ea2"});
  return t;
}

db::TableDef YgsSonucDuzeni(const QString& tabloAdi) {
  db::TableDef t;
  t.name = tabloAdi;
  t.Text("s_no", 4).Text("Adi", 18).Text("Grno", 3).Text("DERNO", 5).Text("KT", 1);
  t.Text("Bolum", 1).Text("Kimlik", 11);
  for (const char* test : {"SAY1", "SOZ1"}) DogruYanlisNet(t, test);
  Singles(t, {"SAY1PUAN", "SOZ1PUAN", "EA1PUAN"});
  for (const char* alt : {"MAT1", "GEO1", "FIZ1", "KIM1", "BIY1", "TUR1", "TAR1", "COG1", "FEL1"})
    DogruYanlisNet(t, alt);
  Singles(t, {"der_say1", "der_soz1", "der_ea1", "gder_say1", "gder_soz1", "gder_ea1"});
  t.Text("C_Say1", 100).Text("C_Soz1", 100);
  t.Single("tt");
  t.Text("D_Say1", 100).Text("D_Soz1", 100);
  // Three loops rather than one, because the stored order is all six scores, then der1 to der6,
  // then gder1 to gder6. A single loop would interleave them as YGS1P, der1, gder1.
  for (int k = 1; k <= 6; ++k) t.Single(QStringLiteral("YGS%1P").arg(k));
  for (int k = 1; k <= 6; ++k) t.Single(QStringLiteral("der%1").arg(k));
  for (int k = 1; k <= 6; ++k) t.Single(QStringLiteral("gder%1").arg(k));

  t.Index("Adi", {"Adi"});
  for (int k = 1; k <= 6; ++k)
    t.Index(QStringLiteral("YGS%1P").arg(k), {QStringLiteral("YGS%1P").arg(k)});
  t.Index("DERNO", {"DERNO"});
  // Unlike the OSS layout, both rank families get an index here, twelve in all, each named after
  // its field.
  for (const char* der : {"der", "gder"})
    for (int k = 1; k <= 6; ++k) t.Index(der + QString::number(k), {der + QString::number(k)});
  // The index name counts the score but the order comes from its rank: GYGS1 covers Grno and der1.
  for (int k = 1; k <= 6; ++k)
    t.Index(QStringLiteral("GYGS%1").arg(k), {"Grno", QStringLiteral("der%1").arg(k)});
  return t;
}

db::TableDef SbsSonucDuzeni(const QString& tabloAdi) {
  db::TableDef t;
  t.name = tabloAdi;
  // The head fills positions 1..53, counted from 1, so the unit counts must follow at once. Unit 1
  // then has its right count at 54 and unit 12 at 87, with its net at 89.
  DortDersliBas(t, 5, 30);
  // Positions 54..89: unit k (1..12) has its right count at 3k + 51.
  for (const char* ders : {"fen", "mat", "tur", "sos"})
    for (int unite = 1; unite <= 3; ++unite) DogruYanlisNet(t, ders + QString::number(unite), true);
  // Positions 90 and 91. These and all later fields stay behind the unit counts so that they
  // cannot shift them.
  t.Single("E_Top_Der").Single("E_Top_Gr_Der");
  t.Text("GrupAdi", 50);
  // The foreign language is not in the shared head; its counts, scores, marks, key and ranks are
  // added piecemeal from here on, with marks and key 30 wide like the other lessons.
  DogruYanlisNet(t, "E_I");
  t.Single("E_INGPUAN").Single("E_INGPUANT");
  t.Text("E_CEVING", 30);
  t.Single("ingbas");
  t.Text("DING", 30).Text("E_Gr2", 3);
  t.Single("der_ing").Single("gder_ing");

  // Passing true is allowed because E_INGPUAN was added above; the three indexes after it cover
  // fields the shared helper does not know.
  DortDersliIndexler(t, true);
  t.Index("E_Gr2", {"E_Gr2"});
  t.Index("der_ing", {"der_ing"});
  t.Index("GrupIng", {"E_Grno", "der_ing"});
  return t;
}

db::TableDef DbsSonucDuzeni(const QString& tabloAdi) {
  db::TableDef t;
  t.name = tabloAdi;
  // The student number as wide as the longest the settings allow (11), as in OSGECICI.
  t.Text("s_no", 4).Text("E_Adi", 20).Text("E_Grno", 3).Text("E_DERNO", 11).Text("E_KT", 1);
  DogruYanlisNet(t, "E_F");
  DogruYanlisNet(t, "E_S");
  Singles(t, {"E_FENPUAN", "E_SOSPUAN", "E_EAPUAN"});
  for (const char* ders : {"E_MAT", "E_FIZ", "E_KIM", "E_BIY", "E_TUR", "E_TAR", "E_COG", "E_FEL"})
    DogruYanlisNet(t, ders);
  Singles(t, {"der_fen", "der_sos", "der_ea", "gder_fen", "gder_sos", "gder_ea"});
  // As wide as the 120-character keys of DbsCevapDuzeni and DbsGeciciCevapDuzeni.
  t.Text("E_CEVFEN", 120).Text("E_CEVSOS", 120);
  t.Single("tt");
  Singles(t, {"E_FENALAN", "E_SOSALAN", "E_EAALAN", "E_FENAD", "E_SOSAD", "E_EAAD"});

  t.Index("E_Adi", {"E_Adi"});
  t.Index("E_SOSPUAN", {"E_SOSPUAN"});
  t.Index("E_DERNO", {"E_DERNO"});
  t.Index("der_sos", {"der_sos"});
  t.Index("GrupSos", {"E_Grno", "der_sos"});
  return t;
}

namespace {

// One LYS subject: its right/wrong/net fields, the width of its marks and key, its rank suffix.
struct LysDersi {
  // The field names are spelled out because their case differs by subject: MATD but FizD.
  const char* d;
  const char* y;
  const char* n;
  int genislik;
  const char* sira;  // `der<sira>`, `gder<sira>`, index `G<sira>`
};

// The order and widths repeat those of LysTurleri in duzenler_lys_tani.cpp, where soru is the
// width, so a change belongs in both. Any number other than 1, 2 or 3 gets the fourth set here,
// whereas Tur() there clamps 0 to the first; pass 1..4 to keep the two in step.
std::vector<LysDersi> LysDersleri(int lys) {
  switch (lys) {
    case 1:
      return {{"MATD", "MATY", "MATN", 50, "M"}, {"GEOD", "GEOY", "GEON", 30, "G"}};
    case 2:
      return {{"FizD", "FizY", "FizN", 30, "F"},
              {"KimD", "KimY", "KimN", 30, "K"},
              {"BiyD", "BiyY", "BiyN", 30, "B"}};
    case 3:
      return {{"TDED", "TDEY", "TDEN", 56, "T"}, {"CogD", "CogY", "CogN", 24, "C"}};
    default:
      return {{"TarD", "TarY", "TarN", 44, "T"},
              {"Cog2D", "Cog2Y", "Cog2N", 16, "C"},
              {"FelD", "FelY", "FelN", 30, "F"}};
  }
}

}  // namespace

db::TableDef LysSonucDuzeni(int lys, const QString& tabloAdi) {
  const std::vector<LysDersi> dersler = LysDersleri(lys);
  // Slots by position, not by subject: for LYS 1, C_Say1 is the 50-wide MAT field and C_Soz1 the
  // 30-wide GEO field. There are three slots, so a fourth subject in LysDersleri would index past
  // the end of both arrays.
  static const char* const kCevap[] = {"C_Say1", "C_Soz1", "C_Soz2"};
  static const char* const kAnahtar[] = {"D_Say1", "D_Soz1", "D_Soz2"};
  db::TableDef t;
  t.name = tabloAdi;
  // Name, group and number are 22, 4 and 5 wide, as in LysGeciciDuzeni.
  t.Text("s_no", 4).Text("Adi", 22).Text("Grno", 4).Text("DERNO", 5).Text("KT", 1);
  t.Text("Bolum", 1).Text("Kimlik", 11);
  for (const LysDersi& ders : dersler) t.Single(ders.d).Single(ders.y).Single(ders.n);
  // These six are the same for every LYS; the ranks per subject come at the end of the layout.
  Singles(t, {"der_say1", "der_soz1", "der_ea1", "gder_say1", "gder_soz1", "gder_ea1"});
  for (size_t i = 0; i < dersler.size(); ++i) t.Text(kCevap[i], dersler[i].genislik);
  t.Single("tt");
  for (size_t i = 0; i < dersler.size(); ++i) t.Text(kAnahtar[i], dersler[i].genislik);
  // The same eleven names, in the same order and type, as in LysSabitDuzeni.
  for (const char* ad : {"LYSMF1", "LYSMF2", "LYSMF3", "LYSMF4", "LYSTS1", "LYSTS2", "LYSTM1",
                         "LYSTM2", "LYSTM3", "Dil1", "Dil2"})
    t.Double(ad);
  // All der fields come before the gder fields: LYS 1 gets derM, derG, gderM, gderG. The suffixes
  // must differ within one LYS or two fields would share a name.
  for (const char* on : {"der", "gder"})
    for (const LysDersi& ders : dersler) t.Single(on + QString(ders.sira));

  t.Index("Adi", {"Adi"});
  for (const char* ad : {"LYSMF1", "LYSMF2", "LYSMF3", "LYSMF4"}) t.Index(ad, {ad});
  t.Index("DERNO", {"DERNO"});
  for (const char* on : {"der", "gder"})
    for (const LysDersi& ders : dersler)
      t.Index(on + QString(ders.sira), {on + QString(ders.sira)});
  // For LYS 1 this gives GM on Grno and derM, and GG on Grno and derG.
  for (const LysDersi& ders : dersler)
    t.Index("G" + QString(ders.sira), {"Grno", "der" + QString(ders.sira)});
  return t;
}

db::TableDef TaniSonucDuzeni(const QString& tabloAdi) {
  db::TableDef t;
  t.name = tabloAdi;
  // A student number of 10 and marks of 50, the widths TGeciciDuzeni uses.
  DortDersliBas(t, 10, 50);
  t.Single("E_Top_Der").Single("E_Top_Gr_Der");
  t.Text("GrupAdi", 50);

  // False, because this layout has no E_INGPUAN field to index.
  DortDersliIndexler(t, false);
  // The lists sort by identity number too.
  t.Index("E_TC", {"E_TC"});
  return t;
}

}  // namespace startup

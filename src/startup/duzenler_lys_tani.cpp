// The LYS and TANI tables that start-up creates when they are missing.
#include <array>

#include "startup/duzenler.h"

namespace startup {

namespace {

// One row feeds all three tables of an LYS, so a changed stem or width moves them together. The
// MAT row yields MatSS, MAT_ORT and MAT_SAP, then MATA to MATE and E_Mat, the last six 50 wide.
struct LysDers {
  const char* sayiAlani;  // question count in the constants table
  const char* kisaAd;     // stem of the mean and deviation fields
  const char* anahtar;    // stem of the key fields
  const char* cevap;      // answer field of the sheet table
  int soru;               // questions: key and answer width
};

// The order of dersler becomes the order of the subject fields in each of the three tables named
// here.
struct LysTuru {
  const char* sabit;
  const char* cevap;
  const char* gecici;
  std::vector<LysDers> dersler;
};

// Built once, on the first call, and handed out by reference, so a caller may keep a reference to
// a row. Row 0 is LYS 1 and row 3 is LYS 4.
const std::array<LysTuru, 4>& LysTurleri() {
  static const std::array<LysTuru, 4> turler = {{
      {"sabit3",
       "cevap3",
       "L1Gecici",
       {{"MatSS", "MAT", "MAT", "E_Mat", 50}, {"GeoSS", "GEO", "GEO", "E_Geo", 30}}},
      // The Fizik keys are 30 wide like the sheet block; no writer stores more.
      {"sabit4",
       "cevap4",
       "L2Gecici",
       {{"FizSS", "FIZ", "FIZ", "E_Fiz", 30},
        {"KimSS", "KIM", "KIM", "E_Kim", 30},
        {"BiySS", "BIY", "BIY", "E_Biy", 30}}},
      {"sabit5",
       "cevap5",
       "L3Gecici",
       {{"TDESS", "TDE", "TDE", "E_TDE", 56}, {"CogSS", "COG", "COG", "E_Cog", 24}}},
      {"sabit6",
       "cevap6",
       "L4Gecici",
       {{"TarSS", "Tar", "Tar", "E_Tar", 44},
        {"Cog2SS", "Cog2", "Cog2", "E_Cog2", 16},
        {"FelSS", "Fel", "Fel", "E_Fel", 30}}},
  }};
  return turler;
}

// Clamping keeps at() inside the four rows: 0 picks row 0 and 9 picks row 3, so a number out of
// range never throws.
const LysTuru& Tur(int lys) { return LysTurleri().at(std::size_t(qBound(1, lys, 4) - 1)); }

}  // namespace

db::TableDef LysSabitDuzeni(int lys) {
  const LysTuru& tur = Tur(lys);
  db::TableDef t;
  t.name = tur.sabit;
  t.Double("LYSSS");
  for (const LysDers& d : tur.dersler) t.Double(d.sayiAlani);
  t.Double("DY").Double("B").Text("DER_ADI", 50).Date("TARIH").Text("S_NO", 4);
  for (const LysDers& d : tur.dersler) {
    t.Double(QString(d.kisaAd) + "_ORT");
    t.Double(QString(d.kisaAd) + "_SAP");
  }
  t.Integer("formulmu").Double("TABAN");
  // One KAT field per subject, counted from 1: LYS 1 gets KAT1 and KAT2, LYS 2 gets KAT3 as well.
  for (std::size_t i = 1; i <= tur.dersler.size(); ++i) t.Double("KAT" + QString::number(i));
  for (const char* f : {"LYSMF1", "LYSMF2", "LYSMF3", "LYSMF4", "LYSTS1", "LYSTS2", "LYSTM1",
                        "LYSTM2", "LYSTM3", "Dil1", "Dil2"})
    t.Double(f);
  t.Text("Aciklama", 25).Text("tt", 25);
  t.Index("S_NO", {"S_NO"});
  t.Index("TARIH", {"TARIH"});
  return t;
}

db::TableDef LysCevapDuzeni(int lys) {
  const LysTuru& tur = Tur(lys);
  db::TableDef t;
  t.name = tur.cevap;
  t.Text("S_NO", 4);
  // The booklet letter is the outer loop, so all subjects of one letter come before the next: LYS
  // 1 gets MATA, GEOA, MATB, GEOB and so on to GEOE, ten fields.
  for (const char* k : {"A", "B", "C", "D", "E"})
    for (const LysDers& d : tur.dersler) t.Text(QString(d.anahtar) + k, d.soru);
  t.Index("S_NO", {"S_NO"});
  return t;
}

db::TableDef LysGeciciDuzeni(int lys) {
  const LysTuru& tur = Tur(lys);
  db::TableDef t;
  t.name = tur.gecici;
  t.Text("E_Adi", 22).Text("E_GrNo", 4).Text("E_Derno", 5).Text("E_Kt", 1).Text("E_Bolum", 1);
  t.Text("E_Kimlik", 11);
  // Same soru as the key fields, so a subject's answers and its key have equal width.
  for (const LysDers& d : tur.dersler) t.Text(d.cevap, d.soru);
  t.Text("E_CepTel", 10);
  return t;
}

db::TableDef Sabit7Duzeni() {
  db::TableDef t;
  t.name = "sabit7";
  t.Text("S_NO", 4);
  t.Double("FenSS").Double("MatSS").Double("TurSS").Double("SosSS").Double("DY").Double("B");
  t.Text("DER_ADI", 50).Date("TARIH").Text("S_NO1", 4);
  for (int i = 1; i <= 4; ++i) t.Text("Ders" + QString::number(i), 50);
  for (int i = 1; i <= 4; ++i) t.Single("KAT" + QString::number(i));
  t.Text("Aciklama", 25);
  t.Index("S_NO", {"S_NO"});
  t.Index("TARIH", {"TARIH"});
  return t;
}

db::TableDef Cevap7Duzeni() {
  db::TableDef t;
  t.name = "cevap7";
  t.Text("S_NO", 4);
  for (const char* k : {"A", "B"})
    for (const char* ders : {"Fen", "Mat", "Tur", "Sos"}) t.Text(QString(ders) + "Cev" + k, 50);
  t.Index("S_NO", {"S_NO"});
  return t;
}

// Name, student number, identity number and answers are 20, 10, 11 and 50 wide, as in
// TaniSonucDuzeni; widen both layouts together or a value that fits one will not fit the other.
db::TableDef TGeciciDuzeni() {
  db::TableDef t;
  t.name = "TGecici";
  t.Text("E_Adi", 20).Text("E_Derno", 10).Text("E_TC", 11).Text("E_Kt", 1);
  t.Text("E_CevFen", 50).Text("E_CevMat", 50).Text("E_CevTur", 50).Text("E_CevSos", 50);
  t.Text("E_Gr2", 3).Text("E_GrNo", 3).Text("E_TelNo", 10);
  return t;
}

// Yields fifteen definitions: three for each of the four LYS types, then the three TANI tables.
std::vector<db::TableDef> LysTaniTablolari() {
  std::vector<db::TableDef> tablolar;
  for (int lys = 1; lys <= 4; ++lys) {
    tablolar.push_back(LysSabitDuzeni(lys));
    tablolar.push_back(LysCevapDuzeni(lys));
    tablolar.push_back(LysGeciciDuzeni(lys));
  }
  tablolar.push_back(Sabit7Duzeni());
  tablolar.push_back(Cevap7Duzeni());
  tablolar.push_back(TGeciciDuzeni());
  return tablolar;
}

}  // namespace startup

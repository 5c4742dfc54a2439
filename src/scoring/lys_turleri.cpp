/*
 * Holds the LYS types as one table and answers questions about a type from it. LysTuru picks a
 * descriptor by number; the descriptor's methods then use that number to choose the session's
 * recordsets, and the subject list to work out the record length.
 */
#include "scoring/lys_turleri.h"

#include <array>

#include "startup/oturum.h"

namespace scoring {

namespace {

// Built on first use and kept until the program ends, so the references LysTuru hands out stay
// valid. The order is the lookup: type n must sit at index n - 1.
const std::array<LYSTurTanimi, 4>& Turler() {
  static const std::array<LYSTurTanimi, 4> t = {{
      {1,
       sinav::SinavTuru::LYS1,
       "lys1",
       "sabit3",
       "cevap3",
       "L1Gecici",
       {{"Matematik", 50, "MatSS", "E_Mat", "MAT", "MAT", "C_Say1", "D_Say1", "Matematik Soru Sayısı"},
        {"Geometri", 30, "GeoSS", "E_Geo", "GEO", "GEO", "C_Soz1", "D_Soz1", "Geometri Soru Sayısı"}}},
      {2,
       sinav::SinavTuru::LYS2,
       "lys2",
       "sabit4",
       "cevap4",
       "L2Gecici",
       {{"Fizik", 30, "FizSS", "E_Fiz", "FIZ", "Fiz", "C_Say1", "D_Say1", "Fizik Soru Sayısı"},
        {"Kimya", 30, "KimSS", "E_Kim", "KIM", "Kim", "C_Soz1", "D_Soz1", "Kimya Soru Sayısı"},
        {"Biyoloji", 30, "BiySS", "E_Biy", "BIY", "Biy", "C_Soz2", "D_Soz2", "Biyoloji Soru Sayısı"}}},
      {3,
       sinav::SinavTuru::LYS3,
       "lys3",
       "sabit5",
       "cevap5",
       "L3Gecici",
       {{"T.D. Edebiyatı", 56, "TDESS", "E_TDE", "TDE", "TDE", "C_Say1", "D_Say1", "T.D. Ede. Soru Sayısı"},
        {"Coğrafya 1", 24, "CogSS", "E_Cog", "COG", "Cog", "C_Soz1", "D_Soz1", "Coğrafya 1 Soru Sayısı"}}},
      {4,
       sinav::SinavTuru::LYS4,
       "lys4",
       "sabit6",
       "cevap6",
       "L4Gecici",
       {{"Tarih", 44, "TarSS", "E_Tar", "Tar", "Tar", "C_Say1", "D_Say1", "Tarih Soru Sayısı"},
        {"Coğrafya 2", 16, "Cog2SS", "E_Cog2", "Cog2", "Cog2", "C_Soz1", "D_Soz1", "Coğrafya 2 Soru Sayısı"},
        {"Felsefe", 30, "FelSS", "E_Fel", "Fel", "Fel", "C_Soz2", "D_Soz2", "Felsefe Soru Sayısı"}}},
  }};
  return t;
}

}  // namespace

const LYSTurTanimi& LysTuru(int lys) {
  return Turler()[size_t(lys >= 1 && lys <= 4 ? lys - 1 : 0)];
}

int LYSTurTanimi::KayitUzunlugu() const {
  // Types 1 and 3 give 55 + 80 = 135, types 2 and 4 give 55 + 90 = 145.
  int n = 43 + 10 + 2;
  for (const LYSDersTanimi& d : dersler) n += d.genislik;
  return n;
}

QString LYSTurTanimi::SonucTablosu(const QString& sinavNo) const {
  return QString::fromLatin1(sonucOneki) + sinavNo;
}

// The table number runs two ahead of the type: type 2 reads TabloSabit4. Type 1 takes the default
// branch. The pointer is borrowed; the session keeps the recordset.
db::Recordset* LYSTurTanimi::SabitTablosu(startup::Oturum& o) const {
  switch (no) {
    case 2: return o.TabloSabit4.get();
    case 3: return o.TabloSabit5.get();
    case 4: return o.TabloSabit6.get();
    default: return o.TabloSabit3.get();
  }
}

db::Recordset* LYSTurTanimi::CevapTablosu(startup::Oturum& o) const {
  switch (no) {
    case 2: return o.TabloCevap4.get();
    case 3: return o.TabloCevap5.get();
    case 4: return o.TabloCevap6.get();
    default: return o.TabloCevap3.get();
  }
}

// Here the table number equals the type number, unlike in the two methods above.
db::Recordset* LYSTurTanimi::GeciciTablosu(startup::Oturum& o) const {
  switch (no) {
    case 2: return o.TabloL2Gecici.get();
    case 3: return o.TabloL3Gecici.get();
    case 4: return o.TabloL4Gecici.get();
    default: return o.TabloL1Gecici.get();
  }
}

}  // namespace scoring

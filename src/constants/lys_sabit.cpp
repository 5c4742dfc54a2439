/*
 * Describes the four LYS forms as data and stores their boxes into a table row. LysFormuBul picks
 * a form, LysKutulari puts the four shared boxes before its tests, and LysAlanlariniYaz walks that
 * list, so loading and storing can follow one order.
 */
#include "constants/lys_sabit.h"

#include <array>

namespace constants {

using sinav::SinavTuru;

const LysFormu& LysFormuBul(int lys) {
  static const std::array<LysFormu, 4> formlar = {{
      {"frmSABITL1",
       SinavTuru::LYS1,
       0x008000,
       5175,
       {{0, "MatSS", "Matematik Soru Sayısı", 3, false, true},
        {1, "geoss", "Geometri Soru Sayısı", 2, false, true}}},
      {"frmSABITL2",
       SinavTuru::LYS2,
       0xC000C0,
       5745,
       {{0, "Fizss", "Fizik Soru Sayısı", 3, false, true},
        {1, "Kimss", "Kimya Soru Sayısı", 2, false, true},
        {2, "Biyss", "Biyoloji Soru Sayısı", 2, false, true}}},
      {"frmSABITL3",
       SinavTuru::LYS3,
       0x808080,
       5175,
       {{0, "TDEss", "T.D. Ede. Soru Sayısı", 3, false, true},
        {1, "Cogss", "Coğrafya 1 Soru Sayısı", 2, false, true}}},
      {"frmSABITL4",
       SinavTuru::LYS4,
       0x00C0C0,
       5745,
       {{0, "tarss", "Tarih Soru Sayısı", 3, false, true},
        {1, "Cog2ss", "Coğrafya 2 Soru Sayısı", 2, false, true},
        {2, "felss", "Felsefe Soru Sayısı", 2, false, true}}},
  }};
  // The number is clamped before it becomes an index: 0 gives the LYS1 form and 9 the LYS4 form,
  // so at() cannot throw.
  return formlar.at(std::size_t(qBound(1, lys, 4) - 1));
}

std::vector<KutuAlani> LysKutulari(int lys) {
  std::vector<KutuAlani> kutular = {{14, "s_no", "Sınav Numarası", 4, false},
                                    {13, "tarih", "Tarih", 10, false},
                                    {12, "der_adi", "Kurum Adı", 50, false},
                                    {10, "dy", "Kaç Yanlış 1 Doğruyu Götürsün?", 1, false}};
  for (const KutuAlani& t : LysFormuBul(lys).testler) kutular.push_back(t);
  return kutular;
}

void LysAlanlariniYaz(db::Recordset& tablo, int lys, const std::vector<QString>& metinler,
                      KayitSonucu& sonuc) {
  // The texts are looked up by box index, not by position in the list: s_no needs metinler[14], so
  // a vector shorter than 15 entries makes at() throw.
  for (const KutuAlani& a : LysKutulari(lys)) KutuyuYaz(tablo, a, metinler.at(std::size_t(a.kutu)), sonuc);
  (void)tablo.Set("formulmu", 0);
}

}  // namespace constants

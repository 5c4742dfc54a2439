#pragma once
// ÖSS counting and scores: the 21 sub-tests of the four answer fields, the eight test-group
// nets and the six scores by the standard-score or the shortcut method, with extra points.
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "scoring/cevap_sayimi.h"
#include "scoring/puanlama.h"

namespace db {
class Recordset;
}

namespace scoring {

using Sayi = std::optional<double>;  // a constants value; nullopt when the field holds none

// The four answer fields, in the order the sub-tests are numbered.
enum OssBlok { Say1 = 0, Soz1 = 1, Say2 = 2, Soz2 = 3 };
// Score order of OSSPuanHesapla: SÖZ-1, SAY-1, EA-1, SÖZ-2, SAY-2, EA-2.
enum OssPuan { PuanSoz1 = 0, PuanSay1, PuanEa1, PuanSoz2, PuanSay2, PuanEa2 };
// Test groups: TurNet1, SosNet1, MatNet1, FenNet1, TurNet2, SosNet2, MatNet2, FenNet2.
enum OssGrup { TurNet1 = 0, SosNet1, MatNet1, FenNet1, TurNet2, SosNet2, MatNet2, FenNet2 };

// The 21 sub-tests: results-table stem, question-count field of `sabit`, answer field, group.
struct OssAltTest {
  const char* kok;   // "MAT1": fields MAT1D, MAT1Y, MAT1N
  const char* sayi;  // "MatSS"
  OssBlok blok;
  OssGrup grup;
  const char* kutu;  // the label of its count in the constants window, with its part
};
const std::array<OssAltTest, 21>& OSSAltTestleri();

// What the run reads from the exam's `sabit` row.
struct OssSabitleri {
  short dy = 0;
  std::array<int, 21> soruSayilari{};   // in OSSAltTestleri order; an empty count is 0
  std::array<Sayi, 8> ortalama, sapma;  // in OssGrup order
  std::array<Sayi, 6> alt, ust;         // conversion bounds to 100 and 300, in OssPuan order
  Sayi formulmu, oobpSec, oobp;
};

// The 21 question counts of the current `sabit` row as the scoring takes them, in
// OSSAltTestleri order: an empty count is 0.
std::array<int, 21> OssSoruSayilari(const db::Recordset& satir);
// How many sub-tests of each answer field (OssBlok order) share its first 30-question test.
inline constexpr std::array<size_t, 4> kOssIlkTestAltTestleri = {2, 1, 2, 3};

// Sub-test ranges of the four answer fields (60 positions each) from the question counts.
std::array<std::vector<AltTestAraligi>, 4> OssAltTestAraliklari(const std::array<int, 21>& sayilar);

// The counting of one sheet.
struct OssSayim {
  std::array<BlokSayimi, 4> bloklar;  // in OssBlok order; sub-tests in OSSAltTestleri order
  DogruYanlis AltTest(int i) const;   // i: 0..20
};

// Counts the four answer fields against the four keys (both in OssBlok order). Returns false
// when a key character is faulty at a marked position inside a sub-test.
bool OSSCevapSay(const std::array<QString, 4>& cevaplar, const std::array<QString, 4>& anahtarlar,
                 const std::array<std::vector<AltTestAraligi>, 4>& araliklar,
                 const KabulSiklari& kabul, OssSayim& sayim);

// The nets of one sheet: 21 sub-test nets and the four totals, each Net of its counts.
struct OssNetleri {
  std::array<double, 21> altTest{};
  std::array<double, 4> toplam{};  // OssBlok order: SAY1N, SOZ1N, SAY2N, SOZ2N
  std::array<double, 8> grup{};    // test-group nets, sums of sub-test nets
};
OssNetleri OssNetHesapla(const OssSayim& sayim, short dy);

// The six scores (OssPuan order) from the eight test-group nets. Double precision, unrounded;
// a score that rests on an empty constant is nullopt.
std::array<Sayi, 6> OSSPuanHesapla(const std::array<double, 8>& grupNetleri,
                                   const OssSabitleri& sabitler);

}  // namespace scoring

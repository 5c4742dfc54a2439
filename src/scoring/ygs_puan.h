#pragma once
// YGS counting and scores: the nine sub-tests of the two answer strings (Sayısal: Matematik and
// Fen blocks, Sözel: Türkçe and Sosyal blocks, 50 positions each), their nets, the four test
// nets and the six scores by the simple or the shortcut formula.
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "scoring/cevap_sayimi.h"

namespace db {
class Recordset;
}

namespace scoring {

// The two answer strings, in the order the sub-tests are numbered.
enum YgsBlok { YgsSay = 0, YgsSoz = 1 };
// The four tests of the score formulas.
enum YgsTest { TestT = 0, TestM, TestS, TestF };

// The nine sub-tests: results-table stem, question-count field of `sabit2`, answer string, test.
struct YgsAltTest {
  const char* kok;   // "MAT1": fields MAT1D, MAT1Y, MAT1N
  const char* sayi;  // "MatSS"
  YgsBlok blok;
  YgsTest test;
  const char* kutu;  // the label of its count in the constants window
};
// Matematik, Geometri, Fizik, Kimya, Biyoloji (Sayısal), Türkçe, Tarih, Coğrafya, Felsefe (Sözel).
const std::array<YgsAltTest, 9>& YGSAltTestleri();

// What the run reads from the exam's `sabit2` row.
struct YgsSabitleri {
  short dy = 0;
  std::array<int, 9> soruSayilari{};  // in YGSAltTestleri order; an empty count is 0
  int formulmu = 0;                   // 0 the simple formula, 1 the shortcut formula
};

// Reads the current `sabit2` row. nullopt when the row cannot score: `dy` empty or out of range,
// `formulmu` neither 0 nor 1 (no formula would apply), or question counts whose sub-tests reach
// past position 100 of their string (those questions would never be counted). In the last two
// cases the row is there but wrong, and `hata` (when given) receives the message naming why.
std::optional<YgsSabitleri> YgsSabitleriniOku(const db::Recordset& satir, QString* hata = nullptr);
// The nine question counts of the current `sabit2` row as the scoring takes them, in
// YGSAltTestleri order: an empty count is 0.
std::array<int, 9> YgsSoruSayilari(const db::Recordset& satir);
// The `sabit2` fields YgsSabitleriniOku reads.
const std::vector<const char*>& YgsSabitAlanlari();

// Sub-test ranges of the two strings (YgsBlok order): Sayısal Matematik, Geometri from 1 and
// Fizik, Kimya, Biyoloji from 51 (or after Matematik and Geometri, should they pass 50); Sözel
// Türkçe from 1 and Tarih, Coğrafya, Felsefe from 51 (or after Türkçe).
std::array<std::vector<AltTestAraligi>, 2> YgsAltTestAraliklari(const std::array<int, 9>& sayilar);

// The nets of one sheet, from the counts in YGSAltTestleri order.
struct YgsNetleri {
  std::array<double, 9> altTest{};
  std::array<double, 2> toplam{};  // SAY1N, SOZ1N: nets of the summed counts
  std::array<double, 4> test{};    // T, M, S, F: sums of sub-test nets
};
YgsNetleri YgsNetHesapla(const std::array<DogruYanlis, 9>& sayim, short dy);

// The six scores YGS1..YGS6 from the test nets, each held to 100..500 (above 500 gives 500,
// then below 100 gives 100). Under the simple formula a test whose question counts add up to 0
// adds nothing.
std::array<double, 6> YGSPuanHesapla(int formulmu, const std::array<double, 4>& testNetleri,
                                     const std::array<int, 9>& sayilar);

}  // namespace scoring

/*
 * Turns the exam's constants and one sheet's sub-test counts into nets and the six YGS scores.
 * YgsSabitleriniOku reads and checks the row, YgsAltTestAraliklari places the sub-tests in the two
 * strings, YgsNetHesapla groups their counts into nets, and YGSPuanHesapla weighs the four test
 * nets. The table in YGSAltTestleri ties these steps together, because counts, nets and question
 * numbers are all indexed in its order. Nothing is kept between calls except the constant tables.
 */
#include "scoring/ygs_puan.h"

#include <algorithm>

#include "platform/db/recordset.h"
#include "platform/text/basic.h"
#include "scoring/puanlama.h"

namespace scoring {

namespace {

// Gives nullopt both for Null and for a value that does not convert to a number; callers decide
// whether that means 0 or a refused row.
std::optional<double> SayiOku(const db::Recordset& r, const char* alan) {
  const db::Value v = r.Get(QString::fromLatin1(alan));
  if (db::IsNull(v)) return std::nullopt;
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok ? std::optional<double>(d) : std::nullopt;
}

// Weights of the simple formula (a T, b M, c S, d F), each row summing to 10.
constexpr double kBasit[6][4] = {{2, 4, 1, 3},     {2, 3, 1, 4},     {4, 2, 3, 1},
                                 {3, 2, 4, 1},     {3.7, 3.3, 2, 1}, {3.3, 3.7, 1, 2}};
// The shortcut formula: K, then a T, b M, c S, d F.
constexpr double kKisayol[6][5] = {{98.196, 2.569, 3.759, 1.03, 2.684},
                                   {98.191, 2.582, 2.833, 1.036, 3.595},
                                   {96.22, 4.714, 1.725, 2.837, 0.822},
                                   {96.254, 3.618, 1.764, 3.87, 0.839},
                                   {96.832, 4.413, 2.909, 1.923, 0.834},
                                   {97.58, 4.068, 3.301, 0.982, 1.706}};

}  // namespace

// The order is fixed: five Sayısal entries, then four Sözel ones. YGSPuanHesapla and
// YgsAltTestAraliklari use literal indexes into it, such as s[5] for Türkçe.
const std::array<YgsAltTest, 9>& YGSAltTestleri() {
  static const std::array<YgsAltTest, 9> t = {{
      {"MAT1", "MatSS", YgsSay, TestM, "Matematik Soru Sayısı"},
      {"GEO1", "geoss", YgsSay, TestM, "Geometri Soru Sayısı"},
      {"FIZ1", "fizikss", YgsSay, TestF, "Fizik Soru Sayısı"},
      {"KIM1", "kimyass", YgsSay, TestF, "Kimya Soru Sayısı"},
      {"BIY1", "biyoss", YgsSay, TestF, "Biyoloji Soru Sayısı"},
      {"TUR1", "TurSS", YgsSoz, TestT, "Türkçe Soru Sayısı"},
      {"TAR1", "tarss", YgsSoz, TestS, "Tarih Soru Sayısı"},
      {"COG1", "Cogss", YgsSoz, TestS, "Coğrafya Soru Sayısı"},
      {"FEL1", "felss", YgsSoz, TestS, "Felsefe Soru Sayısı"},
  }};
  return t;
}

// The count fields come from the sub-test table, so this list and YgsSoruSayilari name the same
// fields.
const std::vector<const char*>& YgsSabitAlanlari() {
  static const std::vector<const char*> a = [] {
    std::vector<const char*> v = {"dy", "formulmu"};
    for (const YgsAltTest& t : YGSAltTestleri()) v.push_back(t.sayi);
    return v;
  }();
  return a;
}

std::array<int, 9> YgsSoruSayilari(const db::Recordset& r) {
  std::array<int, 9> sayilar{};
  for (size_t i = 0; i < 9; ++i) {
    // Halves round to the even number, so 32.5 counts as 32. The clamp keeps the conversion to int
    // in range, and 999 still fails the later check against 100 positions.
    const std::optional<double> s = SayiOku(r, YGSAltTestleri()[i].sayi);
    // An empty count is 0, so that an empty box does not empty every score.
    sayilar[i] = s ? int(std::clamp(text::RoundHalfEven(*s), -999.0, 999.0)) : 0;
  }
  return sayilar;
}

// A refused `dy` returns without touching `hata`; the other two refusals set it.
std::optional<YgsSabitleri> YgsSabitleriniOku(const db::Recordset& r, QString* hata) {
  auto hatali = [hata](const QString& neden) -> std::optional<YgsSabitleri> {
    if (hata) *hata = neden;
    return std::nullopt;
  };
  YgsSabitleri c;
  const std::optional<double> dy = SayiOku(r, "dy");
  const std::optional<short> dy16 = dy ? text::ToInteger16(*dy) : std::nullopt;
  if (!dy16) return std::nullopt;
  c.dy = *dy16;
  const std::optional<double> formul = SayiOku(r, "formulmu");
  // Compared before the cast, so that 0.5 is refused and not cut down to formula 0.
  if (!formul || (*formul != 0 && *formul != 1))
    return hatali(QStringLiteral("Bu sınava ait sabit değerlerde formül seçimi geçersiz."));
  c.formulmu = int(*formul);
  c.soruSayilari = YgsSoruSayilari(r);
  // Checks the placed ranges, not the plain sums. Counts of 40 and 20, then three of 15, start the
  // sciences at 61 and end them at 105, so the row is refused.
  const std::array<std::vector<AltTestAraligi>, 2> bloklar = YgsAltTestAraliklari(c.soruSayilari);
  const char* const blokAdlari[2] = {"Sayısal", "Sözel"};
  for (size_t b = 0; b < bloklar.size(); ++b)
    for (const AltTestAraligi& a : bloklar[b])
      if (a.son > 100)
        return hatali(QStringLiteral("Bu sınava ait %1 soru sayıları 100 soruluk cevap alanını aşıyor.")
                          .arg(QString::fromUtf8(blokAdlari[b])));
  return c;
}

// The 2 and the 1 tell how many leading counts form the first test of the string; the rest start
// after position 50 at the earliest.
std::array<std::vector<AltTestAraligi>, 2> YgsAltTestAraliklari(const std::array<int, 9>& s) {
  return {AltTestAraliklari({s[0], s[1], s[2], s[3], s[4]}, 2, 50),
          AltTestAraliklari({s[5], s[6], s[7], s[8]}, 1, 50)};
}

YgsNetleri YgsNetHesapla(const std::array<DogruYanlis, 9>& sayim, short dy) {
  YgsNetleri n;
  std::array<DogruYanlis, 2> toplam{};
  // Each sub-test feeds two groupings: its net goes to its test for the scores, its raw counts to
  // its string for the section net.
  for (size_t i = 0; i < 9; ++i) {
    const YgsAltTest& t = YGSAltTestleri()[i];
    n.altTest[i] = Net(sayim[i].dogru, sayim[i].yanlis, dy);
    n.test[t.test] += n.altTest[i];
    toplam[t.blok].dogru += sayim[i].dogru;
    toplam[t.blok].yanlis += sayim[i].yanlis;
  }
  // A section net is the net of its summed counts, not the sum of its sub-test nets.
  for (size_t b = 0; b < 2; ++b) n.toplam[b] = Net(toplam[b].dogru, toplam[b].yanlis, dy);
  return n;
}

// Any `formulmu` other than 0 takes the shortcut formula; YgsSabitleriniOku lets only 0 and 1
// through.
std::array<double, 6> YGSPuanHesapla(int formulmu, const std::array<double, 4>& net,
                                     const std::array<int, 9>& s) {
  std::array<double, 6> puan{};
  if (formulmu == 0) {
    // Each test scaled to 40 questions; a test without questions adds nothing.
    auto olcek = [](int soru) { return soru != 0 ? 40.0 / soru : 0.0; };
    // Factors stand in YgsTest order T, M, S, F. A test of 20 questions gets 2, so 10 nets weigh
    // as 20.
    const double f[4] = {olcek(s[5]), olcek(s[0] + s[1]), olcek(s[6] + s[7] + s[8]),
                         olcek(s[2] + s[3] + s[4])};
    for (size_t p = 0; p < 6; ++p) {
      puan[p] = 100;
      // With 40 questions per test and nets T 30, M 20, S 10, F 0, the first score is 100 + 60 +
      // 80 + 10 = 250.
      for (size_t t = 0; t < 4; ++t) puan[p] += kBasit[p][t] * net[t] * f[t];
    }
  } else {
    for (size_t p = 0; p < 6; ++p) {
      puan[p] = kKisayol[p][0];
      // Column 0 is the starting value, hence t + 1. The nets go in unscaled, so the question
      // counts play no part here.
      for (size_t t = 0; t < 4; ++t) puan[p] += kKisayol[p][t + 1] * net[t];
    }
  }
  // The shortcut formula needs both limits: no nets at all give 98.196 for the first score, raised
  // to 100, and 40 nets in each test give 500.14 for the third, cut to 500.
  for (double& p : puan) {
    if (p > 500) p = 500;
    if (p < 100) p = 100;
  }
  return puan;
}

}  // namespace scoring

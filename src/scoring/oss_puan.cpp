/*
 * Turns the four answer fields of a sheet into 21 sub-test counts, their nets and six scores. The
 * table in OSSAltTestleri fixes one numbering that the question counts, the counting and the nets
 * share. Question counts become position ranges, OSSCevapSay counts the marks inside them,
 * OssNetHesapla reduces the counts to nets, and OSSPuanHesapla weighs the eight group nets into
 * scores. Nothing is kept between sheets, and a missing constant travels as an empty optional up
 * to the score that rests on it.
 */
#include "scoring/oss_puan.h"

#include "sinav/puan_formulleri.h"

#include <algorithm>

#include "platform/db/recordset.h"
#include "platform/text/basic.h"

namespace scoring {

const std::array<OssAltTest, 21>& OSSAltTestleri() {
  // Rows must stay grouped by answer field: kIlkAltTest and the literal indexes in
  // OssAltTestAraliklari rely on the fields starting at 0, 5, 9 and 14.
  static const std::array<OssAltTest, 21> t = {{
      {"MAT1", "MatSS", Say1, MatNet1, "1. Bölüm Matematik Soru Sayısı"},
      {"GEO1", "geoss", Say1, MatNet1, "1. Bölüm Geometri Soru Sayısı"},
      {"FIZ1", "fizikss", Say1, FenNet1, "1. Bölüm Fizik Soru Sayısı"},
      {"KIM1", "kimyass", Say1, FenNet1, "1. Bölüm Kimya Soru Sayısı"},
      {"BIY1", "biyoss", Say1, FenNet1, "1. Bölüm Biyoloji Soru Sayısı"},
      {"TUR1", "TurSS", Soz1, TurNet1, "1. Bölüm Türkçe Soru Sayısı"},
      {"TAR1", "tarss", Soz1, SosNet1, "1. Bölüm Tarih Soru Sayısı"},
      {"COG1", "Cogss", Soz1, SosNet1, "1. Bölüm Coğrafya Soru Sayısı"},
      {"FEL1", "felss", Soz1, SosNet1, "1. Bölüm Felsefe Soru Sayısı"},
      {"MAT2", "Mat2", Say2, MatNet2, "2. Bölüm Matematik Soru Sayısı"},
      {"GEO2", "Geo2", Say2, MatNet2, "2. Bölüm Geometri Soru Sayısı"},
      {"FIZ2", "fiz2", Say2, FenNet2, "2. Bölüm Fizik Soru Sayısı"},
      {"KIM2", "kim2", Say2, FenNet2, "2. Bölüm Kimya Soru Sayısı"},
      {"BIY2", "biy2", Say2, FenNet2, "2. Bölüm Biyoloji Soru Sayısı"},
      {"TUR2", "Tur2", Soz2, TurNet2, "2. Bölüm Türk D. E. Soru Sayısı"},
      {"COG2", "Cog2", Soz2, TurNet2, "2. Bölüm T. Coğrafyası Soru Say."},
      {"PSI2", "Psi2", Soz2, TurNet2, "2. Bölüm Psikoloji Soru Sayısı"},
      {"TAR2", "Tar2", Soz2, SosNet2, "2. Bölüm Tarih Soru Sayısı"},
      {"UCOG2", "Ucog2", Soz2, SosNet2, "2. Bölüm Ü. Coğrafyası Soru Say."},
      {"SOS2", "Sos2", Soz2, SosNet2, "2. Bölüm Sosyoloji Soru Sayısı"},
      {"MAN2", "Man2", Soz2, SosNet2, "2. Bölüm Mantık Soru Sayısı"},
  }};
  return t;
}

std::array<int, 21> OssSoruSayilari(const db::Recordset& r) {
  std::array<int, 21> sayilar{};
  for (size_t i = 0; i < 21; ++i) {
    const db::Value v = r.Get(QString::fromLatin1(OSSAltTestleri()[i].sayi));
    bool ok = false;
    // Text that is no number leaves ok false and gives 0. A count of 2.5 rounds to 2 and 3.5 to 4;
    // the clamp comes before the cast so that a huge value still fits an int.
    const double d = db::IsNull(v) ? 0 : v.toDouble(&ok);
    // An empty count is 0, so that an empty box does not empty the sub-tests after it.
    sayilar[i] = ok ? int(std::clamp(text::RoundHalfEven(d), -999.0, 999.0)) : 0;
  }
  return sayilar;
}

std::array<std::vector<AltTestAraligi>, 4> OssAltTestAraliklari(const std::array<int, 21>& s) {
  // Sub-tests of the first 30-question test of each field, then those of the second.
  const std::array<size_t, 4>& ilk = kOssIlkTestAltTestleri;
  // The counts 2, 1, 2 and 3 in ilk split each field where its group column changes: MAT1 and GEO1
  // feed MatNet1, the three after them FenNet1. Changing one without the other would mix the
  // groups.
  return {AltTestAraliklari({s[0], s[1], s[2], s[3], s[4]}, int(ilk[0]), 30),
          AltTestAraliklari({s[5], s[6], s[7], s[8]}, int(ilk[1]), 30),
          AltTestAraliklari({s[9], s[10], s[11], s[12], s[13]}, int(ilk[2]), 30),
          AltTestAraliklari({s[14], s[15], s[16], s[17], s[18], s[19], s[20]}, int(ilk[3]), 30)};
}

namespace {
// Index of the first sub-test of each answer field in OSSAltTestleri order.
constexpr std::array<int, 4> kIlkAltTest = {0, 5, 9, 14};
}  // namespace

DogruYanlis OssSayim::AltTest(int i) const {
  // Sub-test 15 (COG2) lies in Soz2, whose first index is 14, so it is read from altTestler[1] of
  // that field.
  const OssBlok b = OSSAltTestleri()[size_t(i)].blok;
  return bloklar[b].altTestler[size_t(i - kIlkAltTest[b])];
}

bool OSSCevapSay(const std::array<QString, 4>& cevaplar, const std::array<QString, 4>& anahtarlar,
                 const std::array<std::vector<AltTestAraligi>, 4>& araliklar,
                 const KabulSiklari& kabul, OssSayim& sayim) {
  // Stops at the first field that fails, so after false the later entries of sayim.bloklar are not
  // those of this sheet.
  for (int b = 0; b < 4; ++b)
    if (!BlokSay(cevaplar[b], anahtarlar[b], 60, araliklar[b], kabul, sayim.bloklar[b]))
      return false;
  return true;
}

OssNetleri OssNetHesapla(const OssSayim& sayim, short dy) {
  OssNetleri n;
  for (int i = 0; i < 21; ++i) {
    const DogruYanlis d = sayim.AltTest(i);
    // Net stops at 0 per sub-test. With dy 4, a sub-test of 0 right and 4 wrong nets 0 beside one
    // of 10 right, which sums to 10, while the field total of 10 right and 4 wrong gives 9.
    n.altTest[i] = Net(d.dogru, d.yanlis, dy);
    n.grup[OSSAltTestleri()[size_t(i)].grup] += n.altTest[i];
  }
  // A total is the net of the field's total counts, not the sum of its sub-test nets.
  for (int b = 0; b < 4; ++b)
    n.toplam[b] = Net(sayim.bloklar[b].toplam.dogru, sayim.bloklar[b].toplam.yanlis, dy);
  return n;
}

namespace {

// Weights of the standard scores: one table with the what-if calculator.
constexpr const auto& kAgirlik = sinav::kOssAgirlik;

// Shortcut method: constant, then the coefficients of the test-group nets (OssGrup order).
constexpr double kKisayolSabit[6] = {127.05, 128.37, 126.45, 123.63, 115.23, 120.12};
// For the first row, a net of 30 in each of the first four groups gives 127.05 + 30 * 5.765 = 300.
constexpr double kKisayol[6][8] = {
    {2.549, 1.886, 0.682, 0.648, 0, 0, 0, 0},          // SÖZ-1
    {0.75, 0.527, 2.226, 2.218, 0, 0, 0, 0},           // SAY-1
    {2.128, 0.842, 2.138, 0.677, 0, 0, 0, 0},          // EA-1
    {1.219, 0.901, 0.653, 0.62, 1.323, 1.163, 0, 0},   // SÖZ-2
    {0.801, 0.563, 1.191, 1.187, 0, 0, 1.372, 1.045},  // SAY-2
    {1.056, 0.838, 1.061, 0.672, 1.149, 0, 1.22, 0},   // EA-2
};

// An empty value selects the shortcut method and adds the extra points: only a stored 0 is 0.
bool SifirDegil(const Sayi& s) { return !s || *s != 0; }

}  // namespace

std::array<Sayi, 6> OSSPuanHesapla(const std::array<double, 8>& net, const OssSabitleri& c) {
  std::array<Sayi, 6> puan;
  if (SifirDegil(c.formulmu)) {
    for (int p = 0; p < 6; ++p) {
      double s = kKisayolSabit[p];
      for (int g = 0; g < 8; ++g) s += kKisayol[p][g] * net[size_t(g)];
      puan[size_t(p)] = s;
    }
  } else {
    // A net of 20 with mean 10 and deviation 5 becomes 50 + 10 * 10 / 5 = 70. An empty mean, or an
    // empty or zero deviation, leaves the group without a standard score.
    std::array<Sayi, 8> std;
    for (int g = 0; g < 8; ++g)
      if (c.ortalama[size_t(g)] && c.sapma[size_t(g)] && *c.sapma[size_t(g)] != 0)
        std[size_t(g)] = 50 + 10 * (net[size_t(g)] - *c.ortalama[size_t(g)]) / *c.sapma[size_t(g)];
    for (int p = 0; p < 6; ++p) {
      Sayi w = 0.0;
      for (int g = 0; g < 8 && w; ++g) {
        // Skipping zero weights first means a group without a standard score empties just the
        // scores that use it.
        if (kAgirlik[size_t(p)][size_t(g)] == 0) continue;
        if (!std[size_t(g)])
          w.reset();
        else
          *w += kAgirlik[size_t(p)][size_t(g)] * *std[size_t(g)];
      }
      const Sayi& alt = c.alt[size_t(p)];
      const Sayi& ust = c.ust[size_t(p)];
      if (!w || !alt || !ust || *ust == *alt) continue;
      // A weighted sum of 60 between bounds 40 and 80 gives 100 + 200 * 20 / 40 = 200; sums
      // outside the bounds are held at 100 or 300.
      double s = 100 + 200 * (*w - *alt) / (*ust - *alt);
      if (s > 300) s = 300;
      if (s < 100) s = 100;
      puan[size_t(p)] = s;
    }
  }
  if (SifirDegil(c.oobpSec)) {
    for (Sayi& p : puan) {
      if (!p) continue;
      // Extra points that are selected but empty clear the score instead of counting as 0.
      if (!c.oobp) {
        p.reset();
        continue;
      }
      *p += *c.oobp;
      if (*p > 300) *p = 300;
    }
  }
  return puan;
}

}  // namespace scoring

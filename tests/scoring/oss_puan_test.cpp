// The six ÖSS scores from the test-group nets.
#include "scoring/oss_puan.h"

#include <gtest/gtest.h>

namespace scoringtest {
namespace {

using scoring::MatNet1;
using scoring::MatNet2;
using scoring::OssNetHesapla;
using scoring::OssNetleri;
using scoring::OSSPuanHesapla;
using scoring::OssSabitleri;
using scoring::OssSayim;
using scoring::PuanEa1;
using scoring::PuanEa2;
using scoring::PuanSay1;
using scoring::PuanSay2;
using scoring::PuanSoz1;
using scoring::PuanSoz2;
using scoring::Say1;
using scoring::Say2;
using scoring::Sayi;
using scoring::Soz1;
using scoring::Soz2;
using scoring::TurNet1;

// Mean 0 and deviation 10 in every group make each standard score 50 + net, and the bounds of
// the constants form (W at nets 0 and 30) are then 110 and 176 for every score (weights sum 2.2).
OssSabitleri StandartSabitler() {
  OssSabitleri c;
  c.formulmu = 0;
  c.oobpSec = 0;
  c.oobp = 0;
  for (size_t g = 0; g < 8; ++g) {
    c.ortalama[g] = 0;
    c.sapma[g] = 10;
  }
  for (size_t p = 0; p < 6; ++p) {
    c.alt[p] = 110;
    c.ust[p] = 176;
  }
  return c;
}

std::array<double, 8> Hepsi(double net) {
  std::array<double, 8> n;
  n.fill(net);
  return n;
}

TEST(OSSPuanHesapla, StandardConversionAndLimits) {
  const OssSabitleri c = StandartSabitler();
  struct {
    double net;
    double puan;
  } cases[] = {{0, 100}, {30, 300}, {15, 200}, {-5, 100}, {40, 300}};
  for (const auto& k : cases) {
    const auto p = OSSPuanHesapla(Hepsi(k.net), c);
    for (size_t i = 0; i < 6; ++i) {
      ASSERT_TRUE(p[i].has_value());
      EXPECT_DOUBLE_EQ(*p[i], k.puan) << "net " << k.net << " score " << i;
    }
  }
}

TEST(OSSPuanHesapla, StandardWeightsPerScore) {
  // Only TurNet1 = 20: std 70, W = weight * 70 + 50 * (2.2 - weight).
  OssSabitleri c = StandartSabitler();
  std::array<double, 8> n{};
  n[TurNet1] = 20;
  const auto p = OSSPuanHesapla(n, c);
  const double agirlik[6] = {1, 0.3, 0.8, 0.5, 0.3, 0.4};  // Türkçe-1 weight of each score
  for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(*p[i], 100 + 200 * (agirlik[i] * 20) / 66, 1e-9) << i;
  // Only MatNet2 = 30 reaches SAY-2 and EA-2 alone.
  n = {};
  n[MatNet2] = 30;
  const auto q = OSSPuanHesapla(n, c);
  EXPECT_DOUBLE_EQ(*q[PuanSoz1], 100);
  EXPECT_DOUBLE_EQ(*q[PuanSoz2], 100);
  EXPECT_NEAR(*q[PuanSay2], 100 + 200 * (0.5 * 30) / 66, 1e-9);
  EXPECT_NEAR(*q[PuanEa2], 100 + 200 * (0.45 * 30) / 66, 1e-9);
}

TEST(OSSPuanHesapla, ShortcutAtZeroNets) {
  OssSabitleri c = StandartSabitler();
  c.formulmu = 1;
  const auto p = OSSPuanHesapla(Hepsi(0), c);
  EXPECT_DOUBLE_EQ(*p[PuanSay1], 128.37);
  EXPECT_DOUBLE_EQ(*p[PuanSoz1], 127.05);
  EXPECT_DOUBLE_EQ(*p[PuanEa1], 126.45);
  EXPECT_DOUBLE_EQ(*p[PuanSay2], 115.23);
  EXPECT_DOUBLE_EQ(*p[PuanSoz2], 123.63);
  EXPECT_DOUBLE_EQ(*p[PuanEa2], 120.12);
  // No limit of its own: nets of 60 everywhere go past 300.
  EXPECT_GT(*OSSPuanHesapla(Hepsi(60), c)[PuanSay1], 300);
  // An empty formulmu picks the shortcut too.
  c.formulmu.reset();
  EXPECT_DOUBLE_EQ(*OSSPuanHesapla(Hepsi(0), c)[PuanSay1], 128.37);
}

TEST(OSSPuanHesapla, ExtraPoints) {
  OssSabitleri c = StandartSabitler();
  c.oobpSec = 1;
  c.oobp = 20;
  // 290 needs W = 110 + 66 * 0.95: nets of 28.5 everywhere.
  EXPECT_DOUBLE_EQ(*OSSPuanHesapla(Hepsi(28.5), c)[PuanSay1], 300);
  EXPECT_DOUBLE_EQ(*OSSPuanHesapla(Hepsi(0), c)[PuanSay1], 120);
  c.oobp = -30;  // no lower limit at this step
  EXPECT_DOUBLE_EQ(*OSSPuanHesapla(Hepsi(0), c)[PuanSay1], 70);
  c.oobpSec = 0;  // ignored when not chosen
  EXPECT_DOUBLE_EQ(*OSSPuanHesapla(Hepsi(0), c)[PuanSay1], 100);
  c.oobpSec.reset();  // empty adds them
  c.oobp = 5;
  EXPECT_DOUBLE_EQ(*OSSPuanHesapla(Hepsi(0), c)[PuanSay1], 105);
  c.oobp.reset();  // ... and an empty amount empties every score
  for (const Sayi& p : OSSPuanHesapla(Hepsi(0), c)) EXPECT_FALSE(p.has_value());
}

TEST(OSSPuanHesapla, EmptyConstantEmptiesOnlyItsScores) {
  OssSabitleri c = StandartSabitler();
  c.sapma[MatNet2].reset();  // used by SAY-2 and EA-2 only
  auto p = OSSPuanHesapla(Hepsi(0), c);
  EXPECT_TRUE(p[PuanSoz1] && p[PuanSay1] && p[PuanEa1] && p[PuanSoz2]);
  EXPECT_FALSE(p[PuanSay2].has_value());
  EXPECT_FALSE(p[PuanEa2].has_value());
  c = StandartSabitler();
  c.ust[PuanEa1].reset();
  p = OSSPuanHesapla(Hepsi(0), c);
  EXPECT_FALSE(p[PuanEa1].has_value());
  EXPECT_TRUE(p[PuanSay1].has_value());
}

TEST(OssNetHesapla, TotalIsNotTheSumOfSubTestNets) {
  // dy 4: MAT1 0 right 8 wrong, GEO1 5 right: MAT1N 0, GEO1N 5, MatNet1 5, SAY1N 5 - 8/4 = 3.
  OssSayim s;
  s.bloklar[Say1].altTestler = {{0, 8}, {5, 0}, {0, 0}, {0, 0}, {0, 0}};
  s.bloklar[Say1].toplam = {5, 8};
  s.bloklar[Soz1].altTestler.assign(4, {});
  s.bloklar[Say2].altTestler.assign(5, {});
  s.bloklar[Soz2].altTestler.assign(7, {});
  const OssNetleri n = OssNetHesapla(s, 4);
  EXPECT_DOUBLE_EQ(n.altTest[0], 0);
  EXPECT_DOUBLE_EQ(n.altTest[1], 5);
  EXPECT_DOUBLE_EQ(n.grup[MatNet1], 5);
  EXPECT_DOUBLE_EQ(n.toplam[Say1], 3);
}

}  // namespace
}  // namespace scoringtest

// YGS counting, nets and scores: the sub-test ranges, the judging of the two strings, the six
// scores under both formulas and the constants that cannot score.
#include "scoring/ygs_puan.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "startup/duzenler.h"
#include "startup/tablo_olustur.h"
#include "support/temp_folder.h"

namespace scoringtest {
namespace {

using scoring::AltTestAraligi;
using scoring::BlokSay;
using scoring::BlokSayimi;
using scoring::DogruYanlis;
using scoring::SoruSonucu;

// MatSS, geoss, fizikss, kimyass, biyoss, TurSS, tarss, Cogss, felss of the worked exam.
constexpr std::array<int, 9> kSayilar = {30, 10, 14, 12, 14, 40, 15, 10, 15};

// Counts of the worked sheet in YGSAltTestleri order.
constexpr std::array<DogruYanlis, 9> kSayim = {{{20, 4}, {5, 2}, {7, 4}, {5, 0}, {6, 8},
                                                {30, 8}, {10, 4}, {6, 0}, {8, 4}}};

void PuanlarEsit(const std::array<double, 6>& puan, const std::array<double, 6>& beklenen) {
  for (size_t p = 0; p < 6; ++p)
    EXPECT_FLOAT_EQ(float(puan[p]), float(beklenen[p])) << "YGS" << p + 1;
}

TEST(YgsPuan, WorkedSheetUnderBothFormulas) {
  const scoring::YgsNetleri net = scoring::YgsNetHesapla(kSayim, 4);
  EXPECT_EQ(net.test, (std::array<double, 4>{28, 23.5, 22, 15}));  // T, M, S, F
  EXPECT_DOUBLE_EQ(net.toplam[scoring::YgsSay], 38.5);
  EXPECT_DOUBLE_EQ(net.toplam[scoring::YgsSoz], 50);
  EXPECT_DOUBLE_EQ(net.altTest[4], 4);  // Biyoloji 6 - 8/4
  PuanlarEsit(scoring::YGSPuanHesapla(0, net.test, kSayilar),
              {317, 308.5, 340, 334, 340.15, 331.35});
  PuanlarEsit(scoring::YGSPuanHesapla(1, net.test, kSayilar),
              {321.3845, 313.7795, 343.4935, 336.737, 343.5735, 336.2515});
}

TEST(YgsPuan, RangeAndSectionNets) {
  // The shortcut formula at all nets 40: YGS2 and YGS3 pass 500, the others stay below it.
  PuanlarEsit(scoring::YGSPuanHesapla(1, {40, 40, 40, 40}, kSayilar),
              {499.876, 500, 500, 499.894, 499.992, 499.86});
  // No right answer: 100 everywhere, under both formulas (the shortcut constants lie below).
  for (int formul : {0, 1})
    PuanlarEsit(scoring::YGSPuanHesapla(formul, {0, 0, 0, 0}, kSayilar),
                {100, 100, 100, 100, 100, 100});
  // Matematik 10/0 with Geometri 0/8: M is 10, the Sayısal net the net of 10 and 8.
  std::array<DogruYanlis, 9> sayim{};
  sayim[0] = {10, 0};
  sayim[1] = {0, 8};
  const scoring::YgsNetleri net = scoring::YgsNetHesapla(sayim, 4);
  EXPECT_DOUBLE_EQ(net.test[scoring::TestM], 10);
  EXPECT_DOUBLE_EQ(net.altTest[1], 0);
  EXPECT_DOUBLE_EQ(net.toplam[scoring::YgsSay], 8);
  // The simple formula with no Sosyal questions: that test adds nothing, nothing divides by 0.
  std::array<int, 9> sosyalsiz = kSayilar;
  sosyalsiz[6] = sosyalsiz[7] = sosyalsiz[8] = 0;
  PuanlarEsit(scoring::YGSPuanHesapla(0, {28, 23.5, 7, 15}, sosyalsiz),
              {295, 286.5, 274, 246, 296.15, 309.35});
}

// One position of a string of the worked exam, as the judging leaves it.
struct Yargi {
  const char* ad;
  int blok;  // YgsBlok
  int soru;
  QChar anahtar, isaret;
  int altTest;  // index of the range counted in; -1 none
  SoruSonucu sonuc;
  QChar isaretli;
};

TEST(YgsPuan, RangesAndJudging) {
  const auto a = scoring::YgsAltTestAraliklari(kSayilar);
  auto aralik = [](const AltTestAraligi& r) { return std::pair(r.ilk, r.son); };
  // Sayısal: Matematik 1..30, Geometri 31..40, filler 41..50, Fizik from 51.
  EXPECT_EQ(aralik(a[0][1]), std::pair(31, 40));
  EXPECT_EQ(aralik(a[0][2]), std::pair(51, 64));
  EXPECT_EQ(aralik(a[0][4]), std::pair(77, 90));
  // Sözel: Türkçe 1..40, filler 41..50, Tarih from 51.
  EXPECT_EQ(aralik(a[1][0]), std::pair(1, 40));
  EXPECT_EQ(aralik(a[1][1]), std::pair(51, 65));
  EXPECT_EQ(aralik(a[1][3]), std::pair(76, 90));
  // Türkçe of 55 leaves no filler: Tarih starts at 56.
  std::array<int, 9> uzun = kSayilar;
  uzun[5] = 55;
  EXPECT_EQ(aralik(scoring::YgsAltTestAraliklari(uzun)[1][1]), std::pair(56, 70));

  const Yargi cases[] = {
      {"two-option key takes B", 1, 5, 'F', 'B', 0, SoruSonucu::Dogru, 'B'},
      {"two-option key refuses C", 1, 5, 'F', 'C', 0, SoruSonucu::Yanlis, 'c'},
      {"blank key cancels a mark", 1, 5, ' ', 'C', -1, SoruSonucu::Yok, 'c'},
      {"case matters", 1, 5, 'A', 'a', 0, SoruSonucu::Yanlis, 'a'},
      {"X counts a blank right", 0, 35, 'X', ' ', 1, SoruSonucu::Dogru, ' '},
      {"X on a filler counts nothing", 0, 45, 'X', 'A', -1, SoruSonucu::Yok, ' '},
      {"a mark on a filler", 1, 45, 'A', 'A', -1, SoruSonucu::Yok, ' '},
      {"P accepts no mark", 0, 51, 'P', 'A', 2, SoruSonucu::Yanlis, 'a'},
      {"a mark in the tail", 0, 95, 'A', 'A', -1, SoruSonucu::Yok, ' '},
      {"a faulty key on a filler is no fault", 1, 41, 'Z', 'A', -1, SoruSonucu::Yok, ' '},
      {"a faulty key left blank is no fault", 1, 3, 'Z', ' ', -1, SoruSonucu::Yok, ' '},
  };
  for (const Yargi& c : cases) {
    SCOPED_TRACE(c.ad);
    QString anahtar(100, ' '), cevap(100, ' ');
    anahtar[c.soru - 1] = c.anahtar;
    cevap[c.soru - 1] = c.isaret;
    BlokSayimi s;
    ASSERT_TRUE(BlokSay(cevap, anahtar, 100, a[size_t(c.blok)], scoring::VarsayilanKabulSiklari(),
                        s, {.araliksizBosluk = true}));
    ASSERT_EQ(s.isaretli.size(), 100);
    EXPECT_EQ(s.isaretli[c.soru - 1], c.isaretli);
    EXPECT_EQ(s.sonuclar[size_t(c.soru - 1)], c.sonuc);
    for (size_t t = 0; t < s.altTestler.size(); ++t) {
      const bool burada = int(t) == c.altTest;
      EXPECT_EQ(s.altTestler[t].dogru, burada && c.sonuc == SoruSonucu::Dogru ? 1 : 0) << t;
      EXPECT_EQ(s.altTestler[t].yanlis, burada && c.sonuc == SoruSonucu::Yanlis ? 1 : 0) << t;
    }
  }
  // A faulty key under a mark stops at that position.
  QString anahtar(100, 'A'), cevap(100, ' ');
  anahtar[2] = 'Z';
  cevap[2] = 'A';
  BlokSayimi s;
  EXPECT_FALSE(BlokSay(cevap, anahtar, 100, a[1], scoring::VarsayilanKabulSiklari(), s,
                       {.araliksizBosluk = true}));
  EXPECT_EQ(s.hataliSoru, 3);
}

// A constants row of `sabit2` and what reading it gives.
struct SabitDurumu {
  const char* ad;
  std::map<QString, db::Value> degisiklik;
  bool okunur;
  std::array<int, 9> sayilar = kSayilar;
};

TEST(YgsPuan, ConstantsThatCannotScore) {
  testsupport::TempFolder klasor;
  auto vt = db::Database::Create(klasor.file("ygs.mdb"));
  ASSERT_TRUE(vt && startup::TabloOlustur(*vt, startup::Sabit2Duzeni()));
  std::array<int, 9> bosTarih = kSayilar;
  bosTarih[6] = 0;
  const SabitDurumu cases[] = {
      {"the worked exam", {}, true},
      {"dy empty", {{"dy", db::Value()}}, false},
      {"no formula chosen", {{"formulmu", db::Value()}}, false},
      {"formula 2", {{"formulmu", 2}}, false},
      {"an empty count is 0", {{"tarss", db::Value()}}, true, bosTarih},
      {"Sosyal reaching 101", {{"felss", 26.0}}, false},
      {"Fen ending at 100", {{"biyoss", 24.0}}, true, {30, 10, 14, 12, 24, 40, 15, 10, 15}},
      {"Türkçe past 50 pushing Sosyal past 100", {{"TurSS", 61.0}}, false},
  };
  for (const SabitDurumu& c : cases) {
    SCOPED_TRACE(c.ad);
    auto t = vt->OpenRecordset("sabit2");
    ASSERT_TRUE(t);
    while (t->RecordCount() > 0) {
      t->MoveFirst();
      ASSERT_TRUE(t->Delete());
    }
    ASSERT_TRUE(t->AddNew());
    std::map<QString, db::Value> v = {{"s_no", "12"}, {"dy", 4.0}, {"formulmu", 1}};
    for (size_t i = 0; i < 9; ++i)
      v[scoring::YGSAltTestleri()[i].sayi] = double(kSayilar[i]);
    for (const auto& [k, d] : c.degisiklik) v[k] = d;
    for (const auto& [k, d] : v)
      if (!db::IsNull(d)) {
        ASSERT_TRUE(t->Set(k, d)) << k.toStdString();
      }
    ASSERT_TRUE(t->Update());
    t->MoveFirst();
    const auto sabit = scoring::YgsSabitleriniOku(*t);
    ASSERT_EQ(sabit.has_value(), c.okunur);
    if (!sabit) continue;
    EXPECT_EQ(sabit->dy, 4);
    EXPECT_EQ(sabit->soruSayilari, c.sayilar);
  }
}

}  // namespace
}  // namespace scoringtest

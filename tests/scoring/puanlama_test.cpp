// Net, CevapKontrol and the block counting shared by every evaluator.
#include "scoring/puanlama.h"

#include <gtest/gtest.h>

#include "scoring/cevap_sayimi.h"

namespace scoringtest {
namespace {

using scoring::AktifDY;
using scoring::AltTestAraligi;
using scoring::AltTestAraliklari;
using scoring::BlokSay;
using scoring::BlokSayimi;
using scoring::CevapKontrol;
using scoring::Net;
using scoring::VarsayilanKabulSiklari;

struct NetCase {
  short dy;
  int dogru, yanlis;
  double net;
};

TEST(Net, PenaltyAndFloor) {
  const NetCase cases[] = {
      {4, 10, 5, 8.75},
      {4, 3, 12, 0.0},
      {4, 1, 8, 0.0},
      {4, 0, 0, 0.0},
      {3, 10, 1, 10.0 - 1.0 / 3.0},
      {0, 7, 9, 7.0},
      {1, 5, 5, 0.0},
      {2, 5, 3, 3.5},
  };
  for (const NetCase& c : cases) {
    EXPECT_DOUBLE_EQ(Net(c.dogru, c.yanlis, c.dy), c.net)
        << c.dy << " " << c.dogru << " " << c.yanlis;
  }
  // Negative results become exactly 0, never -0.
  EXPECT_FALSE(std::signbit(Net(1, 8, 4)));
}

TEST(Net, ReadsAktifDY) {
  const short eski = AktifDY;
  AktifDY = 4;
  EXPECT_DOUBLE_EQ(Net(10, 5), 8.75);
  AktifDY = 0;
  EXPECT_DOUBLE_EQ(Net(10, 5), 10);
  AktifDY = eski;
}

struct KontrolCase {
  const char* anahtar;
  const char* isaret;
  int sonuc;
};

TEST(CevapKontrol, KeyCharacters) {
  const KontrolCase cases[] = {
      {"A", "A", 1}, {"A", "B", 2}, {"A", "a", 2}, {"A", "*", 2}, {"A", " ", 2}, {"E", "E", 1},
      {"E", "D", 2}, {"F", "A", 1}, {"F", "B", 1}, {"F", "C", 2},  // F accepts A and B
      {"J", "C", 1}, {"J", "A", 2}, {"O", "D", 1}, {"O", "E", 1}, {"O", "A", 2}, {"P", "A", 2},
      {"P", "P", 2}, {"U", "E", 2},  // P..U accept no mark
      {"V", "A", 0}, {"X", "A", 0}, {" ", "A", 0}, {"a", "A", 0}, {"1", "A", 0}, {"@", "A", 0},
      {"", "A", 0},  {"Ç", "A", 0}, {"A", "", 2},  // an empty mark is nobody's option
  };
  for (const KontrolCase& c : cases)
    EXPECT_EQ(CevapKontrol(QString::fromUtf8(c.anahtar), QString::fromUtf8(c.isaret),
                           VarsayilanKabulSiklari()),
              c.sonuc)
        << "key '" << c.anahtar << "' mark '" << c.isaret << "'";
}

TEST(AltTestAraliklari, SecondTestStartsAfterBase) {
  // 22 + 5 < 30: Fizik starts at 31 and positions 28..30 belong to nothing.
  auto a = AltTestAraliklari({22, 5, 11, 10, 9}, 2, 30);
  ASSERT_EQ(a.size(), 5u);
  EXPECT_EQ(a[0].ilk, 1);
  EXPECT_EQ(a[0].son, 22);
  EXPECT_EQ(a[1].ilk, 23);
  EXPECT_EQ(a[1].son, 27);
  EXPECT_EQ(a[2].ilk, 31);
  EXPECT_EQ(a[2].son, 41);
  EXPECT_EQ(a[3].ilk, 42);
  EXPECT_EQ(a[3].son, 51);
  EXPECT_EQ(a[4].ilk, 52);
  EXPECT_EQ(a[4].son, 60);
  // 32 > 30: the second test starts right after the first.
  a = AltTestAraliklari({30, 2, 5}, 2, 30);
  EXPECT_EQ(a[2].ilk, 33);
  // A count of 0 gives an empty range and moves nothing.
  a = AltTestAraliklari({0, 3}, 1, 30);
  EXPECT_GT(a[0].ilk, a[0].son);
  EXPECT_EQ(a[1].ilk, 31);
}

struct BlokCase {
  const char* ad;
  const char* cevap;
  const char* anahtar;
  std::vector<AltTestAraligi> araliklar;
  std::vector<std::pair<int, int>> altTestler;
  const char* isaretli;
  int hataliSoru;
};

TEST(BlokSay, Rules) {
  const BlokCase cases[] = {
      {"right, wrong, blank", "ABC ", "ABDA", {{1, 4}}, {{2, 1}}, "ABc ", 0},
      {"X is right whatever the mark", "A B*", "XXXX", {{1, 4}}, {{4, 0}}, "A B*", 0},
      {"a blank key cancels", "AB  ", "  AA", {{1, 4}}, {{0, 0}}, "ab  ", 0},
      {"two-option key", "ABC", "FFF", {{1, 3}}, {{2, 1}}, "ABc", 0},
      {"sub-tests apart", "AAAA", "AAAB", {{1, 2}, {3, 4}}, {{2, 0}, {1, 1}}, "AAAa", 0},
      // Position 2 is in no range: nothing counted, nothing appended.
      {"gap drops the character", "AAA", "AXA", {{1, 1}, {3, 3}}, {{1, 0}, {1, 0}}, "AA", 0},
      {"faulty key unmarked is no fault", "A  ", "AZZ", {{1, 3}}, {{1, 0}}, "A  ", 0},
      {"faulty key outside ranges", "AAA", "AAZ", {{1, 2}}, {{2, 0}}, "AA", 0},
      {"faulty key marked", "AAA", "AZA", {{1, 3}}, {}, "", 2},
      {"lower-case x is faulty", "A", "x", {{1, 1}}, {}, "", 1},
      {"missing key character is faulty", "AA", "A", {{1, 2}}, {}, "", 2},
      {"answer text short: blank marks", "A", "AAA", {{1, 3}}, {{1, 0}}, "A  ", 0},
  };
  for (const BlokCase& c : cases) {
    BlokSayimi s;
    const bool ok = BlokSay(QString::fromLatin1(c.cevap), QString::fromLatin1(c.anahtar),
                            int(std::max(strlen(c.cevap), strlen(c.anahtar))), c.araliklar,
                            VarsayilanKabulSiklari(), s);
    EXPECT_EQ(ok, c.hataliSoru == 0) << c.ad;
    EXPECT_EQ(s.hataliSoru, c.hataliSoru) << c.ad;
    if (!ok) continue;
    ASSERT_EQ(s.altTestler.size(), c.altTestler.size()) << c.ad;
    int d = 0, y = 0;
    for (size_t i = 0; i < c.altTestler.size(); ++i) {
      EXPECT_EQ(s.altTestler[i].dogru, c.altTestler[i].first) << c.ad << " sub-test " << i;
      EXPECT_EQ(s.altTestler[i].yanlis, c.altTestler[i].second) << c.ad << " sub-test " << i;
      d += c.altTestler[i].first;
      y += c.altTestler[i].second;
    }
    EXPECT_EQ(s.toplam.dogru, d) << c.ad;
    EXPECT_EQ(s.toplam.yanlis, y) << c.ad;
    EXPECT_EQ(s.isaretli, QString::fromLatin1(c.isaretli)) << c.ad;
  }
}

TEST(BlokSay, WrongAndCancelledMarksLowered) {
  // A wrong İ and a cancelled I both become i, a wrong Ş ş.
  BlokSayimi s;
  ASSERT_TRUE(BlokSay(u"İIŞA", u"A A ", 4, {{1, 4}}, VarsayilanKabulSiklari(), s));
  EXPECT_EQ(s.isaretli, QStringLiteral("iişa"));
  EXPECT_EQ(s.toplam.yanlis, 2);
}

TEST(BlokSay, PositionOutcomesAndBlanksOutsideRanges) {
  // Ranges 1..2 and 5..5; 3..4 a gap, 6 the tail. Keys: right, wrong, X in the gap, a letter
  // with a mark in the gap, X with a blank mark, a letter with a mark in the tail.
  using scoring::BlokSecenekleri;
  using scoring::SoruSonucu;
  const QString cevap = "ABCC D";
  const QString anahtar = "AAXAXA";
  const std::vector<scoring::AltTestAraligi> araliklar = {{1, 2}, {5, 5}};
  const std::vector<SoruSonucu> sonuclar = {SoruSonucu::Dogru, SoruSonucu::Yanlis,
                                            SoruSonucu::Yok,   SoruSonucu::Yok,
                                            SoruSonucu::Dogru, SoruSonucu::Yok};
  BlokSayimi s;
  ASSERT_TRUE(BlokSay(cevap, anahtar, 6, araliklar, VarsayilanKabulSiklari(), s));
  EXPECT_EQ(s.isaretli, "Ab ");  // as ÖSS keeps it: nothing for the gap and the tail
  EXPECT_EQ(s.sonuclar, sonuclar);
  ASSERT_TRUE(BlokSay(cevap, anahtar, 6, araliklar, VarsayilanKabulSiklari(), s,
                      BlokSecenekleri{.araliksizBosluk = true}));
  EXPECT_EQ(s.isaretli, "Ab    ");  // every position keeps its column
  EXPECT_EQ(s.sonuclar, sonuclar);
  EXPECT_EQ(s.toplam.dogru, 2);
  EXPECT_EQ(s.toplam.yanlis, 1);
}

}  // namespace
}  // namespace scoringtest

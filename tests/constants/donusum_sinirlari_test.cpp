// The conversion bounds of "Hesapla" and the number texts of the boxes.
#include <gtest/gtest.h>

#include "constants/donusum_sinirlari.h"
#include "constants/sayi_metni.h"

namespace constantstest {
namespace {

using constants::BolgeselMetin;
using constants::kSinirTestSayisi;
using constants::SinirHesabi;
using constants::SinirlariHesapla;
using constants::SinirMetni;
using constants::TestGirdisi;
using Girdi = std::array<TestGirdisi, kSinirTestSayisi>;

// Checks SinirlariHesapla against known texts, against the weight formula recomputed here and
// against faulty boxes, then checks how doubles become box texts. The input is eight pairs of mean
// and deviation texts, indexes 0 to 3 for the first part and 4 to 7 for the second. Hepsi gives
// all eight the same pair, so that a test can spoil one box and know the cause; Ornek gives pairs
// that differ. A refused input yields an error text in place of bounds, so the tests that read
// bounds assert them first.
Girdi Hepsi(const QString& ortalama, const QString& sapma) {
  Girdi g;
  for (TestGirdisi& t : g) t = {ortalama, sapma};
  return g;
}

// The worked example: means and deviations in Turkish notation.
Girdi Ornek() {
  return {{{"14,2", "5,1"}, {"9,8", "4,6"}, {"8,5", "6,3"}, {"6,1", "5,2"},
           {"11", "5,5"}, {"10,3", "4,9"}, {"7,4", "6,8"}, {"5,9", "5"}}};
}

TEST(SinirHesabi, WorkedExampleShowsTheTextsOfTheTable) {
  const SinirHesabi h = SinirlariHesapla(Ornek());
  ASSERT_TRUE(h.sinirlar) << h.hata.toStdString();
  // The first sum is 22.157 + 20.087 + 10.952 + 7.654 = 60.850047; cut at seven characters it
  // keeps the zeros of "60,8500".
  const char* const dusuk[] = {"60,8500", "75,6825", "66,8451", "64,8709", "76,9632", "71,1567"};
  const char* const yuksek[] = {"191,149", "194,376", "187,864", "191,634", "194,714", "188,889"};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(SinirMetni(h.sinirlar->enDusuk[i]), QString(dusuk[i])) << "score type " << i;
    EXPECT_EQ(SinirMetni(h.sinirlar->enYuksek[i]), QString(yuksek[i])) << "score type " << i;
  }
}

// Each row of the table recomputed term by term from the formula, for inputs that differ per
// test so that a weight on the wrong test shows.
TEST(SinirHesabi, EveryScoreTypeFollowsItsWeights) {
  const double ort[8] = {14.2, 9.8, 8.5, 6.1, 11, 10.3, 7.4, 5.9};
  const double sap[8] = {5.1, 4.6, 6.3, 5.2, 5.5, 4.9, 6.8, 5};
  // Fifty points at the mean and ten per deviation: Türkçe at a net of 0 gives (0 - 14.2) / 5.1 *
  // 10 + 50 = 22.157.
  auto T = [&](int t, double x) { return ((x - ort[t]) / sap[t]) * 10 + 50; };
  enum { Tur, Sos, Mat, Fen, Tur2, Sos2, Mat2, Fen2 };
  auto beklenen = [&](double x) {
    // Rows 0 to 2 use the first part alone. Rows 3 to 5 split the two leading weights evenly with
    // the same tests of the second part: 1 * Tur in row 0 becomes 0.5 * Tur + 0.5 * Tur2 in row 3.
    return std::array<double, 6>{
        1 * T(Tur, x) + 0.7 * T(Sos, x) + 0.3 * T(Mat, x) + 0.2 * T(Fen, x),
        0.3 * T(Tur, x) + 0.2 * T(Sos, x) + 1 * T(Mat, x) + 0.7 * T(Fen, x),
        0.9 * T(Mat, x) + 0.2 * T(Fen, x) + 0.8 * T(Tur, x) + 0.3 * T(Sos, x),
        0.5 * T(Tur, x) + 0.35 * T(Sos, x) + 0.3 * T(Mat, x) + 0.2 * T(Fen, x) + 0.5 * T(Tur2, x) +
            0.35 * T(Sos2, x),
        0.3 * T(Tur, x) + 0.2 * T(Sos, x) + 0.5 * T(Mat, x) + 0.35 * T(Fen, x) + 0.5 * T(Mat2, x) +
            0.35 * T(Fen2, x),
        0.45 * T(Mat, x) + 0.2 * T(Fen, x) + 0.4 * T(Tur, x) + 0.3 * T(Sos, x) + 0.4 * T(Tur2, x) +
            0.45 * T(Mat2, x)};
  };
  const SinirHesabi h = SinirlariHesapla(Ornek());
  ASSERT_TRUE(h.sinirlar);
  // The weights are positive, so each sum grows with the net: 0 gives the low bound and 30 the
  // high one.
  const auto dusuk = beklenen(0), yuksek = beklenen(30);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_DOUBLE_EQ(h.sinirlar->enDusuk[i], dusuk[i]) << i;
    EXPECT_DOUBLE_EQ(h.sinirlar->enYuksek[i], yuksek[i]) << i;
  }
}

TEST(SinirHesabi, EqualMeansAndDeviationsGiveRoundBounds) {
  // T is 30 at a net of 0 and 80 at 30; every row's weights add up to 2.2.
  const SinirHesabi h = SinirlariHesapla(Hepsi("12", "6"));
  ASSERT_TRUE(h.sinirlar);
  for (std::size_t i = 0; i < 6; ++i) {
    // 30 * 2.2 = 66 and 80 * 2.2 = 176. Weights such as 0.7 have no exact binary form, so the text
    // must absorb a tiny error in the sum and not show 65,9999.
    EXPECT_EQ(SinirMetni(h.sinirlar->enDusuk[i]), "66");
    EXPECT_EQ(SinirMetni(h.sinirlar->enYuksek[i]), "176");
  }
}

TEST(SinirHesabi, APointAndACommaReadAlike) {
  const SinirHesabi virgul = SinirlariHesapla(Hepsi("14,2", "5,1"));
  const SinirHesabi nokta = SinirlariHesapla(Hepsi("14.2", " 5.1 "));
  ASSERT_TRUE(virgul.sinirlar && nokta.sinirlar);
  // Compared without tolerance: both spellings, blanks included, must parse to the very same
  // doubles.
  EXPECT_EQ(virgul.sinirlar->enDusuk, nokta.sinirlar->enDusuk);
  EXPECT_EQ(virgul.sinirlar->enYuksek, nokta.sinirlar->enYuksek);
}

struct HataliGirdi {
  int test;
  QString ortalama, sapma;
  const char* mesajParcasi;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HataliGirdi; a failing case is then listed by its message.
void PrintTo(const HataliGirdi& g, std::ostream* os) { *os << g.mesajParcasi; }

class SinirHesabiHatalari : public ::testing::TestWithParam<HataliGirdi> {};

TEST_P(SinirHesabiHatalari, GivesNoBoundAndNamesTheBox) {
  Girdi g = Hepsi("12", "6");
  // The other seven tests keep the valid 12 and 6, so the spoiled pair alone can cause the
  // refusal.
  g[std::size_t(GetParam().test)] = {GetParam().ortalama, GetParam().sapma};
  const SinirHesabi h = SinirlariHesapla(g);
  EXPECT_FALSE(h.sinirlar);
  EXPECT_TRUE(h.hata.startsWith(QString::fromUtf8("Sınırlar hesaplanamadı.")));
  EXPECT_TRUE(h.hata.contains(QString::fromUtf8(GetParam().mesajParcasi))) << h.hata.toStdString();
}

// Blanks count as not entered, "4,5X" is refused whole instead of being read as 4,5, and "0,0" is
// caught as a zero like "0".
INSTANTIATE_TEST_SUITE_P(
    Girdiler, SinirHesabiHatalari,
    ::testing::Values(HataliGirdi{0, "", "6", "1. Bölüm Türkçe ortalaması girilmemiş."},
                      HataliGirdi{3, "12", "  ", "1. Bölüm Fen Bilgisi sapması girilmemiş."},
                      HataliGirdi{5, "ABC", "6", "2. Bölüm Sosyal ortalaması sayı değil."},
                      HataliGirdi{6, "12", "4,5X", "2. Bölüm Matematik sapması sayı değil."},
                      HataliGirdi{7, "12", "0", "2. Bölüm Fen Bilgisi sapması 0 olamaz."},
                      HataliGirdi{2, "12", "0,0", "1. Bölüm Matematik sapması 0 olamaz."}));

TEST(SinirHesabi, EveryFaultyBoxIsNamed) {
  Girdi g = Hepsi("12", "6");
  // Two faults in different parts: the message has to gather both, not stop at the first.
  g[0].ortalama = "";
  g[4].sapma = "0";
  const SinirHesabi h = SinirlariHesapla(g);
  EXPECT_TRUE(h.hata.contains(QString::fromUtf8("1. Bölüm Türkçe ortalaması")));
  EXPECT_TRUE(h.hata.contains(QString::fromUtf8("2. Bölüm Türkçe sapması 0 olamaz.")));
}

TEST(BolgeselMetin, WritesTurkishNotationUnroundedToFifteenDigits) {
  // 0.1 + 0.2 is 0.30000000000000004 as a double; fifteen digits reduce it to 0,3.
  const std::pair<double, const char*> ornekler[] = {
      {66, "66"},          {14.2, "14,2"},     {-0.5, "-0,5"},  {0, "0"},
      {75.6825873047101, "75,6825873047101"}, {1e16, "1E+16"}, {0.1 + 0.2, "0,3"}};
  for (const auto& [deger, metin] : ornekler) EXPECT_EQ(BolgeselMetin(deger), QString(metin));
}

TEST(BolgeselMetin, ABoundBoxKeepsSevenCharactersWithoutRounding) {
  // The comma is one of the seven characters. Rounding would give 75,6826 here, and 200 for
  // 199.99999.
  EXPECT_EQ(SinirMetni(75.6825873047101), "75,6825");
  EXPECT_EQ(SinirMetni(194.376787392772), "194,376");
  EXPECT_EQ(SinirMetni(199.99999), "199,999");
}

}  // namespace
}  // namespace constantstest

#pragma once
// "Hesapla" of the ÖSS constants: the twelve conversion bounds from the means and standard
// deviations of the eight tests. A bound is a weighted sum of standard scores
// T = ((x - mean) / SD) * 10 + 50 at a net x of 0 in every test (lowest) or 30 (highest).
#include <QString>
#include <array>
#include <optional>

namespace constants {

// The eight tests, in the order the inputs are given.
enum class SinirTesti { Tur, Sos, Mat, Fen, Tur2, Sos2, Mat2, Fen2 };
constexpr int kSinirTestSayisi = 8;

struct TestGirdisi {
  QString ortalama;  // box text, "," or a single "." as decimal point
  QString sapma;
};

// The six score types, in this order: Sözel, Sayısal, Eşit Ağırlıklı of the first part, then the
// same of the second part.
constexpr int kPuanTuruSayisi = 6;

struct DonusumSinirlari {
  std::array<double, kPuanTuruSayisi> enDusuk{};   // Sozsay, Saysay, Easay, Soz2say, Say2say, Ea2say
  std::array<double, kPuanTuruSayisi> enYuksek{};  // Sozsoz, Saysoz, Easoz, Soz2soz, Say2soz, Ea2soz
};

struct SinirHesabi {
  std::optional<DonusumSinirlari> sinirlar;  // nullopt when an input cannot be computed with
  QString hata;                              // then: the message, one line per faulty box
};

// Computes all twelve bounds, or none: a mean or deviation that is empty or no number, or a
// deviation of 0, gives no bound and a message naming each such box.
SinirHesabi SinirlariHesapla(const std::array<TestGirdisi, kSinirTestSayisi>& testler);

// The text a bound box shows: BolgeselMetin cut to the box's 7 characters, without rounding
// (75.6825873047101 -> "75,6825").
QString SinirMetni(double sinir);

// The test's name in messages ("1. Bölüm Türkçe").
QString SinirTestiAdi(SinirTesti test);

}  // namespace constants

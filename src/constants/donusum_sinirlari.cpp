/*
 * Turns sixteen box texts into six pairs of bounds in two stages. SinirlariHesapla first reads and
 * checks every input, collecting messages in one list, and computes only if that list stays empty.
 * The weights come from a fixed table whose rows follow the score types and whose terms name the
 * test they apply to.
 */
#include "constants/donusum_sinirlari.h"

#include <QStringList>
#include <vector>

#include "constants/sayi_metni.h"

namespace constants {

namespace {

constexpr int kSinirUzunlugu = 7;

struct Agirlik {
  SinirTesti test;
  double katsayi;
};

// One row per score type; terms are added left to right in this order.
const std::array<std::vector<Agirlik>, kPuanTuruSayisi>& Formuller() {
  using T = SinirTesti;
  // The weights of each row add up to 2.2, so nets equal to the means would give 110 for every
  // score type. The first three rows use first-part tests only.
  static const std::array<std::vector<Agirlik>, kPuanTuruSayisi> f = {{
      {{T::Tur, 1}, {T::Sos, 0.7}, {T::Mat, 0.3}, {T::Fen, 0.2}},
      {{T::Tur, 0.3}, {T::Sos, 0.2}, {T::Mat, 1}, {T::Fen, 0.7}},
      {{T::Mat, 0.9}, {T::Fen, 0.2}, {T::Tur, 0.8}, {T::Sos, 0.3}},
      {{T::Tur, 0.5}, {T::Sos, 0.35}, {T::Mat, 0.3}, {T::Fen, 0.2}, {T::Tur2, 0.5}, {T::Sos2, 0.35}},
      {{T::Tur, 0.3}, {T::Sos, 0.2}, {T::Mat, 0.5}, {T::Fen, 0.35}, {T::Mat2, 0.5}, {T::Fen2, 0.35}},
      {{T::Mat, 0.45}, {T::Fen, 0.2}, {T::Tur, 0.4}, {T::Sos, 0.3}, {T::Tur2, 0.4}, {T::Mat2, 0.45}},
  }};
  return f;
}

// Adds at most one message per box; the caller detects failure by the list, not by the return
// value.
std::optional<double> Oku(const QString& metin, const QString& ad, QStringList& hatalar) {
  if (metin.trimmed().isEmpty()) {
    hatalar << ad + " girilmemiş.";
    return std::nullopt;
  }
  const std::optional<double> sayi = KutuSayisi(metin);
  if (!sayi) hatalar << ad + " sayı değil.";
  return sayi;
}

}  // namespace

QString SinirTestiAdi(SinirTesti test) {
  // Indexed by the enum's value, so the names must keep the order of SinirTesti.
  static const char* const adlar[] = {"1. Bölüm Türkçe",     "1. Bölüm Sosyal",
                                      "1. Bölüm Matematik",  "1. Bölüm Fen Bilgisi",
                                      "2. Bölüm Türkçe",     "2. Bölüm Sosyal",
                                      "2. Bölüm Matematik",  "2. Bölüm Fen Bilgisi"};
  return QString::fromUtf8(adlar[int(test)]);
}

SinirHesabi SinirlariHesapla(const std::array<TestGirdisi, kSinirTestSayisi>& testler) {
  std::array<double, kSinirTestSayisi> ortalama{}, sapma{};
  QStringList hatalar;
  for (int i = 0; i < kSinirTestSayisi; ++i) {
    const QString ad = SinirTestiAdi(SinirTesti(i));
    const auto o = Oku(testler[std::size_t(i)].ortalama, ad + QString::fromUtf8(" ortalaması"), hatalar);
    const auto s = Oku(testler[std::size_t(i)].sapma, ad + QString::fromUtf8(" sapması"), hatalar);
    if (s && *s == 0) hatalar << ad + QString::fromUtf8(" sapması 0 olamaz.");
    if (o) ortalama[std::size_t(i)] = *o;
    if (s) sapma[std::size_t(i)] = *s;
  }
  SinirHesabi sonuc;
  // Past this check all means and deviations are filled in and no deviation is 0, which the
  // division below relies on.
  if (!hatalar.isEmpty()) {
    sonuc.hata = QString::fromUtf8("Sınırlar hesaplanamadı.\n") + hatalar.join('\n');
    return sonuc;
  }
  auto standart = [&](SinirTesti t, double x) {
    const std::size_t i = std::size_t(t);
    // With mean 10 and deviation 5, a net of 0 gives 30 and a net of 30 gives 90. If all tests
    // were like that, each pair of bounds would be about 66 and 198.
    return ((x - ortalama[i]) / sapma[i]) * 10 + 50;
  };
  DonusumSinirlari d;
  for (std::size_t p = 0; p < std::size_t(kPuanTuruSayisi); ++p) {
    double dusuk = 0, yuksek = 0;
    for (const Agirlik& a : Formuller()[p]) {
      dusuk += a.katsayi * standart(a.test, 0);
      yuksek += a.katsayi * standart(a.test, 30);
    }
    d.enDusuk[p] = dusuk;
    d.enYuksek[p] = yuksek;
  }
  sonuc.sinirlar = d;
  return sonuc;
}

QString SinirMetni(double sinir) { return Kes(BolgeselMetin(sinir), kSinirUzunlugu); }

}  // namespace constants

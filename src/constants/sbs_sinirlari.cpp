/*
 * Computes the four score bounds from the counts and grid cells typed into the form, without
 * touching the table. Each subject's row is checked first and the usable ones become terms. One
 * problem in any subject stops the calculation, and the result then carries all the messages
 * together instead of bounds.
 */
#include "constants/sbs_sinirlari.h"

#include <QStringList>
#include <cmath>
#include <utility>
#include <vector>

#include "constants/sayi_metni.h"

namespace constants {

namespace {

// Rounds to two decimals by flooring after adding half a hundredth: 12.346 becomes 12.35 and
// -1.236 becomes -1.24.
double IkiBasamak(double toplam) { return std::floor((toplam + 0.005) * 100) / 100; }

}  // namespace

SbsSinirHesabi SbsSinirlariHesapla(const SbsKutulari& k) {
  struct Terim {
    double sayi;
    std::array<double, 6> h;
  };
  std::vector<Terim> terimler;
  QStringList hatalar;
  for (const SbsDersi& d : SbsDersleri()) {
    Terim t{KutuDegeri(k.txt[std::size_t(d.sayiKutusu)]), {}};
    int bos = 0;
    bool sayiDegil = false;
    for (int s = 0; s < 6; ++s) {
      const QString& metin = k.hucre[std::size_t(d.hucreler[std::size_t(s)])];
      if (metin.trimmed().isEmpty()) {
        ++bos;
      } else if (const std::optional<double> sayi = KutuSayisi(metin)) {
        t.h[std::size_t(s)] = *sayi;
      } else {
        sayiDegil = true;
      }
    }
    const QString ad = QString::fromUtf8(d.ad);
    // Skipped before the count check, so a subject with an empty grid row is ignored even if its
    // count is filled.
    if (bos == 6) continue;  // an unused subject, often Yabancı Dil
    // Gaps are tested first because an unread cell stays 0, and an empty Sapma would otherwise be
    // reported as a zero one.
    if (bos > 0) hatalar << ad + QString::fromUtf8(" satırı eksik.");
    else if (sayiDegil) hatalar << ad + QString::fromUtf8(" satırında sayı olmayan değer var.");
    else if (t.h[kSapma] == 0) hatalar << ad + QString::fromUtf8(" sapması 0 olamaz.");
    else terimler.push_back(t);
    // An empty count would make the largest bound that of no question at all.
    if (k.txt[std::size_t(d.sayiKutusu)].trimmed().isEmpty())
      hatalar << ad + QString::fromUtf8(" satırı için ") + SbsKutuBasligi(d.sayiKutusu) +
                     QString::fromUtf8(" boş.");
  }
  SbsSinirHesabi sonuc;
  if (!hatalar.isEmpty()) {
    sonuc.hata = QString::fromUtf8("Sınırlar hesaplanamadı.\n") + hatalar.join('\n');
    return sonuc;
  }
  // In the order of the boxes: (nets at their count, weight column).
  const std::pair<bool, int> sinirlar[4] = {{false, kTmKatsayi}, {true, kTmKatsayi}, {false, kMfKatsayi}, {true, kMfKatsayi}};
  std::array<double, 4> d{};
  for (std::size_t b = 0; b < 4; ++b) {
    const auto [tam, agirlik] = sinirlar[b];
    double toplam = 0;
    for (const Terim& t : terimler) {
      const double net = tam ? t.sayi : 0;
      // With mean 10, deviation 5, coefficient 10, increment 50 and weight 4, a net of 20 adds (2
      // x 10 + 50) x 4 = 280, and a net of 0 adds 120.
      toplam += ((((net - t.h[kOrtalama]) / t.h[kSapma]) * t.h[kKatsayi1]) + t.h[kArtim]) * t.h[std::size_t(agirlik)];
    }
    d[b] = IkiBasamak(toplam);
  }
  sonuc.sinirlar = d;
  return sonuc;
}

}  // namespace constants

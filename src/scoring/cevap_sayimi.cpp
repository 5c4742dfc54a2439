/*
 * Cuts a block of questions into position ranges and counts one student's marks against the key
 * over them. Ranges such as AltTestAraliklari builds go into BlokSay, which resets the caller's
 * BlokSayimi, judges position by position and sums the totals last; AraliksizYerler takes the same
 * kind of ranges and returns the positions they leave free. Nothing is kept between calls, so one
 * BlokSayimi can serve sheet after sheet.
 */
#include "scoring/cevap_sayimi.h"

#include <algorithm>

#include "platform/text/turkish.h"

namespace scoring {

std::vector<AltTestAraligi> AltTestAraliklari(const std::vector<int>& soruSayilari,
                                              int ilkTestAdedi, int taban) {
  std::vector<AltTestAraligi> araliklar;
  araliklar.reserve(soruSayilari.size());
  int son = 0;
  for (size_t i = 0; i < soruSayilari.size(); ++i) {
    // Counts {20, 10} with ilkTestAdedi 1 and taban 30 give 1..20 and 31..40; a first test of 35
    // pushes the second to 36, so they never overlap.
    if (int(i) == ilkTestAdedi) son = std::max(son, taban);
    // A count of 0 gives an empty range but keeps its place, so indexes still match soruSayilari.
    araliklar.push_back({son + 1, son + soruSayilari[i]});
    son += soruSayilari[i];
  }
  return araliklar;
}

std::vector<AltTestAraligi> AraliksizYerler(AltTestAraligi bolum,
                                            const std::vector<AltTestAraligi>& araliklar) {
  std::vector<AltTestAraligi> yerler;
  for (int p = bolum.ilk; p <= bolum.son; ++p) {
    const bool kapsanan = std::any_of(araliklar.begin(), araliklar.end(),
                                      [p](const AltTestAraligi& a) { return a.Icerir(p); });
    if (kapsanan) continue;
    // Positions rise by one, so comparing with the last range is enough: 1..10 without 4..6 gives
    // 1..3 and 7..10.
    if (!yerler.empty() && yerler.back().son == p - 1)
      yerler.back().son = p;
    else
      yerler.push_back({p, p});
  }
  return yerler;
}

bool BlokSay(QStringView cevaplar, QStringView anahtar, int uzunluk,
             const std::vector<AltTestAraligi>& araliklar, const KabulSiklari& kabul,
             BlokSayimi& sonuc, BlokSecenekleri secenek) {
  sonuc.altTestler.assign(araliklar.size(), DogruYanlis());
  sonuc.toplam = DogruYanlis();
  sonuc.isaretli.clear();
  sonuc.isaretli.reserve(uzunluk);
  sonuc.sonuclar.assign(size_t(std::max(uzunluk, 0)), SoruSonucu::Yok);
  sonuc.hataliSoru = 0;
  const QChar bosluk(QLatin1Char(' '));
  for (int soru = 1; soru <= uzunluk; ++soru) {
    // Past the key's end k is empty, not a blank: a mark there inside a range goes to CevapKontrol
    // instead of counting as cancelled.
    const QStringView k = soru <= anahtar.size() ? anahtar.mid(soru - 1, 1) : QStringView();
    const QChar m = soru <= cevaplar.size() ? cevaplar[soru - 1] : bosluk;
    int alt = -1;
    for (size_t a = 0; a < araliklar.size(); ++a)
      if (araliklar[a].Icerir(soru)) {
        alt = int(a);
        break;
      }
    SoruSonucu& sonucu = sonuc.sonuclar[size_t(soru - 1)];
    if (k == QLatin1String("X")) {
      if (alt < 0) {
        if (secenek.araliksizBosluk) sonuc.isaretli += bosluk;
        continue;
      }
      ++sonuc.altTestler[size_t(alt)].dogru;
      sonucu = SoruSonucu::Dogru;
      sonuc.isaretli += m;
    } else if (k == QLatin1String(" ")) {
      sonuc.isaretli += text::LowerMark(m);
    } else if (m == bosluk) {
      sonuc.isaretli += bosluk;
    } else {
      if (alt < 0) {
        if (secenek.araliksizBosluk) sonuc.isaretli += bosluk;
        continue;
      }
      switch (CevapKontrol(k, QStringView(&m, 1), kabul)) {
        case Dogru:
          ++sonuc.altTestler[size_t(alt)].dogru;
          sonucu = SoruSonucu::Dogru;
          sonuc.isaretli += m;
          break;
        case Yanlis:
          ++sonuc.altTestler[size_t(alt)].yanlis;
          sonucu = SoruSonucu::Yanlis;
          sonuc.isaretli += text::LowerMark(m);
          break;
        default:
          // Stopping here leaves partial sub-test counts and a zero toplam.
          sonuc.hataliSoru = soru;
          return false;
      }
    }
  }
  for (const DogruYanlis& d : sonuc.altTestler) {
    sonuc.toplam.dogru += d.dogru;
    sonuc.toplam.yanlis += d.yanlis;
  }
  return true;
}

}  // namespace scoring

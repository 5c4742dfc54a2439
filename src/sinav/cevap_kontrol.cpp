#include "sinav/cevap_kontrol.h"

namespace sinav {

int CevapKontrol(QStringView anahtar, QStringView isaret, const KabulSiklari& kabul) {
  if (anahtar.isEmpty()) return HataliAnahtar;
  // Code page 1254 agrees with Unicode below 128, and every other character lands past 20.
  const int kod = int(anahtar.front().unicode()) - 65;
  if (kod < 0 || kod > 20) return HataliAnahtar;
  if (kod >= 15) return Yanlis;
  if (isaret.isEmpty()) return Yanlis;
  return kabul[size_t(kod)].contains(isaret, Qt::CaseSensitive) ? Dogru : Yanlis;
}

const KabulSiklari& VarsayilanKabulSiklari() {
  static const KabulSiklari k = {"A",  "B",  "C",  "D",  "E",  "AB", "AC", "AD",
                                 "AE", "BC", "BD", "BE", "CD", "CE", "DE"};
  return k;
}

}  // namespace sinav

/*
 * Standardises and weights a subject net, and scales a weighted sum to a total; a zero divisor
 * gives nullopt instead of an infinite or NaN score.
 */
#include "sinav/puan_formulleri.h"

namespace sinav {

std::optional<double> SbsDersPuani(double net, double ortalama, double sapma, double katsayi1, double artim,
                                   double agirlik) {
  if (sapma == 0) return std::nullopt;
  return ((net - ortalama) / sapma * katsayi1 + artim) * agirlik;
}

std::optional<double> SbsToplamPuani(double agirlikliToplam, double enKucuk, double enBuyuk) {
  if (enBuyuk - enKucuk == 0) return std::nullopt;
  // With bounds 200 and 600, a sum of 300 gives 100 * 400 / 400 + 100 = 200.
  return (agirlikliToplam - enKucuk) * 400 / (enBuyuk - enKucuk) + 100;
}

}  // namespace sinav

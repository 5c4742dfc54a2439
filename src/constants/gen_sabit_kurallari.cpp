#include "constants/gen_sabit_kurallari.h"

#include "constants/sayi_metni.h"
#include "platform/text/basic.h"

namespace constants {

short OgrenciNoUzunlugu(const QString& kutu) {
  const std::optional<short> uzunluk = text::ToInteger16(text::Val(kutu));
  if (!uzunluk || *uzunluk < 3 || *uzunluk > 11) return 5;
  return *uzunluk;
}

QString OgrenciNoKutusu(const QString& satir) { return BolgeselMetin(text::Val(satir)); }

std::optional<int> OnayDurumu(int bayrak) {
  if (bayrak < 0 || bayrak > 2) return std::nullopt;
  return bayrak;
}

}  // namespace constants

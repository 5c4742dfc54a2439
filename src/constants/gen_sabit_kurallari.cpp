/*
 * Stateless conversions and checks between settings texts and values. The student-number functions
 * read numbers through startup::AyarSayisi, the validity test through KutuSayisi.
 */
#include "constants/gen_sabit_kurallari.h"

#include "constants/sayi_metni.h"
#include "platform/text/basic.h"
#include "startup/ayarlari_oku.h"

namespace constants {

short OgrenciNoUzunlugu(const QString& kutu) {
  const std::optional<short> uzunluk = text::ToInteger16(startup::AyarSayisi(kutu));
  // A number beyond 16 bits arrives here as an empty optional and gets 5, just as 2 or 12 does.
  if (!uzunluk || *uzunluk < 3 || *uzunluk > 11) return 5;
  return *uzunluk;
}

QString OgrenciNoKutusu(const QString& satir) {
  if (satir.trimmed().isEmpty()) return QString();
  return BolgeselMetin(startup::AyarSayisi(satir));
}

bool AyarSayisiGecerli(const QString& kutu) {
  return kutu.trimmed().isEmpty() || KutuSayisi(kutu).has_value();
}

QString SayiOlmayanlarMesaji(const QStringList& kutular) {
  return QString::fromUtf8("Şu kutulardaki değerler sayı olarak okunamadı:\n") +
         kutular.join('\n') + QString::fromUtf8("\nAyarlar kaydedilmedi.");
}

std::optional<int> OnayDurumu(int bayrak) {
  if (bayrak < 0 || bayrak > 2) return std::nullopt;
  return bayrak;
}

}  // namespace constants

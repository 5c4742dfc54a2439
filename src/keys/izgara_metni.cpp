/*
 * Holds one key as text, character q being the answer to question q; reads and changes outside the
 * question count do nothing.
 */
#include "keys/izgara_metni.h"

#include <algorithm>

namespace keys {

namespace {
bool SecenekHarfi(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('E'); }
}  // namespace

IzgaraMetni::IzgaraMetni(const QString& kutuMetni, int soruSayisi)
    : soruSayisi_(std::clamp(soruSayisi, 0, kIzgaraSoruSiniri)), metin_(kutuMetni) {
  // Makes metin_[q] exist for every valid row: "AB" with five questions gains three spaces.
  if (metin_.size() < soruSayisi_) metin_ += QString(soruSayisi_ - metin_.size(), QLatin1Char(' '));
}

std::optional<QChar> IzgaraMetni::Secim(int q) const {
  if (!Gecerli(q) || !SecenekHarfi(metin_[q])) return std::nullopt;
  return metin_[q];
}

void IzgaraMetni::Sec(int q, QChar harf) {
  if (Gecerli(q) && SecenekHarfi(harf)) metin_[q] = harf;
}

void IzgaraMetni::Temizle(int q) {
  if (Gecerli(q)) metin_[q] = QLatin1Char(' ');
}

}  // namespace keys

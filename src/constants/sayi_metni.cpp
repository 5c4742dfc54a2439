/*
 * Converts between numbers and the comma-decimal text of the boxes, with small helpers for cutting
 * a text and checking a date.
 */
#include "constants/sayi_metni.h"

#include <cmath>

#include "platform/text/basic.h"
#include "platform/text/dates.h"

namespace constants {

QString BolgeselMetin(double deger) {
  // Infinity and NaN show as an empty box.
  if (!std::isfinite(deger)) return QString();
  QString metin = QString::number(deger, 'g', 15);
  // 'g' writes "1e+16"; the boxes have always shown the capital form.
  metin.replace(QChar('e'), QChar('E'));
  metin.replace(QChar('.'), QChar(','));
  return metin;
}

std::optional<double> KutuSayisi(const QString& metin) {
  const QString kirpik = metin.trimmed();
  // Tested on the trimmed text, so "5, " is refused just as "5," is.
  if (kirpik.endsWith(QLatin1Char(',')) || kirpik.endsWith(QLatin1Char('.'))) return std::nullopt;
  return text::ParseFormNumber(kirpik);
}

double KutuDegeri(const QString& metin) { return KutuSayisi(metin).value_or(0); }

QString Kes(const QString& metin, int uzunluk) { return metin.left(uzunluk); }

bool GecerliTarih(const QString& metin) { return text::ReadDate(metin).has_value(); }

}  // namespace constants

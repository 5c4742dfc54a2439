#pragma once
// Numbers as the boxes of the constants forms show them: Turkish notation, decimal comma.
#include <QString>

namespace constants {

// The text of a Double as the boxes show it: up to 15 significant digits, unrounded beyond them,
// no trailing zeros, no thousands separator, "," as decimal point (14.2 -> "14,2", 66 -> "66",
// -0.5 -> "-0,5"). Beyond 15 digits of magnitude the exponent form ("1E+16").
QString BolgeselMetin(double deger);

// The first `uzunluk` characters of a text: what a box of that length keeps.
QString Kes(const QString& metin, int uzunluk);

// The text is a date the forms accept (day first, see text::ReadDate).
bool GecerliTarih(const QString& metin);

}  // namespace constants

#pragma once
// Numbers as the boxes of the constants forms show them: Turkish notation, decimal comma.
#include <QString>
#include <optional>

namespace constants {

// The text of a Double as the boxes show it: up to 15 significant digits, unrounded beyond them,
// no trailing zeros, no thousands separator, "," as decimal point (14.2 -> "14,2", 66 -> "66",
// -0.5 -> "-0,5"). Beyond 15 digits of magnitude the exponent form ("1E+16").
QString BolgeselMetin(double deger);

// The number a box of the constants forms and of the general settings holds, read as a Turkish
// user types it: blanks around it ignored, "," or "." as decimal point ("0,5", "1.5", " 40",
// text::ParseFormNumber). nullopt for a text that is not wholly a number ("12a", "1;2") and for
// one that ends in its decimal sign ("0,": what a full box kept of "0,5").
std::optional<double> KutuSayisi(const QString& metin);

// What a number box counts for in the form's own sums (the totals of question counts): its
// KutuSayisi, 0 for a box that is empty or holds no number.
double KutuDegeri(const QString& metin);

// The first `uzunluk` characters of a text: what a box of that length keeps.
QString Kes(const QString& metin, int uzunluk);

// The text is a date the forms accept (day first, see text::ReadDate).
bool GecerliTarih(const QString& metin);

}  // namespace constants

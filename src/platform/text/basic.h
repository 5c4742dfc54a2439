#pragma once
// The classic BASIC number rules the stored formats and the settings file rely on.
#include <QString>
#include <optional>

namespace text {

// Leading number of a text: blanks, tabs and line feeds are skipped wherever they stand; then an
// optional sign, digits, at most one "." as decimal point and an optional exponent (E or D, sign,
// digits). Reading stops at the first character that cannot continue the number. No digit gives
// 0. "&H" and "&O" prefixes read hexadecimal and octal whole numbers, two's complement within 16
// and 32 bits as BASIC reads them (&HFFFF -> -1). Locale-independent.
// On a number beyond the range of a Double (an overflow in BASIC) Val gives 0 and TryVal nullopt.
double Val(const QString& text);
std::optional<double> TryVal(const QString& text);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double value);

// RoundHalfEven into a 16-bit signed integer; nullopt when the result lies outside -32768..32767.
std::optional<short> ToInteger16(double value);

// BASIC Str of a Double: a leading blank for zero and positive numbers, "-" for negative ones,
// "." as decimal point, no grouping, no leading zero before the point (0.5 -> " .5"), up to 15
// significant digits, exponent form "1E+16" beyond them.
QString Str(double value);
// The same for a Single value: up to 7 significant digits.
QString StrSingle(float value);

// Number typed in a form box into a number field: blanks around it are ignored; "," or a single
// "." is the decimal point; with both, "." groups thousands and "," is the decimal point
// (" 40" -> 40, "14,2" and "14.2" -> 14.2, "1.234,5" -> 1234.5). Anything else: nullopt.
std::optional<double> ParseFormNumber(const QString& text);

}  // namespace text

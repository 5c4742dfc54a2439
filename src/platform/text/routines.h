#pragma once
// Shared routines of the exam screens and the import.
#include <QString>
#include <optional>

namespace text {

// Mends the Turkish letters of a line written under DOS code page 857 and read as code page 1254:
// twelve characters are replaced one for one (¦ -> Ğ, š -> Ü, U+009E -> Ş, ˜ -> İ, ™ -> Ö, € -> Ç,
// § -> ğ, U+0081 -> ü, Ÿ -> ş, U+008D -> ı, ” -> ö, ‡ -> ç); the length stays the same.
QString DosHarfCevir(const QString& line);

// Number typed in Turkish notation: the first "," becomes the decimal point, every "." is a
// thousands separator and is dropped, a typed ";" counts as the converted comma; then Val.
// "1.234,5" -> 1234.5, "1.5" -> 15, "12,5,3" -> 12.5, "" -> 0.
// A number beyond the range of a Double gives 0 from SayiCevir and nullopt from TrySayiCevir, so
// a caller can keep the value it had.
double SayiCevir(const QString& typed);
std::optional<double> TrySayiCevir(const QString& typed);

// Upper-cases the code-page-1254 character code of a key press for the answer-key boxes: a-z and
// i and ı become A-Z and I (the key alphabet has only I), ç ğ ö ş ü become Ç Ğ Ö Ş Ü, other
// letters whose capital the code page holds get it (â -> Â); everything else comes back
// unchanged; a code outside 0..255 gives 0. `unused` is ignored.
int BuyukHarf(int code, int unused = 0);

}  // namespace text

#include "platform/text/routines.h"

#include "platform/text/basic.h"
#include "platform/text/codepage.h"

namespace text {
namespace {

// DOS code page 857 letters as they arrive when their bytes are read as code page 1254.
struct DosLetter {
  char16_t seen;
  char16_t letter;
};
constexpr DosLetter kDosLetters[] = {
    {0x00A6, 0x011E},  // ¦ -> Ğ
    {0x0161, 0x00DC},  // š -> Ü
    {0x009E, 0x015E},  // unassigned 0x9E -> Ş
    {0x02DC, 0x0130},  // ˜ -> İ
    {0x2122, 0x00D6},  // ™ -> Ö
    {0x20AC, 0x00C7},  // € -> Ç
    {0x00A7, 0x011F},  // § -> ğ
    {0x0081, 0x00FC},  // unassigned 0x81 -> ü
    {0x0178, 0x015F},  // Ÿ -> ş
    {0x008D, 0x0131},  // unassigned 0x8D -> ı
    {0x201D, 0x00F6},  // ” -> ö
    {0x2021, 0x00E7},  // ‡ -> ç
};

}  // namespace

QString DosHarfCevir(const QString& line) {
  QString result = line;
  for (QChar& c : result) {
    for (const DosLetter& d : kDosLetters) {
      if (c.unicode() == d.seen) {
        c = QChar(d.letter);
        break;
      }
    }
  }
  return result;
}

static QString SayiCevirText(QString s) {
  if (qsizetype at = s.indexOf(u','); at >= 0) s[at] = u';';
  s.remove(u'.');
  if (qsizetype at = s.indexOf(u';'); at >= 0) s[at] = u'.';
  return s;
}

double SayiCevir(const QString& typed) { return Val(SayiCevirText(typed)); }
std::optional<double> TrySayiCevir(const QString& typed) { return TryVal(SayiCevirText(typed)); }

int BuyukHarf(int code, int /*unused*/) {
  if (code < 0 || code > 255) return 0;
  const QChar c = FromCp1254(QByteArray(1, char(code))).at(0);
  if (c == u'i' || c == QChar(0x0131)) return 'I';
  const QChar upper = c.toUpper();
  if (upper == c) return code;
  // Only a capital the code page has; a letter without one stays as typed.
  const QByteArray back = ToCp1254(QString(upper));
  if (back.at(0) == '?') return code;
  return static_cast<unsigned char>(back.at(0));
}

}  // namespace text

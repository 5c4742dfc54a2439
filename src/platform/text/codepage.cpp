#include "platform/text/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace text {
namespace {

// The code page is a plain 8-bit one, so iconv is asked once per byte value and the answers are
// kept; converting a file then costs one table look-up per byte.
struct Cp1254Tables {
  std::array<char16_t, 256> toUnicode{};
  std::array<unsigned char, 256> fromLatin1{};  // characters U+0000..U+00FF
  std::array<bool, 256> latin1Mapped{};
  std::vector<std::pair<char16_t, unsigned char>> fromOther;  // sorted, characters above U+00FF

  Cp1254Tables() {
    iconv_t cd = iconv_open("UTF-16LE", "CP1254");
    for (int b = 0; b < 256; ++b) {
      char16_t unit = char16_t(b);  // unassigned bytes stay as U+0081 etc., one for one
      if (cd != iconv_t(-1)) {
        char in = char(b);
        unsigned char out[8] = {};
        char* inPtr = &in;
        size_t inLeft = 1;
        char* outPtr = reinterpret_cast<char*>(out);
        size_t outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1) && inLeft == 0 &&
            sizeof out - outLeft == 2)
          unit = char16_t(out[0] | (out[1] << 8));
      }
      toUnicode[b] = unit;
    }
    if (cd != iconv_t(-1)) iconv_close(cd);

    for (int b = 0; b < 256; ++b) {
      const char16_t unit = toUnicode[b];
      if (unit < 0x100) {
        fromLatin1[unit] = static_cast<unsigned char>(b);
        latin1Mapped[unit] = true;
      } else {
        fromOther.emplace_back(unit, static_cast<unsigned char>(b));
      }
    }
    std::sort(fromOther.begin(), fromOther.end());
  }

  int Byte(char16_t unit) const {
    if (unit < 0x100) return latin1Mapped[unit] ? fromLatin1[unit] : -1;
    auto it = std::lower_bound(fromOther.begin(), fromOther.end(),
                               std::make_pair(unit, static_cast<unsigned char>(0)));
    if (it != fromOther.end() && it->first == unit) return it->second;
    return -1;
  }
};

const Cp1254Tables& Tables() {
  static const Cp1254Tables tables;
  return tables;
}

}  // namespace

QString FromCp1254(const QByteArray& bytes) {
  const Cp1254Tables& t = Tables();
  QString result(bytes.size(), Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(result.data());
  const unsigned char* in = reinterpret_cast<const unsigned char*>(bytes.constData());
  for (qsizetype i = 0, n = bytes.size(); i < n; ++i) out[i] = t.toUnicode[in[i]];
  return result;
}

QByteArray ToCp1254(const QString& text) {
  const Cp1254Tables& t = Tables();
  const qsizetype n = text.size();
  QByteArray result(n, Qt::Uninitialized);
  char* out = result.data();
  qsizetype written = 0;
  const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t unit = in[i];
    int b;
    if (unit < 0x100) {
      b = t.latin1Mapped[unit] ? t.fromLatin1[unit] : -1;
    } else {
      // A character outside the basic plane is one character, so one "?".
      if (QChar::isHighSurrogate(unit) && i + 1 < n && QChar::isLowSurrogate(in[i + 1])) ++i;
      b = t.Byte(unit);
    }
    out[written++] = b < 0 ? '?' : char(b);
  }
  result.truncate(written);
  return result;
}

}  // namespace text

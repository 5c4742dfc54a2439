/*
 * Converts between text and numbers by the rules of BASIC, with a stricter reader for numbers
 * typed in forms. TryVal takes the number at the start of a text and ignores what follows, while
 * ParseFormNumber accepts the whole text or nothing. Both first rebuild the input as a plain
 * string with a point as decimal sign and pass it to from_chars, which ignores the locale. Str and
 * StrSingle go the other way through to_chars and BasicForm. The functions share no state.
 */
#include "platform/text/basic.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace text {
namespace {

// The number readers skip these between digits too, so "1 2" reads as 12.
bool IsValBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// &H / &O whole numbers: up to 16 bits they are Integer, up to 32 bits Long, both two's
// complement as the old reader gives them (&HFFFF is -1).
std::optional<double> RadixNumber(const QString& text, qsizetype i, int radix) {
  uint64_t value = 0;
  bool any = false;
  for (const qsizetype n = text.size(); i < n; ++i) {
    const QChar c = text.at(i);
    if (IsValBlank(c)) continue;
    int digit = -1;
    if (c >= u'0' && c <= u'9') digit = c.unicode() - u'0';
    else if (radix == 16 && c.toUpper() >= u'A' && c.toUpper() <= u'F')
      digit = c.toUpper().unicode() - u'A' + 10;
    // The first character that is no digit of the radix ends the number: &O18 is 1.
    if (digit < 0 || digit >= radix) break;
    value = value * uint64_t(radix) + uint64_t(digit);
    any = true;
    // Testing after each digit also keeps the 64-bit value from wrapping, however long the text
    // is.
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  if (!any) return 0.0;
  // &H8000 becomes -32768, while &H10000 no longer fits 16 bits and stays 65536.
  if (value <= 0xFFFF) return double(int16_t(uint16_t(value)));
  return double(int32_t(uint32_t(value)));
}

std::string Chars(double value, int precision) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
  return std::string(buf, r.ptr);
}

// Shapes what %G gives into BASIC's print form.
QString BasicForm(const std::string& s) {
  QString out;
  out.reserve(qsizetype(s.size()) + 2);
  size_t i = 0;
  // The first place is the sign's, a space for positive numbers: 0.5 becomes " .5" and -0.5
  // becomes "-.5".
  if (s[0] == '-') {
    out += u'-';
    i = 1;
  } else {
    out += u' ';
  }
  if (i + 1 < s.size() && s[i] == '0' && s[i + 1] == '.') ++i;  // " .5", not " 0.5"
  for (; i < s.size(); ++i) {
    if (s[i] != 'e') {
      out += QLatin1Char(s[i]);
      continue;
    }
    // An exponent keeps at least two digits: 1E+05, 1E-07.
    out += u'E';
    // to_chars writes a sign after the e for positive exponents too, so this character exists and
    // the digits start at i + 2.
    out += QLatin1Char(s[i + 1]);
    if (s.size() - (i + 2) < 2) out += u'0';
    out += QLatin1String(s.data() + i + 2, qsizetype(s.size() - (i + 2)));
    break;
  }
  return out;
}

QString StrOf(double value, int precision) {
  // Catches negative zero as well, which to_chars would write as "-0".
  if (value == 0) return QStringLiteral(" 0");
  if (std::isnan(value)) return QStringLiteral(" NaN");
  if (std::isinf(value)) return value > 0 ? QStringLiteral(" 1.#INF") : QStringLiteral("-1.#INF");
  return BasicForm(Chars(value, precision));
}

}  // namespace

// Empty means overflow only; a text without a number gives 0, and "12abc" gives 12.
std::optional<double> TryVal(const QString& text) {
  const qsizetype n = text.size();
  qsizetype i = 0;
  auto skip = [&] {
    while (i < n && IsValBlank(text.at(i))) ++i;
  };
  skip();
  if (i + 1 < n && text.at(i) == u'&') {
    const QChar p = text.at(i + 1).toUpper();
    if (p == u'H') return RadixNumber(text, i + 2, 16);
    if (p == u'O') return RadixNumber(text, i + 2, 8);
  }

  std::string number;
  if (i < n && (text.at(i) == u'-' || text.at(i) == u'+')) {
    // A plus sign is skipped but not copied, because from_chars does not accept one.
    if (text.at(i) == u'-') number += '-';
    ++i;
  }
  bool digits = false, point = false;
  int intDigits = 0;
  for (; i < n; ++i) {
    const QChar c = text.at(i);
    if (IsValBlank(c)) continue;
    if (c >= u'0' && c <= u'9') {
      number += char(c.unicode());
      digits = true;
      if (!point) ++intDigits;
    } else if (c == u'.' && !point) {
      number += '.';
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0.0;

  // The exponent counts only when at least one digit follows its letter and sign.
  if (i < n && (text.at(i).toUpper() == u'E' || text.at(i).toUpper() == u'D')) {
    // D marks an exponent just as E does, and both are passed on as e: 1D3 is 1000. A letter
    // without digits is dropped, so "1E+" is 1.
    qsizetype j = i + 1;
    while (j < n && IsValBlank(text.at(j))) ++j;
    bool negativeExp = false;
    if (j < n && (text.at(j) == u'-' || text.at(j) == u'+')) {
      negativeExp = text.at(j) == u'-';
      ++j;
    }
    bool expDigits = false;
    long long exponent = 0;
    for (; j < n; ++j) {
      const QChar c = text.at(j);
      if (IsValBlank(c)) continue;
      if (c < u'0' || c > u'9') break;
      expDigits = true;
      // The cap keeps the sum from overflowing on a long run of digits, and keeps the stoll below
      // in range.
      exponent = std::min(exponent * 10 + (c.unicode() - u'0'), 1000000LL);  // far out of range
    }
    if (expDigits) number += 'e' + std::to_string(negativeExp ? -exponent : exponent);
  }

  double value = 0;
  const char* first = number.data();
  const char* last = first + number.size();
  auto r = std::from_chars(first, last, value, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Too small is 0; too large is an overflow.
    const auto e = number.find('e');
    const long long exp = e == std::string::npos ? 0 : std::stoll(number.substr(e + 1));
    if (exp + intDigits > 0) return std::nullopt;
    return 0.0;
  }
  if (r.ec != std::errc()) return 0.0;
  return value;
}

// Overflow also becomes 0 here; callers that must tell it from a real zero need TryVal.
double Val(const QString& text) { return TryVal(text).value_or(0.0); }

double RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  const double floor = std::floor(value);
  const double diff = value - floor;
  if (diff < 0.5) return floor;
  if (diff > 0.5) return floor + 1;
  // An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. For -2.5 the floor is
  // -3, which is odd, so the result is -2.
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

std::optional<short> ToInteger16(double value) {
  // NaN would pass both range comparisons below, so it needs its own test.
  if (std::isnan(value)) return std::nullopt;
  const double r = RoundHalfEven(value);
  // The range applies to the rounded value: 32767.4 fits, but 32767.5 rounds to 32768 and is
  // refused.
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<short>(r);
}

QString Str(double value) { return StrOf(value, 15); }

QString StrSingle(float value) {
  // The Single's own shortest digits, not those of its widened double.
  if (value == 0) return QStringLiteral(" 0");
  if (!std::isfinite(value)) return StrOf(double(value), 7);
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
  return BasicForm(std::string(buf, r.ptr));
}

std::optional<double> ParseFormNumber(const QString& text) {
  const QString s = text.trimmed();
  if (s.isEmpty()) return std::nullopt;
  qsizetype i = 0;
  std::string number;
  if (s.at(0) == u'-' || s.at(0) == u'+') {
    if (s.at(0) == u'-') number += '-';
    ++i;
  }
  const QStringView body = QStringView(s).mid(i);
  const qsizetype commas = body.count(u',');
  const qsizetype points = body.count(u'.');
  // A comma, when present, is the decimal sign and points may only group. Without one, a single
  // point is the decimal sign, so "1.234" is a little over one, and "1.234.567" is refused.
  if (commas > 1 || (commas == 0 && points > 1)) return std::nullopt;

  qsizetype decimalAt = -1;  // position in body of the decimal sign
  if (commas == 1) decimalAt = body.indexOf(u',');
  else if (points == 1) decimalAt = body.indexOf(u'.');

  const QStringView whole = decimalAt < 0 ? body : body.left(decimalAt);
  const QStringView fraction = decimalAt < 0 ? QStringView() : body.mid(decimalAt + 1);

  // With both signs, the points group the whole part in threes: 1.234.567,5.
  int group = -1;  // digits since the last group point; -1 before the first point
  bool wholeDigits = false;
  for (qsizetype k = 0; k < whole.size(); ++k) {
    const QChar c = whole.at(k);
    if (c >= u'0' && c <= u'9') {
      number += char(c.unicode());
      wholeDigits = true;
      if (group >= 0) ++group;
    } else if (c == u'.' && commas == 1) {
      // A point needs a digit before it and, after the first point, exactly three since the last.
      // In 1.234.567,5 the count reaches 3 at the second point and again at the end, giving
      // 1234567.5.
      if (!wholeDigits || (group >= 0 && group != 3)) return std::nullopt;
      group = 0;
    } else {
      return std::nullopt;
    }
  }
  // The last group has no point after it to check it, so "1.23,5" is refused here.
  if (group >= 0 && group != 3) return std::nullopt;

  bool fractionDigits = false;
  if (decimalAt >= 0) {
    // Zeros fill an empty side of the decimal sign: ",5" becomes 0.5 and "5," becomes 5.0. A sign
    // or comma alone has no digits and is refused below.
    if (!wholeDigits) number += '0';
    number += '.';
    for (const QChar c : fraction) {
      if (c < u'0' || c > u'9') return std::nullopt;
      number += char(c.unicode());
      fractionDigits = true;
    }
  }
  if (!wholeDigits && !fractionDigits) return std::nullopt;
  if (decimalAt >= 0 && !fractionDigits) number += '0';

  double value = 0;
  auto r = std::from_chars(number.data(), number.data() + number.size(), value);
  // Unlike TryVal, a number too small for a double is refused just like one too large.
  if (r.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace text

#include "platform/text/turkish.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

namespace text {
namespace {

constexpr char16_t kDottedCapitalI = 0x0130;  // İ
constexpr char16_t kDotlessSmallI = 0x0131;   // ı

char32_t UpperOf(char32_t c) {
  if (c == u'i') return kDottedCapitalI;
  if (c == kDotlessSmallI) return u'I';
  return QChar::toUpper(c);
}

char32_t LowerOf(char32_t c) {
  if (c == u'I') return kDotlessSmallI;
  if (c == kDottedCapitalI) return u'i';
  return QChar::toLower(c);
}

template <char32_t (*Map)(char32_t)>
QString MapLetters(const QString& text) {
  QString result;
  result.reserve(text.size());
  for (qsizetype i = 0, n = text.size(); i < n; ++i) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
      const char32_t mapped = Map(QChar::surrogateToUcs4(c, text.at(i + 1)));
      const QChar pair[2] = {QChar::highSurrogate(mapped), QChar::lowSurrogate(mapped)};
      result.append(pair, QChar::requiresSurrogates(mapped) ? 2 : 1);
      ++i;
      continue;
    }
    const char32_t mapped = Map(c.unicode());
    // A BMP letter whose simple case partner lies outside the plane keeps its form.
    result.append(QChar::requiresSurrogates(mapped) ? c : QChar(char16_t(mapped)));
  }
  return result;
}

// Letters of the Turkish alphabet, lower case, in order; q, w and x sit where Turkish
// dictionaries put them.
constexpr char16_t kAlphabet[] = u"abc\u00e7defg\u011fh\u0131ijklmno\u00f6pqrs\u015ftu\u00fcvwxyz";

// One weight pair per UTF-16 code unit, built once. The primary weight orders blanks, then
// signs, then digits, then the Turkish letters, then all other letters; upper and lower case
// share it. The secondary weight tells apart what the primary joins (â from a).
struct Weights {
  std::unique_ptr<uint16_t[]> primary{new uint16_t[0x10000]};
  std::unique_ptr<uint16_t[]> secondary{new uint16_t[0x10000]};

  static int AlphabetIndex(char16_t lower) {
    for (int k = 0; kAlphabet[k]; ++k)
      if (kAlphabet[k] == lower) return k;
    return -1;
  }

  Weights() {
    enum Group { Blank, Sign, Digit, Turkish, OtherLetter };
    struct Entry {
      int group;
      int sub;
      uint16_t second;
    };
    std::vector<Entry> entries(0x10000);
    for (uint32_t u = 0; u < 0x10000; ++u) {
      const char16_t c = char16_t(u);
      const QChar q(c);
      Entry e{Sign, int(u), 0};
      if (q.isSurrogate()) {
        e = {OtherLetter, int(u), 0};
      } else if (q.isSpace()) {
        e = {Blank, int(u), 0};
      } else if (q.isDigit()) {
        e = {Digit, q.digitValue(), uint16_t(u < 0x80 ? 0 : u)};
      } else if (q.isLetter()) {
        const char16_t lower = char16_t(LowerOf(c) <= 0xFFFF ? LowerOf(c) : c);
        if (int k = AlphabetIndex(lower); k >= 0) {
          e = {Turkish, k, 0};
        } else {
          e = {OtherLetter, int(lower), 0};
          // An accented Latin letter sorts with its base letter.
          const QString d = QChar(lower).decomposition();
          if (QChar(lower).decompositionTag() == QChar::Canonical && d.size() >= 2) {
            if (int b = AlphabetIndex(d.at(0).unicode()); b >= 0)
              e = {Turkish, b, uint16_t(d.at(1).unicode())};
          }
        }
      }
      entries[u] = e;
    }
    // Number the distinct (group, sub) pairs in order; 0 and 1 stay free for the key's ends.
    std::vector<std::pair<int, int>> keys;
    keys.reserve(entries.size());
    for (const Entry& e : entries) keys.emplace_back(e.group, e.sub);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (uint32_t u = 0; u < 0x10000; ++u) {
      const auto at = std::lower_bound(keys.begin(), keys.end(),
                                       std::make_pair(entries[u].group, entries[u].sub));
      primary[u] = uint16_t(2 + (at - keys.begin()));
      secondary[u] = entries[u].second;
    }
  }
};

const Weights& W() {
  static const Weights weights;
  return weights;
}

}  // namespace

QString TurkishUpper(const QString& text) { return MapLetters<UpperOf>(text); }
QString TurkishLower(const QString& text) { return MapLetters<LowerOf>(text); }

QChar LowerMark(QChar mark) {
  // Not the Turkish rule: a mark "I" is the option letter I, whose small form is "i".
  if (mark.unicode() == kDottedCapitalI) return QChar(u'i');
  return mark.toLower();
}

int TurkishCompare(QStringView a, QStringView b) {
  const Weights& w = W();
  const qsizetype n = std::min(a.size(), b.size());
  int secondaryDiff = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t x = a.at(i).unicode(), y = b.at(i).unicode();
    if (x == y) continue;
    const int p = int(w.primary[x]) - int(w.primary[y]);
    if (p != 0) return p < 0 ? -1 : 1;
    if (secondaryDiff == 0) secondaryDiff = int(w.secondary[x]) - int(w.secondary[y]);
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return secondaryDiff < 0 ? -1 : secondaryDiff > 0 ? 1 : 0;
}

QString CollationKey(QStringView text) {
  const Weights& w = W();
  const qsizetype n = text.size();
  QString key(2 * n + 1, Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(key.data());
  const char16_t* in = text.utf16();
  for (qsizetype i = 0; i < n; ++i) {
    out[i] = w.primary[in[i]];
    out[n + 1 + i] = w.secondary[in[i]];
  }
  // Below every primary weight, so a text sorts before its own continuations.
  out[n] = 1;
  return key;
}

}  // namespace text

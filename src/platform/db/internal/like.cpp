/*
 * Matches text one UTF-16 unit at a time, both for wildcard patterns and for plain prefixes,
 * through one shared letter comparison.
 */
#include "platform/db/internal/like.h"

#include "platform/text/turkish.h"

namespace db::detail {
namespace {

bool SameLetter(QChar a, QChar b) { return a == b || text::TurkishCompare(QStringView(&a, 1), QStringView(&b, 1)) == 0; }

}  // namespace

bool LikeMatch(QStringView text, QStringView pattern) {
  // Iterative wildcard match with one backtrack point for the last "*".
  qsizetype t = 0, p = 0, star = -1, mark = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == u'*') {
      star = p++;
      mark = t;
    } else if (p < pattern.size() && (pattern[p] == u'?' || SameLetter(pattern[p], text[t]))) {
      ++p;
      ++t;
    } else if (star >= 0) {
      // Lets the last "*" take one more character and retries: "*ab" on "aab" fails at the second
      // "a", then matches from index 1.
      p = star + 1;
      t = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  // Empty text therefore matches only an empty pattern or one made of "*" alone.
  return p == pattern.size();
}

bool PrefixMatch(QStringView text, QStringView prefix) {
  // Keeps text[i] below in range.
  if (prefix.size() > text.size()) return false;
  for (qsizetype i = 0; i < prefix.size(); ++i)
    if (!SameLetter(prefix[i], text[i])) return false;
  return true;
}

}  // namespace db::detail

/*
 * Checks the two lines of a column ruler, the tens above and the repeating units below, both
 * filled up to the requested width.
 */
#include "platform/text/ruler.h"

#include <gtest/gtest.h>

namespace texttest {
namespace {

using text::Ruler;

TEST(Ruler, TensStandRightAlignedOverTheirColumn) {
  // Each number fills ten places and its last digit stands over the column it names, so 1 is over
  // column 10.
  const QString nines = QStringLiteral("         1         2         3         4         5         6"
                                       "         7         8         9");
  struct Case {
    int columns;
    QString tens;
  };
  // From 100 on the number has two digits and one blank fewer: eight blanks and 10 end at column
  // 100.
  const Case cases[] = {
      {30, QStringLiteral("         1         2         3")},
      {50, QStringLiteral("         1         2         3         4         5")},
      {60, QStringLiteral("         1         2         3         4         5         6")},
      {100, nines + QStringLiteral("        10")},
      {120, nines + QStringLiteral("        10        11        12")},
      {0, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns);
    const text::RulerLines r = Ruler(c.columns);
    EXPECT_EQ(r.tens, c.tens);
    // Whole repeats are enough because every width in the table is a multiple of ten.
    EXPECT_EQ(r.units, QStringLiteral("1234567890").repeated(c.columns / 10));
  }
  // A width between two tens ends in blanks and units.
  EXPECT_EQ(Ruler(13).tens, QStringLiteral("         1   "));
  EXPECT_EQ(Ruler(13).units, QStringLiteral("1234567890123"));
  // A negative width gives an empty line, as 0 does.
  EXPECT_EQ(Ruler(-1).units, QString());
}

}  // namespace
}  // namespace texttest

/*
 * Checks the short day.month.year form and the reader for day-first dates. KisaTarih pads with
 * zeros and drops the time; ReadDate accepts looser input but gives nullopt for what is not a real
 * date.
 */
#include "platform/text/dates.h"

#include <gtest/gtest.h>

namespace {

TEST(KisaTarih, DayMonthYear) {
  EXPECT_EQ(text::KisaTarih(QDate(2009, 3, 5)), QStringLiteral("05.03.2009"));
  EXPECT_EQ(text::KisaTarih(QDate(2010, 12, 31)), QStringLiteral("31.12.2010"));
  EXPECT_EQ(text::KisaTarih(QDateTime(QDate(2011, 1, 2), QTime(23, 59))), QStringLiteral("02.01.2011"));
  // An invalid date prints as empty text.
  EXPECT_EQ(text::KisaTarih(QDate()), QString());
  EXPECT_EQ(text::KisaTarih(QDateTime()), QString());
}

TEST(ReadDate, DayFirst) {
  struct Case {
    const char* text;
    QDateTime value;
  };
  const QDateTime march5(QDate(2009, 3, 5), QTime(0, 0));
  // An invalid QDateTime marks text that must be refused. Both separators must be the same, so
  // 05.03-2009 fails. A year has two or four digits, with 09 read as 2009 and 95 as 1995. The
  // calendar counts too: 29.02 passes in 2008 but not in 2009.
  const Case cases[] = {
      {"05.03.2009", march5},
      {"5.3.2009", march5},
      {" 5/3/2009 ", march5},
      {"05-03-2009", march5},
      {"5.3.09", march5},
      {"5.3.95", QDateTime(QDate(1995, 3, 5), QTime(0, 0))},
      {"05.03.2009 14:30", QDateTime(QDate(2009, 3, 5), QTime(14, 30))},
      {"05.03.2009 14:30:15", QDateTime(QDate(2009, 3, 5), QTime(14, 30, 15))},
      {"29.02.2008", QDateTime(QDate(2008, 2, 29), QTime(0, 0))},
      {"29.02.2009", QDateTime()},
      {"13.13.2009", QDateTime()},
      {"05.03-2009", QDateTime()},
      {"05.03.200", QDateTime()},
      {"2009-03-05", QDateTime()},
      {"05.03.2009 25:00", QDateTime()},
      {"", QDateTime()},
      {"abc", QDateTime()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto got = text::ReadDate(QString::fromLatin1(c.text));
    if (c.value.isValid()) {
      // An assert, because the next line reads the value out of got.
      ASSERT_TRUE(got.has_value());
      EXPECT_EQ(*got, c.value);
    } else {
      EXPECT_FALSE(got.has_value());
    }
  }
}

}  // namespace

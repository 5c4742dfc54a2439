/*
 * Checks that bytes of code page 1254 turn into Unicode text and back without loss, one character
 * per byte. Text cut by column depends on that, so unassigned bytes become control characters
 * instead of vanishing. Only characters the code page lacks are lost on the way back.
 */
#include "platform/text/codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(Codepage, EveryByteRoundTripsOneForOne) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(char(b));
  const QString text = text::FromCp1254(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(text::ToCp1254(text), all);
}

TEST(Codepage, TurkishLettersAndSigns) {
  struct Case {
    unsigned char byte;
    char16_t unicode;
  };
  const Case cases[] = {
      {0xD0, 0x011E}, {0xF0, 0x011F}, {0xDD, 0x0130}, {0xFD, 0x0131}, {0xDE, 0x015E},
      {0xFE, 0x015F}, {0xC7, 0x00C7}, {0xE7, 0x00E7}, {0xD6, 0x00D6}, {0xFC, 0x00FC},
      {0x80, 0x20AC}, {0x9A, 0x0161}, {0x98, 0x02DC}, {0x9F, 0x0178}, {0x41, u'A'},
      {0x00, 0x0000},
      // Unassigned in the code page: kept as the control character of the same value.
      {0x81, 0x0081}, {0x8D, 0x008D}, {0x8E, 0x008E}, {0x8F, 0x008F}, {0x90, 0x0090},
      {0x9D, 0x009D}, {0x9E, 0x009E},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.byte));
    const QString s = text::FromCp1254(QByteArray(1, char(c.byte)));
    // Stops on a wrong length, since at(0) needs a character.
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s.at(0).unicode(), c.unicode);
    EXPECT_EQ(text::ToCp1254(QString(QChar(c.unicode))), QByteArray(1, char(c.byte)));
  }
}

TEST(Codepage, ColumnsStayInPlaceAroundUnassignedBytes) {
  // The literal is split because a hex escape takes in all hex digits after it, so \x9EAB would be
  // a single escape. The unassigned bytes stand at 2 and 3, AB at 4, the Turkish letters at 6 and
  // CD at 8.
  const QByteArray line("12\x81\x9E" "AB\xD0\xFD" "CD");
  const QString text = text::FromCp1254(line);
  ASSERT_EQ(text.size(), line.size());
  EXPECT_EQ(text.mid(4, 2), QStringLiteral("AB"));
  EXPECT_EQ(text.mid(6, 2), QStringLiteral("Ğı"));
  EXPECT_EQ(text.mid(8), QStringLiteral("CD"));
}

TEST(Codepage, UnmappableCharactersBecomeQuestionMarks) {
  // Greek alpha, CJK, a character outside the basic plane (one "?" for its surrogate pair).
  const QString text = QStringLiteral("a\u03B1b\u4E2Dc") + QString::fromUcs4(U"\U0001F600") + "d";
  // Eight UTF-16 units give seven bytes here, so equal length holds only for text the code page
  // can carry.
  EXPECT_EQ(text::ToCp1254(text), QByteArray("a?b?c?d"));
  EXPECT_EQ(text::ToCp1254(QString()), QByteArray());
  EXPECT_EQ(text::FromCp1254(QByteArray()), QString());
}

}  // namespace

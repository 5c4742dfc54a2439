/*
 * Pins down how BASIC-style number text is read, rounded and printed. Val reads as much of a
 * number as the text starts with and gives 0 where there is none, while ParseFormNumber takes the
 * whole text or nothing. TryVal and ToInteger16 answer nullopt where a value does not fit. The
 * last test joins both directions by parsing what Str prints.
 */
#include "platform/text/basic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Val, LeadingNumberRule) {
  struct Case {
    const char16_t* text;
    double value;
  };
  // Blanks are skipped even between digits, so " 1 2 3" is 123 and "1E 2" is 100, but a leading
  // carriage return or no-break space stops the reading. The comma is no decimal sign here. Hex is
  // signed by width: &HFFFF is -1 in 16 bits, &H10000 is 65536, and &HFFFFFFFF is -1 again in 32
  // bits.
  const Case cases[] = {
      {u"", 0},           {u"abc", 0},         {u"40", 40},           {u"  40  ", 40},
      {u" 1 2 3", 123},   {u"-3", -3},         {u"+7", 7},            {u"- 5", -5},
      {u"14.2", 14.2},    {u".5", 0.5},        {u"-.5", -0.5},        {u"1.2.3", 1.2},
      {u"14,2", 14},      {u"12abc", 12},      {u"\t\n9", 9},         {u"1e3", 1000},
      {u"1E+3", 1000},    {u"2.5D-1", 0.25},   {u"1E", 1},            {u"1E+", 1},
      {u"1E 2", 100},     {u"3E0005", 300000}, {u"-", 0},             {u".", 0},
      {u"Ossfen=1", 0},   {u"5=2", 5},         {u"1e-400", 0},        {u"&H10", 16},
      {u"&hff", 255},     {u"&HFFFF", -1},     {u"&H10000", 65536},   {u"&O17", 15},
      {u"&o8", 0},        {u"&HFFFFFFFF", -1}, {u"\u00a040", 0},      {u"\r5", 0},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    SCOPED_TRACE(text.toStdString());
    EXPECT_DOUBLE_EQ(text::Val(text), c.value);
  }
}

TEST(Val, OverflowIsToldApart) {
  EXPECT_EQ(text::TryVal(QStringLiteral("1E400")), std::nullopt);
  EXPECT_EQ(text::TryVal(QStringLiteral("-99e307")), std::nullopt);
  // One more than 32 bits can hold.
  EXPECT_EQ(text::TryVal(QStringLiteral("&H100000000")), std::nullopt);
  // Val turns an overflow into 0, the same answer as for "abc", so a caller that must notice it
  // needs TryVal.
  EXPECT_EQ(text::Val(QStringLiteral("1E400")), 0.0);
  EXPECT_EQ(text::TryVal(QStringLiteral("1E308")), 1e308);
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const std::pair<double, double> cases[] = {
      {2.5, 2},   {3.5, 4},   {-2.5, -2}, {-3.5, -4}, {0.5, 0},    {1.5, 2},  {2.4999, 2},
      {2.5001, 3}, {-0.4, -0.0}, {7, 7},  {-1.5, -2}, {32767.5, 32768},
  };
  for (auto [in, out] : cases) {
    SCOPED_TRACE(in);
    EXPECT_EQ(text::RoundHalfEven(in), out);
  }
}

// Rounding comes before the range check: 32767.4 becomes 32767 and fits, and -32768.5 goes to the
// even -32768 and just fits.
TEST(Rounding, ToInteger16KeepsTo16Bits) {
  EXPECT_EQ(text::ToInteger16(32767.4), short(32767));
  EXPECT_EQ(text::ToInteger16(32767.5), std::nullopt);  // rounds to 32768
  EXPECT_EQ(text::ToInteger16(-32768.5), short(-32768));
  EXPECT_EQ(text::ToInteger16(-32769), std::nullopt);
  EXPECT_EQ(text::ToInteger16(4.5), short(4));
  EXPECT_EQ(text::ToInteger16(std::nan("")), std::nullopt);
  EXPECT_EQ(text::ToInteger16(std::numeric_limits<double>::infinity()), std::nullopt);
}

// A number that is not negative gets a blank where the minus would stand, and the zero before the
// point is dropped. 1e15 already takes the exponent form, as does 0.00001, while 0.0001 is still
// written out.
TEST(Str, PrintsAsBasicDoes) {
  const std::pair<double, const char*> cases[] = {
      {40, " 40"},
      {-3, "-3"},
      {0, " 0"},
      {-0.0, " 0"},
      {0.5, " .5"},
      {-0.5, "-.5"},
      {14.2, " 14.2"},
      {1234.5, " 1234.5"},
      {0.1 + 0.2, " .3"},  // 15 significant digits hide the binary tail
      {1.0 / 3, " .333333333333333"},
      {123456789012345.0, " 123456789012345"},
      {1e15, " 1E+15"},
      {1.5e20, " 1.5E+20"},
      {-2.5e-7, "-2.5E-07"},
      {0.0001, " .0001"},
      {0.00001, " 1E-05"},
      {1e100, " 1E+100"},
  };
  for (auto [value, expected] : cases) {
    SCOPED_TRACE(expected);
    EXPECT_EQ(text::Str(value), QString::fromLatin1(expected));
  }
}

// The float nearest 14.2 is about 14.1999998, which seven digits print as 14.2. Exponents also
// start earlier than for a double, at 1E+07.
TEST(Str, SingleUsesSevenDigits) {
  const std::pair<float, const char*> cases[] = {
      {14.2f, " 14.2"},        {0.5f, " .5"}, {-3.0f, "-3"},  {1.0f / 3, " .3333333"},
      {1234567.0f, " 1234567"}, {1e7f, " 1E+07"}, {0.0f, " 0"}, {85.25f, " 85.25"},
  };
  for (auto [value, expected] : cases) {
    SCOPED_TRACE(expected);
    EXPECT_EQ(text::StrSingle(value), QString::fromLatin1(expected));
  }
}

TEST(ParseFormNumber, AssignmentRule) {
  struct Case {
    const char16_t* text;
    std::optional<double> value;
  };
  // With a comma present, dots may only part groups of three, so "1.234,5" is 1234.5 and "1.2,5"
  // fails. Without a comma a single dot is the decimal sign, which leaves "1.234.567" no reading.
  // Outer blanks are allowed, inner ones and exponents are not.
  const Case cases[] = {
      {u" 40", 40},          {u"40 ", 40},       {u"14,2", 14.2},     {u"14.2", 14.2},
      {u"1.234,5", 1234.5},  {u"1.234.567,5", 1234567.5},             {u"-3", -3},
      {u"+3", 3},            {u" .5", 0.5},      {u"-.5", -0.5},      {u"5,", 5},
      {u"0", 0},             {u"", std::nullopt}, {u"   ", std::nullopt},
      {u"abc", std::nullopt}, {u"1.234.567", std::nullopt},           {u"1,2,3", std::nullopt},
      {u"1,234.5", std::nullopt},  // with both, the comma must be the decimal sign
      {u"1.2,5", std::nullopt},    {u".234,5", std::nullopt},         {u"12a", std::nullopt},
      {u"1 2", std::nullopt},      {u"1e5", std::nullopt},            {u",", std::nullopt},
      {u"-", std::nullopt},        {u"--1", std::nullopt},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(text::ParseFormNumber(text), c.value);
  }
}

TEST(ParseFormNumber, ReadsWhatStrWrites) {
  // None of these values prints with an exponent, which ParseFormNumber refuses; the leading blank
  // and the bare ".5" of Str must be accepted.
  for (double v : {0.0, 40.0, -3.0, 0.5, -0.5, 14.2, 1234.5, 123456789012345.0}) {
    SCOPED_TRACE(v);
    EXPECT_EQ(text::ParseFormNumber(text::Str(v)), v);
  }
}

}  // namespace

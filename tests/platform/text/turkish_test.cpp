#include "platform/text/turkish.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

namespace {

TEST(TurkishCase, UpperAndLower) {
  // Each pair is converted both ways, so it may hold only letters with a one-to-one partner.
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"ismail", u"İSMAİL"},  {u"ılık", u"ILIK"},         {u"çağrı", u"ÇAĞRI"},
      {u"şükrü öz", u"ŞÜKRÜ ÖZ"}, {u"abc 12-x", u"ABC 12-X"}, {u"kâzım", u"KÂZIM"},
  };
  for (auto [lower, upper] : cases) {
    const QString l = QString::fromUtf16(lower), u = QString::fromUtf16(upper);
    SCOPED_TRACE(l.toStdString());
    EXPECT_EQ(text::TurkishUpper(l), u);
    EXPECT_EQ(text::TurkishLower(u), l);
  }
  // The German sharp s has no one-letter capital: the length stays.
  EXPECT_EQ(text::TurkishUpper(QStringLiteral("ß")), QStringLiteral("ß"));
}

// TurkishLower makes ı of I, as in ILIK to ılık, but LowerMark makes i of it; ı itself stays.
TEST(TurkishCase, LowerMark) {
  // Marks keep the plain rule (I is the option letter, its small form i); İ joins it.
  const std::pair<char16_t, char16_t> cases[] = {
      {u'İ', u'i'}, {u'I', u'i'}, {u'A', u'a'}, {u'Ş', u'ş'}, {u'Ç', u'ç'}, {u'Ğ', u'ğ'},
      {u'Ö', u'ö'}, {u'Ü', u'ü'}, {u'a', u'a'}, {u'i', u'i'}, {u'ı', u'ı'}, {u'*', u'*'},
      {u' ', u' '}, {u'5', u'5'},
  };
  for (auto [mark, lower] : cases)
    EXPECT_EQ(text::LowerMark(QChar(mark)), QChar(lower)) << int(mark);
}

// Reduces a comparison result to -1, 0 or 1, because only its sign has a meaning, not its size.
int Sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

TEST(TurkishCollation, Comparisons) {
  struct Case {
    const char16_t* a;
    const char16_t* b;
    int sign;
  };
  // Letters decide first, an accent as in â only when the letters tie, and case not at all. So
  // kazım comes before kâzım, yet kâzım before kazma, because ı against m settles it. Ç, ğ, ı, ö,
  // ş and ü are letters of their own, which puts Öztürk after OZTURK. Digits compare one by one,
  // so 10 comes before 9.
  const Case cases[] = {
      {u"ismail", u"İSMAİL", 0},  {u"ılık", u"ILIK", 0},      {u"Çağrı", u"ÇAĞRI", 0},
      {u"i", u"ı", 1},            {u"I", u"i", -1},           {u"ismail", u"Ismail", 1},
      {u"c", u"ç", -1},           {u"ç", u"d", -1},           {u"g", u"ğ", -1},
      {u"ğ", u"h", -1},           {u"h", u"ı", -1},           {u"o", u"ö", -1},
      {u"ö", u"p", -1},           {u"s", u"ş", -1},           {u"ş", u"t", -1},
      {u"u", u"ü", -1},           {u"ü", u"v", -1},           {u"z", u"Ç", 1},
      {u"Zeynep", u"çiğdem", 1},  {u"p", u"q", -1},           {u"q", u"r", -1},
      {u"ab", u"abc", -1},        {u"", u"a", -1},            {u"", u"", 0},
      {u" ", u"-", -1},           {u"-", u"0", -1},           {u"9", u"a", -1},
      {u"Ali Veli", u"Ali-Veli", -1}, {u"10", u"9", -1},      {u"a", u"â", -1},
      {u"â", u"b", -1},           {u"kâzım", u"KÂZIM", 0},    {u"kazım", u"kâzım", -1},
      {u"kâzım", u"kazma", -1},   // the accent weighs less than the letters after it
      {u"Öztürk", u"OZTURK", 1},  {u"z", u"\u03b1", -1},      // other alphabets after Z
  };
  for (const Case& c : cases) {
    const QString a = QString::fromUtf16(c.a), b = QString::fromUtf16(c.b);
    SCOPED_TRACE(a.toStdString() + " / " + b.toStdString());
    EXPECT_EQ(Sign(text::TurkishCompare(a, b)), c.sign);
    // Swapping the sides must flip the sign, or a sort could not rely on the comparison.
    EXPECT_EQ(Sign(text::TurkishCompare(b, a)), -c.sign);
    EXPECT_EQ(Sign(text::CollationKey(a).compare(text::CollationKey(b))), c.sign);
    // Equal has to mean a comparison result of 0: ismail equals İSMAİL but not Ismail.
    EXPECT_EQ(text::TurkishEqual(a, b), c.sign == 0);
  }
}

TEST(TurkishCollation, KeysSortAsCompareDoes) {
  const QStringList words = {
      QStringLiteral("Şule"),   QStringLiteral("sule"),  QStringLiteral("İlker"),
      QStringLiteral("ılgaz"),  QStringLiteral("Irmak"), QStringLiteral("ilker"),
      QStringLiteral("Çetin"),  QStringLiteral("cem"),   QStringLiteral("Dilek"),
      QStringLiteral("ÖMER"),   QStringLiteral("ozan"),  QStringLiteral("Ümit"),
      QStringLiteral("Uğur"),   QStringLiteral("ugur"),  QStringLiteral("Ali Can"),
      QStringLiteral("Alican"), QStringLiteral("Ali"),   QStringLiteral("12"),
      QStringLiteral("2"),      QStringLiteral(""),      QStringLiteral(" a"),
      QStringLiteral("Kâmil"),  QStringLiteral("kamil"), QStringLiteral("Kamile"),
      QStringLiteral("zümra"),  QStringLiteral("Ğ"),     QStringLiteral("#1"),
  };
  QStringList byCompare = words, byKey = words;
  // A stable sort keeps equal words in input order, so İlker stays before ilker in both lists and
  // they can be compared word by word.
  std::stable_sort(byCompare.begin(), byCompare.end(),
                   [](const QString& a, const QString& b) { return text::TurkishCompare(a, b) < 0; });
  std::stable_sort(byKey.begin(), byKey.end(), [](const QString& a, const QString& b) {
    return text::CollationKey(a) < text::CollationKey(b);
  });
  EXPECT_EQ(byKey, byCompare);
  // Kamile follows Kâmil because its extra letter outweighs the accent, and Ali Can precedes
  // Alican because a blank sorts before letters. The fixed list catches an error that both routes
  // share.
  const QStringList expected = {
      QStringLiteral(""),      QStringLiteral(" a"),    QStringLiteral("#1"),
      QStringLiteral("12"),    QStringLiteral("2"),     QStringLiteral("Ali"),
      QStringLiteral("Ali Can"), QStringLiteral("Alican"), QStringLiteral("cem"),
      QStringLiteral("Çetin"), QStringLiteral("Dilek"), QStringLiteral("Ğ"),
      QStringLiteral("ılgaz"), QStringLiteral("Irmak"), QStringLiteral("İlker"),
      QStringLiteral("ilker"), QStringLiteral("kamil"), QStringLiteral("Kâmil"),
      QStringLiteral("Kamile"), QStringLiteral("ozan"), QStringLiteral("ÖMER"),
      QStringLiteral("sule"),  QStringLiteral("Şule"),  QStringLiteral("ugur"),
      QStringLiteral("Uğur"),  QStringLiteral("Ümit"),  QStringLiteral("zümra"),
  };
  EXPECT_EQ(byCompare, expected);
}

// Weights may fall in the surrogate range of UTF-16; the key order must still be the plain
// code-unit order that the database layer compares with.
TEST(TurkishCollation, KeysOfFarCharactersKeepTheirOrder) {
  // The keys rely on this: QString orders by code unit, surrogates not moved after U+FFFF.
  ASSERT_LT(QString(QChar(0xD800)).compare(QString(QChar(0xFFFF))), 0);
  const QString hangul = QString(QChar(0xAC00));  // a letter late in the plane
  const QString cjk = QString(QChar(0x4E2D));
  // Outside the basic plane, so it takes two UTF-16 units, a surrogate pair, in the QString.
  const QString emoji = QString::fromUcs4(U"\U0001F600");
  for (const auto& [a, b] : {std::pair{cjk, hangul}, std::pair{hangul, emoji},
                             std::pair{QStringLiteral("z"), cjk}}) {
    SCOPED_TRACE(a.toStdString() + " / " + b.toStdString());
    const int sign = Sign(text::TurkishCompare(a, b));
    // Different characters must not tie. Which one comes first is left open here; the keys only
    // have to give the same direction.
    EXPECT_NE(sign, 0);
    EXPECT_EQ(Sign(text::CollationKey(a).compare(text::CollationKey(b))), sign);
    // Checks operator< as well, since KeysSortAsCompareDoes sorts the keys with it.
    EXPECT_EQ(text::CollationKey(a) < text::CollationKey(b), sign < 0);
  }
}

}  // namespace

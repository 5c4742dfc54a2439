#include "platform/text/routines.h"

#include <gtest/gtest.h>

#include "platform/text/codepage.h"

namespace {

QByteArray Mend(const QByteArray& dosBytes) {
  return text::ToCp1254(text::DosHarfCevir(text::FromCp1254(dosBytes)));
}

TEST(DosHarfCevir, MendsDosLettersByteForByte) {
  // GÜNEŞ IŞIĞI written under code page 857.
  EXPECT_EQ(Mend(QByteArray("\x47\x9A\x4E\x45\x9E\x20\x49\x9E\x49\xA6\x49")),
            QByteArray("\x47\xDC\x4E\x45\xDE\x20\x49\xDE\x49\xD0\x49"));
  // All twelve letters of the table, in its order.
  EXPECT_EQ(Mend(QByteArray("\xA6\x9A\x9E\x98\x99\x80\xA7\x81\x9F\x8D\x94\x87")),
            QByteArray("\xD0\xDC\xDE\xDD\xD6\xC7\xF0\xFC\xFE\xFD\xF6\xE7"));
  EXPECT_EQ(text::DosHarfCevir(QString()), QString());
}

TEST(DosHarfCevir, LeavesEverythingElse) {
  const QString ascii = QStringLiteral("AHMET YILMAZ 12345 abc-xyz/09");
  EXPECT_EQ(text::DosHarfCevir(ascii), ascii);
  // Letters already in code page 1254 stay; the signs of the table still turn into letters.
  EXPECT_EQ(text::DosHarfCevir(QStringLiteral("ÇĞİÖŞÜçğıöşü")), QStringLiteral("ÇĞİÖŞÜçğıöşü"));
  EXPECT_EQ(text::DosHarfCevir(QStringLiteral("€‡”™š˜Ÿ¦§")), QStringLiteral("ÇçöÖÜİşĞğ"));
  // Other code page 857 bytes and the other unassigned bytes pass; the length never changes.
  const QString other = text::FromCp1254(QByteArray("\x82\x8E\x8F\x90\x9D\xE1 x"));
  EXPECT_EQ(text::DosHarfCevir(other), other);
}

TEST(SayiCevir, TurkishNotation) {
  const std::pair<const char16_t*, double> cases[] = {
      {u"1.234,5", 1234.5}, {u"85,25", 85.25}, {u"85", 85},   {u"1.5", 15},
      {u"12,5,3", 12.5},    {u"3;5", 3.5},     {u"", 0},      {u"abc", 0},
      {u" 7 5,5", 75.5},    {u"-2,5", -2.5},   {u"3;5,2", 3.5}, {u"1.000.000", 1000000},
  };
  for (auto [typed, value] : cases) {
    const QString t = QString::fromUtf16(typed);
    SCOPED_TRACE(t.toStdString());
    EXPECT_DOUBLE_EQ(text::SayiCevir(t), value);
  }
  EXPECT_EQ(text::TrySayiCevir(QStringLiteral("9E999")), std::nullopt);
  EXPECT_EQ(text::TrySayiCevir(QStringLiteral("1,5")), 1.5);
}

TEST(BuyukHarf, KeyPressCodes) {
  const std::pair<int, int> cases[] = {
      {97, 65},     // a -> A
      {122, 90},    // z -> Z
      {105, 73},    // i -> I, the key alphabet has no İ
      {253, 73},    // ı -> I
      {231, 199},   // ç -> Ç
      {240, 208},   // ğ -> Ğ
      {246, 214},   // ö -> Ö
      {254, 222},   // ş -> Ş
      {252, 220},   // ü -> Ü
      {65, 65},     {73, 73},  {221, 221},  // capitals stay, İ too
      {49, 49},     {32, 32},  {8, 8},  {13, 13},  {0, 0},
      {226, 194},   // â -> Â
      {223, 223},   // ß has no capital in the code page
      {181, 181},   // µ neither
      {-1, 0},      {256, 0},  {70000, 0},
  };
  for (auto [code, upper] : cases) {
    SCOPED_TRACE(code);
    EXPECT_EQ(text::BuyukHarf(code, 0), upper);
  }
}

}  // namespace

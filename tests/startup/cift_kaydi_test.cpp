// The record of a swap reads back exactly what it wrote, and nothing else; what a writer cut off
// under the record's temporary name is told from a user's file by its beginning alone.
#include <gtest/gtest.h>

#include <QByteArray>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "startup/cift_degisimi.h"
#include "startup/kayit_dosyasi.h"

namespace {

using startup::CiftNiyeti;
using startup::OncekiIsaretler;
using startup::Saklama;

std::string Yazi(const QByteArray& b) { return b.toStdString(); }

constexpr std::optional<int> kYok = std::nullopt;

// Bases and marks at the edges of what an int holds, texts that are prefixes of one another,
// marks of 0 (a file no swap marked), and source folders with spaces, Turkish letters, '%' and a
// line break in their names.
const std::vector<CiftNiyeti> kNiyetler = {
    {Saklama::Onceki, INT_MIN, INT_MAX - 1, {INT_MAX - 2, -1}, {0, 0}, "/media/usb/yedek"},
    {Saklama::Onceki, -2, 2, {1, 12}, {kYok, kYok}, "/a"},
    {Saklama::Onceki, 2, 12, {0, 0}, {14, 5}, "/home/öğretmen/Yedek Şubat %20"},
    {Saklama::Onceki, 12, 2, {8, 0}, {kYok, 1}, "/satır\nsonu\n"},
    {Saklama::Eski, -2147483646, 4, {kYok, kYok}, {kYok, kYok}, "/okul/sınav"},
    {Saklama::Eski, 1000000000, -1000000000, {7, -7}, {kYok, kYok}, "göreli/klasör"},
};

void AyniNiyet(const CiftNiyeti& a, const CiftNiyeti& b) {
  EXPECT_EQ(a.saklama, b.saklama);
  EXPECT_EQ(a.eski, b.eski);
  EXPECT_EQ(a.yeni, b.yeni);
  EXPECT_EQ(a.hedef, b.hedef);
  EXPECT_EQ(a.saklanan, b.saklanan);
  EXPECT_EQ(a.kaynak, b.kaynak);
}

TEST(CiftKaydi, ReadsBackEveryRecordItWrites) {
  for (const CiftNiyeti& n : kNiyetler) {
    const QByteArray metin = startup::NiyetMetni(n);
    SCOPED_TRACE(Yazi(metin));
    const std::optional<CiftNiyeti> okunan = startup::NiyetiCoz(metin);
    ASSERT_TRUE(okunan);
    AyniNiyet(*okunan, n);
    // One line, whatever the folder's name holds.
    EXPECT_EQ(metin.count('\n'), 1);
  }
  // The kind is told by its word, as a user reading the file sees it; a file that was not there
  // by "-"; the folder in its UTF-8 bytes, percent-encoded.
  EXPECT_EQ(
      startup::NiyetMetni({Saklama::Onceki, -6, 8, {10, 11}, {kYok, 0}, "/media/usb/Yedek 1 ş"}),
      "geri_yukleme -6 8 10 11 - 0 /media/usb/Yedek%201%20%C5%9F\n");
  EXPECT_EQ(startup::NiyetMetni({Saklama::Eski, 2, 4, {kYok, 9}, {kYok, kYok}, "/y"}),
            "yedekleme 2 4 - 9 - - /y\n");
}

// Bases drawn afresh are even, distinct and never 0, and none of the swap's four marks is one the
// files bore, so that each file tells which it holds.
TEST(CiftKaydi, DrawsMarksNoFileBoreAlready) {
  const OncekiIsaretler hedef{4, 5}, saklanan{kYok, -8};
  for (Saklama s : {Saklama::Onceki, Saklama::Eski})
    for (int i = 0; i < 200; ++i) {
      const CiftNiyeti n = startup::YeniNiyet(s, hedef, saklanan, "/yedek");
      ASSERT_TRUE(n.eski != 0 && n.yeni != 0 && n.eski != n.yeni);
      ASSERT_TRUE(n.eski % 2 == 0 && n.yeni % 2 == 0);
      EXPECT_EQ(n.hedef, hedef);
      // The backup copy keeps no pair.
      EXPECT_EQ(n.saklanan, s == Saklama::Onceki ? saklanan : OncekiIsaretler{});
      for (int taban : {n.eski, n.yeni})
        for (size_t f = 0; f < 2; ++f)
          for (const std::optional<int>& m : {hedef[0], hedef[1], saklanan[1]})
            EXPECT_NE(std::optional<int>(startup::Isaret(taban, f)), m);
      EXPECT_TRUE(startup::NiyetiCoz(startup::NiyetMetni(n)));
    }
  // A file's mark tells which file of the pair it was written as.
  EXPECT_EQ(startup::Isaret(-4, 0), -4);
  EXPECT_EQ(startup::Isaret(-4, 1), -3);
}

TEST(CiftKaydi, RefusesEveryTextItDoesNotWriteItself) {
  const char* const metinler[] = {
      "",
      "geri_yukleme 2 4 1 7 - - /y",  // no newline
      "geri_yukleme 2 4 1 7 - - /y\r\n",
      "geri_yukleme 2 4 1 7 - - /y\n\n",
      "geri_yukleme  2 4 1 7 - - /y\n",  // spaces
      " geri_yukleme 2 4 1 7 - - /y\n",
      "geri_yukleme 2 4 1 7 - - /y \n",
      "geri_yukleme\t2 4 1 7 - - /y\n",
      "geri_yukleme 02 4 1 7 - - /y\n",  // leading zeros, signs
      "geri_yukleme 2 4 01 7 - - /y\n",
      "geri_yukleme 2 +4 1 7 - - /y\n",
      "geri_yukleme 2 4 -0 7 - - /y\n",
      "geri_yukleme 3 4 1 5 - - /y\n",  // an odd base
      "geri_yukleme 2 -5 1 7 - - /y\n",
      "geri_yukleme 0 4 1 7 - - /y\n",  // a base 0, or two equal
      "yedekleme 4 4 1 7 - - /y\n",
      "geri_yukleme 2 4 2 7 - - /y\n",  // a mark of the swap's a file bore already
      "geri_yukleme 2 4 1 5 - - /y\n",
      "geri_yukleme 2 4 1 7 - 3 /y\n",
      "yedekleme 2 4 1 7 9 - /y\n",     // kept files for the backup copy
      "geri_yukleme 2 4 - 7 - - /y\n",  // a restore of a pair that was not there
      "geri_yukleme 2 4 1 - - - /y\n",
      "geri_yukleme 2 4 1 7 - -\n",  // too few or too many fields
      "geri_yukleme 2 4 1 7 - - \n",
      "geri_yukleme 2 4 1 7 - - /y /z\n",
      "geri_yukleme 2147483648 4 1 7 - - /y\n",  // beyond an int
      "geri_yukleme 2 4 -2147483649 7 - - /y\n",
      "geri_yukleme 2 4 1 7 -- - /y\n",
      "geri_yukleme 2 4 1 7 - - /a%2fb\n",  // a folder encoded otherwise than the program does
      "geri_yukleme 2 4 1 7 - - /a%2\n",
      "geri_yukleme 2 4 1 7 - - /a%41\n",
      "geri_yukleme 2 4 1 7 - - /a\xc5\x9f\n",
      "geri_yukleme 2 4 1 7 - - /a%FF\n",  // no UTF-8
      "sikistirma 2 4 1 7 - - /y\n",       // an unknown kind
      "Geri_yukleme 2 4 1 7 - - /y\n",
      // What earlier versions wrote: marks of no file, or the files' schema versions.
      "geri_yukleme 5 7\n",
      "yedekleme -4242 918273645\n",
      "geri_yukleme\nygs.onceki.mdb 3\nygs.mdb 5\ndbs.onceki.mdb 3\ndbs.mdb 5\n",
      "yedekleme\nygs.mdb 4\ndbs.mdb 4\n",
  };
  for (const char* m : metinler) {
    SCOPED_TRACE(m);
    EXPECT_FALSE(startup::NiyetiCoz(QByteArray(m)));
  }
  // A whole record with a byte more after it.
  const QByteArray kayit = startup::NiyetMetni(kNiyetler[1]);
  ASSERT_TRUE(startup::NiyetiCoz(kayit));
  EXPECT_FALSE(startup::NiyetiCoz(kayit + 'x'));
  EXPECT_FALSE(startup::NiyetiCoz(kayit + kayit));
  // A text longer than a record ever is is not read as one, whatever it begins with.
  EXPECT_FALSE(startup::NiyetiCoz(kayit + QByteArray(startup::kEnUzunKayit, ' ')));
  // A folder's name as long as the system allows still makes a record that reads.
  const CiftNiyeti uzun{
      Saklama::Onceki, 2, 4, {1, 7}, {kYok, kYok}, "/" + QString(2047, QChar(u'ş'))};
  EXPECT_TRUE(startup::NiyetiCoz(startup::NiyetMetni(uzun)));
}

TEST(CiftKaydi, ABeginningIsEveryPrefixOfARecordAndNothingElse) {
  EXPECT_TRUE(startup::NiyetBasi(QByteArray()));
  for (const CiftNiyeti& n : kNiyetler) {
    const QByteArray metin = startup::NiyetMetni(n);
    for (qsizetype i = 0; i <= metin.size(); ++i) {
      SCOPED_TRACE(Yazi(metin.left(i)));
      EXPECT_TRUE(startup::NiyetBasi(metin.left(i)));
    }
  }
  const char* const baskalari[] = {
      "kullanicinin",
      "g ",
      "geri_yukleme2",
      "geri_yukleme  2",
      "geri_yukleme x",
      "geri_yukleme --2",
      "geri_yukleme 2-",
      "geri_yukleme 0",
      "geri_yukleme 02",
      "yedekleme -0",
      "geri_yukleme 12345678901",  // more digits than an int has
      "geri_yukleme 2 4 1 7 - - /y ",
      "geri_yukleme 2 4 1 7 - - /y\nx",
      "geri_yukleme 2 4 1 7 - - /y\n\n",
      "geri_yukleme 2 4 1 7 - - /y\r",
      "geri_yukleme 2 4 1 7 - - /a b",
      "geri_yukleme 2 4 1 7 - - /a%g",
      "geri_yukleme 2 4 x",
      "geri_yukleme 5 7\n",  // an earlier version's, whole or cut off
      "geri_yukleme\nygs.onceki.mdb 3\n",
      "yedekleme\n",
      "sikistirma\nygs.mdb\n",
      "GERI_YUKLEME",
  };
  for (const char* m : baskalari) {
    SCOPED_TRACE(m);
    EXPECT_FALSE(startup::NiyetBasi(QByteArray(m)));
  }
}

// '#' is a whole number other than 0: an optional '-', then up to ten digits, the first not 0.
TEST(KaydinBasi, TellsABeginningOfThePatternFromAnyOtherText) {
  const struct {
    const char* metin;
    const char* kalip;
    bool basi;
  } durumlar[] = {
      {"", "a # #\n", true},
      {"a", "a # #\n", true},
      {"a ", "a # #\n", true},
      {"a -", "a # #\n", true},
      {"a -1", "a # #\n", true},
      {"a 12 ", "a # #\n", true},
      {"a 12 -3", "a # #\n", true},
      {"a 12 3\n", "a # #\n", true},
      {"a 1234567890 -1234567890\n", "a # #\n", true},
      {"a 12 3\nx", "a # #\n", false},
      {"a 12 3\n\n", "a # #\n", false},
      {"b", "a # #\n", false},
      {"a x", "a # #\n", false},
      {"a -x", "a # #\n", false},
      {"a - ", "a # #\n", false},
      {"a --1", "a # #\n", false},
      {"a 1-", "a # #\n", false},
      {"a  1", "a # #\n", false},
      {"a 12345678901", "a # #\n", false},
      {"a 1 2 ", "a # #\n", false},
      {"a 0", "a # #\n", false},
      {"a 07", "a # #\n", false},
      {"a -0", "a # #\n", false},
      {"a 10 -20\n", "a # #\n", true},
      // A number at the end of the pattern ends the text too.
      {"", "#", true},
      {"-", "#", true},
      {"-7", "#", true},
      {"1234567890", "#", true},
      {"12345678901", "#", false},
      {"7 ", "#", false},
      {"x", "#", false},
      // A pattern of plain bytes: a prefix of it, byte for byte.
      {"sikistirma\nygs.mdb\nossj", "sikistirma\nygs.mdb\nossjafu.mdb\n", true},
      {"sikistirma\nygs.mdb\nossjafu.mdb\n", "sikistirma\nygs.mdb\nossjafu.mdb\n", true},
      {"sikistirma\nygs.mdb\nossjafu.mdb\nx", "sikistirma\nygs.mdb\nossjafu.mdb\n", false},
      {"sikistirma\ndbs", "sikistirma\nygs.mdb\nossjafu.mdb\n", false},
      {"#", "sikistirma\n", false},
      {"x", "", false},
      {"", "", true},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(std::string(d.metin) + " / " + d.kalip);
    EXPECT_EQ(startup::KaydinBasi(QByteArray(d.metin), QByteArray(d.kalip)), d.basi);
  }
}

}  // namespace

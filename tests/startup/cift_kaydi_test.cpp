// The record of a swap reads back exactly what it wrote, and nothing else; what a writer cut off
// under the record's temporary name is told from a user's file by its beginning alone.
#include <gtest/gtest.h>

#include <QByteArray>
#include <climits>
#include <string>
#include <vector>

#include "startup/cift_degisimi.h"
#include "startup/kayit_dosyasi.h"

namespace {

using startup::CiftNiyeti;
using startup::Saklama;

std::string Yazi(const QByteArray& b) { return b.toStdString(); }

// Marks at the edges of what an int holds, and ones whose texts are prefixes of one another.
const std::vector<CiftNiyeti> kNiyetler = {
    {Saklama::Onceki, INT_MIN, INT_MAX},
    {Saklama::Onceki, -1, 1},
    {Saklama::Onceki, INT_MAX, INT_MIN},
    {Saklama::Onceki, 1, 12},
    {Saklama::Onceki, 12, 1},
    {Saklama::Onceki, -2147483647, 7},
    {Saklama::Eski, INT_MIN, -1},
    {Saklama::Eski, -5, 7},
    {Saklama::Eski, 1000000000, -1000000000},
    {Saklama::Eski, 9, 99},
};

TEST(CiftKaydi, ReadsBackEveryMarkItWritesNegativeOnesIncluded) {
  for (const CiftNiyeti& n : kNiyetler) {
    const QByteArray metin = startup::NiyetMetni(n);
    SCOPED_TRACE(Yazi(metin));
    const std::optional<CiftNiyeti> okunan = startup::NiyetiCoz(metin);
    ASSERT_TRUE(okunan);
    EXPECT_EQ(okunan->saklama, n.saklama);
    EXPECT_EQ(okunan->eski, n.eski);
    EXPECT_EQ(okunan->yeni, n.yeni);
  }
  // The kind is told by its word, as a user reading the file sees it.
  EXPECT_EQ(startup::NiyetMetni({Saklama::Onceki, -5, 7}), "geri_yukleme -5 7\n");
  EXPECT_EQ(startup::NiyetMetni({Saklama::Eski, 3, 4}), "yedekleme 3 4\n");
  // Marks drawn afresh are usable ones.
  for (Saklama s : {Saklama::Onceki, Saklama::Eski})
    for (int i = 0; i < 50; ++i) {
      const CiftNiyeti n = startup::YeniNiyet(s);
      EXPECT_TRUE(n.eski != 0 && n.yeni != 0 && n.eski != n.yeni);
      EXPECT_TRUE(startup::NiyetiCoz(startup::NiyetMetni(n)));
    }
}

TEST(CiftKaydi, RefusesEveryTextItDoesNotWriteItself) {
  const char* const metinler[] = {
      "",
      "geri_yukleme 05 7\n",  // leading zeros
      "geri_yukleme 5 007\n",
      "geri_yukleme +5 7\n",
      "geri_yukleme -0 7\n",
      "geri_yukleme 5 7",  // no newline
      "geri_yukleme 5 7\r\n",
      "geri_yukleme 5 7\n\n",
      "geri_yukleme  5 7\n",  // spaces
      " geri_yukleme 5 7\n",
      "geri_yukleme 5 7 \n",
      "geri_yukleme 5  7\n",
      "geri_yukleme\t5 7\n",
      "geri_yukleme 0 7\n",  // marks 0 or equal
      "yedekleme 7 0\n",
      "yedekleme 7 7\n",
      "geri_yukleme 5\n",  // too few or too many marks
      "geri_yukleme 5 7 9\n",
      "geri_yukleme 2147483648 7\n",  // beyond an int
      "yedekleme -2147483649 7\n",
      "geri_yukleme 5x 7\n",
      "sikistirma 5 7\n",  // an unknown kind
      "Geri_yukleme 5 7\n",
      "geriyukleme 5 7\n",
      "yedekleme_ 5 7\n",
      // The previous version's record, which told the commits by schema versions.
      "geri_yukleme\nygs.onceki.mdb 3\nygs.mdb 5\ndbs.onceki.mdb 3\ndbs.mdb 5\n",
      "yedekleme\nygs.mdb 4\ndbs.mdb 4\n",
  };
  for (const char* m : metinler) {
    SCOPED_TRACE(m);
    EXPECT_FALSE(startup::NiyetiCoz(QByteArray(m)));
  }
  // A whole record with a byte more after it.
  const QByteArray kayit = startup::NiyetMetni({Saklama::Onceki, 5, 7});
  EXPECT_FALSE(startup::NiyetiCoz(kayit + 'x'));
  EXPECT_FALSE(startup::NiyetiCoz(kayit + kayit));
  // A text longer than a record ever is is not read as one, whatever it begins with.
  EXPECT_FALSE(startup::NiyetiCoz(kayit + QByteArray(startup::kEnUzunKayit, ' ')));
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
      "geri_yukleme5",
      "geri_yukleme  5",
      "geri_yukleme x",
      "geri_yukleme --5",
      "geri_yukleme 5-",
      "geri_yukleme 5 7 ",
      "geri_yukleme 5 7\nx",
      "geri_yukleme 5 7\n\n",
      "geri_yukleme 5 7\r",
      "geri_yukleme 12345678901",  // more digits than an int has
      "yedekleme 1 -12345678901",
      "geri_yukleme\nygs.onceki.mdb 3\n",  // the previous version's, cut off
      "yedekleme\n",
      "sikistirma\nygs.mdb\n",
      "GERI_YUKLEME",
      "geri_yukleme 05 7\n",  // no mark of the program's starts with a 0
      "geri_yukleme 0",
      "yedekleme -0",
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

/*
 * Checks three steps between the exam tables and the main window's number frame. SinavNoAday turns
 * typed or picked text into a decision: empty, refused, or accepted with the cleaned number.
 * SinavListesi builds the lines offered for picking from a recordset, and a picked line must lead
 * back to the number at its front. BaslikMetni then makes the caption from the number held in the
 * context and the description stored in the session's table. The first needs no database; the
 * other two run on rows added to the session.
 */
#include "shell/sinav_no.h"

#include <gtest/gtest.h>

#include "oturum_fixture.h"

namespace shelltest {
namespace {

using shell::SinavNoKarari;
using sinav::SinavTuru;

// no has two meanings: the cleaned number for Kabul, and for Reddedildi the offending character,
// or empty when no single character is to blame.
struct AdayDurumu {
  const char* metin;
  SinavNoKarari::Durum durum;
  const char* no;
};

TEST(SinavNoAday, TextsOfTheExamNumberFrame) {
  // Numbers above 9999 are refused whole, so "12345" is not shortened, while "1234x5" is no number
  // and is cut to its first four characters. A double blank ends the number, as in "ab  c", but
  // the single blank in "1 2" stays.
  const AdayDurumu durumlar[] = {
      {"", SinavNoKarari::Bos, ""},
      {"   ", SinavNoKarari::Bos, ""},
      {"-1", SinavNoKarari::Reddedildi, ""},
      {"10000", SinavNoKarari::Reddedildi, ""},
      {"12345", SinavNoKarari::Reddedildi, ""},
      {"1e5", SinavNoKarari::Reddedildi, ""},
      {"0", SinavNoKarari::Kabul, "0"},
      {"9999", SinavNoKarari::Kabul, "9999"},
      {"1234x5", SinavNoKarari::Kabul, "1234"},
      // Each exam's results are a table named after its number: what no table name may hold is
      // refused here, not at the first evaluation. Quotes, blanks and semicolons are fine.
      {"12.5", SinavNoKarari::Reddedildi, "."},
      {"[1]", SinavNoKarari::Reddedildi, "["},
      {"a!", SinavNoKarari::Reddedildi, "!"},
      {"1'2", SinavNoKarari::Kabul, "1'2"},
      {"1\"2", SinavNoKarari::Kabul, "1\"2"},
      {"1;2", SinavNoKarari::Kabul, "1;2"},
      {"abc", SinavNoKarari::Kabul, "abc"},
      {"1 2", SinavNoKarari::Kabul, "1 2"},
      {"  7", SinavNoKarari::Kabul, "7"},
      // A picked line and the same number typed are one exam.
      {"7   - 02.03.2010  Deneme", SinavNoKarari::Kabul, "7"},
      {"7       - Deneme", SinavNoKarari::Kabul, "7"},
      {"ab  c", SinavNoKarari::Kabul, "ab"},
      // Prepared-key rows of cevap1 are no exam.
      {"#3", SinavNoKarari::Reddedildi, ""},
      {" #0", SinavNoKarari::Reddedildi, ""},
  };
  for (const AdayDurumu& d : durumlar) {
    const SinavNoKarari k = shell::SinavNoAday(QString::fromUtf8(d.metin));
    EXPECT_EQ(k.durum, d.durum) << d.metin;
    if (d.durum == SinavNoKarari::Kabul) {
      EXPECT_EQ(k.sinavNo, QString::fromUtf8(d.no)) << d.metin;
    } else {
      // A null QChar becomes an empty string here, so refusals without an offending character
      // match "".
      EXPECT_EQ(k.hataliKarakter.isNull() ? QString() : QString(k.hataliKarakter), QString::fromUtf8(d.no)) << d.metin;
    }
  }
}

class SinavListesiTesti : public OturumTesti {};

TEST_F(SinavListesiTesti, LinesInDateOrderWithTheTypeFormat) {
  Ekle(oturum.TabloSabit.get(), {{"s_no", "12"}, {"tarih", "05.04.2010"}, {"Aciklama", "Deneme 2"}});
  Ekle(oturum.TabloSabit.get(), {{"s_no", "7"}, {"tarih", "02.03.2010"}, {"Aciklama", "Deneme"}});
  Ekle(oturum.TabloSabit.get(), {{"s_no", "123"}, {"tarih", "01.06.2010"}});
  Ekle(oturum.TabloSabit.get(), {{"s_no", "8"}, {"Aciklama", "Tarihsiz"}});  // no date: sorts first
  Ekle(oturum.TabloSabit.get(), {{"tarih", "01.01.2010"}, {"Aciklama", "numarasız"}});
  // The order goes by date and not by text or number: 01.06.2010 comes last, though its text would
  // sort before 02.03.2010. The row without s_no is left out, since there would be nothing to
  // confirm.
  EXPECT_EQ(shell::SinavListesi(oturum.TabloSabit.get(), SinavTuru::OSS),
            QStringList({"8     Tarihsiz", "7     - 02.03.2010  Deneme", "12    - 05.04.2010  Deneme 2",
                         "123   - 01.06.2010"}));

  Ekle(oturum.TabloSabit1.get(), {{"s_no", "3"}, {"tarih", "01.02.2011"}});
  EXPECT_EQ(shell::SinavListesi(oturum.TabloSabit1.get(), SinavTuru::SBS), QStringList({"3     - 01.02.2011"}));

  Ekle(oturum.TabloDbsSabit.get(), {{"s_no", "7"}, {"tarih", "01.02.2011"}, {"Ders8", "Deneme"}});
  Ekle(oturum.TabloDbsSabit.get(), {{"s_no", "9"}, {"tarih", "02.02.2011"}});
  // DBS pads the number to 8 characters and shows Ders8 in place of the date; without Ders8 the
  // line still ends in "- ".
  EXPECT_EQ(shell::SinavListesi(oturum.TabloDbsSabit.get(), SinavTuru::DBS),
            QStringList({"7       - Deneme", "9       - "}));

  EXPECT_TRUE(shell::SinavListesi(oturum.TabloSabit7.get(), SinavTuru::TANI).isEmpty());
  // A null recordset counts as an empty list, so callers need no check of their own.
  EXPECT_TRUE(shell::SinavListesi(nullptr, SinavTuru::TANI).isEmpty());
}

class BaslikTesti : public OturumTesti {};

TEST_F(BaslikTesti, CaptionNamesTypeNumberAndDescription) {
  // The number comes from this context and the description from the session's tables, so the two
  // can disagree, as in the case without a row below.
  sinav::SinavBaglami b;
  EXPECT_EQ(shell::BaslikMetni(oturum, sinav::SinavOgesi::OSS, b), QStringLiteral("ÖSS  Sınav no girilmedi"));
  b.SinavNoOSS = "12";
  // No row yet: the caption ends in " : ".
  EXPECT_EQ(shell::BaslikMetni(oturum, sinav::SinavOgesi::OSS, b), QStringLiteral("ÖSS  Sınav no: 12 : "));
  Ekle(oturum.TabloSabit.get(), {{"s_no", "12"}, {"Aciklama", "Deneme 1"}});
  EXPECT_EQ(shell::BaslikMetni(oturum, sinav::SinavOgesi::OSS, b), QStringLiteral("ÖSS  Sınav no: 12 : Deneme 1"));
  // Asking again must give the same caption, whichever row the first lookup left current.
  EXPECT_EQ(shell::BaslikMetni(oturum, sinav::SinavOgesi::OSS, b), QStringLiteral("ÖSS  Sınav no: 12 : Deneme 1"));

  Ekle(oturum.TabloSabit5.get(), {{"S_NO", "4"}, {"Aciklama", "Edebiyat"}});
  b.SinavNoLYS3 = "4";
  EXPECT_EQ(shell::BaslikMetni(oturum, sinav::SinavOgesi::LYS3, b), QStringLiteral("LYS3  Sınav no: 4 : Edebiyat"));

  // SBS and DBS show no description; Fen and SBS give the same caption.
  b.SinavNoSBS = "5";
  EXPECT_EQ(shell::BaslikMetni(oturum, sinav::SinavOgesi::Fen, b), QStringLiteral("SBS  Sınav no: 5 : "));
  EXPECT_EQ(shell::BaslikMetni(oturum, sinav::SinavOgesi::SBS, b), QStringLiteral("SBS  Sınav no: 5 : "));
  EXPECT_EQ(shell::BaslikMetni(oturum, sinav::SinavOgesi::DBS, b), QStringLiteral("DBS  Sınav no girilmedi"));
  EXPECT_EQ(shell::BaslikMetni(oturum, sinav::SinavOgesi::tani, b), QStringLiteral("TANI  Sınav no girilmedi"));
}

}  // namespace
}  // namespace shelltest

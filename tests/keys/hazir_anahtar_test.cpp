// Prepared SBS keys "#0".."#9" of cevap1: store, take, the questions and the refusals.
#include "keys/hazir_anahtar.h"

#include <gtest/gtest.h>

#include "anahtar_fixture.h"

namespace keystest {
namespace {

// The order matters: booklet A holds indexes 0 to 4 and booklet B holds 5 to 9. SinavSatiri stops
// after 5 or 10 fields, and On("#3")[5] is read as FenCevB.
const char* const kAlanlar[10] = {"FenCevA", "MatCevA", "TurCevA", "SosCevA", "IngCevA",
                                  "FenCevB", "MatCevB", "TurCevB", "SosCevB", "IngCevB"};

class HazirAnahtarTesti : public OturumTesti {
 protected:
  db::Recordset* rs() { return oturum.TabloCevap1.get(); }
  // An exam row with booklet A filled ("A0".."A4" padded) and booklet B as given.
  void SinavSatiri(const QString& no, bool kitapcikB) {
    // An ASSERT that fails in here returns from this helper only; the test that called it runs on.
    ASSERT_TRUE(rs()->AddNew().ok());
    ASSERT_TRUE(rs()->Set("S_No", no).ok());
    // The row number and the field name both go into the value, so "11FenCevA" differs from
    // "11MatCevA" and from "12FenCevA", and a copy that mixes up fields or rows shows in the
    // comparison.
    for (int i = 0; i < (kitapcikB ? 10 : 5); ++i)
      ASSERT_TRUE(rs()->Set(kAlanlar[i], Dolu(no + kAlanlar[i], 30)).ok());
    ASSERT_TRUE(rs()->Update().ok());
  }
  // The ten fields of a row, Null as "<null>".
  QStringList On(const QString& no) {
    QStringList s;
    for (const char* alan : kAlanlar) {
      // Null gets a text of its own because toString() would make it look like an empty string.
      const db::Value v = Alan(rs(), no, alan);
      s << (db::IsNull(v) ? QStringLiteral("<null>") : v.toString());
    }
    return s;
  }
  // The count is kept through the pointer, so the int must outlive the callback, and it adds up
  // over the callbacks of a test that share it.
  std::function<bool()> Cevap(bool evet, int* soruldu) {
    return [evet, soruldu] {
      ++*soruldu;
      return evet;
    };
  }
};

// Text that is no digit gives 0, the same as "0" itself, so a caller cannot tell the two apart
// from the result.
TEST(HazirAnahtarNo, DigitOrZero) {
  const std::pair<const char*, int> durumlar[] = {{"", 0}, {"0", 0}, {"7", 7}, {"9", 9}, {"a", 0}, {"-", 0}, {" ", 0}};
  for (const auto& [kutu, no] : durumlar) EXPECT_EQ(keys::HazirAnahtarNo(kutu), no) << kutu;
  EXPECT_EQ(keys::HazirAnahtarSatiri(4), "#4");
}

TEST_F(HazirAnahtarTesti, StoreCopiesTheSavedRowAndTakeGivesItToAnotherExam) {
  SinavSatiri("11", false);  // booklet B never saved
  int soruldu = 0;
  EXPECT_EQ(keys::HazirAnahtarSakla(rs(), "11", 3, Cevap(true, &soruldu)), keys::HazirSonuc::Tamam);
  EXPECT_EQ(soruldu, 0);  // a new prepared key asks nothing
  EXPECT_EQ(On("#3"), On("11"));
  EXPECT_EQ(On("#3")[5], "<null>");

  // Taken into an exam without a row: added, no question.
  EXPECT_EQ(keys::HazirAnahtarAl(rs(), "12", 3, Cevap(true, &soruldu)), keys::HazirSonuc::Tamam);
  EXPECT_EQ(soruldu, 0);
  EXPECT_EQ(On("12"), On("#3"));
  EXPECT_EQ(Satirlar(rs(), "12"), 1);

  // Into an existing exam row: asked; a declined question writes nothing.
  SinavSatiri("13", true);
  const QStringList once = On("13");
  // The question is counted even when the answer is no, so the count is 1 here and 2 after the
  // next take.
  EXPECT_EQ(keys::HazirAnahtarAl(rs(), "13", 3, Cevap(false, &soruldu)), keys::HazirSonuc::Vazgecildi);
  EXPECT_EQ(soruldu, 1);
  EXPECT_EQ(On("13"), once);
  EXPECT_EQ(keys::HazirAnahtarAl(rs(), "13", 3, Cevap(true, &soruldu)), keys::HazirSonuc::Tamam);
  EXPECT_EQ(soruldu, 2);
  // Row 13 had booklet B filled while key 3 holds Null there, so equality means that Null replaced
  // the old text.
  EXPECT_EQ(On("13"), On("#3"));  // fields without a value included
  EXPECT_EQ(Satirlar(rs(), "#3"), 1);
}

TEST_F(HazirAnahtarTesti, StoringOverAnExistingKeyAsksFirst) {
  SinavSatiri("21", true);
  SinavSatiri("22", true);
  int soruldu = 0;
  ASSERT_EQ(keys::HazirAnahtarSakla(rs(), "21", 0, Cevap(true, &soruldu)), keys::HazirSonuc::Tamam);
  EXPECT_EQ(keys::HazirAnahtarSakla(rs(), "22", 0, Cevap(false, &soruldu)), keys::HazirSonuc::Vazgecildi);
  // The first store found key 0 free and asked nothing; this one question comes from the second
  // store.
  EXPECT_EQ(soruldu, 1);
  EXPECT_EQ(On("#0"), On("21"));
  EXPECT_EQ(keys::HazirAnahtarSakla(rs(), "22", 0, Cevap(true, &soruldu)), keys::HazirSonuc::Tamam);
  EXPECT_EQ(On("#0"), On("22"));
  EXPECT_EQ(Satirlar(rs(), "#0"), 1);
}

TEST_F(HazirAnahtarTesti, StoreRefusesAnIncompleteBookletA) {
  int soruldu = 0;
  EXPECT_EQ(keys::HazirAnahtarSakla(rs(), "31", 1, Cevap(true, &soruldu)), keys::HazirSonuc::Eksik);  // no row
  Ekle(rs(), {{"S_No", "32"}, {"FenCevA", "A"}, {"MatCevA", "B"}, {"TurCevA", "C"}, {"SosCevA", "D"}});
  EXPECT_EQ(keys::HazirAnahtarSakla(rs(), "32", 1, Cevap(true, &soruldu)), keys::HazirSonuc::Eksik);  // IngCevA
  // Thirty blanks count as no answers, and the text in FenCevB does not make up for an empty
  // booklet A.
  Ekle(rs(), {{"S_No", "33"}, {"FenCevA", Bosluk(30)}, {"MatCevA", Bosluk(30)}, {"TurCevA", Bosluk(30)},
              {"SosCevA", Bosluk(30)}, {"IngCevA", Bosluk(30)}, {"FenCevB", "ABC"}});
  EXPECT_EQ(keys::HazirAnahtarSakla(rs(), "33", 1, Cevap(true, &soruldu)), keys::HazirSonuc::Eksik);  // all blank
  EXPECT_EQ(Satirlar(rs(), "#1"), 0);
  EXPECT_EQ(soruldu, 0);
}

TEST_F(HazirAnahtarTesti, TakingAnUnknownNumberChangesNothing) {
  SinavSatiri("41", true);
  const QStringList once = On("41");
  int soruldu = 0;
  // Row 41 exists and would call for the overwrite question, but the missing key 5 is noticed
  // first, so the count stays 0.
  EXPECT_EQ(keys::HazirAnahtarAl(rs(), "41", 5, Cevap(true, &soruldu)), keys::HazirSonuc::Kayitsiz);
  EXPECT_EQ(keys::HazirAnahtarAl(rs(), "42", 5, Cevap(true, &soruldu)), keys::HazirSonuc::Kayitsiz);
  EXPECT_EQ(On("41"), once);
  EXPECT_EQ(Satirlar(rs(), "42"), 0);
  EXPECT_EQ(soruldu, 0);
}

}  // namespace
}  // namespace keystest

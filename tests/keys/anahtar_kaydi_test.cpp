// Key rows without a window: find-or-add, booklet load and save per type, the working rows.
#include "keys/anahtar_kaydi.h"

#include <gtest/gtest.h>

#include "anahtar_fixture.h"

namespace keystest {
namespace {

using sinav::SinavTuru;

// Exercises the key-row functions on real recordsets, with no window in between. Most tests first
// create the exam's row, by find-or-add or directly, because saving a booklet fails without one;
// they then save, and compare either the read-back list or the raw fields. Texts go in at whatever
// length the test chooses and come out at the field width given by the type's layout. The last two
// tests cover the working rows, which are written separately from the key row.
class AnahtarKaydiTesti : public OturumTesti {
 protected:
  // Pairs each type with its recordset; the member numbers do not follow the order of the types,
  // as YGS uses TabloCevap2 and SBS TabloCevap1. DBS is reached through the default branch, so a
  // new type without its own case would be tested against the DBS table.
  db::Recordset* Tablo(SinavTuru tur) {
    switch (tur) {
      case SinavTuru::OSS: return oturum.TabloCevap.get();
      case SinavTuru::YGS: return oturum.TabloCevap2.get();
      case SinavTuru::SBS: return oturum.TabloCevap1.get();
      case SinavTuru::LYS1: return oturum.TabloCevap3.get();
      case SinavTuru::LYS2: return oturum.TabloCevap4.get();
      case SinavTuru::LYS3: return oturum.TabloCevap5.get();
      case SinavTuru::LYS4: return oturum.TabloCevap6.get();
      case SinavTuru::TANI: return oturum.TabloCevap7.get();
      default: return oturum.TabloDbsCevap.get();
    }
  }
};

TEST_F(AnahtarKaydiTesti, FindOrAddAddsOneBareRowPerExamNumber) {
  db::Recordset* rs = oturum.TabloCevap2.get();
  ASSERT_TRUE(keys::AnahtarSatiriBulVeyaEkle(rs, "12").ok());
  // The second call must find the row the first one added; a blind insert would make the count
  // below 2.
  ASSERT_TRUE(keys::AnahtarSatiriBulVeyaEkle(rs, "12").ok());
  EXPECT_EQ(Satirlar(rs, "12"), 1);
  // A bare row holds only its number. Its key fields stay NULL, which later tests tell apart from
  // a saved key of blanks.
  for (const char* alan : {"Tur1A", "Mat1C", "Fen1E"}) EXPECT_TRUE(db::IsNull(Alan(rs, "12", alan))) << alan;

  // The whole text is the key: exam 7 and prepared key #7 are two rows.
  db::Recordset* sbs = oturum.TabloCevap1.get();
  // The prepared key goes in first, so a lookup that ignored the # would find it when asked for 7.
  ASSERT_TRUE(keys::AnahtarSatiriBulVeyaEkle(sbs, "#7").ok());
  EXPECT_FALSE(keys::AnahtarSatiriBul(sbs, "7"));
  ASSERT_TRUE(keys::AnahtarSatiriBulVeyaEkle(sbs, "7").ok());
  EXPECT_EQ(Satirlar(sbs, "7"), 1);
  EXPECT_EQ(Satirlar(sbs, "#7"), 1);

  // An empty number and a table that is not open are both refused with an error status, so callers
  // have to check the result.
  EXPECT_FALSE(keys::AnahtarSatiriBulVeyaEkle(rs, "").ok());
  EXPECT_FALSE(keys::AnahtarSatiriBulVeyaEkle(nullptr, "1").ok());
}

TEST_F(AnahtarKaydiTesti, EveryBookletOfEveryTypeReadsBackWhatWasSavedAndOnlyThat) {
  for (SinavTuru tur : sinav::kTurSirasi) {
    const keys::AnahtarDuzeni& d = *keys::Duzen(tur);
    db::Recordset* rs = Tablo(tur);
    ASSERT_TRUE(keys::AnahtarSatiriBulVeyaEkle(rs, "3").ok());
    for (const QString& k : d.kitapciklar) {
      SCOPED_TRACE(QString("tür %1 kitapçık %2").arg(int(tur)).arg(k).toStdString());
      QStringList metinler;
      // Booklet and test number are part of each text, for example B2XF for test 2 of booklet B,
      // so a key written to the wrong field shows up as a mismatch.
      for (int t = 0; t < int(d.testler.size()); ++t) metinler << QString("%1%2XF").arg(k).arg(t);
      QStringList saklanan;
      ASSERT_TRUE(keys::KitapcikKaydet(rs, d, "3", k, metinler, &saklanan).ok());
      const auto okunan = keys::KitapcikOku(rs, d, "3", k);
      ASSERT_TRUE(okunan.has_value());
      ASSERT_EQ(okunan->size(), int(d.testler.size()));
      for (int t = 0; t < okunan->size(); ++t) {
        EXPECT_EQ((*okunan)[t], Dolu(metinler[t], d.testler[size_t(t)].genislik));
        // The list handed back by the save must equal a fresh read, since callers use it in place
        // of reading the row again.
        EXPECT_EQ(saklanan[t], (*okunan)[t]);
      }
    }
    // Booklets saved one after another each kept their own keys.
    for (const QString& k : d.kitapciklar)
      EXPECT_EQ(keys::KitapcikOku(rs, d, "3", k)->first(), Dolu(k + "0XF", d.testler[0].genislik)) << k.toStdString();
  }
}

TEST_F(AnahtarKaydiTesti, SaveFillsOrCutsToTheFieldWidth) {
  struct Durum {
    SinavTuru tur;
    QString yazilan;
    QString saklanan;
  };
  // One text is given per case, so it lands in the first test of the layout and only that one is
  // compared. A 33-character OSS key keeps its first 30, and a 50-character Fizik key its first
  // 30.
  const Durum durumlar[] = {
      {SinavTuru::OSS, "", Bosluk(30)},
      {SinavTuru::OSS, "ABCDE", Dolu("ABCDE", 30)},
      {SinavTuru::OSS, QString(30, 'X'), QString(30, 'X')},
      {SinavTuru::OSS, QString(30, 'A') + "BBB", QString(30, 'A')},
      {SinavTuru::YGS, "ABCD", Dolu("ABCD", 50)},
      {SinavTuru::YGS, Dolu("AB", 50), Dolu("AB", 50)},  // trailing spaces survive a round trip
      {SinavTuru::SBS, "abcd", Dolu("abcd", 30)},         // stored as it is, no upper-casing here
      {SinavTuru::DBS, "ABCDE", Dolu("ABCDE", 120)},
      {SinavTuru::DBS, QString(130, 'C'), QString(120, 'C')},
      {SinavTuru::LYS1, "ABC", Dolu("ABC", 50)},  // Matematik: both of its boxes
      {SinavTuru::LYS2, QString(50, 'F'), QString(30, 'F')},  // Fizik keys are 30 wide
      {SinavTuru::LYS3, "", Bosluk(56)},
      {SinavTuru::LYS4, "T", Dolu("T", 44)},
      {SinavTuru::TANI, "abcd", Dolu("abcd", 50)},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.yazilan.toStdString());
    const keys::AnahtarDuzeni& duzen = *keys::Duzen(d.tur);
    ASSERT_TRUE(keys::AnahtarSatiriBulVeyaEkle(Tablo(d.tur), "1").ok());
    // Booklet B is used because it exists in all of the types listed; a letter missing from a
    // layout would store nothing.
    ASSERT_TRUE(keys::KitapcikKaydet(Tablo(d.tur), duzen, "1", "B", {d.yazilan}).ok());
    EXPECT_EQ(keys::KitapcikOku(Tablo(d.tur), duzen, "1", "B")->first(), d.saklanan);
  }
}

TEST_F(AnahtarKaydiTesti, SavingOneBookletLeavesTheOthersAndTheMissingTestsBlank) {
  db::Recordset* rs = oturum.TabloCevap.get();
  const keys::AnahtarDuzeni& d = *keys::Duzen(SinavTuru::OSS);
  Ekle(rs, {{"S_No", "5"}, {"Tur1A", "AAAA"}, {"Fen2C", "CCCC"}});
  // Only one of the eight OSS texts is passed. The other seven fields of booklet B must become 30
  // blanks, not stay NULL.
  ASSERT_TRUE(keys::KitapcikKaydet(rs, d, "5", "B", {"ABCDE"}).ok());
  EXPECT_EQ(Alan(rs, "5", "Tur1B").toString(), Dolu("ABCDE", 30));
  for (const char* alan : {"Sos1B", "Mat1B", "Fen1B", "Tur2B", "Sos2B", "Mat2B", "Fen2B"})
    EXPECT_EQ(Alan(rs, "5", alan).toString(), Bosluk(30)) << alan;
  EXPECT_EQ(Alan(rs, "5", "Tur1A").toString(), "AAAA");
  EXPECT_EQ(Alan(rs, "5", "Fen2C").toString(), "CCCC");
  // Booklet D was neither set nor saved, so NULL here proves that the blank filling stops at the
  // chosen booklet.
  EXPECT_TRUE(db::IsNull(Alan(rs, "5", "Tur1D")));
  EXPECT_EQ(Alan(rs, "5", "S_No").toString(), "5");
}

TEST_F(AnahtarKaydiTesti, MissingRowOrForeignBookletReadsAndStoresNothing) {
  db::Recordset* rs = oturum.TabloCevap1.get();
  const keys::AnahtarDuzeni& d = *keys::Duzen(SinavTuru::SBS);
  EXPECT_FALSE(keys::KitapcikOku(rs, d, "9", "A").has_value());  // empty table
  // Starts with old content to show that a failed save empties the output list, leaving no stale
  // keys for a caller to show.
  QStringList saklanan{"eski"};
  EXPECT_FALSE(keys::KitapcikKaydet(rs, d, "9", "A", {"ABC"}, &saklanan).ok());
  EXPECT_TRUE(saklanan.isEmpty());
  // Saving never adds the row by itself; that is left to the find-or-add call.
  EXPECT_EQ(rs->RecordCount(), 0);

  // With a row for exam 8 present, looking for 9 must still fail and not settle for the row that
  // happens to be current.
  Ekle(rs, {{"S_No", "8"}});
  EXPECT_FALSE(keys::KitapcikOku(rs, d, "9", "A").has_value());
  EXPECT_FALSE(keys::KitapcikKaydet(rs, d, "9", "A", {"ABC"}).ok());
  // SBS has no booklet C, and the list's comparison is exact.
  for (const char* k : {"C", "a", ""}) {
    EXPECT_FALSE(keys::KitapcikOku(rs, d, "8", k).has_value()) << k;
    // Reading and saving differ for an unknown booklet: the read gives no value, while the save
    // reports success and writes nothing. An ok status alone therefore doesn't prove that a key
    // was stored.
    EXPECT_TRUE(keys::KitapcikKaydet(rs, d, "8", k, {"ABC"}).ok()) << k;
  }
  for (const char* alan : {"TurCevA", "TurCevB"}) EXPECT_TRUE(db::IsNull(Alan(rs, "8", alan)));
  // A field without a value reads as "".
  EXPECT_EQ(*keys::KitapcikOku(rs, d, "8", "B"), QStringList(5, QString()));
}

TEST_F(AnahtarKaydiTesti, OssWorkingRowTakesTheSavedBookletOnly) {
  const keys::AnahtarDuzeni& d = *keys::Duzen(SinavTuru::OSS);
  db::Recordset* gecici = oturum.TabloGecicicevap.get();
  // The working table has a single row, so the test moves to it and edits it in place. The two
  // values set here stand for data that the booklet write must not touch.
  gecici->MoveFirst();
  ASSERT_TRUE(gecici->Edit().ok());
  ASSERT_TRUE(gecici->Set("Tur1A", "ESKI").ok());
  ASSERT_TRUE(gecici->Set("MatSS", 40).ok());
  ASSERT_TRUE(gecici->Update().ok());

  Ekle(oturum.TabloCevap.get(), {{"S_No", "2"}});
  QStringList saklanan;
  ASSERT_TRUE(keys::KitapcikKaydet(oturum.TabloCevap.get(), d, "2", "B", {"ABCDE"}, &saklanan).ok());
  // Passes on the padded list from the save, not the raw ABCDE, so the working row receives the
  // same 30-character texts as the key row.
  ASSERT_TRUE(keys::OssCalismaSatiriYaz(gecici, d, "B", saklanan).ok());
  EXPECT_EQ(Calisma(gecici, "Tur1B").toString(), Dolu("ABCDE", 30));
  for (const char* alan : {"Sos1B", "Mat1B", "Fen1B", "Tur2B", "Sos2B", "Mat2B", "Fen2B"})
    EXPECT_EQ(Calisma(gecici, alan).toString(), Bosluk(30)) << alan;
  EXPECT_EQ(Calisma(gecici, "Tur1A").toString(), "ESKI");
  EXPECT_EQ(Calisma(gecici, "MatSS").toInt(), 40);
  // The write edits the existing row; an added one would make this 2.
  EXPECT_EQ(gecici->RecordCount(), 1);
}

TEST_F(AnahtarKaydiTesti, DbsWorkingRowAndContextKeysFollowTheWholeKeyRow) {
  db::Recordset* cevap = oturum.TabloDbsCevap.get();
  db::Recordset* gecici = oturum.TabloDbsGecicicevap.get();
  // Only booklets A and C get a key, which leaves sozel_b NULL in the key row while the working
  // row holds an old text there.
  Ekle(cevap, {{"S_No", "4"}, {"sozel_a", Dolu("AB", 120)}, {"sozel_c", Dolu("CC", 120)}});
  gecici->MoveFirst();
  ASSERT_TRUE(gecici->Edit().ok());
  ASSERT_TRUE(gecici->Set("sozel_b", "ESKI").ok());
  ASSERT_TRUE(gecici->Update().ok());

  std::array<QString, 5> anahtarlar;
  // Copies all five booklets at once, so a NULL in the key row also overwrites what the working
  // row held.
  ASSERT_TRUE(keys::DbsCalismaSatiriYenile(cevap, gecici, "4", &anahtarlar).ok());
  EXPECT_EQ(Calisma(gecici, "sozel_a").toString(), Dolu("AB", 120));
  EXPECT_TRUE(db::IsNull(Calisma(gecici, "sozel_b")));  // no earlier exam's key survives
  EXPECT_EQ(Calisma(gecici, "sozel_c").toString(), Dolu("CC", 120));
  EXPECT_EQ(anahtarlar[0], Dolu("AB", 120));
  // The NULL field becomes 100 blanks in the context key, though a stored key is 120 wide and the
  // working row itself keeps NULL.
  EXPECT_EQ(anahtarlar[1], Bosluk(100));  // as the exam-number choice gives an empty field
  EXPECT_EQ(anahtarlar[2], Dolu("CC", 120));

  std::array<QString, 5> dokunulmaz{"x", "x", "x", "x", "x"};
  // Exam 5 has no key row. The call must fail before it changes anything, so both the array and
  // the working row keep their earlier content.
  EXPECT_FALSE(keys::DbsCalismaSatiriYenile(cevap, gecici, "5", &dokunulmaz).ok());
  EXPECT_EQ(dokunulmaz[0], "x");
  EXPECT_EQ(Calisma(gecici, "sozel_a").toString(), Dolu("AB", 120));
}

}  // namespace
}  // namespace keystest

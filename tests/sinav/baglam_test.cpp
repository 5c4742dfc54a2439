// The per-type sections of the exam-number confirmation, over real shared recordsets.
#include "sinav/baglam_yukle.h"

#include <QDate>
#include <gtest/gtest.h>

#include "support/oturum_testi.h"
#include "platform/text/dates.h"

namespace sinavtest {
namespace {

using sinav::SinavTuru;

using testsupport::OturumTesti;

// Loads one exam at a time from the shared recordsets into an exam context and checks what each
// exam type takes over, defaults or leaves alone. A test puts constants and key rows in the
// session's tables, Yukle loads an exam by number, and the checks then read the context and, for
// types that have one, the working key row. Session and context live for the whole test, so a
// second load shows what survives a change of exam. Count texts tell cases apart: a stored 40
// reads " 40", while a missing one reads "" or "0" depending on the type.
class BaglamTesti : public OturumTesti {
 protected:
  // The number has to be in the context before the load, because BaglamYukle is handed just the
  // type and finds the exam through that number.
  void Yukle(SinavTuru tur, const QString& no) {
    b.SinavNo(tur) = no;
    sinav::BaglamYukle(oturum, b, tur);
  }
  sinav::SinavBaglami b;
};

TEST_F(BaglamTesti, OssCopiesConstantsAndRewritesTheWorkingRow) {
  Ekle(oturum.TabloSabit.get(), {{"s_no", "12"}, {"der_adi", "Kurum A"}, {"tarih", "02.03.2010"}, {"MatSS", 40},
                                 {"Mat2", 30}, {"Soz1ss", 75}, {"OObp", 5}});
  Ekle(oturum.TabloCevap.get(), {{"S_No", "12"}, {"Tur1A", "ABCDE"}, {"Fen2E", "EDC"}});
  db::Recordset* calisma = oturum.TabloGecicicevap.get();
  // Psi2 and Sos1B are planted here because a fresh working row could be Null in them anyway; the
  // last two checks would then pass even if the load wrote nothing there.
  calisma->MoveFirst();
  ASSERT_TRUE(calisma->Edit().ok());
  ASSERT_TRUE(calisma->Set("Psi2", 9).ok());
  ASSERT_TRUE(calisma->Set("Sos1B", "ESKI").ok());
  ASSERT_TRUE(calisma->Update().ok());

  Yukle(SinavTuru::OSS, "12");
  const sinav::SoruSayilari& s = b.Soru(SinavTuru::OSS);
  EXPECT_EQ(b.KurumOSS, "Kurum A");
  EXPECT_EQ(b.TarihOSS, "02.03.2010");
  EXPECT_EQ(s["SoruMat"], " 40");
  EXPECT_EQ(s["SoruMat2"], " 30");
  EXPECT_EQ(s["SoruSoz1"], " 75");
  // The constants row sets no Psi2, so the count is empty text, without the leading space a stored
  // number gets.
  EXPECT_EQ(s["SoruPsi2"], "");
  EXPECT_EQ(b.IlavePuan, "5");
  EXPECT_EQ(Calisma(calisma, "Tur1A").toString(), "ABCDE");
  EXPECT_EQ(Calisma(calisma, "Fen2E").toString(), "EDC");
  EXPECT_EQ(Calisma(calisma, "MatSS").toInt(), 40);
  EXPECT_EQ(Calisma(calisma, "Mat2").toInt(), 30);
  // Empty key or count goes in as Null: nothing of an earlier exam survives.
  EXPECT_TRUE(db::IsNull(Calisma(calisma, "Sos1B")));
  EXPECT_TRUE(db::IsNull(Calisma(calisma, "Psi2")));
}

// Exam 2 has neither a constants row nor a key row. Institution and keys are emptied, yet the
// count of exam 1 stays " 40" in the context and 40 in the working row, so counts are replaced
// only when a constants row is found.
TEST_F(BaglamTesti, OssWithoutRowsKeepsCountsAndEmptiesKeysAndInstitution) {
  Ekle(oturum.TabloSabit.get(), {{"s_no", "1"}, {"der_adi", "Kurum"}, {"MatSS", 40}});
  Ekle(oturum.TabloCevap.get(), {{"S_No", "1"}, {"Tur1A", "ABC"}});
  Yukle(SinavTuru::OSS, "1");
  Yukle(SinavTuru::OSS, "2");
  EXPECT_EQ(b.KurumOSS, "");
  EXPECT_EQ(b.Soru(SinavTuru::OSS)["SoruMat"], " 40");
  EXPECT_TRUE(db::IsNull(Calisma(oturum.TabloGecicicevap.get(), "Tur1A")));
  EXPECT_EQ(Calisma(oturum.TabloGecicicevap.get(), "MatSS").toInt(), 40);
}

// ÖSS is loaded first so that there is something for the YGS load to disturb. Both types have a
// MatSS, 40 and 0, which shows any mixing of their counts.
TEST_F(BaglamTesti, YgsKeepsItsOwnCountsAndLeavesTheOssContextAlone) {
  Ekle(oturum.TabloSabit.get(), {{"s_no", "1"}, {"der_adi", "ÖSS Kurumu"}, {"MatSS", 40}});
  Ekle(oturum.TabloCevap.get(), {{"S_No", "1"}, {"Tur1A", "ABC"}});
  Ekle(oturum.TabloSabit2.get(), {{"s_no", "5"}, {"der_adi", "YGS Kurumu"}, {"MatSS", 0}, {"TurSS", 40}});
  Ekle(oturum.TabloCevap2.get(), {{"S_No", "5"}, {"Tur1A", "EEEEE"}});
  Yukle(SinavTuru::OSS, "1");
  Yukle(SinavTuru::YGS, "5");

  EXPECT_EQ(b.KurumYGS, "YGS Kurumu");
  EXPECT_EQ(b.TarihYGS, "");  // an empty date stays empty
  // A stored zero is a value and reads " 0"; it must not turn into the empty text of a missing
  // count.
  EXPECT_EQ(b.Soru(SinavTuru::YGS)["SoruMat"], " 0");
  EXPECT_EQ(b.Soru(SinavTuru::YGS)["SoruTur"], " 40");
  // The ÖSS cards still print the ÖSS exam: institution, counts and working row untouched.
  EXPECT_EQ(b.KurumOSS, "ÖSS Kurumu");
  EXPECT_EQ(b.Soru(SinavTuru::OSS)["SoruMat"], " 40");
  EXPECT_EQ(Calisma(oturum.TabloGecicicevap.get(), "Tur1A").toString(), "ABC");
  EXPECT_EQ(Calisma(oturum.TabloGecicicevap.get(), "MatSS").toInt(), 40);
  // Its topic table exists, empty.
  EXPECT_TRUE(oturum.VeriTabaniYgs->HasTable("KonuY5"));
  // YGS and SBS topic tables share one database. The Y in the name keeps YGS exam 5 apart from an
  // SBS exam 5, whose table would be Konu5.
  EXPECT_FALSE(oturum.VeriTabaniYgs->HasTable("Konu5"));
}

TEST_F(BaglamTesti, SbsDefaultsKeysAndWorkingRowOnlyWithBothRows) {
  Ekle(oturum.TabloSabit1.get(), {{"s_no", "3"}, {"der_adi", "Okul"}, {"FenSS", 30}});
  Ekle(oturum.TabloCevap1.get(), {{"S_No", "3"}, {"FenCevA", "ABCD"}, {"MatCevB", "DCBA"}});
  Yukle(SinavTuru::SBS, "3");
  const sinav::SoruSayilari& s = b.Soru(SinavTuru::SBS);
  EXPECT_EQ(b.KurumSBS, "Okul");
  // The row has no date, and SBS fills in today's in the short form, where YGS and DBS leave it
  // empty.
  EXPECT_EQ(b.TarihSBS, text::KisaTarih(QDate::currentDate()));
  EXPECT_EQ(s["SoruFen"], " 30");
  // A missing SBS count is "0" without a leading space, so it still differs from a stored zero in
  // other types, " 0".
  EXPECT_EQ(s["SoruMat"], "0");
  EXPECT_EQ(s["SoruIng"], "0");
  const sinav::Anahtarlar& a = b.Anahtar(SinavTuru::SBS);
  EXPECT_EQ(a.AnahtarFenA, "ABCD");
  EXPECT_EQ(a.AnahtarMatB, "DCBA");
  // A key missing from a key row that exists becomes 30 blanks, in the context and in the working
  // row alike.
  EXPECT_EQ(a.AnahtarTurB, QString(30, ' '));
  EXPECT_EQ(Calisma(oturum.TabloGecicicevapf.get(), "TurCevB").toString(), QString(30, ' '));
  EXPECT_EQ(Calisma(oturum.TabloGecicicevapf.get(), "FenCevA").toString(), "ABCD");
  EXPECT_TRUE(oturum.VeriTabaniYgs->HasTable("Konu3"));

  // Constants without keys: keys empty, the working row keeps the earlier exam.
  Ekle(oturum.TabloSabit1.get(), {{"s_no", "4"}, {"der_adi", "Okul 4"}, {"tarih", "01.02.2011"}});
  Yukle(SinavTuru::SBS, "4");
  EXPECT_EQ(b.KurumSBS, "Okul 4");
  EXPECT_EQ(b.TarihSBS, "01.02.2011");
  EXPECT_EQ(b.Anahtar(SinavTuru::SBS).AnahtarFenA, "");
  EXPECT_EQ(Calisma(oturum.TabloGecicicevapf.get(), "FenCevA").toString(), "ABCD");
}

// DBS pads a missing key to 100 blanks, matching the 100 questions of this exam, and keeps an
// empty date empty.
TEST_F(BaglamTesti, DbsKeysBlanksAndNullWhenTheKeyRowIsMissing) {
  Ekle(oturum.TabloDbsSabit.get(), {{"s_no", "7"}, {"der_adi", "Dershane"}, {"Ders1", "Kimya"}, {"SosSS", 100}});
  Ekle(oturum.TabloDbsCevap.get(), {{"S_No", "7"}, {"sozel_a", "ABCDE"}});
  Yukle(SinavTuru::DBS, "7");
  EXPECT_EQ(b.KurumDBS, "Dershane");
  EXPECT_EQ(b.DersAdiDBS, "Kimya");
  EXPECT_EQ(b.TarihDBS, "");
  EXPECT_EQ(b.Soru(SinavTuru::DBS)["SoruDBS"], " 100");
  EXPECT_EQ(b.AnahtarDBSA, "ABCDE");
  EXPECT_EQ(b.AnahtarDBSC, QString(100, ' '));
  EXPECT_EQ(Calisma(oturum.TabloDbsGecicicevap.get(), "Sozel_C").toString(), QString(100, ' '));

  // Exam 8 has no rows at all. Unlike ÖSS, DBS keeps the institution then, but the keys are still
  // emptied and go into the working row as Null.
  Yukle(SinavTuru::DBS, "8");
  EXPECT_EQ(b.KurumDBS, "Dershane");  // no constants row: kept
  EXPECT_EQ(b.AnahtarDBSA, "");
  EXPECT_TRUE(db::IsNull(Calisma(oturum.TabloDbsGecicicevap.get(), "Sozel_A")));
}

TEST_F(BaglamTesti, LysSectionsTouchOnlyTheirOwnType) {
  Ekle(oturum.TabloSabit5.get(), {{"S_NO", "2"}, {"DER_ADI", "Lise"}, {"TARIH", "03.03.2012"}, {"TDESS", 0}});
  Ekle(oturum.TabloSabit3.get(), {{"S_NO", "1"}, {"DER_ADI", "Lise 1"}, {"MatSS", 50}, {"GeoSS", 30}});
  // Planted so that a key written into the SBS slot by an LYS load would show.
  b.Anahtar(SinavTuru::SBS).AnahtarMatA = "SBS";
  Yukle(SinavTuru::LYS3, "2");
  EXPECT_EQ(b.KurumLYS3, "Lise");
  EXPECT_EQ(b.TarihLYS3, "03.03.2012");
  EXPECT_EQ(b.Soru(SinavTuru::LYS3)["SoruTDE"], " 0");
  EXPECT_EQ(b.Soru(SinavTuru::LYS3)["SoruCog"], "");
  Yukle(SinavTuru::LYS1, "1");
  EXPECT_EQ(b.Soru(SinavTuru::LYS1)["SoruMat"], " 50");
  EXPECT_EQ(b.Soru(SinavTuru::LYS1)["SoruGeo"], " 30");
  EXPECT_EQ(b.KurumLYS3, "Lise");
  EXPECT_EQ(b.Soru(SinavTuru::SBS)["SoruMat"], "");
  EXPECT_EQ(b.Anahtar(SinavTuru::SBS).AnahtarMatA, "SBS");  // nothing of cevap3 is kept
  // An exam without a row changes nothing.
  Yukle(SinavTuru::LYS3, "99");
  EXPECT_EQ(b.KurumLYS3, "Lise");
}

TEST_F(BaglamTesti, TaniDefaultsNamesAndKeys) {
  Ekle(oturum.TabloSabit7.get(), {{"S_NO", "6"}, {"DER_ADI", "Tanı Okulu"}, {"TurSS", 30}, {"FenSS", 0},
                                  {"Ders1", " "}, {"Ders2", "Matematik"}});
  Ekle(oturum.TabloCevap7.get(), {{"S_NO", "6"}, {"TurCevA", "ABC"}});
  b.Soru(SinavTuru::SBS)["SoruTur"] = " 20";
  Yukle(SinavTuru::TANI, "6");
  const sinav::SoruSayilari& s = b.Soru(SinavTuru::TANI);
  EXPECT_EQ(b.KurumTANI, "Tanı Okulu");
  EXPECT_EQ(b.TarihTANI, text::KisaTarih(QDate::currentDate()));
  EXPECT_EQ(s["SoruTur"], " 30");
  EXPECT_EQ(s["SoruFen"], " 0");
  EXPECT_EQ(s["SoruMat"], "0");
  // A subject name stored as one blank is kept as it is; only a name that was never stored gives
  // empty text, as TaniDers3 does.
  EXPECT_EQ(b.TaniDers1, " ");
  EXPECT_EQ(b.TaniDers2, "Matematik");
  EXPECT_EQ(b.TaniDers3, "");
  EXPECT_EQ(b.Anahtar(SinavTuru::TANI).AnahtarTurA, "ABC");
  // The default key length belongs to the type: 50 blanks here, against 30 for SBS and 100 for
  // DBS.
  EXPECT_EQ(b.Anahtar(SinavTuru::TANI).AnahtarTurB, QString(50, ' '));
  EXPECT_EQ(b.Soru(SinavTuru::SBS)["SoruTur"], " 20");  // the SBS copy is SBS's own

  // Copies, not references to the row.
  oturum.TabloCevap7->MoveFirst();
  ASSERT_TRUE(oturum.TabloCevap7->Edit().ok());
  ASSERT_TRUE(oturum.TabloCevap7->Set("TurCevA", "EEE").ok());
  ASSERT_TRUE(oturum.TabloCevap7->Update().ok());
  EXPECT_EQ(b.Anahtar(SinavTuru::TANI).AnahtarTurA, "ABC");

  // Exam 7 has no rows: the institution stays from exam 6 while its keys are emptied.
  Yukle(SinavTuru::TANI, "7");
  EXPECT_EQ(b.KurumTANI, "Tanı Okulu");
  EXPECT_EQ(b.Anahtar(SinavTuru::TANI).AnahtarTurA, "");
}

}  // namespace
}  // namespace sinavtest

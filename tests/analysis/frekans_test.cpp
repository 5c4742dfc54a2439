// The six question analyses on results tables written with the shipped layouts, each frequency
// table read back from the database; every figure below is worked out by hand.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <tuple>

#include "analysis/frekans_hesabi.h"
#include "analysis/frekans_tanimi.h"
#include "analysis/soru_analizi.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/scripted_dialogs.h"
#include "sinav/sinav_baglami.h"
#include "startup/duzenler.h"
#include "startup/oturum.h"
#include "startup/tablo_olustur.h"
#include "support/oturum_testi.h"
#include "support/sahte_kabuk.h"

namespace analysistest {
namespace {

using analysis::FrekansHesapla;
using analysis::FrekansSonucu;
using analysis::FrekansTanimiBul;
using sinav::SinavTuru;
using testsupport::Alanlar;

// One frequency row as the tests see it. A default Satir has a null dogru and no values, and At
// returns exactly that for a row the table lacks.
struct Satir {
  QString dogru;
  std::map<QString, double> deger;  // every count and percentage column
};
using Anahtar = std::tuple<QString, QString, QString, int>;  // booklet, group, section, question

// Reads a whole frequency table into a map. Two rows with the same key would collapse into one
// entry, so satirSayisi gets the physical row count; comparing it with the expected figure is what
// exposes duplicates. On a failed open the map is empty and satirSayisi is left untouched.
std::map<Anahtar, Satir> Oku(db::Database& vt, const QString& tablo, int* satirSayisi = nullptr) {
  std::map<Anahtar, Satir> m;
  auto rs = vt.OpenRecordset(tablo);
  EXPECT_TRUE(rs);
  if (!rs) return m;
  int n = 0;
  // The whole-exam tables have no Grup column. Their rows get an empty group, which is why those
  // tests look rows up with "".
  const bool grup = rs->FieldPosition("Grup") >= 0;
  for (rs->MoveFirst(); !rs->IsEOF() && rs->HasCurrent(); rs->MoveNext()) {
    ++n;
    Satir s;
    s.dogru = rs->Get("dogru").toString();
    for (int i = 0; i < rs->FieldCount(); ++i) {
      const QString ad = rs->FieldAt(i).name;
      // SoruNo is stored as a double too, but it belongs to the key. Left in, it would spoil the
      // checks that go over every value expecting zero.
      if (rs->FieldAt(i).type == db::FieldType::Double && ad != "SoruNo")
        s.deger[ad] = rs->Get(i).toDouble();
    }
    m[Anahtar{rs->Get("Kitap").toString(), grup ? rs->Get("Grup").toString() : QString(),
              rs->Get("sozelsayisal").toString(), int(rs->Get("SoruNo").toDouble())}] = s;
  }
  if (satirSayisi) *satirSayisi = n;
  return m;
}

// A missing row gives an empty Satir instead of failing, so a test that must tell "no row" from
// "row with zeros" uses Var.
Satir At(const std::map<Anahtar, Satir>& m, const QString& k, const QString& g, const QString& b,
         int q) {
  const auto it = m.find({k, g, b, q});
  return it == m.end() ? Satir{} : it->second;
}
bool Var(const std::map<Anahtar, Satir>& m, const QString& k, const QString& g, const QString& b,
         int q) {
  return m.count({k, g, b, q}) == 1;
}

// Returns -1 for a column or row that is not there. No count or percentage is negative, so an
// expected 0 still fails when the row is missing.
double D(const Satir& s, const char* alan) {
  const auto it = s.deger.find(alan);
  return it == s.deger.end() ? -1 : it->second;
}

// Each test fills results tables through Sonuc, sets the exam number in baglam, calls Calistir and
// reads the frequency table back with Oku.
class Frekans : public testsupport::OturumTesti {
 protected:
  db::Database& Ygs() { return *oturum.VeriTabaniYgs; }
  db::Database& Dbs() { return *oturum.VeriTabaniDbs; }

  // A results table of the shipped layout, filled by the test.
  db::Recordset* Sonuc(db::Database& vt, const db::TableDef& duzen) {
    // The recordset stays owned by tablolar_, so the returned pointer is valid only until Kapat.
    // Calistir calls Kapat first, so rows must be added before it.
    EXPECT_TRUE(startup::TabloOlustur(vt, duzen).ok());
    tablolar_.push_back(vt.OpenRecordset(duzen.name));
    return tablolar_.back().get();
  }
  void Kapat() { tablolar_.clear(); }

  // Closes the test's recordsets before the calculation opens the same tables. DBS is computed in
  // its own database, every other type in the Ygs one.
  FrekansSonucu Calistir(SinavTuru tur, bool grup) {
    Kapat();
    const analysis::FrekansTanimi* t = FrekansTanimiBul(tur, grup);
    EXPECT_NE(t, nullptr);
    return FrekansHesapla(*t, tur == SinavTuru::DBS ? Dbs() : Ygs(), baglam, nullptr);
  }

  sinav::SinavBaglami baglam;
  // Declared in the derived class, so these recordsets are destroyed before the inherited session
  // whose databases they read.
  std::vector<std::unique_ptr<db::Recordset>> tablolar_;
};

TEST_F(Frekans, OssWholeExamCountsUpperCasedMarksPerBooklet) {
  db::Recordset* oss = Sonuc(Ygs(), startup::OssSonucDuzeni("oss4"));
  // The key is A, B, then 58 times C, which fills all 60 questions of the section.
  const QString anahtarA = QString("AB").leftJustified(60, 'C');
  Ekle(oss, {{"KT", "A"}, {"C_Soz1", "Ab"}, {"D_Soz1", anahtarA}});
  // A blank at question 1 and an invalid mark at question 2. With the first student's "Ab", each
  // of the two questions has two different outcomes, so every share is 1 of 2, or 50.
  Ekle(oss, {{"KT", "A"}, {"C_Soz1", " *"}, {"D_Soz1", anahtarA}});
  Ekle(oss, {{"KT", "B"}, {"C_Soz1", "C"}, {"D_Soz1", "D"}});
  baglam.SinavNoOSS = "4";
  ASSERT_EQ(Calistir(SinavTuru::OSS, false), FrekansSonucu::Tamam);
  int n = 0;
  auto m = Oku(Ygs(), "Frekans", &n);
  EXPECT_EQ(n, 480);  // two booklets × four sections × 60
  const Satir a1 = At(m, "A", "", "Sözel - 1", 1);
  EXPECT_EQ(a1.dogru, "A");
  EXPECT_EQ(D(a1, "a"), 1);
  EXPECT_EQ(D(a1, "bos"), 1);
  EXPECT_DOUBLE_EQ(D(a1, "yuzdeA"), 50);
  EXPECT_DOUBLE_EQ(D(a1, "yuzdeBos"), 50);
  const Satir a2 = At(m, "A", "", "Sözel - 1", 2);
  EXPECT_EQ(a2.dogru, "B");
  EXPECT_EQ(D(a2, "b"), 1);  // "b": a wrong B still counts as B
  EXPECT_EQ(D(a2, "gecersiz"), 1);
  EXPECT_DOUBLE_EQ(D(a2, "yuzdeG"), 50);
  const Satir b1 = At(m, "B", "", "Sözel - 1", 1);
  EXPECT_EQ(D(b1, "c"), 1);
  // The divisor is the booklet's own students: one C from one B student gives 100, where all three
  // students would give 33.3.
  EXPECT_DOUBLE_EQ(D(b1, "yuzdeC"), 100);
  // Past the key and the marks: the row is there, blank key, nothing counted.
  const Satir b60 = At(m, "B", "", "Sayısal - 2", 60);
  // Checked before the loop, since the loop would run over nothing and pass if the row were
  // missing.
  EXPECT_EQ(b60.dogru, " ");
  for (const auto& [ad, v] : b60.deger) EXPECT_EQ(v, 0) << ad.toStdString();
  EXPECT_EQ(analysis::FrekansKaynagi(Ygs(), "Frekans"), "4");
}

TEST_F(Frekans, SbsWholeExamStopsEachSubjectAtItsCount) {
  Ekle(oturum.TabloSabit1.get(),
       {{"s_no", "5"}, {"FenSS", 20.0}, {"MatSS", 35.0}, {"TurSS", 0.0}, {"ingss", 10.0}});
  Ekle(oturum.TabloCevap1.get(), {{"S_No", "5"}, {"FenCevA", "ABCD"}, {"MatCevA", "D"}});
  db::Recordset* fen = Sonuc(Ygs(), startup::SbsSonucDuzeni("fen5"));
  // By position: a, E, blank, C, invalid. The key "ABCD" ends at question 4, so question 5 has a
  // row with a blank key.
  Ekle(fen, {{"E_KT", "A"}, {"E_CEVFEN", "aE C*"}, {"E_CEVMAT", "D"}});
  baglam.SinavNoSBS = "5";
  ASSERT_EQ(Calistir(SinavTuru::SBS, false), FrekansSonucu::Tamam);
  int n = 0;
  auto m = Oku(Ygs(), "Frekansf", &n);
  EXPECT_EQ(n, 60);  // 20 + 30 + 0 + none + 10
  EXPECT_TRUE(Var(m, "A", "", "Matematik", 30));
  EXPECT_FALSE(Var(m, "A", "", "Matematik", 31));
  EXPECT_FALSE(Var(m, "A", "", "Türkçe", 1));
  EXPECT_TRUE(Var(m, "A", "", "Yabancı Dil", 10));
  double toplam = 0;
  // Sums counts and percentages together, so a lower-case "a" or an "E" landing in any column
  // would show.
  for (int q = 1; q <= 2; ++q)
    for (const auto& [ad, v] : At(m, "A", "", "Fen Bilgisi", q).deger) toplam += v;
  EXPECT_EQ(toplam, 0);  // "a" and "E" are counted nowhere in SBS
  EXPECT_EQ(D(At(m, "A", "", "Fen Bilgisi", 3), "bos"), 1);
  EXPECT_EQ(D(At(m, "A", "", "Fen Bilgisi", 4), "c"), 1);
  EXPECT_EQ(At(m, "A", "", "Fen Bilgisi", 4).dogru, "D");
  EXPECT_EQ(At(m, "A", "", "Fen Bilgisi", 5).dogru, " ");
  EXPECT_DOUBLE_EQ(D(At(m, "A", "", "Matematik", 1), "yuzdeD"), 100);
}

TEST_F(Frekans, SbsPerGroupUsesTheExamsOwnKeys) {
  Ekle(oturum.TabloCevap1.get(), {{"S_No", "6"}, {"MatCevB", "ABCDC"}, {"IngCevB", "B"}});
  db::Recordset* fen = Sonuc(Ygs(), startup::SbsSonucDuzeni("fen6"));
  // Four blanks put the C at question 5. The three students differ there: one marks C, one leaves
  // it blank, one has no marks field at all.
  Ekle(fen, {{"E_KT", "B"}, {"E_Grno", "7"}, {"E_CEVMAT", "    C"}});
  Ekle(fen, {{"E_KT", "B"}, {"E_Grno", "7"}, {"E_CEVMAT", "     "}});
  Ekle(fen, {{"E_KT", "B"}, {"E_Grno", "7"}});
  baglam.SinavNoSBS = "6";
  ASSERT_EQ(Calistir(SinavTuru::SBS, true), FrekansSonucu::Tamam);
  int n = 0;
  auto m = Oku(Ygs(), "Frekans1f", &n);
  EXPECT_EQ(n, 150);  // five subjects × 30, no sabit1 row needed
  const Satir r = At(m, "B", "7", "Matematik", 5);
  EXPECT_EQ(r.dogru, "C");
  EXPECT_EQ(D(r, "c"), 1);
  // The student without marks is not counted as blank but still belongs to the divisor, so C and
  // blank get one third each and the shares do not add up to 100.
  EXPECT_EQ(D(r, "bos"), 1);
  EXPECT_NEAR(D(r, "yuzdeC"), 100.0 / 3, 1e-12);
  EXPECT_NEAR(D(r, "yuzdeBos"), 100.0 / 3, 1e-12);
  EXPECT_EQ(At(m, "B", "7", "Yabancı Dil", 1).dogru, "B");
}

TEST_F(Frekans, DbsCountsTheLessonOncePerBookletAndGroup) {
  baglam.SinavNoDBS = "3";
  // DBS takes its question count, lesson name and key from baglam, not from the session tables the
  // SBS tests fill.
  baglam.Soru(SinavTuru::DBS)["SoruDBS"] = "25";
  baglam.DersAdiDBS = "TÜRK DİLİ VE EDEBİYAT";  // 21 characters; the column takes 15
  baglam.AnahtarDBSA = "ABC";
  db::Recordset* oss = Sonuc(Dbs(), startup::DbsSonucDuzeni("oss3"));
  Ekle(oss, {{"E_KT", "A"}, {"E_Grno", "7"}, {"E_CEVSOS", "a c"}});
  // Marks that end at question 1. From question 2 on this student is counted nowhere, yet still
  // divides: at question 3 one C of two students gives 50.
  Ekle(oss, {{"E_KT", "A"}, {"E_Grno", "07"}, {"E_CEVSOS", "A"}});
  Ekle(oss, {{"E_KT", " "}, {"E_Grno", "7"}, {"E_CEVSOS", "BBB"}});
  ASSERT_EQ(Calistir(SinavTuru::DBS, false), FrekansSonucu::Tamam);
  int n = 0;
  auto m = Oku(Dbs(), "Frekans", &n);
  EXPECT_EQ(n, 25);
  // The cut name is "TÜRK DİLİ VE ED". Rows are stored under it, so looking them up by the full
  // name would find none.
  const QString ders = QString("TÜRK DİLİ VE EDEBİYAT").left(15);
  const Satir r1 = At(m, "A", "", ders, 1);
  EXPECT_EQ(D(r1, "a"), 2);
  EXPECT_DOUBLE_EQ(D(r1, "yuzdeA"), 100);  // n(A) = 2; the blank booklet is nobody's
  EXPECT_EQ(D(At(m, "A", "", ders, 3), "c"), 1);
  EXPECT_DOUBLE_EQ(D(At(m, "A", "", ders, 3), "yuzdeC"), 50);
  EXPECT_EQ(At(m, "A", "", ders, 3).dogru, "C");

  // Run twice: the same name finds the same rows, nothing is added.
  ASSERT_EQ(Calistir(SinavTuru::DBS, true), FrekansSonucu::Tamam);
  // The second run replaces the first one's rows: 2 groups × 25 questions stay 50 instead of
  // becoming 100.
  ASSERT_EQ(Calistir(SinavTuru::DBS, true), FrekansSonucu::Tamam);
  auto g = Oku(Dbs(), "Frekans1", &n);
  EXPECT_EQ(n, 50);  // "7" and "07" are two groups
  EXPECT_DOUBLE_EQ(D(At(g, "A", "7", ders, 1), "yuzdeA"), 100);
  EXPECT_DOUBLE_EQ(D(At(g, "A", "07", ders, 1), "yuzdeA"), 100);
  EXPECT_DOUBLE_EQ(D(At(g, "A", "7", ders, 2), "yuzdeBos"), 100);
  // Group "07" has no mark at question 2, which is not the same as the blank that group "7" has
  // there.
  EXPECT_EQ(D(At(g, "A", "07", ders, 2), "bos"), 0);
}

// Group sizes cycle through 1, 2 and 3, so a count taken from a neighbouring group would give a
// wrong percentage.
TEST_F(Frekans, EveryGroupHasItsOwnCountBeyondAHundredAndOne) {
  db::Recordset* oss = Sonuc(Ygs(), startup::OssSonucDuzeni("oss8"));
  // Group g has g % 3 + 1 students; the last of each marks A at question 1.
  for (int g = 1; g <= 102; ++g)
    for (int i = 0, n = g % 3 + 1; i < n; ++i)
      Ekle(oss, {{"KT", i == 0 ? "a" : "A"}, {"Grno", QString::number(g)},
                 {"C_Say1", i + 1 == n ? "A" : " "}});
  // "1" + "1A" must not meet "11" + "A".
  Ekle(oss, {{"KT", "A"}, {"Grno", "1"}, {"C_Say1", "B"}});
  baglam.SinavNoOSS = "8";
  ASSERT_EQ(Calistir(SinavTuru::OSS, true), FrekansSonucu::Tamam);
  int n = 0;
  auto m = Oku(Ygs(), "Frekans1", &n);
  // 102 groups × one booklet × four sections × 60 questions. A separate booklet "a" would add
  // rows.
  EXPECT_EQ(n, 102 * 240);  // "a" is counted with "A": no booklet of its own
  for (int g = 1; g <= 102; ++g) {
    // Group 1 has 1 % 3 + 1 = 2 students plus the one who marked B, so its A and its B are each 1
    // of 3.
    const double ogrenci = g % 3 + 1 + (g == 1 ? 1 : 0);
    const Satir r = At(m, "A", QString::number(g), "Sayısal - 1", 1);
    EXPECT_NEAR(D(r, "yuzdeA"), 1 / ogrenci * 100, 1e-12) << g;
  }
  EXPECT_DOUBLE_EQ(D(At(m, "A", "1", "Sayısal - 1", 1), "yuzdeB"), 100.0 / 3);
}

TEST_F(Frekans, RefusalsAndAFailedWriteKeepWhatTheTableMeans) {
  db::Recordset* oss = Sonuc(Ygs(), startup::OssSonucDuzeni("oss4"));
  Ekle(oss, {{"KT", "A"}, {"C_Soz1", "A"}});
  Ekle(oss, {{"KT", "B"}, {"C_Soz1", "B"}});
  baglam.SinavNoOSS = "4";
  ASSERT_EQ(Calistir(SinavTuru::OSS, false), FrekansSonucu::Tamam);
  // The good state that the refused run and the failed run below must both leave in place.
  const auto once = Oku(Ygs(), "Frekans");

  // No exam number: nothing touched.
  baglam.SinavNoOSS.clear();
  EXPECT_EQ(Calistir(SinavTuru::OSS, false), FrekansSonucu::SinavNoYok);
  EXPECT_EQ(Oku(Ygs(), "Frekans").size(), once.size());

  // A write that fails half-way, in the second booklet: the earlier table and record stand.
  ASSERT_EQ(sqlite3_exec(Ygs().handle(),
                         "CREATE TRIGGER bozuk BEFORE INSERT ON Frekans WHEN NEW.Kitap = 'B' "
                         "BEGIN SELECT RAISE(ABORT, 'bozuk'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  baglam.SinavNoOSS = "4";
  // The rows of booklet A pass the trigger before one of B aborts, so only undoing the whole write
  // can bring the earlier table back.
  EXPECT_EQ(Calistir(SinavTuru::OSS, false), FrekansSonucu::Kaydedilemedi);
  const auto sonra = Oku(Ygs(), "Frekans");
  ASSERT_EQ(sonra.size(), once.size());
  EXPECT_EQ(D(At(sonra, "B", "", "Sözel - 1", 1), "b"), 1);
  EXPECT_EQ(analysis::FrekansKaynagi(Ygs(), "Frekans"), "4");
  ASSERT_EQ(sqlite3_exec(Ygs().handle(), "DROP TRIGGER bozuk", nullptr, nullptr, nullptr),
            SQLITE_OK);

  // An exam that was not evaluated: the table is emptied and records no exam.
  baglam.SinavNoOSS = "9";
  // No oss9 table exists. Unlike a missing exam number, this does empty the table, so that exam
  // 4's figures cannot be taken for exam 9's.
  EXPECT_EQ(Calistir(SinavTuru::OSS, false), FrekansSonucu::Degerlendirilmemis);
  EXPECT_TRUE(Oku(Ygs(), "Frekans").empty());
  EXPECT_EQ(analysis::FrekansKaynagi(Ygs(), "Frekans"), "");
}

TEST_F(Frekans, CommandsShowMessagesAndKnowWhichExamATableHolds) {
  ui::ScopedScriptedDialogs dialogs;
  testsupport::SahteKabuk kabuk(oturum);
  db::Recordset* fen = Sonuc(Ygs(), startup::SbsSonucDuzeni("fen2"));
  Ekle(fen, {{"E_KT", "A"}, {"E_Grno", "1"}});
  // The commands are called directly here, not through Calistir, so the recordset has to be closed
  // by hand.
  Kapat();
  kabuk.aktif = sinav::SinavOgesi::SBS;
  EXPECT_FALSE(analysis::SoruAnaliziHesapla(kabuk, true));
  kabuk.baglam.SinavNoSBS = "1";
  EXPECT_FALSE(analysis::SoruAnaliziHesapla(kabuk, true));
  kabuk.baglam.SinavNoSBS = "2";
  EXPECT_TRUE(analysis::SoruAnaliziHesapla(kabuk, true));
  // The exact list also shows that the successful run for exam 2 added no message.
  EXPECT_EQ(dialogs->messages(),
            QStringList({"Sınav no girilmedi", "Bu sınav değerlendirilmemiş"}));
  EXPECT_TRUE(analysis::SoruAnaliziHazir(kabuk, true));
  // Each table keeps its own exam record: building the per-group table does not make the
  // whole-exam one ready.
  EXPECT_FALSE(analysis::SoruAnaliziHazir(kabuk, false));  // Frekansf was never built
  kabuk.baglam.SinavNoSBS = "3";
  EXPECT_FALSE(analysis::SoruAnaliziHazir(kabuk, true));   // built for exam 2
  // Without a question analysis of its own, a type computes nothing and says nothing.
  kabuk.aktif = sinav::SinavOgesi::ygs;
  EXPECT_FALSE(analysis::SoruAnaliziHesapla(kabuk, false));
  // Still the two messages from before, so the refusal for ygs was silent.
  EXPECT_EQ(dialogs->messages().size(), 2);
  // The whole-exam runs show the status text of the percentage pass.
  kabuk.aktif = sinav::SinavOgesi::SBS;
  kabuk.baglam.SinavNoSBS = "2";
  EXPECT_TRUE(analysis::SoruAnaliziHesapla(kabuk, false));
  EXPECT_TRUE(kabuk.durumlar.contains("Yüzdeler hesaplanıyor..."));
}

}  // namespace
}  // namespace analysistest

// The ÖSS evaluation run end to end on a small exam, and the stops that must change nothing.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>

#include "oss_fixture.h"
#include "platform/text/system_error.h"
#include "support/dolu_disk.h"

namespace scoringtest {
namespace {

using scoring::AktifDY;
using scoring::OssDegerlendirmesi;

// Exam 12: dy 4; counts MAT1 3, GEO1 2, FIZ1 2, KIM1 1, BIY1 1 | TUR1 4, TAR1 2, COG1 1, FEL1 1 |
// MAT2 2, GEO2 1, FIZ2 1, KIM2 1, BIY2 1 | TUR2 2, COG2 1, PSI2 1, TAR2 1, UCOG2 1, SOS2 1, MAN2 1.
// Booklet A keys: Mat1 "ABXDE" (3 is X), Fen1 "ABCD", Tur1 "AFCD" (2 takes A or B), Sos1 "ABCD",
// Mat2 "ABC", Fen2 "ABC", Tur2 "ABCD", Sos2 "ABCZ" (Z is faulty but nobody marks it). Booklet B:
// all "B". The rest of every key is blanks: cancelled questions.
std::vector<Kagit> Sinif() {
  // After name, group, number and booklet the answers stand in the order Tur1, Sos1, Mat1, Fen1,
  // Tur2, Sos2, Mat2, Fen2. 00003 has a blank booklet and the same marks as 00005, which makes the
  // tie; 00004 marks nothing and still earns the X question.
  return {
      {"ALİ VELİ", "101", "00001", "A", "ABCD", "AAAA", "ABCDE", "ABCD", "", "", "ABC", ""},
      {"ŞULE ÖZ", "102", "00002", "B", "BBBB", "", "BBAAA", "", "BBBC", "BBBB", "", ""},
      {"CAN", "101", "00003", " ", "", "", "AAAAA", "", "", "", "", ""},
      {"DENİZ", "101", "00004", "A", "", "", "", "", "", "", "", ""},
      {"EMRE", "102", "00005", "A", "", "", "AAAAA", "", "", "", "", ""},
  };
}

// Non-zero counts and nets per student, worked out by hand; every other one is 0.
const std::map<QString, std::map<QString, double>>& Sayimlar() {
  // "AAAAA" against "ABXDE": question 1 and the X are right and question 2 is wrong, so MAT1 is 2
  // - 1/4 = 1.75. Both GEO1 answers are wrong and its net stops at 0. SAY1N comes from the group's
  // own totals, 2 - 3/4 = 1.25, and is not the sum of the subject nets.
  static const std::map<QString, double> can = {{"MAT1D", 2},   {"MAT1Y", 1}, {"MAT1N", 1.75},
                                                {"GEO1Y", 2},   {"SAY1D", 2}, {"SAY1Y", 3},
                                                {"SAY1N", 1.25}};
  // A field left out is expected to be 0, see SayimVeDereceleriDenetle. For 00001, "AAAA" against
  // "ABCD" gives TAR1 one right and one wrong, 0.75, and COG1 and FEL1 one wrong each; with four
  // right in TUR1 the group has 5 right and 3 wrong, 4.25.
  static const std::map<QString, std::map<QString, double>> m = {
      {"00001",
       {{"MAT1D", 3}, {"MAT1N", 3}, {"GEO1D", 2}, {"GEO1N", 2},    {"FIZ1D", 2},    {"FIZ1N", 2},
        {"KIM1D", 1}, {"KIM1N", 1}, {"BIY1D", 1}, {"BIY1N", 1},    {"SAY1D", 9},    {"SAY1N", 9},
        {"TUR1D", 4}, {"TUR1N", 4}, {"TAR1D", 1}, {"TAR1Y", 1},    {"TAR1N", 0.75}, {"COG1Y", 1},
        {"FEL1Y", 1}, {"SOZ1D", 5}, {"SOZ1Y", 3}, {"SOZ1N", 4.25}, {"MAT2D", 2},    {"MAT2N", 2},
        {"GEO2D", 1}, {"GEO2N", 1}, {"SAY2D", 3}, {"SAY2N", 3}}},
      {"00002",
       {{"MAT1D", 2},    {"MAT1Y", 1},  {"MAT1N", 1.75}, {"GEO1Y", 2}, {"SAY1D", 2}, {"SAY1Y", 3},
        {"SAY1N", 1.25}, {"TUR1D", 4},  {"TUR1N", 4},    {"SOZ1D", 4}, {"SOZ1N", 4}, {"TUR2D", 2},
        {"TUR2N", 2},    {"COG2D", 1},  {"COG2N", 1},    {"PSI2Y", 1}, {"TAR2D", 1}, {"TAR2N", 1},
        {"UCOG2D", 1},   {"UCOG2N", 1}, {"SOS2D", 1},    {"SOS2N", 1}, {"MAN2D", 1}, {"MAN2N", 1},
        {"SOZ2D", 7},    {"SOZ2Y", 1},  {"SOZ2N", 6.75}}},
      {"00003", can},
      {"00004", {{"MAT1D", 1}, {"MAT1N", 1}, {"SAY1D", 1}, {"SAY1N", 1}}},
      {"00005", can},
  };
  return m;
}

// Ranks are the same under both methods: der_say1, der_soz1, der_ea1, der_say2, der_soz2,
// der_ea2, then the group ranks. CAN and EMRE tie everywhere; the later sheet ranks first.
const std::map<QString, std::array<int, 12>>& Dereceler() {
  // Tied students get ranks of their own and do not share one: 00005 is 3rd and 00003 is 4th. The
  // last six ranks count within the group number, where 00001, 00003 and 00004 are in 101 and the
  // other two in 102, so both tied students are 2nd in their groups.
  static const std::map<QString, std::array<int, 12>> m = {
      {"00001", {1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1}},
      {"00002", {2, 2, 2, 2, 1, 2, 1, 1, 1, 1, 1, 1}},
      {"00005", {3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2}},
      {"00003", {4, 4, 4, 4, 4, 4, 2, 2, 2, 2, 2, 2}},
      {"00004", {5, 5, 5, 5, 5, 5, 3, 3, 3, 3, 3, 3}},
  };
  return m;
}

// The expected score arrays are read by position in this order; a change here has to be made in
// KisayolPuanlari and StandartToplamlar too.
const char* const kPuanlar[6] = {"SAY1PUAN", "SOZ1PUAN", "EA1PUAN",
                                 "SAY2PUAN", "SOZ2PUAN", "EA2PUAN"};
// Six ranks over the whole exam, then the same six within the student's group, in the order of the
// arrays in Dereceler.
const char* const kDereceler[12] = {"der_say1", "der_soz1",  "der_ea1",   "der_say2",
                                    "der_soz2", "der_ea2",   "gder_say1", "gder_soz1",
                                    "gder_ea1", "gder_say2", "gder_soz2", "gder_ea2"};

// Shortcut method with 10 extra points, from the test-group nets
// (Tur1, Sos1, Mat1, Fen1, Tur2, Sos2, Mat2, Fen2) of each student:
// 00001 (4, .75, 5, 4, 0, 0, 3, 0), 00002 (4, 0, 1.75, 0, 3, 4, 0, 0), 00003 and 00005
// (0, 0, 1.75, 0, ...), 00004 (0, 0, 1, 0, ...). In kPuanlar order.
const std::map<QString, std::array<double, 6>>& KisayolPuanlari() {
  // A value can be checked by comparing rows: 00003 and 00004 differ by 0.75 net in Mat1 alone,
  // and by 142.2655 - 140.596 = 1.6695 in SAY1PUAN, which makes 2.226 points for each Mat1 net.
  static const std::map<QString, std::array<double, 6>> m = {
      {"00001", {161.76725, 154.6625, 158.9915, 143.67525, 144.92675, 146.6255}},
      {"00002", {145.2655, 148.4395, 148.7035, 130.51825, 148.26975, 139.64775}},
      {"00003", {142.2655, 138.2435, 140.1915, 127.31425, 134.77275, 131.97675}},
      {"00004", {140.596, 137.732, 138.588, 126.421, 134.283, 131.181}},
      {"00005", {142.2655, 138.2435, 140.1915, 127.31425, 134.77275, 131.97675}},
  };
  return m;
}

// Standard method with mean 0 and deviation 10 everywhere and bounds 110 / 176: each score is
// 100 + 200 * S / 66, S the weighted sum of the test-group nets. S by hand, in kPuanlar order.
const std::map<QString, std::array<double, 6>>& StandartToplamlar() {
  // The 66 is the distance between the bounds, 176 - 110. 00004 has a single net, in Mat1, so its
  // row shows the weights of that test: 1 for SAY1, 0.3 for SOZ1 and so on. 00003 has 1.75 of the
  // same net, and its row is 1.75 times this one. For 00004 SAY1PUAN is 100 + 200 * 1 / 66, about
  // 103.03.
  static const std::map<QString, std::array<double, 6>> m = {
      {"00001", {9.15, 6.825, 8.725, 6.75, 4.5625, 6.225}},
      {"00002", {2.95, 4.525, 4.775, 2.075, 5.425, 3.5875}},
      {"00003", {1.75, 0.525, 1.575, 0.875, 0.525, 0.7875}},
      {"00004", {1, 0.3, 0.9, 0.5, 0.3, 0.45}},
      {"00005", {1.75, 0.525, 1.575, 0.875, 0.525, 0.7875}},
  };
  return m;
}

// Prepares exam 12 with constants, keys and the class file on a new database for each test, but
// evaluates nothing yet. The first run of a test therefore creates oss12 and asks no question.
class OssDegerlendirme : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(o.ok());
    o.SabitYaz("12");
    o.AnahtarYaz("12");
    dosya = o.DosyaYaz(Sinif());
  }

  // Rows of oss12 by student number.
  std::map<QString, std::map<QString, db::Value>> Sonuclar(const QString& tablo = "oss12") {
    // Keyed by student number, so the order of the rows plays no part. Two rows with one number
    // would fall together here, which is why callers check the size of the map as well.
    std::map<QString, std::map<QString, db::Value>> m;
    auto r = o.oturum.VeriTabaniYgs->OpenRecordset(tablo);
    EXPECT_TRUE(r);
    if (!r) return m;
    for (r->MoveFirst(); !r->IsEOF(); r->MoveNext()) {
      auto& satir = m[r->Get("DERNO").toString()];
      // The inner key is the field name as the table spells it. Unlike a recordset, the map is
      // case-sensitive, and at() throws on a name written differently.
      for (int i = 0; i < r->FieldCount(); ++i) satir[r->FieldAt(i).name] = r->Get(i);
    }
    return m;
  }

  // Shared by both scoring methods, whose counts and ranks are the same; the scores are left to
  // the caller. A failed ASSERT here ends this helper but not the test that called it.
  void SayimVeDereceleriDenetle(const std::map<QString, std::map<QString, db::Value>>& m) {
    ASSERT_EQ(m.size(), 5u);
    // 25 groups and subjects with three fields each, 75 in all. Going through the full list, and
    // not through the expected entries alone, also catches a count in a field that should have
    // stayed 0.
    QStringList sayiAlanlari;
    for (const char* t : {"SAY1", "SOZ1", "SAY2", "SOZ2", "MAT1",  "GEO1", "FIZ1", "KIM1", "BIY1",
                          "TUR1", "TAR1", "COG1", "FEL1", "MAT2",  "GEO2", "FIZ2", "KIM2", "BIY2",
                          "TUR2", "COG2", "PSI2", "TAR2", "UCOG2", "SOS2", "MAN2"})
      for (const char* s : {"D", "Y", "N"}) sayiAlanlari << QString(t) + s;
    for (const auto& [no, satir] : m) {
      SCOPED_TRACE(no.toStdString());
      const auto& beklenen = Sayimlar().at(no);
      for (const QString& alan : sayiAlanlari) {
        // The table is compared as float because the expected values are doubles: the comparison
        // allows for the rounding of a stored single-precision number.
        const auto it = beklenen.find(alan);
        EXPECT_FLOAT_EQ(satir.at(alan).toFloat(), it == beklenen.end() ? 0.f : float(it->second))
            << alan.toStdString();
      }
      for (int i = 0; i < 12; ++i)
        EXPECT_EQ(satir.at(kDereceler[i]).toInt(), Dereceler().at(no)[size_t(i)]) << kDereceler[i];
      EXPECT_EQ(satir.at("s_no").toString(), "12");
      EXPECT_TRUE(db::IsNull(satir.at("tt")));
    }
  }

  OssOrtami o;
  QString dosya;
};

TEST_F(OssDegerlendirme, ShortcutMethodWithExtraPoints) {
  const auto rapor = o.Calistir("12", dosya);
  EXPECT_EQ(rapor.sonuc, DegerlendirmeSonucu::Tamamlandi);
  EXPECT_EQ(rapor.kagitSayisi, 5);
  EXPECT_EQ(rapor.veriDosyasi, dosya);
  // No results table existed before, so nothing had to be asked.
  EXPECT_TRUE(o.dialogs->prompts().empty());
  EXPECT_EQ(AktifDY, 4);
  // The list is compared whole, so an added, missing or reordered status text fails the test.
  EXPECT_EQ(o.durumlar,
            QStringList({"", "Okunan kağıtlar transfer ediliyor...", "Değerlendiriliyor....",
                         "Sıralama yapılıyor...", "Değerlendirme işlemi tamamlandı. "}));
  EXPECT_EQ(o.olaylar, QStringList({"dosyaSor", "kilidiAc"}));
  EXPECT_FALSE(o.yuzdeler.empty());

  const auto m = Sonuclar();
  SayimVeDereceleriDenetle(m);
  for (const auto& [no, satir] : m)
    for (int p = 0; p < 6; ++p)
      EXPECT_FLOAT_EQ(satir.at(kPuanlar[p]).toFloat(), float(KisayolPuanlari().at(no)[size_t(p)]))
          << no.toStdString() << " " << kPuanlar[p];

  // Identity as read, the blank booklet as "A", marked strings and the booklet's keys.
  const auto& ali = m.at("00001");
  EXPECT_EQ(ali.at("Adi").toString(), Pad("ALİ VELİ", 18));
  EXPECT_EQ(ali.at("Grno").toString(), "101");
  EXPECT_EQ(ali.at("KT").toString(), "A");
  EXPECT_EQ(ali.at("Bolum").toString(), " ");
  // Each marks field joins two tests of 30 characters, here Mat1 and Fen1. The second half has to
  // begin at position 31 however short the first answers are.
  EXPECT_EQ(ali.at("C_Say1").toString(), Pad("ABCDE", 30) + Pad("ABCD", 30));
  // In Sos1 just the first A is right; the three wrong ones come back in lower case.
  EXPECT_EQ(ali.at("C_Soz1").toString(), Pad("ABCD", 30) + Pad("Aaaa", 30));
  EXPECT_EQ(ali.at("C_Say2").toString(), Pad("ABC", 60));
  EXPECT_EQ(ali.at("C_Soz2").toString(), Pad("", 60));
  EXPECT_EQ(ali.at("D_Say1").toString(), Pad("ABXDE", 30) + Pad("ABCD", 30));
  EXPECT_EQ(ali.at("D_Soz2").toString(), Pad("ABCD", 30) + Pad("ABCZ", 30));
  EXPECT_EQ(m.at("00002").at("C_Say1").toString(), Pad("BBaaa", 60));
  EXPECT_EQ(m.at("00002").at("C_Soz2").toString(), Pad("BBBc", 30) + Pad("BBBB", 30));
  EXPECT_EQ(m.at("00002").at("D_Say1").toString(), Pad("BBBBB", 30) + Pad("BBBB", 30));
  EXPECT_EQ(m.at("00002").at("Adi").toString(), Pad("ŞULE ÖZ", 18));
  EXPECT_EQ(m.at("00003").at("KT").toString(), "A");
  // The third A stands on the X question and keeps its capital, as it counts as right.
  EXPECT_EQ(m.at("00003").at("C_Say1").toString(), Pad("AaAaa", 60));

  // The sheets are in OSGECICI, the blank booklet stored as "A".
  db::Recordset& g = *o.oturum.TabloOSGECICI;
  EXPECT_EQ(g.RecordCount(), 5);
  // No index means stored order, so the two steps after MoveFirst reach the third sheet of the
  // file, the one with the blank booklet.
  g.SetIndex("");
  g.MoveFirst();
  g.MoveNext();
  g.MoveNext();
  EXPECT_EQ(g.Get("E_Adi").toString(), Pad("CAN", 18));
  EXPECT_EQ(g.Get("E_Kt").toString(), "A");
}

TEST_F(OssDegerlendirme, StandardMethodIgnoresUnchosenExtraPoints) {
  // formulmu 0 selects the standard method. OObp is given 50 points but is not chosen by OobpSec;
  // if it were added all the same, the scores below would be off.
  o.SabitYaz("12", {{"formulmu", 0}, {"OobpSec", 0}, {"OObp", 50.0}});
  const auto rapor = o.Calistir("12", dosya);
  ASSERT_EQ(rapor.sonuc, DegerlendirmeSonucu::Tamamlandi);
  const auto m = Sonuclar();
  SayimVeDereceleriDenetle(m);
  for (const auto& [no, satir] : m)
    for (int p = 0; p < 6; ++p)
      EXPECT_FLOAT_EQ(satir.at(kPuanlar[p]).toFloat(),
                      float(100 + 200 * StandartToplamlar().at(no)[size_t(p)] / 66))
          << no.toStdString() << " " << kPuanlar[p];
}

TEST_F(OssDegerlendirme, ReevaluationReplacesTheRows) {
  ASSERT_EQ(o.Calistir("12", dosya).sonuc, DegerlendirmeSonucu::Tamamlandi);
  // Equal snapshots after the second run show that its rows took the place of the first ones and
  // were not added to them.
  const QStringList once = o.Goruntu();
  o.dialogs->Answer(ui::Answer::Yes);
  ASSERT_EQ(o.Calistir("12", dosya).sonuc, DegerlendirmeSonucu::Tamamlandi);
  // One question over both runs: the first had nothing to ask about.
  ASSERT_EQ(o.dialogs->prompts().size(), 1u);
  EXPECT_EQ(o.dialogs->prompts()[0].text,
            "Bu sınav daha önceden değerlendirilmiş.\nTekrar değerlendirmek için Tamam'ı "
            "vazgeçmek için İptal'i tıklatın.");
  EXPECT_EQ(o.Goruntu(), once);
}

TEST_F(OssDegerlendirme, ShortLinesAreScoredInTheirColumns) {
  // Lines cut short after the student number or inside Matematik-1: padded, never misaligned.
  QFile f(dosya);
  // Opening for writing empties the class file that SetUp made, so the run sees just the lines
  // written here.
  f.open(QIODevice::WriteOnly);
  // Ends after 18 + 3 + 5 = 26 characters, before the booklet, and with a bare LF. The missing
  // columns are to be read as blanks.
  f.write(text::ToCp1254(Pad("KISA", 18) + "101" + "00007") + "\n");
  // 26 characters of identity, booklet, one blank, 11 blanks and 60 for Tur1 and Sos1 make 99, so
  // "AB" stands in the first two columns of Matematik-1.
  f.write(text::ToCp1254(Pad("YARIM", 18) + "101" + "00008" + "A" + " " + QString(11, ' ') +
                         QString(60, ' ') + "AB") +
          "\r\n");
  f.write(QByteArray(281, '\0'));  // what a record reader finds past the end
  // Closed before the run, so that the bytes still buffered are in the file when it is read.
  f.close();
  ASSERT_EQ(o.Calistir("12", dosya).sonuc, DegerlendirmeSonucu::Tamamlandi);
  const auto m = Sonuclar();
  // The block of NUL bytes at the end has not become a third sheet.
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m.at("00007").at("KT").toString(), "A");
  EXPECT_FLOAT_EQ(m.at("00007").at("MAT1D").toFloat(), 1);  // the X question
  // A and B are right, and the X question adds one without a mark.
  EXPECT_FLOAT_EQ(m.at("00008").at("MAT1D").toFloat(), 3);
  EXPECT_EQ(m.at("00008").at("C_Say1").toString(), Pad("AB", 60));  // X keeps the blank
}

// Keys stored shorter than their 30-character fields, against booklet A of exam 12: MAT1 1..3,
// GEO1 4..5, FIZ1 31..32, KIM1 33, BIY1 34 of Sayısal-1.
struct KisaAnahtar {
  const char* ad;
  const char* mat1;  // stored Mat1A and Fen1A; nullptr: empty
  const char* fen1;
  const char* mat1Cevap;
  const char* fen1Cevap;
  // Right answers expected in each subject. A mark that meets no key counts nothing, so a missing
  // key character lowers these numbers without adding a wrong answer.
  int mat1d, geo1d, fiz1d, kim1d, biy1d;
  const char* isaretliMat1;  // C_Say1, the two halves
  const char* isaretliFen1;
};

TEST_F(OssDegerlendirme, ShortKeysCancelTheirMissingQuestions) {
  // In the first case "ABX" covers MAT1 and leaves GEO1 without a key. Fen1 still begins at
  // question 31, so FIZ1, KIM1 and BIY1 keep 2, 1 and 1. Joined without padding, the Fen1 key
  // would begin at question 4 and judge the wrong marks.
  const KisaAnahtar cases[] = {
      {"a short first key leaves the second in its columns", "ABX", "ABCD", "ABC", "ABCD", 3, 0, 2,
       1, 1, "ABC", "ABCD"},
      {"a mark under a missing character is cancelled", "AB", "ABCD", "ABCDE", "ABCD", 2, 0, 2, 1,
       1, "ABcde", "ABCD"},
      {"a short second key", "ABXDE", "AB", "", "ABCD", 1, 0, 2, 0, 0, "", "ABcd"},
      {"an empty key cancels all its questions", nullptr, "ABCD", "ABCDE", "ABCD", 0, 0, 2, 1, 1,
       "abcde", "ABCD"},
  };
  for (const KisaAnahtar& c : cases) {
    SCOPED_TRACE(c.ad);
    // Only the two keys of this case are changed; the other tests keep the keys that SetUp stored,
    // and the sheet leaves them unmarked.
    db::Recordset& t = *o.oturum.TabloCevap;
    ASSERT_TRUE(t.SetIndex("S_No"));
    ASSERT_TRUE(t.Seek({"12"}));
    ASSERT_TRUE(t.Edit());
    ASSERT_TRUE(t.Set("Mat1A", c.mat1 ? db::Value(QString(c.mat1)) : db::Value()));
    ASSERT_TRUE(t.Set("Fen1A", c.fen1 ? db::Value(QString(c.fen1)) : db::Value()));
    ASSERT_TRUE(t.Update());
    // The sheet carries marks in Mat1 and Fen1 alone, the two tests whose keys vary.
    Kagit k{"KISA", "101", "00009", "A", "", "", c.mat1Cevap, c.fen1Cevap, "", "", "", ""};
    const QString f = o.DosyaYaz({k}, "kisa.dat");
    o.dialogs->clear();
    o.dialogs->Answer(ui::Answer::Ok);  // from the second case on, the results exist
    ASSERT_EQ(o.Calistir("12", f).sonuc, DegerlendirmeSonucu::Tamamlandi)
        << o.dialogs->messages().join(" / ").toStdString();
    const auto satir = Sonuclar().at("00009");
    EXPECT_FLOAT_EQ(satir.at("MAT1D").toFloat(), float(c.mat1d));
    EXPECT_FLOAT_EQ(satir.at("GEO1D").toFloat(), float(c.geo1d));
    EXPECT_FLOAT_EQ(satir.at("FIZ1D").toFloat(), float(c.fiz1d));
    EXPECT_FLOAT_EQ(satir.at("KIM1D").toFloat(), float(c.kim1d));
    EXPECT_FLOAT_EQ(satir.at("BIY1D").toFloat(), float(c.biy1d));
    EXPECT_EQ(satir.at("C_Say1").toString(), Pad(c.isaretliMat1, 30) + Pad(c.isaretliFen1, 30));
    // The two keys are stored padded to 30 each, an empty one as 30 blanks, so that marks and keys
    // line up character by character.
    EXPECT_EQ(satir.at("D_Say1").toString(),
              Pad(c.mat1 ? c.mat1 : "", 30) + Pad(c.fen1 ? c.fen1 : "", 30));
  }
}

// A stop: the message, what the run reports, and the database exactly as before.
struct Durus {
  // Also becomes the test's name, so it has to be made of letters, digits and underscores. A name
  // that begins with "constants" switches on a further check of AktifDY in the test.
  const char* ad;
  // May change the database and, through the references, the file and the exam number that the run
  // is given.
  std::function<void(OssOrtami&, QString& dosya, QString& sinav)> hazirla;
  std::vector<ui::Answer> cevaplar;
  QString mesaj;  // "" : no message at all
  DegerlendirmeSonucu sonuc;
  // The exact order of events. It shows how far the run came: without "dosyaSor" it stopped before
  // asking for a file.
  QStringList olaylar;
  // The evaluation run instead of ÖSS's own; empty: OSSDegerlendir.
  std::function<std::unique_ptr<Degerlendirme>(OssOrtami&)> tur = {};
};

// GoogleTest finds this by the type's namespace and prints the case name for a parameter instead
// of its bytes.
void PrintTo(const Durus& d, std::ostream* os) { *os << d.ad; }

class OssDurus : public OssDegerlendirme, public ::testing::WithParamInterface<Durus> {};

// The common course of each stop: a good evaluation, then the fault, then a run that must fail and
// leave no trace. The case supplies the fault and what the run should say about it.
TEST_P(OssDurus, LeavesTheDatabaseAsItWas) {
  const Durus& d = GetParam();
  // An earlier evaluation whose rows and sheets must survive, then a file with other sheets.
  ASSERT_EQ(o.Calistir("12", dosya).sonuc, DegerlendirmeSonucu::Tamamlandi);
  auto sinif = Sinif();
  // Two sheets where the earlier file had five, so rows or sheets taken from the new file would
  // change the snapshot.
  sinif.resize(2);
  QString yeniDosya = o.DosyaYaz(sinif, "yeni.dat");
  QString sinav = "12";
  // The preparation may alter tables, so it goes before the snapshot; the comparison then covers
  // the run alone.
  d.hazirla(o, yeniDosya, sinav);
  const QStringList once = o.Goruntu();
  // 7 differs from the penalty of 4 that exam 12 carries, so a value taken over from the constants
  // can be told from one left untouched.
  const short dy = AktifDY = 7;
  o.dialogs->clear();
  for (ui::Answer a : d.cevaplar) o.dialogs->Answer(a);

  // Null for most cases, and the run then uses its usual ÖSS evaluation. The object is held here
  // until the run is over, as only a bare pointer is passed on.
  const std::unique_ptr<Degerlendirme> tur = d.tur ? d.tur(o) : nullptr;
  const auto rapor = o.Calistir(sinav, yeniDosya, tur.get());
  EXPECT_EQ(rapor.sonuc, d.sonuc);
  EXPECT_EQ(rapor.kagitSayisi, 0);
  const QStringList mesajlar = o.dialogs->messages();
  if (d.mesaj.isEmpty()) {
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join(" / ").toStdString();
  } else {
    ASSERT_EQ(mesajlar.size(), 1);
    // A part of the message is enough, so a case can name just the words that matter to it, such
    // as the field MAT2_SAP.
    EXPECT_TRUE(mesajlar[0].contains(d.mesaj)) << mesajlar[0].toStdString();
  }
  EXPECT_EQ(o.olaylar, d.olaylar);
  EXPECT_FALSE(o.durumlar.contains("Değerlendirme işlemi tamamlandı. "));
  ASSERT_FALSE(o.durumlar.isEmpty());
  // The status line has to be emptied at the end, on a cancelled run as well as on a failed one.
  EXPECT_EQ(o.durumlar.last(), "");  // no "Değerlendiriliyor...." left behind
  EXPECT_EQ(o.Goruntu(), once);
  // Applies to the four cases whose names begin this way: they stop before a penalty is accepted.
  // deviation_zero and bounds_equal have a usable penalty and are not held to this.
  if (QString(d.ad).startsWith("constants")) {
    EXPECT_EQ(AktifDY, dy);
  }
}

// A disk that fills up, or fails, while the results are saved: the run stops with the reason on
// a second line and rolls back, every earlier row as it was.
class OssKayitHatasi : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the database is closed while the disk still exists.
  testsupport::DoluDisk disk;  // before the database, which writes through it
  OssOrtami o;
};

TEST_F(OssKayitHatasi, AFailingDiskAtTheSaveStopsWithItsReasonAndRollsBack) {
  ASSERT_TRUE(o.ok());
  o.SabitYaz("12");
  o.AnahtarYaz("12");
  ASSERT_EQ(o.Calistir("12", o.DosyaYaz(Sinif())).sonuc, DegerlendirmeSonucu::Tamamlandi);
  auto sinif = Sinif();
  sinif.resize(2);
  // Written before the disk is made to fail, so the run can read its sheets and meets the error
  // when it saves.
  const QString yeni = o.DosyaYaz(sinif, "yeni.dat");
  struct Durum {
    const char* ad;
    int hata;
    // The second line of the message. A full disk has a sentence of the program's own; another
    // error is given in the system's words for its number.
    QString neden;
  } const durumlar[] = {
      {"full disk", ENOSPC, "Diskte yer kalmadı."},
      {"disk failing", EIO, text::SystemErrorText(EIO)},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // Taken anew in each turn. As both turns must roll back, the second one also shows that the
    // database can still be used after the first failure.
    const QStringList once = o.Goruntu();
    o.dialogs->clear();
    o.dialogs->Answer(ui::Answer::Yes);  // evaluated before: again
    disk.Doldur(d.hata);
    const auto rapor = o.Calistir("12", yeni);
    // The disk has to work again before the checks, which read the database, and before the next
    // turn.
    disk.Bosalt();
    EXPECT_EQ(rapor.sonuc, DegerlendirmeSonucu::Durdu);
    EXPECT_EQ(rapor.kagitSayisi, 0);
    EXPECT_EQ(o.dialogs->messages(),
              QStringList{"Değerlendirme sonuçları kaydedilemedi.\n" + d.neden})
        << o.dialogs->messages().join(" / ").toStdString();
    EXPECT_EQ(o.Goruntu(), once);
  }
}

// For a case in which the answer to the dialog is the whole reason for the stop.
void Hic(OssOrtami&, QString&, QString&) {}

// The row has to be there: a failed Seek reports a failure, but the ASSERT leaves just this helper
// and the calling test goes on.
void SatirSil(db::Recordset& t, const QString& indeks, const QString& no) {
  t.SetIndex(indeks);
  ASSERT_TRUE(t.Seek({no}));
  ASSERT_TRUE(t.Delete());
}

// ÖSS with a creator that makes the results table without its last index, as the database
// layer leaves a table whose index it refused.
class EksikTablo : public OssDegerlendirmesi {
 public:
  using OssDegerlendirmesi::OssDegerlendirmesi;

 protected:
  // The table exists by the time the error is returned, so the case that uses this shows that the
  // rollback also takes away a table that was half made. The error text is what the run's message
  // carries on its second line.
  db::Status SonucTablosuOlustur(db::Database& vt, const QString& tabloAdi) const override {
    db::TableDef duzen = startup::OssSonucDuzeni(tabloAdi);
    duzen.indexes.pop_back();
    if (db::Status s = startup::TabloOlustur(vt, duzen); !s) return s;
    return db::Status::Error("GrupEa2 dizini eklenemedi");
  }
};

// Rebuilds `tablo` from its layout without `atilan` (a database of an older layout, or a field
// dropped outside the program), then stores exam 12's row again.
void AlanlarsizYap(OssOrtami& o, const db::TableDef& duzen, const QStringList& atilan) {
  db::TableDef d = duzen;
  std::erase_if(d.fields, [&](const db::FieldDef& f) { return atilan.contains(f.name); });
  // An index over a dropped field has to go with it, as it could not be created without its
  // column.
  std::erase_if(d.indexes, [&](const db::IndexDef& i) {
    for (const auto& a : atilan)
      if (i.fields.contains(a)) return true;
    return false;
  });
  // Chooses which of the two session recordsets is released and opened again. It has to be
  // released before its table is deleted, and the session needs the new one for the run that
  // follows.
  const bool sabit = d.name == "sabit";
  (sabit ? o.oturum.TabloSabit : o.oturum.TabloCevap).reset();
  ASSERT_TRUE(o.oturum.VeriTabaniYgs->DeleteTable(d.name).ok());
  ASSERT_TRUE(startup::TabloOlustur(*o.oturum.VeriTabaniYgs, d).ok());
  (sabit ? o.oturum.TabloSabit : o.oturum.TabloCevap) = o.oturum.VeriTabaniYgs->OpenRecordset(d.name);
  if (sabit) o.SabitYaz("12", [&] {
    // Hands each dropped field to SabitYaz as Null, in place of the value it would have been
    // given.
    std::map<QString, db::Value> bos;
    for (const auto& a : atilan) bos[a] = db::Value();
    return bos;
  }());
  else {
    // Stores the exam number and one key by hand. The row exists and booklet A has a key, so what
    // is left for the run to report is the missing field.
    db::Recordset& t = *o.oturum.TabloCevap;
    ASSERT_TRUE(t.AddNew().ok());
    ASSERT_TRUE(t.Set("S_No", "12").ok());
    ASSERT_TRUE(t.Set("Tur1A", "ABCD").ok());
    ASSERT_TRUE(t.Update().ok());
  }
}

// Changes ygs.mdb as another tool would, behind the catalogue.
void Sql(OssOrtami& o, const char* sql) {
  // A connection of its own, beside the one the session holds open, so the session's knowledge of
  // the tables is not brought up to date.
  sqlite3* ham = nullptr;
  ASSERT_EQ(sqlite3_open(o.klasor.file("ygs.mdb").toUtf8().constData(), &ham), SQLITE_OK);
  // EXPECT and not ASSERT, so that the connection is closed even if the statement fails.
  EXPECT_EQ(sqlite3_exec(ham, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(ham);
  sqlite3_close(ham);
}

// Events of a stop that comes after the file dialog: the lock is released and the constants form
// stays closed.
const QStringList kDosyaSonrasi = {"dosyaSor", "kilidiAc"};
const QString kAnahtarMesaji = "Cevap anahtarlarını kontrol edin. Tekrar değerlendirin.";

INSTANTIATE_TEST_SUITE_P(
    Duruslar, OssDurus,
    ::testing::Values(
        Durus{
            "constants_table_empty",
            [](OssOrtami& o, QString&, QString&) { SatirSil(*o.oturum.TabloSabit, "S_NO", "12"); },
            {},
            "Bu sınava ait sabit değerler girilmemiş\nBilgileri girdikten sonra",
            DegerlendirmeSonucu::Durdu,
            {"kilidiAc", "sabitlerAc"}},
        Durus{"constants_row_missing",
              [](OssOrtami&, QString&, QString& s) { s = "13"; },
              {},
              "Bu sınava ait sabit değerler girilmemiş.\nBilgileri girdikten sonra",
              DegerlendirmeSonucu::Durdu,
              {"kilidiAc", "sabitlerAc"}},
        Durus{"constants_without_dy",
              [](OssOrtami& o, QString&, QString& s) {
                // Exam 13 has constants and keys but no penalty, so the empty field is the one
                // thing the run can object to.
                s = "13";
                o.SabitYaz("13", {{"dy", db::Value()}});
                o.AnahtarYaz("13");
              },
              {},
              BosKutularMesaji({kCeza}),
              DegerlendirmeSonucu::Durdu,
              {"kilidiAc", "sabitlerAc"}},
        Durus{"deviation_zero",
              [](OssOrtami& o, QString&, QString&) {
                // The deviations belong to the standard method, so it is selected along with the
                // zero.
                o.SabitYaz("12", {{"formulmu", 0}, {"MAT2_SAP", 0.0}});
              },
              {},
              "MAT2_SAP",
              DegerlendirmeSonucu::Durdu,
              {"kilidiAc"}},
        Durus{"bounds_equal",
              [](OssOrtami& o, QString&, QString&) {
                // The standard score divides by the distance between the bounds, here 150 - 150 =
                // 0, so the run has to stop before it scores.
                o.SabitYaz("12", {{"formulmu", 0}, {"Easay", 150.0}, {"Easoz", 150.0}});
              },
              {},
              "Eşit Ağırlıklı puanının en düşük ve en yüksek",
              DegerlendirmeSonucu::Durdu,
              {"kilidiAc"}},
        Durus{"file_dialog_cancelled",
              [](OssOrtami&, QString& f, QString&) { f.clear(); },
              {},
              "",
              DegerlendirmeSonucu::Vazgecildi,
              kDosyaSonrasi},
        Durus{"file_missing",
              [](OssOrtami& o, QString& f, QString&) { f = o.klasor.file("yok.dat"); },
              {},
              "yok.dat isimli dosya bulunamadı",
              DegerlendirmeSonucu::Durdu,
              kDosyaSonrasi},
        Durus{"results_exist_declined",
              Hic,
              {ui::Answer::No},
              "",
              DegerlendirmeSonucu::Vazgecildi,
              kDosyaSonrasi},
        Durus{"file_without_sheets",
              [](OssOrtami&, QString& f, QString&) {
                // Two empty lines are no sheets. The file is found and the question about the old
                // results is answered with Yes before this comes to light, and those results still
                // have to stay.
                QFile d(f);
                d.open(QIODevice::WriteOnly);
                d.write("\r\n\r\n");
              },
              {ui::Answer::Yes},
              "okunmuş kağıt yok",
              DegerlendirmeSonucu::Durdu,
              kDosyaSonrasi},
        Durus{
            "key_row_missing",
            [](OssOrtami& o, QString&, QString&) { SatirSil(*o.oturum.TabloCevap, "S_No", "12"); },
            {ui::Answer::Yes},
            kAnahtarMesaji,
            DegerlendirmeSonucu::Durdu,
            kDosyaSonrasi},
        Durus{"file_of_another_shape",  // no line ends: cut, it would score as one sheet
              [](OssOrtami& o, QString& f, QString&) {
                f = o.klasor.file("tek_satir.dat");
                QFile d(f);
                ASSERT_TRUE(d.open(QIODevice::WriteOnly));
                // Without the line ends the five records form one line of 5 * 279 = 1395
                // characters, the number that the message gives.
                for (const Kagit& k : Sinif()) d.write(Satir(k).chopped(2));
              },
              {ui::Answer::Yes},
              "tek_satir.dat isimli dosyanın 1. satırı 1395 karakter; bu sınav türünün kaydı 279 "
              "karakterdir. Satırda son sütundan sonra işaret olabilir ya da dosya başka bir sınav "
              "türünün okuyucu dosyası olabilir.",
              DegerlendirmeSonucu::Durdu,
              kDosyaSonrasi},
        Durus{"constants_table_lacks_fields",
              [](OssOrtami& o, QString&, QString&) {
                // Two fields are dropped to show that the message lists them together and not just
                // the first.
                AlanlarsizYap(o, startup::SabitDuzeni(), {"dy", "MAT2_SAP"});
              },
              {},
              "sabit tablosunda eksik alanlar var: dy, MAT2_SAP",
              DegerlendirmeSonucu::Durdu,
              {"kilidiAc"}},
        Durus{"key_table_lacks_a_field",
              [](OssOrtami& o, QString&, QString&) {
                // The keys are looked at after the file dialog and the question, so this case
                // needs an answer, unlike the one for the constants.
                AlanlarsizYap(o, startup::CevapDuzeni(), {"Mat1A"});
              },
              {ui::Answer::Yes},
              "cevap tablosunda eksik alanlar var: Mat1A",
              DegerlendirmeSonucu::Durdu,
              kDosyaSonrasi},
        Durus{"results_table_incomplete",  // the part that was made goes with the rollback
              [](OssOrtami& o, QString&, QString& s) {
                // A new exam number makes the run create oss13, which is the step that fails here.
                // With no earlier results there is no question to answer.
                s = "13";
                o.SabitYaz("13");
                o.AnahtarYaz("13");
              },
              {},
              "oss13 sonuç tablosu oluşturulamadı.\nGrupEa2 dizini eklenemedi",
              DegerlendirmeSonucu::Durdu,
              kDosyaSonrasi,
              [](OssOrtami& o) -> std::unique_ptr<Degerlendirme> {
                return std::make_unique<EksikTablo>(o.oturum.KabulSiklari);
              }},
        // A results table changed by another tool is never created over, and says which field.
        Durus{"results_table_field_dropped",
              [](OssOrtami& o, QString&, QString&) { Sql(o, "ALTER TABLE oss12 DROP COLUMN Kimlik"); },
              {},
              "oss12 sonuç tablosu açılamadı.\noss12 tablosunda Kimlik alanı yok",
              DegerlendirmeSonucu::Durdu,
              kDosyaSonrasi},
        Durus{"results_table_field_added",
              [](OssOrtami& o, QString&, QString&) { Sql(o, "ALTER TABLE oss12 ADD COLUMN fazla TEXT"); },
              {},
              "oss12 sonuç tablosu açılamadı.\noss12 tablosunda fazladan fazla alanı var",
              DegerlendirmeSonucu::Durdu,
              kDosyaSonrasi},
        Durus{"key_row_missing_new_table",  // the table the run made goes with the rollback
              [](OssOrtami& o, QString&, QString& s) {
                // Constants without keys: the run gets far enough to create oss13 before it misses
                // the key row. The snapshot was taken without that table, so one left behind would
                // show.
                s = "13";
                o.SabitYaz("13");
              },
              {},
              kAnahtarMesaji,
              DegerlendirmeSonucu::Durdu,
              kDosyaSonrasi},
        Durus{"faulty_key_marked",
              [](OssOrtami& o, QString& f, QString&) {
                auto s = Sinif();
                // The three blanks put the mark under the Z of booklet A's key "ABCZ". The message
                // counts within the test, so question 30 + 4 of the field is named as the 4th of
                // Sosyal Bilimler-2.
                s[4].sos2 = "   A";  // EMRE marks question 34 of Sözel-2, whose key is "Z"
                f = o.DosyaYaz(s, "hatali.dat");
              },
              {ui::Answer::Yes},
              "Tekrar değerlendirin.\n" + Sinif()[4].no +
                  " numaralı EMRE isimli öğrencinin kağıdı, Sosyal Bilimler-2 testinin 4. sorusu.",
              DegerlendirmeSonucu::Durdu,
              kDosyaSonrasi},
        Durus{"booklet_invalid",
              [](OssOrtami& o, QString& f, QString&) {
                auto s = Sinif();
                // Lower case is not taken for booklet A. This student marked nothing, so the
                // booklet is checked even where there are no answers to judge.
                s[3].kt = "a";
                f = o.DosyaYaz(s, "kitapcik.dat");
              },
              {ui::Answer::Yes},
              "00004 numaralı DENİZ isimli öğrencinin kitapçık türü",
              DegerlendirmeSonucu::Durdu,
              kDosyaSonrasi},
        Durus{"booklet_without_keys",
              [](OssOrtami& o, QString& f, QString&) {
                auto s = Sinif();
                // C is a booklet letter the program knows, but exam 12 has keys for A and B alone.
                // The message therefore names the booklet and not the student.
                s[1].kt = "C";
                f = o.DosyaYaz(s, "kitapcikc.dat");
              },
              {ui::Answer::Yes},
              "C kitapçığının cevap anahtarı girilmemiş.\n" + kAnahtarMesaji,
              DegerlendirmeSonucu::Durdu,
              kDosyaSonrasi}),
    [](const ::testing::TestParamInfo<Durus>& i) { return std::string(i.param.ad); });

}  // namespace
}  // namespace scoringtest

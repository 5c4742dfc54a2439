// The YGS evaluation run end to end on small exams: the worked sheet under both formulas, the
// ranks, the topic results, the registration, and the stops that must change nothing.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "scoring/degerlendirme_gorevleri.h"
#include "ygs_fixture.h"

namespace scoringtest {
namespace {

using scoring::AktifDY;
using scoring::YgsDegerlendirmesi;

// The worked sheet: Türkçe 30 right 8 wrong; Matematik 20/4, Geometri 5/2; Tarih 10/4,
// Coğrafya 6/0, Felsefe 8/4; Fizik 7/4, Kimya 5/0, Biyoloji 6/8. A "D" on the Sayısal filler
// (45, keyed "X") and a "C" on the Türkçe filler (45, keyed "Z") count nothing.
YgsKagit IslenmisKagit() {
  // The first string holds the verbal half, the second the numeric one, 100 positions each. Marks
  // start at 1 for Türkçe, 51 for Tarih, 66 for Coğrafya and 76 for Felsefe; in the other half at
  // 1 for Matematik, 31 for Geometri, 51 for Fizik, 65 for Kimya and 77 for Biyoloji. Rights are
  // "A" and wrongs "B", so the ranges give the counts: 31 to 38 is 8 wrong.
  return {"ALİ VELİ", "101", "00001", "A",
          Dizi({{1, 30, 'A'}, {31, 38, 'B'}, {45, 45, 'C'}, {51, 60, 'A'}, {61, 64, 'B'},
                {66, 71, 'A'}, {76, 83, 'A'}, {84, 87, 'B'}}),
          Dizi({{1, 20, 'A'}, {21, 24, 'B'}, {31, 35, 'A'}, {36, 37, 'B'}, {45, 45, 'D'},
                {51, 57, 'A'}, {58, 61, 'B'}, {65, 69, 'A'}, {77, 82, 'A'}, {83, 90, 'B'}})};
}

// Prepares exam 12 with its constants, keys for booklet A and an empty KonuY12. Booklet B has no
// keys until a test writes them. Tests change these rows before the run, never after it, since the
// run reads them from the database.
class YgsDegerlendirme : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(o.ygsOk());
    o.YgsSabitYaz("12");
    QString soz = YgsSozAnahtari(), say = YgsSayAnahtari();
    // Index 44 is question 45, a filler that belongs to no lesson. "Z" and "X" would stop the run
    // on a scored question that is marked, as the faulty_key_marked case shows, so they prove that
    // fillers are not checked.
    soz[44] = 'Z';
    say[44] = 'X';
    o.YgsAnahtarYaz("12", 'A', soz, say);
    ASSERT_TRUE(startup::KonuYTablosuOlustur(*o.oturum.VeriTabaniYgs, "12"));
  }

  // Reads the whole row of one student into a map by field name. The loop runs to the end of the
  // table, so of several rows with the same DERNO the last one wins; the map is empty if the
  // student or the table is missing.
  std::map<QString, db::Value> Satir(const QString& derno, const QString& tablo = "ygs12") {
    std::map<QString, db::Value> m;
    auto r = o.oturum.VeriTabaniYgs->OpenRecordset(tablo);
    // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is recorded
    // here and the next line leaves by hand.
    EXPECT_TRUE(r);
    if (!r) return m;
    for (r->MoveFirst(); !r->IsEOF(); r->MoveNext())
      if (r->Get("DERNO").toString() == derno)
        for (int i = 0; i < r->FieldCount(); ++i) m[r->FieldAt(i).name] = r->Get(i);
    return m;
  }

  YgsOrtami o;
};

TEST_F(YgsDegerlendirme, WorkedSheetUnderBothFormulas) {
  const QString dosya = o.YgsDosyaYaz({IslenmisKagit()});
  // Formula 0 can be followed by hand for YGS1. The nets are Türkçe 28, Matematik with Geometri
  // 23.5, Sosyal 22 and Fen 15, so 100 + 2 * 28 + 4 * 23.5 + 22 + 3 * 15 = 317. The second row is
  // the same sheet under formula 1.
  const std::pair<int, std::array<double, 6>> formuller[] = {
      {0, {317, 308.5, 340, 334, 340.15, 331.35}},
      {1, {321.3845, 313.7795, 343.4935, 336.737, 343.5735, 336.2515}}};
  for (const auto& [formul, puanlar] : formuller) {
    SCOPED_TRACE(formul);
    o.YgsSabitYaz("12", {{"formulmu", formul}});
    o.dialogs->clear();
    o.dialogs->Answer(ui::Answer::Ok);  // the second run re-evaluates
    // The percentages are gathered over runs, so the first formula's must go before the second is
    // checked.
    o.yuzdeler.clear();
    const auto rapor = o.YgsCalistir("12", dosya);
    ASSERT_EQ(rapor.sonuc, DegerlendirmeSonucu::Tamamlandi)
        << o.dialogs->messages().join(" / ").toStdString();
    EXPECT_EQ(rapor.kagitSayisi, 1);
    EXPECT_TRUE(o.dialogs->messages().isEmpty());
    EXPECT_EQ(AktifDY, 4);
    EXPECT_EQ(o.durumlar,
              QStringList({"", "Okunan kağıtlar transfer ediliyor...", "Değerlendiriliyor....",
                           "Sıralama yapılıyor...", "Değerlendirme işlemi tamamlandı. "}));
    EXPECT_EQ(o.olaylar, QStringList({"dosyaSor", "kilidiAc"}));
    ASSERT_FALSE(o.yuzdeler.empty());
    for (int y : o.yuzdeler) EXPECT_LT(y, 100);  // one line read: 3 steps, never 100

    const auto r = Satir("00001");
    ASSERT_FALSE(r.empty());
    // A net is rights less a quarter of the wrongs: Geometri 5 - 2/4 = 4.5, Biyoloji 6 - 8/4 = 4.
    // The SAY1 and SOZ1 fields are sums over their half, so 19 + 4.5 + 6 + 5 + 4 = 38.5. Neither
    // sum includes the marks on question 45.
    const std::map<QString, double> sayilar = {
        {"TUR1D", 30}, {"TUR1Y", 8},  {"TUR1N", 28}, {"MAT1D", 20}, {"MAT1Y", 4},  {"MAT1N", 19},
        {"GEO1D", 5},  {"GEO1Y", 2},  {"GEO1N", 4.5}, {"TAR1D", 10}, {"TAR1Y", 4}, {"TAR1N", 9},
        {"COG1D", 6},  {"COG1Y", 0},  {"COG1N", 6},  {"FEL1D", 8},  {"FEL1Y", 4},  {"FEL1N", 7},
        {"FIZ1D", 7},  {"FIZ1Y", 4},  {"FIZ1N", 6},  {"KIM1D", 5},  {"KIM1Y", 0},  {"KIM1N", 5},
        {"BIY1D", 6},  {"BIY1Y", 8},  {"BIY1N", 4},  {"SAY1D", 43}, {"SAY1Y", 18}, {"SAY1N", 38.5},
        {"SOZ1D", 54}, {"SOZ1Y", 16}, {"SOZ1N", 50}};
    // Compared in single precision, which allows for the rounding of values such as 340.15.
    for (const auto& [alan, v] : sayilar) EXPECT_FLOAT_EQ(r.at(alan).toFloat(), float(v)) << alan.toStdString();
    // With one sheet in the exam, each of the six scores ranks first both overall and in its
    // group.
    for (int k = 1; k <= 6; ++k) {
      EXPECT_FLOAT_EQ(r.at(QString("YGS%1P").arg(k)).toFloat(), float(puanlar[size_t(k - 1)])) << k;
      EXPECT_EQ(r.at(QString("der%1").arg(k)).toInt(), 1);
      EXPECT_EQ(r.at(QString("gder%1").arg(k)).toInt(), 1);
    }
    // These columns exist in the table but get no value from this evaluation; null differs from a
    // score of 0.
    for (const char* bos : {"SAY1PUAN", "SOZ1PUAN", "EA1PUAN", "tt", "der_say1", "der_soz1",
                            "der_ea1", "gder_say1", "gder_soz1", "gder_ea1"})
      EXPECT_TRUE(db::IsNull(r.at(bos))) << bos;
    EXPECT_EQ(r.at("s_no").toString(), "12");
    EXPECT_EQ(r.at("Adi").toString(), Pad("ALİ VELİ", 18));
    EXPECT_EQ(r.at("Grno").toString(), "101");
    EXPECT_EQ(r.at("KT").toString(), "A");
    // Every mark under its question, 100 positions each; fillers blank.
    EXPECT_EQ(r.at("C_Say1").toString(),
              Dizi({{1, 20, 'A'}, {21, 24, 'b'}, {31, 35, 'A'}, {36, 37, 'b'}, {51, 57, 'A'},
                    {58, 61, 'b'}, {65, 69, 'A'}, {77, 82, 'A'}, {83, 90, 'b'}}));
    // A right mark is stored in upper case and a wrong one in lower case, so the printed row shows
    // the errors by itself. The "C" on question 45 is dropped, not shown as wrong.
    EXPECT_EQ(r.at("C_Soz1").toString(),
              Dizi({{1, 30, 'A'}, {31, 38, 'b'}, {51, 60, 'A'}, {61, 64, 'b'}, {66, 71, 'A'},
                    {76, 83, 'A'}, {84, 87, 'b'}}));
    QString say = YgsSayAnahtari();
    say[44] = 'X';
    // The key is stored as typed, with its "X" on the filler, unlike the marks, whose fillers are
    // blanked.
    EXPECT_EQ(r.at("D_Say1").toString(), say);
    // An empty KonuY12: every count under the subjects' "Diğer" codes, in the order first met.
    EXPECT_EQ(o.Satirlar("MaddeY12", {"E_DERNO", "Sec_Kod", "Dog", "Yan", "Sor"}),
              QStringList({"00001|M|25|6|31", "00001|T|30|8|38", "00001|F|18|12|30",
                           "00001|S|24|8|32"}));
  }
  // The sheet is in YGGecici.
  EXPECT_EQ(o.oturum.TabloYGGecici->RecordCount(), 1);
}

// Right answers only (dy 0, every test of 40 questions): Türkçe t, Matematik m, Sosyal s, Fen f
// give YGS1 100 + 2t + 4m + s + 3f.
YgsKagit Dogrular(const QString& ad, const QString& grup, const QString& no, int t, int m, int s,
                  int f) {
  // Fills two runs of "A": from position 1 for the first test and from 51 for the second, where
  // the second half of a string begins. Neither count may pass 50, or the first run would flow
  // into the second and the second out of the string.
  auto dizi = [](int ilk, int sos) {
    QString d(100, QLatin1Char(' '));
    for (int p = 1; p <= ilk; ++p) d[p - 1] = 'A';
    for (int p = 51; p <= 50 + sos; ++p) d[p - 1] = 'A';
    return d;
  };
  // Türkçe shares its string with Sosyal and Matematik with Fen, hence the crossed order of the
  // arguments.
  return {ad, grup, no, "A", dizi(t, s), dizi(m, f)};
}

TEST_F(YgsDegerlendirme, RanksOverallAndWithinGroups) {
  // Without a penalty the nets equal the rights, and the scores can be read off the formula: the
  // first sheet has 100 + 80 + 160 + 20 + 120 = 480.
  o.YgsSabitYaz("12", {{"dy", 0.0}});
  // YGS1 480 (101), 455 (102), 455 (101), 300 (101).
  const QString dosya = o.YgsDosyaYaz({Dogrular("A", "101", "00001", 40, 40, 20, 40),
                                       Dogrular("B", "102", "00002", 40, 40, 10, 35),
                                       Dogrular("C", "101", "00003", 40, 40, 10, 35),
                                       Dogrular("D", "101", "00004", 40, 20, 10, 10)});
  ASSERT_EQ(o.YgsCalistir("12", dosya).sonuc, DegerlendirmeSonucu::Tamamlandi);
  // 00002 and 00003 tie at 455, and the later sheet is placed first, so 00003 is second and 00002
  // third; no rank is shared or skipped. Group 101 then counts 00001, 00003, 00004 as 1, 2, 3, and
  // 00002 is first in 102.
  EXPECT_EQ(o.Satirlar("ygs12", {"DERNO", "YGS1P", "der1", "gder1"}),
            QStringList({"00001|480|1|1", "00002|455|3|1", "00003|455|2|2", "00004|300|4|3"}));

  // "1a" and "1A" are one group, as the group index orders them.
  const QString ikinci = o.YgsDosyaYaz({Dogrular("A", "1a", "00001", 40, 40, 20, 40),
                                        Dogrular("B", "2", "00002", 40, 40, 10, 35),
                                        Dogrular("C", "1A", "00003", 40, 20, 10, 10)},
                                       "gruplar.dat");
  // ygs12 now holds the first file's rows, so the run asks before it replaces them.
  o.dialogs->Answer(ui::Answer::Ok);
  ASSERT_EQ(o.YgsCalistir("12", ikinci).sonuc, DegerlendirmeSonucu::Tamamlandi);
  // The sheet in group "1A" is ranked second there, behind the one in "1a"; as a group of its own
  // it would have been first.
  EXPECT_EQ(o.Satirlar("ygs12", {"DERNO", "der1", "gder1"}),
            QStringList({"00001|1|1", "00002|2|1", "00003|3|2"}));
}

TEST_F(YgsDegerlendirme, TopicResultsByTheQuestionsCodes) {
  // Booklet B's keys: "B" on every question.
  o.YgsAnahtarYaz("12", 'B', Dizi({{1, 40, 'B'}, {51, 90, 'B'}}),
                  Dizi({{1, 40, 'B'}, {51, 90, 'B'}}));
  // Question 1: Matematik M1, Türkçe T1, Fen F1, Sosyal T1 (booklet A); Matematik MB (booklet
  // B). Question 2: Matematik M1, Türkçe a blank (no topic). Exam 13's row plays no part.
  const std::unique_ptr<db::Recordset> kodlar = o.oturum.VeriTabaniYgs->OpenRecordset("KonuY12");
  ASSERT_TRUE(kodlar);
  db::Recordset& k = *kodlar;
  // Adds one row of topic codes for a question of an exam, the column naming both subject and
  // booklet ("MatA", "MatB"). Columns not given stay unset. The parameter kodlar hides the
  // recordset of the same name, which is why the body works through k.
  auto satir = [&](const QString& sinav, const QString& soru,
                   const std::map<QString, QString>& kodlar) {
    ASSERT_TRUE(k.AddNew());
    k.Set("s_No", sinav);
    k.Set("SoruNo", soru);
    for (const auto& [alan, kod] : kodlar) ASSERT_TRUE(k.Set(alan, kod));
    ASSERT_TRUE(k.Update());
  };
  // The same question number under another exam: a lookup by question alone would let "ZZ" into
  // the results.
  satir("13", "1", {{"MatA", "ZZ"}, {"TurA", "ZZ"}});
  satir("12", "1", {{"MatA", "M1"}, {"TurA", "T1"}, {"FenA", "F1"}, {"SosA", "T1"}, {"MatB", "MB"}});
  satir("12", "2", {{"MatA", "M1"}, {"TurA", " "}});
  const QString dosya = o.YgsDosyaYaz({
      // Matematik 1 right, 2 wrong; Türkçe 1, 2 right; Fizik 51 right; Tarih 51 wrong.
      {"A", "101", "00001", "A", Dizi({{1, 2, 'A'}, {51, 51, 'B'}}),
       Dizi({{1, 1, 'A'}, {2, 2, 'B'}, {51, 51, 'A'}})},
      {"BOS", "101", "00002", "A", Dizi({}), Dizi({})},  // answers nothing: no rows
      {"A", "101", "00001", "A", Dizi({}), Dizi({{1, 1, 'A'}})},  // the same student again
      {"C", "102", "00003", "B", Dizi({}), Dizi({{1, 1, 'B'}, {2, 2, 'B'}})},
  });
  ASSERT_EQ(o.YgsCalistir("12", dosya).sonuc, DegerlendirmeSonucu::Tamamlandi)
      << o.dialogs->messages().join(" / ").toStdString();
  // Counts are kept per student and code. The two sheets of 00001 add up, so M1 has 1 + 1 rights
  // and 1 wrong. T1 joins the right Türkçe 1 with the wrong Tarih 51, which is question 1 of
  // Sosyal, because both bear that code. The blank code of Türkçe 2 falls back to "T", as the
  // unset MatB of question 2 falls back to "M". 00002 marked nothing and has no row.
  EXPECT_EQ(o.Satirlar("MaddeY12", {"E_DERNO", "Sec_Kod", "Dog", "Yan", "Sor"}),
            QStringList({"00001|M1|2|1|3", "00001|T1|1|1|2", "00001|T|1|0|1", "00001|F1|1|0|1",
                         "00003|MB|1|0|1", "00003|M|1|0|1"}));

  // Without KonuY12 every count falls back to the subjects' codes.
  k.Close();
  // The recordset is closed first because it is open on the very table that is deleted here.
  ASSERT_TRUE(o.oturum.VeriTabaniYgs->DeleteTable("KonuY12"));
  o.dialogs->Answer(ui::Answer::Ok);
  ASSERT_EQ(o.YgsCalistir("12", dosya).sonuc, DegerlendirmeSonucu::Tamamlandi);
  // The same marks under the subjects' codes: the Türkçe and Sosyal counts that shared T1 now part
  // into T with 2 rights and S with 1 wrong.
  EXPECT_EQ(o.Satirlar("MaddeY12", {"E_DERNO", "Sec_Kod", "Dog", "Yan", "Sor"}),
            QStringList({"00001|M|2|1|3", "00001|T|2|0|2", "00001|F|1|0|1", "00001|S|0|1|1",
                         "00003|M|2|0|2"}));
}

// Goes through the registered task instead of calling the evaluation, to show that the exam number
// is taken from the shell's context and the file path from the prompt. The queued text is the
// answer to that prompt.
TEST_F(YgsDegerlendirme, RegisteredAsTheYgsEvaluation) {
  QStringList olaylar;
  Kabuk kabuk(o.oturum, olaylar);
  kabuk.baglam.SinavNoYGS = "12";
  scoring::GorevleriKaydet(kabuk);
  ASSERT_TRUE(kabuk.gorevler.Degerlendir[sinav::SinavTuru::YGS]);
  o.dialogs->Text(o.YgsDosyaYaz({IslenmisKagit()}));
  kabuk.gorevler.Degerlendir[sinav::SinavTuru::YGS]();
  ASSERT_FALSE(o.dialogs->prompts().empty());
  EXPECT_EQ(o.dialogs->prompts()[0].text, "Dosya Aç");
  EXPECT_EQ(kabuk.durum, "Değerlendirme işlemi tamamlandı. ");
  EXPECT_EQ(o.Satirlar("ygs12", {"DERNO"}), QStringList({"00001"}));
}

// A stop: the message, what the run reports, and the database exactly as before.
struct YgsDurus {
  // Also the last part of the test's name, so it may hold just letters, digits and underscores. A
  // name that begins with "constants" has a meaning as well: the test then checks that AktifDY was
  // left alone.
  const char* ad;
  // Runs after the first evaluation and may change the tables, or point the run at another file or
  // exam through its two references.
  std::function<void(YgsOrtami&, QString& dosya, QString& sinav)> hazirla;
  std::vector<ui::Answer> cevaplar;
  // A part of the message is enough, as the test looks for it inside the text shown; other
  // messages beside it are not allowed.
  QString mesaj;  // "" : no message at all
  DegerlendirmeSonucu sonuc;
  QStringList olaylar;
  bool sonucTablosuOlusmaz = false;  // the results table cannot be created
};

// GoogleTest picks this up by its name to print the parameter of a failing case; otherwise it
// would dump the struct's bytes.
void PrintTo(const YgsDurus& d, std::ostream* os) { *os << d.ad; }

// YGS with a creator that fails, as a database that refuses the new table.
class OlusmayanTablo : public YgsDegerlendirmesi {
 public:
  using YgsDegerlendirmesi::YgsDegerlendirmesi;

 protected:
  // The error's text must reach the user: the matching case expects "disk dolu" on the second line
  // of the message.
  db::Status SonucTablosuOlustur(db::Database&, const QString&) const override {
    return db::Status::Error("disk dolu");
  }
};

// Being a fixture, it is set up anew for every case, so the cases need no step that undoes their
// changes, unlike those of the TANI test.
class YgsDurusTesti : public YgsDegerlendirme, public ::testing::WithParamInterface<YgsDurus> {};

TEST_P(YgsDurusTesti, LeavesEveryTableAsItWas) {
  const YgsDurus& d = GetParam();
  // An earlier evaluation whose rows, topic rows and sheets must survive.
  ASSERT_EQ(o.YgsCalistir("12", o.YgsDosyaYaz({IslenmisKagit()})).sonuc,
            DegerlendirmeSonucu::Tamamlandi);
  YgsKagit ikinci = IslenmisKagit();
  // The new file holds students 00002 and 00003, while the earlier results belong to 00001, so a
  // row that slipped through would show in the comparison.
  ikinci.no = "00002";
  QString dosya = o.YgsDosyaYaz({ikinci, Dogrular("B", "102", "00003", 10, 10, 10, 10)}, "yeni.dat");
  QString sinav = "12";
  d.hazirla(o, dosya, sinav);
  // Taken after the case's preparation and before the run, so that a difference can come from the
  // run alone.
  const QStringList once = o.Goruntu();
  // Plants a value in the global that no constants row here would give, 7 instead of 4, to see
  // whether a stop over the constants touched it.
  const short dy = AktifDY = 7;
  o.dialogs->clear();
  for (ui::Answer a : d.cevaplar) o.dialogs->Answer(a);

  OlusmayanTablo olusmayan(o.oturum.KabulSiklari);
  // The failing creator replaces the usual evaluation in one case; a null pointer leaves the
  // choice to the fixture.
  const auto rapor = o.YgsCalistir(sinav, dosya, d.sonucTablosuOlusmaz ? &olusmayan : nullptr);
  EXPECT_EQ(rapor.sonuc, d.sonuc);
  EXPECT_EQ(rapor.kagitSayisi, 0);
  const QStringList mesajlar = o.dialogs->messages();
  if (d.mesaj.isEmpty()) {
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join(" / ").toStdString();
  } else {
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].contains(d.mesaj)) << mesajlar[0].toStdString();
  }
  EXPECT_EQ(o.olaylar, d.olaylar);
  EXPECT_FALSE(o.durumlar.contains("Değerlendirme işlemi tamamlandı. "));
  EXPECT_EQ(o.Goruntu(), once);
  // Checked for these stops alone, since they end the run before valid constants are in force. For
  // the later stops nothing is claimed about the penalty.
  if (QString(d.ad).startsWith("constants")) {
    EXPECT_EQ(AktifDY, dy);
  }
}

// Constants are checked before the file is asked for, so such a stop has no "dosyaSor"; instead it
// ends with sabitlerAc. The other stops come after the file prompt and leave the constants closed.
const QStringList kSabitSonrasi = {"kilidiAc", "sabitlerAc"};
const QStringList kDosyaSonrasi = {"dosyaSor", "kilidiAc"};
const QString kSabitYok = "Bu sınava ait sabit değerler girilmemiş.\nBilgileri girdikten sonra tekrar değerlendirin.";
const QString kAnahtarMesaji = "Cevap anahtarlarını kontrol edin. Tekrar değerlendirin.";

// A second sheet of the new file whose booklet is `kt`.
void Kitapcik(YgsOrtami& o, QString& f, const QString& kt) {
  // The faulty booklet is on the second sheet, behind a good one, so the run has already met a
  // sheet it could accept when it stops. The new path goes back to the caller through f.
  YgsKagit k = Dogrular("B", "102", "00003", 10, 10, 10, 10);
  k.kt = kt;
  f = o.YgsDosyaYaz({IslenmisKagit(), k}, "kitapcik.dat");
}

// A booklet that shows nothing between quotes (a control character, a byte code page 1254 leaves
// unassigned, a byte of a UTF-8 letter, a blank of another kind) stops the run naming its code,
// the file's byte; a booklet the eye can read stays in quotes as read.
TEST_F(YgsDegerlendirme, ABookletThatCannotBeSeenIsNamedByItsCode) {
  // The bytes are unsigned because those from 0x80 up do not fit a signed char, and because the
  // code shown in the message must be 129, not a negative number.
  const struct {
    unsigned char bayt;
    const char* gorunum;
  } kitapciklar[] = {
      {0x00, "karakter kodu 0"},
      {0x09, "karakter kodu 9"},
      {0x1B, "karakter kodu 27"},
      {0x7F, "karakter kodu 127"},
      {0x81, "karakter kodu 129"},  // unassigned in code page 1254
      {0x9E, "karakter kodu 158"},  // the second byte of a UTF-8 Ş or Ğ, unassigned too
      {0xA0, "karakter kodu 160"},  // a no-break blank
      {0xAD, "karakter kodu 173"},  // a soft hyphen
      {'b', "\"b\""},
      {'*', "\"*\""},
      {0xC5, "\"Å\""},  // the first byte of a UTF-8 Ş
      {0x9F, "\"Ÿ\""},  // the second byte of a UTF-8 ş
      {0xDE, "\"Ş\""},
  };
  const QString dosya = o.klasor.file("kitapcik.dat");
  for (const auto& k : kitapciklar) {
    SCOPED_TRACE(int(k.bayt));
    QByteArray satir = YgsSatir(Dogrular("B", "102", "00003", 10, 10, 10, 10));
    // The byte is put in after the line has been encoded. Passed as text it would go through the
    // conversion to code page 1254, where 0x81 and 0x9E have no character to stand for them.
    satir[26] = char(k.bayt);  // column 27
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(YgsSatir(IslenmisKagit()) + satir);
    f.close();
    o.dialogs->clear();
    // No Ok is queued: every run of this loop stops, so there are never earlier results to ask
    // about.
    EXPECT_EQ(o.YgsCalistir("12", dosya).sonuc, DegerlendirmeSonucu::Durdu);
    EXPECT_EQ(o.dialogs->messages(),
              QStringList{"00003 numaralı B isimli öğrencinin kitapçık türü (" +
                          QString::fromUtf8(k.gorunum) +
                          ") hatalı.\nKitapçık türünü düzeltip tekrar değerlendirin."});
  }
}

// The cases follow the run: constants, file, sheets, keys, booklets, then the tables to be made.
// Those that get past the file check queue an answer for the earlier results of exam 12; the last
// two use exam 13, which has none, and so queue nothing. The function at the end names each test
// after its case.
INSTANTIATE_TEST_SUITE_P(
    Duruslar, YgsDurusTesti,
    ::testing::Values(
        YgsDurus{"constants_row_missing", [](YgsOrtami&, QString&, QString& s) { s = "13"; }, {},
                 kSabitYok, DegerlendirmeSonucu::Durdu, kSabitSonrasi},
        YgsDurus{"constants_without_dy",
                 [](YgsOrtami& o, QString&, QString&) { o.YgsSabitYaz("12", {{"dy", db::Value()}}); },
                 {}, BosKutularMesaji({kCeza}), DegerlendirmeSonucu::Durdu, kSabitSonrasi},
        YgsDurus{"constants_formula_other",
                 [](YgsOrtami& o, QString&, QString&) { o.YgsSabitYaz("12", {{"formulmu", 2}}); },
                 {},
                 "Bu sınava ait sabit değerlerde formül seçimi geçersiz.\nBilgileri girdikten sonra "
                 "tekrar değerlendirin.",
                 DegerlendirmeSonucu::Durdu, kSabitSonrasi},
        YgsDurus{"constants_formula_empty",
                 [](YgsOrtami& o, QString&, QString&) { o.YgsSabitYaz("12", {{"formulmu", db::Value()}}); },
                 {}, "Bu sınava ait sabit değerlerde formül seçimi geçersiz.", DegerlendirmeSonucu::Durdu,
                 kSabitSonrasi},
        YgsDurus{"constants_past_position_100",
                 [](YgsOrtami& o, QString&, QString&) { o.YgsSabitYaz("12", {{"biyoss", 25.0}}); },
                 {},
                 "Bu sınava ait Sayısal soru sayıları 100 soruluk cevap alanını aşıyor.\nBilgileri "
                 "girdikten sonra tekrar değerlendirin.",
                 DegerlendirmeSonucu::Durdu, kSabitSonrasi},
        YgsDurus{"constants_verbal_past_position_100",
                 [](YgsOrtami& o, QString&, QString&) { o.YgsSabitYaz("12", {{"TurSS", 60.0}, {"felss", 45.0}}); },
                 {}, "Bu sınava ait Sözel soru sayıları 100 soruluk cevap alanını aşıyor.",
                 DegerlendirmeSonucu::Durdu, kSabitSonrasi},
        YgsDurus{"file_missing",
                 [](YgsOrtami& o, QString& f, QString&) { f = o.klasor.file("yok.dat"); }, {},
                 "yok.dat isimli dosya bulunamadı", DegerlendirmeSonucu::Durdu, kDosyaSonrasi},
        YgsDurus{"results_exist_declined", [](YgsOrtami&, QString&, QString&) {},
                 {ui::Answer::Cancel}, "", DegerlendirmeSonucu::Vazgecildi, kDosyaSonrasi},
        YgsDurus{"file_without_sheets",
                 [](YgsOrtami&, QString& f, QString&) {
                   QFile d(f);
                   // Opening for writing empties the good file prepared by the test. What is left
                   // is one empty line and 261 zero bytes, and neither counts as a sheet.
                   d.open(QIODevice::WriteOnly);
                   d.write("\r\n");
                   d.write(QByteArray(261, '\0'));
                 },
                 {ui::Answer::Ok}, "isimli dosyada okunmuş kağıt yok.\nÖnceki sonuçlar değiştirilmedi.",
                 DegerlendirmeSonucu::Durdu, kDosyaSonrasi},
        YgsDurus{"oss_reader_file",  // cut to the YGS columns, it would load as garbage
                 [](YgsOrtami& o, QString& f, QString&) {
                   f = o.DosyaYaz({{"AYŞE", "101", "00002", "A", "ABCD", "ABCD", "ABCDE", "ABCD",
                                    "ABCD", "ABCD", "ABC", QString("ABCDE").repeated(6)},
                                   {"CAN", "102", "00003", "B", "BBBB", "", "", "", "", "", "", "B"}},
                                  "oss.dat");
                 },
                 {ui::Answer::Ok},
                 "oss.dat isimli dosya bir ÖSS okuyucu dosyası (her satırı 279 karakter), YGS "
                 "okuyucu dosyası değil.",
                 DegerlendirmeSonucu::Durdu, kDosyaSonrasi},
        YgsDurus{"tani_reader_file",  // shorter lines: it would load as short sheets
                 [](YgsOrtami& o, QString& f, QString&) {
                   f = o.klasor.file("tani.dat");
                   QFile d(f);
                   ASSERT_TRUE(d.open(QIODevice::WriteOnly));
                   // The line is built by hand to the length the message reports: 20 + 10 + 11 + 1
                   // + 200 + 3 = 245, without the line end.
                   for (const char* ad : {"AYSE", "CAN"})
                     d.write(text::ToCp1254(Pad(ad, 20) + Pad("00002", 10) + "12345678901" + "A" +
                                            QString("ABCDE").repeated(40) + "101\r\n"));
                 },
                 {ui::Answer::Ok},
                 "tani.dat isimli dosya bir TANI okuyucu dosyası (her satırı 245 karakter), YGS "
                 "okuyucu dosyası değil.",
                 DegerlendirmeSonucu::Durdu, kDosyaSonrasi},
        YgsDurus{"key_row_missing",
                 [](YgsOrtami& o, QString&, QString&) {
                   db::Recordset& t = *o.oturum.TabloCevap2;
                   t.SetIndex("S_No");
                   ASSERT_TRUE(t.Seek({"12"}));
                   // A failed ASSERT_ in here leaves just this function; the test itself would go
                   // on and fail later on the message.
                   ASSERT_TRUE(t.Delete());
                 },
                 {ui::Answer::Ok}, kAnahtarMesaji, DegerlendirmeSonucu::Durdu, kDosyaSonrasi},
        YgsDurus{"faulty_key_marked",
                 [](YgsOrtami& o, QString&, QString&) {
                   QString soz = YgsSozAnahtari();
                   // The fault is found through the first sheet of the new file, 00002, which
                   // marks questions 1 to 38 of Türkçe. This is why the message names that
                   // student.
                   soz[2] = 'Z';  // Türkçe 3, which the worked sheet marks
                   o.YgsAnahtarYaz("12", 'A', soz, YgsSayAnahtari());
                 },
                 {ui::Answer::Ok},
                 "Cevap anahtarında hatalı giriş.\nLütfen cevap anahtarlarını kontrol edin. "
                 "Tekrar değerlendirin.\n00002 numaralı ALİ VELİ isimli öğrencinin kağıdı, "
                 "Türkçe testinin 3. sorusu.",
                 DegerlendirmeSonucu::Durdu, kDosyaSonrasi},
        YgsDurus{"booklet_lower_case",
                 [](YgsOrtami& o, QString& f, QString&) { Kitapcik(o, f, "b"); }, {ui::Answer::Ok},
                 "00003 numaralı B isimli öğrencinin kitapçık türü (\"b\") hatalı.\nKitapçık "
                 "türünü düzeltip tekrar değerlendirin.",
                 DegerlendirmeSonucu::Durdu, kDosyaSonrasi},
        YgsDurus{"booklet_star",
                 [](YgsOrtami& o, QString& f, QString&) { Kitapcik(o, f, "*"); }, {ui::Answer::Ok},
                 "kitapçık türü (\"*\") hatalı.", DegerlendirmeSonucu::Durdu, kDosyaSonrasi},
        YgsDurus{"booklet_without_keys",
                 [](YgsOrtami& o, QString& f, QString&) { Kitapcik(o, f, "C"); }, {ui::Answer::Ok},
                 "C kitapçığının cevap anahtarı girilmemiş.\n" + kAnahtarMesaji, DegerlendirmeSonucu::Durdu, kDosyaSonrasi},
        YgsDurus{"results_table_cannot_be_created",
                 [](YgsOrtami& o, QString&, QString& s) {
                   // Exam 13 gets constants and keys but has no results table yet, so the run has
                   // to create ygs13 and meets the failing creator. With exam 12 the table would
                   // already exist.
                   s = "13";
                   o.YgsSabitYaz("13");
                   o.YgsAnahtarYaz("13", 'A', YgsSozAnahtari(), YgsSayAnahtari());
                 },
                 {}, "ygs13 sonuç tablosu oluşturulamadı.\ndisk dolu", DegerlendirmeSonucu::Durdu,
                 kDosyaSonrasi, true},
        YgsDurus{"topic_table_cannot_be_made",
                 [](YgsOrtami& o, QString&, QString& s) {
                   // Constants and keys are complete here too, so the run gets as far as the topic
                   // table, and the view made below is the one thing in its way.
                   s = "13";
                   o.YgsSabitYaz("13");
                   o.YgsAnahtarYaz("13", 'A', YgsSozAnahtari(), YgsSayAnahtari());
                   // Something else bears the name, so the table can be neither opened nor made.
                   ASSERT_EQ(sqlite3_exec(o.oturum.VeriTabaniYgs->handle(),
                                          "CREATE VIEW MaddeY13 AS SELECT 1 AS x", nullptr,
                                          nullptr, nullptr),
                             SQLITE_OK);
                 },
                 {}, "MaddeY13 sonuç tablosu açılamadı ve oluşturulamadı.",
                 DegerlendirmeSonucu::Durdu, kDosyaSonrasi}),
    [](const ::testing::TestParamInfo<YgsDurus>& i) { return std::string(i.param.ad); });

}  // namespace
}  // namespace scoringtest

// The SBS evaluation run end to end on small exams: the worked sheet, the units of both
// booklets, the ranks, the topic results, the names from the student list, the extra points,
// and the stops that must change nothing.
#include <gtest/gtest.h>

#include "platform/text/turkish.h"
#include "sbs_fixture.h"
#include "scoring/ad_sozlugu.h"
#include "scoring/degerlendirme_gorevleri.h"
#include "scoring/sbs_puan.h"

namespace scoringtest {
namespace {

using scoring::AktifDY;

// Fen 15 right 4 wrong, Matematik 10/0, Türkçe 20/0, Sosyal 8/8, Yabancı Dil 0/2.
SbsKagit IslenmisKagit() {
  // The answers are scored against SbsAnahtari, which keys questions 1 to 20 of every subject as
  // A, so an A counts as right and a B as wrong. No run goes past question 20. The first four
  // values are name, group, number and booklet, in the field order of SbsKagit.
  return {"AYŞE YILMAZ",
          "101",
          "00001",
          "A",
          {Otuz({{1, 15, 'A'}, {16, 19, 'B'}}), Otuz({{1, 10, 'A'}}), Otuz({{1, 20, 'A'}}),
           Otuz({{1, 8, 'A'}, {9, 16, 'B'}}), Otuz({{1, 2, 'B'}})}};
}

// Runs the evaluation of exam 12 against a fresh SbsOrtami. SetUp stores the worked constants and
// one shared key for booklets A and B, a test changes what it needs, Calistir writes the sheets
// and runs them, and the results are read back from fen12. GoogleTest builds a new fixture object
// for each test, so results survive only between runs within one test.
class SbsDegerlendirme : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the writes below and the
    // tests never go through a recordset that failed to open.
    ASSERT_TRUE(o.sbsOk());
    o.SbsSabitYaz("12");
    o.SbsAnahtarYaz("12", 'A', SbsAnahtari());
    o.SbsAnahtarYaz("12", 'B', SbsAnahtari());
  }

  // Reads a whole table as one map per row, field name to value, in the order the recordset walks
  // it. Use at() or count() where a misspelled field must be noticed: operator[] on the map
  // inserts an empty value instead. The method of the same name in SbsOrtami returns joined
  // strings, which suits comparing a few columns.
  std::vector<std::map<QString, db::Value>> Satirlar(const QString& tablo = "fen12") {
    std::vector<std::map<QString, db::Value>> v;
    auto r = o.oturum.VeriTabaniYgs->OpenRecordset(tablo);
    EXPECT_TRUE(r);
    if (!r) return v;
    for (r->MoveFirst(); !r->IsEOF(); r->MoveNext()) {
      auto& m = v.emplace_back();
      for (int i = 0; i < r->FieldCount(); ++i) m[r->FieldAt(i).name] = r->Get(i);
    }
    return v;
  }

  // Every call writes to the same default file name, and opening it write-only truncates it, so
  // the sheets of an earlier call are gone. Its results in fen12 are not cleared here, which is
  // why a second run in one test has to answer the re-evaluation question.
  DegerlendirmeRaporu Calistir(const std::vector<SbsKagit>& kagitlar) {
    return o.SbsCalistir("12", o.SbsDosyaYaz(kagitlar));
  }

  SbsOrtami o;
};

TEST_F(SbsDegerlendirme, WorkedSheet) {
  // Dialog answers are queued before the run, because the prompt comes up in the middle of it. The
  // 15 is added to the total only: the subject scores below do not contain it.
  o.dialogs->Text(QStringLiteral("15"));
  const auto rapor = Calistir({IslenmisKagit()});
  ASSERT_EQ(rapor.sonuc, DegerlendirmeSonucu::Tamamlandi)
      << o.dialogs->messages().join(" / ").toStdString();
  EXPECT_EQ(rapor.kagitSayisi, 1);
  EXPECT_TRUE(o.dialogs->messages().isEmpty());
  EXPECT_EQ(AktifDY, 4);
  ASSERT_EQ(o.dialogs->prompts().size(), 1u);
  const ui::Prompt& p = o.dialogs->prompts()[0];
  EXPECT_EQ(p.kind, ui::Prompt::Kind::Input);
  EXPECT_EQ(p.text, "Toplam puanlara ilave edilecek puan = ");
  EXPECT_EQ(p.title, "OKS");
  EXPECT_EQ(p.defaultText, "0");
  EXPECT_EQ(o.durumlar.last(), "Değerlendirilme işlemi tamamlandı. ");

  const auto satirlar = Satirlar();
  ASSERT_EQ(satirlar.size(), 1u);
  const auto& r = satirlar[0];
  // Worked with dy 4: the Fen net is 15 - 4/4 = 14 and its score 50 + 10 * (14 - 10) / 5 = 58.
  // Yabancı Dil would have a net of -0.5, which is held at 0 and gives 30. The five scores sum to
  // 250, the bounds 150 and 350 scale that to 100 + 400 * 100 / 200 = 300, and the extra 15 makes
  // 315. The bas fields are nets as a percentage of 20 questions, so 14 gives 70; topbas is 50 of
  // 100.
  const std::map<QString, double> beklenen = {
      {"E_FD", 15},       {"E_FY", 4},        {"E_FN", 14},       {"E_MD", 10},
      {"E_MY", 0},        {"E_MN", 10},       {"E_TD", 20},       {"E_TN", 20},
      {"E_SD", 8},        {"E_SY", 8},        {"E_SN", 6},        {"E_ID", 0},
      {"E_IY", 2},        {"E_IN", 0},        {"E_FENPUAN", 58},  {"E_MATPUAN", 50},
      {"E_TURPUAN", 70},  {"E_SOSPUAN", 42},  {"E_INGPUAN", 30},  {"E_FENPUANT", 58},
      {"E_MATPUANT", 50}, {"E_TURPUANT", 70}, {"E_SOSPUANT", 42}, {"E_INGPUANT", 30},
      {"E_TOPPUAN", 315}, {"E_TOPPUANT", 315}, {"fenbas", 70},     {"matbas", 50},
      {"turbas", 100},    {"sosbas", 30},     {"ingbas", 0},      {"topbas", 50},
      {"der_fen", 1},     {"gder_ing", 1},    {"E_Top_Der", 1},   {"E_Top_Gr_Der", 1},
      // Units of 10 questions: Fen 10/0, 5/4; Sosyal 8/2, 0/6.
      {"fen1d", 10},      {"fen2d", 5},       {"fen2y", 4},       {"fen2n", 4},
      {"fen3d", 0},       {"sos1d", 8},       {"sos1y", 2},       {"sos1n", 7.5},
      {"sos2y", 6},       {"sos2n", 0}};
  for (const auto& [alan, d] : beklenen) {
    // A missing field stops the test with its name here; without this check at() would throw and
    // the message would not say which field it was.
    ASSERT_TRUE(r.count(alan)) << alan.toStdString();
    EXPECT_DOUBLE_EQ(r.at(alan).toDouble(), d) << alan.toStdString();
  }
  // Text fields come back with their padding: the name fills 20 columns and the class 7A fills
  // three. The group name is a single blank because this test leaves the Gruplar table without
  // rows.
  const std::map<QString, QString> metinler = {
      {"s_no", "12"},          {"E_Adi", Pad("AYŞE YILMAZ", 20)}, {"E_Grno", "101"},
      {"E_DERNO", "00001"},    {"E_KT", "A"},            {"E_Gr2", "7A "},
      {"GrupAdi", " "},        {"E_TelNo", "5551234567"}, {"DFEN", SbsAnahtari()[0]},
      {"E_CEVSOS", IslenmisKagit().cevap[3]}};
  for (const auto& [alan, d] : metinler) EXPECT_EQ(r.at(alan).toString(), d) << alan.toStdString();
  EXPECT_TRUE(db::IsNull(r.at("tt")));
  // No constants form is opened, on any path.
  EXPECT_EQ(o.olaylar, QStringList({"dosyaSor", "kilidiAc"}));
}

TEST_F(SbsDegerlendirme, ExtraPointsAskedAgainUntilANumber) {
  // "abc" is asked again; "2,5" is the Turkish decimal comma. Then Cancel gives 0.
  o.dialogs->Text(QStringLiteral("abc")).Text(QStringLiteral("2,5"));
  ASSERT_EQ(Calistir({IslenmisKagit()}).sonuc, DegerlendirmeSonucu::Tamamlandi);
  EXPECT_EQ(o.dialogs->prompts().size(), 2u);
  // The total before extra points is 300, as in the worked sheet, so 2.5 gives 302.5. Had the
  // comma been refused, a third prompt would have come up.
  EXPECT_DOUBLE_EQ(Satirlar()[0]["E_TOPPUAN"].toDouble(), 302.5);
  o.dialogs->clear();
  // The exam now has results, so the first answer accepts the evaluation of an exam done before.
  // The empty optional then cancels the input box. The order of the two queued answers follows the
  // order of the questions.
  o.dialogs->Answer(ui::Answer::Ok).Text(std::nullopt);
  ASSERT_EQ(Calistir({IslenmisKagit()}).sonuc, DegerlendirmeSonucu::Tamamlandi);
  EXPECT_DOUBLE_EQ(Satirlar()[0]["E_TOPPUANT"].toDouble(), 300);
}

TEST_F(SbsDegerlendirme, UnitsOfBothBooklets) {
  // Booklet B Matematik limits 20, 30, 10 are units 3, 1, 2 of questions 1-10, 11-20, 21-30.
  o.SbsSabitYaz("12", {{"munit1sB", 20}, {"munit2sB", 30}, {"munit3sB", 10}});
  std::array<QString, 5> anahtar = SbsAnahtari();
  // The usual key ends at question 20, which would leave question 25 of the first sheet without a
  // key. All 30 Matematik questions are keyed so that each of the three units can score.
  anahtar[1] = QString(30, 'A');
  o.SbsAnahtarYaz("12", 'B', anahtar);
  o.SbsAnahtarYaz("12", 'A', anahtar);
  // One right answer lies in each block of ten: question 5 belongs to unit 3, 15 to unit 1 and 25
  // to unit 2, so each unit ends with one right. The booklet letter is lower case on purpose: it
  // must select the B limits and still be stored as read.
  const SbsKagit b = {"B", "101", "00002", "b", {"", Otuz({{5, 5, 'A'}, {15, 15, 'A'}, {25, 25, 'A'}}), "", "", ""}};
  // Questions 10 and 11 sit on either side of the first limit of booklet A. A limit is the last
  // question of its unit, so the right answer to 10 counts in unit 1 and the wrong answer to 11 in
  // unit 2.
  const SbsKagit a = {"A", "101", "00003", "A", {"", Otuz({{10, 10, 'A'}, {11, 11, 'B'}}), "", "", ""}};
  ASSERT_EQ(Calistir({b, a}).sonuc, DegerlendirmeSonucu::Tamamlandi)
      << o.dialogs->messages().join(" / ").toStdString();
  // The recordset is read directly because the fields are also checked by ordinal, which the maps
  // of Satirlar do not keep. Moving or inserting a field in the results layout breaks these checks
  // even if the names stay the same.
  auto r = o.oturum.VeriTabaniYgs->OpenRecordset("fen12");
  ASSERT_TRUE(r);
  r->MoveFirst();
  // Ordinals 68, 62, 65 are mat3d, mat1d, mat2d.
  EXPECT_EQ(r->FieldAt(68).name, "mat3d");
  for (int p : {62, 65, 68}) EXPECT_DOUBLE_EQ(r->Get(p).toDouble(), 1) << p;
  for (int p : {53, 56, 59, 63, 66, 69}) EXPECT_DOUBLE_EQ(r->Get(p).toDouble(), 0) << p;
  EXPECT_EQ(r->Get("E_KT").toString(), "b");
  r->MoveNext();
  EXPECT_DOUBLE_EQ(r->Get("mat1d").toDouble(), 1);  // question 10
  EXPECT_DOUBLE_EQ(r->Get("mat2y").toDouble(), 1);  // question 11
  EXPECT_DOUBLE_EQ(r->Get("mat1y").toDouble(), 0);
}

TEST_F(SbsDegerlendirme, RanksOverallAndInGroups) {
  // Türkçe rights 20, 15, 10, 8, 5 give distinct totals; Fen is blank everywhere, a tie.
  auto kagit = [](const char* grup, const char* no, int tur) {
    return SbsKagit{no, grup, no, "A", {"", "", Otuz({{1, tur, 'A'}}), "", ""}};
  };
  // The sums run from 190 down to 160, above the lower bound of 150, so no total is clamped and
  // none tie. Group 102 holds sheets 1, 3 and 4, ranked 1, 2, 3 there; group 101 holds 2 and 5. In
  // the Fen tie the later sheet ranks first, so der_fen runs from 5 down to 1.
  ASSERT_EQ(Calistir({kagit("102", "1", 20), kagit("101", "2", 15), kagit("102", "3", 10),
                      kagit("102", "4", 8), kagit("101", "5", 5)})
                .sonuc,
            DegerlendirmeSonucu::Tamamlandi);
  EXPECT_EQ(o.Satirlar("fen12", {"E_DERNO", "der_top", "gder_top", "der_fen", "E_Top_Gr_Der"}),
            QStringList({"1    |1|1|5|1", "2    |2|1|4|1", "3    |3|2|3|2", "4    |4|3|2|3",
                         "5    |5|2|1|2"}));
}

TEST_F(SbsDegerlendirme, TopicResultsOfTheFirstSheet) {
  ASSERT_TRUE(startup::KonuTablosuOlustur(*o.oturum.VeriTabaniYgs, "12"));
  auto konu = o.oturum.VeriTabaniYgs->OpenRecordset("Konu12");
  ASSERT_TRUE(konu);
  konu->AddNew();
  konu->Set("s_No", "12");
  konu->Set("SoruNo", "1");
  konu->Set("FenA", "30");
  konu->Set("MatA", "12");
  konu->Set("TurA", "5");
  konu->Set("SosA", " ");  // blank after trimming: the catch-all code
  ASSERT_TRUE(konu->Update());
  konu->AddNew();
  // Only FenA is filled for question 2. The topics of the other subjects stay Null there, and such
  // a question adds no topic row, unlike the blank text above, which is collected under S.
  konu->Set("s_No", "12");
  konu->Set("SoruNo", "2");
  konu->Set("FenA", "30");
  ASSERT_TRUE(konu->Update());
  konu.reset();
  const SbsKagit k = {"A", "101", "00123", "A",
                      {Otuz({{1, 1, 'A'}, {2, 2, 'B'}}), Otuz({{1, 1, 'B'}}), Otuz({{1, 1, 'A'}}),
                       Otuz({{1, 1, 'A'}}), ""}};
  ASSERT_EQ(Calistir({k}).sonuc, DegerlendirmeSonucu::Tamamlandi);
  QStringList satirlar = o.Satirlar("Madde12", {"E_DERNO", "Sec_Kod", "Sor", "Dog", "Yan"});
  // The rows are compared as a set, since their stored order is not part of the test. The sort is
  // by text, which puts code 5 after 30. Topic 30 covers two Fen questions, one right and one
  // wrong, hence 2|1|1.
  satirlar.sort();
  EXPECT_EQ(satirlar, QStringList({"00123|12|1|0|1", "00123|30|2|1|1", "00123|5|1|1|0",
                                   "00123|S|1|1|0"}));
}

TEST_F(SbsDegerlendirme, NamesFromTheStudentListAndGroupNames) {
  o.oturum.ayarlar.IsimlerDosyadan = true;
  auto ogr = o.oturum.VeriTabaniDbs->OpenRecordset("Ogrenci");
  ASSERT_TRUE(ogr);
  // The student number alone is not enough to find a name: group and number must both match. The
  // second entry has the number of the second sheet under another group, so that sheet must get a
  // blank name and not this one.
  const char* ogrenciler[][3] = {{"101", "00001", "LİSTEDEKİ AD"}, {"102", "00002", "BAŞKA GRUP"}};
  for (const auto& s : ogrenciler) {
    ogr->AddNew();
    ogr->Set("E_Grno", s[0]);
    ogr->Set("E_DERNO", s[1]);
    ogr->Set("E_Adi", QString::fromUtf8(s[2]));
    ASSERT_TRUE(ogr->Update());
  }
  ogr.reset();
  auto g = o.oturum.VeriTabaniYgs->OpenRecordset("Gruplar");
  g->AddNew();
  g->Set("E_GrNo", "101");
  g->Set("E_GrAd", "8-A");
  ASSERT_TRUE(g->Update());
  g.reset();
  SbsKagit ikinci = IslenmisKagit();
  ikinci.no = "00002";  // listed, but under group 102
  ASSERT_EQ(Calistir({IslenmisKagit(), ikinci}).sonuc, DegerlendirmeSonucu::Tamamlandi);
  EXPECT_EQ(o.Satirlar("fen12", {"E_Adi", "GrupAdi"}),
            QStringList({"LİSTEDEKİ AD|8-A", " |8-A"}));
  EXPECT_EQ(o.durumlar.last(),
            "Değerlendirilme işlemi tamamlandı. "
            "1 kağıdın öğrencisi öğrenci listesinde bulunamadı: 101 00002");
}

// A school whose sheets carry class "8A" while its imported list stores the class as "801": every
// name is blank, and the end of the run says how many sheets and whose, the first few of them.
TEST_F(SbsDegerlendirme, SheetsWhoseStudentTheListLacksAreCountedAtTheEnd) {
  auto ogr = o.oturum.VeriTabaniDbs->OpenRecordset("Ogrenci");
  ASSERT_TRUE(ogr);
  for (int i = 1; i <= 5; ++i) {
    ASSERT_TRUE(ogr->AddNew());
    ASSERT_TRUE(ogr->Set("E_Grno", "801"));
    ASSERT_TRUE(ogr->Set("E_DERNO", QString("0000%1").arg(i)));
    ASSERT_TRUE(ogr->Set("E_Adi", QString("ÖĞRENCİ %1").arg(i)));
    ASSERT_TRUE(ogr->Update());
  }
  ogr.reset();
  auto kagitlar = [](const char* grup, int sayi) {
    std::vector<SbsKagit> k;
    for (int i = 1; i <= sayi; ++i) {
      SbsKagit kagit = IslenmisKagit();
      kagit.grup = grup;
      kagit.no = QString("0000%1").arg(i);
      k.push_back(kagit);
    }
    return k;
  };
  const QString tamam = "Değerlendirilme işlemi tamamlandı. ";
  // The status line names at most three sheets and ends with an ellipsis only when there are more:
  // five missing give three names and the sign, exactly three give none. The last two rows must
  // leave the plain completion text, one because every student is found, the other because the
  // list is switched off.
  const struct {
    bool listeden;
    const char* grup;
    int sayi;
    QString durum;
  } durumlar[] = {
      {true, "8A", 5,
       tamam +
           "5 kağıdın öğrencisi öğrenci listesinde bulunamadı: 8A 00001, 8A 00002, 8A 00003, …"},
      {true, "8A", 3,
       tamam + "3 kağıdın öğrencisi öğrenci listesinde bulunamadı: 8A 00001, 8A 00002, 8A 00003"},
      {true, "801", 5, tamam},  // every sheet found its student
      {false, "8A", 5, tamam},  // names from the sheets: the list is not asked
  };
  bool ilk = true;
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.durum.toStdString());
    o.oturum.ayarlar.IsimlerDosyadan = d.listeden;
    // From the second round on fen12 already holds results, so the question about evaluating again
    // has to be accepted. Queuing the answer in the first round too would leave one that no
    // question takes.
    if (!ilk) o.dialogs->Answer(ui::Answer::Ok);  // evaluated before
    ilk = false;
    ASSERT_EQ(Calistir(kagitlar(d.grup, d.sayi)).sonuc, DegerlendirmeSonucu::Tamamlandi)
        << o.dialogs->messages().join(" / ").toStdString();
    EXPECT_EQ(o.durumlar.last(), d.durum);
  }
}

// The reader's group field is three columns wide, so a sheet of class "8A" carries "8A ", while
// the group editor stores "8A" as typed and a list may hold short codes: the blanks at the end
// are padding on either side. Every other character counts, and letter case as the collation
// has it.
TEST_F(SbsDegerlendirme, PaddedSheetCodesMeetTheStoredLists) {
  o.oturum.ayarlar.IsimlerDosyadan = true;
  auto ogr = o.oturum.VeriTabaniDbs->OpenRecordset("Ogrenci");
  ASSERT_TRUE(ogr);
  const char* ogrenciler[][3] = {{"8A", "00013", "AYŞE DEMİR"},
                                 {"801", "00012", "ALİ KAYA"},  // the import's code for "8A"
                                 {"08A", "00014", "SIFIRLI GRUP"},
                                 {"8B ", "00015", "BOŞLUKLU KOD"}};
  for (const auto& r : ogrenciler) {
    ASSERT_TRUE(ogr->AddNew());
    ASSERT_TRUE(ogr->Set("E_Grno", QString::fromUtf8(r[0])));
    ASSERT_TRUE(ogr->Set("E_DERNO", QString::fromUtf8(r[1])));
    ASSERT_TRUE(ogr->Set("E_Adi", QString::fromUtf8(r[2])));
    ASSERT_TRUE(ogr->Update());
  }
  ogr.reset();
  auto g = o.oturum.VeriTabaniYgs->OpenRecordset("Gruplar");
  for (const auto& [no, ad] : {std::pair<const char*, const char*>{"8A", "8-A"},
                               {"801", "8-A LİSTE"}, {"8B", "8-B"}}) {
    ASSERT_TRUE(g->AddNew());
    ASSERT_TRUE(g->Set("E_GrNo", QString::fromUtf8(no)));
    ASSERT_TRUE(g->Set("E_GrAd", QString::fromUtf8(ad)));
    ASSERT_TRUE(g->Update());
  }
  g.reset();
  const struct {
    const char* grup;
    const char* no;
    const char* beklenen;  // E_Adi|GrupAdi
  } cases[] = {
      {"8A", "00013", "AYŞE DEMİR|8-A"},   // the reader pads it to "8A "
      {"8a", "00013", "AYŞE DEMİR|8-A"},   // letter case as the collation has it
      {"801", "00012", "ALİ KAYA|8-A LİSTE"},
      {"08A", "00013", " | "},             // a leading zero is no padding
      {"8A", "00014", " |8-A"},            // 00014 is listed under 08A
      {"08A", "00014", "SIFIRLI GRUP| "},
      {"8B", "00015", "BOŞLUKLU KOD|8-B"}, // blanks stored after the code
      {" 8A", "00013", " | "},             // a blank in front is part of the code
  };
  // All cases go through one run, one sheet per case, and the results are compared in sheet order.
  // Codes that differ only by case or padding therefore meet the same lookup side by side.
  std::vector<SbsKagit> kagitlar;
  QStringList beklenen;
  for (const auto& c : cases) {
    SbsKagit k = IslenmisKagit();
    k.grup = QString::fromUtf8(c.grup);
    k.no = QString::fromUtf8(c.no);
    kagitlar.push_back(k);
    beklenen << QString::fromUtf8(c.beklenen);
  }
  ASSERT_EQ(Calistir(kagitlar).sonuc, DegerlendirmeSonucu::Tamamlandi)
      << o.dialogs->messages().join(" / ").toStdString();
  EXPECT_EQ(o.Satirlar("fen12", {"E_Adi", "GrupAdi"}), beklenen);
  // The sheet's own code is stored as read, padding and all.
  EXPECT_EQ(o.Satirlar("fen12", {"E_Grno"}).value(0), "8A ");

  // A code that reaches the lookup unpadded finds the same rows.
  scoring::AdSozlugu adlar;
  adlar.Oku(o.oturum.VeriTabaniYgs.get(), o.oturum.VeriTabaniDbs.get(), true);
  // The lookup returns a pointer, null when nothing matches, so each result is asserted before it
  // is dereferenced.
  ASSERT_NE(adlar.Grup(u"8A"), nullptr);
  EXPECT_EQ(*adlar.Grup(u"8A"), "8-A");
  ASSERT_NE(adlar.Ogrenci(u"8A", u"00013"), nullptr);
  EXPECT_EQ(*adlar.Ogrenci(u"8A", u"00013"), QStringLiteral("AYŞE DEMİR"));
  // A number of digits alone is the number it writes: leading zeros are no part of it.
  ASSERT_NE(adlar.Ogrenci(u"8A", u"0013"), nullptr);
  EXPECT_EQ(*adlar.Ogrenci(u"8A", u"0013"), QStringLiteral("AYŞE DEMİR"));
}

// "Öğrenci Aktar" stores numbers zero-filled, while a sheet's number field holds what the student
// marked: a number of digits alone finds the listed one whatever its leading zeros and blanks;
// one with anything else in it is a code and must match as it stands, blanks at its end aside.
TEST_F(SbsDegerlendirme, ASheetsNumberFindsTheListedStudentOfTheSameNumber) {
  o.oturum.ayarlar.IsimlerDosyadan = true;
  auto ogr = o.oturum.VeriTabaniDbs->OpenRecordset("Ogrenci");
  ASSERT_TRUE(ogr);
  const char* ogrenciler[][2] = {{"00101", "ZEHRA ÖZ"}, {"10A", "HARFLİ NO"}, {"00000", "SIFIR"}};
  for (const auto& r : ogrenciler) {
    ASSERT_TRUE(ogr->AddNew());
    ASSERT_TRUE(ogr->Set("E_Grno", "8A"));
    ASSERT_TRUE(ogr->Set("E_DERNO", QString::fromUtf8(r[0])));
    ASSERT_TRUE(ogr->Set("E_Adi", QString::fromUtf8(r[1])));
    ASSERT_TRUE(ogr->Update());
  }
  ogr.reset();
  // The digit cases compare whole values: 1010 and 10 do not find 101, and a lone 0 finds 00000
  // because a number of zeros is still a number. The cases with a letter show the other rule,
  // where a zero or blank in front makes a different code.
  const struct {
    const char* no;  // as the sheet's five columns hold it
    const char* ad;  // " ": not found
  } durumlar[] = {
      {"00101", "ZEHRA ÖZ"}, {"101", "ZEHRA ÖZ"}, {"0101 ", "ZEHRA ÖZ"}, {"  101", "ZEHRA ÖZ"},
      {"1010", " "},         {"10", " "},         {"00102", " "},        {"0", "SIFIR"},
      {"10A", "HARFLİ NO"},  {"010A", " "},       {" 10A", " "},
  };
  std::vector<SbsKagit> kagitlar;
  QStringList beklenen;
  for (const auto& d : durumlar) {
    SbsKagit k = IslenmisKagit();
    k.grup = "8A";
    k.no = QString::fromUtf8(d.no);
    kagitlar.push_back(k);
    beklenen << QString::fromUtf8(d.no) + "|" + QString::fromUtf8(d.ad);
  }
  ASSERT_EQ(Calistir(kagitlar).sonuc, DegerlendirmeSonucu::Tamamlandi)
      << o.dialogs->messages().join(" / ").toStdString();
  // Both sides have the number brought to five columns before comparing, so the test does not
  // depend on whether the stored number keeps its trailing blanks. Leading blanks and zeros are
  // left alone and still have to match.
  QStringList sonuc;
  for (const QString& r : o.Satirlar("fen12", {"E_DERNO", "E_Adi"}))
    sonuc << r.section('|', 0, 0).leftJustified(5, ' ') + "|" + r.section('|', 1);
  for (QString& b : beklenen) b = b.section('|', 0, 0).leftJustified(5, ' ') + "|" + b.section('|', 1);
  EXPECT_EQ(sonuc, beklenen);
}

// Each stop shows its message, leaves every table exactly as it was and never shows the
// completion text.
TEST_F(SbsDegerlendirme, StopsChangeNothing) {
  // An earlier run's results.
  o.dialogs->Text(QStringLiteral("0"));
  ASSERT_EQ(Calistir({IslenmisKagit()}).sonuc, DegerlendirmeSonucu::Tamamlandi);
  const QString dosya = o.SbsDosyaYaz({IslenmisKagit()}, "yeni.dat");
  // One stop: hazirla brings the database into the faulty state, cevaplar are the dialog answers
  // queued for the run, and geriAl restores the state so the next case meets only its own fault.
  struct Durum {
    const char* ad;
    std::function<void()> hazirla;
    QString dosya;
    std::vector<ui::Answer> cevaplar;
    QString mesaj;  // "" for none
    std::function<void()> geriAl;
  };
  // Returns a deferred write of the worked constants with the given changes. The map is captured
  // by value, since the temporary passed in is gone when the case runs. SbsSabitYaz writes the
  // full set every time, so sabitGeri undoes any change.
  auto sabit = [&](std::map<QString, db::Value> d) { return [this, d] { o.SbsSabitYaz("12", d); }; };
  auto sabitGeri = [this] { o.SbsSabitYaz("12"); };
  SbsKagit c = IslenmisKagit();
  c.kt = "C";
  const QString cDosya = o.SbsDosyaYaz({c}, "c.dat");
  SbsKagit b = IslenmisKagit();
  b.kt = "b";
  // A good A sheet comes before the b sheet, so the missing B key concerns only the second sheet.
  // The tables must still be untouched afterwards, the first sheet included.
  const QString bDosya = o.SbsDosyaYaz({IslenmisKagit(), b}, "b.dat");
  // Sets or clears the five B keys directly, because SbsAnahtarYaz skips empty keys and so cannot
  // turn a stored one back to Null.
  auto bAnahtari = [this](bool var) {
    return [this, var] {
      auto& t = *o.oturum.TabloCevap1;
      t.SetIndex("S_No");
      ASSERT_TRUE(t.Seek({"12"}));
      t.Edit();
      for (const char* a : {"FenCevB", "MatCevB", "TurCevB", "SosCevB", "IngCevB"})
        t.Set(a, var ? db::Value(SbsAnahtari()[0]) : db::Value());
      ASSERT_TRUE(t.Update());
    };
  };
  std::array<QString, 5> hatali = SbsAnahtari();
  // A lower-case letter in the first position of the Fen key is a faulty entry, and the expected
  // message points at that place: question 1 of Fen Bilgisi.
  hatali[0][0] = 'a';
  QFile bos(o.klasor.file("bos.dat"));
  bos.open(QIODevice::WriteOnly);
  // The file exists and has a line in it, but the line is only NUL bytes and blanks. It therefore
  // tests the stop for no read sheet, separate from a missing file.
  bos.write(QByteArray(20, '\0') + QByteArray(3, ' ') + QByteArray(5, '\0') + "\r\n");
  bos.close();
  // This wording, with a full stop after the first sentence, belongs to a table that has rows but
  // none for this exam; the case first stores exam 13 for that reason. An empty table gives the
  // text without the full stop, checked in the next test.
  const QString m2 = "Bu sınava ait sabit değerler girilmemiş." + ui::SatirSonu +
                     "Bilgileri girdikten sonra tekrar değerlendirin.";
  const std::vector<Durum> durumlar = {
      {"no row for the exam", [this] { o.SbsSabitYaz("13"); auto& t = *o.oturum.TabloSabit1; t.SetIndex("S_NO"); t.Seek({"12"}); t.Delete(); },
       dosya, {}, m2, sabitGeri},
      {"empty penalty", sabit({{"dy", db::Value()}}), dosya, {}, BosKutularMesaji({kCeza}), sabitGeri},
      {"empty bound", sabit({{"EBTMASP", db::Value()}}), dosya, {},
       BosKutularMesaji({"En Büyük TM_ASP"}), sabitGeri},
      {"equal MF bounds", sabit({{"EBMFASP", 150.0}}), dosya, {ui::Answer::Ok},
       "En Küçük ve En Büyük MF_ASP değerlerini kontrol edin", sabitGeri},
      {"equal TM bounds", sabit({{"EBTMASP", 150.0}}), dosya, {ui::Answer::Ok},
       "En Küçük ve En Büyük TM_ASP değerlerini kontrol edin", sabitGeri},
      {"missing file", [] {}, o.klasor.file("yok.dat"), {},
       o.klasor.file("yok.dat") + " isimli dosya bulunamadı", [] {}},
      {"no sheet", [] {}, o.klasor.file("bos.dat"), {ui::Answer::Ok},
       o.klasor.file("bos.dat") + " isimli dosyada okunmuş kağıt yok." + ui::SatirSonu +
           "Önceki sonuçlar değiştirilmedi.",
       [] {}},
      {"declined re-evaluation", [] {}, dosya, {ui::Answer::Cancel}, "", [] {}},
      {"no key row", [this] { auto& t = *o.oturum.TabloCevap1; t.SetIndex("S_No"); t.Seek({"12"}); t.Delete(); },
       dosya, {ui::Answer::Ok}, "Cevap anahtarlarını kontrol edin. Tekrar değerlendirin.",
       [this] { o.SbsAnahtarYaz("12", 'A', SbsAnahtari()); o.SbsAnahtarYaz("12", 'B', SbsAnahtari()); }},
      {"faulty key character", [&] { o.SbsAnahtarYaz("12", 'A', hatali); }, dosya, {ui::Answer::Ok},
       "Cevap anahtarında hatalı giriş." + ui::SatirSonu +
           "Lütfen cevap anahtarlarını kontrol edin. Tekrar değerlendirin." + ui::SatirSonu +
           "00001 numaralı AYŞE YILMAZ isimli öğrencinin kağıdı, Fen Bilgisi testinin 1. sorusu.",
       [this] { o.SbsAnahtarYaz("12", 'A', SbsAnahtari()); }},
      {"no keys for booklet b", bAnahtari(false), bDosya, {ui::Answer::Ok},
       "B kitapçığının cevap anahtarı girilmemiş." + ui::SatirSonu +
           "Cevap anahtarlarını kontrol edin. Tekrar değerlendirin.",
       bAnahtari(true)},
      {"booklet C", [] {}, cDosya, {ui::Answer::Ok},
       "00001 numaralı AYŞE YILMAZ isimli öğrencinin kitapçık türü (\"C\") hatalı." +
           ui::SatirSonu + "Kitapçık türünü düzeltip tekrar değerlendirin.",
       [] {}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    d.hazirla();
    // The snapshot is taken after hazirla, so the changes made to set up the fault are not counted
    // against the run.
    const QStringList once = o.Goruntu();
    o.dialogs->clear();
    for (ui::Answer a : d.cevaplar) o.dialogs->Answer(a);
    const auto rapor = o.SbsCalistir("12", d.dosya);
    EXPECT_NE(rapor.sonuc, DegerlendirmeSonucu::Tamamlandi);
    // The whole list is compared, so a second message would fail too. The declined re-evaluation
    // expects an empty list: cancelling ends the run without any message.
    EXPECT_EQ(o.dialogs->messages(), d.mesaj.isEmpty() ? QStringList() : QStringList{d.mesaj});
    EXPECT_EQ(o.Goruntu(), once);
    // The run at the top of this test did complete, so this check relies on the status list
    // holding only the texts of the latest run.
    EXPECT_FALSE(o.durumlar.contains("Değerlendirilme işlemi tamamlandı. "));
    EXPECT_FALSE(o.olaylar.contains("sabitlerAc"));
    // The lock must be released on the stops as well, not only after a completed run.
    EXPECT_TRUE(o.olaylar.contains("kilidiAc"));
    d.geriAl();
  }
}

TEST_F(SbsDegerlendirme, EmptyConstantsTableAndResultsTableOutOfOrder) {
  {
    // A separate environment without SetUp is needed here, because the fixture has already stored
    // constants for exam 12. It gets a key and a sheet, so the constants are the only thing
    // lacking.
    SbsOrtami bos;
    bos.SbsAnahtarYaz("12", 'A', SbsAnahtari());
    bos.SbsCalistir("12", bos.SbsDosyaYaz({IslenmisKagit()}));
    EXPECT_EQ(bos.dialogs->messages(),
              QStringList{"Bu sınava ait sabit değerler girilmemiş" + ui::SatirSonu +
                          "Bilgileri girdikten sonra tekrar değerlendirin."});
    EXPECT_FALSE(bos.olaylar.contains("sabitlerAc"));
  }
  // fen12 with two fields swapped: not written.
  db::TableDef d = startup::SbsSonucDuzeni("fen12");
  // The swapped table has every expected field name, and only the positions differ. A check by
  // name would accept it; the run has to compare the order and stop before writing.
  std::swap(d.fields[7], d.fields[8]);
  ASSERT_TRUE(startup::TabloOlustur(*o.oturum.VeriTabaniYgs, d));
  const QStringList once = o.Goruntu();
  o.dialogs->Answer(ui::Answer::Ok);
  EXPECT_EQ(Calistir({IslenmisKagit()}).sonuc, DegerlendirmeSonucu::Durdu);
  EXPECT_EQ(o.dialogs->messages(), QStringList{"fen12 sonuç tablosunun alan sırası bozuk."});
  EXPECT_EQ(o.Goruntu(), once);
}

TEST_F(SbsDegerlendirme, RegisteredForSbs) {
  testsupport::SahteKabuk kabuk(o.oturum);
  scoring::GorevleriKaydet(kabuk);
  EXPECT_TRUE(kabuk.GorevKaydi().Degerlendir[sinav::SinavTuru::SBS]);
}

TEST(SbsPuan, TotalsAreClampedAfterTheExtraPoints) {
  using scoring::SbsToplamPuan;
  // Bounds 100 and 500 make the scaled total 100 + 400 (sum - 100) / 400 = sum.
  const struct {
    // The row with 70 and 20 fixes the order of the steps: 70 + 20 = 90 is raised to 100, while
    // clamping first would give 100 + 20 = 120. The row with 490 shows the upper end, where 510 is
    // cut to 500.
    double toplam, ilave, beklenen;
  } durumlar[] = {{490, 20, 500}, {70 + 0, 20, 100}, {100, 0, 100}, {500, 0, 500},
                  {300, 15, 315}, {600, 0, 500},     {50, 0, 100}};
  for (const auto& d : durumlar) {
    // A scaled 70 needs a sum below the lower bound: 100 + 400 (s - 100) / 400 = 70.
    EXPECT_EQ(SbsToplamPuan(d.toplam, 100, 500, d.ilave), d.beklenen) << d.toplam;
  }
  // Equal bounds would make the divisor of the scaling zero, so no total is returned.
  EXPECT_FALSE(SbsToplamPuan(300, 150, 150, 0));
}

TEST(SbsPuan, BookletBLimitsSortWithTheirUnits) {
  const struct {
    // Limits as entered, the same limits in ascending order, and for each sorted place the unit it
    // came from. For 20, 30, 10 the smallest limit was entered for unit 3, so sira starts with 3.
    // The last case has equal limits, and those keep the order of their units.
    std::array<int, 3> sinir, sirali, sira;
  } durumlar[] = {{{20, 30, 10}, {10, 20, 30}, {3, 1, 2}},
                  {{10, 30, 20}, {10, 20, 30}, {1, 3, 2}},
                  {{30, 20, 10}, {10, 20, 30}, {3, 2, 1}},
                  {{30, 10, 20}, {10, 20, 30}, {2, 3, 1}},
                  {{10, 10, 5}, {5, 10, 10}, {3, 1, 2}}};
  for (const auto& d : durumlar) {
    std::array<int, 16> b{}, s{};
    // Index 0 is unused; places 1 to 15 hold three units for each of five subjects, numbered 1, 2,
    // 3 again in each. Matematik is the second subject and starts at place 4, so the sort must
    // stay within places 4 to 6 for these results.
    for (int e = 1; e <= 15; ++e) s[size_t(e)] = (e - 1) % 3 + 1;
    for (size_t k = 0; k < 3; ++k) b[4 + k] = d.sinir[k];  // Matematik
    scoring::UniteSinirlariniSirala(b, s);
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(b[4 + k], d.sirali[k]) << d.sinir[0] << d.sinir[1] << d.sinir[2];
      EXPECT_EQ(s[4 + k], d.sira[k]) << d.sinir[0] << d.sinir[1] << d.sinir[2];
    }
  }
}

}  // namespace
}  // namespace scoringtest

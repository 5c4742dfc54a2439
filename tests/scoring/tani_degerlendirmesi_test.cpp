// The TANI evaluation end to end on small exams: the worked lessons, the penalty's rounding, the
// cutting of short lines and booklets, names from the lists, the ranks, and the stops that must
// change nothing.
#include <gtest/gtest.h>

#include "dbs_tani_fixture.h"
#include "scoring/tani_tablosu.h"

namespace scoringtest {
namespace {

using scoring::AktifDY;

const QString kTamam = QStringLiteral("Değerlendirilme işlemi tamamlandı. ");

// Names the sheet "ÖĞRENCİ " followed by its number, and the messages expected in
// StopsChangeNothing ("4 numaralı ÖĞRENCİ 4 isimli ...") are spelled after that pattern, so a
// change here breaks them. The answer strings may be shorter than a lesson's 50 columns.
TaniKagit Kagit(const QString& no, const std::array<QString, 4>& cevap, const QString& kt = "A",
                const QString& grup = "101") {
  return {"ÖĞRENCİ " + no, no, "12345678901", kt, cevap, grup};
}

// Works on exam 5, keyed "A" twenty times per lesson for booklet A and "B" twenty times for
// booklet B, so the number of matching letters in an answer string is its number of rights. A test
// that needs other constants or keys writes the row again before it runs.
class TaniDegerlendirme : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(o.ok());
    o.TaniSabitYaz("5");
    o.TaniAnahtarYaz("5", 'A', {QString(20, 'A'), QString(20, 'A'), QString(20, 'A'), QString(20, 'A')});
    o.TaniAnahtarYaz("5", 'B', {QString(20, 'B'), QString(20, 'B'), QString(20, 'B'), QString(20, 'B')});
  }
  db::Database& Ygs() { return *o.oturum.VeriTabaniYgs; }
  // Gives one string per row of tani5, the fields joined with "|" and an empty field written as
  // "<null>".
  QStringList Sonuclar(const QStringList& alanlar) { return o.Satirlar(Ygs(), "tani5", alanlar); }
  // Writes the sheets as lines of one data file and evaluates it. A second call in the same test
  // meets the results of the first, so an Ok must be queued in o.dialogs beforehand if the run is
  // to go on.
  DegerlendirmeRaporu Calistir(const std::vector<TaniKagit>& kagitlar) {
    QStringList satirlar;
    for (const TaniKagit& k : kagitlar) satirlar << TaniSatiri(k);
    return o.Tani(o.TaniDosyaYaz(satirlar));
  }

  DbsTaniOrtami o;
};

TEST_F(TaniDegerlendirme, WorkedLessons) {
  // Counts 20, 20, 0, 10 and coefficients 2.5, 3, 1, 2; lesson 3 unused, its key blank.
  o.TaniSabitYaz("5", {{"MatSS", 20.0}, {"FenSS", 0.0}, {"SosSS", 10.0}, {"KAT2", 3.0},
                       {"KAT3", 1.0}, {"KAT4", 2.0}});
  // An empty key for lesson 3 does not stop the run, because FenSS is 0; the "ABC" marked there
  // gives no rights, no net and no points, yet is stored as read in E_CEVFEN.
  o.TaniAnahtarYaz("5", 'A', {QString(20, 'A'), QString(20, 'A'), "", QString(10, 'A')});
  o.TaniAnahtarYaz("5", 'B', {QString(20, 'B'), QString(20, 'B'), "", QString(10, 'B')});
  // Lesson 1: 12 right 8 wrong, net 10; lesson 2: net 8; lesson 3: cancelled; lesson 4: net 5.
  const TaniKagit k = Kagit("00123", {QString(12, 'A') + QString(8, 'B'), QString(8, 'A'), "ABC",
                                      QString(5, 'A')});
  // An empty line is no sheet but counts as a line.
  const auto rapor = o.Tani(o.TaniDosyaYaz({TaniSatiri(k), ""}));
  ASSERT_EQ(rapor.sonuc, DegerlendirmeSonucu::Tamamlandi)
      << o.dialogs->messages().join(" / ").toStdString();
  EXPECT_EQ(rapor.kagitSayisi, 1);
  EXPECT_EQ(AktifDY, 4);
  EXPECT_EQ(o.durumlar.last(), kTamam);
  EXPECT_EQ(o.yuzdeler, std::vector<int>({50, 50}));  // a total of the two lines
  // A run that completes asks for the file and then reports kilidiAc; a stop over the constants
  // would add sabitlerAc.
  EXPECT_EQ(o.olaylar, QStringList({"dosyaSor", "kilidiAc"}));

  const auto satirlar = o.Kayitlar(Ygs(), "tani5");
  ASSERT_EQ(satirlar.size(), 1u);
  const auto& r = satirlar[0];
  // The penalty is 4, so lesson 1 nets 12 - 8/4 = 10, worth 10 * 2.5 = 25 points and 10/20 = 50
  // percent. The total is 25 + 24 + 0 + 10 = 59 points, but its percentage comes from the nets: 23
  // of 50 questions is 46.
  const std::map<QString, double> sayilar = {
      {"E_TD", 12},      {"E_TY", 8},       {"E_TN", 10},      {"E_TURPUAN", 25}, {"turbas", 50},
      {"E_MD", 8},       {"E_MN", 8},       {"E_MATPUAN", 24}, {"matbas", 40},    {"E_FD", 0},
      {"E_FN", 0},       {"E_FENPUAN", 0},  {"E_SN", 5},       {"E_SOSPUAN", 10}, {"sosbas", 50},
      {"E_TOPPUAN", 59}, {"topbas", 46},    {"der_fen", 1},    {"der_top", 1},    {"gder_sos", 1}};
  for (const auto& [alan, d] : sayilar) EXPECT_DOUBLE_EQ(r.at(alan).toDouble(), d) << alan.toStdString();
  // No percentage for a lesson of no questions; the fields nothing writes stay empty.
  for (const char* alan : {"fenbas", "gder_top", "E_Top_Der", "E_Top_Gr_Der", "E_TelNo", "tt",
                           "E_TOPPUANT"})
    EXPECT_TRUE(db::IsNull(r.at(alan))) << alan;
  // Text fields keep the blanks of their columns: 20 for the name, 10 for the number, 50 for a
  // lesson's answers and keys. The unused lesson's key is therefore stored as 50 blanks, and the
  // group name is one blank, not null.
  const std::map<QString, QString> metinler = {
      {"s_no", "5"},
      {"E_Adi", Pad("ÖĞRENCİ 00123", 20)},
      {"E_DERNO", Pad("00123", 10)},
      {"E_TC", "12345678901"},
      {"E_KT", "A"},
      {"E_Grno", "101"},
      {"GrupAdi", " "},
      {"E_CEVTUR", Pad(k.cevap[0], 50)},
      {"E_CEVFEN", Pad("ABC", 50)},
      {"DTUR", Pad(QString(20, 'A'), 50)},
      {"DFEN", QString(50, ' ')}};
  for (const auto& [alan, d] : metinler) EXPECT_EQ(r.at(alan).toString(), d) << alan.toStdString();
}

TEST_F(TaniDegerlendirme, PenaltyRoundsHalfToEven) {
  // The same sheet of 12 right and 8 wrong runs under three penalties. 2.5 becomes 2, so 12 - 8/2
  // = 8; 3.5 becomes 4, so 12 - 8/4 = 10. Rounding halves upward would turn 2.5 into 3 and fail
  // the first case. 0 takes nothing off, and must not be used as a divisor.
  const struct {
    double dy;
    short aktif;
    double net;
  } durumlar[] = {{2.5, 2, 8}, {3.5, 4, 10}, {0, 0, 12}};
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.dy);
    o.TaniSabitYaz("5", {{"DY", d.dy}});
    // From the second pass on, tani5 holds the results of the pass before, and without an Ok the
    // run would end at the question whether to evaluate again.
    o.dialogs->Answer(ui::Answer::Ok);
    ASSERT_EQ(Calistir({Kagit("1", {QString(12, 'A') + QString(8, 'B'), "", "", ""})}).sonuc,
              DegerlendirmeSonucu::Tamamlandi);
    EXPECT_EQ(AktifDY, d.aktif);
    EXPECT_EQ(Sonuclar({"E_TN"}), QStringList{QString::number(d.net)});
  }
}

// A line is cut as it stands: a short one stores booklet "A" and " " for what it lacks, and a
// lesson block it cuts short as cut, with no blanks after it; "a" and "b" stay as read and choose
// their booklet's keys.
TEST_F(TaniDegerlendirme, CuttingAndBooklets) {
  // Name 20, number 10 and identity number 11 make 41, so the line ends just before the booklet's
  // column.
  const QString kisa = Pad("KISA SATIR", 20) + Pad("00009", 10) + "12345678901";  // 41 characters
  // Reaches the booklet and five marks of the first lesson. Against a key of "A" only, "ABABA"
  // gives 3 rights and 2 wrongs.
  const QString kesik = Pad("KESIK", 20) + Pad("00010", 10) + "12345678901" + "A" + "ABABA";
  const QString dosya = o.TaniDosyaYaz({kisa, TaniSatiri(Kagit("2", {"AA", "", "", ""}, " ")),
                                        TaniSatiri(Kagit("3", {"BBB", "", "", ""}, "b")),
                                        TaniSatiri(Kagit("4", {"A", "", "", ""}, "a")), kesik});
  ASSERT_EQ(o.Tani(dosya).sonuc, DegerlendirmeSonucu::Tamamlandi)
      << o.dialogs->messages().join(" / ").toStdString();
  // TGecici holds the sheets as they were cut, before scoring, so the defaults for missing columns
  // can be checked apart from the results.
  const QStringList gecici =
      o.Satirlar(Ygs(), "TGecici", {"E_Kt", "E_CevTur", "E_CevMat", "E_CevSos", "E_GrNo"});
  EXPECT_EQ(gecici.first(), "A| | | | ");
  EXPECT_EQ(gecici.last(), "A|ABABA| | | ");
  // A booklet column holding a blank also becomes "A", as the second sheet shows. "BBB" in booklet
  // "b" has 3 rights; had the keys of booklet A been taken, it would have had 3 wrongs.
  EXPECT_EQ(Sonuclar({"E_KT", "E_CEVTUR", "E_Grno", "E_TD", "E_TY"}),
            QStringList({"A| | |0|0", "A|" + Pad("AA", 50) + "|101|2|0",
                         "b|" + Pad("BBB", 50) + "|101|3|0", "a|" + Pad("A", 50) + "|101|1|0",
                         "A|ABABA| |3|2"}));
}

TEST_F(TaniDegerlendirme, NamesFromTheListsWithoutTheSheetsTrailingBlanks) {
  // Switches the source of the name from the sheet to the student list, which is why a student
  // missing there ends up with a blank name although the sheet carries one.
  o.oturum.ayarlar.IsimlerDosyadan = true;
  startup::TabloOlustur(*o.oturum.VeriTabaniDbs, startup::OgrenciDuzeni());
  DbsTaniOrtami::SatirYaz(*o.oturum.VeriTabaniDbs->OpenRecordset("Ogrenci"), "E_DERNO", "E_DERNO",
                          "00123", {{"E_Grno", "7"}, {"E_Adi", QStringLiteral("LİSTEDEKİ AD")}});
  auto g = Ygs().OpenRecordset("Gruplar");
  DbsTaniOrtami::SatirYaz(*g, "E_Grno", "E_GrNo", "7", {{"E_GrAd", "8-A"}});
  g.reset();
  ASSERT_EQ(Calistir({Kagit("00123", {"", "", "", ""}, "A", "7"),
                      Kagit("00124", {"", "", "", ""}, "A", "7"),
                      Kagit("00123", {"", "", "", ""}, "A", "8")})
                .sonuc,
            DegerlendirmeSonucu::Tamamlandi);
  // A student is found by group and number together: 00123 in group 8 is not the listed 00123 of
  // group 7. The group name is looked up on its own, so the unlisted 00124 still gets "8-A". The
  // listed name comes without the padding to 20 columns seen in WorkedLessons.
  EXPECT_EQ(Sonuclar({"E_Adi", "GrupAdi"}), QStringList({"LİSTEDEKİ AD|8-A", " |8-A", " | "}));
  EXPECT_EQ(o.durumlar.last(),
            kTamam + "2 kağıdın öğrencisi öğrenci listesinde bulunamadı: 7 00124, 8 00123");
}

// The list stores "00101" ("Öğrenci Aktar" fills the number with zeros), the sheet's ten columns
// hold what was marked: the same number finds its name whatever its zeros and blanks; a number
// with a letter in it is a code, matched as it stands.
TEST_F(TaniDegerlendirme, ASheetsNumberFindsTheListedStudentOfTheSameNumber) {
  o.oturum.ayarlar.IsimlerDosyadan = true;
  startup::TabloOlustur(*o.oturum.VeriTabaniDbs, startup::OgrenciDuzeni());
  auto ogr = o.oturum.VeriTabaniDbs->OpenRecordset("Ogrenci");
  DbsTaniOrtami::SatirYaz(*ogr, "E_DERNO", "E_DERNO", "00101",
                          {{"E_Grno", "7"}, {"E_Adi", QStringLiteral("ZEHRA ÖZ")}});
  DbsTaniOrtami::SatirYaz(*ogr, "E_DERNO", "E_DERNO", "10A",
                          {{"E_Grno", "7"}, {"E_Adi", QStringLiteral("HARFLİ NO")}});
  ogr.reset();
  // "1010" shows that zeros are dropped in front but never behind, and "010A" that they are not
  // dropped at all once a letter is present, since "10A" is in the list.
  const struct {
    const char* no;  // as the sheet's ten columns hold it
    const char* ad;  // " ": not found
  } durumlar[] = {
      {"101", "ZEHRA ÖZ"},   {"00101", "ZEHRA ÖZ"},  {"0101 ", "ZEHRA ÖZ"}, {"0000000101", "ZEHRA ÖZ"},
      {"   101", "ZEHRA ÖZ"}, {"1010", " "},         {"00102", " "},       {"10A", "HARFLİ NO"},
      {"010A", " "},
  };
  std::vector<TaniKagit> kagitlar;
  QStringList beklenen;
  for (const auto& d : durumlar) {
    kagitlar.push_back(Kagit(QString::fromUtf8(d.no), {"", "", "", ""}, "A", "7"));
    beklenen << QString::fromUtf8(d.ad);
  }
  ASSERT_EQ(Calistir(kagitlar).sonuc, DegerlendirmeSonucu::Tamamlandi)
      << o.dialogs->messages().join(" / ").toStdString();
  EXPECT_EQ(Sonuclar({"E_Adi"}), beklenen);
  // The missing students are named in the order of the sheets, as group and number, with the
  // number as marked: "00102" keeps its zeros here.
  EXPECT_EQ(o.durumlar.last(),
            kTamam + "3 kağıdın öğrencisi öğrenci listesinde bulunamadı: 7 1010, 7 00102, 7 010A");
}

// Lesson 1 places the sheets 1 to 4 overall; inside the group of sheets 1, 3 and 4 they rank 1, 2,
// 3, while sheet 2 is alone in group 13 and first. The fen ranks come out reversed, 4 to 1, as
// every sheet has the same value there. gder_top stays null.
TEST_F(TaniDegerlendirme, RanksOverallAndInGroups) {
  // Lesson 1 rights 10, 8, 6, 4; groups that differ in letter case only are one group.
  ASSERT_EQ(Calistir({Kagit("1", {QString(10, 'A'), "", "", ""}, "A", "12a"),
                      Kagit("2", {QString(8, 'A'), "", "", ""}, "A", "13"),
                      Kagit("3", {QString(6, 'A'), "", "", ""}, "A", "12A"),
                      Kagit("4", {QString(4, 'A'), "", "", ""}, "A", "12a")})
                .sonuc,
            DegerlendirmeSonucu::Tamamlandi);
  // Fen is a tie everywhere: the later sheet first.
  EXPECT_EQ(Sonuclar({"der_tur", "gder_tur", "der_top", "der_fen", "gder_fen", "gder_top"}),
            QStringList({"1|1|1|4|3|<null>", "2|1|2|3|1|<null>", "3|2|3|2|2|<null>",
                         "4|3|4|1|1|<null>"}));
}

// Each stop shows its message, leaves every table exactly as it was (no rows of the sheets before
// a faulty one either) and never shows the completion text.
TEST_F(TaniDegerlendirme, StopsChangeNothing) {
  // Gives the tables an earlier result to lose; against empty tables the snapshots below would
  // prove much less.
  ASSERT_EQ(Calistir({Kagit("1", {"A", "", "", ""})}).sonuc, DegerlendirmeSonucu::Tamamlandi);
  const QString yeni = o.TaniDosyaYaz({TaniSatiri(Kagit("2", {"AB", "", "", ""})),
                                       TaniSatiri(Kagit("3", {"AB", "", "", ""})),
                                       TaniSatiri(Kagit("4", {"AB", "AAB", "", ""}))},
                                      "yeni.dat");
  // The sheet with the booklet under test comes second, after a good one, so a run that wrote rows
  // as it went would leave the first behind and be caught.
  auto kitapcikli = [&](const char* kt) {
    return o.TaniDosyaYaz({TaniSatiri(Kagit("2", {"A", "", "", ""})),
                           TaniSatiri(Kagit("3", {"A", "", "", ""}, kt))},
                          QString(kt) + ".dat");
  };
  const QString c = kitapcikli("C"), dokuz = kitapcikli("9"), b = kitapcikli("b");
  const QString bos = o.TaniDosyaYaz({"", ""}, "bos.dat");
  const QString yok = o.klasor.file("yok.dat");
  // Returns a function instead of writing at once, because the table of cases is built before the
  // first case runs. The constants are captured by copy, as the argument is gone by then.
  auto sabit = [this](std::map<QString, db::Value> d) { return [this, d] { o.TaniSabitYaz("5", d); }; };
  auto sabitGeri = [this] { o.TaniSabitYaz("5"); };
  auto sil = [](db::Recordset& t, const char* index) {
    t.SetIndex(index);
    ASSERT_TRUE(t.Seek({"5"}));
    ASSERT_TRUE(t.Delete());
  };
  const std::array<QString, 4> a = {QString(20, 'A'), QString(20, 'A'), QString(20, 'A'), QString(20, 'A')};
  const std::array<QString, 4> bAnahtari = {QString(20, 'B'), QString(20, 'B'), QString(20, 'B'),
                                             QString(20, 'B')};
  auto anahtarGeri = [=, this] {
    o.TaniAnahtarYaz("5", 'A', a);
    o.TaniAnahtarYaz("5", 'B', bAnahtari);
  };
  const QString sabitYok = "Bu sınava ait sabit değerler girilmemiş." + ui::SatirSonu +
                           "Bilgileri girdikten sonra tekrar değerlendirin.";
  const QString anahtarYok = "Cevap anahtarlarını kontrol edin. Tekrar değerlendirin.";
  const auto anahtarsiz = [&](const char* kitapcik) {
    return QString("%1 kitapçığının cevap anahtarı girilmemiş.").arg(kitapcik) + ui::SatirSonu +
           anahtarYok;
  };
  auto kitapcikHatasi = [](const char* kt) {
    return QString("3 numaralı ÖĞRENCİ 3 isimli öğrencinin kitapçık türü (\"%1\") hatalı.").arg(kt) +
           ui::SatirSonu + "Kitapçık türünü düzeltip tekrar değerlendirin.";
  };
  // The flags follow the order of the run's checks: constants first, then whether the file exists,
  // then the question about the earlier results, and after that the sheets and keys. So
  // soruSorulur is true just where a case passes the question with Ok.
  const struct {
    const char* ad;
    std::function<void()> hazirla;
    QString dosya;
    bool soruSorulur;
    QString mesaj;
    bool sabitlerAcilir;
    std::function<void()> geriAl;
  } durumlar[] = {
      {"no constants row",
       [&] {
         // Writes a row for exam 6 before deleting that of exam 5, so the table is not empty. An
         // empty table is another stop, whose first sentence has no full stop; see
         // EmptyConstantsTable.
         o.TaniSabitYaz("6");
         sil(*o.oturum.TabloSabit7, "S_NO");
       },
       yeni, false, sabitYok, true, sabitGeri},
      {"empty penalty", sabit({{"DY", db::Value()}}), yeni, false, BosKutularMesaji({kCeza}), true,
       sabitGeri},
      {"missing file", [] {}, yok, false, yok + " isimli dosya bulunamadı", false, [] {}},
      {"no sheet", [] {}, bos, true,
       bos + " isimli dosyada okunmuş kağıt yok." + ui::SatirSonu + "Önceki sonuçlar değiştirilmedi.",
       false, [] {}},
      {"declined re-evaluation", [] {}, yeni, false, "", false, [] {}},
      {"no key row", [&] { sil(*o.oturum.TabloCevap7, "S_NO"); }, yeni, true, anahtarYok, false,
       anahtarGeri},
      {"key row without keys",
       [&] {
         // Here the row exists but its keys are empty, which names the booklet; a deleted row
         // gives just the general message.
         o.TaniAnahtarYaz("5", 'A', {QString(), QString(), QString(), QString()});
         o.TaniAnahtarYaz("5", 'B', {QString(), QString(), QString(), QString()});
       },
       yeni, true, anahtarsiz("A"), false, anahtarGeri},
      // Keys typed for booklet A only: the booklet-b sheet is not scored as all wrong.
      {"keys for booklet A only",
       [&] { o.TaniAnahtarYaz("5", 'B', {QString(), QString(), QString(), QString()}); }, b, true,
       anahtarsiz("B"), false, anahtarGeri},
      // The third sheet is the first to mark question 3 of lesson 2.
      {"faulty key character",
       [&] { o.TaniAnahtarYaz("5", 'A', {a[0], "AAZ", a[2], a[3]}); }, yeni, true,
       "Cevap anahtarında hatalı giriş." + ui::SatirSonu +
           "Lütfen cevap anahtarlarını kontrol edin. Tekrar değerlendirin." + ui::SatirSonu +
           "4 numaralı ÖĞRENCİ 4 isimli öğrencinin kağıdı, Ders2 testinin 3. sorusu.",
       false, anahtarGeri},
      {"booklet C", [] {}, c, true, kitapcikHatasi("C"), false, [] {}},
      {"booklet 9", [] {}, dokuz, true, kitapcikHatasi("9"), false, [] {}},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    d.hazirla();
    // Taken after hazirla, so that what the case itself changed does not count as a change made by
    // the run.
    const QStringList once = o.Goruntu();
    o.dialogs->clear();
    if (d.soruSorulur) o.dialogs->Answer(ui::Answer::Ok);
    EXPECT_NE(o.Tani(d.dosya).sonuc, DegerlendirmeSonucu::Tamamlandi);
    EXPECT_EQ(o.dialogs->messages(), d.mesaj.isEmpty() ? QStringList() : QStringList{d.mesaj});
    // An Ok left over would mean that the run stopped before it reached the question.
    EXPECT_EQ(o.dialogs->pendingAnswers(), 0);
    EXPECT_EQ(o.Goruntu(), once);
    EXPECT_FALSE(o.durumlar.contains(kTamam));
    // The filter drops "dosyaSor", which depends on how far a case got, and keeps the two entries
    // that end in "Ac".
    EXPECT_EQ(o.olaylar.filter("Ac"),
              d.sabitlerAcilir ? QStringList({"kilidiAc", "sabitlerAc"}) : QStringList{"kilidiAc"});
    // The cases share one database, so each must undo its preparation or the next would stop for
    // the wrong reason.
    d.geriAl();
  }
}

// Uses a bare DbsTaniOrtami, because the fixture's SetUp would write a constants row. The run
// stops before it asks for a file, hence no "dosyaSor" among the events.
TEST(TaniDegerlendirmeBos, EmptyConstantsTable) {
  DbsTaniOrtami o;
  ASSERT_TRUE(o.ok());
  const QStringList once = o.Goruntu();
  EXPECT_EQ(o.Tani(o.TaniDosyaYaz({TaniSatiri(Kagit("1", {"A", "", "", ""}))})).sonuc,
            DegerlendirmeSonucu::Durdu);
  EXPECT_EQ(o.dialogs->messages(), QStringList{"Bu sınava ait sabit değerler girilmemiş" + ui::SatirSonu +
                                               "Bilgileri girdikten sonra tekrar değerlendirin."});
  EXPECT_EQ(o.olaylar, QStringList({"kilidiAc", "sabitlerAc"}));
  EXPECT_EQ(o.Goruntu(), once);
}

TEST(TaniTablosu, CreatedOnceWithItsLayout) {
  testsupport::TempFolder klasor;
  auto vt = db::Database::Create(klasor.file("ygs.mdb"));
  ASSERT_TRUE(vt);
  ASSERT_TRUE(scoring::TaniTablosuOlustur(*vt, "tani5"));
  const std::optional<db::TableDef> t = vt->GetTableDef("tani5");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->fields.size(), 56u);
  EXPECT_EQ(t->indexes.size(), 21u);
  auto r = vt->OpenRecordset("tani5");
  EXPECT_TRUE(r->SetIndex("E_TC"));  // the chooser's "TC Kimlik No"
  ASSERT_TRUE(r->AddNew());
  ASSERT_TRUE(r->Set("E_Matpuan", 1.5));
  ASSERT_TRUE(r->Update());
  r.reset();
  // Creating the table again must fail and leave it alone; the row added above, counted next,
  // would be lost if it were dropped and rebuilt.
  EXPECT_FALSE(scoring::TaniTablosuOlustur(*vt, "tani5"));
  EXPECT_EQ(vt->OpenRecordset("tani5")->RecordCount(), 1);
}

}  // namespace
}  // namespace scoringtest

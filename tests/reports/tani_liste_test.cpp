// The TANI chooser and lists: which index and which window each sort and button give, the
// lesson names and counts of the exam's constants row, the blank counts computed while the lines
// format, the lists grouped by class, and the menu lock on every way out.
#include "reports/tani_liste.h"

#include <QComboBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ornek_sinav.h"
#include "platform/ui/scripted_dialogs.h"
#include "reports/logo.h"
#include "reports/rapor_gorevleri.h"
#include "reports/tani_listeleri.h"
#include "startup/oturum.h"
#include "support/bul.h"
#include "support/sahte_kabuk.h"

namespace raporlartest {
namespace {

using raporlar::TaniListe;
using sinav::SinavTuru;
using testsupport::Bul;

// Lesson slots 1..4 in the results table.
const char* const kYer[] = {"T", "M", "F", "S"};
// Score columns in the same slot order as kYer, so one index d picks matching columns from kYer,
// kPuan and kSira.
const char* const kPuan[] = {"E_TURPUAN", "E_MATPUAN", "E_FENPUAN", "E_SOSPUAN"};
// Rank columns, also by slot. The rows carry ready-made ranks, because the rank sorts name these
// columns instead of computing an order from the scores.
const char* const kSira[] = {"der_tur", "der_mat", "der_fen", "der_sos"};

// One row of the fixture's results. The tests refer to a student by position in Ogrenciler(), not
// by number.
struct TaniOgrenci {
  QString adi, grno, derno, tc;
  // Position 0 is lesson 1. A right count of -1 leaves the column unwritten in SetUp, while Net
  // counts it as 0.
  int dogru[4], yanlis[4];  // lessons 1..4; -1: no value
};
// Classes 10 and 11 interleaved. By name 1, 3, 4, 2, 0; by number 1, 3, 4, 2, 0 too but by
// identity number 1, 3, 0, 2, 4.
const std::vector<TaniOgrenci>& Ogrenciler() {
  // The expected index lists in the tests point into this vector, so moving or inserting a row
  // changes what they mean. The scores are chosen so that no lesson and no total has a tie.
  static const std::vector<TaniOgrenci> v = {
      {"YILDIRIM ECE", "11", "305", "31000000005", {12, 15, 20, 10}, {5, 5, 6, 2}},
      {"ARSLAN BURAK", "10", "301", "12000000001", {18, 10, 25, 15}, {5, 3, 5, 5}},
      {"KOÇ ŞULE", "10", "304", "45000000004", {8, 20, 14, 18}, {2, 4, 9, 1}},
      {"ÇETİN OĞUZ", "11", "302", "23000000002", {15, 12, 28, 12}, {3, 8, 2, 6}},
      {"ERDEM İLAYDA", "10", "303", "54000000003", {-1, 9, 16, 11}, {4, 2, 3, 3}},
  };
  return v;
}
// A wrong answer costs a quarter of a right one: 15 right and 5 wrong give 13.75. The -1 marker is
// raised to 0 first, so student 4 has 0 - 4/4 = -1 in lesson 1; the net itself is not held at
// zero.
double Net(const TaniOgrenci& o, int d) { return std::max(0, o.dogru[d]) - o.yanlis[d] / 4.0; }
// Five times the net, so an order by score is the same as an order by net.
double Puan(const TaniOgrenci& o, int d) { return Net(o, d) * 5; }
// The sum of the four lesson scores. For student 0 the nets 10.75, 13.75, 18.5 and 9.5 make 52.5,
// so the total is 262.5.
double Toplam(const TaniOgrenci& o) {
  double t = 0;
  for (int d = 0; d < 4; ++d) t += Puan(o, d);
  return t;
}

// Gives each test one evaluated exam: SetUp writes the five students into tani7 with their scores
// and ranks, writes the constants rows of exams 6 and 7 into sabit7, and points baglam_ at exam 7.
// The base SetUp must run first, since the tables are made in the ygs_ database it provides.
class TaniListeleri : public OrnekSinav {
 protected:
  void SetUp() override {
    OrnekSinav::SetUp();
    ASSERT_TRUE(startup::TabloOlustur(*ygs_, startup::TaniSonucDuzeni("tani7")).ok());
    auto rs = ygs_->OpenRecordset("tani7");
    ASSERT_TRUE(rs);
    const auto& ogr = Ogrenciler();
    for (size_t i = 0; i < ogr.size(); ++i) {
      const TaniOgrenci& o = ogr[i];
      ASSERT_TRUE(rs->AddNew().ok());
      rs->Set("s_no", QString("7"));
      rs->Set("E_Adi", o.adi);
      rs->Set("E_Grno", o.grno);
      rs->Set("E_DERNO", o.derno);
      rs->Set("E_TC", o.tc);
      // The class name follows the class number, so the grouped lists can be checked for both in
      // their page headers.
      rs->Set("GrupAdi", o.grno == "10" ? QString("10-A Sınıfı") : QString("11-Fen Şubesi"));
      for (int d = 0; d < 4; ++d) {
        // Skipping the field instead of writing 0 is what makes the blank count of student 4 in
        // lesson 1 come out empty rather than as a number.
        if (o.dogru[d] >= 0) rs->Set(QString("E_%1D").arg(kYer[d]), o.dogru[d]);
        rs->Set(QString("E_%1Y").arg(kYer[d]), o.yanlis[d]);
        rs->Set(QString("E_%1N").arg(kYer[d]), Net(o, d));
        rs->Set(kPuan[d], Puan(o, d));
        // Ranks need the whole class of scores, so each row gathers all five in row order and
        // takes its own entry i from the result. With five rows the repeated work does not matter.
        std::vector<double> hepsi;
        for (const auto& x : ogr) hepsi.push_back(Puan(x, d));
        rs->Set(kSira[d], Siralar(hepsi)[i]);
      }
      std::vector<double> toplamlar;
      for (const auto& x : ogr) toplamlar.push_back(Toplam(x));
      rs->Set("E_TOPPUAN", Toplam(o));
      // The total is ranked the same way. The totals before the factor of five are 52.5, 63.5, 56,
      // 62.25 and 33, which gives ranks 4, 1, 3, 2, 5.
      rs->Set("der_top", Siralar(toplamlar)[i]);
      ASSERT_TRUE(rs->Update().ok());
    }
    // Two exams in the constants: the chooser must read exam 7's row.
    for (const db::TableDef& t : startup::LysTaniTablolari()) {
      // Only this one definition is taken from the list; the other tables in it are not created
      // here.
      if (t.name == "sabit7") {
        ASSERT_TRUE(startup::TabloOlustur(*ygs_, t).ok());
      }
    }
    auto s = ygs_->OpenRecordset("sabit7");
    ASSERT_TRUE(s);
    // Exam 6 is written first and differs in its first lesson's name and in the first three
    // counts. Reading the first row instead of the matching one would therefore show Edebiyat and
    // 40.
    for (const char* no : {"6", "7"}) {
      const bool yedi = QString(no) == "7";
      ASSERT_TRUE(s->AddNew().ok());
      s->Set("S_NO", QString(no));
      s->Set("TurSS", yedi ? 20 : 40);
      s->Set("MatSS", yedi ? 20 : 40);
      s->Set("FenSS", yedi ? 30 : 40);
      s->Set("SosSS", 20);
      s->Set("Ders1", yedi ? QString("Türkçe") : QString("Edebiyat"));
      s->Set("Ders2", QString("Matematik"));
      s->Set("Ders4", QString("Sosyal Bilgiler"));  // lesson 3 has no name
      ASSERT_TRUE(s->Update().ok());
    }
    // The exam number selects the results table and the constants row, while the other two values
    // end up in the page heading. All three are text.
    baglam_.SinavNoTANI = "7";
    baglam_.KurumTANI = "Atatürk Ortaokulu";
    baglam_.TarihTANI = "12.03.2010";
  }
  // Turns positions in Ogrenciler() into the names a list should print, in the given order.
  static QStringList Adlar(std::initializer_list<int> sira) {
    QStringList v;
    for (int i : sira) v << Ogrenciler()[size_t(i)].adi;
    return v;
  }
};

// The second argument is right plus wrong. Reading the number at the start makes "25 soru" count
// as 25, and text without one counts as 0. More answers than questions, 20 against 23, give 0 and
// not -3.
TEST_F(TaniListeleri, TheBlankRuleTakesTheNumberAtTheStartOfTheCountAndNeverGoesBelowZero) {
  struct Case {
    const char* sayi;
    // A missing or non-numeric value must give an empty string, not "0": without an answer count
    // the number of blanks is unknown.
    QVariant dogruYanlis;
    const char* bos;
  } cases[] = {{"20", 17.0, "3"},     {" 20", 20.0, "0"},     {"20", 23.0, "0"},
               {"", 12.0, "0"},       {"abc", 5.0, "0"},      {"25 soru", 0.0, "25"},
               {"12.5", 10.0, "2.5"}, {"20", QVariant(), ""}, {"20", QString("x"), ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(raporlar::BosSayisi(c.sayi, c.dogruYanlis), QString(c.bos))
        << c.sayi << " " << c.dogruYanlis.toString().toStdString();
  }
}

// SeciliDers is the lesson slot as a digit here. With tum set the total is used and the lesson is
// ignored, which is why "Türkçe" and "" both work in those cases.
TEST_F(TaniListeleri, TheSortOfEachEntryAndButton) {
  struct Case {
    const char* metin;
    const char* ders;
    bool tum;
    const char* alan;
    // 1 when the sort puts classes together, 0 for a plain order.
    short gruplu;
  } cases[] = {{"Adı Soyadı", "2", false, "E_Adi", 0},
               {"Öğrenci No", "1", false, "E_DERNO", 0},
               {"Puan", "2", false, "der_mat", 0},
               {"Puan (Grup)", "3", false, "GrupFen", 1},
               // Identity numbers mix the classes: the plain list.
               {"TC Kimlik No", "4", false, "E_TC", 0},
               {"Puan", "Türkçe", true, "der_top", 0},
               {"Puan (Grup)", "", true, "GrupTop", 1},
               // An entry that needs a lesson without one, or no entry at all: kept.
               {"Puan", "Türkçe", false, "onceki", 0},
               {"puan", "1", false, "onceki", 1}};
  for (const Case& c : cases) {
    raporlar::RaporSecimleri s;
    // The field and the flag start with values that the tested sorts do not choose, so a value
    // left alone can be told from one that was set.
    s.SiralamaAlani = "onceki";
    s.GrupluSiralama = 1;
    s.SeciliDers = c.ders;
    raporlar::SiralaTani(c.metin, s, c.tum);
    // The last two cases differ. "Puan" without a usable slot keeps the old field but still clears
    // the group flag; "puan" in lower case matches no entry and keeps both.
    EXPECT_EQ(s.SiralamaAlani, c.alan) << c.metin << " " << c.ders;
    EXPECT_EQ(s.GrupluSiralama, c.gruplu) << c.metin << " " << c.ders;
    // The heading takes the chosen text even when the text matches no sort.
    EXPECT_EQ(s.SiralamaBasligi, c.metin);
  }
}

TEST_F(TaniListeleri, EachLessonListPrintsItsBlanksAgainstItsOwnCount) {
  raporlar::RaporSecimleri s;
  raporlar::SiralaTani("Adı Soyadı", s);
  // SeciliDers serves two purposes in turn: SiralaTani reads it as a slot digit, and the list
  // prints it as the lesson name. A test that needs both has to sort first and put the name in
  // afterwards.
  s.SeciliDers = "Türkçe";
  // The leading space is deliberate. The blanks are still computed from 20, while Text8 prints the
  // count exactly as it stands.
  baglam_.Soru(SinavTuru::TANI)["SoruTur"] = " 20";
  baglam_.Soru(SinavTuru::TANI)["SoruMat"] = "";  // never set: every blank 0
  report::PreviewWindow* w =
      raporlar::TaniListeGoster(1, false, baglam_, s, klasor_.path(), nullptr);
  ASSERT_NE(w, nullptr);
  const auto& l = w->viewer()->Layout();
  EXPECT_EQ(Degerler(w, "{Dersler.E_Adi}"), Adlar({1, 3, 4, 2, 0}));
  // 18+5, 15+3, (none)+4, 8+2, 12+5 against 20; the line without a right count stays empty.
  EXPECT_EQ(l.Texts("Text10"), QStringList({"0", "2", "", "10", "3"}));
  EXPECT_EQ(l.Texts("Text8"), QStringList({" 20"}));
  EXPECT_EQ(l.Texts("Text5"), QStringList({"Türkçe"}));
  EXPECT_EQ(l.Texts("Text31"), QStringList({"Adı Soyadı"}));
  EXPECT_EQ(l.Texts("Text19"), QStringList({"Atatürk Ortaokulu"}));
  EXPECT_EQ(l.Texts("Text32"), QStringList({"12.03.2010 tarihinde yapılan 7 numaralı sınav"}));
  EXPECT_TRUE(l.Find("Field11").empty());  // the hidden right-plus-wrong never prints
  EXPECT_EQ(Degerler(w, "RecordNumber"), QStringList({"1", "2", "3", "4", "5"}));
  w->close();
  // Lesson 2 has a right count for all five students, so the empty question count alone decides
  // the result and each line prints 0, not an empty field.
  w = raporlar::TaniListeGoster(2, false, baglam_, s, klasor_.path(), nullptr);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->viewer()->Layout().Texts("Text10"), QStringList(5, "0"));

  // All four lessons: lesson 3 against 30, lesson 4 against 20, on the same line.
  baglam_.Soru(SinavTuru::TANI)["SoruFen"] = "30";
  // Lesson 2 keeps its empty count, so one line shows both kinds: lessons 1, 3 and 4 have real
  // blanks and Text45 stays at 0.
  baglam_.Soru(SinavTuru::TANI)["SoruSos"] = "20";
  baglam_.TaniDers3 = "Fen Bilimleri";
  // Index 0 is the list with all four lessons; 1 to 4 give the list of a single lesson.
  w = raporlar::TaniListeGoster(0, false, baglam_, s, klasor_.path(), nullptr);
  ASSERT_NE(w, nullptr);
  const auto& t = w->viewer()->Layout();
  EXPECT_EQ(w->objectName(), "PreListeT");
  EXPECT_EQ(t.Texts("Text10"), QStringList({"0", "2", "", "10", "3"}));
  // In name order the answers of lesson 3 add up to 30, 30, 19, 23 and 26, which leaves 0, 0, 11,
  // 7 and 4 of 30. Text47 does the same for lesson 4 against 20.
  EXPECT_EQ(t.Texts("Text46"), QStringList({"0", "0", "11", "7", "4"}));
  EXPECT_EQ(t.Texts("Text47"), QStringList({"0", "2", "6", "1", "8"}));
  EXPECT_EQ(t.Texts("Text45"), QStringList(5, "0"));
  EXPECT_EQ(t.Texts("Text11"), QStringList({"Fen Bilimleri"}));
  EXPECT_EQ(t.Texts("Text40"), QStringList({"30"}));
  // The formula averages the lesson 3 scores of all five students: 92.5, 118.75, 58.75, 137.5 and
  // 76.25 make 483.75, and a fifth of that is 96.75. Formatting the expected value with the
  // report's own function keeps the decimal sign out of the comparison.
  EXPECT_EQ(t.Texts(Nesne(*w->report(), "{@PuanOrtF}")), QStringList({report::FormatNumber(
                                                             [] {
                                                               double x = 0;
                                                               for (const auto& o : Ogrenciler())
                                                                 x += Puan(o, 2);
                                                               return x / 5;
                                                             }(),
                                                             2, false)}));
}

TEST_F(TaniListeleri, TheGroupedListClosesEachClassWithItsAverageAndNamesItOnThePage) {
  raporlar::RaporSecimleri s;
  // The digit is needed only while SiralaTani picks the lesson 3 ranks within the class. It is
  // cleared again before the list opens, so it is not taken for a lesson name.
  s.SeciliDers = "3";
  raporlar::SiralaTani("Puan (Grup)", s);
  s.SeciliDers = "";
  report::PreviewWindow* w =
      raporlar::TaniListeGoster(3, true, baglam_, s, klasor_.path(), nullptr);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->objectName(), "PreListeT3G");
  // Fen ranks: 3 (28/2) 1, 1 (25/5) 2, 0 (20/6) 3, 4 (16/3) 4, 2 (14/9) 5.
  EXPECT_EQ(Degerler(w, "{Dersler.E_Adi}"), Adlar({1, 4, 2, 3, 0}));
  // The record number runs on through both classes and does not start again at 1.
  EXPECT_EQ(Degerler(w, "RecordNumber"), QStringList({"1", "2", "3", "4", "5"}));
  // Mean lesson 3 score of the given students, formatted as the report does it. Class 10 gives
  // 253.75 / 3 and class 11 gives 230 / 2 = 115.
  auto ort = [](std::initializer_list<int> v) {
    double t = 0;
    for (int i : v) t += Puan(Ogrenciler()[size_t(i)], 2);
    return report::FormatNumber(t / double(v.size()), 2, false);
  };
  const auto& l = w->viewer()->Layout();
  EXPECT_EQ(l.Texts("Field10"), QStringList({ort({1, 4, 2}), ort({3, 0})}));
  EXPECT_EQ(l.Texts("Text33").size(), 2);
  // The classes come whole in this sort: each starts a page, whose header names it.
  ASSERT_EQ(l.PageCount(), 2);
  EXPECT_EQ(l.Texts("Field13"), QStringList({"10", "11"}));
  EXPECT_EQ(l.Texts("Field14"), QStringList({"10-A Sınıfı", "11-Fen Şubesi"}));
  // The order over the whole list could be right with a class split across pages, so the names are
  // collected page by page, by the report object that printed them.
  for (int p = 0; p < 2; ++p) {
    QStringList adlar;
    for (const auto& i : l.pages[size_t(p)].items)
      if (i.object == Nesne(*w->report(), "{Dersler.E_Adi}")) adlar << i.text;
    EXPECT_EQ(adlar, p == 0 ? Adlar({1, 4, 2}) : Adlar({3, 0})) << p;
  }
}

TEST_F(TaniListeleri, TheGroupedListExportsAReadablePdf) {
  // SINAV_RAPOR_ORNEK_KLASORU keeps the PDF there, to look at it.
  QTemporaryDir gecici;
  // Without the variable the PDF goes into a temporary folder that is removed when the test ends.
  const QString klasor = qEnvironmentVariableIsSet("SINAV_RAPOR_ORNEK_KLASORU")
                             ? qEnvironmentVariable("SINAV_RAPOR_ORNEK_KLASORU")
                             : gecici.path();
  raporlar::RaporSecimleri s;
  s.SeciliDers = "2";
  raporlar::SiralaTani("Puan (Grup)", s);
  s.SeciliDers = "Matematik";
  baglam_.Soru(SinavTuru::TANI)["SoruMat"] = " 20";
  report::PreviewWindow* w =
      raporlar::TaniListeGoster(2, true, baglam_, s, klasor_.path(), nullptr);
  ASSERT_NE(w, nullptr);
  const QString pdf = klasor + "/ListeT2G.pdf";
  ASSERT_TRUE(w->viewer()->ExportPdf(pdf).ok());
  QProcess p;
  // The trailing "-" sends the text to standard output. If pdftotext cannot run, that output is
  // empty and the checks below fail, so the tool must be installed.
  p.start("pdftotext", {"-layout", pdf, "-"});
  p.waitForFinished(30000);
  const QString metin = QString::fromUtf8(p.readAllStandardOutput());
  for (const char* beklenen : {"Atatürk Ortaokulu", "12.03.2010 tarihinde yapılan 7 numaralı sınav",
                               "SIRALAMA ŞEKLİ", "Puan (Grup)", "DERS ADI", "Matematik",
                               "SORU SAYISI", "10-A Sınıfı", "KOÇ ŞULE", "ORTALAMALAR"})
    EXPECT_TRUE(metin.contains(QString::fromUtf8(beklenen))) << beklenen;
  // The four lessons side by side, on landscape paper.
  w->close();
  baglam_.TaniDers1 = "Türkçe";
  // A long lesson name, to see that it still prints in the narrow columns. Only its last word is
  // searched for, so a line break between the words does no harm.
  baglam_.TaniDers4 = "T.C. İnkılap Tarihi ve Atatürkçülük";
  w = raporlar::TaniListeGoster(0, false, baglam_, s, klasor_.path(), nullptr);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->viewer()->ExportPdf(klasor + "/ListeT.pdf").ok());
  // The same QProcess can be started again because the first run has been waited for.
  p.start("pdftotext", {"-layout", klasor + "/ListeT.pdf", "-"});
  p.waitForFinished(30000);
  const QString tum = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(tum.contains("Atatürkçülük") && tum.contains("Türkçe") && tum.contains("ÇETİN OĞUZ"));
}

// The chooser as the user reaches it, on a fake main window.
class TaniSecici : public TaniListeleri {
 protected:
  // The shell gets its context after the base SetUp has filled in exam 7. From then on the chooser
  // works with kabuk_.baglam, so the tests below change that one and not baglam_.
  void SetUp() override {
    TaniListeleri::SetUp();
    oturum_.programKlasoru = klasor_.path();
    kabuk_.baglam = baglam_;
    kabuk_.Pencere()->show();
    raporlar::GorevleriKaydet(kabuk_);
  }
  void TearDown() override {
    // A chooser takes its modal previews with it, so the list is read before anything goes.
    QList<QPointer<TaniListe>> secenler;
    // The pointers are guarded: if deleting one chooser takes another with it, the entry turns
    // null and deleting it does nothing.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* t = qobject_cast<TaniListe*>(w)) secenler << t;
    for (const QPointer<TaniListe>& t : secenler) delete t.data();
    // The logo rule set during registration is dropped while oturum_ still exists, so it cannot be
    // asked after the session is gone.
    raporlar::LogoKuraliniKaydet(nullptr);
    TaniListeleri::TearDown();
  }
  // Opens the chooser through the registered routine, with the menu locked beforehand so that the
  // tests can see who unlocks it. Only a visible chooser counts, since a closed one may linger
  // until its deferred delete. Returns null if none came up.
  TaniListe* Ac() {
    kabuk_.MenuKilitle();
    kabuk_.gorevler.KarneVeListelerAc[SinavTuru::TANI]();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* t = qobject_cast<TaniListe*>(w); t && t->isVisible()) return t;
    return nullptr;
  }
  // Declared before kabuk_, which is constructed with it, and therefore destroyed after it.
  startup::Oturum oturum_;
  testsupport::SahteKabuk kabuk_{oturum_};
};

TEST_F(TaniSecici, EachSortAndButtonOpensItsListInItsOrder) {
  TaniListe* c = Ac();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->windowTitle(), "TANI Listeler");
  EXPECT_EQ(c->windowModality(), Qt::WindowModal);
  EXPECT_EQ(c->parentWidget(), kabuk_.Pencere());
  EXPECT_EQ(c->palette().color(QPalette::Window), QColor(0, 0, 0xC0));
  struct Case {
    const char* metin;
    const char* dugme;
    const char* pencere;
    const char* alan;
    // Positions in the expected order. An empty list means the order is worked out from the totals
    // in the loop.
    std::vector<int> sira;
  } cases[] = {
      // Matematik nets: 2 19, 0 13,75, 3 10, 1 9,25, 4 8,5.
      {"Puan", "Command12", "PreListeT2", "der_mat", {2, 0, 3, 1, 4}},
      {"Puan (Grup)", "Command15", "PreListeT3G", "GrupFen", {1, 4, 2, 3, 0}},
      {"TC Kimlik No", "Command48", "PreListeT1", "E_TC", {1, 3, 0, 2, 4}},
      {"Öğrenci No", "Command29", "PreListeT4", "E_DERNO", {1, 3, 4, 2, 0}},
      {"Puan", "Command32", "PreListeT", "der_top", {}},
      {"Puan (Grup)", "Command32", "PreListeT", "GrupTop", {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.pencere);
    // Set to another value first, so the 0 expected after the click proves that opening a list
    // resets it.
    raporlar::Secimler().ListeSutunModu = 2;
    // The sort is read when the button is clicked, so the entry has to be chosen before the click.
    Bul<QComboBox>(c, "Combo4")->setCurrentText(k.metin);
    Bul<QPushButton>(c, k.dugme)->click();
    report::PreviewWindow* w = report::PreviewWindow::Find(k.pencere);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowModality(), Qt::WindowModal);
    EXPECT_EQ(w->parentWidget(), c);
    EXPECT_EQ(raporlar::Secimler().SiralamaAlani, k.alan);
    EXPECT_EQ(raporlar::Secimler().ListeSutunModu, 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    std::vector<int> sira = k.sira;
    if (sira.empty()) {  // by the total's rank
      std::vector<double> t;
      for (const auto& o : Ogrenciler()) t.push_back(Toplam(o));
      sira.resize(t.size());
      const std::vector<int> r = Siralar(t);
      // Turns ranks into an order: student i with rank r goes to place r - 1. Ranks 4, 1, 3, 2, 5
      // become the order 1, 3, 2, 0, 4. This relies on the totals having no ties, or a place would
      // stay unfilled.
      for (size_t i = 0; i < r.size(); ++i) sira[size_t(r[i] - 1)] = int(i);
      if (QString(k.alan) == "GrupTop") {  // classes first, by the total's rank within
        // The sort must be stable to keep the rank order inside a class: 1, 3, 2, 0, 4 becomes 1,
        // 2, 4, 3, 0. Comparing the class numbers as text works because both have two digits.
        std::stable_sort(sira.begin(), sira.end(), [](int a, int b) {
          return Ogrenciler()[size_t(a)].grno < Ogrenciler()[size_t(b)].grno;
        });
      }
    }
    QStringList adlar;
    for (int i : sira) adlar << Ogrenciler()[size_t(i)].adi;
    EXPECT_EQ(Degerler(w, "{Dersler.E_Adi}"), adlar);
    const report::ReportLayout& l = w->viewer()->Layout();
    // The sort's name is in the page heading, so it is expected once per page.
    EXPECT_EQ(l.Texts("Text31"), QStringList(l.PageCount(), k.metin));
    // The last two cases open a window of the same name, so this one must be gone before the next
    // Find.
    delete w;
    // Back from the preview: the choice stays, the chooser waits, the menu stays locked.
    EXPECT_EQ(Bul<QComboBox>(c, "Combo4")->currentText(), k.metin);
    EXPECT_TRUE(c->isVisible());
    EXPECT_TRUE(kabuk_.kilitli);
  }
}

TEST_F(TaniSecici, TheFirstActivationTakesTheExamsLessonsAndCountsFromItsOwnRow) {
  // An empty name and a "0" count stand for a session that has not loaded the exam yet. Opening
  // the chooser has to fill them from the row of exam 7.
  kabuk_.baglam.TaniDers3 = "";
  kabuk_.baglam.Soru(SinavTuru::TANI)["SoruFen"] = "0";
  TaniListe* c = Ac();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(Bul<QComboBox>(c, "Combo4")->currentText(), "Adı Soyadı");
  EXPECT_EQ(Bul<QPushButton>(c, "Command48")->text(), "&Liste\nTürkçe");
  EXPECT_EQ(Bul<QPushButton>(c, "Command12")->text(), "&Liste\nMatematik");
  // Lesson 3 has no name in the constants row, so the button falls back to its number. The
  // fallback is only a caption: the list opened below prints an empty name.
  EXPECT_EQ(Bul<QPushButton>(c, "Command15")->text(), "&Liste\n3.Ders");
  EXPECT_EQ(Bul<QPushButton>(c, "Command29")->text(), "&Liste\nSosyal Bilgiler");
  EXPECT_EQ(kabuk_.baglam.TaniDers1, "Türkçe");
  EXPECT_EQ(kabuk_.baglam.Soru(SinavTuru::TANI)["SoruFen"], "30");
  EXPECT_EQ(kabuk_.baglam.Soru(SinavTuru::TANI)["SoruTur"], "20");
  // The lesson-3 list: no name, its own count behind the blanks.
  Bul<QPushButton>(c, "Command15")->click();
  report::PreviewWindow* w = report::PreviewWindow::Find("PreListeT3");
  ASSERT_NE(w, nullptr);
  const auto& l = w->viewer()->Layout();
  EXPECT_EQ(l.Texts("Text5"), QStringList({""}));
  EXPECT_EQ(l.Texts("Text8"), QStringList({"30"}));
  // The same blanks as against a count of 30 set by hand, here in the chooser's starting sort by
  // name.
  EXPECT_EQ(l.Texts("Text10"), QStringList({"0", "0", "11", "7", "4"}));
  EXPECT_EQ(raporlar::Secimler().SeciliDers, "");
}

TEST_F(TaniSecici, AnExamNotEvaluatedLeavesTheChooserAndEveryCloseUnlocks) {
  ui::ScopedScriptedDialogs dialogs;
  // SetUp made results for exam 7 only, so opening a list for exam 8 has to end in the message,
  // with the wait cursor gone and the chooser still usable.
  kabuk_.baglam.SinavNoTANI = "8";
  TaniListe* c = Ac();
  ASSERT_NE(c, nullptr);
  Bul<QPushButton>(c, "Command32")->click();
  EXPECT_EQ(dialogs->messages(), QStringList({report::DegerlendirilmemisMesaji()}));
  EXPECT_EQ(report::PreviewWindow::Find("PreListeT"), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(c->isVisible());
  EXPECT_TRUE(kabuk_.kilitli);
  // Moves the sort away from its first entry, so that the reopened chooser showing "Adı Soyadı"
  // proves it starts afresh.
  Bul<QComboBox>(c, "Combo4")->setCurrentText("Puan");
  c->close();  // the title bar
  // No event loop is running here, so deferred deletes have to be delivered by hand before the
  // lock is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(kabuk_.kilitli);
  c = Ac();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(Bul<QComboBox>(c, "Combo4")->currentText(), "Adı Soyadı");
  QTest::keyClick(c, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(kabuk_.kilitli);
  c = Ac();
  ASSERT_NE(c, nullptr);
  Bul<QPushButton>(c, "Command17")->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(kabuk_.kilitli);
  // Three ways out, the title bar, Escape and the button, unlock once each. A close that unlocked
  // twice would show up in this count.
  EXPECT_EQ(kabuk_.kilitAcmalar, 3);
  EXPECT_EQ(kabuk_.etkinlesmeler, 3);
}

}  // namespace
}  // namespace raporlartest

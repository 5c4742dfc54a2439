// The LYS evaluation run end to end on small exams of the four types: the type table against the
// layouts, the creators, the worked sheets, the nets, the question bound, reading by lines, the
// faulty key character, and the stops that must change nothing.
#include <gtest/gtest.h>

#include "lys_fixture.h"
#include "scoring/degerlendirme_gorevleri.h"
#include "scoring/lys_tablosu.h"

namespace scoringtest {
namespace {

using scoring::AktifDY;

// The trailing blank is part of the text. StopsChangeNothing looks for this exact string with a
// contains() on whole list elements, so a copy without the blank would match nothing and that
// check would pass for the wrong reason.
const QString kTamam = QStringLiteral("Değerlendirme işlemi tamamlandı. ");

// Gives each test a database of its own, as a new LysOrtami is built with each fixture object. The
// helpers fix the exam number at 7, so results of type 1 land in table lys17 and those of type 4
// in lys47.
class LysDegerlendirme : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so the tests can use the constants,
  // key and sheet tables without checking them again.
  void SetUp() override { ASSERT_TRUE(o.lysOk()); }

  // Writes the sheets to lys.dat, over what an earlier call left there, and evaluates them. A
  // second call for the same type finds results in place and the run asks before it goes on, so
  // such callers queue an answer first.
  DegerlendirmeRaporu Calistir(int lys, const std::vector<LysKagit>& kagitlar) {
    return o.LysCalistir(lys, "7", o.LysDosyaYaz(lys, kagitlar));
  }
  // Text comes back with its blanks kept, so an expected string has to carry the padding of each
  // field.
  QStringList Sonuc(int lys, const QStringList& alanlar) {
    return o.Satirlar(LysTuru(lys).SonucTablosu("7"), alanlar);
  }
  QString Mesajlar() { return o.dialogs->messages().join(" / "); }

  LysOrtami o;
};

TEST(LysTurleri, AgreeWithTheReaderAndTableLayouts) {
  // Record lengths with the line end, in type order: 135 for LYS1 is 133 characters of data and
  // two for CR and LF.
  const int uzunluk[4] = {135, 145, 135, 145};
  for (int lys = 1; lys <= 4; ++lys) {
    SCOPED_TRACE(lys);
    const scoring::LYSTurTanimi& t = LysTuru(lys);
    EXPECT_EQ(t.no, lys);
    EXPECT_EQ(sinav::LysNo(t.tur), lys);
    EXPECT_EQ(t.KayitUzunlugu(), uzunluk[lys - 1]);
    const startup::OptikDuzeni& optik = startup::LysOptikKaydi(lys);
    EXPECT_EQ(t.KayitUzunlugu(), optik.uzunluk + 2);
    EXPECT_EQ(optik.tablo, t.gecici);
    const db::TableDef sabit = startup::LysSabitDuzeni(lys), cevap = startup::LysCevapDuzeni(lys);
    const db::TableDef sonuc = startup::LysSonucDuzeni(lys, t.SonucTablosu("7"));
    EXPECT_EQ(sabit.name, t.sabit);
    EXPECT_EQ(cevap.name, t.cevap);
    for (const scoring::LYSDersTanimi& d : t.dersler) {
      SCOPED_TRACE(d.ad);
      // The next line but one casts this to size_t, so a negative index has to stop the test
      // first.
      const int i = optik.AlanSirasi(d.cevapAlani);
      ASSERT_GE(i, 0);
      EXPECT_EQ(optik.alanlar[size_t(i)].genislik, d.genislik);
      EXPECT_NE(sabit.FindField(d.sayiAlani), nullptr);
      for (const char* k : {"A", "B", "C", "D", "E"}) {
        // A key column is the subject's root and the booklet letter, and is as wide as the
        // subject's block so that a full key fits.
        const db::FieldDef* f = cevap.FindField(QString(d.anahtarKoku) + k);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->size, d.genislik);
      }
      // The results row keeps the judged marks and the key they were judged by, each in a column
      // as wide as the block.
      for (const char* a : {d.isaretAlani, d.dAlani}) {
        const db::FieldDef* f = sonuc.FindField(a);
        ASSERT_NE(f, nullptr) << a;
        EXPECT_EQ(f->size, d.genislik) << a;
      }
      // D, Y and N hold the right answers, the wrong ones and the net.
      for (const char* son : {"D", "Y", "N"})
        EXPECT_NE(sonuc.FindField(QString(d.sayimKoku) + son), nullptr) << son;
    }
    // Subject 1 is the widest: the positions scanned per sheet are its block.
    for (const scoring::LYSDersTanimi& d : t.dersler) EXPECT_LE(d.genislik, t.dersler[0].genislik);
  }
  EXPECT_EQ(LysTuru(4).SonucTablosu("12"), "lys412");
}

// The field and index counts are written out here instead of being taken from the layout. A layout
// that loses a field therefore fails, even though creator and layout still agree with each other.
TEST_F(LysDegerlendirme, CreatorsMakeTheTypesLayoutAndLeaveAnExistingTable) {
  const struct {
    db::Status (*olustur)(db::Database&, const QString&);
    const char* ad;
    int alan, index;
  } durumlar[] = {{scoring::LYS1TablosuOlustur, "lys17", 39, 12},
                  {scoring::LYS2TablosuOlustur, "lys27", 46, 15},
                  {scoring::LYS3TablosuOlustur, "lys37", 39, 12},
                  {scoring::LYS4TablosuOlustur, "lys47", 46, 15}};
  db::Database& vt = *o.oturum.VeriTabaniYgs;
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    ASSERT_TRUE(d.olustur(vt, d.ad));
    auto t = vt.OpenRecordset(d.ad);
    ASSERT_TRUE(t);
    // The fourth character of the name is the type: '1' in "lys17" gives 1.
    const db::TableDef beklenen = startup::LysSonucDuzeni(d.ad[3] - '0', d.ad);
    ASSERT_EQ(t->FieldCount(), d.alan);
    for (int i = 0; i < d.alan; ++i) EXPECT_EQ(t->FieldAt(i).name, beklenen.fields[size_t(i)].name);
    for (const db::IndexDef& i : beklenen.indexes) EXPECT_TRUE(t->SetIndex(i.name)) << i.name.toStdString();
    EXPECT_EQ(int(beklenen.indexes.size()), d.index);
    // This row shows whether the second creation below touches the table. It is written as "Derno"
    // and read back as "DERNO", so the recordset matches field names without regard to case.
    t->AddNew();
    t->Set("Derno", "00001");  // the name as the run writes it
    ASSERT_TRUE(t->Update());
    t.reset();
    // The name is taken now: the creator has to report failure and the one row has to remain.
    EXPECT_FALSE(d.olustur(vt, d.ad));
    t = vt.OpenRecordset(d.ad);
    EXPECT_EQ(t->RecordCount(), 1);
    EXPECT_EQ(t->Get("DERNO").toString(), "00001");
  }
}

// Judges "ACBAD" by the key "ABXF" with five questions counted. A is right, C against B is wrong,
// X counts whatever is marked, F accepts the A, and D falls on a blank key position and counts
// nothing. That is 3 right and 1 wrong, a net of 3 - 1/4 = 2.75.
TEST_F(LysDegerlendirme, WorkedLys1Sheet) {
  o.LysSabitYaz(1, "7", {{"MatSS", 5.0}});
  o.LysAnahtarYaz(1, "7", 'A', {Pad("ABXF", 50), ""});
  const LysKagit k = {"ALI", "KAYA", "  12", "00042", "A", {"ACBAD", "ABCDE"}};
  LysKagit bos = k;  // a blank booklet is booklet A
  // The stored name is the first name, a blank and the surname, so an empty first name leaves "
  // KAYA" with the blank in front.
  bos.ad = "";
  bos.kt = " ";
  const auto rapor = Calistir(1, {k, bos});
  ASSERT_EQ(rapor.sonuc, DegerlendirmeSonucu::Tamamlandi) << Mesajlar().toStdString();
  EXPECT_EQ(rapor.kagitSayisi, 2);
  EXPECT_TRUE(o.dialogs->messages().isEmpty());
  EXPECT_EQ(AktifDY, 4);
  // Marks that are wrong or stand under a blank key come back in lower case. Geometri has no key
  // here, so its five marks are all lowered yet count neither right nor wrong.
  const QString c = Pad("AcBAd", 50), g = Pad("abcde", 30);
  const QString d = Pad("ABXF", 50) + "|" + QString(30, ' ');
  EXPECT_EQ(Sonuc(1, {"s_no", "Adi", "Grno", "DERNO", "KT", "Bolum", "Kimlik", "MATD", "MATY", "MATN",
                      "GEOD", "GEOY", "GEON", "C_Say1", "C_Soz1", "D_Say1", "D_Soz1"}),
            QStringList({"7|ALI KAYA|  12|00042|A|2|12345678901|3|1|2.75|0|0|0|" + c + "|" + g + "|" + d,
                         "7| KAYA|  12|00042|A|2|12345678901|3|1|2.75|0|0|0|" + c + "|" + g + "|" + d}));
  // Nothing fills the score and rank fields.
  EXPECT_EQ(Sonuc(1, {"tt", "der_say1", "LYSMF1", "Dil2", "derM", "gderG"}),
            QStringList({"<null>|<null>|<null>|<null>|<null>|<null>",
                         "<null>|<null>|<null>|<null>|<null>|<null>"}));
  ASSERT_GE(o.durumlar.size(), 2);
  EXPECT_EQ(o.durumlar.mid(o.durumlar.size() - 2), QStringList({"Sıralama yapılıyor...", kTamam}));
  // An ordinary run asks for the file and releases the lock; the constants form is not opened.
  EXPECT_EQ(o.olaylar, QStringList({"dosyaSor", "kilidiAc"}));
}

// A missing key for one subject does not stop the run as long as the booklet has others. The 44
// Tarih marks come back lowered and uncounted, the key column is blank, and the other subjects are
// judged as usual. The 30 wrong Felsefe answers would give -7.5, but a net does not go below 0.
TEST_F(LysDegerlendirme, Lys4BookletWithoutItsTarihKey) {
  o.LysSabitYaz(4, "7");
  o.LysAnahtarYaz(4, "7", 'B', {"", QString(16, 'A'), QString(30, 'B')});
  const QString tarih = Pad("ABCDEİ", 44);
  const LysKagit k = {"AYŞE", "DEMİR", "1", "5", "B", {tarih, QString(16, 'A'), QString(30, 'C')}};
  ASSERT_EQ(Calistir(4, {k}).sonuc, DegerlendirmeSonucu::Tamamlandi) << Mesajlar().toStdString();
  EXPECT_EQ(Sonuc(4, {"TarD", "TarY", "TarN", "Cog2D", "Cog2Y", "Cog2N", "FelD", "FelY", "FelN", "C_Say1",
                      "D_Say1", "C_Soz1", "C_Soz2", "D_Soz2"}),
            QStringList({"0|0|0|16|0|16|0|30|0|" + Pad("abcdei", 44) + "|" + QString(44, ' ') + "|" +
                         QString(16, 'A') + "|" + QString(30, 'c') + "|" + QString(30, 'B')}));
}

// The key columns keep each key as it was stored: a short key is not padded to its block, an
// empty one is the blanks that judged the sheet. The counts are those of the key padded with
// blanks.
TEST_F(LysDegerlendirme, KeyColumnsHoldTheKeysAsStored) {
  o.LysSabitYaz(2, "7");
  // Three A, three B, then 24 A fill the block of 30. Against "AAAB" the first four are right and
  // the rest fall on blanks, so 4|0; against 30 A the three B are wrong, so 27|3.
  const QString marks = QString(3, 'A') + QString(3, 'B') + QString(24, 'A');
  const struct {
    const char* ad;
    QString anahtar;  // the Fizik key of booklet A
    QString dSay1;
    const char* sayim;  // FizD|FizY: a blank key position counts nothing
  } cases[] = {
      {"shorter than the block", "AAAB", "AAAB", "4|0"},
      {"padded to the block", Pad("AAAB", 30), Pad("AAAB", 30), "4|0"},
      {"ending in a blank", "AAAB ", "AAAB ", "4|0"},
      {"the whole block", QString(30, 'A'), QString(30, 'A'), "27|3"},
      {"empty", "", QString(30, ' '), "0|0"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    // The first call adds the key row and the later ones edit it. All three keys are given each
    // time, so nothing of the case before remains; the empty third one is stored as Null.
    o.LysAnahtarYaz(2, "7", 'A', {c.anahtar, "AB", QString()});
    o.dialogs->clear();
    // The first case creates the results table and is asked nothing. From the second on, the run
    // asks before it evaluates again and needs this answer.
    if (n++) o.dialogs->Answer(ui::Answer::Ok);
    ASSERT_EQ(Calistir(2, {{"A", "B", "1", "1", "A", {marks, "AB", "AB"}}}).sonuc,
              DegerlendirmeSonucu::Tamamlandi)
        << Mesajlar().toStdString();
    EXPECT_EQ(Sonuc(2, {"FizD", "FizY", "D_Say1", "KimD", "D_Soz1", "D_Soz2"}),
              QStringList{QString(c.sayim) + "|" + c.dSay1 + "|2|AB|" + QString(30, ' ')});
  }
}

TEST_F(LysDegerlendirme, NetsUnderTheRoundedPenalty) {
  // Fizik keyed "A" throughout; 20 marks "A" and 6 "B" (or 1 and 8).
  o.LysAnahtarYaz(2, "7", 'A', {QString(30, 'A'), QString(30, 'A'), QString(30, 'A')});
  // The penalty is rounded to a whole number first, halves to the even neighbour: 2.5 becomes 2
  // and 3.5 becomes 4. So 20 right and 6 wrong give 20 - 6/2 = 17 in one case and 20 - 6/4 = 18.5
  // in the other. A penalty of 0 takes nothing off, and 1 - 8/4 = -1 is raised to 0.
  const struct {
    double dy;
    int dogru, yanlis;
    double net;
    short aktif;
  } durumlar[] = {{4, 20, 6, 18.5, 4}, {0, 20, 6, 20, 0},   {2.5, 20, 6, 17, 2},
                  {3.5, 20, 6, 18.5, 4}, {4, 1, 8, 0, 4}};
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.dy);
    o.LysSabitYaz(2, "7", {{"DY", d.dy}});
    o.dialogs->clear();
    o.dialogs->Answer(ui::Answer::Ok);  // the second run on asks before it evaluates again
    // The marks fill 26 or 9 of the 30 positions. The blank ones stand under a keyed question and
    // count neither way.
    const LysKagit k = {"A", "B", "1", "1", "A", {QString(d.dogru, 'A') + QString(d.yanlis, 'B')}};
    ASSERT_EQ(Calistir(2, {k}).sonuc, DegerlendirmeSonucu::Tamamlandi) << Mesajlar().toStdString();
    EXPECT_EQ(AktifDY, d.aktif);
    EXPECT_EQ(Sonuc(2, {"FizD", "FizY", "FizN"}),
              QStringList{QStringLiteral("%1|%2|%3").arg(d.dogru).arg(d.yanlis).arg(d.net)});
  }
}

// Pins how the question count, the key and the mark together decide a position. Beyond the count a
// keyed position is left out, while a blank key position still passes its mark on in lower case.
TEST_F(LysDegerlendirme, QuestionBoundAndTheMarksString) {
  // LYS2 Fizik; the other subjects keyed and blank.
  const struct {
    const char* ad;
    db::Value sayi;
    // A skipped position adds no character to the marks string, so the string can be shorter than
    // the block. With 25 counted and an X as 28th key character, the marks come out as 25 A, "aa"
    // and "aa", 29 characters in all, and the X earns nothing.
    QString anahtar, cevap;
    QString beklenen;  // FizD|FizY|C_Say1
  } durumlar[] = {
      {"25.5 admits 25", 25.5, QString(30, 'A'), QString(30, 'A'), "25|0|" + QString(25, 'A')},
      // With the subject keyed, an empty count stops the run before the file (see
      // sabit_kontrolu_test.cpp).
      {"empty count, no key, counts nothing", db::Value(), QString(30, ' '), QString(30, 'B'),
       "0|0|" + QString(30, 'b')},
      {"a count above the block", 50.0, QString(30, 'A'), QString(30, 'B'), "0|30|" + QString(30, 'b')},
      {"blank key past the count", 25.0, Pad(QString(25, 'A'), 30), QString(30, 'A'),
       "25|0|" + QString(25, 'A') + "aaaaa"},
      {"X past the count is passed over", 25.0, Pad(QString(25, 'A'), 27) + "X  ", QString(30, 'A'),
       "25|0|" + QString(25, 'A') + "aa" + "aa"},
      {"X counts whatever the mark", 30.0, "XXF" + QString(27, 'B'), Pad(" AC", 30),
       "2|1|" + QString(" Ac") + QString(27, ' ')},
      {"lower-case mark is wrong", 30.0, QString(30, 'B'), Pad("b", 30), "0|1|b" + QString(29, ' ')},
  };
  int n = 0;
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    o.LysSabitYaz(2, "7", {{"FizSS", d.sayi}});
    // The two other subjects get full keys, since a run with unkeyed subjects would test more than
    // the bound; their marks are blank and do not enter the results compared here.
    o.LysAnahtarYaz(2, "7", 'A', {d.anahtar, QString(30, 'A'), QString(30, 'A')});
    o.dialogs->clear();
    if (n++) o.dialogs->Answer(ui::Answer::Ok);
    ASSERT_EQ(Calistir(2, {{"A", "B", "1", "1", "A", {d.cevap}}}).sonuc, DegerlendirmeSonucu::Tamamlandi)
        << Mesajlar().toStdString();
    EXPECT_EQ(Sonuc(2, {"FizD", "FizY", "C_Say1"}), QStringList{d.beklenen});
  }
}

TEST_F(LysDegerlendirme, ReadsTheFileByLines) {
  o.LysSabitYaz(3, "7");
  o.LysAnahtarYaz(3, "7", 'A', {QString(56, 'A'), QString(24, 'A')});
  const std::vector<LysKagit> uc = {{"A", "X", "1", "1", "A", {"A"}},
                                    {"B", "Y", "1", "2", "A", {"AA"}},
                                    {"C", "Z", "1", "3", "A", {"AAA"}}};
  QByteArray tam;
  for (const LysKagit& k : uc) tam += LysSatir(3, k);
  // The student number keeps the blanks that fill its five columns. TDED equals the number of A
  // marks, so a line read at a wrong offset would show in both values.
  const QStringList beklenen = {"1    |1", "2    |2", "3    |3"};
  const struct {
    const char* ad;
    // Each variant has to yield the same three sheets: the last line may lack its CR and LF, and
    // an empty line is not a sheet.
    QByteArray dosya;
  } durumlar[] = {{"whole lines", tam},
                  {"without the last line end", tam.chopped(2)},
                  {"an extra empty line", tam + "\r\n"}};
  int n = 0;
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    o.dialogs->clear();
    if (n++) o.dialogs->Answer(ui::Answer::Ok);
    // The percentages add up over runs, so they are emptied to hold those of this run alone.
    o.yuzdeler.clear();
    ASSERT_EQ(o.LysCalistir(3, "7", o.HamDosyaYaz(d.dosya, "lys3.dat")).sonuc, DegerlendirmeSonucu::Tamamlandi)
        << Mesajlar().toStdString();
    EXPECT_EQ(Sonuc(3, {"DERNO", "TDED"}), beklenen);
    // The sheet table holds this run's three sheets and none of the case before.
    EXPECT_EQ(o.Satirlar("L3Gecici", {"E_Derno"}), QStringList({"1    ", "2    ", "3    "}));
    if (n == 1) {
      // Three lines are five reads, as the record reader counted them: 20, 40, 60 in each pass.
      EXPECT_EQ(o.yuzdeler, std::vector<int>({20, 40, 60, 20, 40, 60}));
    }
  }

  // A short second line shifts nothing after it.
  o.LysSabitYaz(1, "7");
  o.LysAnahtarYaz(1, "7", 'A', {QString(50, 'A'), QString(30, 'A')});
  QByteArray b = LysSatir(1, {"BIR", "", "1", "1", "A", {"A"}});
  // Cuts the 133 characters to 120 and ends the line there. Reading by fixed record length would
  // shift the third sheet by 13; its GEOD of 4 shows that it starts at its own line.
  b += LysSatir(1, {"IKI", "", "1", "2", "A", {"AA"}}).left(120) + "\r\n";
  b += LysSatir(1, {"UC", "", "1", "3", "A", {"AAA", "AAAA"}});
  o.dialogs->clear();
  ASSERT_EQ(o.LysCalistir(1, "7", o.HamDosyaYaz(b, "lys1.dat")).sonuc, DegerlendirmeSonucu::Tamamlandi)
      << Mesajlar().toStdString();
  EXPECT_EQ(Sonuc(1, {"Adi", "DERNO", "MATD", "GEOD"}),
            QStringList({"BIR |1    |1|0", "IKI |2    |2|0", "UC |3    |3|4"}));
}

TEST_F(LysDegerlendirme, FaultyKeyCharacterNamesBookletSubjectAndQuestion) {
  o.LysSabitYaz(2, "7");
  const QString dogru(30, 'C');
  o.LysAnahtarYaz(2, "7", 'C', {dogru, dogru, dogru});
  const LysKagit k = {"ALI", "KAYA", "1", "1", "C", {dogru, dogru, dogru}};
  ASSERT_EQ(Calistir(2, {k}).sonuc, DegerlendirmeSonucu::Tamamlandi);
  // Takes the question number from 1, as the message shows it, and puts a lower-case letter there,
  // which the run does not accept as a key character.
  auto hatali = [&](QString s, int soru) {
    s[soru - 1] = QLatin1Char('c');
    return s;
  };
  const struct {
    const char* ad;
    // The marks are scanned position by position, and within a position subject by subject. A
    // fault at Kimya 2 is therefore met before one at Fizik 4, while at position 5 in both Fizik
    // comes first.
    QString fiz, kim;
    QString satir;
  } durumlar[] = {
      {"Kimya 12", dogru, hatali(dogru, 12), "Kitapçık: C Ders: Kimya, Soru No: 12"},
      {"the lower position first", hatali(dogru, 4), hatali(dogru, 2), "Kitapçık: C Ders: Kimya, Soru No: 2"},
      {"the earlier subject on a tie", hatali(dogru, 5), hatali(dogru, 5), "Kitapçık: C Ders: Fizik, Soru No: 5"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    o.LysAnahtarYaz(2, "7", 'C', {d.fiz, d.kim, dogru});
    // Taken after the faulty key is stored, so that the comparison shows changes made by the run
    // and not by the test.
    const QStringList once = o.Goruntu();
    o.dialogs->clear();
    o.dialogs->Answer(ui::Answer::Ok);
    // The first sheet has no mark where the key is faulty: only the second one stops.
    LysKagit bos = k;
    // An empty list makes LysSatir fill each subject with blanks.
    bos.cevap = {};
    EXPECT_EQ(Calistir(2, {bos, k}).sonuc, DegerlendirmeSonucu::Durdu);
    EXPECT_EQ(o.dialogs->messages(),
              QStringList{"Cevap anahtarında hatalı giriş." + ui::SatirSonu +
                          "Lütfen cevap anahtarlarını kontrol edin. Tekrar değerlendirin." + ui::SatirSonu +
                          d.satir});
    EXPECT_EQ(o.Goruntu(), once);  // the earlier results stay
  }
}

// Each stop shows its message, leaves every table exactly as it was and never shows the
// completion text.
TEST_F(LysDegerlendirme, StopsChangeNothing) {
  // Builds the results that each case below has to leave alone.
  o.LysSabitYaz(1, "7");
  const QString a50(50, 'A'), a30(30, 'A');
  o.LysAnahtarYaz(1, "7", 'A', {a50, a30});
  const LysKagit k = {"ALI", "KAYA", "1", "00001", "A", {"AB"}};
  ASSERT_EQ(Calistir(1, {k}).sonuc, DegerlendirmeSonucu::Tamamlandi);
  const QString dosya = o.LysDosyaYaz(1, {k}, "yeni.dat");
  // The faulty booklet is on the second sheet, behind a good one, so the run has already met a
  // sheet it could accept when it stops.
  auto kitapcikli = [&](const char* kt, const char* ad) {
    LysKagit b = k;
    b.kt = kt;
    return o.LysDosyaYaz(1, {k, b}, ad);
  };
  const QString bDosya = kitapcikli("b", "b.dat"), yildizDosya = kitapcikli("*", "yildiz.dat");
  // An empty line, and a line whose name and number hold nothing but NUL.
  const QString bosDosya = o.HamDosyaYaz(
      "\r\n" + QByteArray(21, '\0') + QByteArray(4, ' ') + QByteArray(5, '\0') + "\r\n", "bos.dat");
  // An ASSERT inside a lambda leaves the lambda and not the test; the case then goes on and fails
  // on its message.
  auto sabitSil = [this] {
    auto& t = *o.oturum.TabloSabit3;
    t.SetIndex("S_NO");
    ASSERT_TRUE(t.Seek({"7"}));
    ASSERT_TRUE(t.Delete());
  };
  // Adds the row again or, if it is there, sets its fields back, so it undoes both a deleted row
  // and an emptied penalty.
  auto sabitGeri = [this] { o.LysSabitYaz(1, "7"); };
  auto anahtarSil = [this] {
    auto& t = *o.oturum.TabloCevap3;
    t.SetIndex("S_No");
    ASSERT_TRUE(t.Seek({"7"}));
    ASSERT_TRUE(t.Delete());
  };
  auto anahtarGeri = [&] { o.LysAnahtarYaz(1, "7", 'A', {a50, a30}); };
  const QString m2 = "Bu sınava ait sabit değerler girilmemiş." + ui::SatirSonu +
                     "Bilgileri girdikten sonra tekrar değerlendirin.";
  const QString m5 = "Cevap anahtarlarını kontrol edin. Tekrar değerlendirin.";
  // One stop: hazirla brings the fault about, cevaplar are queued for the dialogs, and geriAl
  // restores the tables for the next case. The case without a row first stores exam 8, because an
  // empty constants table gives a different message, tested at the end.
  struct Durum {
    const char* ad;
    std::function<void()> hazirla;
    QString dosya;
    std::vector<ui::Answer> cevaplar;
    QString mesaj;  // "" for none
    bool sabitlerAc;
    std::function<void()> geriAl;
  };
  const std::vector<Durum> durumlar = {
      {"no row for the exam", [&] { o.LysSabitYaz(1, "8"); sabitSil(); }, dosya, {}, m2, true, sabitGeri},
      {"empty penalty", [&] { o.LysSabitYaz(1, "7", {{"DY", db::Value()}}); }, dosya, {},
       BosKutularMesaji({kCeza}), true, sabitGeri},
      {"cancelled dialog", [] {}, QString(), {}, "", false, [] {}},
      {"missing file", [] {}, o.klasor.file("yok.dat"), {}, o.klasor.file("yok.dat") + " isimli dosya bulunamadı",
       false, [] {}},
      {"declined re-evaluation", [] {}, dosya, {ui::Answer::Cancel}, "", false, [] {}},
      {"no sheet", [] {}, bosDosya, {ui::Answer::Ok},
       bosDosya + " isimli dosyada okunmuş kağıt yok." + ui::SatirSonu + "Önceki sonuçlar değiştirilmedi.", false,
       [] {}},
      {"no key row", anahtarSil, dosya, {ui::Answer::Ok}, m5, false, anahtarGeri},
      {"a key row without keys", [&] { anahtarSil(); o.LysAnahtarYaz(1, "7", 'A', {}); }, dosya,
       {ui::Answer::Ok}, "A kitapçığının cevap anahtarı girilmemiş." + ui::SatirSonu + m5, false,
       [&] { anahtarSil(); anahtarGeri(); }},
      {"booklet b", [] {}, bDosya, {ui::Answer::Ok},
       "00001 numaralı ALI KAYA isimli öğrencinin kitapçık türü (\"b\") hatalı." + ui::SatirSonu +
           "Kitapçık türünü düzeltip tekrar değerlendirin.",
       false, [] {}},
      {"booklet *", [] {}, yildizDosya, {ui::Answer::Ok},
       "00001 numaralı ALI KAYA isimli öğrencinin kitapçık türü (\"*\") hatalı." + ui::SatirSonu +
           "Kitapçık türünü düzeltip tekrar değerlendirin.",
       false, [] {}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    d.hazirla();
    // Has to follow hazirla, which changes the tables itself.
    const QStringList once = o.Goruntu();
    o.dialogs->clear();
    for (ui::Answer a : d.cevaplar) o.dialogs->Answer(a);
    const auto rapor = o.LysCalistir(1, "7", d.dosya);
    EXPECT_NE(rapor.sonuc, DegerlendirmeSonucu::Tamamlandi);
    EXPECT_EQ(o.dialogs->messages(), d.mesaj.isEmpty() ? QStringList() : QStringList{d.mesaj});
    EXPECT_EQ(o.Goruntu(), once);
    // The successful run at the top did show this text, so the check relies on the list covering
    // the latest run alone.
    EXPECT_FALSE(o.durumlar.contains(kTamam));
    // The constants form opens after the unlock.
    EXPECT_EQ(o.olaylar.endsWith("sabitlerAc"), d.sabitlerAc);
    // The lock is released on each of these ways out, a cancelled dialog included.
    EXPECT_TRUE(o.olaylar.contains("kilidiAc"));
    d.geriAl();
  }

  // An empty constants table: the first message has no full stop.
  LysOrtami bos;
  ASSERT_TRUE(bos.lysOk());
  // The file belongs to the other fixture's folder and is not reached: the run stops at the
  // constants, before the file dialog, as the events below show.
  bos.LysCalistir(1, "7", dosya);
  EXPECT_EQ(bos.dialogs->messages(), QStringList{"Bu sınava ait sabit değerler girilmemiş" + ui::SatirSonu +
                                                 "Bilgileri girdikten sonra tekrar değerlendirin."});
  EXPECT_EQ(bos.olaylar, QStringList({"kilidiAc", "sabitlerAc"}));
}

TEST_F(LysDegerlendirme, RegisteredForTheFourTypes) {
  testsupport::SahteKabuk kabuk(o.oturum);
  // Registration has to come first; the loop then looks for a filled entry under each type and
  // does not run it.
  scoring::GorevleriKaydet(kabuk);
  for (sinav::SinavTuru t : {sinav::SinavTuru::LYS1, sinav::SinavTuru::LYS2, sinav::SinavTuru::LYS3,
                             sinav::SinavTuru::LYS4})
    EXPECT_TRUE(kabuk.GorevKaydi().Degerlendir[t]) << int(t);
}

}  // namespace
}  // namespace scoringtest

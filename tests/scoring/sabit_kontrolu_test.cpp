// The check of the constants before "Dosya Aç", every exam type on a real folder: an empty box a
// keyed test needs stops the run naming it, with nothing read or stored; a box of 0 over a keyed
// test asks first ("Evet" scores as before, "Hayır" changes nothing); a test left out of the exam,
// with no key in its places, is never asked about; the same exam with its boxes filled scores as
// it always has.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "constants/dbs_sabit.h"
#include "constants/lys_sabit.h"
#include "constants/oss_sabit.h"
#include "constants/sbs_sabit.h"
#include "constants/tani_satiri.h"
#include "constants/ygs_sabit.h"
#include "dbs_tani_fixture.h"
#include "lys_fixture.h"
#include "sbs_fixture.h"
#include "ygs_fixture.h"

namespace scoringtest {
namespace {

using Degisiklik = std::map<QString, db::Value>;
using Calistirici = std::function<DegerlendirmeRaporu()>;

// A default-constructed db::Value stands for an empty box. In a Degisiklik it is a third state
// beside 0.0 and an absent field: the case lists use {} for full constants, so a field left out of
// the map counts as filled.
const db::Value kBos;

// The runs compare this text with the whole prompt, line breaks included, so any change to the
// question's wording has to be made here too. Each entry of satirlar becomes one line of the
// question, in the order given.
QString SifirSorusu(const QStringList& satirlar) {
  return "Bu sınavın sabit değerlerinde şu kutular 0, ama cevap anahtarında bu testlerin cevapları "
         "var:\n" +
         satirlar.join('\n') +
         "\nYine de değerlendirilsin mi? Hayır derseniz hiçbir şey değişmez; Sabit'te düzeltip "
         "tekrar değerlendirin.";
}
// Line endings put after a box label. This one belongs to a count of 0 that keeps the test's
// answers out of the score; kYuzdeBos belongs to a count of 0 that costs only the percentage, as
// in SBS and TANI, where the answers are still counted.
const QString kPuanlanmaz = ": testin cevapları puanlanmayacak.";
const QString kYuzdeBos = ": dersin başarı yüzdesi boş kalacak.";

// Keeps only the Ask prompts, in the order they were shown, so a plain message never counts as a
// question. The callers check messages() separately.
std::vector<ui::Prompt> Sorular(const ui::ScriptedDialogs& d) {
  std::vector<ui::Prompt> s;
  for (const ui::Prompt& p : d.prompts())
    if (p.kind == ui::Prompt::Kind::Ask) s.push_back(p);
  return s;
}

// The stop: one message naming `kutular`, no question, no file asked for, nothing changed, the
// constants form opened where the type opens it for a missing row.
template <class Ortam>
void DurusuDenetle(Ortam& o, const Calistirici& calistir, const QStringList& kutular,
                   bool sabitlerAcilir) {
  // Taken before the run and compared at the end, so a run that stops must leave the stored state
  // exactly as it found it.
  const QStringList once = o.Goruntu();
  // The case loops call this helper repeatedly on one fixture. Without the clear, the previous
  // case's message would still be in the list and the one-message comparison below would fail.
  o.dialogs->clear();
  const DegerlendirmeRaporu r = calistir();
  EXPECT_EQ(r.sonuc, DegerlendirmeSonucu::Durdu);
  EXPECT_EQ(r.kagitSayisi, 0);
  // Comparing the whole list checks three things at once: that there is a message, that there is
  // only one, and that it names the boxes in the expected order.
  EXPECT_EQ(o.dialogs->messages(), QStringList{BosKutularMesaji(kutular)});
  EXPECT_TRUE(Sorular(*o.dialogs).empty());
  EXPECT_FALSE(o.olaylar.contains("dosyaSor"));
  // An equality rather than a plain EXPECT_TRUE, because SBS stops without opening the form and
  // passes false, while the other exam types here pass true.
  EXPECT_EQ(o.olaylar.contains("sabitlerAc"), sabitlerAcilir);
  EXPECT_EQ(o.Goruntu(), once);
}

// The question about boxes of 0, with its lines, before the file; "Hayır" leaves everything as
// it was and opens the form as the stop does, "Evet" goes on to a completed run.
template <class Ortam>
void SoruyuDenetle(Ortam& o, const Calistirici& calistir, const QStringList& satirlar,
                   bool sabitlerAcilir) {
  // This snapshot covers the "Hayır" half only. The "Evet" run that follows is meant to store
  // results, so it is not compared with it.
  const QStringList once = o.Goruntu();
  o.dialogs->clear();
  // The answer has to be queued before the run, because the question is asked and answered inside
  // calistir().
  o.dialogs->Answer(ui::Answer::No);
  DegerlendirmeRaporu r = calistir();
  EXPECT_EQ(r.sonuc, DegerlendirmeSonucu::Vazgecildi);
  // ASSERT and not EXPECT: the next lines read element 0, which would be out of bounds if no
  // question had been asked.
  ASSERT_EQ(Sorular(*o.dialogs).size(), 1u);
  EXPECT_EQ(Sorular(*o.dialogs)[0].text, SifirSorusu(satirlar));
  // A slip of the Enter key must not score a test with its answers left out.
  EXPECT_EQ(Sorular(*o.dialogs)[0].defaultAnswer, ui::Answer::No);
  EXPECT_TRUE(o.dialogs->messages().isEmpty());
  EXPECT_FALSE(o.olaylar.contains("dosyaSor"));
  EXPECT_EQ(o.olaylar.contains("sabitlerAc"), sabitlerAcilir);
  EXPECT_EQ(o.Goruntu(), once);

  // Drops the first run's question, so that the size of 1 checked below counts the second run
  // alone.
  o.dialogs->clear();
  o.dialogs->Answer(ui::Answer::Yes);
  r = calistir();
  EXPECT_EQ(r.sonuc, DegerlendirmeSonucu::Tamamlandi) << o.dialogs->messages().join(" / ").toStdString();
  ASSERT_EQ(Sorular(*o.dialogs).size(), 1u);
  // The same question must come back word for word. Having refused once changes neither the
  // constants nor the keys, so the check finds the same boxes again.
  EXPECT_EQ(Sorular(*o.dialogs)[0].text, SifirSorusu(satirlar));
  // Relies on olaylar holding the events of the latest run only: when sabitlerAcilir is true, the
  // "Hayır" run has just recorded this very event.
  EXPECT_FALSE(o.olaylar.contains("sabitlerAc"));
}

// A run that is neither stopped nor asked about its constants.
template <class Ortam>
void SorusuzBiter(Ortam& o, const Calistirici& calistir) {
  // No answer is queued here, since a question would itself be the failure. The checks below
  // require both lists, questions and messages, to be empty.
  o.dialogs->clear();
  const DegerlendirmeRaporu r = calistir();
  EXPECT_EQ(r.sonuc, DegerlendirmeSonucu::Tamamlandi) << o.dialogs->messages().join(" / ").toStdString();
  EXPECT_TRUE(Sorular(*o.dialogs).empty());
  EXPECT_TRUE(o.dialogs->messages().isEmpty());
}

// The one value of `alan` in the only row of `tablo`, as text ("<null>" for none).
template <class Ortam>
QString Deger(Ortam& o, db::Database& vt, const QString& tablo, const QString& alan) {
  const QStringList s = o.Satirlar(vt, tablo, {alan});
  // A table with no row or several gives a text starting with "rows: ", which matches no expected
  // value and shows the rows in the failure output instead of indexing past the list.
  return s.size() == 1 ? s[0] : "rows: " + s.join(",");
}

// ---- YGS: the worked exam, every question keyed "A"; the all-right sheet.

class YgsSabitKontrolu : public ::testing::Test {
 protected:
  // A failed ASSERT in SetUp keeps the test body from running, so no case works on a half-built
  // environment.
  void SetUp() override {
    ASSERT_TRUE(o.ygsOk());
    ASSERT_TRUE(startup::KonuYTablosuOlustur(*o.oturum.VeriTabaniYgs, "12"));
    // The sheet's marks are the key strings themselves, so every question that is judged is right,
    // and the right counts below equal the number of judged questions.
    dosya = o.YgsDosyaYaz({{"TAM", "101", "00001", "A", YgsSozAnahtari(), YgsSayAnahtari()}});
  }
  // Both booklets get the same Sayısal key, so a test left unkeyed in `say` is unkeyed in A and B
  // alike. Call this before Calistir() is run, since it also removes the previous case's results.
  void Hazirla(const Degisiklik& sabit, const QString& say = YgsSayAnahtari()) {
    o.YgsSabitYaz("12", sabit);
    o.YgsAnahtarYaz("12", 'A', YgsSozAnahtari(), say);
    o.YgsAnahtarYaz("12", 'B', YgsSozAnahtari(), say);
    // Each case starts as a first evaluation: no re-evaluation question.
    o.oturum.VeriTabaniYgs->DeleteTable("ygs12");
  }
  // The run is handed over as a callable because SoruyuDenetle needs it twice, once for each
  // answer. It captures this, so it must not outlive the fixture.
  Calistirici Calistir() {
    return [this] { return o.YgsCalistir("12", dosya); };
  }
  QString Sonuc(const QString& alan) {
    const QStringList s = o.Satirlar("ygs12", {alan});
    return s.size() == 1 ? s[0] : "rows: " + s.join(",");
  }

  YgsOrtami o;
  QString dosya;
};

// With every question keyed, each emptied count covers keyed places and must stop the run.
// Degisiklik is a map sorted by field name, so the expected order, penalty first and then Türkçe,
// Tarih, Coğrafya, Felsefe, has to come from the check and not from the way the case is written.
TEST_F(YgsSabitKontrolu, EmptyBoxesStopNamingEachOne) {
  const struct {
    const char* ad;
    Degisiklik sabit;
    QStringList kutular;
  } durumlar[] = {
      {"Geometri", {{"geoss", kBos}}, {"Geometri Soru Sayısı"}},
      {"penalty and Fizik", {{"dy", kBos}, {"fizikss", kBos}}, {kCeza, "Fizik Soru Sayısı"}},
      {"the Sözel counts",
       {{"TurSS", kBos}, {"tarss", kBos}, {"Cogss", kBos}, {"felss", kBos}},
       {"Türkçe Soru Sayısı", "Tarih Soru Sayısı", "Coğrafya Soru Sayısı", "Felsefe Soru Sayısı"}},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Hazirla(d.sabit);
    DurusuDenetle(o, Calistir(), d.kutular, true);
  }
}

// The full exam has 80 Sayısal questions: 30 Matematik, 10 Geometri and 40 Fen. Geometri at 0
// leaves 80 - 10 = 70. With Fizik at 0 as well, Fen shrinks to the 26 places of Kimya and
// Biyoloji, 51 to 76, and 30 + 26 = 56 remain. The keyed places 77 to 90 are then covered by no
// test, which is what raises the Fizik question.
TEST_F(YgsSabitKontrolu, ZeroOverAKeyedSubTestAsksAndScoresAsBefore) {
  const struct {
    const char* ad;
    Degisiklik sabit;
    QString say;  // the Sayısal key
    QStringList satirlar;
    QString say1d, geo1d;  // after "Evet"
  } durumlar[] = {
      // Matematik 1..30, Fen from 51: Geometri's ten questions go unjudged.
      {"Geometri 0", {{"geoss", 0.0}}, YgsSayAnahtari(), {"Geometri Soru Sayısı" + kPuanlanmaz}, "70", "0"},
      // Geometri has no key in the first test's free places, Fizik's key is left after Kimya
      // and Biyoloji took the first 26 places of the second test: only Fizik is asked about.
      {"Geometri and Fizik 0, only Fizik keyed",
       {{"geoss", 0.0}, {"fizikss", 0.0}},
       Dizi({{1, 30, 'A'}, {51, 90, 'A'}}),
       {"Fizik Soru Sayısı" + kPuanlanmaz},
       "56",
       "0"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Hazirla(d.sabit, d.say);
    SoruyuDenetle(o, Calistir(), d.satirlar, true);
    // Reads the row stored by the "Evet" run. The "Hayır" run before it has already been shown to
    // change nothing.
    EXPECT_EQ(Sonuc("SAY1D"), d.say1d);
    EXPECT_EQ(Sonuc("GEO1D"), d.geo1d);
  }
}

// The counterpart of the two tests above: 0 and empty are both accepted once places 31 to 50 carry
// no key. The two unkeyed cases then score alike, 30 + 40 = 70 right and none in Geometri,
// although the sheet still has marks there.
TEST_F(YgsSabitKontrolu, TestsLeftOutAndFullConstantsScoreWithoutAWord) {
  const struct {
    const char* ad;
    Degisiklik sabit;
    QString say;
    QString say1d, geo1d;
  } durumlar[] = {
      {"full constants", {}, YgsSayAnahtari(), "80", "10"},
      {"Geometri 0 and unkeyed", {{"geoss", 0.0}}, Dizi({{1, 30, 'A'}, {51, 90, 'A'}}), "70", "0"},
      {"Geometri empty and unkeyed", {{"geoss", kBos}}, Dizi({{1, 30, 'A'}, {51, 90, 'A'}}), "70", "0"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Hazirla(d.sabit, d.say);
    SorusuzBiter(o, Calistir());
    EXPECT_EQ(Sonuc("SAY1D"), d.say1d);
    EXPECT_EQ(Sonuc("GEO1D"), d.geo1d);
  }
}

// ---- ÖSS: the small exam of oss_fixture.h; part 2 keyed in every sub-test's places.

class OssSabitKontrolu : public ::testing::Test {
 protected:
  // The key is written once for the fixture. The cases differ in their constants only, which
  // Hazirla writes anew.
  void SetUp() override {
    ASSERT_TRUE(o.ok());
    o.AnahtarYaz("12");
    dosya = o.DosyaYaz({{"ALİ VELİ", "101", "00001", "A", "ABCD", "AAAA", "ABCDE", "ABCD", "ABCD",
                         "ABC", "ABC", "ABC"}});
  }
  // Dropping oss12 makes each run a first evaluation. A leftover table could bring up a
  // re-evaluation question, and the helpers count every question asked.
  void Hazirla(const Degisiklik& sabit) {
    o.SabitYaz("12", sabit);
    o.oturum.VeriTabaniYgs->DeleteTable("oss12");
  }
  Calistirici Calistir() {
    return [this] { return o.Calistir("12", dosya); };
  }
  QString Sonuc(const QString& alan) {
    // Unlike the other fixtures, this one reads the recordset directly. A missing table and a row
    // count other than 1 both give "no row", which equals no expected number.
    auto r = o.oturum.VeriTabaniYgs->OpenRecordset("oss12");
    if (!r || r->RecordCount() != 1) return "no row";
    r->MoveFirst();
    return r->Get(alan).toString();
  }

  OssOrtami o;
  QString dosya;
};

// Runs parallel to kIkinciBolumKutulari: entry i here is the constants field, entry i there its
// window label. Keep both in the same order, which is also the order in which the question must
// list the boxes.
const char* const kIkinciBolum[12] = {"Mat2", "Geo2", "fiz2", "kim2", "biy2", "Tur2",
                                      "Cog2", "Psi2", "Tar2", "Ucog2", "Sos2", "Man2"};
const char* const kIkinciBolumKutulari[12] = {
    "2. Bölüm Matematik Soru Sayısı",   "2. Bölüm Geometri Soru Sayısı",
    "2. Bölüm Fizik Soru Sayısı",       "2. Bölüm Kimya Soru Sayısı",
    "2. Bölüm Biyoloji Soru Sayısı",    "2. Bölüm Türk D. E. Soru Sayısı",
    "2. Bölüm T. Coğrafyası Soru Say.", "2. Bölüm Psikoloji Soru Sayısı",
    "2. Bölüm Tarih Soru Sayısı",       "2. Bölüm Ü. Coğrafyası Soru Say.",
    "2. Bölüm Sosyoloji Soru Sayısı",   "2. Bölüm Mantık Soru Sayısı"};

// Indexes 0 and 5 are the labels of Mat2 and Tur2, one box from each end of the field list's first
// half, and the message must name them in that order.
TEST_F(OssSabitKontrolu, EmptyPartTwoCountStops) {
  Hazirla({{"Mat2", kBos}, {"Tur2", kBos}});
  DurusuDenetle(o, Calistir(), {kIkinciBolumKutulari[0], kIkinciBolumKutulari[5]}, true);
}

// Answering "Evet" empties part 2 alone: SAY2D and MAT2D fall to 0, while SAY1D keeps the 9 it has
// with full constants in the next test.
TEST_F(OssSabitKontrolu, PartTwoOfZeroWithItsKeysAsksNamingEveryBox) {
  Degisiklik sifir;
  QStringList satirlar;
  for (int i = 0; i < 12; ++i) {
    // The map reorders the fields by name, whereas satirlar keeps the array order. The question
    // must follow the latter.
    sifir[kIkinciBolum[i]] = 0.0;
    satirlar << kIkinciBolumKutulari[i] + kPuanlanmaz;
  }
  Hazirla(sifir);
  SoruyuDenetle(o, Calistir(), satirlar, true);
  EXPECT_EQ(Sonuc("SAY2D"), "0");
  EXPECT_EQ(Sonuc("MAT2D"), "0");
  EXPECT_EQ(Sonuc("SAY1D"), "9");
}

TEST_F(OssSabitKontrolu, FullConstantsScoreBothParts) {
  Hazirla({});
  SorusuzBiter(o, Calistir());
  EXPECT_EQ(Sonuc("MAT2D"), "2");
  EXPECT_EQ(Sonuc("SAY2D"), "6");
  EXPECT_EQ(Sonuc("SAY1D"), "9");
}

// ---- LYS: every subject keyed over its whole block; one all-"A" sheet.

class LysSabitKontrolu : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(o.lysOk()); }
  // Constants of LYS `lys`, every subject keyed "A" but those in `anahtarsiz`.
  void Hazirla(int lys, const Degisiklik& sabit, const std::vector<size_t>& anahtarsiz = {}) {
    o.LysSabitYaz(lys, "7", sabit);
    std::vector<std::optional<QString>> anahtar;
    // Builds one entry per subject in the order of `dersler`; the numbers in anahtarsiz are
    // zero-based positions in that list, so {1} means Geometri in LYS 1. An unkeyed subject gets
    // an optional holding an empty QString, not a disengaged optional.
    for (size_t s = 0; s < LysTuru(lys).dersler.size(); ++s)
      anahtar.push_back(std::count(anahtarsiz.begin(), anahtarsiz.end(), s)
                            ? QString()
                            : QString(LysTuru(lys).dersler[s].genislik, 'A'));
    o.LysAnahtarYaz(lys, "7", 'A', anahtar);
    o.oturum.VeriTabaniYgs->DeleteTable(LysTuru(lys).SonucTablosu("7"));
  }
  // Writes the answer file at once and returns only the run. The sheet marks "A" over each
  // subject's full width, even where the key was left out. lys and the path are captured by value
  // because both locals are gone when the callable runs.
  Calistirici Calistir(int lys) {
    std::vector<QString> cevap;
    for (const scoring::LYSDersTanimi& d : LysTuru(lys).dersler) cevap.push_back(QString(d.genislik, 'A'));
    const QString dosya = o.LysDosyaYaz(lys, {{"A", "B", "1", "1", "A", cevap}});
    return [this, lys, dosya] { return o.LysCalistir(lys, "7", dosya); };
  }
  QString Sonuc(int lys, const QString& alan) {
    const QStringList s = o.Satirlar(LysTuru(lys).SonucTablosu("7"), {alan});
    return s.size() == 1 ? s[0] : "rows: " + s.join(",");
  }

  LysOrtami o;
};

// Every LYS type is tried once with its own field names. In the LYS 4 case the penalty must be
// named before the subject count.
TEST_F(LysSabitKontrolu, EmptyCountOfAKeyedSubjectStops) {
  const struct {
    int lys;
    Degisiklik sabit;
    QStringList kutular;
  } durumlar[] = {
      {1, {{"GeoSS", kBos}}, {"Geometri Soru Sayısı"}},
      {2, {{"FizSS", kBos}, {"BiySS", kBos}}, {"Fizik Soru Sayısı", "Biyoloji Soru Sayısı"}},
      {3, {{"TDESS", kBos}}, {"T.D. Ede. Soru Sayısı"}},
      {4, {{"DY", kBos}, {"Cog2SS", kBos}}, {kCeza, "Coğrafya 2 Soru Sayısı"}},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.lys);
    Hazirla(d.lys, d.sabit);
    DurusuDenetle(o, Calistir(d.lys), d.kutular, true);
  }
}

// Geometri at 0 takes away its 30 right answers and nothing else: MATD stays 50 in each of these
// runs.
TEST_F(LysSabitKontrolu, ZeroAsksAndUnkeyedOrFullScoreWithoutAWord) {
  Hazirla(1, {{"GeoSS", 0.0}});
  SoruyuDenetle(o, Calistir(1), {"Geometri Soru Sayısı" + kPuanlanmaz}, true);
  EXPECT_EQ(Sonuc(1, "GEOD"), "0");
  EXPECT_EQ(Sonuc(1, "MATD"), "50");

  // All three cases must pass silently. The last two give GEOD 0 because there is no key to match,
  // in contrast to the keyed run above, where the same 0 needed an "Evet".
  const struct {
    const char* ad;
    Degisiklik sabit;
    std::vector<size_t> anahtarsiz;
    QString geod;
  } durumlar[] = {
      {"full", {}, {}, "30"},
      {"Geometri empty, no Geometri key", {{"GeoSS", kBos}}, {1}, "0"},
      {"Geometri 0, no Geometri key", {{"GeoSS", 0.0}}, {1}, "0"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Hazirla(1, d.sabit, d.anahtarsiz);
    SorusuzBiter(o, Calistir(1));
    EXPECT_EQ(Sonuc(1, "GEOD"), d.geod);
    EXPECT_EQ(Sonuc(1, "MATD"), "50");
  }
}

// ---- SBS: the worked exam of sbs_fixture.h, Yabancı Dil keyed in both booklets.

class SbsSabitKontrolu : public ::testing::Test {
 protected:
  // Keys are written here and not in Hazirla, so that a key removed by YabanciDilAnahtariniSil
  // stays removed when the constants are prepared again within the same test.
  void SetUp() override {
    ASSERT_TRUE(o.sbsOk());
    o.SbsAnahtarYaz("12", 'A', SbsAnahtari());
    o.SbsAnahtarYaz("12", 'B', SbsAnahtari());
    // Each of the five lessons gets this same string with "A" in places 1 to 20, which is where
    // the E_ID of 20 below comes from.
    const QString a = Otuz({{1, 20, 'A'}});
    dosya = o.SbsDosyaYaz({{"AYŞE", "101", "00001", "A", {a, a, a, a, a}}});
  }
  // An SBS run leaves two tables to clear, fen12 and Madde12, not one as in the other exam types.
  void Hazirla(const Degisiklik& sabit) {
    o.SbsSabitYaz("12", sabit);
    o.oturum.VeriTabaniYgs->DeleteTable("fen12");
    o.oturum.VeriTabaniYgs->DeleteTable("Madde12");
  }
  // The index must be chosen before Seek, and the fields can be set only between Edit and Update.
  // Both booklets are emptied so that no key is left for Yabancı Dil. A failed ASSERT leaves only
  // this helper; the calling test goes on.
  void YabanciDilAnahtariniSil() {
    db::Recordset& t = *o.oturum.TabloCevap1;
    t.SetIndex("S_No");
    ASSERT_TRUE(t.Seek({"12"}));
    ASSERT_TRUE(t.Edit());
    t.Set("IngCevA", db::Value());
    t.Set("IngCevB", db::Value());
    ASSERT_TRUE(t.Update());
  }
  Calistirici Calistir() {
    return [this] { return o.SbsCalistir("12", dosya); };
  }
  QString Sonuc(const QString& alan) {
    const QStringList s = o.Satirlar("fen12", {alan});
    return s.size() == 1 ? s[0] : "rows: " + s.join(",");
  }

  SbsOrtami o;
  QString dosya;
};

// The false passed to DurusuDenetle is the point of difference: SBS names the boxes but must not
// open the constants form. A bound such as En Küçük MF_ASP is listed before the question counts.
TEST_F(SbsSabitKontrolu, EmptyBoxesStopWithoutOpeningTheForm) {
  const struct {
    const char* ad;
    Degisiklik sabit;
    QStringList kutular;
  } durumlar[] = {
      {"Yabancı Dil", {{"ingss", kBos}}, {"Y. Dil Soru Sayısı"}},
      {"a bound and two counts",
       {{"EKMFASP", kBos}, {"FenSS", kBos}, {"ingss", kBos}},
       {"En Küçük MF_ASP", "Fen Bilgisi Soru Sayısı", "Y. Dil Soru Sayısı"}},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Hazirla(d.sabit);
    DurusuDenetle(o, Calistir(), d.kutular, false);
  }
}

// Here a count of 0 does not silence the answers: all 20 are still counted in E_ID. Only ingbas,
// which needs the count, is stored as null, hence the other line ending in the question.
TEST_F(SbsSabitKontrolu, ZeroAsksAndLeavesThePercentageEmpty) {
  Hazirla({{"ingss", 0.0}});
  SoruyuDenetle(o, Calistir(), {"Y. Dil Soru Sayısı" + kYuzdeBos}, false);
  EXPECT_EQ(Sonuc("E_ID"), "20");
  EXPECT_EQ(Sonuc("ingbas"), "<null>");
}

// The order matters: the keyed run with full constants comes first, because the key is not
// restored afterwards. Without the key, the empty count is accepted and E_ID drops from 20 to 0.
TEST_F(SbsSabitKontrolu, FullOrUnkeyedScoreWithoutAWord) {
  Hazirla({});
  SorusuzBiter(o, Calistir());
  EXPECT_EQ(Sonuc("ingbas"), "100");
  YabanciDilAnahtariniSil();
  Hazirla({{"ingss", kBos}});
  SorusuzBiter(o, Calistir());
  EXPECT_EQ(Sonuc("E_ID"), "0");
}

// ---- DBS and TANI.

class DbsTaniSabitKontrolu : public ::testing::Test {
 protected:
  // The DBS file has one full and one blank sheet so that ranks can be compared. The TANI keys
  // differ between booklets, all "A" against all "B", so the single booklet A sheet is fully right
  // only if it is judged by its own booklet's key.
  void SetUp() override {
    ASSERT_TRUE(o.ok());
    o.DbsAnahtarYaz("5", 'A', QString(40, 'A'));
    dbsDosya = o.DbsDosyaYaz({{"TAM", "101", "00001", "A", QString(40, 'A')},
                              {"BOŞ", "101", "00002", "A", ""}});
    const QString a(20, 'A'), b(20, 'B');
    o.TaniAnahtarYaz("5", 'A', {a, a, a, a});
    o.TaniAnahtarYaz("5", 'B', {b, b, b, b});
    taniDosya = o.TaniDosyaYaz({TaniSatiri({"TAM", "00001", "12345678901", "A", {a, a, a, a}, "101"})});
  }
  // DBS results live in their own database, VeriTabaniDbs, while TANI's table is in VeriTabaniYgs.
  // Deleting from the wrong one would leave old results behind.
  void DbsHazirla(const Degisiklik& sabit) {
    o.DbsSabitYaz("5", sabit);
    o.oturum.VeriTabaniDbs->DeleteTable("oss5");
  }
  void TaniHazirla(const Degisiklik& sabit) {
    o.TaniSabitYaz("5", sabit);
    o.oturum.VeriTabaniYgs->DeleteTable("tani5");
  }
  Calistirici Dbs() {
    return [this] { return o.Dbs(dbsDosya); };
  }
  Calistirici Tani() {
    return [this] { return o.Tani(taniDosya); };
  }

  DbsTaniOrtami o;
  QString dbsDosya, taniDosya;
};

// The expected order is penalty, weight, count, whichever of them are empty.
TEST_F(DbsTaniSabitKontrolu, DbsEmptyBoxesStop) {
  const struct {
    const char* ad;
    Degisiklik sabit;
    QStringList kutular;
  } durumlar[] = {
      {"weight", {{"SOZ_SAP", kBos}}, {"Katsayı"}},
      {"count", {{"SosSS", kBos}}, {"Soru Sayısı"}},
      {"all three", {{"dy", kBos}, {"SOZ_SAP", kBos}, {"SosSS", kBos}}, {kCeza, "Katsayı", "Soru Sayısı"}},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    DbsHazirla(d.sabit);
    DurusuDenetle(o, Dbs(), d.kutular, true);
  }
}

// The weight scales only the score: at 0 both sheets get 0 points, yet E_SD stays 40, and the tie
// gives rank 1 to the blank sheet. A count of 0 changes nothing against the full constants.
TEST_F(DbsTaniSabitKontrolu, DbsTypedZerosScoreAsBefore) {
  // The window keeps an empty box empty, so a 0 was typed: no question. The 120 places are
  // judged whatever the count.
  const struct {
    const char* ad;
    Degisiklik sabit;
    QStringList puanlar;  // E_SD|E_SOSPUAN|der_sos, sheet by sheet
  } durumlar[] = {
      {"full", {}, {"40|100|1", "0|0|2"}},
      // Equal scores rank as the ranking walk meets them.
      {"weight 0", {{"SOZ_SAP", 0.0}}, {"40|0|2", "0|0|1"}},
      {"count 0", {{"SosSS", 0}}, {"40|100|1", "0|0|2"}},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    DbsHazirla(d.sabit);
    SorusuzBiter(o, Dbs());
    EXPECT_EQ(o.Satirlar(*o.oturum.VeriTabaniDbs, "oss5", {"E_SD", "E_SOSPUAN", "der_sos"}), d.puanlar);
  }
}

// The lesson's own name follows the label in brackets when there is one. With Ders2 emptied too,
// the label must stand alone, without empty brackets. The penalty belongs to no lesson and has no
// suffix.
TEST_F(DbsTaniSabitKontrolu, TaniEmptyBoxesStopNamingTheLesson) {
  const struct {
    const char* ad;
    Degisiklik sabit;
    QStringList kutular;
  } durumlar[] = {
      {"weight", {{"KAT2", kBos}}, {"2. Ders Katsayı (Ders2)"}},
      {"count and weight of an unnamed lesson",
       {{"MatSS", kBos}, {"KAT2", kBos}, {"Ders2", kBos}},
       {"2. Ders Soru Sayısı", "2. Ders Katsayı"}},
      {"penalty", {{"DY", kBos}}, {kCeza}},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    TaniHazirla(d.sabit);
    DurusuDenetle(o, Tani(), d.kutular, true);
  }
}

// The two boxes act on different results. A weight of 0 zeroes the lesson's score and leaves its
// percentage at 100; a count of 0 leaves the score at 50 and makes the percentage null.
TEST_F(DbsTaniSabitKontrolu, TaniZeroAsksAndScoresAsBefore) {
  const struct {
    const char* ad;
    Degisiklik sabit;
    QString satir;
    QString matpuan, matbas;
  } durumlar[] = {
      {"weight 0", {{"KAT2", 0.0}}, "2. Ders Katsayı (Ders2): dersin puanı herkes için 0 olacak.", "0", "100"},
      {"count 0", {{"MatSS", 0.0}}, "2. Ders Soru Sayısı (Ders2)" + kYuzdeBos, "50", "<null>"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    TaniHazirla(d.sabit);
    SoruyuDenetle(o, Tani(), {d.satir}, true);
    EXPECT_EQ(Deger(o, *o.oturum.VeriTabaniYgs, "tani5", "E_MATPUAN"), d.matpuan);
    EXPECT_EQ(Deger(o, *o.oturum.VeriTabaniYgs, "tani5", "matbas"), d.matbas);
  }
}

TEST_F(DbsTaniSabitKontrolu, TaniLessonLeftOutOrFullScoresWithoutAWord) {
  TaniHazirla({});
  SorusuzBiter(o, Tani());
  EXPECT_EQ(Deger(o, *o.oturum.VeriTabaniYgs, "tani5", "E_TOPPUAN"), "200");
  // Lesson 3 left out: no key in either booklet, its boxes empty.
  o.TaniAnahtarYaz("5", 'A', {QString(20, 'A'), QString(20, 'A'), "", QString(20, 'A')});
  o.TaniAnahtarYaz("5", 'B', {QString(20, 'B'), QString(20, 'B'), "", QString(20, 'B')});
  // The count and weight of lesson 3 are both emptied, and neither may stop the run now. The
  // lesson's score is then null and not 0, so a lesson left out can be told from one answered
  // wrongly.
  TaniHazirla({{"FenSS", kBos}, {"KAT3", kBos}});
  SorusuzBiter(o, Tani());
  EXPECT_EQ(Deger(o, *o.oturum.VeriTabaniYgs, "tani5", "E_FENPUAN"), "<null>");
}

// ---- The names are the windows' own.

QString Baslik(const std::vector<constants::KutuAlani>& kutular, const char* alan) {
  // Field names are compared with db::SameName and not with ==, since callers do not spell them
  // uniformly: the penalty appears as both DY and dy in these tests.
  for (const constants::KutuAlani& k : kutular)
    if (db::SameName(QString::fromLatin1(k.alan), QString::fromLatin1(alan)))
      return QString::fromUtf8(k.baslik);
  // Names the missing field instead of returning an empty string, so the failed comparison shows
  // which one the window lacks.
  return QStringLiteral("(%1 not in the window)").arg(alan);
}

// The check and the windows each hold their own copy of the box labels. This test ties the two
// together, so that a message never names a box by a label the user cannot find in the window.
TEST(SabitKutuAdlari, AreTheLabelsOfTheConstantsWindows) {
  for (const scoring::YgsAltTest& t : scoring::YGSAltTestleri()) {
    int kutu = -1;
    for (int i = 0; i < constants::kYgsKutuSayisi; ++i)
      if (constants::YgsKutuBasligi(i) == QString::fromUtf8(t.kutu)) kutu = i;
    // -1 means no box carries the label; 0 is a valid box index, hence GE and not GT.
    EXPECT_GE(kutu, 0) << t.kutu;
  }
  for (const scoring::OssAltTest& t : scoring::OSSAltTestleri()) {
    // Stays empty when no box has the field, so a field name missing from the window fails the
    // comparison below.
    QString baslik;
    for (const constants::OssKutuAlani& k : constants::OssKutuAlanlari())
      if (db::SameName(QString::fromLatin1(k.alan), QString::fromLatin1(t.sayi)))
        baslik = QString::fromUtf8(k.baslik);
    EXPECT_EQ(QString::fromUtf8(t.kutu), baslik) << t.sayi;
  }
  for (int lys = 1; lys <= 4; ++lys)
    for (const scoring::LYSDersTanimi& d : LysTuru(lys).dersler)
      EXPECT_EQ(QString::fromUtf8(d.kutu), Baslik(constants::LysKutulari(lys), d.sayiAlani));
  for (const scoring::SbsSiniri& s : scoring::SbsSinirlari()) {
    bool bulundu = false;
    // Both ends are included: the bounds' labels are looked for in boxes 44 to 47 only, so a match
    // elsewhere does not count. The |= keeps an earlier hit when later boxes differ.
    for (int kutu = 44; kutu <= 47; ++kutu) bulundu |= constants::SbsKutuBasligi(kutu) == QString::fromUtf8(s.kutu);
    EXPECT_TRUE(bulundu) << s.kutu;
  }
  // The labels the runs above named, against the windows' tables.
  EXPECT_EQ(constants::SbsKutuBasligi(49), "Y. Dil Soru Sayısı");
  // These literals repeat the texts expected in the SBS, DBS and TANI runs above. If a window
  // label is renamed, the failure here points to the label and not to the scoring.
  EXPECT_EQ(constants::SbsKutuBasligi(0), "Fen Bilgisi Soru Sayısı");
  EXPECT_EQ(Baslik(constants::DbsKutulari(), "SOZ_SAP"), "Katsayı");
  EXPECT_EQ(Baslik(constants::DbsKutulari(), "SosSS"), "Soru Sayısı");
  EXPECT_EQ(Baslik(constants::DbsKutulari(), "dy"), kCeza);
  EXPECT_EQ(Baslik(constants::TaniKutulari(), "KAT2"), "2. Ders Katsayı");
  EXPECT_EQ(Baslik(constants::TaniKutulari(), "MatSS"), "2. Ders Soru Sayısı");
  EXPECT_EQ(Baslik(constants::TaniKutulari(), "dy"), kCeza);
}

}  // namespace
}  // namespace scoringtest

// The layout upgrades on databases of the older layouts, which each test makes for itself from
// the current layouts less what the upgrades add.
#include "startup/duzen_yukseltmeleri.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QSet>
#include <algorithm>
#include <functional>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "startup/duzenler.h"
#include "startup/oturum.h"
#include "support/temp_folder.h"

namespace startuptest {
namespace {

using namespace startup;

// Names match without regard to case, so Eksik can take "E_CEVING" out of a layout that spells it
// E_CevIng.
bool Iceriyor(const QStringList& adlar, const QString& ad) {
  return std::any_of(adlar.begin(), adlar.end(),
                     [&](const QString& a) { return db::SameName(a, ad); });
}

// The layout less `alanlar`, and less `indexler` and every index over a field it no longer has.
db::TableDef Eksik(db::TableDef duzen, const QStringList& alanlar,
                   const QStringList& indexler = {}) {
  // The fields go first because the index filter below asks this already shortened layout whether
  // an index's fields are still there.
  std::erase_if(duzen.fields, [&](const db::FieldDef& f) { return Iceriyor(alanlar, f.name); });
  // One missing field is enough to drop an index: without der_ing, GrupIng over E_Grno and der_ing
  // goes too, though E_Grno stays. An index whose fields all stay has to be named in `indexler`.
  std::erase_if(duzen.indexes, [&](const db::IndexDef& i) {
    return Iceriyor(indexler, i.name) ||
           std::any_of(i.fields.begin(), i.fields.end(),
                       [&](const QString& a) { return !duzen.FindField(a); });
  });
  return duzen;
}

// The layout's first `sayi` fields and the indexes over them.
db::TableDef IlkAlanlar(db::TableDef duzen, int sayi) {
  // The names are gathered before the layout is moved into Eksik. For sabit1 with its 80 fields, a
  // `sayi` of 29 lists the fields at positions 29 to 79; a `sayi` at or past the field count lists
  // none and leaves the layout whole.
  QStringList fazla;
  for (std::size_t i = std::size_t(sayi); i < duzen.fields.size(); ++i)
    fazla << duzen.fields[i].name;
  return Eksik(std::move(duzen), fazla);
}

// Keeps the stored order, so a test can cut off the tail with mid() and compare it with the fields
// an upgrade should have appended.
QStringList Adlar(const std::vector<db::FieldDef>& alanlar) {
  QStringList adlar;
  for (const db::FieldDef& f : alanlar) adlar << f.name;
  return adlar;
}

// Everything the database holds, as text: each table's fields with type, width and rules, its
// indexes, and its rows in stored order.
QString Dokum(db::Database& veritabani, const QStringList& haric = {}) {
  QStringList tablolar = veritabani.TableNames();
  // Sorted so that a table that is dropped and made again, as ossgenel is, cannot change the dump
  // merely by being listed in another place.
  std::sort(tablolar.begin(), tablolar.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  QStringList satirlar;
  for (const QString& tablo : tablolar) {
    // A test leaves out the tables it expects to change, and can then claim that the rest reads
    // the same before and after.
    if (Iceriyor(haric, tablo)) continue;
    // Used without a check, since the name was listed by the same database just above.
    const std::optional<db::TableDef> t = veritabani.GetTableDef(tablo);
    satirlar << "tablo " + tablo;
    for (const db::FieldDef& f : t->fields)
      satirlar << QString("  %1 %2 %3 %4 %5")
                      .arg(f.name)
                      .arg(int(f.type))
                      .arg(f.size)
                      .arg(f.allowZeroLength)
                      .arg(f.defaultZero);
    for (const db::IndexDef& i : t->indexes)
      satirlar << "  index " + i.name + " (" + i.fields.join(",") + ")";
    auto kayitlar = veritabani.OpenRecordset(tablo);
    if (!kayitlar) {
      // A table that cannot be opened becomes a line of the dump, so the comparison shows it. The
      // ASSERT macros return nothing and so cannot be used in a function that gives back a string.
      satirlar << "  açılmıyor";
      continue;
    }
    for (kayitlar->MoveFirst(); !kayitlar->IsEOF(); kayitlar->MoveNext()) {
      QStringList degerler;
      for (int i = 0; i < kayitlar->FieldCount(); ++i) {
        const db::Value v = kayitlar->Get(i);
        // The type's name stands before the value so that a change of type shows even where the
        // text is the same. Null is told apart too: an empty text reads "QString:", a Null reads
        // "Null".
        degerler << (db::IsNull(v) ? QString("Null") : QString(v.typeName()) + ":" + v.toString());
      }
      satirlar << "  | " + degerler.join(" | ");
    }
  }
  return satirlar.join("\n");
}

// Every field of the current layout is in the table with the layout's type and width (names
// without regard to case); with `sirali`, also in the layout's order and nothing more.
void DuzeniTutar(db::Database& veritabani, const db::TableDef& duzen, bool sirali) {
  // The helper runs for several tables in one test, so a failure has to say which one it is about.
  SCOPED_TRACE(duzen.name.toStdString());
  const std::optional<db::TableDef> tablo = veritabani.GetTableDef(duzen.name);
  // A failed ASSERT leaves only this helper; the test that called it goes on with its next line.
  ASSERT_TRUE(tablo);
  // Without this count the loop below could read past the end of tablo->fields, which it indexes
  // by the layout's positions.
  if (sirali) {
    ASSERT_EQ(tablo->fields.size(), duzen.fields.size());
  }
  for (std::size_t i = 0; i < duzen.fields.size(); ++i) {
    const db::FieldDef& b = duzen.fields[i];
    // Looked up by name, so without `sirali` other places and extra fields pass: OSGECICI still
    // holds its old answers in E_CEVSOSESKI after the widening. Indexes and the rules for empty
    // text and zero defaults are not compared here; tests that care about indexes check them
    // themselves.
    const db::FieldDef* g = tablo->FindField(b.name);
    ASSERT_NE(g, nullptr) << b.name.toStdString();
    if (sirali) {
      EXPECT_TRUE(db::SameName(tablo->fields[i].name, b.name)) << i << " " << b.name.toStdString();
    }
    EXPECT_EQ(g->type, b.type) << b.name.toStdString();
    EXPECT_EQ(g->size, b.size) << b.name.toStdString();
  }
}

// Stores one row through AddNew, Set and Update, in that order. A field that refuses its value
// ends the helper before Update, so the row is not stored. Field names are read as Latin-1, while
// the values may hold Turkish letters.
void SatirEkle(db::Database& veritabani, const QString& tablo,
               std::initializer_list<std::pair<const char*, db::Value>> alanlar) {
  auto kayitlar = veritabani.OpenRecordset(tablo);
  ASSERT_TRUE(kayitlar) << tablo.toStdString();
  ASSERT_TRUE(kayitlar->AddNew().ok());
  for (const auto& [alan, deger] : alanlar)
    ASSERT_TRUE(kayitlar->Set(QString::fromLatin1(alan), deger).ok()) << alan;
  ASSERT_TRUE(kayitlar->Update().ok());
}

// The fields each upgrade of the constants, key and sheet tables adds, as the tests know them.
const QStringList kSabitEkleri = {"geoss", "Aciklama"};
// 21 names in the order the upgrade appends them. The order counts, as the tail of gecicicevap is
// compared with this list as a whole, and the failure test stops at the 21st, with the other 20
// already added.
const QStringList kSayiEkleri = {"MATSS", "GEOSS", "FIZIKSS", "KIMYASS", "BIYOSS", "TURSS", "TARSS",
                                 "COGSS", "FELSS", "MAT2",    "GEO2",    "FIZ2",   "KIM2",  "BIY2",
                                 "TUR2",  "COG2",  "PSI2",    "TAR2",    "UCOG2",  "SOS2",  "MAN2"};
const QStringList kFnEkleri = {"E_TelNo", "E_TC", "E_Gr2", "E_CevIng"};
// Builds 52 names: ten written out, then 4 lessons by 3 units by 3 letters, which makes 36 (fen1d,
// fen1y, fen1n, fen2d and so on), then six more. The test on fen8 compares its last 52 fields with
// this list, so a name added here changes that number too.
const QStringList kSbsSonucEkleri = [] {
  QStringList a = {"fenbas",     "matbas",     "turbas",     "sosbas",     "topbas",
                   "E_FENPUANT", "E_MATPUANT", "E_TURPUANT", "E_SOSPUANT", "E_TOPPUANT"};
  for (const char* ders : {"fen", "mat", "tur", "sos"})
    for (int u = 1; u <= 3; ++u)
      for (const char* h : {"d", "y", "n"}) a << ders + QString::number(u) + h;
  return a << "E_Top_Der"
           << "E_Top_Gr_Der"
           << "GrupAdi"
           << "E_INGPUAN"
           << "E_INGPUANT"
           << "ingbas";
}();

// Gives each test a session of its own with two new, empty databases; a test then fills them with
// EskiYgs and EskiDbs or with tables of its own. The upgrades under test work on these databases,
// and OSSGenelYenidenOlustur on the session itself, whose shared recordsets some tests open
// beforehand to see what becomes of them.
class Yukseltme : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so the bodies may use ygs() and dbs()
    // without a check.
    ASSERT_TRUE(klasor_.ok());
    oturum_.VeriTabaniYgs = db::Database::Create(klasor_.file("ygs.mdb"));
    oturum_.VeriTabaniDbs = db::Database::Create(klasor_.file("dbs.mdb"));
    ASSERT_TRUE(oturum_.VeriTabaniYgs && oturum_.VeriTabaniDbs);
  }
  void TearDown() override {
    // An authorizer holds a pointer to an Engel on the stack of the test body, which is gone by
    // now, so none may stay set while the databases close. The null checks are for a SetUp that
    // stopped before it made them, as TearDown runs then too.
    if (oturum_.VeriTabaniYgs) sqlite3_set_authorizer(ygs().handle(), nullptr, nullptr);
    if (oturum_.VeriTabaniDbs) sqlite3_set_authorizer(dbs().handle(), nullptr, nullptr);
  }

  db::Database& ygs() { return *oturum_.VeriTabaniYgs; }
  db::Database& dbs() { return *oturum_.VeriTabaniDbs; }
  void Olustur(db::Database& v, const db::TableDef& t) {
    ASSERT_TRUE(v.AppendTable(t).ok()) << t.name.toStdString();
  }

  // A ygs.mdb of the older layout, with a few rows.
  void EskiYgs() {
    Olustur(ygs(), Eksik(SabitDuzeni(), kSabitEkleri));
    // 29 fields is where SBSSabitAlanlariEkle starts from; it adds 44 up to 73, and
    // YabanciDilAlanlariEkle the last 7 up to 80.
    Olustur(ygs(), IlkAlanlar(Sabit1Duzeni(), 29));
    // The index over S_No goes with the field, so this older cevap has no index at all until the
    // upgrade makes one.
    Olustur(ygs(), Eksik(CevapDuzeni(), {"S_No"}));
    Olustur(ygs(), Eksik(Cevap1Duzeni(), {"IngCevA", "IngCevB"}));
    Olustur(ygs(), Eksik(GeciciCevapDuzeni(), kSayiEkleri));
    Olustur(ygs(), Eksik(FnGeciciDuzeni(), kFnEkleri));
    Olustur(ygs(), FrekansDuzeni("Frekansf", false, false));
    // E_INGPUAN loses only its index and keeps its field, which a row below fills. The indexes
    // over der_ing go with that field, so the upgrade has three indexes to make here.
    Olustur(ygs(), Eksik(SbsSonucDuzeni("fen7"), {"der_ing", "gder_ing"}, {"E_INGPUAN"}));
    // This table lacks the 52 names of kSbsSonucEkleri and the indexes over them. No row of sabit1
    // has the number 8, so the upgrade that goes by the exams must pass it by.
    Olustur(ygs(), Eksik(SbsSonucDuzeni("fen8"), kSbsSonucEkleri));
    Olustur(ygs(), OssSonucDuzeni("oss5"));
    Olustur(ygs(), Eksik(OssSonucDuzeni("ossgenel"), {"D_Say1", "D_Soz1", "D_Say2", "D_Soz2"}));
    Olustur(ygs(), Eksik(KonularDuzeni("KonuAsil"), {"E_Ders"}));
    Olustur(ygs(), Eksik(KonularDuzeni("Konular"), {"E_Ders"}));
    SatirEkle(ygs(), "sabit", {{"s_no", "1"}, {"der_adi", "Deneme Koleji"}, {"MatSS", 40.0}});
    // Exams 3 and 7: only the second has a results table, fen7, so both ways through
    // YabanciDilSiraAlanlariEkle are taken.
    SatirEkle(ygs(), "sabit1", {{"s_no", "3"}, {"FenSS", 20.0}, {"s_ort", 4.5}});
    SatirEkle(ygs(), "sabit1", {{"s_no", "7"}, {"FenSS", 25.0}, {"skat2", 0.5}});
    SatirEkle(ygs(), "cevap", {{"Tur1A", "ABCDE"}});
    SatirEkle(ygs(), "cevap1", {{"S_No", "3"}, {"FenCevA", "DCBA"}});
    SatirEkle(ygs(), "gecicicevap", {{"s_nok", "1"}});
    SatirEkle(ygs(), "FNGECICI", {{"E_Adi", "AYŞE"}, {"E_CEVFEN", "ABC"}});
    SatirEkle(ygs(), "Frekansf", {{"Kitap", "A"}, {"SoruNo", 1.0}});
    SatirEkle(ygs(), "fen7", {{"E_Adi", "ALİ"}, {"E_INGPUAN", 310.5f}});
    SatirEkle(ygs(), "fen8", {{"E_Adi", "VELİ"}});
    SatirEkle(ygs(), "oss5", {{"Adi", "CAN"}});
    SatirEkle(ygs(), "ossgenel", {{"Adi", "EMRE"}});
    SatirEkle(ygs(), "Konular", {{"E_GrNo", "12"}, {"E_GrAd", "Kesirler"}});
  }

  // A dbs.mdb whose answers and keys are 60 wide, with stored keys.
  void EskiDbs(bool cevapSatirli = true) {
    // Written out by hand, since the older table differs in the width of its answers and not by a
    // lack of fields, which is what Eksik can make.
    db::TableDef cevap{"cevap", {}, {}};
    cevap.Text("S_No", 4);
    for (const char* k : {"A", "B", "C", "D", "E"}) cevap.Text(QString("Sozel_") + k, 60);
    cevap.Index("S_No", {"S_No"});
    Olustur(dbs(), cevap);
    db::TableDef sayfalar = DbsOsGeciciDuzeni();
    for (db::FieldDef& f : sayfalar.fields)
      if (f.name == "E_CEVSOS") f.size = 60;
    Olustur(dbs(), sayfalar);
    SatirEkle(dbs(), "OSGECICI", {{"E_Adi", "ZEYNEP"}, {"E_CEVSOS", "ABCD"}});
    // The key table is there either way; without rows it lets a test widen it with nothing to
    // copy.
    if (!cevapSatirli) return;
    // One key fills the old width to its last character, one is short and the others are left out,
    // so the copy is tested on a full, a partial and a missing answer.
    SatirEkle(dbs(), "cevap", {{"S_No", "1"}, {"Sozel_A", QString(60, 'A')}, {"Sozel_C", "CAB"}});
    SatirEkle(dbs(), "cevap", {{"S_No", "2"}, {"Sozel_E", "EDCBA"}});
  }

  // Declared before the session and therefore destroyed after it, so the open databases and
  // recordsets are gone before the folder that holds their files.
  testsupport::TempFolder klasor_;
  Oturum oturum_;
};

// Denies the `kacinci`-th statement of kind `islem` on table `tablo` (any table when empty) and
// every one after it, so that an upgrade fails half-way through and cannot go round it.
struct Engel {
  int islem;
  QString tablo;
  int kacinci;
  // Counts the matching calls, the denied ones too. The test reads it afterwards to see that the
  // upgrade really came to the step that was to fail.
  int sayac = 0;
};

// SQLite calls this while it compiles a statement, not while it runs it. SQLITE_DENY makes the
// compilation fail, so the denied statement changes nothing and the upgrade meets an ordinary
// error.
int Engelle(void* veri, int islem, const char* a1, const char* a2, const char*, const char*) {
  Engel& e = *static_cast<Engel*>(veri);
  // Other kinds of statement pass, a rollback among them, so an upgrade can still undo what it has
  // done.
  if (islem != e.islem) return SQLITE_OK;
  // ALTER TABLE names the table second; CREATE TABLE, INSERT and UPDATE name it first.
  const char* tablo = islem == SQLITE_ALTER_TABLE ? a2 : a1;
  // For SQLITE_CREATE_INDEX the first argument is the index's name and not the table's, which is
  // why the cases that stop an index leave `tablo` empty and count the indexes of any table.
  if (!e.tablo.isEmpty() && !(tablo && db::SameName(QString::fromUtf8(tablo), e.tablo)))
    return SQLITE_OK;
  // With `kacinci` 2 the first match counts 1 and passes, the second counts 2 and is denied, and
  // so is the third.
  return ++e.sayac >= e.kacinci ? SQLITE_DENY : SQLITE_OK;
}

TEST_F(Yukseltme, Sabit1GetsItsFieldsOnTheirPositionsAndKeepsItsRows) {
  EskiYgs();
  // The order is needed: this upgrade fills positions 29 to 72, and the next one appends its seven
  // from 73 on. Run the other way round, ISAP would stand at 29, a layout that this one refuses.
  ASSERT_TRUE(SBSSabitAlanlariEkle(ygs()).ok());
  ASSERT_TRUE(YabanciDilAlanlariEkle(ygs()).ok());
  DuzeniTutar(ygs(), Sabit1Duzeni(), true);

  auto sabit1 = ygs().OpenRecordset("sabit1");
  ASSERT_TRUE(sabit1);
  EXPECT_EQ(sabit1->FieldPosition("fkat3"), 29);
  EXPECT_EQ(sabit1->FieldPosition("funit1"), 33);
  EXPECT_EQ(sabit1->FieldPosition("funit1sB"), 57);
  EXPECT_EQ(sabit1->FieldPosition("EBMFASP"), 72);
  const char* yabanciDil[] = {"ISAP", "IORT", "IKAT1", "IART", "IKAT2", "IKAT3", "ingss"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(sabit1->FieldPosition(yabanciDil[i]), 73 + i) << yabanciDil[i];
    EXPECT_EQ(sabit1->FieldAt(73 + i).name, yabanciDil[i]);  // spelled as the upgrade names it
  }
  ASSERT_EQ(sabit1->RecordCount(), 2);
  sabit1->MoveFirst();
  EXPECT_EQ(sabit1->Get("s_no").toString(), "3");
  EXPECT_DOUBLE_EQ(sabit1->Get("s_ort").toDouble(), 4.5);
  // The 51 fields from position 29 to 79 came after the row was stored, so none of them may hold a
  // value.
  for (int i = 29; i < 80; ++i) EXPECT_TRUE(db::IsNull(sabit1->Get(i))) << i;
  // The form stores a unit's question number by position into an Integer field.
  ASSERT_TRUE(sabit1->Edit().ok());
  ASSERT_TRUE(sabit1->Set(34, "12").ok());
  ASSERT_TRUE(sabit1->Update().ok());
  EXPECT_EQ(sabit1->Get("funit1s").toInt(), 12);
}

TEST_F(Yukseltme, Sabit1WithAnotherFieldSetIsRefusedAndLeftAsItWas) {
  const db::TableDef duzen = Sabit1Duzeni();
  db::TableDef yerDegismis = IlkAlanlar(duzen, 29);
  // The same 29 names with two of them swapped: the count is right, so only a check of each
  // position can refuse it.
  std::swap(yerDegismis.fields[3], yerDegismis.fields[4]);
  // Ten of the 44 fields are there, at positions 29 to 38, then ISAP stands at 39, where the
  // layout has a field of this upgrade. Appending the rest would put each of them one place too
  // far.
  db::TableDef arayaGirmis = IlkAlanlar(duzen, 39);
  arayaGirmis.Single("ISAP");
  struct Durum {
    const char* ad;
    db::TableDef tablo;
  };
  const Durum durumlar[] = {
      {"28 alan", IlkAlanlar(duzen, 28)},
      {"sirasi farkli", yerDegismis},
      {"yabanci dil once eklenmis", IlkAlanlar(duzen, 29).Single("ISAP")},
      {"yarim eklemeden sonra baska alan", arayaGirmis},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    testsupport::TempFolder ayri;
    // A database for each case, since every one needs a sabit1 of its own.
    auto v = db::Database::Create(ayri.file("ygs.mdb"));
    ASSERT_TRUE(v && v->AppendTable(d.tablo).ok());
    SatirEkle(*v, "sabit1", {{"s_no", "3"}});
    const QString once = Dokum(*v);
    const db::Status sonuc = SBSSabitAlanlariEkle(*v);
    EXPECT_FALSE(sonuc.ok());
    EXPECT_TRUE(sonuc.message().contains("sabit1")) << sonuc.message().toStdString();
    EXPECT_EQ(Dokum(*v), once);
  }
}

TEST_F(Yukseltme, Sabit1HalfUpgradedBeforeGetsTheRestInPlace) {
  // 11 of the 44 fields are in place, as if an earlier run had stopped there; the upgrade must go
  // on from position 40 and not begin again.
  Olustur(ygs(), IlkAlanlar(Sabit1Duzeni(), 40));
  ASSERT_TRUE(SBSSabitAlanlariEkle(ygs()).ok());
  DuzeniTutar(ygs(), IlkAlanlar(Sabit1Duzeni(), 73), true);
  // Once all of them are there, whatever follows, it has nothing left to do.
  ASSERT_TRUE(YabanciDilAlanlariEkle(ygs()).ok());
  const QString once = Dokum(ygs());
  EXPECT_TRUE(SBSSabitAlanlariEkle(ygs()).ok());
  EXPECT_EQ(Dokum(ygs()), once);
}

TEST_F(Yukseltme, ConstantsKeyAndSheetTablesHoldTheirCurrentLayouts) {
  EskiYgs();
  // SBSSabitAlanlariEkle has to come before YabanciDilAlanlariEkle, as sabit1 is checked below by
  // position.
  for (auto islem : {OSSSabitAlanlariEkle, SBSSabitAlanlariEkle, CevapSinavNoEkle,
                     GeciciCevapSoruSayilariEkle, FNGeciciAlanlariEkle, YabanciDilAlanlariEkle})
    ASSERT_TRUE(islem(ygs()).ok());
  DuzeniTutar(ygs(), SabitDuzeni(), false);
  DuzeniTutar(ygs(), Sabit1Duzeni(), true);
  DuzeniTutar(ygs(), CevapDuzeni(), false);
  DuzeniTutar(ygs(), Cevap1Duzeni(), false);
  DuzeniTutar(ygs(), GeciciCevapDuzeni(), false);
  DuzeniTutar(ygs(), FnGeciciDuzeni(), false);

  // The added fields come last, in their listed order, Null in the rows stored before.
  const std::optional<db::TableDef> sabit = ygs().GetTableDef("sabit");
  // The older sabit has 82 fields, so whatever stands from position 82 on was added. The older
  // gecicicevap has 41 and FNGECICI 8, by the same reckoning.
  EXPECT_EQ(Adlar(sabit->fields).mid(82), kSabitEkleri);
  const std::optional<db::TableDef> gecici = ygs().GetTableDef("gecicicevap");
  EXPECT_EQ(Adlar(gecici->fields).mid(41), kSayiEkleri);
  const std::optional<db::TableDef> fn = ygs().GetTableDef("FNGECICI");
  EXPECT_EQ(Adlar(fn->fields).mid(8), kFnEkleri);
  auto satir = ygs().OpenRecordset("sabit");
  EXPECT_EQ(satir->Get("der_adi").toString(), "Deneme Koleji");
  EXPECT_TRUE(db::IsNull(satir->Get("geoss")) && db::IsNull(satir->Get("Aciklama")));

  // The keys of an exam are found by the new S_No.
  const std::optional<db::TableDef> cevap = ygs().GetTableDef("cevap");
  ASSERT_EQ(cevap->indexes.size(), 1u);
  EXPECT_EQ(cevap->indexes[0].name, "S_No");
  auto anahtar = ygs().OpenRecordset("cevap");
  ASSERT_TRUE(anahtar->Edit().ok());
  ASSERT_TRUE(anahtar->Set("S_No", "4").ok());
  ASSERT_TRUE(anahtar->Update().ok());
  // The index is chosen before the search, because Seek is given only the key's value and not
  // where to look for it.
  ASSERT_TRUE(anahtar->SetIndex("S_NO").ok());
  ASSERT_TRUE(anahtar->Seek({QString("4")}));
  EXPECT_EQ(anahtar->Get("Tur1A").toString(), "ABCDE");
}

TEST_F(Yukseltme, OpenRecordsetsFollowTheAddedFields) {
  EskiYgs();
  // Both recordsets are opened on the older tables and not opened again, so what follows shows
  // that they take up the new fields by themselves.
  auto sabit1 = ygs().OpenRecordset("sabit1");
  auto fn = ygs().OpenRecordset("FNGECICI");
  ASSERT_TRUE(SBSSabitAlanlariEkle(ygs()).ok());
  ASSERT_TRUE(YabanciDilAlanlariEkle(ygs()).ok());
  EXPECT_EQ(sabit1->FieldCount(), 80);
  sabit1->MoveLast();
  ASSERT_TRUE(sabit1->Edit().ok());
  ASSERT_TRUE(sabit1->Set("isap", 12.5).ok());
  ASSERT_TRUE(sabit1->Update().ok());
  EXPECT_EQ(sabit1->Get("s_no").toString(), "7");
  EXPECT_FLOAT_EQ(sabit1->Get(73).toFloat(), 12.5f);
  ASSERT_TRUE(fn->AddNew().ok());
  ASSERT_TRUE(fn->Set("E_CEVING", "ABCD").ok());
  EXPECT_TRUE(fn->Update().ok());
}

TEST_F(Yukseltme, YabanciDilWithoutCevap1StillUpgradesSabit1AndFnGecici) {
  // 73 fields is sabit1 as SBSSabitAlanlariEkle leaves it, the state in which
  // YabanciDilAlanlariEkle appends its seven.
  Olustur(ygs(), IlkAlanlar(Sabit1Duzeni(), 73));
  Olustur(ygs(), Eksik(FnGeciciDuzeni(), {"E_CEVING"}));
  ASSERT_TRUE(YabanciDilAlanlariEkle(ygs()).ok());
  EXPECT_FALSE(ygs().HasTable("cevap1"));
  DuzeniTutar(ygs(), Sabit1Duzeni(), true);
  DuzeniTutar(ygs(), FnGeciciDuzeni(), false);
}

TEST_F(Yukseltme, YabanciDilSiraOnSabit1WithoutRowsChangesOnlyTheTopicTables) {
  EskiYgs();
  {
    // Held in a block of its own, so that this recordset is gone before the shared one is opened.
    auto temizle = ygs().OpenRecordset("sabit1");
    for (temizle->MoveFirst(); !temizle->IsEOF(); temizle->MoveNext())
      ASSERT_TRUE(temizle->Delete().ok());
  }
  oturum_.TabloSabit1 = ygs().OpenRecordset("sabit1");
  const QString once = Dokum(ygs(), {"KonuAsil", "Konular"});
  // With no row in sabit1 there is no exam to look up, so even fen7, which lacks the fields, stays
  // as it is.
  ASSERT_TRUE(YabanciDilSiraAlanlariEkle(ygs()).ok());
  EXPECT_EQ(Dokum(ygs(), {"KonuAsil", "Konular"}), once);
  DuzeniTutar(ygs(), KonularDuzeni("KonuAsil"), true);
  DuzeniTutar(ygs(), KonularDuzeni("Konular"), true);
  auto konular = ygs().OpenRecordset("Konular");
  EXPECT_EQ(konular->Get("E_GrAd").toString(), "Kesirler");
  EXPECT_TRUE(db::IsNull(konular->Get("E_Ders")));

  // The shared recordset is the one start-up opened, and it still reads and writes.
  ASSERT_TRUE(oturum_.TabloSabit1 && oturum_.TabloSabit1->IsOpen());
  ASSERT_TRUE(oturum_.TabloSabit1->AddNew().ok());
  ASSERT_TRUE(oturum_.TabloSabit1->Set("s_no", "9").ok());
  ASSERT_TRUE(oturum_.TabloSabit1->Update().ok());
  ASSERT_TRUE(oturum_.TabloSabit1->SetIndex("S_NO").ok());
  EXPECT_TRUE(oturum_.TabloSabit1->Seek({QString("9")}));
}

TEST_F(Yukseltme, YabanciDilSiraUpgradesTheResultsTablesOfTheExamsThatHaveOne) {
  EskiYgs();
  // Exam 3 has no results table; "1]" could name none.
  SatirEkle(ygs(), "sabit1", {{"s_no", "1]"}});
  // A results table older still, without the Yabancı Dil points, goes without their index.
  Olustur(ygs(), Eksik(SbsSonucDuzeni("fen9"), {"E_INGPUAN", "E_INGPUANT", "der_ing", "gder_ing"}));
  SatirEkle(ygs(), "sabit1", {{"s_no", "9"}});
  oturum_.TabloSabit1 = ygs().OpenRecordset("sabit1");
  oturum_.TabloSabit1->MoveLast();
  // The older definitions are kept, because the checks below find the new fields and indexes by
  // counting on from the old ends.
  const std::optional<db::TableDef> fen7 = ygs().GetTableDef("fen7");
  const std::optional<db::TableDef> fen9 = ygs().GetTableDef("fen9");
  // fen8 stays in this dump: it lacks the same fields, but no exam 8 stands in sabit1, so the
  // upgrade must not touch it.
  const QString digerleri = Dokum(ygs(), {"fen7", "fen9", "KonuAsil", "Konular"});

  ASSERT_TRUE(YabanciDilSiraAlanlariEkle(ygs()).ok());
  EXPECT_EQ(Dokum(ygs(), {"fen7", "fen9", "KonuAsil", "Konular"}), digerleri);
  EXPECT_FALSE(ygs().HasTable("fen3"));

  const std::optional<db::TableDef> yeni7 = ygs().GetTableDef("fen7");
  EXPECT_EQ(Adlar(yeni7->fields).mid(int(fen7->fields.size())),
            QStringList({"der_ing", "gder_ing"}));
  ASSERT_EQ(yeni7->indexes.size(), fen7->indexes.size() + 3);
  // Points at the first index past the old ones; eklenen[0] to eklenen[2] are then the three new
  // ones, which the count above has made sure are there.
  const db::IndexDef* eklenen = &yeni7->indexes[fen7->indexes.size()];
  EXPECT_EQ(eklenen[0].name, "der_ing");
  EXPECT_EQ(eklenen[0].fields, QStringList({"der_ing"}));
  EXPECT_EQ(eklenen[1].name, "E_INGPUAN");
  EXPECT_EQ(eklenen[2].name, "GrupIng");
  EXPECT_EQ(eklenen[2].fields, QStringList({"E_Grno", "der_ing"}));
  DuzeniTutar(ygs(), SbsSonucDuzeni("fen7"), false);

  const std::optional<db::TableDef> yeni9 = ygs().GetTableDef("fen9");
  // Two and not three: fen9 has no E_INGPUAN field, so no index can be made over it.
  ASSERT_EQ(yeni9->indexes.size(), fen9->indexes.size() + 2);
  EXPECT_EQ(yeni9->indexes[fen9->indexes.size()].name, "der_ing");
  EXPECT_EQ(yeni9->indexes[fen9->indexes.size() + 1].name, "GrupIng");

  // The ranks walk the new order.
  auto sonuc = ygs().OpenRecordset("fen7");
  EXPECT_TRUE(sonuc->SetIndex("GrupIng").ok());
  EXPECT_FLOAT_EQ(sonuc->Get("E_INGPUAN").toFloat(), 310.5f);
  // The shared sabit1 stays where its user left it.
  EXPECT_EQ(oturum_.TabloSabit1->Get("s_no").toString(), "9");
}

TEST_F(Yukseltme, SbsResultsFieldsAsTheResultsLayoutHasThem) {
  EskiYgs();
  // A table already in the current layout, on which the upgrade must find nothing to add.
  Olustur(ygs(), SbsSonucDuzeni("fen4"));
  const QString guncel = Dokum(ygs());
  ASSERT_TRUE(SBSSonucAlanlariEkle(ygs(), "fen4").ok());
  EXPECT_EQ(Dokum(ygs()), guncel);

  ASSERT_TRUE(SBSSonucAlanlariEkle(ygs(), "fen8").ok());
  DuzeniTutar(ygs(), SbsSonucDuzeni("fen8"), false);
  const std::optional<db::TableDef> fen8 = ygs().GetTableDef("fen8");
  EXPECT_EQ(Adlar(fen8->fields).mid(int(fen8->fields.size()) - 52), kSbsSonucEkleri);
  QStringList indexler;
  for (const db::IndexDef& i : fen8->indexes) indexler << i.name;
  EXPECT_EQ(indexler.mid(indexler.size() - 3),
            QStringList({"E_TOPPUANT", "E_Top_Der", "E_Top_Gr_Der"}));
  EXPECT_EQ(fen8->indexes.back().fields, QStringList({"E_Grno", "E_Top_Der"}));
  auto satir = ygs().OpenRecordset("fen8");
  EXPECT_EQ(satir->Get("E_Adi").toString(), "VELİ");
  EXPECT_TRUE(db::IsNull(satir->Get("GrupAdi")));

  // On a missing table, or a name no table can have, it does nothing.
  const QString sonra = Dokum(ygs());
  EXPECT_TRUE(SBSSonucAlanlariEkle(ygs(), "fen99").ok());
  EXPECT_TRUE(SBSSonucAlanlariEkle(ygs(), "fen[1]").ok());
  EXPECT_TRUE(SonucAlanlariEkle(ygs(), "oss.5").ok());
  EXPECT_EQ(Dokum(ygs()), sonra);
}

TEST_F(Yukseltme, ResultsFieldsOnOssAndSbsTables) {
  EskiYgs();
  const int ossAlanlari = int(ygs().GetTableDef("oss5")->fields.size());
  ASSERT_TRUE(SonucAlanlariEkle(ygs(), "oss5").ok());
  const std::optional<db::TableDef> oss = ygs().GetTableDef("oss5");
  // The ÖSS table already counts sections 1 and 2, except Felsefe's second.
  QStringList beklenen = {"DFEN", "DSOS", "fenbas", "sosbas", "eabas"};
  // The number is how many sections the lesson has. From the third on they are new, and for FEL
  // from the second: MAT gives 3, 4 and 5, FEL 2, 3 and 4. That makes 19 sections with three
  // fields each, 57 names after the five above.
  for (const auto& [kod, sayi] : std::initializer_list<std::pair<const char*, int>>{{"MAT", 5},
                                                                                    {"FIZ", 4},
                                                                                    {"KIM", 4},
                                                                                    {"BIY", 4},
                                                                                    {"TUR", 5},
                                                                                    {"TAR", 4},
                                                                                    {"COG", 4},
                                                                                    {"FEL", 4}})
    for (int no = 1; no <= sayi; ++no)
      if (no >= 3 || (QString(kod) == "FEL" && no == 2))
        for (const char* h : {"D", "Y", "N"}) beklenen << kod + QString::number(no) + h;
  EXPECT_EQ(Adlar(oss->fields).mid(ossAlanlari), beklenen);
  // The width depends on the kind of table: 90 on an oss table, and 30 on the fen table below.
  EXPECT_EQ(oss->FindField("DFEN")->size, 90);
  EXPECT_EQ(oss->FindField("FEL4N")->type, db::FieldType::Single);
  DuzeniTutar(ygs(), OssSonucDuzeni("oss5"), false);

  Olustur(ygs(), SbsSonucDuzeni("fen4"));
  ASSERT_TRUE(SonucAlanlariEkle(ygs(), "fen4").ok());
  const std::optional<db::TableDef> fen = ygs().GetTableDef("fen4");
  EXPECT_EQ(fen->FindField("DFEN")->size, 30);
  EXPECT_EQ(fen->FindField("DSOS")->size, 30);
  // The layout's 103 fields keep their places; what the upgrade adds comes behind them.
  EXPECT_EQ(Adlar(fen->fields).mid(0, 103), Adlar(SbsSonucDuzeni("fen4").fields));
  // This lookup heeds case, so it does not find the mat1d that is there; it would find only a
  // second field spelled in capitals. The SBS layout counts three units, so MAT4D is new and is
  // added.
  EXPECT_FALSE(Adlar(fen->fields).contains("MAT1D"));  // it is the unit count mat1d
  EXPECT_TRUE(fen->FindField("MAT4D") && fen->FindField("eabas"));
}

TEST_F(Yukseltme, QuestionAnalysisGetsItsSevenFields) {
  EskiYgs();
  ASSERT_TRUE(SoruAnaliziAlanlariEkle(ygs()).ok());
  const std::optional<db::TableDef> frekans = ygs().GetTableDef("Frekansf");
  // 16 fields of the older table and the seven new ones, which therefore begin at position 16.
  ASSERT_EQ(frekans->fields.size(), 23u);
  EXPECT_EQ(Adlar(frekans->fields).mid(16),
            QStringList({"UstD", "AltD", "UstYuzde", "AltYuzde", "Gucluk", "Ayirt", "Yorum"}));
  EXPECT_EQ(frekans->fields[16].type, db::FieldType::Integer);
  EXPECT_EQ(frekans->fields[20].type, db::FieldType::Single);
  EXPECT_EQ(frekans->fields[22].size, 30);
  auto satir = ygs().OpenRecordset("Frekansf");
  EXPECT_EQ(satir->Get("Kitap").toString(), "A");
  EXPECT_TRUE(db::IsNull(satir->Get("UstD")));
}

TEST_F(Yukseltme, OssGenelIsMadeAgainEmptyAndItsRecordsetOpenedOnIt) {
  EskiYgs();
  // Opened on the table that is about to be dropped. The upgrade takes the whole session, and not
  // only the database, so that it can put a working recordset back into this slot.
  oturum_.TabloOssgenel = ygs().OpenRecordset("ossgenel");
  ASSERT_EQ(oturum_.TabloOssgenel->RecordCount(), 1);
  ASSERT_TRUE(OSSGenelYenidenOlustur(oturum_).ok());
  DuzeniTutar(ygs(), OssSonucDuzeni("ossgenel"), true);
  // DuzeniTutar does not look at indexes, so their number is checked here.
  EXPECT_EQ(ygs().GetTableDef("ossgenel")->indexes.size(),
            OssSonucDuzeni("ossgenel").indexes.size());
  ASSERT_TRUE(oturum_.TabloOssgenel && oturum_.TabloOssgenel->IsOpen());
  EXPECT_EQ(oturum_.TabloOssgenel->RecordCount(), 0);
  ASSERT_TRUE(oturum_.TabloOssgenel->AddNew().ok());
  // D_Say1 is one of the four fields the older table lacked, so storing it shows that the
  // recordset stands on the new table.
  ASSERT_TRUE(oturum_.TabloOssgenel->Set("D_Say1", "ABC").ok());
  ASSERT_TRUE(oturum_.TabloOssgenel->Update().ok());

  // Missing before: made, and the empty slot filled.
  ASSERT_TRUE(ygs().DeleteTable("ossgenel").ok());
  oturum_.TabloOssgenel.reset();
  ASSERT_TRUE(OSSGenelYenidenOlustur(oturum_).ok());
  DuzeniTutar(ygs(), OssSonucDuzeni("ossgenel"), true);
  ASSERT_TRUE(oturum_.TabloOssgenel);
  EXPECT_TRUE(oturum_.TabloOssgenel->SetIndex("GrupEa2").ok());
}

TEST_F(Yukseltme, DbsAnswersAndKeysAreWidenedWithTheSameKeys) {
  EskiDbs();
  // Opened before the widening, to see further down that it follows the renamed and the new
  // fields.
  oturum_.TabloDbsCevap = dbs().OpenRecordset("cevap");
  ASSERT_TRUE(DBSCevapAlanlariGenislet(dbs()).ok());

  const std::optional<db::TableDef> sayfalar = dbs().GetTableDef("OSGECICI");
  EXPECT_EQ(Adlar(sayfalar->fields),
            QStringList({"E_Adi", "E_GrNo", "E_Derno", "E_Kt", "E_CEVSOSESKI", "E_CEVSOS"}));
  EXPECT_EQ(sayfalar->fields[4].size, 60);
  EXPECT_EQ(sayfalar->fields[5].size, 120);
  auto sayfa = dbs().OpenRecordset("OSGECICI");
  // The sheets keep their old answers only under the new name and begin with an empty E_CEVSOS;
  // the keys below are also copied into their widened fields.
  EXPECT_EQ(sayfa->Get("E_CEVSOSESKI").toString(), "ABCD");
  EXPECT_TRUE(db::IsNull(sayfa->Get("E_CEVSOS")));

  const std::optional<db::TableDef> cevap = dbs().GetTableDef("cevap");
  EXPECT_EQ(Adlar(cevap->fields),
            QStringList({"S_No", "Sozel_A_Eski", "Sozel_B_Eski", "Sozel_C_Eski", "Sozel_D_Eski",
                         "Sozel_E_Eski", "Sozel_A", "Sozel_B", "Sozel_C", "Sozel_D", "Sozel_E"}));
  DuzeniTutar(dbs(), DbsCevapDuzeni(), false);
  DuzeniTutar(dbs(), DbsOsGeciciDuzeni(), false);
  auto anahtar = dbs().OpenRecordset("cevap");
  ASSERT_TRUE(anahtar->SetIndex("S_No").ok());
  ASSERT_TRUE(anahtar->Seek({QString("1")}));
  EXPECT_EQ(anahtar->Get("sozel_a").toString(), QString(60, 'A'));
  EXPECT_EQ(anahtar->Get("Sozel_C").toString(), "CAB");
  EXPECT_EQ(anahtar->Get("Sozel_C_Eski").toString(), "CAB");
  // Row 1 had no Sozel_B, and the copy must leave it Null and not turn it into an empty text.
  EXPECT_TRUE(db::IsNull(anahtar->Get("Sozel_B")));
  ASSERT_TRUE(anahtar->Seek({QString("2")}));
  EXPECT_EQ(anahtar->Get("Sozel_E").toString(), "EDCBA");

  // The shared recordset reads the widened keys and takes a full 120.
  oturum_.TabloDbsCevap->MoveFirst();
  EXPECT_EQ(oturum_.TabloDbsCevap->Get("Sozel_A").toString(), QString(60, 'A'));
  ASSERT_TRUE(oturum_.TabloDbsCevap->Edit().ok());
  ASSERT_TRUE(oturum_.TabloDbsCevap->Set("Sozel_A", QString(120, 'B')).ok());
  EXPECT_TRUE(oturum_.TabloDbsCevap->Update().ok());

  // A second run finds both tables widened and adds nothing, not even an empty E_CEVSOS1.
  const QString once = Dokum(dbs());
  ASSERT_TRUE(DBSCevapAlanlariGenislet(dbs()).ok());
  EXPECT_EQ(Dokum(dbs()), once);
}

TEST_F(Yukseltme, DbsWideningWithAnEmptyOrMissingKeyTable) {
  EskiDbs(false);
  ASSERT_TRUE(DBSCevapAlanlariGenislet(dbs()).ok());
  DuzeniTutar(dbs(), DbsCevapDuzeni(), false);
  EXPECT_EQ(dbs().OpenRecordset("cevap")->RecordCount(), 0);

  testsupport::TempFolder ayri;
  auto v = db::Database::Create(ayri.file("dbs.mdb"));
  ASSERT_TRUE(v);
  db::TableDef sayfalar = DbsOsGeciciDuzeni();
  // 80 in place of the 60 used elsewhere: the field is widened from whatever narrower width it
  // has, and the old field keeps that width.
  sayfalar.fields.back().size = 80;
  ASSERT_TRUE(v->AppendTable(sayfalar).ok());
  ASSERT_TRUE(DBSCevapAlanlariGenislet(*v).ok());
  // A missing key table is no error, and the upgrade does not make one.
  EXPECT_EQ(v->TableNames(), QStringList({"OSGECICI"}));
  EXPECT_EQ(v->GetTableDef("OSGECICI")->FindField("E_CEVSOS")->size, 120);
  EXPECT_EQ(v->GetTableDef("OSGECICI")->FindField("E_CEVSOSESKI")->size, 80);
}

// Gives the upgrades one signature, though some take a database, some also a table's name and one
// the session, so the two tests below can run them from a list.
struct Islem {
  const char* ad;
  std::function<db::Status(Oturum&)> calistir;
};

// The order counts where they run one after another on the same database: SBSSabitAlanlariEkle
// stands before YabanciDilAlanlariEkle, since the first refuses a sabit1 that already has ISAP at
// position 29.
const Islem kIslemler[] = {
    {"OSSSabitAlanlariEkle", [](Oturum& o) { return OSSSabitAlanlariEkle(*o.VeriTabaniYgs); }},
    {"SBSSabitAlanlariEkle", [](Oturum& o) { return SBSSabitAlanlariEkle(*o.VeriTabaniYgs); }},
    {"CevapSinavNoEkle", [](Oturum& o) { return CevapSinavNoEkle(*o.VeriTabaniYgs); }},
    {"GeciciCevapSoruSayilariEkle",
     [](Oturum& o) { return GeciciCevapSoruSayilariEkle(*o.VeriTabaniYgs); }},
    {"FNGeciciAlanlariEkle", [](Oturum& o) { return FNGeciciAlanlariEkle(*o.VeriTabaniYgs); }},
    {"YabanciDilAlanlariEkle", [](Oturum& o) { return YabanciDilAlanlariEkle(*o.VeriTabaniYgs); }},
    {"SoruAnaliziAlanlariEkle",
     [](Oturum& o) { return SoruAnaliziAlanlariEkle(*o.VeriTabaniYgs); }},
    {"SonucAlanlariEkle", [](Oturum& o) { return SonucAlanlariEkle(*o.VeriTabaniYgs, "oss5"); }},
    {"SBSSonucAlanlariEkle",
     [](Oturum& o) { return SBSSonucAlanlariEkle(*o.VeriTabaniYgs, "fen8"); }},
    {"YabanciDilSiraAlanlariEkle",
     [](Oturum& o) { return YabanciDilSiraAlanlariEkle(*o.VeriTabaniYgs); }},
    {"OSSGenelYenidenOlustur", [](Oturum& o) { return OSSGenelYenidenOlustur(o); }},
    {"DBSCevapAlanlariGenislet",
     [](Oturum& o) { return DBSCevapAlanlariGenislet(*o.VeriTabaniDbs); }},
};

TEST_F(Yukseltme, EveryOperationRunTwiceGivesTheDatabaseOfOneRun) {
  EskiYgs();
  EskiDbs();
  for (const Islem& islem : kIslemler) {
    SCOPED_TRACE(islem.ad);
    const QString ygsOnce = Dokum(ygs()), dbsOnce = Dokum(dbs());
    ASSERT_TRUE(islem.calistir(oturum_).ok());
    const QString ygsBir = Dokum(ygs()), dbsBir = Dokum(dbs());
    // Without this an upgrade that does nothing at all would pass, as its second run would also
    // give the same database.
    EXPECT_TRUE(ygsBir != ygsOnce || dbsBir != dbsOnce) << "changed nothing on the older layout";
    ASSERT_TRUE(islem.calistir(oturum_).ok());
    // ossgenel is made anew each time; made anew from the same layout, it reads the same.
    EXPECT_EQ(Dokum(ygs()), ygsBir);
    EXPECT_EQ(Dokum(dbs()), dbsBir);
  }
}

TEST_F(Yukseltme, AFailureHalfWayLeavesEveryTableAsItWas) {
  struct Durum {
    const char* islem;
    int engellenen;
    const char* tablo;
    int kacinci;
  };
  // The numbers place the failure after some of the work is done where they can: the second field
  // of sabit, the last of the 21 of gecicicevap, the last of the seven of Frekansf. A 1 on a later
  // table does the same, as the tables before it are changed by then.
  const Durum durumlar[] = {
      {"OSSSabitAlanlariEkle", SQLITE_ALTER_TABLE, "sabit", 2},
      {"SBSSabitAlanlariEkle", SQLITE_ALTER_TABLE, "sabit1", 30},
      {"CevapSinavNoEkle", SQLITE_CREATE_INDEX, "", 1},
      {"GeciciCevapSoruSayilariEkle", SQLITE_ALTER_TABLE, "gecicicevap", 21},
      {"FNGeciciAlanlariEkle", SQLITE_ALTER_TABLE, "FNGECICI", 3},
      // cevap1 has its two fields by then, and loses them again.
      {"YabanciDilAlanlariEkle", SQLITE_ALTER_TABLE, "sabit1", 4},
      {"YabanciDilAlanlariEkle", SQLITE_ALTER_TABLE, "FNGECICI", 1},
      {"SoruAnaliziAlanlariEkle", SQLITE_ALTER_TABLE, "Frekansf", 7},
      {"SonucAlanlariEkle", SQLITE_ALTER_TABLE, "oss5", 50},
      {"SBSSonucAlanlariEkle", SQLITE_CREATE_INDEX, "", 3},
      {"YabanciDilSiraAlanlariEkle", SQLITE_ALTER_TABLE, "Konular", 1},
      {"OSSGenelYenidenOlustur", SQLITE_CREATE_TABLE, "ossgenel", 1},
      {"DBSCevapAlanlariGenislet", SQLITE_ALTER_TABLE, "cevap", 9},
      // The copy of the keys fails after every rename is done.
      {"DBSCevapAlanlariGenislet", SQLITE_UPDATE, "cevap", 1},
  };
  EskiYgs();
  EskiDbs();
  // Filled beforehand, so that the case which fails while making ossgenel again has an open
  // recordset to bring back.
  oturum_.TabloOssgenel = ygs().OpenRecordset("ossgenel");
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(std::string(d.islem) + " " + d.tablo + " " + std::to_string(d.kacinci));
    // The result is used without a look at the end of the list, so a case must spell its upgrade
    // just as kIslemler does.
    const Islem* islem = std::find_if(std::begin(kIslemler), std::end(kIslemler),
                                      [&](const Islem& i) { return QString(i.ad) == d.islem; });
    const QString ygsOnce = Dokum(ygs()), dbsOnce = Dokum(dbs());
    Engel engel{d.engellenen, d.tablo, d.kacinci};
    // Only the names beginning with DBS work on dbs.mdb; an authorizer belongs to one connection,
    // so it has to be set on the database the upgrade changes.
    db::Database& hedef = QString(d.islem).startsWith("DBS") ? dbs() : ygs();
    sqlite3_set_authorizer(hedef.handle(), Engelle, &engel);
    const db::Status sonuc = islem->calistir(oturum_);
    // Taken off before the dumps, so that `engel` has counted only what the upgrade itself did.
    sqlite3_set_authorizer(hedef.handle(), nullptr, nullptr);
    EXPECT_GE(engel.sayac, d.kacinci) << "it never came to the step that fails";
    EXPECT_FALSE(sonuc.ok());
    EXPECT_FALSE(sonuc.message().isEmpty());
    // Both databases are compared, whichever one was hindered. As each case must leave them as it
    // found them, the next can start from the older layout without making it again.
    EXPECT_EQ(Dokum(ygs()), ygsOnce);
    EXPECT_EQ(Dokum(dbs()), dbsOnce);
  }
  // The old ossgenel is back under a recordset that works.
  ASSERT_TRUE(oturum_.TabloOssgenel && oturum_.TabloOssgenel->IsOpen());
  oturum_.TabloOssgenel->MoveFirst();
  EXPECT_EQ(oturum_.TabloOssgenel->Get("Adi").toString(), "EMRE");
}

}  // namespace
}  // namespace startuptest

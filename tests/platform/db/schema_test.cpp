// Table definitions: creation when missing, names without regard to ASCII case, changes to an
// existing table, and a file that a plain SQLite reader can still read.
#include <sqlite3.h>

#include <QFile>
#include <functional>

#include "db_fixture.h"
#include "platform/db/schema.h"

namespace {

using dbtest::DbTest;
using db::FieldType;
using db::TableDef;

// Builds the table shared by several tests below, without touching a database. The order of the
// calls fixes the positions the tests rely on: E_ADI 0, KIME 1, FIZIKSS 2, Puan 3, Tarih 4. The
// one index, Adi, is named differently from its field, so a mix-up of the two would show.
TableDef Ogrenci() {
  TableDef t{QStringLiteral("Ogrenci"), {}, {}};
  t.Text(QStringLiteral("E_ADI"), 20).Integer(QStringLiteral("KIME")).Single(QStringLiteral("FIZIKSS"))
      .Double(QStringLiteral("Puan")).Date(QStringLiteral("Tarih"));
  t.Index(QStringLiteral("Adi"), {QStringLiteral("E_ADI")});
  return t;
}

TEST(NameRules, SameNameFollowsTheAsciiRuleOnly) {
  struct Case { const char* a; const char* b; bool same; };
  const Case cases[] = {
      {"kime", "KIME", true},    {"e_adi", "E_ADI", true}, {"fizikss", "FIZIKSS", true},
      {"S_No", "s_no", true},    {"kıme", "KIME", false},  {"KİME", "kime", false},
      {"kime", "kimeler", false}, {"", "", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(db::SameName(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.same) << c.a << " / " << c.b;
}

TEST(NameRules, TableNamesRefusedAsTheEngineRefusesThem) {
  struct Case { const char* name; bool valid; };
  // Digits alone, an inner space and Turkish letters are accepted; a dot, an exclamation mark,
  // square brackets, an empty name and a leading space are refused. The exclamation mark also
  // stands between table and index in the stored index name, as in Ogrenci!Adi below.
  const Case cases[] = {
      {"sonuc1234", true}, {"12", true}, {"Öğrenci Listesi", true}, {"a.b", false}, {"a!b", false},
      {"a[b", false},      {"a]b", false}, {"", false},             {" a", false},
  };
  for (const Case& c : cases) EXPECT_EQ(db::ValidTableName(QString::fromUtf8(c.name)), c.valid) << c.name;
  // Sixty-five letters are one kind of failure the list above lacks: each character is allowed,
  // but the name is too long.
  EXPECT_FALSE(db::ValidTableName(QString(65, u'a')));
}

TEST(NameRules, QuoteIdentifierDoublesInnerQuotes) {
  EXPECT_EQ(db::QuoteIdentifier(QStringLiteral("sonuc12")), QStringLiteral("\"sonuc12\""));
  // In SQL a doubled quote inside a quoted identifier stands for one quote character. The whole
  // text therefore stays a single name, and the DROP in it is not run as a statement.
  EXPECT_EQ(db::QuoteIdentifier(QStringLiteral("a\"; DROP TABLE x; --")), QStringLiteral("\"a\"\"; DROP TABLE x; --\""));
}

TEST_F(DbTest, AppendTableFailsWhenTheNameExistsInAnyCase) {
  ASSERT_TRUE(db_->AppendTable(Ogrenci()).ok());
  // Has one field where the existing table has five, so the field count checked below would reveal
  // a replaced or merged definition.
  TableDef other{QStringLiteral("OGRENCI"), {}, {}};
  other.Integer(QStringLiteral("X"));
  EXPECT_FALSE(db_->AppendTable(other).ok());
  // The existing table is left exactly as it was.
  const auto def = db_->GetTableDef(QStringLiteral("ogrenci"));
  ASSERT_TRUE(def);
  // The lookup used "ogrenci", but the definition comes back with the spelling given at creation.
  EXPECT_EQ(def->name, QStringLiteral("Ogrenci"));
  EXPECT_EQ(def->fields.size(), 5u);
  EXPECT_EQ(db_->TableNames(), QStringList{QStringLiteral("Ogrenci")});
}

TEST_F(DbTest, AppendTableRefusesMalformedDefinitions) {
  // Each entry breaks one rule: a dot in the name, brackets in the name, no fields at all, two
  // fields differing just in case (X and x), a text size of 256, an index on the absent field Y,
  // and the name _catalog_fields, which a caller may not take.
  const TableDef bad[] = {
      TableDef{QStringLiteral("a.b"), {}, {}}.Integer(QStringLiteral("X")),
      TableDef{QStringLiteral("sinav[1]"), {}, {}}.Integer(QStringLiteral("X")),
      TableDef{QStringLiteral("bos"), {}, {}},
      TableDef{QStringLiteral("iki"), {}, {}}.Integer(QStringLiteral("X")).Text(QStringLiteral("x"), 5),
      TableDef{QStringLiteral("uzun"), {}, {}}.Text(QStringLiteral("X"), 256),
      TableDef{QStringLiteral("dizin"), {}, {}}.Integer(QStringLiteral("X")).Index(QStringLiteral("I"), {QStringLiteral("Y")}),
      TableDef{QStringLiteral("_catalog_fields"), {}, {}}.Integer(QStringLiteral("X")),
  };
  for (const TableDef& t : bad) EXPECT_FALSE(db_->AppendTable(t).ok()) << t.name.toStdString();
  // A refused definition must leave no table behind, not even one created before the bad part was
  // noticed.
  EXPECT_TRUE(db_->TableNames().isEmpty());
}

TEST_F(DbTest, NamesFoundWithoutRegardToCase) {
  ASSERT_TRUE(db_->AppendTable(Ogrenci()).ok());
  EXPECT_TRUE(db_->HasTable(QStringLiteral("OGRENCI")));
  EXPECT_FALSE(db_->HasTable(QStringLiteral("OGRENCİ")));
  auto rs = Open(QStringLiteral("ogrenci"));
  ASSERT_TRUE(rs);
  ASSERT_TRUE(rs->AddNew().ok());
  EXPECT_TRUE(rs->Set(QStringLiteral("e_adi"), QStringLiteral("Ali")).ok());
  EXPECT_TRUE(rs->Set(QStringLiteral("kime"), 3).ok());
  EXPECT_TRUE(rs->Set(QStringLiteral("FizikSS"), 1.5).ok());
  // A failed Set must not spoil the record being added: the Update after it still succeeds, and
  // KIME keeps the 3 set earlier.
  EXPECT_FALSE(rs->Set(QStringLiteral("kıme"), 4).ok());
  ASSERT_TRUE(rs->Update().ok());
  rs->MoveFirst();
  EXPECT_EQ(rs->Get(QStringLiteral("E_Adi")).toString(), QStringLiteral("Ali"));
  EXPECT_EQ(rs->Get(QStringLiteral("KIME")).toInt(), 3);
  EXPECT_EQ(rs->FieldPosition(QStringLiteral("fizikss")), 2);
  EXPECT_TRUE(rs->SetIndex(QStringLiteral("ADI")).ok());
  // Index() gives the name as it was defined, not the "ADI" that was asked for.
  EXPECT_EQ(rs->Index(), QStringLiteral("Adi"));
  EXPECT_FALSE(db_->OpenRecordset(QStringLiteral("Yok")));
}

TEST_F(DbTest, FieldsByPositionInCreationOrder) {
  ASSERT_TRUE(db_->AppendTable(Ogrenci()).ok());
  // An appended field goes after the existing ones, so Sube lands at position 5, behind Tarih at
  // 4.
  ASSERT_TRUE(db_->AppendField(QStringLiteral("ogrenci"), db::FieldDef{QStringLiteral("Sube"), FieldType::Text, 2}).ok());
  auto rs = Open(QStringLiteral("Ogrenci"));
  ASSERT_EQ(rs->FieldCount(), 6);
  const char* names[] = {"E_ADI", "KIME", "FIZIKSS", "Puan", "Tarih", "Sube"};
  const FieldType types[] = {FieldType::Text, FieldType::Integer, FieldType::Single,
                             FieldType::Double, FieldType::DateTime, FieldType::Text};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(rs->FieldAt(i).name, QString::fromUtf8(names[i]));
    EXPECT_EQ(rs->FieldAt(i).type, types[i]);
  }
  EXPECT_EQ(rs->FieldAt(0).size, 20);
  // Six fields occupy positions 0 to 5. Position 6 is one past the end and yields a definition
  // with an empty name.
  EXPECT_EQ(rs->FieldAt(6).name, QString());
  Add(*rs, {{"E_ADI", QStringLiteral("Ayşe")}, {"Sube", QStringLiteral("A")}});
  rs->MoveFirst();
  EXPECT_EQ(rs->Get(0).toString(), QStringLiteral("Ayşe"));
  EXPECT_EQ(rs->Get(5).toString(), QStringLiteral("A"));
  // KIME was left unset when the row was added, and reads as Null rather than 0.
  EXPECT_TRUE(db::IsNull(rs->Get(1)));
}

// SQLite keeps index names in one namespace for the whole database, so two tables can each have an
// index SinavNo only if the stored names differ. Callers still use the short name, and it is
// looked up within the recordset's own table.
TEST_F(DbTest, IndexNamesArePerTable) {
  TableDef a{QStringLiteral("sabit1"), {}, {}};
  a.Text(QStringLiteral("SinavNo"), 4).Index(QStringLiteral("SinavNo"), {QStringLiteral("SinavNo")});
  TableDef b{QStringLiteral("sabit2"), {}, {}};
  b.Text(QStringLiteral("SinavNo"), 4).Index(QStringLiteral("SinavNo"), {QStringLiteral("SinavNo")});
  ASSERT_TRUE(db_->AppendTable(a).ok());
  ASSERT_TRUE(db_->AppendTable(b).ok());
  // A table with an index of a name another table uses for one of its own indexes.
  EXPECT_TRUE(db_->AppendIndex(QStringLiteral("sabit2"), db::IndexDef{QStringLiteral("Ikinci"), {QStringLiteral("SinavNo")}}).ok());
  auto rs1 = Open(QStringLiteral("sabit1"));
  EXPECT_TRUE(rs1->SetIndex(QStringLiteral("sinavno")).ok());
  // Ikinci belongs to sabit2, so a recordset on sabit1 must not find it.
  EXPECT_FALSE(rs1->SetIndex(QStringLiteral("Ikinci")).ok());
  EXPECT_EQ(rs1->Index(), QStringLiteral("SinavNo"));  // a failed SetIndex changes nothing
  auto rs2 = Open(QStringLiteral("sabit2"));
  EXPECT_TRUE(rs2->SetIndex(QStringLiteral("IKINCI")).ok());
  EXPECT_FALSE(db_->AppendIndex(QStringLiteral("sabit2"), db::IndexDef{QStringLiteral("ikinci"), {QStringLiteral("SinavNo")}}).ok());
}

TEST_F(DbTest, AddFieldAndIndexToATableWithRows) {
  ASSERT_TRUE(db_->AppendTable(Ogrenci()).ok());
  // Opened before the field and the index are added and kept open across both changes, to check
  // that a live recordset picks them up.
  auto rs = Open(QStringLiteral("Ogrenci"));
  Add(*rs, {{"E_ADI", QStringLiteral("Zeki")}, {"KIME", 2}});
  // Zeki has KIME 2 and is added first, Ali has KIME 1 and is added second. Ali can come first
  // below only if the later index on KIME covers rows that already existed and orders by value,
  // not by insertion.
  Add(*rs, {{"E_ADI", QStringLiteral("Ali")}, {"KIME", 1}});
  ASSERT_TRUE(db_->AppendField(QStringLiteral("Ogrenci"), db::FieldDef{QStringLiteral("Yeni"), FieldType::Integer}).ok());
  EXPECT_FALSE(db_->AppendField(QStringLiteral("Ogrenci"), db::FieldDef{QStringLiteral("YENI"), FieldType::Integer}).ok());
  ASSERT_TRUE(db_->AppendIndex(QStringLiteral("Ogrenci"), db::IndexDef{QStringLiteral("Kime"), {QStringLiteral("kime")}}).ok());
  // The open recordset follows the new layout: old rows read Null in the new field.
  EXPECT_EQ(rs->FieldCount(), 6);
  ASSERT_TRUE(rs->SetIndex(QStringLiteral("KIME")).ok());
  rs->MoveFirst();
  EXPECT_EQ(rs->Get(QStringLiteral("E_ADI")).toString(), QStringLiteral("Ali"));
  EXPECT_TRUE(db::IsNull(rs->Get(QStringLiteral("Yeni"))));
  ASSERT_TRUE(rs->Edit().ok());
  ASSERT_TRUE(rs->Set(QStringLiteral("yeni"), 7).ok());
  ASSERT_TRUE(rs->Update().ok());
  auto again = Open(QStringLiteral("ogrenci"));
  // A second recordset finds the 7, which shows that the edit reached the table and not just the
  // first recordset's current row.
  ASSERT_TRUE(again->FindFirst({db::WhereEqual(QStringLiteral("Yeni"), 7)}));
  EXPECT_EQ(again->Get(QStringLiteral("E_ADI")).toString(), QStringLiteral("Ali"));
}

TEST_F(DbTest, RenameFieldKeepsDataPositionAndIndexes) {
  ASSERT_TRUE(db_->AppendTable(Ogrenci()).ok());
  {
    auto rs = Open(QStringLiteral("Ogrenci"));
    Add(*rs, {{"E_ADI", QStringLiteral("Veli")}});
  }
  // KIME already exists, so E_ADI cannot become "kime", even though the case differs.
  EXPECT_FALSE(db_->RenameField(QStringLiteral("Ogrenci"), QStringLiteral("E_ADI"), QStringLiteral("kime")).ok());
  EXPECT_FALSE(db_->RenameField(QStringLiteral("Ogrenci"), QStringLiteral("Yok"), QStringLiteral("Var")).ok());
  ASSERT_TRUE(db_->RenameField(QStringLiteral("ogrenci"), QStringLiteral("e_adi"), QStringLiteral("AdSoyad")).ok());
  // Here the old and new names are equal under the ASCII rule, but they belong to the same field.
  // A clash check must skip the field being renamed, or changing its case would be impossible.
  ASSERT_TRUE(db_->RenameField(QStringLiteral("ogrenci"), QStringLiteral("kime"), QStringLiteral("Kime")).ok());
  auto rs = Open(QStringLiteral("Ogrenci"));
  EXPECT_EQ(rs->FieldAt(0).name, QStringLiteral("AdSoyad"));
  EXPECT_EQ(rs->FieldAt(1).name, QStringLiteral("Kime"));
  EXPECT_EQ(rs->FieldPosition(QStringLiteral("E_ADI")), -1);
  ASSERT_TRUE(rs->SetIndex(QStringLiteral("Adi")).ok());
  // The index Adi was defined on E_ADI and must now follow AdSoyad. Seeking "veli" finds "Veli",
  // so the index also compares text without regard to case.
  EXPECT_TRUE(rs->Seek({QStringLiteral("veli")}));
  EXPECT_EQ(rs->Get(QStringLiteral("adsoyad")).toString(), QStringLiteral("Veli"));
}

TEST_F(DbTest, DeleteTableClosesItsRecordsets) {
  ASSERT_TRUE(db_->AppendTable(Ogrenci()).ok());
  auto rs = Open(QStringLiteral("Ogrenci"));
  Add(*rs, {{"E_ADI", QStringLiteral("Veli")}});
  ASSERT_TRUE(db_->DeleteTable(QStringLiteral("OGRENCI")).ok());
  EXPECT_FALSE(db_->HasTable(QStringLiteral("Ogrenci")));
  EXPECT_FALSE(db_->DeleteTable(QStringLiteral("Ogrenci")).ok());
  // Deleting the table closes the recordset that was still open on it. The object stays usable:
  // adding a row fails and reading a field gives Null.
  EXPECT_FALSE(rs->IsOpen());
  EXPECT_FALSE(rs->AddNew().ok());
  EXPECT_TRUE(db::IsNull(rs->Get(0)));
  // The name is free again, and the new table starts empty.
  ASSERT_TRUE(db_->AppendTable(Ogrenci()).ok());
  EXPECT_EQ(Open(QStringLiteral("Ogrenci"))->RecordCount(), 0);
}

TEST_F(DbTest, StoredDataIsPlainSqlite) {
  ASSERT_TRUE(db_->AppendTable(Ogrenci()).ok());
  {
    auto rs = Open(QStringLiteral("Ogrenci"));
    Add(*rs, {{"E_ADI", QStringLiteral("Şule")}, {"KIME", 4}, {"FIZIKSS", 2.5}, {"Tarih", QStringLiteral("5.3.2009")}});
  }
  // Closes the program's connection first, so that what follows reads the file through SQLite
  // alone.
  db_.reset();
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file().toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT * FROM Ogrenci", -1, &st, nullptr), SQLITE_OK);
  // Exactly the five defined fields: the program adds no column of its own that another reader
  // would see.
  ASSERT_EQ(sqlite3_column_count(st), 5);
  EXPECT_STREQ(sqlite3_column_name(st, 0), "E_ADI");
  EXPECT_STREQ(sqlite3_column_name(st, 4), "Tarih");
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))), QStringLiteral("Şule"));
  EXPECT_EQ(sqlite3_column_int(st, 1), 4);
  EXPECT_DOUBLE_EQ(sqlite3_column_double(st, 2), 2.5);
  // Puan was not set, so it is stored as a real SQL NULL, not as zero or empty text.
  EXPECT_EQ(sqlite3_column_type(st, 3), SQLITE_NULL);
  // The text "5.3.2009" is read day first, giving 5 March, and is stored year first with a
  // midnight time. Stored this way, dates sort correctly as plain text.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 4)), "2009-03-05 00:00:00");
  sqlite3_finalize(st);
  // The index is a SQLite index of the table.
  ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = 'Ogrenci!Adi'", -1, &st, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "Ogrenci");
  sqlite3_finalize(st);
  sqlite3_close(raw);
}

}  // namespace

namespace dbtest {
namespace {

// Another tool changed a table's columns behind the catalogue: opening it fails naming table and
// field, and a vanished column never reads as the text of its own name.
TEST_F(DbTest, TableWhoseColumnsDifferFromTheCatalogueDoesNotOpen) {
  db::TableDef t;
  t.name = "sabit";
  t.Text("s_no", 4).Double("dy").Double("MatSS");
  ASSERT_TRUE(db_->AppendTable(t).ok());
  db_.reset();
  struct Durum {
    const char* sql;
    const char* neden;
  } const durumlar[] = {
      {"ALTER TABLE sabit ADD COLUMN yeni TEXT", "sabit tablosunda fazladan yeni alanı var"},
      {"ALTER TABLE sabit DROP COLUMN dy", "sabit tablosunda dy alanı yok"},
  };
  // Both cases change the same file, one after the other. In the second, yeni is still there as an
  // extra column while dy is gone, yet the message names dy: a missing field is reported ahead of
  // an extra one.
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.sql);
    sqlite3* ham = nullptr;
    ASSERT_EQ(sqlite3_open(file().toUtf8().constData(), &ham), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(ham, d.sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(ham);
    sqlite3_close(ham);
    db::Status s;
    std::unique_ptr<db::Database> v = db::Database::Open(file(), &s);
    // The database itself still opens; the mismatch is reported when the table is opened. The
    // check matters because SQLite can take a double-quoted name that matches no column as a
    // string literal, and would then return the text dy instead of an error.
    ASSERT_TRUE(v) << s.message().toStdString();
    EXPECT_EQ(v->OpenRecordset("sabit", &s), nullptr);
    EXPECT_EQ(s.message(), QString::fromUtf8(d.neden));
  }
}

}  // namespace
}  // namespace dbtest

namespace dbtest {
namespace {

// What the engine says reaches the user inside our messages: it says it in Turkish, naming the
// table or field another tool left behind the catalogue's back.
TEST_F(DbTest, EngineReasonsAreTurkish) {
  db::TableDef t;
  t.name = "sabit";
  t.Text("s_no", 4).Double("dy");
  ASSERT_TRUE(db_->AppendTable(t).ok());
  db_.reset();
  db::FieldDef yeni{"yeni", db::FieldType::Double, 0, false, false};
  db::TableDef u;
  u.name = "u";
  u.Text("a", 4);
  struct Durum {
    const char* sql;  // run beside the program, as another tool would
    // The lambdas hold u and yeni by reference, so both are declared before the array and outlive
    // it.
    std::function<db::Status(db::Database&)> islem;
    const char* neden;
  } const durumlar[] = {
      {"CREATE TABLE u (a TEXT)", [&](db::Database& v) { return v.AppendTable(u); }, "u tablosu zaten var"},
      {"ALTER TABLE sabit ADD COLUMN yeni REAL",
       [&](db::Database& v) { return v.AppendField("sabit", yeni); }, "yeni alanı zaten var"},
      {"DROP TABLE sabit", [](db::Database& v) { return v.RenameField("sabit", "dy", "dy2"); },
       "sabit tablosu yok"},
  };
  // The cases share one file and their order counts: the last drops sabit, which the one before it
  // still needs.
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.sql);
    // Opened before the outside change, so the program's own catalogue does not know of it. The
    // operation gets past the program's checks and it is the engine that refuses, which is the
    // message under test.
    std::unique_ptr<db::Database> v = db::Database::Open(file());
    ASSERT_TRUE(v);
    sqlite3* ham = nullptr;
    ASSERT_EQ(sqlite3_open(file().toUtf8().constData(), &ham), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(ham, d.sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(ham);
    sqlite3_close(ham);
    const db::Status s = d.islem(*v);
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(s.message(), QString::fromUtf8(d.neden));
  }

  const QString metin = folder_.file(QStringLiteral("metin.mdb"));
  {
    QFile f(metin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Long enough to hold a database header but filled with the letter x, so SQLite finds no valid
    // header and reports that the file is not a database. The inner block closes the file, which
    // flushes the bytes before it is opened below.
    f.write(QByteArray(4096, 'x'));
  }
  db::Status s;
  EXPECT_FALSE(db::Database::Open(metin, &s));
  EXPECT_EQ(s.message(), QStringLiteral("Veritabanı açılamadı: %1 (dosya bir veritabanı değil)").arg(metin));
}

}  // namespace
}  // namespace dbtest

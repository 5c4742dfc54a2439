// Opening files, a second connection on the same file, transactions and compaction.
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "db_fixture.h"
#include "platform/db/backup.h"

namespace {

using dbtest::DbTest;

class ConnectionTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    db::TableDef t{QStringLiteral("Cevap"), {}, {}};
    t.Text(QStringLiteral("No"), 5)
        .Integer(QStringLiteral("Dogru"))
        .Index(QStringLiteral("No"), {QStringLiteral("No")});
    ASSERT_TRUE(db_->AppendTable(t).ok());
    rs_ = Open(QStringLiteral("Cevap"));
  }
  void AddRows(const QStringList& numbers) {
    for (const QString& n : numbers) Add(*rs_, {{"No", n}});
  }
  std::unique_ptr<db::Recordset> rs_;
};

TEST_F(ConnectionTest, OpeningNeverCreatesAndRefusesWhatIsNoDatabase) {
  const QString missing = folder_.file(QStringLiteral("yok.mdb"));
  db::Status s;
  EXPECT_FALSE(db::Database::Open(missing, &s));
  EXPECT_FALSE(s.ok());
  EXPECT_FALSE(QFileInfo::exists(missing));

  const QString text = folder_.file(QStringLiteral("bozuk.mdb"));
  {
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
  }
  EXPECT_FALSE(db::Database::Open(text, &s));
  EXPECT_FALSE(s.ok());
  EXPECT_FALSE(db::Database::Open(folder_.path(), &s));  // a folder
  EXPECT_FALSE(db::Database::Create(file(), &s));        // exists already
}

// A file `n` bytes long as a full path, in folders made for it under `kok`.
QString PathOfLength(const QString& kok, qsizetype n) {
  const QString ad = QStringLiteral("/ygs.mdb");
  QString klasor = QDir(kok).canonicalPath() + QStringLiteral("/ş");
  for (;;) {
    const qsizetype kalan = n - klasor.toUtf8().size() - ad.size();
    if (kalan == 0) break;
    qsizetype parca = std::min<qsizetype>(kalan - 1, 200);
    if (kalan - parca - 1 == 1) --parca;  // no room would be left for one more "/x"
    klasor += u'/' + QString(parca, u'k');
  }
  EXPECT_TRUE(QDir().mkpath(klasor));
  return klasor + ad;
}

// SQLite opens a database only where its journal's name fits its longest path: a longer one is
// refused with its length, in every way a file is opened or made, never as a file that cannot be
// opened.
TEST_F(ConnectionTest, APathLongerThanSqliteOpensIsRefusedWithItsLength) {
  AddRows({"1"});
  // Closed, a database holds all it has in its file: one to copy in by other means.
  const QString kaynak = folder_.file(QStringLiteral("kaynak.mdb"));
  ASSERT_TRUE(db::Database::Create(kaynak));
  for (const qsizetype n : {504, 505, 512, 513}) {
    SCOPED_TRACE(n);
    const QString yol = PathOfLength(folder_.path(), n);
    ASSERT_EQ(QFile::encodeName(yol).size(), n);
    const QString neden =
        QStringLiteral(
            "dosyanın yolu çok uzun: %1 bayt, bir veritabanının yolu en çok 504 bayt "
            "olabilir")
            .arg(n);
    const auto reddedildi = [&](const db::Status& s) {
      EXPECT_FALSE(s.ok());
      EXPECT_TRUE(s.message().contains(neden)) << s.message().toStdString();
    };
    db::Status s;
    std::unique_ptr<db::Database> yeni = db::Database::Create(yol, &s);
    EXPECT_EQ(bool(yeni), n <= 504) << s.message().toStdString();
    if (n > 504) reddedildi(s);
    yeni.reset();
    // A file put there by other means.
    QFile::remove(yol);
    ASSERT_TRUE(QFile::copy(kaynak, yol));
    std::unique_ptr<db::Database> acilan = db::Database::Open(yol, &s);
    if (n > 504) reddedildi(s);
    EXPECT_EQ(bool(acilan), n <= 504);
    acilan.reset();
    EXPECT_EQ(bool(db::Database::OpenSnapshot(yol, &s)), n <= 504);
    if (n > 504) reddedildi(s);
    EXPECT_EQ(db::ReadMark(yol, &s).has_value(), n <= 504);
    if (n > 504) reddedildi(s);
    if (n > 504) reddedildi(db::WriteMark(yol, 8));
    std::unique_ptr<db::Backup> kopya = db::Backup::Begin(*db_, yol, &s);
    EXPECT_EQ(bool(kopya), n <= 504);
    if (n > 504) reddedildi(s);
    if (kopya) {
      EXPECT_TRUE(kopya->Commit().ok());
    }
  }
}

// Reached through a short link, the length said is that of the path SQLite measures, which the
// message prints beside it, not of the short path the user gave.
TEST_F(ConnectionTest, APathTooLongThroughALinkSaysThePathItMeasured) {
  const QString uzun = PathOfLength(folder_.path(), 508);
  const QString klasor = QFileInfo(uzun).path();
  const QString kisa = folder_.file(QStringLiteral("kisa"));
  ASSERT_TRUE(QFile::link(klasor, kisa));
  const QString yol = kisa + QStringLiteral("/ygs.mdb");
  db::Status s;
  EXPECT_FALSE(db::Database::Create(yol, &s));
  EXPECT_TRUE(s.message().contains(
      QStringLiteral("dosyanın yolu, kısayollar izlenince çok uzun: %1, 508 bayt; bir "
                     "veritabanının yolu en çok 504 bayt olabilir")
          .arg(uzun)))
      << s.message().toStdString();
  EXPECT_FALSE(s.message().contains(QStringLiteral("çok uzun: 508 bayt")))
      << s.message().toStdString();
}

TEST_F(ConnectionTest, ReopenedFileKeepsTablesRowsAndLayout) {
  AddRows({"1", "2"});
  rs_.reset();
  db_.reset();
  db_ = db::Database::Open(file());
  ASSERT_TRUE(db_);
  EXPECT_EQ(db_->TableNames(), QStringList{QStringLiteral("Cevap")});
  auto rs = Open(QStringLiteral("cevap"));
  EXPECT_EQ(rs->RecordCount(), 2);
  EXPECT_EQ(rs->FieldAt(0).size, 5);
  EXPECT_TRUE(rs->SetIndex(QStringLiteral("no")).ok());
}

TEST_F(ConnectionTest, SecondConnectionReadsWhileTheFirstWrites) {
  AddRows({"1"});
  auto second = db::Database::Open(file());
  ASSERT_TRUE(second);
  auto reader = second->OpenRecordset(QStringLiteral("Cevap"));
  ASSERT_TRUE(reader);
  ASSERT_TRUE(db_->BeginTrans().ok());
  AddRows({"2", "3"});
  // The reader sees what was committed, not the open transaction.
  reader->Requery();
  EXPECT_EQ(reader->RecordCount(), 1);
  EXPECT_EQ(reader->Get(QStringLiteral("No")).toString(), QStringLiteral("1"));
  ASSERT_TRUE(db_->CommitTrans().ok());
  reader->Requery();
  EXPECT_EQ(reader->RecordCount(), 3);
  // A table made through the first connection is found by the second.
  db::TableDef t{QStringLiteral("Yeni"), {}, {}};
  t.Integer(QStringLiteral("X"));
  ASSERT_TRUE(db_->AppendTable(t).ok());
  EXPECT_TRUE(second->HasTable(QStringLiteral("yeni")));
}

TEST_F(ConnectionTest, ReaderThatWalkedCanStillWriteAfterTheOtherCommits) {
  AddRows({"1", "2"});
  auto second = db::Database::Open(file());
  ASSERT_TRUE(second);
  auto other = second->OpenRecordset(QStringLiteral("Cevap"));
  // This connection reads (and keeps its view of the file while it walks) ...
  EXPECT_EQ(Walk(*rs_, QStringLiteral("No")), (QStringList{"1", "2"}));
  rs_->MoveFirst();
  EXPECT_EQ(rs_->Get(QStringLiteral("No")).toString(), QStringLiteral("1"));
  // ... while the other writes and commits; then this one writes, in and out of a transaction.
  ASSERT_TRUE(other->AddNew().ok());
  ASSERT_TRUE(other->Set(QStringLiteral("No"), QStringLiteral("9")).ok());
  ASSERT_TRUE(other->Update().ok());
  AddRows({"3"});
  ASSERT_TRUE(db_->BeginTrans().ok());
  AddRows({"4"});
  ASSERT_TRUE(db_->CommitTrans().ok());
  rs_->Requery();
  EXPECT_EQ(Walk(*rs_, QStringLiteral("No")), (QStringList{"1", "2", "9", "3", "4"}));
  // Schema changes and compaction need no statement left standing.
  rs_->MoveFirst();
  rs_->Get(0);
  EXPECT_TRUE(db_->CompactTo(folder_.file(QStringLiteral("kopya.mdb"))).ok());
  rs_->MoveFirst();
  rs_->Get(0);
  EXPECT_TRUE(db_->DeleteTable(QStringLiteral("Cevap")).ok());
}

TEST_F(ConnectionTest, RollbackLeavesEarlierRowsIntact) {
  AddRows({"1", "2"});
  ASSERT_TRUE(db_->BeginTrans().ok());
  AddRows({"3", "4"});
  rs_->MoveFirst();
  ASSERT_TRUE(rs_->Edit().ok());
  ASSERT_TRUE(rs_->Set(QStringLiteral("Dogru"), 5).ok());
  ASSERT_TRUE(rs_->Update().ok());
  rs_->MoveLast();
  ASSERT_TRUE(rs_->Delete().ok());
  EXPECT_EQ(rs_->RecordCount(), 3);
  ASSERT_TRUE(db_->Rollback().ok());
  EXPECT_EQ(db_->TransactionDepth(), 0);
  EXPECT_FALSE(rs_->HasCurrent());
  EXPECT_EQ(rs_->RecordCount(), 2);
  EXPECT_EQ(Walk(*rs_, QStringLiteral("No")), (QStringList{"1", "2"}));
  rs_->MoveFirst();
  EXPECT_TRUE(db::IsNull(rs_->Get(QStringLiteral("Dogru"))));
}

TEST_F(ConnectionTest, NestedTransactionsUndoOnlyTheirOwnPart) {
  ASSERT_TRUE(db_->BeginTrans().ok());
  AddRows({"1"});
  ASSERT_TRUE(db_->BeginTrans().ok());
  EXPECT_EQ(db_->TransactionDepth(), 2);
  AddRows({"2"});
  ASSERT_TRUE(db_->Rollback().ok());
  EXPECT_EQ(db_->TransactionDepth(), 1);
  AddRows({"3"});
  ASSERT_TRUE(db_->CommitTrans().ok());
  EXPECT_FALSE(db_->CommitTrans().ok());
  EXPECT_FALSE(db_->Rollback().ok());
  EXPECT_EQ(Walk(*rs_, QStringLiteral("No")), (QStringList{"1", "3"}));
}

TEST_F(ConnectionTest, TransactionObjectRollsBackUnlessCommitted) {
  {
    db::Transaction tx(*db_);
    ASSERT_TRUE(tx.ok());
    AddRows({"1"});
  }
  EXPECT_EQ(rs_->RecordCount(), 0);
  {
    db::Transaction tx(*db_);
    AddRows({"2"});
    ASSERT_TRUE(tx.Commit().ok());
  }
  EXPECT_EQ(rs_->RecordCount(), 1);
}

TEST_F(ConnectionTest, TableCreatedInARolledBackTransactionIsGone) {
  ASSERT_TRUE(db_->BeginTrans().ok());
  db::TableDef t{QStringLiteral("Gecici"), {}, {}};
  t.Integer(QStringLiteral("X"));
  ASSERT_TRUE(db_->AppendTable(t).ok());
  EXPECT_TRUE(db_->HasTable(QStringLiteral("Gecici")));
  ASSERT_TRUE(db_->Rollback().ok());
  EXPECT_FALSE(db_->HasTable(QStringLiteral("Gecici")));
  EXPECT_TRUE(db_->AppendTable(t).ok());
}

TEST_F(ConnectionTest, CompactToWritesAReadableCopy) {
  AddRows({"1", "2", "3"});
  rs_->MoveFirst();
  ASSERT_TRUE(rs_->Delete().ok());
  const QString copy = folder_.file(QStringLiteral("kopya.mdb"));
  ASSERT_TRUE(db_->CompactTo(copy).ok());
  EXPECT_FALSE(db_->CompactTo(copy).ok());  // never overwrites
  ASSERT_TRUE(db_->BeginTrans().ok());
  EXPECT_FALSE(db_->CompactTo(folder_.file(QStringLiteral("ikinci.mdb"))).ok());
  ASSERT_TRUE(db_->Rollback().ok());
  auto compacted = db::Database::Open(copy);
  ASSERT_TRUE(compacted);
  auto rs = compacted->OpenRecordset(QStringLiteral("Cevap"));
  ASSERT_TRUE(rs);
  ASSERT_TRUE(rs->SetIndex(QStringLiteral("No")).ok());
  EXPECT_EQ(Walk(*rs, QStringLiteral("No")), (QStringList{"2", "3"}));
}

TEST_F(ConnectionTest, OpenConnectionsCountsTheConnectionsOfOneFile) {
  EXPECT_EQ(db::Database::OpenConnections(file()), 1);
  auto second = db::Database::Open(folder_.path() + QStringLiteral("/./test.db"));
  ASSERT_TRUE(second);
  EXPECT_EQ(db::Database::OpenConnections(file()), 2);
  ASSERT_TRUE(db_->CompactTo(folder_.file(QStringLiteral("kopya.mdb"))).ok());
  EXPECT_EQ(db::Database::OpenConnections(folder_.file(QStringLiteral("kopya.mdb"))), 0);
  EXPECT_EQ(db::Database::OpenConnections(folder_.file(QStringLiteral("yok.mdb"))), 0);
  second.reset();
  EXPECT_EQ(db::Database::OpenConnections(file()), 1);
  rs_.reset();
  db_.reset();
  EXPECT_EQ(db::Database::OpenConnections(file()), 0);
}

TEST_F(ConnectionTest, IntegrityCheckFindsADamagedPage) {
  QStringList numbers;
  for (int i = 0; i < 2000; ++i) numbers << QString::number(10000 + i);
  AddRows(numbers);
  EXPECT_TRUE(db_->IntegrityCheck().ok());
  rs_.reset();
  db_.reset();
  {
    // The last pages hold the table's rows and index, not the catalogue.
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_GT(f.size(), 8 * 4096);
    f.seek(f.size() - 3 * 4096 + 8);
    f.write(QByteArray(3000, '\x7f'));
  }
  auto damaged = db::Database::Open(file());
  ASSERT_TRUE(damaged);
  EXPECT_FALSE(damaged->IntegrityCheck().ok());
}

}  // namespace

namespace dbtest {
namespace {

// Another program holding the database: the failure says so in words the user can act on, and
// nothing was changed.
TEST_F(DbTest, AnotherProgramHoldingTheDatabaseIsSaidAsSuch) {
  db::TableDef t;
  t.name = "t";
  t.Text("a", 10);
  ASSERT_TRUE(db_->AppendTable(t).ok());
  sqlite3* ham = nullptr;
  ASSERT_EQ(sqlite3_open(file().toUtf8().constData(), &ham), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(ham, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  db_->SetBusyTimeout(50);
  const db::Status s = db_->BeginTrans();
  EXPECT_FALSE(s.ok());
  EXPECT_TRUE(s.busy()) << s.message().toStdString();
  EXPECT_EQ(db_->TransactionDepth(), 0);
  sqlite3_exec(ham, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(ham);
  EXPECT_TRUE(db_->BeginTrans().ok());
  EXPECT_TRUE(db_->Rollback().ok());
}

}  // namespace
}  // namespace dbtest

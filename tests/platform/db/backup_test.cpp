// Whole-database copies through SQLite's online backup, the snapshot a copy is made from, and
// the journals another program may leave beside a source.
#include "platform/db/backup.h"

#include <fcntl.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "db_fixture.h"
#include "support/kesik_yazar.h"

namespace {

// Every table of a database with its rows in insertion order, each row its fields' texts.
using Content = std::map<QString, QStringList>;

std::string Str(const QString& s) { return s.toStdString(); }

// A connection of another program's own, such as a database viewer, through SQLite alone.
class Raw {
 public:
  // Opening without SQLITE_OPEN_CREATE makes a missing file an error rather than a new empty
  // database. SQLite normally hands out a handle even when opening fails, so Error() can still
  // tell the reason. With busyMs at 0 a locked file answers SQLITE_BUSY at once.
  explicit Raw(const QString& path, int busyMs = 0) {
    ok_ = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE,
                          nullptr) == SQLITE_OK;
    sqlite3_busy_timeout(db_, busyMs);
  }
  // When the last connection to a WAL database closes, SQLite checkpoints the -wal into the file
  // and deletes it. How long a Raw lives therefore decides which files a test finds afterwards.
  ~Raw() { sqlite3_close_v2(db_); }
  // The object owns its handle and a copy would close it twice. A test that needs one
  // conditionally builds it in place with std::optional::emplace.
  Raw(const Raw&) = delete;
  Raw& operator=(const Raw&) = delete;

  bool ok() const { return ok_; }
  QString Error() const { return QString::fromUtf8(sqlite3_errmsg(db_)); }
  // SQLite's primary result code.
  int Exec(const QString& sql) {
    // The low byte of an extended result code is its primary code: SQLITE_BUSY_SNAPSHOT, 517,
    // becomes 5, SQLITE_BUSY. sqlite3_exec runs all the statements in the string and stops at the
    // first that fails.
    return sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) & 0xff;
  }
  // The first column of the first row; "!" and SQLite's reason when the statement fails.
  QString Value(const QString& sql) {
    sqlite3_stmt* st = nullptr;
    QString out;
    if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
      out = u'!' + QString::fromUtf8(sqlite3_errmsg(db_));
    } else if (const int rc = sqlite3_step(st); rc == SQLITE_ROW) {
      // The text belongs to the statement and has to be copied before sqlite3_finalize. An SQL
      // null gives a null pointer, which fromUtf8 turns into a null QString, the same answer as
      // for a statement with no row.
      out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    } else if (rc != SQLITE_DONE) {
      out = u'!' + QString::fromUtf8(sqlite3_errmsg(db_));
    }
    // Finalizing also ends the read that the statement began. Outside an explicit transaction the
    // connection then keeps the file open but holds no snapshot, which is the kind of reader
    // several tests below need.
    sqlite3_finalize(st);
    return out;
  }

 private:
  sqlite3* db_ = nullptr;
  bool ok_ = false;
};

// What SQLite itself holds: every table and index by name.
const QString kSchema = QStringLiteral(
    "SELECT group_concat(type || ' ' || name, ', ') FROM "
    "(SELECT type, name FROM sqlite_master ORDER BY type, name)");

// Rows of one kind for Insert, numbered by n(i).
const QString kCevapRows =
    QStringLiteral("INSERT INTO Cevap (No, Dogru) SELECT substr('00000' || i, -5), i % 7 FROM n");
// hex of 90 zero bytes is 180 characters, so row 15000 is 5 + 1 + 180 = 186 characters long and
// fits the field's 255. Fifteen thousand such rows come to about 2.7 MB, which the tests with a
// large source count on.
const QString kMetinRows =
    QStringLiteral("INSERT INTO Metin (Yazi) SELECT i || ' ' || hex(zeroblob(90)) FROM n");
// Row 6000 is 5 + 4 + 1 + 100 = 110 characters, so 6000 rows make a destination larger than the
// usual source of 302 answers and 200 long texts.
const QString kEskiRows =
    QStringLiteral("INSERT INTO Eski (Ad) SELECT 'eski ' || i || ' ' || hex(zeroblob(50)) FROM n");

// Adds rows `from`..`to` in one transaction, as another program does.
void Insert(const QString& path, const QString& insert, int from, int to) {
  Raw raw(path, 1000);
  ASSERT_TRUE(raw.ok());
  // The recursive query counts i up from `from` until it reaches `to`, and the whole insert is one
  // statement, hence one transaction. In kCevapRows the number 7 becomes No 00007 with Dogru 7 % 7
  // = 0.
  const QString sql = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT ") + QString::number(from) +
                      QStringLiteral(" UNION ALL SELECT i + 1 FROM n WHERE i < ") +
                      QString::number(to) + QStringLiteral(") ") + insert;
  // A failed ASSERT returns only from the helper it stands in. Callers wrap these helpers in
  // ASSERT_NO_FATAL_FAILURE, or the test would run on with a half-made file.
  ASSERT_EQ(raw.Exec(sql), SQLITE_OK) << Str(raw.Error());
}

// A new database of the program: a source's tables (answers with an index, long texts) or an
// older file's one table.
void MakeDatabase(const QString& path, bool source) {
  db::Status s;
  // The connection is local and closes on return, so the caller gets a file that this helper no
  // longer holds open.
  auto db = db::Database::Create(path, &s);
  ASSERT_TRUE(db) << Str(s.message());
  db::TableDef t{source ? QStringLiteral("Cevap") : QStringLiteral("Eski"), {}, {}};
  if (source) {
    t.Text(QStringLiteral("No"), 10).Integer(QStringLiteral("Dogru"));
    t.Index(QStringLiteral("NoSira"), {QStringLiteral("No")});
  } else {
    t.Text(QStringLiteral("Ad"), 255);
  }
  ASSERT_TRUE(db->AppendTable(t).ok());
  if (source) {
    db::TableDef m{QStringLiteral("Metin"), {}, {}};
    m.Text(QStringLiteral("Yazi"), 255);
    ASSERT_TRUE(db->AppendTable(m).ok());
  }
}

// An older database of the program at `path` with `rows` rows, in WAL mode as Open leaves it.
void MakeDestination(const QString& path, int rows) {
  ASSERT_NO_FATAL_FAILURE(MakeDatabase(path, false));
  // The counter in Insert gives its first row before it tests the limit, so a call for rows 1 to 0
  // would still add one. An empty destination has to skip it.
  if (rows > 0) {
    ASSERT_NO_FATAL_FAILURE(Insert(path, kEskiRows, 1, rows));
  }
}

// The result is plain text, so whole databases can be compared with ==. Fields are joined with a
// bar and a null reads as nothing: an answer with only its No set to sonra becomes "sonra|".
Content ContentOf(db::Database& db) {
  Content out;
  for (const QString& table : db.TableNames()) {
    QStringList fields;
    const std::optional<db::TableDef> def = db.GetTableDef(table);
    for (const db::FieldDef& f : def->fields) fields << f.name;
    QStringList& rows = out[table];
    const db::Status s = db.ReadTexts(table, fields, [&](const std::vector<QString>& row) {
      rows << QStringList(row.begin(), row.end()).join(u'|');
      return true;
    });
    // A read that breaks off adds a row with the reason, so the comparison fails and shows it
    // instead of passing a shorter table off as the content.
    if (!s) rows << u'!' + s.message();
  }
  return out;
}

// A gtest ASSERT cannot be used in a function that returns a value, so a failure is only recorded
// here and the result may be null. Callers test the pointer before they use it.
std::unique_ptr<db::Database> Snapshot(const QString& path) {
  db::Status s;
  auto db = db::Database::OpenSnapshot(path, &s);
  EXPECT_TRUE(db) << Str(s.message());
  EXPECT_TRUE(s.ok());
  return db;
}

// Read through a snapshot, which leaves the file's journal mode as it is.
Content ContentOf(const QString& path) {
  auto db = Snapshot(path);
  return db ? ContentOf(*db) : Content{};
}

// QFileInfo gives 0 for a file that does not exist, so a missing -wal counts as empty in the sums
// and comparisons below.
qint64 Size(const QString& path) { return QFileInfo(path).size(); }

// What a viewer that ended without closing leaves: what it committed by `sql` is in a -wal that
// was never checkpointed, with its -shm, beside a file without it. The three files are taken
// while the viewer's connection is open and put back after it closed.
void LeaveWal(const QString& path, const QString& sql) {
  const QStringList suffixes{QString(), QStringLiteral("-wal"), QStringLiteral("-shm")};
  testsupport::TempFolder taken;
  {
    Raw viewer(path, 1000);
    // With automatic checkpoints off, nothing that `sql` commits is moved from the -wal into the
    // file while this connection is open, however large the -wal grows.
    ASSERT_EQ(viewer.Exec(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0")),
              SQLITE_OK);
    ASSERT_EQ(viewer.Exec(sql), SQLITE_OK) << Str(viewer.Error());
    ASSERT_GT(Size(path + QStringLiteral("-wal")), 0);
    // The copies have to be taken inside this block. The viewer's close at its end would
    // checkpoint the -wal and delete it, and the state wanted here would be gone.
    for (const QString& s : suffixes) ASSERT_TRUE(QFile::copy(path + s, taken.file(u'd' + s)));
  }
  for (const QString& s : suffixes) {
    // QFile::copy does not overwrite, so each file is removed first. The file itself is replaced
    // too, since the viewer's close has just moved the commit into it. Nobody else may have the
    // database open meanwhile, so tests reset db_ before they do this to the source.
    QFile::remove(path + s);
    ASSERT_TRUE(QFile::copy(taken.file(u'd' + s), path + s));
  }
}

// Answers w1..w`rows` of a source, in a -wal a viewer left.
void LeaveAnswersInWal(const QString& path, int rows) {
  LeaveWal(path,
           QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                          "WHERE i < %1) INSERT INTO Cevap (No, Dogru) SELECT 'w' || i, i FROM n")
               .arg(rows));
}

// A writer killed inside its commit (testsupport::KesilenYazar): it has written uncommitted pages
// into the file when it dies, and its journal stays beside the file, hot.
void KillWriterInsideItsCommit(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The bytes are compared before and after the kill. If the writer died without touching the
  // file, the tests of rolling back would pass with nothing to roll back.
  const QByteArray before = file.readAll();
  file.close();
  ASSERT_TRUE(testsupport::KesilenYazar(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  ASSERT_NE(file.readAll(), before) << "the writer spilled nothing into the file";
}

void SetRollbackJournal(const QString& path) {
  Raw raw(path, 1000);
  ASSERT_EQ(raw.Value(QStringLiteral("PRAGMA journal_mode=DELETE")), QStringLiteral("delete"));
}

QString JournalMode(const QString& path) {
  return Raw(path).Value(QStringLiteral("PRAGMA journal_mode"));
}

db::Status IntegrityOf(const QString& path) {
  db::Status s;
  // Open puts the file into WAL mode, so a test that cares about the journal mode has to look at
  // it before it calls this.
  auto db = db::Database::Open(path, &s);
  return db ? db->IntegrityCheck() : s;
}

// The program's source database in the fixture's file: a few hundred answers, some long texts.
class BackupTest : public dbtest::DbTest {
 protected:
  // This replaces the base's SetUp instead of extending it, because the database needs its own
  // tables. Two answers go in through a recordset, one of them with Dogru left null, and 300
  // through SQL, which makes the 302 that later checks count. db_ stays open, so the source is in
  // WAL mode and in use.
  void SetUp() override {
    ASSERT_TRUE(folder_.ok());
    ASSERT_NO_FATAL_FAILURE(MakeDatabase(file(), true));
    db::Status s;
    db_ = db::Database::Open(file(), &s);
    ASSERT_TRUE(db_) << Str(s.message());
    auto rs = Open(QStringLiteral("Cevap"));
    ASSERT_TRUE(rs);
    ASSERT_NO_FATAL_FAILURE(Add(*rs, {{"No", QStringLiteral("Çığ-1")}, {"Dogru", 3}}));
    ASSERT_NO_FATAL_FAILURE(Add(*rs, {{"No", QStringLiteral("ŞÜÖ")}}));
    ASSERT_NO_FATAL_FAILURE(Insert(file(), kCevapRows, 1, 300));
    ASSERT_NO_FATAL_FAILURE(Insert(file(), kMetinRows, 1, 200));
  }

  // More of the source than the copy's page cache holds: its pages spill into the destination
  // before the commit.
  void MakeSourceLarge() { ASSERT_NO_FATAL_FAILURE(Insert(file(), kMetinRows, 201, 15000)); }

  // The helper is for copies that must begin: it records a failure and hands back null, which
  // callers catch with ASSERT_TRUE. Tests that expect a refusal call db::Backup::Begin themselves.
  // The short default wait keeps an unexpected lock from stalling the run.
  std::unique_ptr<db::Backup> Begin(db::Database& source, const QString& destination,
                                    int waitMs = 50) {
    db::Status s;
    auto b = db::Backup::Begin(source, destination, &s, waitMs);
    EXPECT_TRUE(b) << Str(s.message());
    EXPECT_TRUE(s.ok());
    return b;
  }
};

// --- The copy ------------------------------------------------------------------------------------

TEST_F(BackupTest, CommittedCopyHoldsExactlyTheSource) {
  const auto none = [](const QString&) {};
  struct Case {
    const char* name;
    bool exists;
    int oldRows;
    int step;  // pages per CopyPages before Commit; 0: Commit alone
    std::function<void(const QString&)> leave;  // what another program left in the destination
  } const cases[] = {
      {"a name nobody bears", false, 0, 0, none},
      {"a name nobody bears, copied in steps", false, 0, 7, none},
      {"an existing database smaller than the source", true, 5, 0, none},
      {"an existing database larger than the source", true, 6000, 0, none},
      {"an existing database larger than the source, copied in steps", true, 6000, 9, none},
      {"an existing database in rollback-journal mode", true, 50, 0, SetRollbackJournal},
      {"an existing database with a table in a -wal a viewer left", true, 50, 0,
       [](const QString& p) {
         LeaveWal(p, QStringLiteral("CREATE TABLE izleyici (x); INSERT INTO izleyici VALUES (1)"));
       }},
      {"an existing database with the hot journal of a writer killed making a table", true, 50, 0,
       KillWriterInsideItsCommit},
  };
  // The source's mark comes along with its content; a destination's own goes.
  ASSERT_TRUE(db::WriteMark(file(), 4242).ok());
  // The snapshot is opened after the mark is written, or the copies would carry the source's
  // earlier mark and not 4242.
  auto source = Snapshot(file());
  ASSERT_TRUE(source);
  const Content want = ContentOf(*source);
  ASSERT_EQ(want.at(QStringLiteral("Cevap")).size(), 302);
  const QString schema = Raw(file()).Value(kSchema);
  const int pages = Raw(file()).Value(QStringLiteral("PRAGMA page_count")).toInt();
  // With more than ten pages, steps of 7 and of 9 both need at least two calls, so the stepped
  // cases really copy in pieces.
  ASSERT_GT(pages, 10);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString dest = folder_.file(QStringLiteral("hedef%1.db").arg(++n));
    if (c.exists) {
      ASSERT_NO_FATAL_FAILURE(MakeDestination(dest, c.oldRows));
      // The destination gets a mark of its own, so finding 4242 later proves that the mark was
      // replaced. It is written before c.leave, so that what the case leaves there is the last
      // thing done to the file before Begin.
      ASSERT_TRUE(db::WriteMark(dest, 17).ok());
      ASSERT_NO_FATAL_FAILURE(c.leave(dest));
    }
    auto b = Begin(*source, dest);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Destination(), dest);
    EXPECT_EQ(b->Created(), !c.exists);
    EXPECT_EQ(b->PagesLeft(), pages);
    // CopyPages never takes the last page, which waits for Commit, so the loop ends at 1 and not
    // at 0. From 20 pages in steps of 7 the count goes 13, 6 and then max(1, -1) = 1.
    for (int left = b->PagesLeft(); c.step > 0 && left > 1; left = b->PagesLeft()) {
      ASSERT_TRUE(b->CopyPages(c.step).ok());
      EXPECT_EQ(b->PagesLeft(), std::max(1, left - c.step));
    }
    const db::Status committed = b->Commit();
    ASSERT_TRUE(committed.ok()) << Str(committed.message());
    EXPECT_EQ(b->PagesLeft(), 0);
    // A Backup commits once. A second call has to fail rather than report a copy it did not make.
    EXPECT_FALSE(b->Commit().ok());
    // The Backup goes before the destination is examined, so the checks rest on the files it left
    // and not on a connection it still has open.
    b.reset();

    const std::optional<db::Mark> mark = db::ReadMark(dest);
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->database);
    EXPECT_EQ(mark->value, 4242);
    // Equal lists of tables and indexes show that the destination's own Eski, and the table a
    // viewer added through a -wal, went with the old content and that the source's index came
    // along.
    EXPECT_EQ(Raw(dest).Value(kSchema), schema);
    EXPECT_EQ(ContentOf(dest), want);
    // This check has to come before IntegrityOf, whose Open would put the file into WAL mode by
    // itself and hide a copy left in another mode.
    EXPECT_EQ(JournalMode(dest), QStringLiteral("wal"));
    EXPECT_FALSE(QFileInfo::exists(dest + QStringLiteral("-journal")));
    const db::Status integrity = IntegrityOf(dest);
    EXPECT_TRUE(integrity.ok()) << Str(integrity.message());
  }
}

TEST_F(BackupTest, DestinationThatCannotBeADatabaseIsRefusedNamingIt) {
  const QString folder = folder_.file(QStringLiteral("klasor.db"));
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString text = folder_.file(QStringLiteral("metin.db"));
  // The text is longer than SQLite's 100-byte header, so there is a whole header to read and find
  // wrong. A file of no bytes is another case: SQLite takes that for a new database.
  const QByteArray words(6000, 'x');
  {
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(words);
  }
  const QString nowhere = folder_.file(QStringLiteral("yok/hedef.db"));
  auto source = Snapshot(file());
  ASSERT_TRUE(source);
  for (const QString& dest : {folder, text, nowhere}) {
    SCOPED_TRACE(Str(dest));
    db::Status s;
    EXPECT_FALSE(db::Backup::Begin(*source, dest, &s, 50));
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.message().contains(dest)) << Str(s.message());
  }
  // A refused destination must be left as it was: the folder is still a folder, the text file has
  // its bytes and no -journal beside it, and no file appears under the folder that does not exist.
  EXPECT_TRUE(QFileInfo(folder).isDir());
  QFile f(text);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), words);
  EXPECT_FALSE(QFileInfo::exists(text + QStringLiteral("-journal")));
  EXPECT_FALSE(QFileInfo::exists(nowhere));
}

// --- The destination's lock ----------------------------------------------------------------------

TEST_F(BackupTest, BegunCopyKeepsOthersFromCommittingButNotFromReading) {
  ASSERT_NO_FATAL_FAILURE(MakeSourceLarge());
  const QString dest = folder_.file(QStringLiteral("hedef.db"));
  ASSERT_NO_FATAL_FAILURE(MakeDestination(dest, 100));
  auto source = Snapshot(file());
  ASSERT_TRUE(source);
  Content want = ContentOf(*source);
  // The writer and the program's other connection wait only 20 ms, since they are meant to run
  // into the lock. The reader does not wait at all, so its reads pass only if the copy never
  // blocks them.
  Raw reader(dest), writer(dest, 20);
  auto other = db::Database::Open(dest);
  ASSERT_TRUE(other);
  other->SetBusyTimeout(20);
  // Taken before Begin, this is the value that must hold while pages are written but not
  // committed, and must differ once Commit is done.
  const std::optional<int> version = other->DataVersion();

  auto b = Begin(*source, dest);
  ASSERT_TRUE(b);
  // The same checks run twice, right after Begin and again after pages have spilled to the disk:
  // writers and a second copy get a busy answer, while readers still see the 100 old rows.
  const auto lockedOutButReadable = [&] {
    EXPECT_EQ(writer.Exec(QStringLiteral("INSERT INTO Eski (Ad) VALUES ('yeni')")), SQLITE_BUSY);
    const db::Status s = other->BeginTrans();
    EXPECT_TRUE(s.busy()) << Str(s.message());
    // Should the transaction begin after all, it is ended here, so that the one failure does not
    // lock the file for the checks that follow.
    if (s) other->Rollback();
    db::Status second;
    EXPECT_FALSE(db::Backup::Begin(*source, dest, &second, 20));
    EXPECT_TRUE(second.busy()) << Str(second.message());
    EXPECT_EQ(reader.Value(QStringLiteral("SELECT count(*) FROM Eski")), QStringLiteral("100"));
    auto rs = other->OpenRecordset(QStringLiteral("Eski"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 100);
    EXPECT_EQ(other->DataVersion(), version);
  };
  lockedOutButReadable();

  const qint64 wal = Size(dest + QStringLiteral("-wal"));
  // Asking for all the pages still leaves one, so the copy is as far along as it can be without
  // being committed.
  ASSERT_TRUE(b->CopyPages(b->PagesLeft()).ok());
  EXPECT_EQ(b->PagesLeft(), 1);
  // The larger -wal shows that new pages are already on the disk. Readers pass over them because
  // SQLite uses a -wal only up to its last commit record, which is what the second round of checks
  // relies on.
  ASSERT_GT(Size(dest + QStringLiteral("-wal")), wal) << "no pages spilled before the commit";
  lockedOutButReadable();

  ASSERT_TRUE(b->Commit().ok());
  // The reader was opened before the copy and is still the same connection. It now finds no Eski
  // and reads the new tables, so open connections follow the commit without being reopened.
  EXPECT_TRUE(reader.Value(QStringLiteral("SELECT count(*) FROM Eski")).startsWith(u'!'));
  EXPECT_EQ(reader.Value(QStringLiteral("SELECT count(*) FROM Metin")), QStringLiteral("15000"));
  EXPECT_NE(other->DataVersion(), version);
  EXPECT_FALSE(other->HasTable(QStringLiteral("Eski")));
  // Writes now go into the copy.
  auto rs = other->OpenRecordset(QStringLiteral("Cevap"));
  ASSERT_TRUE(rs);
  ASSERT_NO_FATAL_FAILURE(dbtest::DbTest::Add(*rs, {{"No", QStringLiteral("sonra")}}));
  EXPECT_EQ(writer.Exec(QStringLiteral("INSERT INTO Cevap (No, Dogru) VALUES ('baska', 1)")),
            SQLITE_OK);
  // The recordset is released before the database it reads from.
  rs.reset();
  other.reset();
  // The rows are expected in the order they were inserted: first the one added through the
  // program, whose Dogru is null and reads as nothing, then the other program's.
  want[QStringLiteral("Cevap")] << QStringLiteral("sonra|") << QStringLiteral("baska|1");
  EXPECT_EQ(ContentOf(dest), want);
}

TEST_F(BackupTest, ReaderInsideATransactionKeepsItsSnapshotAndDoesNotStopTheCommit) {
  const QString dest = folder_.file(QStringLiteral("hedef.db"));
  ASSERT_NO_FATAL_FAILURE(MakeDestination(dest, 100));
  auto source = Snapshot(file());
  ASSERT_TRUE(source);
  Raw reader(dest);
  ASSERT_EQ(reader.Exec(QStringLiteral("BEGIN")), SQLITE_OK);
  // BEGIN alone fixes nothing, as SQLite takes the snapshot at the first read. Without this count
  // the reader would see the new content inside its transaction.
  ASSERT_EQ(reader.Value(QStringLiteral("SELECT count(*) FROM Eski")), QStringLiteral("100"));

  auto b = Begin(*source, dest);
  ASSERT_TRUE(b);
  const db::Status committed = b->Commit();
  ASSERT_TRUE(committed.ok()) << Str(committed.message());
  // A reader in WAL mode keeps the state it began with, so after the commit it still counts 100
  // old rows and does not know Cevap. Its COMMIT ends that view, and the next read finds the copy.
  EXPECT_EQ(reader.Value(QStringLiteral("SELECT count(*) FROM Eski")), QStringLiteral("100"));
  EXPECT_EQ(reader.Value(QStringLiteral("SELECT count(*) FROM Cevap")).left(1), u'!');
  ASSERT_EQ(reader.Exec(QStringLiteral("COMMIT")), SQLITE_OK);
  EXPECT_EQ(reader.Value(QStringLiteral("SELECT count(*) FROM Cevap")), QStringLiteral("302"));
  EXPECT_TRUE(reader.Value(QStringLiteral("SELECT count(*) FROM Eski")).startsWith(u'!'));
}

// Without Commit a copy leaves the destination as it was, spilled pages and all, and lets go.
TEST_F(BackupTest, CopyNotCommittedLeavesTheDestinationAsItWas) {
  ASSERT_NO_FATAL_FAILURE(MakeSourceLarge());
  struct Case {
    const char* name;
    bool exists;
    bool copyPages;
    bool rollbackJournal = false;
  } const cases[] = {
      {"an existing database, right after Begin", true, false},
      {"an existing database, after CopyPages", true, true},
      {"an existing database in rollback-journal mode, after CopyPages", true, true, true},
      {"a name nobody bears, right after Begin", false, false},
      {"a name nobody bears, after CopyPages", false, true},
  };
  auto source = Snapshot(file());
  ASSERT_TRUE(source);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString dest = folder_.file(QStringLiteral("hedef%1.db").arg(++n));
    Content before;
    if (c.exists) {
      ASSERT_NO_FATAL_FAILURE(MakeDestination(dest, 100));
      if (c.rollbackJournal) {
        ASSERT_NO_FATAL_FAILURE(SetRollbackJournal(dest));
      }
      ASSERT_TRUE(db::WriteMark(dest, 17).ok());
      // The content is read through a snapshot, which keeps the journal mode. Opening it the usual
      // way would turn the rollback-journal case into a WAL one before the copy began.
      before = ContentOf(dest);
    }
    {
      // There is no Commit in this block. Destroying the Backup at its end is what has to undo the
      // copy and release the destination.
      auto b = Begin(*source, dest);
      ASSERT_TRUE(b);
      if (c.copyPages) {
        // This writes all but the last page. The size checked next, 409600 bytes, is far beyond
        // what 100 short rows need, so only spilled pages can reach it.
        ASSERT_TRUE(b->CopyPages(b->PagesLeft()).ok());
        // The pages went to the disk uncommitted: the file itself or the -wal grew.
        EXPECT_GT(Size(dest) + Size(dest + QStringLiteral("-wal")), 4096 * 100);
      }
    }
    if (c.exists) {
      EXPECT_EQ(ContentOf(dest), before);
      EXPECT_EQ(db::ReadMark(dest).value_or(db::Mark{}).value, 17);
      // Its lock was let go.
      Raw writer(dest);
      // This connection does not wait, so a lock that outlived the Backup would show at once as
      // SQLITE_BUSY.
      EXPECT_EQ(writer.Exec(QStringLiteral("INSERT INTO Eski (Ad) VALUES ('yeni')")), SQLITE_OK);
      const db::Status integrity = IntegrityOf(dest);
      EXPECT_TRUE(integrity.ok()) << Str(integrity.message());
    } else {
      // A destination that Begin had to make stays behind as a file of 0 bytes. It is not removed,
      // but it holds nothing and has no journal.
      EXPECT_TRUE(QFileInfo(dest).isFile());
      EXPECT_EQ(Size(dest), 0);
      EXPECT_FALSE(QFileInfo::exists(dest + QStringLiteral("-journal")));
      // The fallback claims to be a database, so a mark that could not be read at all fails this
      // check instead of slipping through.
      EXPECT_FALSE(db::ReadMark(dest).value_or(db::Mark{true, 0}).database);
      EXPECT_EQ(Raw(dest).Value(QStringLiteral("PRAGMA page_count")), QStringLiteral("0"));
      EXPECT_EQ(Size(dest), 0);
    }
  }
}

// --- The source snapshot -------------------------------------------------------------------------

TEST_F(BackupTest, SnapshotNeitherReadsNorCopiesWhatOthersCommitAfterIt) {
  auto source = Snapshot(file());
  ASSERT_TRUE(source);
  const Content before = ContentOf(*source);
  auto rs = Open(QStringLiteral("Cevap"));
  ASSERT_TRUE(rs);
  ASSERT_NO_FATAL_FAILURE(Add(*rs, {{"No", QStringLiteral("sonra-1")}}));
  db::TableDef t{QStringLiteral("Yeni"), {}, {}};
  t.Integer(QStringLiteral("X"));
  ASSERT_TRUE(db_->AppendTable(t).ok());

  EXPECT_EQ(ContentOf(*source), before);
  EXPECT_FALSE(source->HasTable(QStringLiteral("Yeni")));
  auto seen = source->OpenRecordset(QStringLiteral("Cevap"));
  ASSERT_TRUE(seen);
  // Even a requery on the snapshot must count the old rows. The limit is the state the connection
  // reads, not rows the recordset has kept.
  seen->Requery();
  EXPECT_EQ(seen->RecordCount(), before.at(QStringLiteral("Cevap")).size());
  seen.reset();

  // Commits while the copy runs are not in it either.
  const QString dest = folder_.file(QStringLiteral("hedef.db"));
  // Others commit between Begin, CopyPages and Commit, so each stage of the copy meets a source
  // that has moved on. SQLite's backup starts over when its source changes under it, unless the
  // source connection holds a read transaction on one state.
  auto b = Begin(*source, dest);
  ASSERT_TRUE(b);
  ASSERT_NO_FATAL_FAILURE(Insert(file(), kCevapRows, 301, 400));
  ASSERT_TRUE(b->CopyPages(5).ok());
  ASSERT_NO_FATAL_FAILURE(Add(*rs, {{"No", QStringLiteral("sonra-2")}}));
  ASSERT_NO_FATAL_FAILURE(Insert(file(), kMetinRows, 201, 400));
  ASSERT_TRUE(b->Commit().ok());
  b.reset();
  EXPECT_TRUE(source->IntegrityCheck().ok());
  EXPECT_EQ(ContentOf(*source), before);
  EXPECT_EQ(ContentOf(dest), before);
  // They were committed, all the same.
  const Content after = ContentOf(file());
  // The 102 are sonra-1, the hundred rows 301 to 400 and sonra-2. The count proves that those
  // writers were not blocked and that their rows are missing from the copy only.
  EXPECT_EQ(after.at(QStringLiteral("Cevap")).size(),
            before.at(QStringLiteral("Cevap")).size() + 102);
  EXPECT_TRUE(after.count(QStringLiteral("Yeni")));
}

TEST_F(BackupTest, SnapshotNeverChangesTheJournalMode) {
  // The connection is closed so that its -wal is checkpointed into the file. QFile::copy takes the
  // file alone and would miss rows that are still in a -wal.
  db_.reset();
  const QString rollback = folder_.file(QStringLiteral("geri.db"));
  ASSERT_TRUE(QFile::copy(file(), rollback));
  ASSERT_NO_FATAL_FAILURE(SetRollbackJournal(rollback));
  for (const auto& [path, mode] :
       {std::pair{file(), QStringLiteral("wal")}, std::pair{rollback, QStringLiteral("delete")}}) {
    SCOPED_TRACE(Str(mode));
    const QString dest = folder_.file(QStringLiteral("kopya-") + mode);
    {
      auto source = Snapshot(path);
      ASSERT_TRUE(source);
      // The mode is checked while the snapshot is open and again after it has closed, since SQLite
      // could change the files at either moment.
      EXPECT_EQ(JournalMode(path), mode);
      auto b = Begin(*source, dest);
      ASSERT_TRUE(b);
      ASSERT_TRUE(b->Commit().ok());
      EXPECT_EQ(ContentOf(dest), ContentOf(*source));
    }
    EXPECT_EQ(JournalMode(path), mode);
    if (mode == QStringLiteral("delete")) {
      EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-wal")));
    }
  }
}

TEST_F(BackupTest, SnapshotRefusesWhatIsNoDatabaseOfTheProgramNamingIt) {
  // This is a sound SQLite database, and its table even bears a name the program uses. A matching
  // table name must not be enough to pass for a database of the program.
  const QString foreign = folder_.file(QStringLiteral("yabanci.db"));
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(foreign).constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE Cevap (No TEXT); INSERT INTO Cevap VALUES ('1')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  const QString text = folder_.file(QStringLiteral("metin.db"));
  {
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(6000, 'x'));
  }
  const QString empty = folder_.file(QStringLiteral("bos.db"));
  {
    QFile f(empty);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  const QString folder = folder_.file(QStringLiteral("klasor.db"));
  ASSERT_TRUE(QDir().mkdir(folder));
  for (const QString& path :
       {foreign, text, empty, folder, folder_.file(QStringLiteral("yok.db"))}) {
    SCOPED_TRACE(Str(path));
    QByteArray bytes;
    // The folder and the missing file cannot be opened for reading, so for them the comparison of
    // bytes after the refusal is skipped as well.
    if (QFile f(path); f.open(QIODevice::ReadOnly)) bytes = f.readAll();
    db::Status s;
    EXPECT_FALSE(db::Database::OpenSnapshot(path, &s));
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.message().contains(path)) << Str(s.message());
    if (QFile f(path); f.open(QIODevice::ReadOnly)) {
      EXPECT_EQ(f.readAll(), bytes);
    }
  }
  EXPECT_EQ(JournalMode(foreign), QStringLiteral("delete"));
}

// --- Journals beside a source --------------------------------------------------------------------

TEST_F(BackupTest, WalOfAWriterThatNeverClosedIsReadAndCopied) {
  // LeaveWal replaces the file under its name, so the fixture's own connection has to be closed
  // first.
  db_.reset();
  Content want = ContentOf(file());
  ASSERT_NO_FATAL_FAILURE(LeaveAnswersInWal(file(), 40));
  // arg() fills both places of %1 with the same number, so the rows expected are w1|1 to w40|40,
  // after those that were there before.
  for (int i = 1; i <= 40; ++i) want[QStringLiteral("Cevap")] << QStringLiteral("w%1|%1").arg(i);
  const QString dest = folder_.file(QStringLiteral("hedef.db"));
  {
    auto source = Snapshot(file());
    ASSERT_TRUE(source);
    EXPECT_EQ(ContentOf(*source), want);
    auto b = Begin(*source, dest);
    ASSERT_TRUE(b);
    ASSERT_TRUE(b->Commit().ok());
  }
  EXPECT_EQ(ContentOf(dest), want);
  const db::Status integrity = IntegrityOf(dest);
  EXPECT_TRUE(integrity.ok()) << Str(integrity.message());
}

TEST_F(BackupTest, HotJournalOfAWriterKilledInItsCommitIsRolledBack) {
  db_.reset();
  // The content is read before the kill, because afterwards the file holds pages of a transaction
  // that never finished.
  const Content want = ContentOf(file());
  ASSERT_NO_FATAL_FAILURE(KillWriterInsideItsCommit(file()));
  const QString dest = folder_.file(QStringLiteral("hedef.db"));
  {
    auto source = Snapshot(file());
    ASSERT_TRUE(source);
    // The journal is already gone when the snapshot has opened, so the rollback happened then and
    // the copy starts from a whole file.
    EXPECT_FALSE(QFileInfo::exists(file() + QStringLiteral("-journal")));
    EXPECT_EQ(ContentOf(*source), want);
    EXPECT_TRUE(source->IntegrityCheck().ok());
    auto b = Begin(*source, dest);
    ASSERT_TRUE(b);
    ASSERT_TRUE(b->Commit().ok());
  }
  EXPECT_EQ(JournalMode(file()), QStringLiteral("delete"));
  EXPECT_EQ(ContentOf(dest), want);
  const db::Status integrity = IntegrityOf(dest);
  EXPECT_TRUE(integrity.ok()) << Str(integrity.message());
}

// --- A write-protected drive ---------------------------------------------------------------------

// Every entry of a folder with its bytes and permissions.
std::map<QString, QByteArray> FolderState(const QString& path) {
  // Hidden and system entries are listed too, so a journal made in the folder shows up as a new
  // name. A file is recorded by its permissions and a hash, and one that cannot be read by its
  // permissions alone. Times are not compared.
  std::map<QString, QByteArray> out;
  const QDir dir(path);
  for (const QFileInfo& info :
       dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    QFile f(info.filePath());
    QByteArray bytes = QByteArray::number(int(info.permissions())) + ' ';
    if (f.open(QIODevice::ReadOnly))
      bytes += QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
    out[info.fileName()] = bytes;
  }
  return out;
}

// write() may take only part of what it is given, so the loop goes on from where it stopped. Any
// error or a write of nothing ends it with false.
bool WriteAll(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

bool WriteProcFile(const char* path, const std::string& text) {
  const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = WriteAll(fd, text);
  ::close(fd);
  return ok;
}

// The value must stay apart from 0 and 1, which tell how the check went, and below 128, where
// deaths by signal begin.
constexpr int kNoNamespace = 77;

struct ChildRun {
  // The code stays -1 when there is no pipe or no fork, which a caller sees as a failure and not
  // as a reason to skip.
  int code = -1;
  std::string said;
};

// Runs `check` in a child process that sees `dir` as a write-protected drive: root writes past
// any permission, so the child takes user and mount namespaces of its own and binds the folder
// onto itself read-only. `check` says what did not hold (nothing when all did); kNoNamespace when
// the namespaces cannot be had here.
ChildRun InReadOnlyFolder(const QString& dir, const std::function<std::string()>& check) {
  ChildRun run;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    run.said = "no pipe";
    return run;
  }
  const QByteArray folder = QFile::encodeName(dir);
  // The ids are read before the fork. Once a process is in a new user namespace with no map, the
  // kernel reports the overflow id for it, and the map lines would name the wrong user.
  const std::string uid = std::to_string(::geteuid()), gid = std::to_string(::getegid());
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    // The child must never return into the test program, which would run the remaining tests a
    // second time. _exit also skips the exit handlers and stream buffers inherited from the
    // parent.
    const auto end = [&](int code, const std::string& said) {
      WriteAll(fds[1], said);
      ::_exit(code);
    };
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
      end(kNoNamespace, std::string("unshare: ") + std::strerror(errno));
    // Root inside is this user outside, so the folder's own permissions still let it read.
    WriteProcFile("/proc/self/setgroups", "deny");
    // A map line gives the id inside, the id outside and a count: "0 1000 1" makes user 1000 root
    // inside. Without privileges the kernel refuses a gid_map until setgroups is denied, hence the
    // order.
    if (!WriteProcFile("/proc/self/uid_map", "0 " + uid + " 1") ||
        !WriteProcFile("/proc/self/gid_map", "0 " + gid + " 1"))
      end(kNoNamespace, std::string("id map: ") + std::strerror(errno));
    // The steps depend on each other. The tree is made private first, so that the mounts do not
    // spread outside the child. The folder is then bound onto itself, and only a remount makes
    // that read-only, because the kernel ignores MS_RDONLY on the first bind.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(folder.constData(), folder.constData(), nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, folder.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) !=
            0)
      end(kNoNamespace, std::string("mount: ") + std::strerror(errno));
    if (::access(folder.constData(), W_OK) == 0 || errno != EROFS) end(1, "the folder is writable");
    // gtest failures recorded in the child are lost with it, since they change only its own copy
    // of the results. What the check finds therefore has to come back as text through the pipe.
    const std::string failures = check();
    end(failures.empty() ? 0 : 1, failures);
  }
  ::close(fds[1]);
  if (pid < 0) {
    ::close(fds[0]);
    run.said = "no fork";
    return run;
  }
  char buffer[4096];
  // Reading ends when no write end is open any more, which is why the parent closes its own first.
  // It reads before it waits for the child, or a message larger than the pipe would block both.
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
    run.said.append(buffer, size_t(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child killed by a signal gets 128 plus its number, so a segmentation fault, signal 11, reads
  // as 139 and never as a result of the check.
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

bool UserNamespacesAllowed() {
  QProcess probe;
  probe.start(QStringLiteral("unshare"), {QStringLiteral("-U"), QStringLiteral("true")});
  // The probe also answers false when the tool is missing or takes longer than ten seconds. It
  // tries the user namespace only, so a refused mount shows up later, as kNoNamespace from the
  // child.
  return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit &&
         probe.exitCode() == 0;
}

// On a drive nobody can write SQLite can neither roll a journal back nor make a -shm: what it can
// read whole opens and copies out, the rest is refused by name, and nothing there changes.
TEST(BackupReadOnlyDriveTest, ReadsWhatItCanReadWholeAndRefusesTheRestByName) {
  if (!UserNamespacesAllowed()) GTEST_SKIP() << "no user namespaces here";
  struct Case {
    const char* name;
    std::function<void(const QString&)> make;
    bool opens;
    bool walRows = false;  // what it holds includes rows only the -wal has
  } const cases[] = {
      {"a WAL file with no journal beside it", [](const QString&) {}, true},
      {"a rollback-journal file with no journal beside it",
       [](const QString& p) { SetRollbackJournal(p); }, true},
      {"-wal and -shm beside it", [](const QString& p) { LeaveAnswersInWal(p, 30); }, true, true},
      {"a -wal without its -shm",
       [](const QString& p) {
         LeaveAnswersInWal(p, 30);
         ASSERT_TRUE(QFile::remove(p + QStringLiteral("-shm")));
       },
       false},
      {"a hot rollback journal", [](const QString& p) { KillWriterInsideItsCommit(p); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Three folders keep the roles apart: drive becomes read-only for the child, out takes the
    // copy, and aside is where the expected content is read.
    testsupport::TempFolder drive, out, aside;
    const QString path = drive.file(QStringLiteral("kaynak.db"));
    ASSERT_NO_FATAL_FAILURE(MakeDatabase(path, true));
    ASSERT_NO_FATAL_FAILURE(Insert(path, kCevapRows, 1, 300));
    ASSERT_NO_FATAL_FAILURE(c.make(path));
    // What it holds, read from a copy in a folder that can be written.
    Content want;
    if (c.opens) {
      // Opening the database on the drive would alter the journals the case has just prepared.
      // They are copied along with the file and the copies are opened instead.
      for (const QString& name : QDir(drive.path()).entryList(QDir::Files | QDir::Hidden))
        ASSERT_TRUE(QFile::copy(drive.file(name), aside.file(name)));
      want = ContentOf(aside.file(QStringLiteral("kaynak.db")));
      ASSERT_GE(want[QStringLiteral("Cevap")].size(), 300);
      // The row w30|30 must be in the expected content exactly when the case has rows only in a
      // -wal. Otherwise the child could miss the -wal and still agree with what is expected.
      ASSERT_EQ(want[QStringLiteral("Cevap")].contains(QStringLiteral("w30|30")), c.walRows);
    }
    // The state is taken after all preparation and before the child runs, so any difference found
    // later comes from reading the protected folder.
    const auto state = FolderState(drive.path());
    const QString dest = out.file(QStringLiteral("kopya.db"));

    // The child has its own copy of this memory from the fork, so path, want and dest can be used
    // as they are. Only dest lies outside the protected folder and can be written.
    const ChildRun run = InReadOnlyFolder(drive.path(), [&]() -> std::string {
      db::Status s;
      auto source = db::Database::OpenSnapshot(path, &s);
      if (!c.opens) {
        if (source) return "opened";
        if (!s.message().contains(path)) return "the reason names no file: " + Str(s.message());
        return {};
      }
      if (!source) return "refused: " + Str(s.message());
      if (ContentOf(*source) != want) return "read other rows";
      if (const db::Status i = source->IntegrityCheck(); !i) return Str(i.message());
      auto b = db::Backup::Begin(*source, dest, &s, 50);
      if (!b) return "no copy: " + Str(s.message());
      if (const db::Status committed = b->Commit(); !committed) return Str(committed.message());
      return {};
    });
    if (run.code == kNoNamespace) GTEST_SKIP() << run.said;
    EXPECT_EQ(run.code, 0) << run.said;
    EXPECT_TRUE(FolderState(drive.path()) == state) << "the write-protected folder changed";
    if (c.opens) {
      EXPECT_EQ(ContentOf(dest), want);
      const db::Status integrity = IntegrityOf(dest);
      EXPECT_TRUE(integrity.ok()) << Str(integrity.message());
    } else {
      // A refused source must leave no file under the copy's name, not even an empty one.
      EXPECT_FALSE(QFileInfo::exists(dest));
    }
  }
}

// --- Marks ---------------------------------------------------------------------------------------

QByteArray Bytes(const QString& path) {
  // A missing file and an empty one both give no bytes, so tests that must tell them apart check
  // for existence as well.
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a file's header says, read as bytes, so that nothing opens it: the mark (user_version, at
// offset 60), whether it is in WAL mode, its page size.
int HeaderMark(const QString& path) {
  const QByteArray h = Bytes(path).left(100);
  // The four bytes are big-endian and make a signed number: ff ff ff f7 is -9. Each goes through
  // uchar first, because a plain char above 7f may be negative and would spoil the bits joined to
  // it.
  return h.size() < 100 ? 0
                        : int(quint32(uchar(h[60])) << 24 | quint32(uchar(h[61])) << 16 |
                              quint32(uchar(h[62])) << 8 | quint32(uchar(h[63])));
}
bool WalInHeader(const QString& path) {
  const QByteArray h = Bytes(path).left(100);
  // Byte 18 of SQLite's header is the write version: 2 means WAL mode and 1 a rollback journal.
  return h.size() == 100 && h[18] == 2;
}
int HeaderPageSize(const QString& path) {
  const QByteArray h = Bytes(path).left(100);
  const int size = h.size() < 100 ? 0 : (uchar(h[16]) << 8 | uchar(h[17]));
  // The size has only two bytes, so 65536 does not fit and SQLite stores 1 for it. For 8192 the
  // bytes are 20 and 00, which need no change.
  return size == 1 ? 65536 : size;
}

bool JournalBeside(const QString& path) {
  for (const char* suffix : {"-wal", "-shm", "-journal"})
    if (QFileInfo::exists(path + QString::fromLatin1(suffix))) return true;
  return false;
}

TEST_F(BackupTest, ReadMarkReadsWhatSqliteCommittedWithoutWritingWhatNeedsNoJournal) {
  struct Case {
    const char* name;
    std::function<void(const QString&)> make;  // of a file nobody bears
    std::optional<db::Mark> want;              // nullopt: refused naming the file
    bool written = false;                      // SQLite writes the file to read it whole
  } const cases[] = {
      {"a WAL file with nothing beside it",
       [](const QString& p) {
         MakeDestination(p, 10);
         ASSERT_TRUE(db::WriteMark(p, 31).ok());
         ASSERT_FALSE(JournalBeside(p));
       },
       db::Mark{true, 31}},
      {"a rollback-journal file",
       [](const QString& p) {
         MakeDestination(p, 10);
         ASSERT_TRUE(db::WriteMark(p, -32, db::Journal::Rollback).ok());
         ASSERT_FALSE(JournalBeside(p));
       },
       db::Mark{true, -32}},
      {"a mark committed only into a -wal a viewer left, with its -shm",
       [](const QString& p) {
         MakeDestination(p, 10);
         ASSERT_TRUE(db::WriteMark(p, 5).ok());
         LeaveWal(p, QStringLiteral("PRAGMA user_version=77"));
         // The file itself must still say 5. That proves 77 is in the -wal alone, so reading the
         // header's bytes would give the wrong mark.
         ASSERT_EQ(HeaderMark(p), 5);
       },
       db::Mark{true, 77}},
      {"the hot journal of a writer killed in its commit, rolled back",
       [](const QString& p) {
         MakeDestination(p, 10);
         ASSERT_TRUE(db::WriteMark(p, 55).ok());
         KillWriterInsideItsCommit(p);
       },
       db::Mark{true, 55}, true},
      {"no file", [](const QString&) {}, db::Mark{}},
      {"an empty file",
       [](const QString& p) {
         QFile f(p);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
       },
       db::Mark{}},
      // Read, and told apart from a file the drive would not give.
      {"a file that is no database",
       [](const QString& p) {
         QFile f(p);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write(QByteArray(6000, 'x'));
       },
       db::Mark{false, 0, 0, true}},
      {"a folder", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); }, std::nullopt},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = folder_.file(QStringLiteral("isaret%1.db").arg(++n));
    ASSERT_NO_FATAL_FAILURE(c.make(path));
    QStringList beside;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
      if (QFileInfo::exists(path + QString::fromLatin1(suffix)))
        beside << path + QString::fromLatin1(suffix);
    // The bytes are taken before ReadMark runs and by plain reading, since opening the file
    // through SQLite could itself change what lies beside it.
    const QByteArray before = Bytes(path), walBefore = Bytes(path + QStringLiteral("-wal"));

    db::Status s;
    const std::optional<db::Mark> mark = db::ReadMark(path, &s);
    if (!c.want) {
      EXPECT_FALSE(mark);
      EXPECT_FALSE(s.ok());
      EXPECT_TRUE(s.message().startsWith(path)) << Str(s.message());
    } else {
      ASSERT_TRUE(mark) << Str(s.message());
      EXPECT_EQ(mark->database, c.want->database);
      EXPECT_EQ(mark->value, c.want->value);
      EXPECT_EQ(mark->foreign, c.want->foreign);
    }
    // Rolling back a hot journal has to change the file and remove the journal, so this case is
    // checked for a whole database and leaves before the checks that nothing changed.
    if (c.written) {
      EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-journal")));
      EXPECT_FALSE(testsupport::KesikTabloVar(path));
      const db::Status integrity = IntegrityOf(path);
      EXPECT_TRUE(integrity.ok()) << Str(integrity.message());
      continue;
    }
    // Nothing was made beside it, nor changed in the file or in the -wal it read.
    QStringList after;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
      if (QFileInfo::exists(path + QString::fromLatin1(suffix)))
        after << path + QString::fromLatin1(suffix);
    EXPECT_EQ(after, beside);
    EXPECT_EQ(Bytes(path), before);
    EXPECT_EQ(Bytes(path + QStringLiteral("-wal")), walBefore);
  }
}

// On a drive nobody can write, what needs no journal applied is read as it lies, a -wal with its
// -shm as SQLite reads it; a hot journal, which only a write can roll back, is refused by name.
TEST(BackupReadOnlyDriveTest, ReadMarkReadsWhatItCanWithoutWritingAndRefusesTheRestByName) {
  if (!UserNamespacesAllowed()) GTEST_SKIP() << "no user namespaces here";
  struct Case {
    const char* name;
    std::function<void(const QString&)> make;
    std::optional<int> want;  // nullopt: refused naming the file
  } const cases[] = {
      {"a WAL file with nothing beside it", [](const QString&) {}, 31},
      {"a mark committed only into a -wal a viewer left, with its -shm",
       [](const QString& p) { LeaveWal(p, QStringLiteral("PRAGMA user_version=77")); }, 77},
      {"the hot journal of a writer killed in its commit",
       [](const QString& p) { KillWriterInsideItsCommit(p); }, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempFolder drive;
    const QString path = drive.file(QStringLiteral("isaret.db"));
    ASSERT_NO_FATAL_FAILURE(MakeDestination(path, 10));
    // All the cases start from the mark 31 in the file. The case with a -wal then commits 77 over
    // it, so an answer of 31 there would mean that the -wal was not read.
    ASSERT_TRUE(db::WriteMark(path, 31).ok());
    ASSERT_NO_FATAL_FAILURE(c.make(path));
    const auto state = FolderState(drive.path());
    const ChildRun run = InReadOnlyFolder(drive.path(), [&]() -> std::string {
      db::Status s;
      const std::optional<db::Mark> mark = db::ReadMark(path, &s);
      // As in the test of snapshots, the child returns its findings as text. A refusal counts only
      // if its message starts with the path.
      if (!c.want) {
        if (mark) return "read";
        if (!s.message().startsWith(path)) return "the reason names no file: " + Str(s.message());
        return {};
      }
      if (!mark) return "refused: " + Str(s.message());
      if (!mark->database || mark->value != *c.want)
        return "read the mark " + std::to_string(mark->value);
      return {};
    });
    if (run.code == kNoNamespace) GTEST_SKIP() << run.said;
    EXPECT_EQ(run.code, 0) << run.said;
    EXPECT_TRUE(FolderState(drive.path()) == state) << "the write-protected folder changed";
  }
}

TEST_F(BackupTest, WriteMarkSetsTheMarkAndTheJournalModeOnlyWhenTheFileIsAlone) {
  enum class Other { None, Reader, Writer };
  struct Case {
    const char* name;
    bool startWal;
    db::Journal journal;
    Other other;
    bool ok;
  } const cases[] = {
      {"alone, kept in WAL mode", true, db::Journal::Keep, Other::None, true},
      {"alone, put in rollback-journal mode", true, db::Journal::Rollback, Other::None, true},
      {"alone, put back in WAL mode", false, db::Journal::Wal, Other::None, true},
      {"alone, already in WAL mode", true, db::Journal::Wal, Other::None, true},
      {"beside a reader that has the file open, kept in WAL mode", true, db::Journal::Keep,
       Other::Reader, true},
      {"beside a reader that has the file open, put in rollback-journal mode", true,
       db::Journal::Rollback, Other::Reader, false},
      {"beside a writer inside its transaction", true, db::Journal::Keep, Other::Writer, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = folder_.file(QStringLiteral("yazilan%1.db").arg(++n));
    ASSERT_NO_FATAL_FAILURE(MakeDestination(path, 20));
    if (!c.startWal) {
      ASSERT_NO_FATAL_FAILURE(SetRollbackJournal(path));
    }
    ASSERT_TRUE(db::WriteMark(path, 17).ok());
    // The starting mode is read from the header's bytes to be sure that the first WriteMark, which
    // asks for no mode, has kept it.
    ASSERT_EQ(WalInHeader(path), c.startWal);
    db::Status s;
    {
      Raw other(path);
      if (c.other == Other::Reader) {
        // The count is finished when this returns, so the reader holds no transaction, only the
        // open file. That does not stop a write in WAL mode, but it does stop the change to a
        // rollback journal.
        ASSERT_EQ(other.Value(QStringLiteral("SELECT count(*) FROM Eski")), QStringLiteral("20"));
      } else if (c.other == Other::Writer) {
        // BEGIN IMMEDIATE takes the write lock at once. A plain BEGIN would take none until the
        // first write, and the call under test would not be held up.
        ASSERT_EQ(other.Exec(QStringLiteral("BEGIN IMMEDIATE")), SQLITE_OK);
      }
      s = db::WriteMark(path, -9, c.journal, 50);
    }
    if (c.ok) {
      EXPECT_TRUE(s.ok()) << Str(s.message());
    } else {
      EXPECT_EQ(s.message(), path + QStringLiteral(": ") + QString::fromUtf8(db::kBusyMessage));
    }
    // A refused call must change neither thing: the mark stays 17 even where only the change of
    // journal mode was impossible.
    EXPECT_EQ(db::ReadMark(path).value_or(db::Mark{}).value, c.ok ? -9 : 17);
    // The mode asked for is expected only when the call succeeded and did ask for one; otherwise
    // the starting mode stays. Rollback beside a reader fails, so WAL is still expected there.
    const bool wal =
        c.ok && c.journal != db::Journal::Keep ? c.journal == db::Journal::Wal : c.startWal;
    EXPECT_EQ(WalInHeader(path), wal);
    EXPECT_EQ(JournalMode(path), wal ? QStringLiteral("wal") : QStringLiteral("delete"));
    EXPECT_EQ(ContentOf(path).at(QStringLiteral("Eski")).size(), 20);
  }
}

// The header SQLite writes when it makes a -journal, before the journal's first sync: zeros where
// the magic and the page count go, then the nonce, the page count the file had, the sector size
// and the page size, padded to a sector; then `pages` page records. What a writer cut off before
// that sync leaves.
QByteArray UnsyncedJournal(int pages) {
  QByteArray j(12, '\0');
  // The four numbers are written with the high byte first and follow the 12 zeros, which makes 28
  // bytes before the padding to 512.
  for (const quint32 v : {0x3d489c9cu, 26u, 512u, 4096u})
    for (int shift = 24; shift >= 0; shift -= 8) j.append(char((v >> shift) & 0xff));
  j.resize(512, '\0');
  // A record is a four-byte page number, the page and four bytes in the checksum's place, 4104 in
  // all, so one page gives a journal of 4616 bytes. Only the last byte of the number is filled,
  // which is enough for the few pages used here.
  for (int p = 1; p <= pages; ++p) j += QByteArray(3, '\0') + char(p) + QByteArray(4096, 'e') + "sumx";
  return j;
}

// A -journal that holds no transaction goes, in either journal mode, under the file's write lock:
// an empty one (SQLite cut off the moment it made it) or one whose header still has zeros for its
// magic and page count, which SQLite never rolls back. Beside a writer inside its transaction it
// stays; so does one that holds anything else, and a hot journal is SQLite's to roll back.
TEST_F(BackupTest, RemoveEmptyJournalTakesOnlyAnEmptyJournalAndOnlyUnderTheLock) {
  enum class Other { None, Reader, Writer };
  struct Case {
    const char* name;
    bool wal;
    QByteArray journal;  // what the -journal holds
    Other other;
    bool ok, removed;
  } const cases[] = {
      {"empty, in WAL mode", true, {}, Other::None, true, true},
      {"empty, in rollback-journal mode", false, {}, Other::None, true, true},
      {"empty, beside a reader", true, {}, Other::Reader, true, true},
      {"empty, beside a writer inside its transaction", true, {}, Other::Writer, false, false},
      {"a header of zeros, as SQLite zeroes one to end a transaction", true,
       QByteArray(512, '\0'), Other::None, true, true},
      {"a header and a page written before the journal's sync, in WAL mode", true,
       UnsyncedJournal(1), Other::None, true, true},
      {"a header and pages written before the journal's sync, in rollback-journal mode", false,
       UnsyncedJournal(3), Other::None, true, true},
      {"the same beside a writer inside its transaction", true, UnsyncedJournal(1), Other::Writer,
       false, false},
      {"zeros shorter than a header", true, QByteArray(8, '\0'), Other::None, true, false},
      {"no magic but a page count", true, QByteArray(11, '\0') + '\1' + UnsyncedJournal(1).mid(12),
       Other::None, true, false},
  };
  int n = 0;
  // Success and removal are separate answers. With 8 zeros, or with a page count of 1 behind a
  // magic of zeros, the call succeeds and the journal stays; only a writer's lock makes the call
  // fail.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = folder_.file(QStringLiteral("gunluklu%1.db").arg(++n));
    ASSERT_NO_FATAL_FAILURE(MakeDestination(path, 20));
    if (!c.wal) {
      ASSERT_NO_FATAL_FAILURE(SetRollbackJournal(path));
    }
    const QString journal = path + QStringLiteral("-journal");
    {
      QFile f(journal);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      // The journal is written as a plain file while no connection is open, so SQLite meets it as
      // something left behind.
      ASSERT_EQ(f.write(c.journal), c.journal.size());
    }
    db::Status s;
    {
      Raw other(path);
      if (c.other == Other::Reader) {
        ASSERT_EQ(other.Value(QStringLiteral("SELECT count(*) FROM Eski")), QStringLiteral("20"));
      } else if (c.other == Other::Writer) {
        ASSERT_EQ(other.Exec(QStringLiteral("BEGIN IMMEDIATE")), SQLITE_OK);
      }
      s = db::RemoveEmptyJournal(path, 50);
    }
    if (c.ok) {
      EXPECT_TRUE(s.ok()) << Str(s.message());
    } else {
      EXPECT_EQ(s.message(), path + QStringLiteral(": ") + QString::fromUtf8(db::kBusyMessage));
    }
    EXPECT_EQ(QFileInfo::exists(journal), !c.removed);
    if (!c.removed) {
      // A journal that is kept must keep its bytes too, not be emptied or rewritten.
      EXPECT_EQ(Bytes(journal), c.journal);
    }
    EXPECT_EQ(WalInHeader(path), c.wal);
    EXPECT_EQ(ContentOf(path).at(QStringLiteral("Eski")).size(), 20);
  }

  // A writer killed inside its commit left pages of its transaction in the file: its hot journal
  // is rolled back before anything is taken away, never dropped.
  const QString path = folder_.file(QStringLiteral("sicak.db"));
  ASSERT_NO_FATAL_FAILURE(MakeDestination(path, 20));
  // Here the journal is needed: without it the pages of the unfinished transaction would stay in
  // the file. The call succeeds, and the 20 rows and a passed integrity check show that the
  // rollback came first.
  ASSERT_NO_FATAL_FAILURE(KillWriterInsideItsCommit(path));
  ASSERT_TRUE(QFileInfo::exists(path + QStringLiteral("-journal")));
  const db::Status s = db::RemoveEmptyJournal(path, 50);
  EXPECT_TRUE(s.ok()) << Str(s.message());
  EXPECT_FALSE(testsupport::KesikTabloVar(path));
  EXPECT_EQ(ContentOf(path).at(QStringLiteral("Eski")).size(), 20);
  EXPECT_TRUE(IntegrityOf(path).ok());
}

// The copy of the caller's own, with its mark: a file carried away alone holds all of it.
TEST_F(BackupTest, CommitWithAMarkLeavesACopyInRollbackJournalModeHoldingItAllByItself) {
  // The source is in WAL mode, its connection open, its -wal beside it.
  ASSERT_TRUE(WalInHeader(file()));
  ASSERT_GT(Size(file() + QStringLiteral("-wal")), 0);
  auto source = Snapshot(file());
  ASSERT_TRUE(source);
  const Content want = ContentOf(*source);
  const struct {
    const char* name;
    std::function<void(const QString&)> make;
  } cases[] = {
      {"a name nobody bears", [](const QString&) {}},
      {"an existing database in WAL mode", [](const QString& p) { MakeDestination(p, 6000); }},
      {"an existing database in rollback-journal mode",
       [](const QString& p) {
         MakeDestination(p, 50);
         SetRollbackJournal(p);
       }},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString dest = folder_.file(QStringLiteral("isaretli%1.db").arg(++n));
    ASSERT_NO_FATAL_FAILURE(c.make(dest));
    {
      auto b = Begin(*source, dest);
      ASSERT_TRUE(b);
      // Commit with a mark differs from the plain one in what it leaves: a rollback-journal file
      // with the given mark instead of a WAL file with the source's.
      const db::Status committed = b->Commit(-4343);
      ASSERT_TRUE(committed.ok()) << Str(committed.message());
    }
    // These three checks read names and bytes only and come before anything opens the copy,
    // because a connection could make or remove the journals they look for.
    EXPECT_FALSE(JournalBeside(dest));
    EXPECT_FALSE(WalInHeader(dest));
    EXPECT_EQ(HeaderMark(dest), -4343);
    testsupport::TempFolder away;
    const QString alone = away.file(QStringLiteral("tek.db"));
    // Only the file is copied, without anything that may lie beside it. Had part of the content
    // stayed in a -wal, it would be missing from this one.
    ASSERT_TRUE(QFile::copy(dest, alone));
    EXPECT_EQ(ContentOf(alone), want);
    EXPECT_EQ(db::ReadMark(alone).value_or(db::Mark{}).value, -4343);
    const db::Status integrity = IntegrityOf(alone);
    EXPECT_TRUE(integrity.ok()) << Str(integrity.message());
  }
}

// SQLite changes a page size only outside WAL mode: a WAL destination of another page size is
// taken out of it first, which nobody else may hold it open for.
TEST_F(BackupTest, WalDestinationOfAnotherPageSizeIsCopiedOnlyWhenNobodyHoldsIt) {
  auto source = Snapshot(file());
  ASSERT_TRUE(source);
  const Content want = ContentOf(*source);
  const int pageSize = Raw(file()).Value(QStringLiteral("PRAGMA page_size")).toInt();
  // The test means something only while the source's page size differs from the destination's, so
  // equal sizes stop it here.
  ASSERT_NE(pageSize, 8192);
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "held open by another connection" : "nobody else");
    const QString dest =
        folder_.file(held ? QStringLiteral("tutulan.db") : QStringLiteral("bos.db"));
    ASSERT_NO_FATAL_FAILURE(MakeDestination(dest, 100));
    {
      Raw raw(dest);
      // The order matters. A new page size takes effect only when VACUUM rebuilds the file, and
      // not in WAL mode, so the file leaves WAL first and returns to it last.
      ASSERT_EQ(raw.Exec(QStringLiteral("PRAGMA journal_mode=DELETE; PRAGMA page_size=8192; "
                                        "VACUUM; PRAGMA journal_mode=WAL")),
                SQLITE_OK);
    }
    ASSERT_EQ(HeaderPageSize(dest), 8192);
    ASSERT_TRUE(WalInHeader(dest));
    const Content before = ContentOf(dest);
    // The optional lets the second connection exist in one round only and live to that round's
    // end, so the file is held open while Begin runs.
    std::optional<Raw> other;
    if (held) {
      other.emplace(dest);
      ASSERT_EQ(other->Value(QStringLiteral("SELECT count(*) FROM Eski")), QStringLiteral("100"));
    }
    db::Status s;
    auto b = db::Backup::Begin(*source, dest, &s, 50);
    if (held) {
      EXPECT_FALSE(b);
      EXPECT_TRUE(s.busy()) << Str(s.message());
      EXPECT_TRUE(s.message().startsWith(dest + QStringLiteral(": "))) << Str(s.message());
      // Begin must give up before it changes anything: the page size, the WAL mode and the content
      // are all as they were.
      EXPECT_EQ(HeaderPageSize(dest), 8192);
      EXPECT_TRUE(WalInHeader(dest));
      EXPECT_EQ(ContentOf(dest), before);
      continue;
    }
    ASSERT_TRUE(b) << Str(s.message());
    // The Backup reports that the destination is no longer in WAL mode, the state in which the
    // page size can change. After the commit the file has the source's page size.
    EXPECT_FALSE(b->Wal());
    ASSERT_TRUE(b->Commit().ok());
    b.reset();
    EXPECT_EQ(HeaderPageSize(dest), pageSize);
    EXPECT_EQ(ContentOf(dest), want);
    const db::Status integrity = IntegrityOf(dest);
    EXPECT_TRUE(integrity.ok()) << Str(integrity.message());
  }
}

// --- DataVersion ---------------------------------------------------------------------------------

TEST_F(BackupTest, DataVersionChangesWhenAnotherConnectionCommitsOnly) {
  auto rs = Open(QStringLiteral("Cevap"));
  ASSERT_TRUE(rs);
  const std::optional<int> start = db_->DataVersion();
  ASSERT_TRUE(start);
  // Its own commits, with and without a transaction, and a change of layout.
  ASSERT_NO_FATAL_FAILURE(Add(*rs, {{"No", QStringLiteral("kendi-1")}}));
  ASSERT_TRUE(db_->BeginTrans().ok());
  ASSERT_NO_FATAL_FAILURE(Add(*rs, {{"No", QStringLiteral("kendi-2")}}));
  ASSERT_TRUE(db_->CommitTrans().ok());
  db::TableDef t{QStringLiteral("Yeni"), {}, {}};
  t.Integer(QStringLiteral("X"));
  ASSERT_TRUE(db_->AppendTable(t).ok());
  // None of the connection's own commits may move the number, not even a new table, so a change
  // can be read as news from somebody else.
  EXPECT_EQ(db_->DataVersion(), start);

  // Another connection of the program commits while this one stands on a row.
  rs->MoveFirst();
  ASSERT_TRUE(rs->HasCurrent());
  // Standing on a row that has been read must not tie the connection to an old state, or it would
  // miss the commit that follows.
  rs->Get(0);
  auto other = db::Database::Open(file());
  ASSERT_TRUE(other);
  auto ors = other->OpenRecordset(QStringLiteral("Cevap"));
  ASSERT_TRUE(ors);
  ASSERT_NO_FATAL_FAILURE(Add(*ors, {{"No", QStringLiteral("diger")}}));
  const std::optional<int> afterOther = db_->DataVersion();
  EXPECT_NE(afterOther, start);
  // Asking again with no commit in between gives the same answer, so the question itself does not
  // use the change up or cause another.
  EXPECT_EQ(db_->DataVersion(), afterOther);

  // Another program: not while its transaction is open, once it commits.
  Raw viewer(file(), 1000);
  ASSERT_EQ(viewer.Exec(QStringLiteral("BEGIN; INSERT INTO Cevap (No) VALUES ('izleyici')")),
            SQLITE_OK);
  // The row is inserted but its transaction is still open. The number may move only at COMMIT,
  // when the row can be read by others.
  EXPECT_EQ(db_->DataVersion(), afterOther);
  ASSERT_EQ(viewer.Exec(QStringLiteral("COMMIT")), SQLITE_OK);
  EXPECT_NE(db_->DataVersion(), afterOther);
}

}  // namespace

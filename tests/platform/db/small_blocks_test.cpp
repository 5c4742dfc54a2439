// A database on a disk whose blocks are smaller than a memory page, as a small USB stick has them:
// the WAL file's wal-index (-shm), which SQLite maps into memory, has every block it maps on the
// disk, so that no write through the map meets a hole a full disk cannot fill (SIGBUS). However a
// WAL file is opened, copied or written on a nearly full disk, the disk is said to be full and the
// file stays as it was. On a copy-on-write disk (btrfs), where no block of a map can be promised,
// and on one that cannot allocate ahead, the wal-index lives in the program's memory instead,
// shared by its own connections, with other programs kept out of it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <memory>

#include "platform/db/backup.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/db/status.h"
#include "support/alt_surec.h"
#include "support/izleyici_sureci.h"
#include "support/kucuk_bloklu_disk.h"
#include "support/temp_folder.h"

namespace {

using testsupport::AltSurecte;
using testsupport::DosyaSistemi;
using testsupport::KucukBlokluDisk;

std::string Str(const QString& s) { return s.toStdString(); }

const QString kFull = QStringLiteral("Diskte yer kalmadı.");
constexpr int kMark = 6;

// Whether every block of the file below its end has its place on the disk.
bool Allocated(const QString& path) {
  struct stat s {};
  return ::stat(QFile::encodeName(path).constData(), &s) == 0 && s.st_size > 0 &&
         s.st_blocks * 512 >= s.st_size;
}

// A database of the program with three rows in Cevap and the mark kMark, closed.
void MakeDatabase(const QString& path) {
  db::Status s;
  {
    auto db = db::Database::Create(path, &s);
    ASSERT_TRUE(db) << Str(s.message());
    ASSERT_TRUE(db->AppendTable(db::TableDef{QStringLiteral("Cevap"), {}, {}}.Integer("No")).ok());
    auto rs = db->OpenRecordset(QStringLiteral("Cevap"), &s);
    ASSERT_TRUE(rs) << Str(s.message());
    for (int i = 1; i <= 3; ++i)
      ASSERT_TRUE(rs->AddNew().ok() && rs->Set("No", i).ok() && rs->Update().ok());
  }
  ASSERT_TRUE(db::WriteMark(path, kMark).ok());
}

// A row another program committed into a -wal it left beside the file when it was killed, with
// its -shm.
void LeaveWal(const QString& path) {
  const testsupport::AltSurecSonucu killed = AltSurecte([&] {
    sqlite3* other = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
    const int rc = sqlite3_exec(other, "PRAGMA wal_autocheckpoint=0; INSERT INTO Cevap VALUES (4)",
                                nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? QString() : QString::fromUtf8(sqlite3_errmsg(other));
  });
  ASSERT_TRUE(killed.Bitti() && killed.soylenen.isEmpty()) << killed.Nasil();
  ASSERT_TRUE(QFileInfo::exists(path + "-wal"));
}

// Its rows as SQLite reads them, with whatever its journal holds; -1 unless it opens whole.
int Rows(const QString& path) {
  auto db = db::Database::Open(path);
  if (!db || !db->IntegrityCheck().ok()) return -1;
  auto rs = db->OpenRecordset(QStringLiteral("Cevap"));
  return rs ? rs->RecordCount() : -1;
}

int MarkOf(const QString& path) {
  const std::optional<db::Mark> m = db::ReadMark(path);
  return m && m->database ? m->value : -1;
}

// Adds a row through a connection of ours.
db::Status Write(const QString& path) {
  db::Status s;
  auto db = db::Database::Open(path, &s);
  if (!db) return s;
  auto rs = db->OpenRecordset(QStringLiteral("Cevap"), &s);
  if (!rs) return s;
  if (s = rs->AddNew(); s) s = rs->Set("No", 9);
  return s ? rs->Update() : s;
}

// Write in a child process, so that a signal fails the test: "done", or what the write said.
testsupport::AltSurecSonucu WriteInAChild(const QString& path) {
  return AltSurecte([&] {
    const db::Status s = Write(path);
    return s ? QStringLiteral("done") : s.message();
  });
}

// The disk may allocate ahead (fallocate) or not.
class SmallBlocks : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (!disk.Sorun().isEmpty()) GTEST_SKIP() << Str(disk.Sorun());
    ASSERT_NO_FATAL_FAILURE(MakeDatabase(made.file("a.mdb")));
    folder = disk.Klasor(QStringLiteral("db"));
  }
  // A folder on the disk holding a.mdb and b.mdb as MakeDatabase makes them, and nothing else.
  void Fresh() {
    ASSERT_TRUE(QDir(folder).removeRecursively());
    folder = disk.Klasor(QStringLiteral("db"));
    for (const char* name : {"a.mdb", "b.mdb"})
      ASSERT_TRUE(QFile::copy(made.file("a.mdb"), File(name)));
  }
  QString File(const char* name) const { return QDir(folder).filePath(QString::fromLatin1(name)); }

  KucukBlokluDisk disk{GetParam()};
  testsupport::TempFolder made;
  QString folder;
};

// The disk fills the moment SQLite first lengthens a -shm, leaving fewer blocks than a whole
// region takes but as many as SQLite's own lengthening does (a write to the last byte of each
// 4 KiB page). A disk that cannot allocate ahead gets a wal-index in memory, so that there the
// step may instead be done, leaving the file as the step makes it.
TEST_P(SmallBlocks, WhereverSqliteGrowsTheWalIndexAFullDiskIsSaidAndTheFileStays) {
  struct Case {
    const char* name;
    bool leftWal;            // a killed writer's -wal and -shm lie beside the file
    int rowsDone, markDone;  // the file's rows and mark once the step is done
    std::function<db::Status(const QString& path, const QString& other)> step;
  } const cases[] = {
      {"a write", false, 4, kMark, [](const QString& p, const QString&) { return Write(p); }},
      {"a snapshot of a file with a -wal beside it", true, 4, kMark,
       [](const QString& p, const QString&) {
         db::Status s;
         db::Database::OpenSnapshot(p, &s);
         return s;
       }},
      {"reading the mark of such a file", true, 4, kMark,
       [](const QString& p, const QString&) {
         db::Status s;
         db::ReadMark(p, &s);
         return s;
       }},
      {"writing a mark", false, 3, 8,
       [](const QString& p, const QString&) { return db::WriteMark(p, 8, db::Journal::Wal); }},
      {"a copy into a WAL file", false, 3, kMark,
       [](const QString& p, const QString& other) {
         db::Status s;
         auto source = db::Database::OpenSnapshot(other, &s);
         auto b = source ? db::Backup::Begin(*source, p, &s) : nullptr;
         return b ? b->Commit() : s;
       }},
      {"a copy of it put in rollback-journal mode and marked", false, 3, kMark,
       [](const QString& p, const QString& other) {
         db::Status s;
         auto source = db::Database::OpenSnapshot(p, &s);
         auto b = source ? db::Backup::Begin(*source, other + ".kopya", &s) : nullptr;
         return b ? b->Commit(8) : s;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(Fresh());
    const QString path = File("a.mdb"), other = File("b.mdb");
    if (c.leftWal) {
      ASSERT_NO_FATAL_FAILURE(LeaveWal(path));
    }
    const testsupport::AltSurecSonucu run = AltSurecte([&] {
      disk.ShmBuyurkenDoldur(10);
      const db::Status s = c.step(path, other);
      return s ? QStringLiteral("done") : s.message();
    });
    disk.Bosalt();
    EXPECT_TRUE(run.Bitti()) << run.Nasil();
    const bool done = !GetParam() && run.soylenen == "done";
    EXPECT_TRUE(done || run.soylenen.contains(kFull)) << run.Nasil();
    EXPECT_EQ(Rows(path), done ? c.rowsDone : c.leftWal ? 4 : 3);
    EXPECT_EQ(MarkOf(path), done ? c.markDone : kMark);
  }
}

// Filled before anything opens the file, with any number of blocks left: the disk is full, or
// the row is written.
TEST_P(SmallBlocks, AWriteWhateverRoomIsLeftIsDoneOrSaysTheDiskIsFull) {
  for (int left = 0; left <= 40; ++left) {
    SCOPED_TRACE(left);
    ASSERT_NO_FATAL_FAILURE(Fresh());
    const QString path = File("a.mdb");
    ASSERT_TRUE(disk.Doldur(left)) << disk.BosBlok();
    const testsupport::AltSurecSonucu run = WriteInAChild(path);
    disk.Bosalt();
    EXPECT_TRUE(run.Bitti()) << run.Nasil();
    const bool written = run.soylenen == "done";
    EXPECT_TRUE(written || run.soylenen.contains(kFull)) << run.Nasil();
    EXPECT_EQ(Rows(path), written ? 4 : 3);
  }
}

// Where another program's SQLite keeps a -shm open with holes (its own layer leaves them where
// the system maps a page at a time; punched here into the blocks that hold only zeros), ours
// gives every block of what it maps a place on the disk before it uses it.
TEST(SmallBlocksTest, TheHolesOfAWalIndexAnotherProgramHoldsAreFilledOnceOursMapsIt) {
  KucukBlokluDisk disk;
  if (!disk.Sorun().isEmpty()) GTEST_SKIP() << Str(disk.Sorun());
  const QString path = QDir(disk.Klasor(QStringLiteral("db"))).filePath("a.mdb");
  const QString shm = path + "-shm";
  ASSERT_NO_FATAL_FAILURE(MakeDatabase(path));
  testsupport::IzleyiciSureci viewer(path);
  ASSERT_TRUE(viewer.Hazir());
  {
    QFile file(shm);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray bytes = file.readAll();
    ASSERT_EQ(bytes.size(), 32768);
    for (qsizetype at = 0; at < bytes.size(); at += 1024) {
      if (bytes.mid(at, 1024).count('\0') < 1024) continue;
      ASSERT_EQ(::fallocate(file.handle(), FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, at, 1024),
                0);
    }
  }
  ASSERT_FALSE(Allocated(shm));
  {
    db::Status s;
    auto db = db::Database::Open(path, &s);
    ASSERT_TRUE(db) << Str(s.message());
    EXPECT_TRUE(Allocated(shm));
  }
  viewer.Kapat();
  EXPECT_EQ(Rows(path), 3);
  EXPECT_EQ(testsupport::IzleyicininSatirlari(path), 1);
}

const QString kBusy = QString::fromUtf8(db::kBusyMessage);

sqlite3* Connect(const QString& path, const char* vfs = nullptr) {
  sqlite3* h = nullptr;
  sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READWRITE, vfs);
  return h;
}

int Exec(sqlite3* h, const char* sql) { return sqlite3_exec(h, sql, nullptr, nullptr, nullptr); }

// The rows of Cevap as the connection reads them; -1 with its error.
int Count(sqlite3* h) {
  sqlite3_stmt* st = nullptr;
  int n = -1;
  if (sqlite3_prepare_v2(h, "SELECT count(*) FROM Cevap", -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW)
    n = sqlite3_column_int(st, 0);
  sqlite3_finalize(st);
  return n;
}

// Another program on this computer: a process that opens the file through SQLite's own unix
// layer, reads its rows in a read transaction it keeps open, reads them again when told to, and
// ends. A read it cannot make says SQLite's error code, negated.
class OtherProgram {
 public:
  explicit OtherProgram(const QString& path) {
    if (::pipe(toChild_) != 0 || ::pipe(fromChild_) != 0) return;
    pid_ = ::fork();
    if (pid_ != 0) {
      ::close(toChild_[0]);
      ::close(fromChild_[1]);
      return;
    }
    ::close(toChild_[1]);
    ::close(fromChild_[0]);
    sqlite3* h = Connect(path, "unix");
    const auto read = [&] {
      const int n = Count(h);
      return n >= 0 ? n : -sqlite3_extended_errcode(h);
    };
    Exec(h, "BEGIN");
    Send(read());
    char c = 0;
    if (::read(toChild_[0], &c, 1) != 1) ::_exit(1);
    Send(read());
    Exec(h, "COMMIT");
    sqlite3_close(h);
    ::_exit(0);
  }
  ~OtherProgram() { End(); }
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;

  // What its first read found, once it has read.
  int Rows() { return Receive(); }
  // What it reads again; then it ends.
  int RowsAgain() {
    if (::write(toChild_[1], "x", 1) != 1) return -1000;
    const int n = Receive();
    End();
    return n;
  }

 private:
  void Send(int n) {
    const ssize_t ignored = ::write(fromChild_[1], &n, sizeof n);
    (void)ignored;
  }
  int Receive() {
    int n = -1000;
    return ::read(fromChild_[0], &n, sizeof n) == ssize_t(sizeof n) ? n : -1000;
  }
  void End() {
    if (pid_ <= 0) return;
    ::close(toChild_[1]);
    ::waitpid(pid_, nullptr, 0);
    ::close(fromChild_[0]);
    pid_ = -1;
  }
  int toChild_[2] = {-1, -1};
  int fromChild_[2] = {-1, -1};
  pid_t pid_ = -1;
};

qint64 SizeOf(const QString& path) { return QFileInfo(path).size(); }

class WalIndex : public ::testing::TestWithParam<DosyaSistemi> {
 protected:
  void SetUp() override {
    if (!disk.Sorun().isEmpty()) GTEST_SKIP() << Str(disk.Sorun());
    path = QDir(disk.Klasor(QStringLiteral("db"))).filePath("a.mdb");
    ASSERT_NO_FATAL_FAILURE(MakeDatabase(path));
  }
  // Whether the wal-index lives in the program's memory there, the -shm never mapped.
  bool Own() const {
    return GetParam() == DosyaSistemi::Btrfs || GetParam() == DosyaSistemi::Ext4Uzantisiz;
  }
  // Room for a journal past the wal-index's first region (4062 frames of 4 KiB).
  KucukBlokluDisk disk{
      GetParam(), GetParam() == DosyaSistemi::Btrfs || GetParam() == DosyaSistemi::Xfs ? 0 : 65536};
  QString path;
};

// A preview window's own connection beside the main one: each sees what the other committed,
// never what it has not, a reader's snapshot stays while the other writes, and one writer at a
// time.
TEST_P(WalIndex, TwoConnectionsOfTheProgramShareIt) {
  sqlite3* main = Connect(path);
  sqlite3* preview = Connect(path);
  sqlite3_busy_timeout(preview, 0);
  ASSERT_EQ(Count(preview), 3);
  ASSERT_EQ(Exec(main, "BEGIN; INSERT INTO Cevap VALUES (4)"), SQLITE_OK);
  EXPECT_EQ(Count(preview), 3);
  EXPECT_EQ(Exec(preview, "BEGIN IMMEDIATE"), SQLITE_BUSY);
  ASSERT_EQ(Exec(main, "COMMIT"), SQLITE_OK);
  EXPECT_EQ(Count(preview), 4);
  ASSERT_EQ(Exec(preview, "BEGIN"), SQLITE_OK);
  EXPECT_EQ(Count(preview), 4);
  // Enough frames to take the wal-index past its first region.
  ASSERT_EQ(Exec(main,
                 "PRAGMA wal_autocheckpoint=0; CREATE TABLE f(x); WITH RECURSIVE "
                 "n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4200) "
                 "INSERT INTO f SELECT zeroblob(3000) FROM n; INSERT INTO Cevap VALUES (5)"),
            SQLITE_OK);
  EXPECT_EQ(Count(preview), 4);
  ASSERT_EQ(Exec(preview, "COMMIT"), SQLITE_OK);
  EXPECT_EQ(Count(preview), 5);
  // A checkpoint waits for no reader now.
  EXPECT_EQ(sqlite3_wal_checkpoint_v2(main, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr),
            SQLITE_OK);
  EXPECT_EQ(SizeOf(path + "-shm") == 0, Own());
  sqlite3_close(preview);
  sqlite3_close(main);
  // The last one out checkpoints and takes the journal and the -shm away.
  EXPECT_FALSE(QFileInfo::exists(path + "-wal"));
  EXPECT_FALSE(QFileInfo::exists(path + "-shm"));
  EXPECT_EQ(Rows(path), 5);
}

// Another program already reads the file: on a copy-on-write disk the program says the file is in
// use, never maps the -shm and leaves the other's reads right; elsewhere it shares the -shm.
TEST_P(WalIndex, BesideAnotherProgramReadingTheFileNoMapOfItIsEverUnsafe) {
  if (GetParam() == DosyaSistemi::Ext4Uzantisiz) GTEST_SKIP() << "the holes' own test below";
  OtherProgram other(path);
  ASSERT_EQ(other.Rows(), 3);
  const testsupport::AltSurecSonucu run = WriteInAChild(path);
  ASSERT_TRUE(run.Bitti()) << run.Nasil();
  if (GetParam() == DosyaSistemi::Btrfs)
    EXPECT_TRUE(run.soylenen.contains(kBusy)) << run.Nasil();
  else
    EXPECT_EQ(run.soylenen, "done");
  EXPECT_EQ(other.RowsAgain(), 3);
  EXPECT_EQ(Rows(path), GetParam() == DosyaSistemi::Btrfs ? 3 : 4);
  // Once it has gone, the program writes there.
  EXPECT_TRUE(Write(path).ok());
}

// While the program keeps the wal-index in memory, another program that opens the file reads
// nothing from the -shm and writes nothing: SQLite's own layer finds it in use.
TEST_P(WalIndex, AnotherProgramCannotUseTheFileWhileTheProgramKeepsItInMemory) {
  if (!Own()) GTEST_SKIP() << "the -shm is shared there";
  sqlite3* main = Connect(path);
  ASSERT_EQ(Exec(main, "PRAGMA wal_autocheckpoint=0; INSERT INTO Cevap VALUES (4)"), SQLITE_OK);
  {
    // SQLite's own layer retries for some ten seconds before it gives up.
    OtherProgram other(path);
    EXPECT_LT(other.Rows(), 0);
  }
  EXPECT_EQ(Count(main), 4);
  sqlite3_close(main);
  EXPECT_EQ(Rows(path), 4);
}

INSTANTIATE_TEST_SUITE_P(Disks, WalIndex,
                         ::testing::Values(DosyaSistemi::Btrfs, DosyaSistemi::Ext4Uzantisiz,
                                           DosyaSistemi::Ext4, DosyaSistemi::Xfs),
                         [](const ::testing::TestParamInfo<DosyaSistemi>& p) {
                           return std::string(testsupport::Ad(p.param));
                         });

// The frames a WAL journal of 4 KiB pages holds.
qint64 Frames(const QString& path) { return (SizeOf(path + "-wal") - 32) / (4096 + 24); }

// On a stick without extents another program holds the file, its journal just short of the
// wal-index's first region, and the -shm lengthened for the second as SQLite's own layer does it
// (the last byte of each 4 KiB page written): three blocks of every page there are holes. Ours
// fills those it maps, under the wal-index's write lock, so that the write that takes the
// journal into the second region never meets one on the nearly full stick.
TEST(SmallBlocksTest, WithoutExtentsTheHolesAnotherProgramLeftAreFilledBeforeAWriteUsesThem) {
  KucukBlokluDisk disk(DosyaSistemi::Ext4Uzantisiz, 65536);
  if (!disk.Sorun().isEmpty()) GTEST_SKIP() << Str(disk.Sorun());
  const QString path = QDir(disk.Klasor(QStringLiteral("db"))).filePath("a.mdb");
  const QString shm = path + "-shm";
  ASSERT_NO_FATAL_FAILURE(MakeDatabase(path));
  testsupport::IzleyiciSureci viewer(path);
  ASSERT_TRUE(viewer.Hazir());
  const testsupport::AltSurecSonucu grown = AltSurecte([&] {
    sqlite3* h = Connect(path, "unix");
    int rc = Exec(h, "PRAGMA wal_autocheckpoint=0; CREATE TABLE dolgu (x)");
    while (rc == SQLITE_OK && Frames(path) < 4062 - 300)
      rc = Exec(h, "INSERT INTO dolgu VALUES (zeroblob(200 * 4096))");
    while (rc == SQLITE_OK && Frames(path) < 4062) rc = Exec(h, "INSERT INTO dolgu VALUES (1)");
    const QString why = QString::fromUtf8(sqlite3_errmsg(h));
    sqlite3_close(h);
    return rc == SQLITE_OK ? QString() : why;
  });
  ASSERT_TRUE(grown.Bitti() && grown.soylenen.isEmpty()) << grown.Nasil();
  // The first region full: the next frame is the second's.
  ASSERT_EQ(Frames(path), 4062);
  {
    QFile file(shm);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_EQ(file.size(), 32768);
    for (qint64 page = 8; page < 16; ++page)
      ASSERT_EQ(::pwrite(file.handle(), "", 1, page * 4096 + 4095), 1);
  }
  ASSERT_FALSE(Allocated(shm));
  int written = 0;
  for (const int left : {0, 2, 6, 12, 24}) {
    SCOPED_TRACE(left);
    ASSERT_TRUE(disk.Doldur(left)) << disk.BosBlok();
    const testsupport::AltSurecSonucu run = WriteInAChild(path);
    disk.Bosalt();
    ASSERT_TRUE(run.Bitti()) << run.Nasil();
    written += run.soylenen == "done";
    EXPECT_TRUE(run.soylenen == "done" || run.soylenen.contains(kFull)) << run.Nasil();
  }
  EXPECT_GT(Frames(path), 4062);
  EXPECT_TRUE(Allocated(shm));
  viewer.Kapat();
  EXPECT_EQ(Rows(path), 3 + written);
  EXPECT_EQ(testsupport::IzleyicininSatirlari(path), 1);
}

INSTANTIATE_TEST_SUITE_P(Disks, SmallBlocks, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                           return p.param ? "AllocatesAhead" : "WithoutFallocate";
                         });

}  // namespace

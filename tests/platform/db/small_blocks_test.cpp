// A database on a disk whose blocks are smaller than a memory page, as a small USB stick has them:
// the WAL file's wal-index (-shm), which SQLite maps into memory, has every block it maps on the
// disk, so that no write through the map meets a hole a full disk cannot fill (SIGBUS). However a
// WAL file is opened, copied or written on a nearly full disk, the disk is said to be full and the
// file stays as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <memory>

#include "platform/db/backup.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "support/alt_surec.h"
#include "support/izleyici_sureci.h"
#include "support/kucuk_bloklu_disk.h"
#include "support/temp_folder.h"

namespace {

using testsupport::AltSurecte;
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
    bool leftWal;  // a killed writer's -wal and -shm lie beside the file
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
    const testsupport::AltSurecSonucu run = AltSurecte([&] {
      const db::Status s = Write(path);
      return s ? QStringLiteral("done") : s.message();
    });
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

INSTANTIATE_TEST_SUITE_P(Disks, SmallBlocks, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                           return p.param ? "AllocatesAhead" : "WithoutFallocate";
                         });

}  // namespace

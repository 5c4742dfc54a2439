// A file SQLite cannot open or make, at the open or at a later step that makes its journal, says
// the system's reason. The drives are made as they are found: a tmpfs and an ext4 with every
// inode used, a tmpfs mounted read-only, a name one byte longer than the file system takes, a
// process with no file left to open, a folder its user may not write.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>

#include "platform/db/backup.h"
#include "platform/db/database.h"
#include "platform/db/schema.h"
#include "platform/text/system_error.h"
#include "support/kucuk_bloklu_disk.h"
#include "support/temp_folder.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

std::string Str(const QString& s) { return s.toStdString(); }

// A tmpfs of its own, of `inodes` inodes, mounted for as long as the object lives.
class Tmpfs {
 public:
  explicit Tmpfs(int inodes = 64) {
    if (::geteuid() != 0) {
      problem_ = "needs root to mount a tmpfs";
      return;
    }
    const QByteArray options = "size=8m,nr_inodes=" + QByteArray::number(inodes);
    if (::mount("none", Root().constData(), "tmpfs", 0, options.constData()) != 0) {
      problem_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
      return;
    }
    mounted_ = true;
  }
  ~Tmpfs() {
    if (mounted_ && ::umount2(Root().constData(), 0) != 0)
      ::umount2(Root().constData(), MNT_DETACH);
  }
  Tmpfs(const Tmpfs&) = delete;
  Tmpfs& operator=(const Tmpfs&) = delete;

  const std::string& Problem() const { return problem_; }
  QString Folder() const { return root_.path(); }
  // From now on nothing there can be written; false when the remount fails.
  bool MakeReadOnly() {
    return ::mount(nullptr, Root().constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

 private:
  QByteArray Root() const { return QFile::encodeName(root_.path()); }
  testsupport::TempFolder root_;
  bool mounted_ = false;
  std::string problem_;
};

// Takes every inode left on the drive of `folder`, with empty files; false when something else
// than the want of inodes stops it.
bool UseEveryInode(const QString& folder) {
  for (int n = 0;; ++n) {
    const QByteArray name = QFile::encodeName(QDir(folder).filePath(QStringLiteral(".dolgu%1").arg(n)));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return errno == ENOSPC;
    ::close(fd);
  }
}

// A database of the program at `path`, in WAL mode or not, closed, with nothing beside it.
void MakeDb(const QString& path, bool wal) {
  db::Status s;
  {
    std::unique_ptr<db::Database> d = db::Database::Create(path, &s);
    ASSERT_TRUE(d) << Str(s.message());
    db::TableDef t{QStringLiteral("sabit"), {}, {}};
    t.Integer(QStringLiteral("s_no"));
    ASSERT_TRUE(d->AppendTable(t).ok());
  }
  if (!wal) {
    ASSERT_TRUE(db::SetJournalMode(path, db::Journal::Rollback).ok());
  }
  for (const char* suffix : {"-wal", "-shm", "-journal"})
    ASSERT_FALSE(QFileInfo::exists(path + QString::fromLatin1(suffix)));
}

// The files of a folder the actions below work on: made before the drive is put in its state.
struct Files {
  QString wal, rollback, source, fresh;
  explicit Files(const QString& folder)
      : wal(QDir(folder).filePath(QStringLiteral("ygs.mdb"))),
        rollback(QDir(folder).filePath(QStringLiteral("dbs.mdb"))),
        source(QDir(folder).filePath(QStringLiteral("kaynak.mdb"))),
        fresh(QDir(folder).filePath(QStringLiteral("ygs.mdb.yeni"))) {}
  void Make() const {
    ASSERT_NO_FATAL_FAILURE(MakeDb(wal, true));
    ASSERT_NO_FATAL_FAILURE(MakeDb(rollback, false));
    ASSERT_NO_FATAL_FAILURE(MakeDb(source, true));
  }
};

// One step of the layer that makes a file, and the message it fails with, `%1` the file it names
// and `%2` the reason.
struct Action {
  const char* name;
  const char* message;
  QString Files::*named;
  // Runs it; `source` is a snapshot of Files::source opened beforehand, when it `reads`.
  std::function<db::Status(const Files&, db::Database* source)> run;
  bool reads = false;
};

db::Status Outcome(const std::unique_ptr<db::Database>& d, const db::Status& s) {
  return d ? db::Status::Ok() : s;
}

const Action kCreate{"creating a database", "Veritabanı oluşturulamadı: %1 (%2)", &Files::fresh,
                     [](const Files& f, db::Database*) {
                       db::Status s;
                       return Outcome(db::Database::Create(f.fresh, &s), s);
                     }};
// SQLite makes a -wal and a -shm to open a database in WAL mode.
const Action kOpen{"opening a database, which makes its -wal", "Veritabanı açılamadı: %1 (%2)",
                   &Files::wal, [](const Files& f, db::Database*) {
                     db::Status s;
                     return Outcome(db::Database::Open(f.wal, &s), s);
                   }};
// The copy's commit into a file outside WAL mode makes its -journal.
const Action kCopy{"a copy's commit, which makes the -journal", "%1: %2", &Files::rollback,
                   [](const Files& f, db::Database* source) {
                     db::Status s;
                     std::unique_ptr<db::Backup> b = db::Backup::Begin(*source, f.rollback, &s);
                     return b ? b->Commit() : s;
                   },
                   true};
const Action kMark{"writing a mark, which makes the -journal", "%1: %2", &Files::rollback,
                   [](const Files& f, db::Database*) { return db::WriteMark(f.rollback, 7); }};
const Action kCompact{"a compaction's copy", "%1: %2", &Files::fresh,
                      [](const Files& f, db::Database*) {
                        db::Status s;
                        std::unique_ptr<db::Database> d = db::Database::Open(f.source, &s);
                        return d ? d->CompactTo(f.fresh) : s;
                      },
                      true};

// Runs `action` on the files of `folder` once `state` has put its drive in its state, and checks
// the message it fails with.
void Check(const QString& folder, const Action& action, const std::function<bool()>& state,
           const QString& reason) {
  SCOPED_TRACE(action.name);
  const Files files(folder);
  ASSERT_NO_FATAL_FAILURE(files.Make());
  // Its -wal and -shm, which a reader of a WAL file needs, are made now and stay while it lives.
  std::unique_ptr<db::Database> source;
  if (action.reads) {
    db::Status s;
    source = db::Database::OpenSnapshot(files.source, &s);
    ASSERT_TRUE(source) << Str(s.message());
  }
  ASSERT_TRUE(state()) << "the drive cannot be put in its state";
  const db::Status s = action.run(files, source.get());
  EXPECT_EQ(s.message(), QString::fromUtf8(action.message).arg(files.*action.named, reason));
}

TEST(OpenErrors, EveryInodeUsedOnATmpfsSaysTheDiskIsFull) {
  for (const Action* action : {&kCreate, &kOpen, &kCopy, &kMark, &kCompact}) {
    Tmpfs disk;
    if (!disk.Problem().empty()) GTEST_SKIP() << disk.Problem();
    Check(disk.Folder(), *action, [&] { return UseEveryInode(disk.Folder()); },
          text::SystemErrorText(ENOSPC));
  }
}

TEST(OpenErrors, EveryInodeUsedOnAnExt4SaysTheDiskIsFull) {
  for (const Action* action : {&kCreate, &kOpen, &kCopy, &kMark, &kCompact}) {
    // Room for the files' blocks, and 32 inodes, of which ext4 keeps 11 for itself.
    testsupport::KucukBlokluDisk disk(true, 8192, 32);
    if (!disk.Sorun().isEmpty()) GTEST_SKIP() << Str(disk.Sorun());
    const QString folder = disk.Klasor(QStringLiteral("okul"));
    Check(folder, *action, [&] { return UseEveryInode(folder); }, text::SystemErrorText(ENOSPC));
  }
}

// On a read-only drive SQLite opens an existing file read-only, and a write to it is refused as
// such; what it must make says the drive's reason.
TEST(OpenErrors, AReadOnlyDriveSaysSo) {
  for (const Action* action : {&kCreate, &kOpen}) {
    Tmpfs disk;
    if (!disk.Problem().empty()) GTEST_SKIP() << disk.Problem();
    Check(disk.Folder(), *action, [&] { return disk.MakeReadOnly(); },
          text::SystemErrorText(EROFS));
  }
}

// A name of 255 bytes is the longest most file systems take: a database whose own name fits and
// whose -journal's does not fails where SQLite makes the journal.
TEST(OpenErrors, ANameLongerThanTheFileSystemTakesSaysSo) {
  const testsupport::TempFolder folder;
  const QString reason = text::SystemErrorText(ENAMETOOLONG);
  db::Status s;
  const QString tooLong = folder.file(QString(252, u'y') + QStringLiteral(".mdb"));
  EXPECT_FALSE(db::Database::Create(tooLong, &s));
  EXPECT_EQ(s.message(), QStringLiteral("Veritabanı oluşturulamadı: %1 (%2)").arg(tooLong, reason));

  // 251 bytes: "-wal" and "-shm" make 255, "-journal" 259. Made under a short name: making it
  // takes a journal.
  const QString path = folder.file(QString(247, u'y') + QStringLiteral(".mdb"));
  ASSERT_NO_FATAL_FAILURE(MakeDb(folder.file(QStringLiteral("kisa.mdb")), false));
  ASSERT_TRUE(QFile::rename(folder.file(QStringLiteral("kisa.mdb")), path));
  EXPECT_EQ(db::WriteMark(path, 7).message(), QStringLiteral("%1: %2").arg(path, reason));
  // Putting it in WAL mode is a write of its header, through the journal.
  EXPECT_FALSE(db::Database::Open(path, &s));
  EXPECT_EQ(s.message(), QStringLiteral("Veritabanı açılamadı: %1 (%2)").arg(path, reason));
}

// Restores the process's limit of open files when it goes.
class FileLimit {
 public:
  // Leaves no file to open: the limit is the lowest number a new one would get.
  FileLimit() {
    ::getrlimit(RLIMIT_NOFILE, &old_);
    const int next = ::dup(0);
    ::close(next);
    rlimit low = old_;
    low.rlim_cur = rlim_t(next);
    ok_ = next >= 0 && ::setrlimit(RLIMIT_NOFILE, &low) == 0;
  }
  ~FileLimit() { ::setrlimit(RLIMIT_NOFILE, &old_); }
  FileLimit(const FileLimit&) = delete;
  FileLimit& operator=(const FileLimit&) = delete;
  bool ok() const { return ok_; }

 private:
  rlimit old_{};
  bool ok_ = false;
};

TEST(OpenErrors, NoFileLeftToOpenSaysSo) {
  const testsupport::TempFolder folder;
  const Files files(folder.path());
  ASSERT_NO_FATAL_FAILURE(files.Make());
  db::Status s;
  std::unique_ptr<db::Database> d;
  {
    const FileLimit limit;
    ASSERT_TRUE(limit.ok());
    d = db::Database::Open(files.wal, &s);
  }
  EXPECT_FALSE(d);
  EXPECT_EQ(s.message(), QStringLiteral("Veritabanı açılamadı: %1 (%2)")
                             .arg(files.wal, text::SystemErrorText(EMFILE)));
}

// Root writes past every permission: a child process of a user who may not write the folder
// runs `check`, which says what did not hold (nothing when all did).
void AsAnotherUser(const std::function<std::string()>& check) {
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0) {
          std::cerr << "cannot become another user: " << std::strerror(errno);
          std::_Exit(2);
        }
        const std::string failed = check();
        std::cerr << failed;
        std::_Exit(failed.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(OpenErrors, AFolderItsUserMayNotWriteSaysSo) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run as another user";
  const testsupport::TempFolder folder;
  const Files files(folder.path());
  ASSERT_NO_FATAL_FAILURE(files.Make());
  // The files anyone may write, in a folder only root may: SQLite cannot make a journal there.
  ASSERT_EQ(::chmod(QFile::encodeName(files.rollback).constData(), 0666), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
  const QString reason = text::SystemErrorText(EACCES);
  AsAnotherUser([&]() -> std::string {
    std::string failed;
    db::Status s;
    if (db::Database::Create(files.fresh, &s) ||
        s.message() != QStringLiteral("Veritabanı oluşturulamadı: %1 (%2)").arg(files.fresh, reason))
      failed += "create: " + Str(s.message()) + "\n";
    if (const db::Status m = db::WriteMark(files.rollback, 7);
        m.message() != QStringLiteral("%1: %2").arg(files.rollback, reason))
      failed += "mark: " + Str(m.message()) + "\n";
    return failed;
  });
}

}  // namespace

#include "platform/db/backup.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>

#include "platform/db/database.h"
#include "platform/db/internal/allocating_vfs.h"
#include "platform/db/internal/files.h"
#include "platform/db/internal/statement.h"

namespace db {

using detail::OpenError;
using detail::SqliteError;
using detail::Statement;

namespace {

bool Fail(Status* status, const QString& message) {
  if (status) *status = Status::Error(message);
  return false;
}

QString Reason(const QString& path, const QString& why) {
  return QStringLiteral("%1: %2").arg(path, why);
}

// The first column of the first row a statement gives, as text; nullopt with the connection's
// reason when it cannot be read.
std::optional<QByteArray> PragmaText(sqlite3* db, const QString& pragma, QString* why) {
  Statement st;
  if (Status s = st.Prepare(db, pragma); !s || sqlite3_step(st.get()) != SQLITE_ROW) {
    *why = SqliteError(db);
    return std::nullopt;
  }
  return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
}

std::optional<int> PragmaInt(sqlite3* db, const QString& pragma, QString* why) {
  const std::optional<QByteArray> text = PragmaText(db, pragma, why);
  if (!text) return std::nullopt;
  return text->toInt();
}

// The busy wait of every write, and a commit that is on the disk when it returns.
void Configure(sqlite3* db, int waitMs) {
  sqlite3_busy_timeout(db, waitMs);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
}

bool IsWal(sqlite3* db) {
  QString why;
  const std::optional<QByteArray> mode =
      PragmaText(db, QStringLiteral("PRAGMA journal_mode"), &why);
  return mode && qstricmp(mode->constData(), "wal") == 0;
}

// Leaving WAL mode, or entering it, needs every other connection gone, and SQLite does not wait
// for them: asked again until `waitMs` have passed. Any other failure (a full disk, a write the
// disk refuses) is said as SQLite gives it.
bool SetJournal(sqlite3* db, const char* mode, int waitMs, QString* why) {
  QElapsedTimer timer;
  timer.start();
  for (;;) {
    const std::optional<QByteArray> now =
        PragmaText(db, QStringLiteral("PRAGMA journal_mode=") + QString::fromLatin1(mode), why);
    if (now && qstricmp(now->constData(), mode) == 0) return true;
    if (now) {
      // SQLite keeps a mode it cannot leave without saying why.
      *why = QStringLiteral("dosyanın günlük kipi değiştirilemedi");
      return false;
    }
    if (*why != QString::fromUtf8(kBusyMessage)) return false;
    if (timer.elapsed() >= waitMs) {
      *why = QString::fromUtf8(kBusyMessage);
      return false;
    }
    sqlite3_sleep(10);
  }
}

bool LeaveWal(sqlite3* db, int waitMs, QString* why) {
  return SetJournal(db, "delete", waitMs, why);
}

Status SetMark(sqlite3* db, const QString& path, int mark) {
  const QByteArray sql = "PRAGMA user_version=" + QByteArray::number(mark);
  if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
    return Status::Error(Reason(path, SqliteError(db)));
  return Status::Ok();
}

// Outside WAL mode VACUUM gives a file another page size, in one commit; in WAL mode it keeps the
// old one without a word.
Status GivePageSize(sqlite3* db, const QString& path, int pageSize) {
  QString why;
  if (PragmaInt(db, QStringLiteral("PRAGMA page_size"), &why) == pageSize) return Status::Ok();
  const QByteArray sql = "PRAGMA page_size=" + QByteArray::number(pageSize) + "; VACUUM";
  if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
    return Status::Error(Reason(path, SqliteError(db)));
  if (PragmaInt(db, QStringLiteral("PRAGMA page_size"), &why) != pageSize)
    return Status::Error(
        Reason(path, why.isEmpty() ? QStringLiteral("sayfa boyutu değiştirilemedi") : why));
  return Status::Ok();
}

bool Exists(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

}  // namespace

std::unique_ptr<Backup> Backup::Begin(Database& source, const QString& destination, Status* status,
                                      int waitMs) {
  std::unique_ptr<Backup> b(new Backup());
  b->destination_ = destination;
  const QByteArray file = QFile::encodeName(destination);
  struct stat info {};
  if (::lstat(file.constData(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) {
      Fail(status, Reason(destination, QStringLiteral("düz bir dosya değil")));
      return nullptr;
    }
  } else {
    // An empty file is an empty database; the copy then writes it whole.
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
      Fail(status, Reason(destination, text::SystemErrorText(errno)));
      return nullptr;
    }
    ::close(fd);
    b->created_ = true;
  }

  QString why;
  // An empty source would make the copy an empty database: ours never is.
  const std::optional<int> pages =
      PragmaInt(source.handle(), QStringLiteral("PRAGMA page_count"), &why);
  const std::optional<int> pageSize =
      PragmaInt(source.handle(), QStringLiteral("PRAGMA page_size"), &why);
  if (!pages || *pages < 1 || !pageSize) {
    Fail(status, Reason(source.Path(), why.isEmpty() ? QStringLiteral("veritabanı boş") : why));
    return nullptr;
  }
  b->pages_ = *pages;
  detail::InstallAllocatingVfs();
  if (sqlite3_open_v2(destination.toUtf8().constData(), &b->db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    Fail(status, Reason(destination, OpenError(b->db_, destination)));
    return nullptr;
  }
  Configure(b->db_, waitMs);
  // Asked before the lock: once the backup holds the destination, its connection runs nothing
  // else (a statement's end would commit the backup's transaction half done).
  b->wal_ = !b->created_ && IsWal(b->db_);
  if (b->wal_) {
    const std::optional<int> destSize = PragmaInt(b->db_, QStringLiteral("PRAGMA page_size"), &why);
    if (!destSize) {
      Fail(status, Reason(destination, why));
      return nullptr;
    }
    if (*destSize != *pageSize) {
      if (!LeaveWal(b->db_, waitMs, &why)) {
        // Said only where another program's hold is what stopped it.
        const bool busy = why == QString::fromUtf8(kBusyMessage);
        Fail(status, Reason(destination, why) +
                         (busy ? QStringLiteral(" Sayfa boyutu kopyanınkinden farklı bir dosyaya "
                                                "ancak başka bir program onu açık tutmazken "
                                                "yazılabilir.")
                               : QString()));
        return nullptr;
      }
      b->wal_ = false;
    }
  }
  b->backup_ = sqlite3_backup_init(b->db_, "main", source.handle(), "main");
  if (!b->backup_) {
    Fail(status, Reason(destination, SqliteError(b->db_)));
    return nullptr;
  }
  // A step of no pages takes the destination's write lock and copies nothing.
  if (const int rc = sqlite3_backup_step(b->backup_, 0); rc != SQLITE_OK) {
    sqlite3_backup_finish(std::exchange(b->backup_, nullptr));
    Fail(status, Reason(destination, SqliteError(b->db_)));
    return nullptr;
  }
  if (status) *status = Status::Ok();
  return b;
}

std::unique_ptr<Backup> Backup::Begin(std::unique_ptr<Database> source, const QString& destination,
                                      Status* status, int waitMs) {
  if (!source) return nullptr;
  std::unique_ptr<Backup> b = Begin(*source, destination, status, waitMs);
  if (b) b->source_ = std::move(source);
  return b;
}

Backup::~Backup() {
  if (backup_) sqlite3_backup_finish(backup_);
  sqlite3_close_v2(db_);
  source_.reset();
}

int Backup::PagesLeft() const { return pages_ - copied_; }

Status Backup::CopyPages(int pages) {
  if (!backup_ || done_)
    return Status::Error(Reason(destination_, QStringLiteral("kopyalama sürmüyor")));
  const int n = std::min(pages, PagesLeft() - 1);
  if (n <= 0) return Status::Ok();
  if (sqlite3_backup_step(backup_, n) != SQLITE_OK) {
    sqlite3_backup_finish(std::exchange(backup_, nullptr));
    return Status::Error(Reason(destination_, SqliteError(db_)));
  }
  copied_ += n;
  return Status::Ok();
}

Status Backup::Commit(std::optional<int> mark, int pageSize) {
  if (!backup_ || done_)
    return Status::Error(Reason(destination_, QStringLiteral("kopyalama sürmüyor")));
  const int rc = sqlite3_backup_step(backup_, -1);
  sqlite3_backup* b = std::exchange(backup_, nullptr);
  if (rc != SQLITE_DONE) {
    sqlite3_backup_finish(b);
    return Status::Error(Reason(destination_, SqliteError(db_)));
  }
  copied_ = pages_;
  done_ = true;
  if (sqlite3_backup_finish(b) != SQLITE_OK)
    return Status::Error(Reason(destination_, SqliteError(db_)));
  if (!mark) return Status::Ok();
  // The copy took its source's header, the journal mode with it: a copy of a WAL file is one too
  // from here on, until it is told otherwise.
  QString why;
  if (!LeaveWal(db_, 0, &why)) return Status::Error(Reason(destination_, why));
  if (pageSize > 0)
    if (Status s = GivePageSize(db_, destination_, pageSize); !s) return s;
  return SetMark(db_, destination_, *mark);
}

namespace {

// Opens the existing database `path` for writing and puts it in the journal mode `journal`; then
// `then`, when given, on the same connection. Fails naming the file.
Status WithJournal(const QString& path, Journal journal, int waitMs,
                   const std::function<Status(sqlite3*)>& then) {
  sqlite3* db = nullptr;
  QString why;
  detail::InstallAllocatingVfs();
  bool ok = sqlite3_open_v2(path.toUtf8().constData(), &db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK;
  if (ok) {
    Configure(db, waitMs);
    ok = journal == Journal::Keep || IsWal(db) == (journal == Journal::Wal) ||
         SetJournal(db, journal == Journal::Wal ? "wal" : "delete", waitMs, &why);
    if (!ok && why.isEmpty()) why = SqliteError(db);
  } else {
    why = OpenError(db, path);
  }
  const Status done = !ok ? Status::Error(Reason(path, why)) : then ? then(db) : Status::Ok();
  sqlite3_close_v2(db);
  return done;
}

}  // namespace

Status SetJournalMode(const QString& path, Journal journal, int waitMs) {
  return WithJournal(path, journal, waitMs, {});
}

Status SetPageSize(const QString& path, int pageSize) {
  return WithJournal(path, Journal::Keep, 0,
                     [&](sqlite3* db) { return GivePageSize(db, path, pageSize); });
}

Status WriteMark(const QString& path, int mark, Journal journal, int waitMs) {
  return WithJournal(path, journal, waitMs, [&](sqlite3* db) { return SetMark(db, path, mark); });
}

namespace {

// Whether the -journal `name` holds no transaction SQLite would ever roll back: it is empty, or its
// header has zeros where the magic and the page count go (the 12 bytes SQLite writes only once
// the journal's pages are on the disk, and zeroes again to end a transaction). nullopt when it
// cannot be read; `error` is then the system's reason.
std::optional<bool> Idle(const QByteArray& name, int* error) {
  const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    *error = errno;
    return std::nullopt;
  }
  std::optional<bool> idle;
  struct stat info {};
  char header[12];
  if (::fstat(fd, &info) != 0) {
    *error = errno;
  } else if (!S_ISREG(info.st_mode)) {
    idle = false;
  } else if (info.st_size == 0) {
    idle = true;
  } else if (info.st_size < qint64(sizeof header)) {
    idle = false;  // no header SQLite writes is that short
  } else if (const ssize_t n = ::pread(fd, header, sizeof header, 0); n < 0) {
    *error = errno;
  } else if (n != ssize_t(sizeof header)) {
    *error = EIO;
  } else {
    idle = std::all_of(std::begin(header), std::end(header), [](char c) { return c == 0; });
  }
  ::close(fd);
  return idle;
}

}  // namespace

Status RemoveEmptyJournal(const QString& path, int waitMs) {
  return WithJournal(path, Journal::Keep, waitMs, [&](sqlite3* db) {
    // The write lock: in WAL mode nobody can leave it meanwhile, the only step that makes a
    // -journal there; outside it nobody else writes one. A hot journal SQLite has rolled back by
    // the time it is held.
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
      return Status::Error(Reason(path, SqliteError(db)));
    const QString journal = path + QStringLiteral("-journal");
    const QByteArray name = QFile::encodeName(journal);
    struct stat info {};
    Status done = Status::Ok();
    if (::lstat(name.constData(), &info) == 0 && S_ISREG(info.st_mode)) {
      int error = 0;
      const std::optional<bool> idle = Idle(name, &error);
      if (!idle) {
        if (error != ENOENT) done = Status::Error(Reason(journal, text::SystemErrorText(error)));
      } else if (*idle && ::unlink(name.constData()) != 0 && errno != ENOENT) {
        done = Status::Error(Reason(journal, text::SystemErrorText(errno)));
      }
    }
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return done;
  });
}

std::optional<Mark> ReadMark(const QString& path, Status* status) {
  const QByteArray file = QFile::encodeName(path);
  struct stat info {};
  if (::lstat(file.constData(), &info) != 0) {
    if (errno == ENOENT) return Mark{};
    Fail(status, Reason(path, text::SystemErrorText(errno)));
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    Fail(status, Reason(path, QStringLiteral("düz bir dosya değil")));
    return std::nullopt;
  }
  const bool journal =
      Exists(path + QStringLiteral("-wal")) || Exists(path + QStringLiteral("-journal"));
  if (info.st_size == 0 && !journal) return Mark{};
  // With nothing beside it to apply, the file is what SQLite has committed: read as it lies.
  const auto read = [&](int flags, const QByteArray& name, QString* why) -> std::optional<Mark> {
    sqlite3* db = nullptr;
    std::optional<Mark> mark;
    detail::InstallAllocatingVfs();
    if (sqlite3_open_v2(name.constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
      sqlite3_busy_timeout(db, 5000);
      sqlite3_extended_result_codes(db, 1);
      const std::optional<int> pages = PragmaInt(db, QStringLiteral("PRAGMA page_count"), why);
      const std::optional<int> value =
          pages ? PragmaInt(db, QStringLiteral("PRAGMA user_version"), why) : std::nullopt;
      const std::optional<int> size =
          value ? PragmaInt(db, QStringLiteral("PRAGMA page_size"), why) : std::nullopt;
      if (size) mark = Mark{*pages > 0, *value, *pages > 0 ? *size : 0};
      // SQLite tells a file that is no database, or a damaged one, from one it cannot read.
      const int code = sqlite3_errcode(db) & 0xff;
      if (!size && (code == SQLITE_NOTADB || code == SQLITE_CORRUPT))
        mark = Mark{false, 0, 0, true};
    } else {
      *why = OpenError(db, path);
    }
    sqlite3_close_v2(db);
    return mark;
  };
  QString why;
  std::optional<Mark> mark;
  if (!journal) {
    mark = read(
        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
        QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded() + "?immutable=1", &why);
  } else {
    mark = read(SQLITE_OPEN_READONLY, path.toUtf8(), &why);
    // A hot journal only a connection that may write can roll back.
    if ((!mark || mark->foreign) && detail::FolderWritable(path))
      mark = read(SQLITE_OPEN_READWRITE, path.toUtf8(), &why);
  }
  if (!mark) Fail(status, Reason(path, why));
  return mark;
}

}  // namespace db

#include "platform/db/backup.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/db/database.h"
#include "platform/db/internal/files.h"
#include "platform/db/internal/statement.h"

namespace db {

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

// One integer a PRAGMA gives; nullopt with the connection's reason when it cannot be read.
std::optional<int> PragmaInt(sqlite3* db, const char* pragma, QString* why) {
  Statement st;
  if (Status s = st.Prepare(db, QString::fromLatin1(pragma)); !s) {
    *why = SqliteError(db);
    return std::nullopt;
  }
  if (sqlite3_step(st.get()) != SQLITE_ROW) {
    *why = SqliteError(db);
    return std::nullopt;
  }
  return sqlite3_column_int(st.get(), 0);
}

// The busy wait of every write, and a commit that is on the disk when it returns.
void Configure(sqlite3* db, int waitMs) {
  sqlite3_busy_timeout(db, waitMs);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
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
  const std::optional<int> pages = PragmaInt(source.handle(), "PRAGMA page_count", &why);
  if (!pages || *pages < 1) {
    Fail(status, Reason(source.Path(), why.isEmpty() ? QStringLiteral("veritabanı boş") : why));
    return nullptr;
  }
  b->pages_ = *pages;
  if (sqlite3_open_v2(destination.toUtf8().constData(), &b->db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    Fail(status, Reason(destination, SqliteError(b->db_)));
    return nullptr;
  }
  Configure(b->db_, waitMs);
  // Asked before the lock: once the backup holds the destination, its connection runs nothing
  // else (a statement's end would commit the backup's transaction half done).
  bool wal = false;
  if (!b->created_) {
    Statement st;
    if (st.Prepare(b->db_, QStringLiteral("PRAGMA journal_mode")) &&
        sqlite3_step(st.get()) == SQLITE_ROW)
      wal = qstricmp(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)), "wal") == 0;
  }
  b->wal_ = wal;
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
  if (!b->created_) {
    // Read through a connection of its own: nobody can commit while the lock is held, so this is
    // what the copy's commit will raise. Outside WAL mode the lock keeps readers out too, this
    // one as well; the file then holds just what is committed, and is read without locking.
    sqlite3* reader = nullptr;
    std::optional<int> version;
    const QByteArray name =
        wal ? destination.toUtf8()
            : QUrl::fromLocalFile(QFileInfo(destination).absoluteFilePath()).toEncoded() +
                  "?nolock=1";
    if (sqlite3_open_v2(name.constData(), &reader,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | (wal ? 0 : SQLITE_OPEN_URI),
                        nullptr) == SQLITE_OK) {
      sqlite3_busy_timeout(reader, waitMs);
      version = PragmaInt(reader, "PRAGMA schema_version", &why);
    } else {
      why = SqliteError(reader);
    }
    sqlite3_close_v2(reader);
    if (!version) {
      Fail(status, Reason(destination, why));
      return nullptr;
    }
    b->versionBefore_ = *version;
  }
  if (status) *status = Status::Ok();
  return b;
}

Backup::~Backup() {
  if (backup_) sqlite3_backup_finish(backup_);
  sqlite3_close_v2(db_);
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

Status Backup::Commit() {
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
  return Status::Ok();
}

std::optional<int> CommittedSchemaVersion(const QString& path, Status* status) {
  const bool writable = detail::FolderWritable(path);
  sqlite3* db = nullptr;
  QString why;
  std::optional<int> version;
  if (sqlite3_open_v2(
          path.toUtf8().constData(), &db,
          (writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOMUTEX,
          nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, 5000);
    sqlite3_extended_result_codes(db, 1);
    version = PragmaInt(db, "PRAGMA schema_version", &why);
  } else {
    why = SqliteError(db);
  }
  sqlite3_close_v2(db);
  if (!version) Fail(status, Reason(path, why));
  return version;
}

}  // namespace db

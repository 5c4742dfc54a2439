#pragma once
// Owning handle of one prepared statement; SQL text here is built only from quoted identifiers.
#include <sqlite3.h>

#include <QString>
#include <cerrno>
#include <utility>

#include "platform/db/status.h"
#include "platform/text/system_error.h"

namespace db::detail {

class Statement {
 public:
  Statement() = default;
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(Statement&& other) noexcept : stmt_(std::exchange(other.stmt_, nullptr)) {}
  Statement& operator=(Statement&& other) noexcept {
    if (this != &other) {
      sqlite3_finalize(stmt_);
      stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Status Prepare(sqlite3* db, const QString& sql) {
    Reset();
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &stmt_,
                           nullptr) != SQLITE_OK) {
      return Status::Error(QStringLiteral("SQL hazırlanamadı: %1").arg(QString::fromUtf8(sqlite3_errmsg(db))));
    }
    return Status::Ok();
  }
  void Reset() {
    if (stmt_) sqlite3_reset(stmt_);
  }
  void Finalize() {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
  bool prepared() const { return stmt_ != nullptr; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// Resets a statement when the scope ends, so that no statement stays active between calls.
class ResetGuard {
 public:
  explicit ResetGuard(Statement& s) : s_(s) {}
  ~ResetGuard() { s_.Reset(); }
  ResetGuard(const ResetGuard&) = delete;
  ResetGuard& operator=(const ResetGuard&) = delete;

 private:
  Statement& s_;
};

// The system's error behind the last failed file operation: the engine's record of it, else
// the last one of the database file, else of its journal (the write-ahead log a commit writes
// to). 0 when none is known.
inline int SystemErrno(sqlite3* db) {
  if (const int e = sqlite3_system_errno(db)) return e;
  int e = 0;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &e) == SQLITE_OK && e) return e;
  sqlite3_file* gunluk = nullptr;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &gunluk) == SQLITE_OK &&
      gunluk && gunluk->pMethods &&
      gunluk->pMethods->xFileControl(gunluk, SQLITE_FCNTL_LAST_ERRNO, &e) == SQLITE_OK)
    return e;
  return 0;
}

// Another connection holding the database past the wait, and the disk failing under it, are
// said as the user must hear them: a full disk, else the system's own reason, in Turkish.
inline QString SqliteError(sqlite3* db) {
  const int kod = sqlite3_errcode(db) & 0xff;
  if (kod == SQLITE_BUSY || kod == SQLITE_LOCKED) return QString::fromUtf8(kBusyMessage);
  if (kod == SQLITE_FULL) return text::SystemErrorText(ENOSPC);
  if (kod == SQLITE_IOERR) {
    const int sistem = SystemErrno(db);
    return sistem ? text::SystemErrorText(sistem)
                  : QStringLiteral("Disk okunurken ya da yazılırken bir hata oluştu.");
  }
  if (kod == SQLITE_READONLY)
    return QStringLiteral("Veritabanı dosyasına yazılamıyor; dosya salt okunur.");
  return QString::fromUtf8(sqlite3_errmsg(db));
}

}  // namespace db::detail

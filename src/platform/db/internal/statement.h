#pragma once
// Owning handle of one prepared statement; SQL text here is built only from quoted identifiers.
#include <sqlite3.h>

#include <QString>
#include <cerrno>
#include <utility>

#include "platform/db/status.h"
#include "platform/text/system_error.h"

namespace db::detail {

// The reason of the connection's last failure, in Turkish: the engine's own text is English and
// reaches the user inside our messages. Another connection holding the database past the wait is
// said as the user must hear it (kBusyMessage).
QString SqliteError(sqlite3* db);

// The reason SQLite could not open the database `path` on `db`: SqliteError, or, for a path
// longer than SQLite opens, that.
QString OpenError(sqlite3* db, const QString& path);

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
      return Status::Error(QStringLiteral("SQL hazırlanamadı: %1").arg(SqliteError(db)));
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

}  // namespace db::detail

#pragma once
// Whole-database copies, always through SQLite. Another program may hold, open or write any of
// the program's database files at any instant, and SQLite pairs each file with its journals by
// name: a database is therefore never copied byte by byte nor put in place by a rename. SQLite's
// online backup writes the source's content into the destination database under the
// destination's own lock and journal, so that the destination reads either wholly as it was or
// wholly as the copy, across a crash too, and whoever else has it open sees one or the other.
//
// The source is a Database opened with Database::OpenSnapshot: what its checks read and what is
// copied are one snapshot of it.
//
// A copy carries its source's header along, the mark (SQLite's user_version) too: a mark nobody
// else knows, written into a source before it is copied, tells afterwards whether a file holds
// that copy. Nothing but such a commit of ours puts it there; another program's index, VACUUM,
// ANALYZE or rows leave it as it is.
#include <QString>
#include <memory>
#include <optional>

#include "platform/db/status.h"

struct sqlite3;
struct sqlite3_backup;

namespace db {

class Database;

// One copy of a database into the database file `destination`, in three steps, so that a caller
// can hold the destination's lock while it does other things, and commit last.
class Backup {
 public:
  // Starts copying `source` into `destination`. A destination nobody bears the name of is first
  // created empty (its journal names must be free: the caller sees to that). A destination in
  // WAL mode whose page size is not the source's is first put in rollback-journal mode, the only
  // mode in which SQLite can change a page size; that needs nobody else to have it open
  // (kBusyMessage after `waitMs`). Takes the destination's write lock, waiting for another
  // program's writer `waitMs` at most, as a write waits (kBusyMessage after that): from here on
  // nobody else commits to it, while others still read it as it was. That holds in WAL mode, as
  // Database::Open leaves a file; outside it SQLite locks readers out too, this process's as well,
  // from here until the Backup commits or ends. Nothing is written yet. nullptr when
  // it cannot start; `status` then says why, naming the destination. `source` must outlive the
  // Backup.
  static std::unique_ptr<Backup> Begin(Database& source, const QString& destination,
                                       Status* status = nullptr, int waitMs = 5000);
  // The same, the Backup keeping `source` and closing it after itself.
  static std::unique_ptr<Backup> Begin(std::unique_ptr<Database> source, const QString& destination,
                                       Status* status = nullptr, int waitMs = 5000);

  // Without Commit the destination is left as it was and its lock let go; a destination Begin
  // created stays as the empty file it made, for the caller to remove.
  ~Backup();
  Backup(const Backup&) = delete;
  Backup& operator=(const Backup&) = delete;

  const QString& Destination() const { return destination_; }
  // Whether Begin created the destination.
  bool Created() const { return created_; }
  // Whether the destination is in WAL mode: others then read it as it was while pages are
  // written, and a reader of it holding a transaction never stands in the way of the copy's
  // pages. Outside WAL mode the copy's lock keeps every reader out.
  bool Wal() const { return wal_; }

  // Pages of the source still to be copied (all of them before the first CopyPages).
  int PagesLeft() const;
  // Copies up to `pages` more pages, never the last one, uncommitted: whoever reads the
  // destination meanwhile still reads it as it was.
  Status CopyPages(int pages);
  // Copies what is left and commits, synced to the disk. Ok: the destination holds the source's
  // content. After a failure it holds what it held, unless only the last sync failed, which no
  // one can tell apart: the caller acts as if it might hold either. SQLite has then ended the
  // copy and let go of the destination's lock.
  //
  // With `mark`, for a destination nobody else uses (a copy of the caller's own): once the
  // content is committed, the destination is put in rollback-journal mode, so that it holds all
  // it has by itself, given the page size `pageSize` (0: the source's), and then carries `mark`,
  // each in a commit of its own. A destination without the mark may hold the content or not.
  Status Commit(std::optional<int> mark = std::nullopt, int pageSize = 0);

 private:
  Backup() = default;
  std::unique_ptr<Database> source_;  // when it keeps its source; closed after the rest
  QString destination_;
  sqlite3* db_ = nullptr;
  sqlite3_backup* backup_ = nullptr;
  bool created_ = false;
  bool wal_ = false;
  bool done_ = false;
  int pages_ = 0;  // of the source
  int copied_ = 0;
};

// The journal mode WriteMark leaves a file in.
enum class Journal {
  Keep,      // as it is
  Wal,       // WAL, in which others read past a writer's lock
  Rollback,  // rollback journal, in which the file holds all it has by itself
};

// Puts the existing database `path` in the journal mode `journal`, which needs nobody else to
// have it open: waits `waitMs` at most for another program (kBusyMessage after that). Any other
// failure is SQLite's own reason (a full disk, a write the disk refuses). Fails naming the file.
Status SetJournalMode(const QString& path, Journal journal, int waitMs = 5000);

// Gives the existing database `path`, outside WAL mode and one nobody else uses (a copy of the
// caller's own), the page size `pageSize`, rewriting it whole in one commit; its mark stays.
// Fails naming the file.
Status SetPageSize(const QString& path, int pageSize);

// Writes `mark` into the existing database `path`, committed and synced, first putting it in the
// journal mode `journal` as SetJournalMode does. Waits `waitMs` at most for another program, as a
// write waits (kBusyMessage after that). Fails naming the file.
Status WriteMark(const QString& path, int mark, Journal journal = Journal::Keep, int waitMs = 5000);

// Removes a -journal beside the existing database `path` that holds no transaction: a zero-length
// one, or one whose header has zeros for its magic and page count, which SQLite never rolls back.
// It holds the file's write lock meanwhile, so that the journal is no journal of a transaction
// under way. SQLite leaves such a journal where it was cut off before the journal's first sync
// (leaving WAL mode, say), and in WAL mode never takes it away itself; outside WAL mode the next
// commit does. A journal with a valid header (a hot one, which SQLite rolls back first), or one
// that cannot be read, stays. Waits `waitMs` at most for another program's writer (kBusyMessage
// after that). Fails naming the file, or the journal that cannot be read or removed.
Status RemoveEmptyJournal(const QString& path, int waitMs = 5000);

// What a file holds as far as marks go.
struct Mark {
  bool database = false;  // false: no file bears the name, one without a page, or a foreign one
  int value = 0;          // its mark, when it is a database
  int pageSize = 0;       // and its page size
  bool foreign = false;   // a file SQLite does not take for a database: not one, or damaged
};

// The mark SQLite has committed in the file `path`, read without writing anything where no
// journal lies beside it (as SQLite then reads it, immutable) and else with SQLite's own reading
// of the journal: a -wal with its -shm is read as it is; a hot -journal is rolled back, which only
// a folder that can be written allows. A file that is no database, or a damaged one, reads as
// `foreign`. nullopt when it cannot be read (`status` says why, naming the file): not a plain
// file, a drive's failure, another program's lock, or a journal that cannot be applied.
std::optional<Mark> ReadMark(const QString& path, Status* status = nullptr);

}  // namespace db

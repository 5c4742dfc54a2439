#pragma once
// One open database file over SQLite. Tables, fields and indexes are those of the system's
// layouts; a small catalogue inside the file keeps what SQLite does not (type codes, text sizes,
// zero-length rules, index names per table). Every stored field is a column of the same name and
// every index a SQLite index, so any SQLite tool can read the data.
//
// Names of tables, fields and indexes compare without regard to ASCII case. No SQL text is built
// from values: values are bound, identifiers go through QuoteIdentifier.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/db/schema.h"
#include "platform/db/status.h"

struct sqlite3;

namespace db {

class Recordset;

// How OpenRecordset's reason starts for a table that is not there: missing from the catalogue, or
// dropped from the file by another tool behind the catalogue's back.
inline constexpr char kTableNotFound[] = "Tablo bulunamadı";

class Database {
 public:
  // Opens an existing file, shared and writable (WAL journal, so a second connection to the same
  // file reads while this one writes). Never creates a file: a missing, locked, damaged or
  // non-database file (also a SQLite file without our catalogue) gives nullptr and, when
  // `status` is given, the reason.
  //
  // Between writes a connection reads from one snapshot of the file: rows another connection
  // commits become visible at this connection's next write, transaction, schema call, re-read of
  // a recordset's order, or Requery.
  static std::unique_ptr<Database> Open(const QString& path, Status* status = nullptr);

  // Opens an existing database of the program to be read whole: the source of a copy (Backup)
  // and what the checks of that copy read. Through SQLite alone, never changing the file's
  // journal mode: read and write where the file's folder can be written, so that SQLite rolls
  // back a hot journal a writer cut off left and reads what a -wal journal holds; read-only where
  // it cannot (a write-protected drive), as immutable when no journal lies beside the file.
  // Holds one read transaction from here until it is destroyed, so that every read through it
  // and every copy from it see the same content, whatever others commit meanwhile. Not for
  // writing. nullptr (the reason in `status`, naming the file) where SQLite cannot read the file
  // whole: no database of the program, damaged, or a journal beside it that cannot be applied in
  // a folder that cannot be written.
  static std::unique_ptr<Database> OpenSnapshot(const QString& path, Status* status = nullptr);

  // `count` connections as OpenSnapshot opens them, all holding one and the same snapshot: while
  // they open, a brief write lock keeps another program from committing in between (waiting for
  // one that writes as a write waits; kBusyMessage after that). On a drive nobody can write, the
  // file cannot change anyway. Empty when one of them cannot be opened; `status` says why.
  static std::vector<std::unique_ptr<Database>> OpenSnapshots(const QString& path, int count,
                                                              Status* status = nullptr);

  // Creates a new, empty database file. Fails (nullptr) when the file exists.
  static std::unique_ptr<Database> Create(const QString& path, Status* status = nullptr);

  // Closes the connection. Recordsets opened from it must be destroyed first; any still alive
  // are closed and fail every later operation.
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const QString& Path() const;

  // A table-type recordset on the table's first row (physical order, no index set).
  // nullptr when the table is missing ("Tablo bulunamadı: <table>") or its columns differ from
  // the catalogue's fields ("<table> tablosunda <field> alanı yok", "<table> tablosunda fazladan
  // <field> alanı var"). The caller owns it; it must not outlive this Database.
  std::unique_ptr<Recordset> OpenRecordset(const QString& table, Status* status = nullptr);

  // Reads `fields` of every row of `table` in insertion order (a recordset's order without an
  // index) as the texts Recordset::GetText gives (Null, and a field the table lacks: a null
  // string), and hands each row to `row`, which returns false to stop. The strings are the
  // reader's own and are read into again for the next row: copy what must outlive the call.
  // For a walk that needs a few fields of many rows and writes nothing meanwhile. Fails when the
  // table is missing or cannot be read.
  Status ReadTexts(const QString& table, const QStringList& fields,
                   const std::function<bool(const std::vector<QString>&)>& row);

  // --- Schema -------------------------------------------------------------------------------
  bool HasTable(const QString& table) const;
  QStringList TableNames() const;  // the system's tables, catalogue excluded, as created
  std::optional<TableDef> GetTableDef(const QString& table) const;
  // Re-reads the catalogue (tables, fields, indexes) when another connection changed it. The
  // schema calls above do this themselves; fails only when the file cannot be read.
  Status Refresh();

  // Stores a new table with its fields and indexes. Fails, changing nothing, when a table of
  // that name exists (whatever its layout), when the name is not valid (ValidTableName), or when
  // a field or index is malformed. The only test that creation-when-missing relies on.
  Status AppendTable(const TableDef& def);
  Status DeleteTable(const QString& table);
  // Adds a field at the end of an existing table (fails when the name is taken).
  Status AppendField(const QString& table, const FieldDef& field);
  // Adds an index to an existing table (fails when the table has an index of that name).
  Status AppendIndex(const QString& table, const IndexDef& index);
  // Renames a field; fails when the new name is taken in that table.
  Status RenameField(const QString& table, const QString& from, const QString& to);

  // --- Transactions ---------------------------------------------------------------------------
  // Nested calls nest (savepoints). Rollback leaves every row as it was at the matching Begin;
  // open recordsets re-read their order and stand on no row.
  Status BeginTrans();
  Status CommitTrans();
  // How long a write waits for another program's connection to let go before it fails with
  // kBusyMessage; 5 seconds unless set.
  void SetBusyTimeout(int milliseconds);
  Status Rollback();
  int TransactionDepth() const;

  // Writes a compacted copy of the whole database to `destination`, which must not exist. A copy
  // that cannot be made fails "<destination>: <the system's reason>"; any other failure
  // "Sıkıştırma başarısız: <reason>".
  Status CompactTo(const QString& destination);

  // SQLite's full consistency check of the file (PRAGMA integrity_check). Ok when it finds no
  // fault; otherwise the first fault it reports.
  Status IntegrityCheck();

  // A number that changes whenever another connection (of this program or another) has
  // committed to the file since this connection last asked; this connection's own commits leave
  // it as it is. nullopt when the file cannot be read.
  std::optional<int> DataVersion();

  // How many Database objects of this process have the file at `path` open; 0 for a file none
  // has. A file is known by its canonical path, so a relative and a full name are one file.
  static int OpenConnections(const QString& path);

  // For code in this layer and for benchmarks.
  sqlite3* handle() const;

  struct Impl;
  Impl* impl() const { return impl_.get(); }

 private:
  explicit Database(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// Rolls back on destruction unless Commit succeeded.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  bool ok() const { return began_.ok(); }
  const Status& status() const { return began_; }
  Status Commit();

 private:
  Database& db_;
  Status began_;
  bool done_ = false;
};

}  // namespace db

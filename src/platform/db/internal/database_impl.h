#pragma once
// What a Database keeps in memory: the catalogue of its tables and, per table, change counters
// through which its recordsets notice writes made through other recordsets of the connection.
#include <sqlite3.h>

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/internal/statement.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"

namespace db {

namespace detail {

struct TableState {
  uint64_t rows = 0;    // rows added or deleted
  uint64_t data = 0;    // any write to the table
  uint64_t schema = 0;  // fields or indexes changed
  std::vector<uint64_t> fieldEdits;  // per field position: edits that changed it
  bool dropped = false;
};

struct TableEntry {
  TableDef def;
  std::shared_ptr<TableState> state;
};

inline constexpr const char* kFieldCatalogue = "_catalog_fields";
inline constexpr const char* kIndexCatalogue = "_catalog_indexes";

// The SQLite name of an index: table names cannot hold "!", so "table!index" is unique per file.
inline QString SqliteIndexName(const QString& table, const QString& index) { return table + u'!' + index; }

}  // namespace detail

struct Database::Impl {
  sqlite3* db = nullptr;
  QString path;
  QString canonicalPath;  // for OpenConnections
  std::vector<detail::TableEntry> tables;  // creation order
  int schemaVersion = -1;
  int depth = 0;
  uint64_t rollbackEpoch = 0;
  std::vector<Recordset::Impl*> recordsets;

  // Outside a transaction every row read would start and end a read transaction of its own,
  // taking and dropping WAL locks each time. A walk instead keeps one read snapshot open (a
  // statement left standing on its first row) until something needs a fresher view: a write,
  // a transaction, a schema change or look-up, a re-read of an order, Requery.
  detail::Statement pin;
  bool pinned = false;
  int standing = 0;  // recordsets whose read-ahead stands on a row (they hold the view too)
  void Pin();
  void Unpin();  // also drops every read-ahead

  ~Impl();
  detail::TableEntry* Find(const QString& table);
  // Reloads the catalogue when the file's schema changed (here or through another connection).
  Status CheckSchema();
  Status LoadCatalogue();
  Status Exec(const char* sql);
  // Runs `body` inside a savepoint; undone when it fails.
  template <typename F>
  Status Atomically(F&& body);
  void ForgetAll();  // after a rollback: every recordset re-reads
};

}  // namespace db

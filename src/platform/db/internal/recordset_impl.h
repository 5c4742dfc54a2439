#pragma once
// The cursor's state: the order of the table's rows (rowids, with index keys when an index is
// set), the place in it, a copy of the current row and the row being written.
//
// The order is read once and kept; it is re-read only when rows were added or deleted or a key
// field changed (the table's counters on the Database say so), so that walks which edit other
// fields row by row cost no re-sorting. Rows deleted through this cursor stay in the order as
// tombstones (rowid 0) until the next re-read.
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/db/internal/database_impl.h"
#include "platform/db/internal/statement.h"
#include "platform/db/internal/values.h"
#include "platform/db/recordset.h"

namespace db {

namespace detail {

// Field positions by name, without regard to ASCII case, found without allocating.
class NameIndex {
 public:
  void Build(const std::vector<FieldDef>& fields);
  int Find(QStringView name) const;

 private:
  static uint32_t Hash(QStringView name);
  bool Matches(int position, QStringView name) const;
  std::vector<int> slots_;
  // Fields are mostly named in creation order, row after row: try the one after the last found.
  mutable int hint_ = 0;  // field position + 1; 0 is empty
  const std::vector<FieldDef>* fields_ = nullptr;
};

}  // namespace detail

struct Recordset::Impl {
  Impl(Database::Impl* database, const detail::TableEntry& table);
  ~Impl();

  // Called by the Database when it closes first.
  void Detach();

  // --- State ---
  Database::Impl* db = nullptr;  // null once closed
  QString table;
  std::shared_ptr<detail::TableState> state;
  std::vector<FieldDef> fields;
  std::vector<IndexDef> indexes;
  detail::NameIndex names;
  uint64_t schemaSeen = 0;
  uint64_t epochSeen = 0;

  QString indexName;
  std::vector<int> keyFields;

  struct Entry {
    int64_t rowid;
    std::vector<detail::KeyPart> key;
  };
  std::vector<Entry> order;
  bool orderRead = false;
  uint64_t rowsSeen = 0;
  uint64_t keysSeen = 0;
  size_t dead = 0;

  enum class Place { First, Bof, Eof, Row, Gap };
  Place place = Place::First;
  size_t pos = 0;           // Row: the current entry; Gap: the entry MoveNext goes to
  int64_t currentId = 0;    // Row only

  int64_t cacheId = 0;
  uint64_t cacheData = 0;
  std::vector<Value> cache;

  enum class Mode { None, Add, Edit };
  Mode mode = Mode::None;
  std::vector<Value> buffer;
  std::vector<char> changed;
  int64_t editId = 0;

  bool noMatch = false;
  int64_t lastModified = 0;

  detail::Statement fetchStmt, insertStmt, deleteStmt;
  std::map<std::vector<int>, detail::Statement> updateStmts;

  // --- Helpers ---
  bool Fresh();  // syncs with the table; false when closed or the table is gone
  void SyncSchema();
  uint64_t KeySum() const;
  bool OrderCurrent() const;
  void ReadOrder();
  void Compact();
  void PlaceAt(size_t p);
  size_t LiveCount() const { return order.size() - dead; }
  bool NextLive(size_t from, size_t* found) const;       // first live entry >= from
  bool PreviousLive(int64_t from, size_t* found) const;  // last live entry <= from
  bool LoadCurrent();
  Status ReadRow(int64_t rowid, std::vector<Value>* row);
  Status PrepareStatements();
  void DropStatements();
  void Cancel();
  bool Search(const Criteria& criteria, bool forward, int64_t start);
};

}  // namespace db

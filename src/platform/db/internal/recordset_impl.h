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
  int Find(QStringView name) const {
    // Fields are mostly named in creation order, row after row: try the one after the last found.
    if (hint_ < count_ && Matches(hint_, name)) return hint_++;
    return Search(name);
  }

 private:
  static uint32_t Hash(QStringView name);
  bool Matches(int position, QStringView name) const {
    const QString& candidate = (*fields_)[size_t(position)].name;
    if (candidate.size() != name.size()) return false;
    const QChar* a = candidate.constData();
    const QChar* b = name.data();
    for (qsizetype i = 0; i < name.size(); ++i) {
      char16_t x = a[i].unicode(), y = b[i].unicode();
      if (x == y) continue;
      if (x >= u'A' && x <= u'Z') x = char16_t(x + 32);
      if (y >= u'A' && y <= u'Z') y = char16_t(y + 32);
      if (x != y) return false;
    }
    return true;
  }
  int Search(QStringView name) const;
  std::vector<int> slots_;  // field position + 1; 0 is empty
  mutable int hint_ = 0;    // the field position to try first
  int count_ = 0;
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
  std::vector<detail::Cell> buffer;
  std::vector<char> changed;
  int64_t editId = 0;

  bool noMatch = false;
  int64_t lastModified = 0;

  detail::Statement fetchStmt, insertStmt, deleteStmt;
  std::map<std::vector<int>, detail::Statement> updateStmts;
  std::vector<QByteArray> textBuffers;  // per field: its text as bound, until the statement ran

  // Read-ahead. A walk reads row after row in the cursor's order; rather than look each one up by
  // rowid, a statement walks the table in that order and stands on the row last read through it.
  // SQLite's own index keeps that order for number and date keys (equal keys by rowid), so text
  // keys get none. It only ever serves the row whose rowid is wanted: where SQLite's order turns
  // out otherwise it costs a few steps and stops. It stands only within the connection's current
  // view of the file: Database::Impl::Unpin drops it, as it drops the pin.
  struct ReadAhead {
    detail::Statement forward, backward;
    std::vector<int> keys;  // the key fields the statements were made for
    bool made = false;
    bool refused[2] = {false, false};  // forward, backward: no statement for this order
  } ahead;
  int aheadDir = 0;     // +1 or -1 while a statement stands (counted in Database::Impl::standing)
  size_t aheadPos = 0;  // the order entry of the row it stands on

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
  bool ReadCurrentAhead();  // the current row into the cache through the read-ahead, if it can
  bool StartAhead(int dir);
  void DropAhead();
  Status PrepareStatements();
  void DropStatements();
  void Cancel();
  bool Search(const Criteria& criteria, bool forward, int64_t start);
};

}  // namespace db

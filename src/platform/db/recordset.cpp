/*
 * Keeps a cursor as a sorted list of rowids (with index keys when an index is set) and reads row
 * values from SQLite only when asked. Public calls first pass through Sync or Fresh, which catch
 * up with drops, rollbacks and schema changes; Fresh also re-reads the order when the table's
 * shared counters show it is stale. Moves and searches then only change place, pos and currentId.
 * Field reads go through a one-row cache filled by a read-ahead statement or a look-up by rowid.
 * AddNew and Edit fill a buffer that Update writes out, and writes raise the counters through
 * which recordsets on the same table notice them.
 */
#include "platform/db/recordset.h"

#include <algorithm>
#include <cstring>

#include "platform/db/internal/recordset_impl.h"

namespace db {

using detail::KeyPart;
using detail::ResetGuard;
using detail::SqliteError;
using detail::Statement;

namespace {

// Returned by reference from FieldAt for a bad position or a closed cursor, so it must live as
// long as the program.
const FieldDef kNoField{};

Status Closed() { return Status::Error(QStringLiteral("Kayıt kümesi kapalı.")); }

// Columns come out in the order of `fields`, so column i of a SELECT built with it, after any
// leading rowid, belongs to field i.
QString ColumnList(const std::vector<FieldDef>& fields) {
  QStringList cols;
  for (const FieldDef& f : fields) cols << QuoteIdentifier(f.name);
  return cols.join(u", ");
}

// Compares only the first n parts, which both keys must have. Sorting passes the full key length;
// Seek passes the number of values given, so a shorter key matches by its prefix.
int CompareKeys(const std::vector<KeyPart>& a, const std::vector<KeyPart>& b, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (int c = detail::CompareKeyPart(a[i], b[i])) return c;
  return 0;
}

}  // namespace

// --- NameIndex -------------------------------------------------------------------------------------

namespace detail {

// FNV-1a over UTF-16 units with A-Z folded to a-z first ('A' is 65, plus 32 gives 97, 'a'), so
// names differing only in ASCII case start at the same slot. Other letters are hashed as they
// stand.
uint32_t NameIndex::Hash(QStringView name) {
  uint32_t h = 2166136261u;
  for (QChar c : name) {
    char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z') u = char16_t(u + 32);
    h = (h ^ u) * 16777619u;
  }
  return h;
}

// Open addressing with linear probing. The index keeps a pointer to `fields`, so that vector must
// stay in place, and Build must run again whenever its contents change.
void NameIndex::Build(const std::vector<FieldDef>& fields) {
  fields_ = &fields;
  hint_ = 0;
  count_ = int(fields.size());
  // A power of two, so that cap - 1 works as a mask, and at least twice the field count, so that
  // an empty slot always ends a probe. Five fields need 10, so cap goes from 8 to 16.
  size_t cap = 8;
  while (cap < fields.size() * 2) cap *= 2;
  slots_.assign(cap, 0);
  for (size_t i = 0; i < fields.size(); ++i) {
    size_t s = Hash(fields[i].name) & (cap - 1);
    while (slots_[s]) s = (s + 1) & (cap - 1);
    // Stored as position plus one, because 0 marks an empty slot.
    slots_[s] = int(i) + 1;
  }
}

// Probes from the hashed slot until a name matches or an empty slot proves it absent. A hit is
// also left in hint_, in the same plus-one form as the slots.
int NameIndex::Search(QStringView name) const {
  if (slots_.empty()) return -1;
  const size_t mask = slots_.size() - 1;
  for (size_t s = Hash(name) & mask; slots_[s]; s = (s + 1) & mask) {
    if (Matches(slots_[s] - 1, name)) {
      hint_ = slots_[s];
      return slots_[s] - 1;
    }
  }
  return -1;
}

}  // namespace detail

// --- Impl ------------------------------------------------------------------------------------------

Recordset::Impl::Impl(Database::Impl* database, const detail::TableEntry& entry)
    : db(database), table(entry.def.name), state(entry.state), fields(entry.def.fields),
      indexes(entry.def.indexes), schemaSeen(entry.state->schema), epochSeen(database->rollbackEpoch) {
  names.Build(fields);
  // The database holds a plain pointer to this object; the destructor, Close or the dropped-table
  // path must take it off the list again.
  db->recordsets.push_back(this);
}

Recordset::Impl::~Impl() {
  // After Detach db is null and the object is already off the list, so there is nothing left to
  // undo.
  if (db) {
    DropAhead();
    auto& list = db->recordsets;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
}

// Leaves the object alive but closed: a null db is what Sync tests for. Statements go first,
// because dropping a running read-ahead still needs db.
void Recordset::Impl::Detach() {
  DropStatements();
  db = nullptr;
  mode = Mode::None;
  place = Place::Bof;
}

// The read-ahead is stopped before its statements are replaced, so that the database's count of
// standing read-ahead statements goes down again.
void Recordset::Impl::DropStatements() {
  DropAhead();
  ahead = ReadAhead();
  fetchStmt.Finalize();
  insertStmt.Finalize();
  deleteStmt.Finalize();
  updateStmts.clear();
}

void Recordset::Impl::Cancel() { mode = Mode::None; }

// Takes over the table's present definition. Statements name columns in their SQL and the cached
// row has the old width, so both are thrown away, and the index is looked up again by name.
void Recordset::Impl::SyncSchema() {
  schemaSeen = state->schema;
  const detail::TableEntry* entry = db->Find(table);
  if (!entry) return;
  fields = entry->def.fields;
  indexes = entry->def.indexes;
  names.Build(fields);
  DropStatements();
  keyFields.clear();
  if (!indexName.isEmpty()) {
    auto it = std::find_if(indexes.begin(), indexes.end(), [&](const IndexDef& i) { return SameName(i.name, indexName); });
    if (it == indexes.end()) {
      // The index no longer exists, so the cursor falls back to insertion order; keyFields is
      // already empty.
      indexName.clear();
    } else {
      for (const QString& f : it->fields) keyFields.push_back(names.Find(f));
    }
  }
  orderRead = false;
  cacheId = 0;
  // Fields are only ever appended or renamed, so the positions in a pending row still hold.
  if (mode != Mode::None) {
    // Appended fields get empty cells marked unchanged, so an Update of an edited row writes only
    // what was assigned.
    buffer.resize(fields.size());
    changed.resize(fields.size(), 0);
  }
}

// Adds up the edit counters of the key fields. An edit to one of them changes the sum and makes
// the order stale, while edits to other fields leave it valid.
uint64_t Recordset::Impl::KeySum() const {
  uint64_t sum = 0;
  for (int p : keyFields)
    if (p >= 0 && size_t(p) < state->fieldEdits.size()) sum += state->fieldEdits[size_t(p)];
  return sum;
}

// The order holds as long as no row was added or deleted beyond those already counted in rowsSeen
// and no key field was edited.
bool Recordset::Impl::OrderCurrent() const {
  return orderRead && rowsSeen == state->rows && keysSeen == KeySum();
}

// Deleted rows stay in the order as entries with rowid 0, so walking forward means skipping those.
bool Recordset::Impl::NextLive(size_t from, size_t* found) const {
  for (size_t i = from; i < order.size(); ++i)
    if (order[i].rowid != 0) {
      *found = i;
      return true;
    }
  return false;
}

// Takes a signed start so that a caller on entry 0 can pass -1 and simply find nothing; a start
// beyond the end is pulled back to the last entry.
bool Recordset::Impl::PreviousLive(int64_t from, size_t* found) const {
  for (int64_t i = std::min<int64_t>(from, int64_t(order.size()) - 1); i >= 0; --i)
    if (order[size_t(i)].rowid != 0) {
      *found = size_t(i);
      return true;
    }
  return false;
}

// The entry at p must be live: its rowid becomes currentId, by which values are later fetched,
// edited and deleted.
void Recordset::Impl::PlaceAt(size_t p) {
  place = Place::Row;
  pos = p;
  currentId = order[p].rowid;
}

// Rebuilds the order from the table while keeping the cursor's place. The current row is found
// again by rowid, so it stays current even if its key moved it elsewhere.
void Recordset::Impl::ReadOrder() {
  // Where to stand afterwards: the current row, or else the row that follows it.
  int64_t stayOn = 0, following = 0;
  if (place == Place::Row || place == Place::Gap) {
    if (place == Place::Row) stayOn = currentId;
    size_t f;
    if (NextLive(place == Place::Row ? pos + 1 : pos, &f)) following = order[f].rowid;
  }

  db->Unpin();  // the new order and the rows read after it come from one fresh view
  std::vector<Entry> fresh;
  Statement st;
  QString sql;
  if (keyFields.empty()) {
    // Without ORDER BY SQLite may take the rowids from its smallest index rather than walk every
    // page of the table; they are sorted below.
    sql = QStringLiteral("SELECT rowid FROM %1").arg(QuoteIdentifier(table));
  } else {
    QStringList cols;
    for (int p : keyFields) cols << QuoteIdentifier(fields[size_t(p)].name);
    sql = QStringLiteral("SELECT rowid, %1 FROM %2").arg(cols.join(u", "), QuoteIdentifier(table));
  }
  if (st.Prepare(db->db, sql)) {
    while (sqlite3_step(st.get()) == SQLITE_ROW) {
      // The key values travel with the rowid, so Seek can search the order without going back to
      // the table.
      Entry e{sqlite3_column_int64(st.get(), 0), {}};
      if (!keyFields.empty()) {
        e.key.reserve(keyFields.size());
        for (size_t k = 0; k < keyFields.size(); ++k)
          e.key.push_back(detail::KeyFromColumn(st.get(), int(k) + 1, fields[size_t(keyFields[k])]));
      }
      fresh.push_back(std::move(e));
    }
  }
  if (!keyFields.empty()) {
    const size_t n = keyFields.size();
    // Sorted here rather than by SQL because Seek's binary search uses the same CompareKeys and
    // needs exactly this order.
    std::sort(fresh.begin(), fresh.end(), [n](const Entry& a, const Entry& b) {
      const int c = CompareKeys(a.key, b.key, n);
      return c != 0 ? c < 0 : a.rowid < b.rowid;  // equal keys in insertion order
    });
  } else {
    const auto byRowid = [](const Entry& a, const Entry& b) { return a.rowid < b.rowid; };
    if (!std::is_sorted(fresh.begin(), fresh.end(), byRowid)) std::sort(fresh.begin(), fresh.end(), byRowid);
  }
  order = std::move(fresh);
  dead = 0;
  orderRead = true;
  // Noting the counters here is what makes OrderCurrent true until the next insert, delete or key
  // edit.
  rowsSeen = state->rows;
  keysSeen = KeySum();

  auto find = [this](int64_t id, size_t* at) {
    for (size_t i = 0; i < order.size(); ++i)
      if (order[i].rowid == id) {
        *at = i;
        return true;
      }
    return false;
  };
  if (place == Place::Row || place == Place::Gap) {
    size_t at;
    if (stayOn != 0 && find(stayOn, &at)) {
      PlaceAt(at);
    } else {
      // The row is gone, so stand in the gap before the row that followed it. With none left, pos
      // is the end of the order: MoveNext then reaches EOF and MovePrevious the last row.
      place = Place::Gap;
      pos = following != 0 && find(following, &at) ? at : order.size();
    }
  }
}

// Squeezes out the deleted entries so that pos equals the row's true number. With rowids 5, 0, 7,
// 0, 9 and pos 2, one live entry precedes 7, so the order becomes 5, 7, 9 and pos becomes 1.
void Recordset::Impl::Compact() {
  if (dead == 0) return;
  DropAhead();  // it counts in entries, which move
  size_t livesBefore = 0, out = 0;
  const size_t target = pos;
  for (size_t i = 0; i < order.size(); ++i) {
    if (i == target) livesBefore = out;
    if (order[i].rowid != 0) order[out++] = std::move(order[i]);
  }
  // A gap at the very end is not met inside the loop; it goes to the new end.
  if (target >= order.size()) livesBefore = out;
  order.resize(out);
  dead = 0;
  if (place == Place::Row || place == Place::Gap) pos = livesBefore;
}

// Makes the cache hold the current row. It is keyed by rowid and by the table's data counter, so a
// write to the table through any recordset sharing that counter forces a new read.
bool Recordset::Impl::LoadCurrent() {
  if (place != Place::Row) return false;
  if (cacheId == currentId && cacheData == state->data) return true;
  // Tries the running read-ahead before a look-up. If both fail, the row reads as Null in each
  // field, and the cache keeps its full width so that indexing it by field stays valid.
  if (!ReadCurrentAhead() && !ReadRow(currentId, &cache)) cache.assign(fields.size(), Value());
  cacheId = currentId;
  cacheData = state->data;
  return true;
}

// Fetches one row by rowid with a statement prepared once and kept until the schema changes. A row
// that is gone is reported as an error, apart from SQLite's own failures.
Status Recordset::Impl::ReadRow(int64_t rowid, std::vector<Value>* row) {
  if (!fetchStmt.prepared()) {
    if (Status s = fetchStmt.Prepare(
            db->db, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(ColumnList(fields), QuoteIdentifier(table)));
        !s)
      return s;
  }
  db->Pin();
  // Resets the statement on every way out, since SQLite refuses new bindings on a statement still
  // in the middle of its rows.
  ResetGuard guard(fetchStmt);
  sqlite3_bind_int64(fetchStmt.get(), 1, rowid);
  const int rc = sqlite3_step(fetchStmt.get());
  if (rc != SQLITE_ROW)
    return Status::Error(rc == SQLITE_DONE ? QStringLiteral("Kayıt silinmiş.") : SqliteError(db->db));
  detail::ReadRowInto(fetchStmt.get(), 0, fields, row);
  return Status::Ok();
}

namespace {

// How far ahead of its row a read-ahead still serves: a walk that skips a few rows keeps it,
// a jump (a search, a bookmark) reads by rowid.
constexpr size_t kAheadReach = 16;

// True when SQLite would sort the rows of `sql` before the first (or could not say): a
// read-ahead then costs more than the look-ups it saves.
bool SortsFirst(sqlite3* db, const QString& sql) {
  Statement plan;
  if (!plan.Prepare(db, QStringLiteral("EXPLAIN QUERY PLAN ") + sql)) return true;
  int rc;
  while ((rc = sqlite3_step(plan.get())) == SQLITE_ROW) {
    const char* detail = reinterpret_cast<const char*>(sqlite3_column_text(plan.get(), 3));
    if (detail && std::strstr(detail, "TEMP B-TREE")) return true;
  }
  return rc != SQLITE_DONE;
}

}  // namespace

// Does nothing when no read-ahead runs, so it may be called freely. The statement is only reset,
// not finalized, and can serve the next walk.
void Recordset::Impl::DropAhead() {
  if (aheadDir == 0) return;
  (aheadDir > 0 ? ahead.forward : ahead.backward).Reset();
  aheadDir = 0;
  --db->standing;
}

// Prepares, or reuses, a statement that yields whole rows in the cursor's order. Refusals are
// remembered per direction for the current key fields, so a hopeless query is not planned again
// for each walk.
bool Recordset::Impl::StartAhead(int dir) {
  if (!ahead.made || ahead.keys != keyFields) {
    ahead = ReadAhead();
    ahead.keys = keyFields;
    ahead.made = true;
    for (int p : keyFields)
      if (fields[size_t(p)].type == FieldType::Text) ahead.refused[0] = ahead.refused[1] = true;
  }
  const int i = dir > 0 ? 0 : 1;
  if (ahead.refused[i]) return false;
  Statement& st = dir > 0 ? ahead.forward : ahead.backward;
  if (!st.prepared()) {
    // DESC goes on every column, rowid included, so that rows with equal keys also come out in
    // exact reverse of the forward order.
    const QString desc = dir > 0 ? QString() : QStringLiteral(" DESC");
    QStringList by;
    for (int p : keyFields) by << QuoteIdentifier(fields[size_t(p)].name) + desc;
    by << QStringLiteral("rowid") + desc;
    const QString sql = QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY %3")
                            .arg(ColumnList(fields), QuoteIdentifier(table), by.join(u", "));
    if (SortsFirst(db->db, sql) || !st.Prepare(db->db, sql)) {
      ahead.refused[i] = true;
      st.Finalize();
      return false;
    }
  }
  db->Pin();  // the read-ahead and the look-ups share one view
  aheadDir = dir;
  // Paired with the decrement in DropAhead; aheadDir being nonzero is the sign that this recordset
  // is counted.
  ++db->standing;
  return true;
}

// Reads the current row by stepping the running statement from aheadPos to pos. From 10, a move to
// 13 takes at most 3 steps and 26 is still in reach; 27 is not.
bool Recordset::Impl::ReadCurrentAhead() {
  size_t steps = 0;
  if (aheadDir > 0 && pos > aheadPos && pos - aheadPos <= kAheadReach) {
    steps = pos - aheadPos;
  } else if (aheadDir < 0 && pos < aheadPos && aheadPos - pos <= kAheadReach) {
    steps = aheadPos - pos;
  } else {
    // A new one only where a walk starts: on the first row of the order or on the last.
    size_t end;
    int dir = 0;
    if (NextLive(0, &end) && end == pos) dir = 1;
    else if (PreviousLive(int64_t(order.size()) - 1, &end) && end == pos) dir = -1;
    // A jump into the middle leaves a running read-ahead untouched, so a walk that comes back
    // within reach can go on with it.
    if (dir == 0) return false;
    DropAhead();
    if (!StartAhead(dir)) return false;
    steps = 1;
  }
  sqlite3_stmt* st = (aheadDir > 0 ? ahead.forward : ahead.backward).get();
  // steps counts entries, deleted ones included, which SQLite does not return. It is therefore an
  // upper limit, and the rowid decides when the row is reached.
  while (steps-- > 0) {
    if (sqlite3_step(st) != SQLITE_ROW) break;
    if (sqlite3_column_int64(st, 0) == currentId) {
      detail::ReadRowInto(st, 1, fields, &cache);
      aheadPos = pos;
      return true;
    }
  }
  DropAhead();  // past its end, or SQLite's order is not ours here
  return false;
}

// Tests rows one by one from entry `start` in the given direction. The cursor moves only on a hit;
// a failed search leaves it where it stood with noMatch set.
bool Recordset::Impl::Search(const Criteria& criteria, bool forward, int64_t start) {
  noMatch = true;
  std::vector<detail::PreparedCondition> conditions;
  std::vector<int> columns;  // field positions read per row
  for (const Condition& c : criteria) {
    const int p = names.Find(c.field);
    if (p < 0) return false;
    auto prepared = detail::PrepareCondition(fields[size_t(p)], p, c);
    if (!prepared) return false;
    auto it = std::find(columns.begin(), columns.end(), p);
    if (it == columns.end()) {
      columns.push_back(p);
      it = columns.end() - 1;
    }
    // Changes the position from a field number to a column of this query, so a field used twice is
    // read once. Conditions on fields 4, 2, 4 give columns 4, 2 and positions 0, 1, 0.
    prepared->position = int(it - columns.begin());
    conditions.push_back(*prepared);
  }
  Statement st;
  if (!columns.empty()) {
    QStringList cols;
    for (int p : columns) cols << QuoteIdentifier(fields[size_t(p)].name);
    if (!st.Prepare(db->db, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(cols.join(u", "), QuoteIdentifier(table))))
      return false;
  }
  std::vector<Value> values(columns.size());
  db->Pin();
  for (int64_t i = start; i >= 0 && i < int64_t(order.size()); i += forward ? 1 : -1) {
    const int64_t id = order[size_t(i)].rowid;
    if (id == 0) continue;
    bool holds = true;
    // With no conditions nothing is read and the first live row matches.
    if (!columns.empty()) {
      sqlite3_bind_int64(st.get(), 1, id);
      if (sqlite3_step(st.get()) != SQLITE_ROW) {
        st.Reset();
        // The row is no longer in the table although the order still lists it; it cannot match.
        continue;
      }
      for (size_t c = 0; c < columns.size(); ++c)
        values[c] = detail::ReadColumn(st.get(), int(c), fields[size_t(columns[c])]);
      st.Reset();
      for (const auto& c : conditions)
        if (!detail::ConditionHolds(c, values[size_t(c.position)])) {
          holds = false;
          break;
        }
    }
    if (holds) {
      PlaceAt(size_t(i));
      noMatch = false;
      return true;
    }
  }
  return false;
}

// --- Recordset -------------------------------------------------------------------------------------

namespace {

// Follows schema changes and rollbacks; false when the cursor is closed or its table gone.
bool SyncSlow(Recordset::Impl& r) {
  if (!r.db) return false;
  if (r.state->dropped) {
    auto& list = r.db->recordsets;
    // Taken off the list while db is still set, because Detach clears it.
    list.erase(std::remove(list.begin(), list.end(), &r), list.end());
    r.Detach();
    return false;
  }
  if (r.epochSeen != r.db->rollbackEpoch) {
    // A rollback may have undone anything: stand on no row and re-read.
    r.epochSeen = r.db->rollbackEpoch;
    // The pending row is given up before SyncSchema runs, so no buffer is resized for it.
    r.Cancel();
    r.place = Recordset::Impl::Place::Bof;
    r.orderRead = false;
    r.cacheId = 0;
  }
  // Comes after the rollback check, which changes place and cache but leaves the index and field
  // list to SyncSchema.
  if (r.schemaSeen != r.state->schema) r.SyncSchema();
  return true;
}

// Checks that the cursor is usable; called by every operation, so the usual case is inline.
inline bool Sync(Recordset::Impl& r) {
  if (r.db && !r.state->dropped && r.epochSeen == r.db->rollbackEpoch && r.schemaSeen == r.state->schema) return true;
  return SyncSlow(r);
}

}  // namespace

// Sync plus an up-to-date order. It also settles Place::First, the state left by SetIndex and
// Requery, into the first live row or EOF, so after a true return place is never First.
bool Recordset::Impl::Fresh() {
  if (!Sync(*this)) return false;
  if (!OrderCurrent()) ReadOrder();
  if (place == Place::First) {
    size_t f;
    if (NextLive(0, &f)) PlaceAt(f);
    else place = Place::Eof;
  }
  return true;
}

Recordset::Recordset(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Recordset::~Recordset() = default;

const QString& Recordset::TableName() const { return impl_->table; }

Status Recordset::SetIndex(const QString& index) {
  Impl& r = *impl_;
  if (!Sync(r)) return Closed();
  std::vector<int> keys;
  QString name;
  // Everything that can fail works on local copies, so an unknown index leaves the cursor and any
  // pending row as they were.
  if (!index.isEmpty()) {
    auto it = std::find_if(r.indexes.begin(), r.indexes.end(), [&](const IndexDef& i) { return SameName(i.name, index); });
    if (it == r.indexes.end())
      return Status::Error(QStringLiteral("%1 tablosunda %2 dizini yok.").arg(r.table, index));
    name = it->name;
    for (const QString& f : it->fields) keys.push_back(r.names.Find(f));
    if (std::find(keys.begin(), keys.end(), -1) != keys.end())
      return Status::Error(QStringLiteral("%1 dizininin alanı tabloda yok.").arg(index));
  }
  r.Cancel();
  r.indexName = name;
  r.keyFields = std::move(keys);
  r.orderRead = false;
  // The order is not read here but on the first call that needs it.
  r.place = Impl::Place::First;
  return Status::Ok();
}

const QString& Recordset::Index() const { return impl_->indexName; }

void Recordset::MoveFirst() {
  Impl& r = *impl_;
  if (!r.Fresh()) return;
  r.Cancel();
  size_t f;
  if (r.NextLive(0, &f)) r.PlaceAt(f);
  else r.place = Impl::Place::Eof;
}

void Recordset::MoveLast() {
  Impl& r = *impl_;
  if (!r.Fresh()) return;
  r.Cancel();
  size_t f;
  if (r.PreviousLive(int64_t(r.order.size()) - 1, &f)) r.PlaceAt(f);
  else r.place = Impl::Place::Bof;
}

// From a gap, pos itself is the next candidate, because Delete has already stepped past the
// removed row. From before the first row the walk starts at entry 0.
void Recordset::MoveNext() {
  Impl& r = *impl_;
  if (!r.Fresh()) return;
  r.Cancel();
  size_t start = 0;
  switch (r.place) {
    case Impl::Place::Eof: return;
    case Impl::Place::Row: start = r.pos + 1; break;
    case Impl::Place::Gap: start = r.pos; break;
    default: start = 0;
  }
  size_t f;
  if (r.NextLive(start, &f)) r.PlaceAt(f);
  else r.place = Impl::Place::Eof;
}

// Before the first row there is nothing to do. From a gap it starts at pos - 1, which after a
// Delete is the deleted entry itself and is skipped.
void Recordset::MovePrevious() {
  Impl& r = *impl_;
  if (!r.Fresh()) return;
  r.Cancel();
  int64_t start = 0;
  switch (r.place) {
    case Impl::Place::Bof:
    case Impl::Place::First: return;
    case Impl::Place::Row:
    case Impl::Place::Gap: start = int64_t(r.pos) - 1; break;
    case Impl::Place::Eof: start = int64_t(r.order.size()) - 1; break;
  }
  size_t f;
  if (r.PreviousLive(start, &f)) r.PlaceAt(f);
  else r.place = Impl::Place::Bof;
}

// A table without live rows counts as both EOF and BOF, wherever the cursor stands.
bool Recordset::IsEOF() const {
  Impl& r = *impl_;
  if (!r.Fresh()) return true;
  return r.place == Impl::Place::Eof || r.LiveCount() == 0;
}

bool Recordset::IsBOF() const {
  Impl& r = *impl_;
  if (!r.Fresh()) return true;
  return r.place == Impl::Place::Bof || r.LiveCount() == 0;
}

bool Recordset::HasCurrent() const {
  Impl& r = *impl_;
  return r.Fresh() && r.place == Impl::Place::Row;
}

// Binary search for the first entry whose leading key parts equal the given values. With an index
// on two fields and one value, n is 1 and the second field is ignored.
bool Recordset::Seek(const std::vector<Value>& keys) {
  Impl& r = *impl_;
  r.noMatch = true;
  if (!r.Fresh()) return false;
  r.Cancel();
  // Set before the checks, so that each later failure (no index, too many values, a value that
  // cannot become a key) leaves the cursor past the end.
  r.place = Impl::Place::Eof;
  if (r.keyFields.empty() || keys.empty() || keys.size() > r.keyFields.size()) return false;
  std::vector<KeyPart> wanted;
  for (size_t k = 0; k < keys.size(); ++k) {
    auto part = detail::KeyFromValue(r.fields[size_t(r.keyFields[k])], keys[k]);
    if (!part) return false;
    wanted.push_back(std::move(*part));
  }
  const size_t n = wanted.size();
  auto it = std::lower_bound(r.order.begin(), r.order.end(), wanted,
                             [n](const Impl::Entry& e, const std::vector<KeyPart>& w) { return CompareKeys(e.key, w, n) < 0; });
  // Deleted entries keep their keys, which keeps the order searchable, so a match may be dead and
  // the scan goes on through the equal keys.
  for (; it != r.order.end() && CompareKeys(it->key, wanted, n) == 0; ++it) {
    if (it->rowid != 0) {
      r.PlaceAt(size_t(it - r.order.begin()));
      r.noMatch = false;
      return true;
    }
  }
  return false;
}

bool Recordset::NoMatch() const { return impl_->noMatch; }

bool Recordset::FindFirst(const Criteria& criteria) {
  Impl& r = *impl_;
  r.noMatch = true;
  if (!r.Fresh()) return false;
  r.Cancel();
  return r.Search(criteria, true, 0);
}

// Starts after the current row, or at pos itself in a gap. Past the end it fails at once; before
// the first row it acts like FindFirst.
bool Recordset::FindNext(const Criteria& criteria) {
  Impl& r = *impl_;
  r.noMatch = true;
  if (!r.Fresh()) return false;
  r.Cancel();
  int64_t start = 0;
  switch (r.place) {
    case Impl::Place::Row: start = int64_t(r.pos) + 1; break;
    case Impl::Place::Gap: start = int64_t(r.pos); break;
    case Impl::Place::Eof: return false;
    default: start = 0;
  }
  return r.Search(criteria, true, start);
}

bool Recordset::FindLast(const Criteria& criteria) {
  Impl& r = *impl_;
  r.noMatch = true;
  if (!r.Fresh()) return false;
  r.Cancel();
  return r.Search(criteria, false, int64_t(r.order.size()) - 1);
}

// Mirror of FindNext: past the end it starts from the last entry, and before the first row it
// fails. On the first row start is -1 and the search ends without reading.
bool Recordset::FindPrevious(const Criteria& criteria) {
  Impl& r = *impl_;
  r.noMatch = true;
  if (!r.Fresh()) return false;
  r.Cancel();
  int64_t start = 0;
  switch (r.place) {
    case Impl::Place::Row:
    case Impl::Place::Gap: start = int64_t(r.pos) - 1; break;
    case Impl::Place::Eof: start = int64_t(r.order.size()) - 1; break;
    default: return false;
  }
  return r.Search(criteria, false, start);
}

int Recordset::RecordCount() const {
  Impl& r = *impl_;
  return r.Fresh() ? int(r.LiveCount()) : 0;
}

int Recordset::AbsolutePosition() const {
  Impl& r = *impl_;
  if (!r.Fresh() || r.place != Impl::Place::Row) return -1;
  // Only with the deleted entries gone does pos count the live rows before this one.
  r.Compact();
  return int(r.pos);
}

Status Recordset::SetAbsolutePosition(int position) {
  Impl& r = *impl_;
  if (!r.Fresh()) return Closed();
  r.Compact();
  if (position < 0 || size_t(position) >= r.order.size())
    return Status::Error(QStringLiteral("Geçersiz kayıt konumu: %1").arg(position));
  r.Cancel();
  r.PlaceAt(size_t(position));
  return Status::Ok();
}

Bookmark Recordset::GetBookmark() const {
  Impl& r = *impl_;
  if (!r.Fresh() || r.place != Impl::Place::Row) return 0;
  return r.currentId;
}

Status Recordset::SetBookmark(Bookmark bookmark) {
  Impl& r = *impl_;
  if (!r.Fresh()) return Closed();
  // 0 is excluded because deleted entries also carry rowid 0. The search runs through the whole
  // order, and a pending row is cancelled only when the bookmark is found.
  if (bookmark != 0) {
    for (size_t i = 0; i < r.order.size(); ++i)
      if (r.order[i].rowid == bookmark) {
        r.Cancel();
        r.PlaceAt(i);
        return Status::Ok();
      }
  }
  return Status::Error(QStringLiteral("Yer imi geçersiz."));
}

Bookmark Recordset::LastModified() const { return impl_->lastModified; }

// Rows written by other connections do not raise the shared counters, so the order and the cached
// row are dropped by hand, along with the pinned view.
void Recordset::Requery() {
  Impl& r = *impl_;
  if (!Sync(r)) return;
  r.db->Unpin();
  r.Cancel();
  r.orderRead = false;
  r.cacheId = 0;
  r.noMatch = false;
  r.place = Impl::Place::First;
}

int Recordset::FieldCount() const {
  Impl& r = *impl_;
  return Sync(r) ? int(r.fields.size()) : 0;
}

// The reference points into the recordset's own field list, which is overwritten when a schema
// change is picked up; do not keep it across other calls.
const FieldDef& Recordset::FieldAt(int position) const {
  Impl& r = *impl_;
  if (!Sync(r) || position < 0 || size_t(position) >= r.fields.size()) return kNoField;
  return r.fields[size_t(position)];
}

int Recordset::FieldPosition(const QString& name) const {
  Impl& r = *impl_;
  return Sync(r) ? r.names.Find(name) : -1;
}

namespace {

// The cached value of a field of the current row, read first where needed; nullptr for Null
// (no current row, or a row gone). Not for a pending row.
const Value* CachedAt(Recordset::Impl& r, size_t p) {
  // The quick path: a cached row is identified by rowid and data counter, so it is valid even if
  // the order has gone stale.
  if (r.place == Recordset::Impl::Place::Row && r.cacheId == r.currentId && r.cacheData == r.state->data)
    return &r.cache[p];
  if (r.place == Recordset::Impl::Place::First && !r.Fresh()) return nullptr;
  if (!r.LoadCurrent()) return nullptr;
  return &r.cache[p];
}

// While a row is pending, reads come from the buffer, so assigned values show before Update.
// Positions out of range, including -1 from a failed name look-up, give Null.
Value GetAt(Recordset::Impl& r, int position) {
  if (position < 0 || size_t(position) >= r.fields.size()) return Value();
  if (r.mode != Recordset::Impl::Mode::None) return detail::CellValue(r.buffer[size_t(position)]);
  const Value* v = CachedAt(r, size_t(position));
  return v ? *v : Value();
}

Status SetAt(Recordset::Impl& r, int position, const Value& value) {
  if (r.mode == Recordset::Impl::Mode::None) return Status::Error(QStringLiteral("Önce AddNew ya da Edit gerekir."));
  if (position < 0 || size_t(position) >= r.fields.size())
    return Status::Error(QStringLiteral("Alan sırası geçersiz: %1").arg(position));
  if (Status s = detail::ConvertIntoCell(r.fields[size_t(position)], value, &r.buffer[size_t(position)]); !s) return s;
  // Marked only after the conversion succeeded, so a refused value is not written by Update.
  r.changed[size_t(position)] = 1;
  return Status::Ok();
}

}  // namespace

Value Recordset::Get(const QString& field) const {
  Impl& r = *impl_;
  if (!Sync(r)) return Value();
  return GetAt(r, r.names.Find(field));
}

Value Recordset::Get(int position) const {
  Impl& r = *impl_;
  if (!Sync(r)) return Value();
  return GetAt(r, position);
}

QString Recordset::GetText(int position) const {
  Impl& r = *impl_;
  if (!Sync(r) || position < 0 || size_t(position) >= r.fields.size()) return QString();
  if (r.mode != Impl::Mode::None) return GetAt(r, position).toString();
  const Value* v = CachedAt(r, size_t(position));
  if (!v) return QString();
  // Looks into the QVariant: when it already holds a QString, that string is returned directly,
  // without copying the variant or converting it.
  const QVariant::Private& d = v->data_ptr();
  if (d.typeInterface() == QMetaType::fromType<QString>().iface()) return d.get<QString>();
  return v->toString();
}

bool Recordset::CurrentReadable() const {
  Impl& r = *impl_;
  if (!Sync(r)) return false;
  if (r.mode != Impl::Mode::None) return true;
  if (r.place == Impl::Place::First && !r.Fresh()) return false;
  if (r.place != Impl::Place::Row) return false;
  // Read again, whatever the cache holds: the row may have gone since it was cached. A walk
  // reads it through its read-ahead, which stands in the view a look-up by rowid reads.
  if (!r.ReadCurrentAhead()) {
    // Read into a separate row, so a failed look-up does not overwrite the cache.
    std::vector<Value> satir;
    if (!r.ReadRow(r.currentId, &satir)) return false;
    r.cache = std::move(satir);
  }
  r.cacheId = r.currentId;
  r.cacheData = r.state->data;
  return true;
}

// Asks for Sync only: neither this nor Update reads the order, so many rows can be added without
// sorting the table. The current row is not touched.
Status Recordset::AddNew() {
  Impl& r = *impl_;
  if (!Sync(r)) return Closed();
  r.buffer.resize(r.fields.size());
  for (size_t i = 0; i < r.fields.size(); ++i) detail::ResetCell(r.fields[i], &r.buffer[i]);
  r.changed.assign(r.fields.size(), 0);
  r.mode = Impl::Mode::Add;
  return Status::Ok();
}

Status Recordset::Edit() {
  Impl& r = *impl_;
  if (!r.Fresh()) return Closed();
  r.Cancel();
  if (r.place != Impl::Place::Row) return Status::Error(QStringLiteral("Geçerli kayıt yok."));
  if (r.cacheId != r.currentId || r.cacheData != r.state->data) {
    if (!r.ReadCurrentAhead()) {
      if (Status s = r.ReadRow(r.currentId, &r.cache); !s) {
        // Rowid 0 stands for an empty cache, so whatever the failed read left there is not taken
        // for a row.
        r.cacheId = 0;
        return s;
      }
    }
    r.cacheId = r.currentId;
    r.cacheData = r.state->data;
  }
  r.buffer.resize(r.fields.size());
  for (size_t i = 0; i < r.fields.size(); ++i) detail::CellFrom(r.cache[i], &r.buffer[i]);
  r.changed.assign(r.fields.size(), 0);
  // Update writes to this rowid, not to wherever the cursor stands by then.
  r.editId = r.currentId;
  r.mode = Impl::Mode::Edit;
  return Status::Ok();
}

Status Recordset::Set(const QString& field, const Value& value) {
  Impl& r = *impl_;
  if (!Sync(r)) return Closed();
  const int p = r.names.Find(field);
  if (p < 0) return Status::Error(QStringLiteral("%1 tablosunda %2 alanı yok.").arg(r.table, field));
  return SetAt(r, p, value);
}

Status Recordset::Set(int position, const Value& value) {
  Impl& r = *impl_;
  if (!Sync(r)) return Closed();
  return SetAt(r, position, value);
}

// Writes the buffer as an INSERT or as an UPDATE of the assigned fields. On failure the mode is
// kept, so the caller can correct a value and call again or cancel.
Status Recordset::Update() {
  Impl& r = *impl_;
  if (!Sync(r)) return Closed();
  if (r.mode == Impl::Mode::None) return Status::Error(QStringLiteral("Önce AddNew ya da Edit gerekir."));
  sqlite3* db = r.db->db;
  r.db->Unpin();  // a write needs the newest view of the file
  if (r.mode == Impl::Mode::Add) {
    if (!r.insertStmt.prepared()) {
      QStringList marks;
      for (size_t i = 0; i < r.fields.size(); ++i) marks << QStringLiteral("?");
      if (Status s = r.insertStmt.Prepare(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                  .arg(QuoteIdentifier(r.table), ColumnList(r.fields), marks.join(u", ")));
          !s)
        return s;
    }
    ResetGuard guard(r.insertStmt);
    r.textBuffers.resize(r.fields.size());
    for (size_t i = 0; i < r.fields.size(); ++i)
      detail::BindCell(r.insertStmt.get(), int(i) + 1, r.fields[i], r.buffer[i], &r.textBuffers[i]);
    if (sqlite3_step(r.insertStmt.get()) != SQLITE_DONE)
      return Status::Error(QStringLiteral("Kayıt eklenemedi: %1").arg(SqliteError(db)));
    const int64_t rowid = sqlite3_last_insert_rowid(db);
    // Asked before the counter goes up, since raising it makes any order look stale. With an index
    // the order stays stale and is sorted again on the next call to Fresh.
    const bool wasCurrent = r.OrderCurrent();
    ++r.state->rows;
    ++r.state->data;
    // Without an index a new row always goes last, so the order need not be read again.
    if (wasCurrent && r.keyFields.empty()) {
      r.order.push_back(Impl::Entry{rowid, {}});
      r.rowsSeen = r.state->rows;
    }
    r.lastModified = rowid;
    r.mode = Impl::Mode::None;
    return Status::Ok();
  }

  std::vector<int> dirty;
  for (size_t i = 0; i < r.changed.size(); ++i)
    if (r.changed[i]) dirty.push_back(int(i));
  if (!dirty.empty()) {
    // One prepared statement per set of assigned fields, keyed by their positions, so loops that
    // assign the same fields reuse it.
    Statement& st = r.updateStmts[dirty];
    if (!st.prepared()) {
      QStringList sets;
      for (int p : dirty) sets << QuoteIdentifier(r.fields[size_t(p)].name) + QStringLiteral(" = ?");
      if (Status s = st.Prepare(db, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(QuoteIdentifier(r.table), sets.join(u", ")));
          !s) {
        // Removes the unprepared entry that the look-up has just created.
        r.updateStmts.erase(dirty);
        return s;
      }
    }
    ResetGuard guard(st);
    int k = 1;
    r.textBuffers.resize(r.fields.size());
    for (int p : dirty) detail::BindCell(st.get(), k++, r.fields[size_t(p)], r.buffer[size_t(p)], &r.textBuffers[size_t(p)]);
    // k has moved past the field values: with fields 1 and 3 assigned they take parameters 1 and
    // 2, and the rowid takes 3.
    sqlite3_bind_int64(st.get(), k, r.editId);
    if (sqlite3_step(st.get()) != SQLITE_DONE)
      return Status::Error(QStringLiteral("Kayıt güncellenemedi: %1").arg(SqliteError(db)));
    // An UPDATE that matches no row still succeeds in SQLite; only the change count shows that the
    // row is gone.
    if (sqlite3_changes(db) == 0) return Status::Error(QStringLiteral("Kayıt silinmiş; güncellenemedi."));
    ++r.state->data;
    // Recordsets ordered by one of these fields see their key sum change and sort again; the
    // others keep their order.
    for (int p : dirty) ++r.state->fieldEdits[size_t(p)];
    if (r.cacheId == r.editId) {
      // The cache held the row as Edit began; only the assigned fields differ.
      for (int p : dirty) r.cache[size_t(p)] = detail::CellValue(r.buffer[size_t(p)]);
      r.cacheData = r.state->data;
    }
  }
  // Reached also when nothing was assigned: no SQL runs, but the edited row still counts as last
  // modified.
  r.lastModified = r.editId;
  r.mode = Impl::Mode::None;
  return Status::Ok();
}

void Recordset::CancelUpdate() { impl_->Cancel(); }

bool Recordset::EditMode() const { return impl_->db && impl_->mode != Impl::Mode::None; }

Status Recordset::Delete() {
  Impl& r = *impl_;
  if (!r.Fresh()) return Closed();
  r.Cancel();
  if (r.place != Impl::Place::Row) return Status::Error(QStringLiteral("Silinecek kayıt yok."));
  sqlite3* db = r.db->db;
  r.db->Unpin();
  if (!r.deleteStmt.prepared()) {
    if (Status s = r.deleteStmt.Prepare(db, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(QuoteIdentifier(r.table))); !s)
      return s;
  }
  ResetGuard guard(r.deleteStmt);
  sqlite3_bind_int64(r.deleteStmt.get(), 1, r.currentId);
  if (sqlite3_step(r.deleteStmt.get()) != SQLITE_DONE)
    return Status::Error(QStringLiteral("Kayıt silinemedi: %1").arg(SqliteError(db)));
  const bool wasCurrent = r.OrderCurrent();
  ++r.state->rows;
  ++r.state->data;
  // The entry is marked dead in place, keeping its key and the numbering of the others, and
  // rowsSeen catches up so the table is not read again.
  if (wasCurrent) {
    r.order[r.pos].rowid = 0;
    ++r.dead;
    r.rowsSeen = r.state->rows;
  }
  r.place = Impl::Place::Gap;
  // Stand before the entry that followed: after deleting entry 2, pos is 3, so MoveNext tries 3
  // and MovePrevious starts at the dead entry 2 and goes on to 1.
  r.pos += 1;
  r.cacheId = 0;
  return Status::Ok();
}

// May be called twice; the second call finds db null. The object stays, and later calls fail in
// Sync.
void Recordset::Close() {
  Impl& r = *impl_;
  if (!r.db) return;
  auto& list = r.db->recordsets;
  list.erase(std::remove(list.begin(), list.end(), &r), list.end());
  r.Detach();
}

bool Recordset::IsOpen() const {
  Impl& r = *impl_;
  return Sync(r);
}

}  // namespace db

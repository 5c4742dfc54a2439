#pragma once
// A table-type cursor over one table. Without an index it walks the rows in insertion order;
// with one it walks them in index order: text keys in the Turkish case-insensitive collation,
// equal keys in insertion order (walked from the end: reverse insertion order). Null sorts first.
//
// Current row: after a move, the row moved to; past either end, none (IsEOF / IsBOF). Moving
// while an AddNew or Edit is pending cancels it, as CancelUpdate does. After a failed Seek the
// cursor stands past the end (IsEOF). After a Rollback it stands before the first row.
// AddNew + Update leaves the row that was current before AddNew current; LastModified() names
// the row just written. Edit + Update keeps the edited row current. Delete leaves no current row
// until the next move, and MoveNext then goes to the row after the deleted one.
#include <QString>
#include <memory>
#include <vector>

#include "platform/db/schema.h"
#include "platform/db/status.h"
#include "platform/db/value.h"

namespace db {

class Database;

// One typed condition of FindFirst/FindNext; all conditions of a Criteria must hold.
// Text compares in the Turkish case-insensitive collation. Like takes a pattern in which "*"
// stands for any run of characters and "?" for one character ("Ali*" is a prefix match).
// StartsWith holds when the text begins with the value, letter by letter in the same collation,
// every character of the value standing for itself ("A*" finds "A*LI", not "ALI").
struct Condition {
  enum class Op {
    Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Like, StartsWith, IsNull, IsNotNull
  };
  QString field;
  Op op = Op::Equal;
  Value value;
};
using Criteria = std::vector<Condition>;

inline Condition Where(QString field, Condition::Op op, Value value = Value()) {
  return Condition{std::move(field), op, std::move(value)};
}
inline Condition WhereEqual(QString field, Value value) {
  return Condition{std::move(field), Condition::Op::Equal, std::move(value)};
}

using Bookmark = long long;  // stable for the life of the row

class Recordset {
 public:
  ~Recordset();
  Recordset(const Recordset&) = delete;
  Recordset& operator=(const Recordset&) = delete;

  const QString& TableName() const;

  // --- Order and position ---------------------------------------------------------------------
  // Sets the current index by name (case-insensitive, this table's indexes only) and moves to
  // the first row of that order. Fails, changing nothing, when the table lacks the index.
  // An empty name returns to insertion order.
  Status SetIndex(const QString& index);
  const QString& Index() const;  // as the table names it; "" when none

  void MoveFirst();
  void MoveLast();
  void MoveNext();
  void MovePrevious();
  bool IsEOF() const;
  bool IsBOF() const;
  bool HasCurrent() const;  // a row is current

  // Seek "=": the first row in index order whose leading index fields equal `keys` (one value
  // per index field, fewer allowed). Needs an index. Returns !NoMatch(). On no match there is
  // no current row.
  bool Seek(const std::vector<Value>& keys);
  bool NoMatch() const;

  // Searches in the current order: FindFirst from the first row, FindNext from the row after the
  // current one, FindLast/FindPrevious backwards. On no match the current row stays where it was
  // and NoMatch() is true. A condition on a field the table lacks fails the search (NoMatch).
  bool FindFirst(const Criteria& criteria);
  bool FindNext(const Criteria& criteria);
  bool FindLast(const Criteria& criteria);
  bool FindPrevious(const Criteria& criteria);

  int RecordCount() const;        // exact
  int AbsolutePosition() const;   // 0-based place of the current row in the current order; -1 when none
  Status SetAbsolutePosition(int position);

  Bookmark GetBookmark() const;   // of the current row; 0 when none
  Status SetBookmark(Bookmark bookmark);
  Bookmark LastModified() const;  // the row last added or edited through this recordset; 0 when none

  // Re-reads the table (rows other connections wrote) and moves to the first row. Writes made
  // through other recordsets of the same Database need no Requery: they are seen at once.
  void Requery();

  // --- Fields ---------------------------------------------------------------------------------
  int FieldCount() const;
  const FieldDef& FieldAt(int position) const;       // creation order, from 0
  int FieldPosition(const QString& name) const;      // -1 when absent
  // The value of the current row (or of the row being edited). Null when there is no current
  // row or the field does not exist.
  Value Get(const QString& field) const;
  Value Get(int position) const;
  // What Get(position).toString() gives (Null and a missing field: a null string), without the
  // value in between: the cheap read of a text field in a walk.
  QString GetText(int position) const;
  // Whether the current row's values can be read: false with no current row, or when the row is
  // gone (another connection deleted it after this recordset read its order), where Get would
  // give Null for every field.
  bool CurrentReadable() const;

  // --- Writing --------------------------------------------------------------------------------
  Status AddNew();   // starts a new row, every field Null (or 0 where the field says so)
  Status Edit();     // starts editing the current row; fails when there is none
  // Assigns one field of the row being added or edited. An assignment the field cannot take fails
  // alone and leaves the field as it was: empty or non-numeric text into a number field, text
  // longer than the field's size, "" into a field that refuses it, a value outside 16-bit range
  // into an Integer, a text that is no day-first date into a Date/Time. Numeric text takes "," or
  // a single "." as its decimal point ("14,2", "14.2"); with both, "." groups thousands
  // ("1.234,5"). Singles are stored rounded to float precision. Integers from fractions round
  // half to even.
  // Rows written by the thousand are cheapest with positions found once (FieldPosition) and
  // values of the field's own type (int, float, double, QString): nothing else is looked up or
  // converted per row, and SQLite keeps the indexes.
  Status Set(const QString& field, const Value& value);
  Status Set(int position, const Value& value);
  Status Update();        // stores the row being added or edited
  void CancelUpdate();
  bool EditMode() const;  // between AddNew/Edit and Update/CancelUpdate
  Status Delete();        // deletes the current row

  // Closes the cursor; every later operation fails or reads Null.
  void Close();
  bool IsOpen() const;

  struct Impl;

 private:
  friend class Database;
  explicit Recordset(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace db

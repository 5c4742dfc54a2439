#pragma once
// How values of each field type are checked, bound, read back and compared.
#include <sqlite3.h>

#include <QString>
#include <optional>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/db/status.h"
#include "platform/db/value.h"

namespace db::detail {

// The value `in` as the field stores it (int, float, double, QDateTime, QString or Null);
// an error when the field cannot take it.
Status ConvertForField(const FieldDef& field, const Value& in, Value* out);

// Binds a value already converted for the field. Text goes to SQLite as UTF-8 encoded into
// `utf8`, which must stay untouched until the statement has run; its storage is reused from
// call to call. Without `utf8` SQLite keeps a copy of its own.
void BindValue(sqlite3_stmt* stmt, int index, const FieldDef& field, const Value& value,
               QByteArray* utf8 = nullptr);
Value ReadColumn(sqlite3_stmt* stmt, int column, const FieldDef& field);

// One field of the row being added or edited, held as it will be bound: a number as it is, any
// other value (text, date, a value marked null) as a value. Rows are written by the hundred
// thousand, field by field, and a QVariant per field cost more than SQLite's own insert.
// `other` is Null unless `kind` is Other.
struct Cell {
  enum class Kind : unsigned char { Null, Int, Float, Double, Other };
  Kind kind = Kind::Null;
  double number = 0;  // Int and Float hold exactly
  Value other;
};
// The field's blank: 0 where the field starts at zero, else Null.
void ResetCell(const FieldDef& field, Cell* cell);
void CellFrom(const Value& value, Cell* cell);
Value CellValue(const Cell& cell);
// ConvertForField into a cell; on failure the cell stays as it was.
Status ConvertIntoCell(const FieldDef& field, const Value& in, Cell* cell);
void BindCell(sqlite3_stmt* stmt, int index, const FieldDef& field, const Cell& cell, QByteArray* utf8);
// Every field of a row, columns `first`, `first` + 1, ... in field order, into `row`, reusing the
// storage of the values it holds where the type is the same.
void ReadRowInto(sqlite3_stmt* stmt, int first, const std::vector<FieldDef>& fields, std::vector<Value>* row);
// One column as the text Recordset::GetText gives for it (Null: a null string), decoded into
// the string `out` holds when no one else shares it and it has room.
void ReadTextInto(sqlite3_stmt* stmt, int column, const FieldDef& field, QString* out);

// One field of an index key: Null first, then numbers, then texts (collation keys) or dates
// (ISO text, which sorts by time).
struct KeyPart {
  int kind = 0;  // 0 Null, 1 number, 2 text
  double number = 0;
  QString text;
};
int CompareKeyPart(const KeyPart& a, const KeyPart& b);
KeyPart KeyFromColumn(sqlite3_stmt* stmt, int column, const FieldDef& field);
// nullopt when the value cannot be a key of this field.
std::optional<KeyPart> KeyFromValue(const FieldDef& field, const Value& value);

// A condition with its value prepared for the field it tests.
struct PreparedCondition {
  int position = -1;
  Condition::Op op = Condition::Op::Equal;
  FieldType type = FieldType::Text;
  Value value;    // converted to the field's type (Like: the pattern)
};
std::optional<PreparedCondition> PrepareCondition(const FieldDef& field, int position, const Condition& c);
bool ConditionHolds(const PreparedCondition& c, const Value& rowValue);

QString IsoDateTime(const QDateTime& dt);
const char* DeclaredType(const FieldDef& field);

}  // namespace db::detail

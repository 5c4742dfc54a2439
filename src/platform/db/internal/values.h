#pragma once
// How values of each field type are checked, bound, read back and compared.
#include <sqlite3.h>

#include <QString>
#include <optional>

#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/db/status.h"
#include "platform/db/value.h"

namespace db::detail {

// The value `in` as the field stores it (int, float, double, QDateTime, QString or Null);
// an error when the field cannot take it.
Status ConvertForField(const FieldDef& field, const Value& in, Value* out);

// Binds a value already converted for the field.
void BindValue(sqlite3_stmt* stmt, int index, const FieldDef& field, const Value& value);
Value ReadColumn(sqlite3_stmt* stmt, int column, const FieldDef& field);
// The same into an existing value, reusing its storage when the type is the same.
void ReadColumnInto(sqlite3_stmt* stmt, int column, const FieldDef& field, Value* out);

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

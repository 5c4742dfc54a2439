/*
 * Builds table layouts by chained calls and holds the name rules beside them. Each builder appends
 * to the table's own lists and returns the same table, so the order of calls is the stored order.
 */
#include "platform/db/schema.h"

namespace db {

TableDef& TableDef::Text(const QString& field, int size) {
  fields.push_back(FieldDef{field, FieldType::Text, size});
  return *this;
}
TableDef& TableDef::Integer(const QString& field) {
  fields.push_back(FieldDef{field, FieldType::Integer});
  return *this;
}
TableDef& TableDef::Single(const QString& field) {
  fields.push_back(FieldDef{field, FieldType::Single});
  return *this;
}
TableDef& TableDef::Double(const QString& field) {
  fields.push_back(FieldDef{field, FieldType::Double});
  return *this;
}
TableDef& TableDef::Date(const QString& field) {
  fields.push_back(FieldDef{field, FieldType::DateTime});
  return *this;
}
TableDef& TableDef::Index(const QString& index, const QStringList& indexFields) {
  indexes.push_back(IndexDef{index, indexFields});
  return *this;
}

// The first match wins if names repeat. The pointer leads into the fields vector, so a later
// builder call that adds a field can invalidate it.
const FieldDef* TableDef::FindField(const QString& field) const {
  for (const FieldDef& f : fields)
    if (SameName(f.name, field)) return &f;
  return nullptr;
}

bool SameName(const QString& a, const QString& b) {
  // ASCII folding keeps the length, and equal sizes keep b[i] in range below.
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    char16_t x = a[i].unicode(), y = b[i].unicode();
    if (x >= u'A' && x <= u'Z') x = char16_t(x + 32);
    if (y >= u'A' && y <= u'Z') y = char16_t(y + 32);
    if (x != y) return false;
  }
  return true;
}

bool ValidTableName(const QString& name) {
  // The empty test must come first, since name[0] needs a character.
  if (name.isEmpty() || name.size() > 64 || name[0] == u' ') return false;
  for (QChar c : name) {
    if (c == u'.' || c == u'!' || c == u'[' || c == u']' || c.unicode() < 0x20 || c.unicode() == 0x7F)
      return false;
  }
  return true;
}

QString QuoteIdentifier(const QString& name) {
  QString quoted = name;
  // The name a"b comes out as "a""b".
  quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  return u'"' + quoted + u'"';
}

}  // namespace db

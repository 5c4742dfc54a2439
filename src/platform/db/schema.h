#pragma once
// Table layouts: the field and index definitions that tables are created from.
#include <QString>
#include <QStringList>
#include <vector>

namespace db {

// The engine's type codes; the numbers are the stored ones.
enum class FieldType : int { Integer = 3, Single = 6, Double = 7, DateTime = 8, Text = 10 };

struct FieldDef {
  QString name;
  FieldType type = FieldType::Text;
  int size = 0;                   // characters, Text only (1..255)
  bool allowZeroLength = false;   // fields we create refuse "" unless told otherwise
  bool defaultZero = false;       // a new row starts with 0 instead of Null (number fields only)
};

struct IndexDef {
  QString name;
  QStringList fields;  // up to ten field names, ascending
};

struct TableDef {
  QString name;
  std::vector<FieldDef> fields;   // creation order: the order of Fields(i)
  std::vector<IndexDef> indexes;

  // Convenience builders for layouts written as data.
  TableDef& Text(const QString& field, int size);
  TableDef& Integer(const QString& field);
  TableDef& Single(const QString& field);
  TableDef& Double(const QString& field);
  TableDef& Date(const QString& field);
  TableDef& Index(const QString& index, const QStringList& fields);

  // Field by name without regard to case (ASCII rule); nullptr when absent.
  const FieldDef* FindField(const QString& field) const;
};

// True when the two names are the same without regard to ASCII case ("kime" is "KIME",
// but "ı" is not "I"): the rule for table, field and index names.
bool SameName(const QString& a, const QString& b);

// A table name the engine accepts: not empty, at most 64 characters, none of ".", "!", "[", "]",
// no leading blank, no control character.
bool ValidTableName(const QString& name);

// The only way an identifier reaches SQL text: double-quoted, inner quotes doubled.
QString QuoteIdentifier(const QString& name);

}  // namespace db

#pragma once
// The rows a report table reads: field names and the values of every row, taken once in the
// bound recordset's index order. Tests fill one directly; the binder fills it from a recordset.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace db {
class Recordset;
}

namespace report {

struct TableSnapshot {
  QStringList fields;                       // as the table names them, in creation order
  std::vector<std::vector<QVariant>> rows;  // one value per field; invalid QVariant is Null

  // Position of a field by name, ASCII case ignored; -1 when absent.
  int FieldIndex(const QString& name) const;
  int RowCount() const { return int(rows.size()); }
  // Null when the row or the column does not exist.
  QVariant Value(int row, int column) const;
};

// Every row of the recordset in its current order (its index, or insertion order when none),
// walked from the first row. Leaves the recordset on its first row.
TableSnapshot SnapshotOf(db::Recordset& recordset);

}  // namespace report

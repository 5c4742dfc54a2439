/*
 * Looks up fields and cells of an in-memory table without failing: a name not found gives -1,
 * which Value answers with Null.
 */
#include "platform/report/snapshot.h"

namespace report {

int TableSnapshot::FieldIndex(const QString& name) const {
  for (int i = 0; i < fields.size(); ++i) {
    if (fields[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

QVariant TableSnapshot::Value(int row, int column) const {
  if (row < 0 || row >= int(rows.size()) || column < 0) return QVariant();
  const auto& r = rows[size_t(row)];
  return column < int(r.size()) ? r[size_t(column)] : QVariant();
}

}  // namespace report

// Kept apart from snapshot.cpp so that code working on in-memory tables links without the
// database layer.
#include "platform/db/recordset.h"
#include "platform/report/report.h"
#include "platform/report/snapshot.h"

namespace report {

TableSnapshot SnapshotOf(db::Recordset& recordset) {
  TableSnapshot snapshot;
  const int count = recordset.FieldCount();
  for (int i = 0; i < count; ++i) snapshot.fields << recordset.FieldAt(i).name;
  recordset.MoveFirst();
  while (!recordset.IsEOF() && recordset.HasCurrent()) {
    std::vector<QVariant> row;
    row.reserve(size_t(count));
    for (int i = 0; i < count; ++i) row.push_back(recordset.Get(i));
    snapshot.rows.push_back(std::move(row));
    recordset.MoveNext();
  }
  recordset.MoveFirst();
  return snapshot;
}

db::Status Report::RaporTablosunaBagla(db::Recordset& recordset, int table) {
  if (!recordset.IsOpen()) return db::Status::Error("recordset is closed");
  return BindSnapshot(SnapshotOf(recordset), table);
}

}  // namespace report

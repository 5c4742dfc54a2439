#pragma once
// Ranking a results table: overall ranks down a score index and group ranks along a group
// index, for every exam type that ranks. Each rank comes from one pass along an index the
// database keeps ordered; ranks are never shared (equal scores get consecutive ranks in the
// order the walk meets them).
#include <QString>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/db/status.h"
#include "scoring/ilerleme.h"

namespace scoring {

// Walks the score index from its last row (the highest score) and writes 1, 2, 3 ... into
// `dereceAlani`. Fails when the index is missing or a row cannot be written; the caller's
// transaction then keeps the table as it was.
db::Status GenelDereceVer(db::Recordset& tablo, const QString& puanIndexi,
                          const QString& dereceAlani, Ilerleme* ilerleme = nullptr);

// Walks the group index (group field, then the overall rank) from its first row and writes
// 1, 2, 3 ... into `grupDereceAlani`, starting again at 1 whenever the group value differs
// exactly (case and blanks count) from the row before. Run after GenelDereceVer of the score.
db::Status GrupDereceVer(db::Recordset& tablo, const QString& grupIndexi, const QString& grupAlani,
                         const QString& grupDereceAlani, Ilerleme* ilerleme = nullptr);

// One walk of a type's ranking table.
struct DereceAdimi {
  bool grup = false;  // false: GenelDereceVer, true: GrupDereceVer
  QString index;
  QString grupAlani;  // group walks only
  QString dereceAlani;
  QString genelDereceAlani;  // group walks: the overall rank field, second field of the index
};

// Runs the walks in order, with the results the walks one by one would give; stops at the first
// failure. The walks only read the indexes; the ranks are kept and written together, each row
// edited once for all ranks whose walks have run, and always before a group walk follows an
// overall rank of this run (score indexes hold no rank field). One row edit per rank would cost
// twelve full passes of edits.
db::Status DereceleriVer(db::Recordset& tablo, const std::vector<DereceAdimi>& adimlar,
                         Ilerleme* ilerleme = nullptr);

}  // namespace scoring

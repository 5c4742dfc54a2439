#pragma once
// Per-exam topic tables of ygs.mdb: the topic code of each question (Konu<no> for SBS,
// KonuY<no> for YGS) and the per-student topic counts an evaluation writes (Madde<no>,
// MaddeY<no>). Each creator appends the table only when no table of that name exists; an
// existing table is never altered. The status is only for callers that care: the exam-number
// confirmation and the evaluators carry on whatever it says.
#include <QString>

#include "platform/db/database.h"
#include "platform/db/status.h"

namespace startup {

// The layouts, as data.
db::TableDef KonuTablosuTanimi(const QString& tableName);   // SBS: 12 fields, index "s_no"
db::TableDef KonuYTablosuTanimi(const QString& tableName);  // YGS: 22 fields, index "s_no"
db::TableDef MaddeTablosuTanimi(const QString& tableName);  // 5 fields, index "Bir"

// Creates "Konu" + SinavNoSBS when it is missing.
db::Status KonuTablosuOlustur(db::Database& ygs, const QString& SinavNoSBS);
// Creates "KonuY" + SinavNoYGS when it is missing.
db::Status KonuYTablosuOlustur(db::Database& ygs, const QString& SinavNoYGS);
// Creates the per-student topic results table `tableName` when it is missing.
db::Status MaddeTablosuOlustur(db::Database& ygs, const QString& tableName);

}  // namespace startup

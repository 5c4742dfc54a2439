#pragma once
// The SBS results table: `fen<no>` of an evaluated exam and the history table `fengenel`, created
// empty from the one stored SBS results layout. The SBS evaluation and the all-exams lists both
// create through here, each inside its own transaction, so a half-made table goes with a
// rolled-back run.
#include <QString>

#include "platform/db/database.h"
#include "platform/db/status.h"

namespace startup {

// Creates `tabloAdi` ("fen" + exam number, or "fengenel") with the 103 fields and 24 indexes of
// the SBS results layout. Fails, changing nothing, when a table of that name exists. The caller
// opens the table itself.
db::Status SBSTablosuOlustur(db::Database& veriTabani, const QString& tabloAdi);

}  // namespace startup

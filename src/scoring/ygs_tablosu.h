#pragma once
// The YGS results table `ygs<no>`: created empty from the one stored results layout.
#include <QString>

#include "platform/db/database.h"
#include "platform/db/status.h"

namespace scoring {

// Creates `tabloAdi` ("ygs" + exam number) with the 72 fields and 26 indexes of the YGS results
// layout. Fails, changing nothing, when a table of that name exists.
db::Status YGSTablosuOlustur(db::Database& veriTabani, const QString& tabloAdi);

}  // namespace scoring

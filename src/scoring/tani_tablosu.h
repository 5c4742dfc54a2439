#pragma once
// The TANI results table `tani<no>` of ygs.mdb: created empty from the one stored results layout.
#include <QString>

#include "platform/db/database.h"
#include "platform/db/status.h"

namespace scoring {

// Creates `tabloAdi` ("tani" + exam number) with the 56 fields of the TANI results layout, its 20
// ranking and list indexes and `E_TC`. Fails, changing nothing, when a table of that name exists.
db::Status TaniTablosuOlustur(db::Database& veriTabani, const QString& tabloAdi);

}  // namespace scoring

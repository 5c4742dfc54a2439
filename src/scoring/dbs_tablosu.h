#pragma once
// The DBS results table `oss<no>` of dbs.mdb: created empty from the one stored results layout.
// (The ÖSS table of the same name in ygs.mdb is another table with another layout.)
#include <QString>

#include "platform/db/database.h"
#include "platform/db/status.h"

namespace scoring {

// Creates `tabloAdi` ("oss" + exam number) in `veriTabani` (dbs.mdb) with the 53 fields and 5
// indexes of the DBS results layout. Fails, changing nothing, when a table of that name exists.
db::Status DBSTablosuOlustur(db::Database& veriTabani, const QString& tabloAdi);

}  // namespace scoring

#pragma once
// The ÖSS results table `oss<no>`: created empty from the one stored results layout.
#include <QString>

#include "platform/db/database.h"
#include "platform/db/status.h"

namespace scoring {

// Creates `tabloAdi` ("oss" + exam number) with the 109 fields and 20 indexes of the ÖSS
// results layout. Fails, changing nothing, when a table of that name exists.
db::Status OSSTablosuOlustur(db::Database& veriTabani, const QString& tabloAdi);

}  // namespace scoring

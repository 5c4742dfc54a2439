#pragma once
// The LYS results tables `lys1<no>` .. `lys4<no>`: created empty from the one stored results
// layout of each type.
#include <QString>

#include "platform/db/database.h"
#include "platform/db/status.h"

namespace scoring {

// Creates `tabloAdi` ("lys1" .. "lys4" + exam number) with the fields and indexes of the type's
// results layout: 39 fields and 12 indexes for LYS1 and LYS3, 46 and 15 for LYS2 and LYS4. Fails,
// changing nothing, when a table of that name exists.
db::Status LYS1TablosuOlustur(db::Database& veriTabani, const QString& tabloAdi);
db::Status LYS2TablosuOlustur(db::Database& veriTabani, const QString& tabloAdi);
db::Status LYS3TablosuOlustur(db::Database& veriTabani, const QString& tabloAdi);
db::Status LYS4TablosuOlustur(db::Database& veriTabani, const QString& tabloAdi);
// The same by type number 1..4.
db::Status LYSTablosuOlustur(int lys, db::Database& veriTabani, const QString& tabloAdi);

}  // namespace scoring

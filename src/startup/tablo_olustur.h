#pragma once
// Creating tables from their layouts. A table that exists is never altered: creation only ever
// appends a new table, and appending fails when the name is taken.
#include "platform/db/database.h"
#include "platform/db/schema.h"
#include "platform/db/status.h"

namespace startup {

// Appends the table with its fields and indexes. Fails, changing nothing, when a table of that
// name exists. Should the layer refuse one of the indexes, the table is still made with its
// fields and every other index, and the failure is returned.
db::Status TabloOlustur(db::Database& veritabani, const db::TableDef& duzen);

// Creates the missing ones of the fifteen LYS and TANI tables in ygs.mdb, in their fixed order.
// Failures are skipped one by one; the opens that follow show what is missing.
void LYSTaniTablolariOlustur(db::Database& veritabaniYgs);

// Creates the student list `Ogrenci` in dbs.mdb when it is missing.
db::Status OgrenciTablosuOlustur(db::Database& veritabaniDbs);

// Adds one all-Null row to a working key table that has none, so that the edits of the first row
// have a row to land on. Leaves a table with rows alone.
db::Status BirSatirHazirla(db::Database& veritabani, const QString& tablo);

}  // namespace startup

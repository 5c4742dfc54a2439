#pragma once
// The one step every layout upgrade is made of: give an existing table the fields and indexes it
// lacks, after the ones it has, and leave everything it already has as it is.
#include <QString>
#include <functional>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/schema.h"
#include "platform/db/status.h"

namespace startup {

// What one table gets: fields in the order they are appended, then indexes in the order they
// are appended.
struct AlanEki {
  QString tablo;
  std::vector<db::FieldDef> alanlar;
  std::vector<db::IndexDef> indexler;
};

// Appends each field of `eki` the table lacks, then each index it lacks whose fields it has by
// then. A field or index already there (by name, any type or width) is left unchanged. A missing
// table, or a name ValidTableName refuses, is passed over with success. Fails on the first schema
// call that fails; what was appended before it stays, so callers run this inside a transaction.
db::Status AlanlariEkle(db::Database& veritabani, const AlanEki& eki);

// The field `ad` as the current layout `duzen` defines it (type, width, rules), under the
// spelling `ad`. The layout must hold the field; the upgrades' own tests make sure it does.
db::FieldDef DuzendekiAlan(const db::TableDef& duzen, const QString& ad);

// The failure an upgrade returns when a schema call on `tablo` fails: names the table, then the
// layer's reason.
db::Status TabloHatasi(const QString& tablo, const db::Status& neden);

// Runs `adimlar` as one transaction: commits what they did when they succeed and the catalogue
// re-reads, rolls everything back and returns their failure otherwise.
db::Status TekIslemde(db::Database& veritabani, const std::function<db::Status()>& adimlar);

}  // namespace startup

#pragma once
// Whether a database file is whole before it takes the place of a live one.
#include <QString>
#include <map>
#include <optional>

#include "startup/duzenler.h"

namespace db {
class Database;
}

namespace admin {

// Row count of every table of a database, by its name in lower case.
using TabloSayilari = std::map<QString, int>;

// nullopt when a table cannot be read.
std::optional<TabloSayilari> TabloSayilariniOku(db::Database& veritabani);

// True when the file at `yol` opens as one of this program's databases, passes SQLite's
// consistency check and holds every table start-up needs of a database of kind `tur`. With
// `beklenen` (a compaction's source), it must also hold exactly those tables with those row
// counts. The file is closed again when this returns.
bool VeritabaniSaglam(const QString& yol, startup::Veritabani tur, const TabloSayilari* beklenen = nullptr);

}  // namespace admin

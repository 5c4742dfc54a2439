#pragma once
// Whether a database file is whole before it takes the place of a live one.
#include <QString>
#include <map>
#include <optional>

#include "startup/cifti_degistir.h"
#include "startup/duzenler.h"

namespace db {
class Database;
}

namespace admin {

// Row count of every table of a database, by its name in lower case.
using TabloSayilari = std::map<QString, int>;

// nullopt when a table cannot be read.
std::optional<TabloSayilari> TabloSayilariniOku(db::Database& veritabani);

// Why the file at `yol` cannot take the place of a live database of kind `tur`, as a line that
// names the file `ad` (the name the user knows it by) and the reason: it does not open as one of
// this program's databases, fails SQLite's consistency check, or fails start-up's own check of
// its tables (startup::TablolariDenetle), so that nothing is put in place that start-up would
// refuse. With `beklenen` (a compaction's source), it must also hold exactly those tables with
// those row counts. nullopt when the file is sound. The file is closed again when this returns.
std::optional<QString> VeritabaniSorunu(const QString& yol, const QString& ad,
                                        startup::Veritabani tur,
                                        const TabloSayilari* beklenen = nullptr);

// The same of a database already open, such as the snapshot a swap copies (its checks read what
// is copied). `ad` names it.
std::optional<QString> VeritabaniSorunu(db::Database& veritabani, const QString& ad,
                                        startup::Veritabani tur,
                                        const TabloSayilari* beklenen = nullptr);

// The check a restore asks of each file of a backup in the folder `yedekKlasoru`: VeritabaniSorunu,
// naming the file by its path there.
startup::KopyaDenetimi GeriYuklemeDenetimi(const QString& yedekKlasoru);
// The check the backup copy asks of each file of the program folder: VeritabaniSorunu, with no
// line to add when it fails.
startup::KopyaDenetimi YedeklemeDenetimi();

// True when VeritabaniSorunu finds nothing.
bool VeritabaniSaglam(const QString& yol, startup::Veritabani tur,
                      const TabloSayilari* beklenen = nullptr);

}  // namespace admin

#pragma once
// The program folder and what a fresh one is given: the two databases built by our own schema
// code, veli.mdb, and the files carried under the resource folder ":/seed" (themes, pictures).
// No existing file is ever overwritten.
#include <QString>
#include <functional>
#include <optional>

#include "platform/db/status.h"
#include "startup/duzenler.h"

namespace startup {

inline constexpr char kYgsMdb[] = "ygs.mdb";
inline constexpr char kDbsMdb[] = "dbs.mdb";
inline constexpr char kVeliMdb[] = "veli.mdb";

// The program folder as an absolute path: $SINAV_KLASORU when set, else the application's data
// folder (AppLocalDataLocation). The default folder is made when missing (a failure shows later,
// when the databases do not open); a named one never is: missing, it may be on a USB stick that
// is not plugged in, and the program would seed an empty folder there without a word. nullopt
// for a named folder that is not there, is no folder or cannot be reached, with what the user is
// told in `hata`; nothing is made then.
std::optional<QString> ProgramKlasoru(QString* hata);

// Asked when the pair of the program folder cannot be vouched for, with the message that says
// why and what the user can do: true lets the start go on with the pair as it is.
using CiftSorusu = std::function<bool(const QString& mesaj)>;

// Prepares the program folder before start-up:
//  - first, the empty folder a cut-off "Evet" claimed a name with goes (KesikAlmalariKaldir);
//  - then a swap of a database pair that a crash cut off is finished or undone
//    (YarimKalanDegisimiBitir), and `bildirim` (when given) says which; a pair whose files fit
//    no state its record tells, or whose record cannot be used, or one that bears the marks of
//    two swaps with no record beside it, is put to `sor` (both files there): on its yes the pair
//    is taken as it is (CiftiKabulEt), else, and on any other failure, nothing else is done and
//    the failure returned, the message being what `sor` was asked;
//  - neither ygs.mdb nor dbs.mdb: both are built with every shipped table in its current layout
//    and the one row of each working key table; a folder with only one of them is left alone
//    (start-up then ends with its message);
//  - veli.mdb missing: created with its table `veli`;
//  - every file under `kaynak` (recursively, sub-folders kept) that the folder lacks is copied in.
// A database is built under a temporary name and renamed only when complete, so a failed build
// leaves no half-made database behind. Returns the first failure; the steps after it still run.
db::Status KlasoruHazirla(const QString& programKlasoru, const QString& kaynak = ":/seed",
                          QString* bildirim = nullptr, const CiftSorusu& sor = {});

// Builds a new database file with every shipped table of that database, the working key rows and
// (ygs.mdb) the catch-all topics. Fails when the file exists.
db::Status VeritabaniKur(const QString& yol, Veritabani tur);

}  // namespace startup

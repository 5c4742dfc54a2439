#pragma once
// The steps of compacting a database of the program folder, its files written only through
// SQLite: the database is compacted (VACUUM INTO) into a new file of the program's own,
// ossjafu.mdb, which is checked; then, under the live file's lock, the compacted content is
// written into the live file, and last into its previous copy (ygs.mdb with ossyedek.mdb, dbs.mdb
// with dbsyedek.mdb), so that a compaction that fails keeps its old previous copy. Each file is
// written in one commit: across a crash each is wholly as it was or wholly compacted, and holds
// the same rows either way.
//
// The names a compaction makes its files under (ossjafu.mdb, and a previous copy that is not
// there yet) are recorded in kSikistirmaKaydi before the first of them is made; the next run
// removes what a cut-off run left under them. A name that is taken otherwise refuses the whole
// run before it touches anything.
#include <QString>
#include <functional>
#include <optional>

namespace db {
class Database;
}

namespace startup {

// The name a compacted database bears until it is written into the live one.
inline constexpr char kSikistirilmis[] = "ossjafu.mdb";
// The record of a compaction under way, in the program folder.
inline constexpr char kSikistirmaKaydi[] = "sikistirma.txt";

struct Sikistirilan {
  const char* ad;        // the live database
  const char* yedekAdi;  // its previous copy
};
inline constexpr Sikistirilan kSikistirilanlar[] = {{"ygs.mdb", "ossyedek.mdb"},
                                                    {"dbs.mdb", "dbsyedek.mdb"}};

// Makes the names every compaction of `klasor` makes its files under free: removes what the
// record of an earlier run shows it left, then that record. Anything else under one of the names,
// under the record's or under its temporary name refuses (AdKullanimdaMesaji,
// DuzDosyaDegilMesaji) before anything is touched, and so does a previous copy that is not a
// plain file. nullopt when the names are free; else the message that refuses.
std::optional<QString> SikistirmaAdlariniHazirla(const QString& klasor);

// Writes the compacted copy of the open database `kaynak` to the new file `hedef` and checks it:
// nullptr when it is whole, else the step that failed (kSikistirma, kDogrulama), with its reason in
// `neden`.
using Sikistirici =
    std::function<const char*(db::Database& kaynak, const QString& hedef, QString* neden)>;

// Why a compaction puts nothing in place: another program wrote to the database `yol` meanwhile.
QString SikistirirkenYazildiMesaji(const QString& yol);

struct SikistirmaSonucu {
  bool tamam = true;
  QString mesaj;  // after a failure, what the user is told
};

// Compacts the database `s.ad` of the program folder `klasor` (no connection of this program open
// on it) with `sikistirici`. After a failure the database and its previous copy hold what they
// held, unless the message says that the database is compacted and only its previous copy could
// not be written. Rows another program commits meanwhile are never lost: one that writes to the
// database between its compaction and the lock has nothing put in place, and one that keeps
// writing past a short wait has the compaction refused.
SikistirmaSonucu Sikistir(const QString& klasor, const Sikistirilan& s,
                          const Sikistirici& sikistirici);

}  // namespace startup

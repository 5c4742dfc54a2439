#pragma once
// A swap of the database pair of a folder, both files or neither: a restore brings a backup
// folder's ygs.mdb and dbs.mdb into the program folder and keeps the pair it replaces
// (Saklama::Onceki); the backup copy of "Dosya Düzenleme" brings the program folder's pair into a
// backup folder (Saklama::Eski). The steps, in order:
//  1. every check that can refuse, before anything is touched (CiftDegisiminiDenetle);
//  2. the marker (cift_degisimi.h), so that the copies made next are known as the swap's;
//  3. the copies, each one's print taken while it is written, and what the files they replace
//     hold read beside them; a source another program opens or changes meanwhile is not taken;
//  4. the check of each copy the caller asks for;
//  5. the marker says what every file holds; the replaced files get their second names;
//  6. the last look for another program, right before the first rename;
//  7. both renames;
//  8. a look right after them: where another program holds a replaced file or has written a
//     journal beside a new one, the swap is undone, so that no journal is ever read as the new
//     file's;
//  9. the kept files take their names, and a last look at the kept pair.
// A rename the disk did not take counts as one that failed. Whatever fails, no file the user had
// is lost and no run that did not finish says it did.
#include <QString>
#include <functional>
#include <optional>

#include "startup/cift_degisimi.h"

namespace startup {

// Checks that the pair of the folder `kaynak` (holding ygs.mdb and dbs.mdb) can replace the pair
// of `klasor`: every name the swap replaces holds a plain file or nothing, the names it makes its
// files under are free (its marker's temporary name too, once a leftover of its own is gone), a
// restore's program folder holds both files, and no other program has a file of either pair open.
// A journal a viewer that ended left beside one of those files is written into it first, so that
// what is copied or kept is the file whole. nullopt when the swap can start; else the message that
// refuses it, nothing else touched.
std::optional<QString> CiftDegisiminiDenetle(const QString& kaynak, const QString& klasor,
                                             Saklama saklama);

// Why the copy of the pair's file `i` (0: ygs.mdb, 1: dbs.mdb), whole at `yeni`, cannot take its
// place: the lines that say why (empty when there is nothing to add), or nullopt when it can. It
// may open the copy; it leaves no journal beside it.
using KopyaDenetimi = std::function<std::optional<QString>(size_t i, const QString& yeni)>;

struct CiftSonucu {
  bool tamam = true;
  QString mesaj;            // after a failure, what the user is told
  bool kayitKaldi = false;  // the marker stays: the pair is used again only once it is resolved
};

// Runs the swap of the pair of `kaynak` into `klasor` whole (the steps above), checking each copy
// with `denetim`. A copy that fails is named "<file>: <kopyaAdimi> başarısız ...", one whose check
// fails "<file>: doğrulama başarısız ...". After a failure before the first rename, or an undo
// that ends, the pair of `klasor` is as it was, an earlier kept pair stays and nothing this run
// made is left. No marker is removed before the files are as the next marker (or none) describes:
// where neither finishing nor undoing ends, the marker stays (`kayitKaldi`), every copy is kept and
// the message says which file holds what.
CiftSonucu CiftiDegistir(const QString& kaynak, const QString& klasor, Saklama saklama,
                         const char* kopyaAdimi, const KopyaDenetimi& denetim);

}  // namespace startup

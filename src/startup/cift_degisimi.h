#pragma once
// A pair of database files replaced both or neither, across a crash too. Every database file is
// written only through SQLite (platform/db/backup.h), one whole database a commit, so each file
// reads wholly as it was or wholly as its copy at any instant, whoever else has it open. What
// makes the two a pair is a small record the swap writes in the pair's own folder (written and
// synced under a temporary name, then renamed) after it has locked the files it writes and before
// its first commit. It names nothing but that folder's fixed files, by bare name, each with the
// schema version SQLite had committed in it when the swap locked it: a commit of a copy leaves
// that number one higher, so the files themselves tell which of the swap's commits were made, in
// any copy of the folder too.
//
// A swap commits in one order: first the new content into copies of its own beside the pair
// (ygs.mdb.yeni, dbs.mdb.yeni), then, for a restore, what the pair holds into the kept pair
// (ygs.onceki.mdb, dbs.onceki.mdb), then each file of the pair. Once the first file of the pair
// is written, the new content is whole beside it, so a cut-off swap is always finished, never
// undone: nothing another program wrote into the new content is lost. The next start (for the
// program folder), or the next restore or backup copy of that folder (for a backup folder),
// brings a cut-off swap's pair to one whole state and says which: all new once the first file
// was written, else all old. Only the record names a file as made by its swap.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "platform/db/status.h"

namespace startup {

inline constexpr char kCiftDegisimi[] = "cift_degisimi.txt";

// What becomes of the content a swap replaces.
enum class Saklama {
  Onceki,  // kept as `saklanan` (a restore's ygs.onceki.mdb, dbs.onceki.mdb)
  Eski,    // replaced (the backup copy)
};

// One file of a pair, by bare name in the pair's folder: the new content is first written whole
// into `yeni`, then into `hedef`; what `hedef` held goes into `saklanan` (empty for Eski).
struct Degisim {
  QString yeni, hedef, saklanan;
};

// ygs.mdb then dbs.mdb, each with "<hedef>.yeni"; kept as "ygs.onceki.mdb" (Onceki), and so for
// dbs.
std::array<Degisim, 2> CiftAdlari(Saklama saklama);

// A file's schema version as committed; nullopt: no file bore the name.
using Surum = std::optional<int>;

// What the record says of one file of the pair: its version, and its kept file's (Onceki), when
// the swap locked them.
struct DosyaNiyeti {
  Surum saklanan, hedef;
};

struct CiftNiyeti {
  Saklama saklama = Saklama::Onceki;
  std::array<DosyaNiyeti, 2> dosyalar{};
};

// The record's text, one file a line; and the intent of a record's text, nullopt unless the text
// is exactly what NiyetMetni writes (CiftAdlari's names only).
QByteArray NiyetMetni(const CiftNiyeti& niyet);
std::optional<CiftNiyeti> NiyetiCoz(const QByteArray& metin);

// Writes the record of the folder `klasor`, replacing the one there. False when it could not be
// written and synced; the record there before then stays as it was, unless only the folder's
// sync failed.
bool NiyetiYaz(const QString& klasor, const CiftNiyeti& niyet);

// Removes the record and writes the folder to the disk. False when that could not be done.
bool NiyetiSil(const QString& klasor);

// "<yol> ... kullanılamıyor" with `neden` on the next line and what it means for the pair.
QString KullanilamayanNiyetMesaji(const QString& yol, const QString& neden);

// What resolving a record did.
struct Cozum {
  bool vardi = false;     // there was a record
  bool yeni = false;      // the pair holds the new content; else as it was before the swap
  bool saklandi = false;  // Onceki, the pair as before: its content is also in the kept pair
  QString bildirim;       // what the user is told (empty when there was no record)
};

// Resolves the swap the record of `klasor` shows was cut off: all new once the first file of the
// pair was written (the second then gets the new content from its copy beside it), else all old
// (the kept pair of a restore then whole too, holding either its earlier content or the pair's);
// what the swap made on its way goes, the record last.
// Ok when there is no record (nothing is touched) or the pair is whole again; `cozum` says which.
// A record that is there but cannot be used (unreadable, not a plain file, damaged, naming other
// files, or describing files the folder does not hold as its swap can have left them) changes
// nothing: the result fails with KullanilamayanNiyetMesaji. Fails too naming the file it could not
// write or remove, the record kept for the next try.
db::Status YarimKalanDegisimiBitir(const QString& klasor, Cozum* cozum = nullptr);

// What each file of a swap the record of `klasor` describes holds now, a line a file ("ygs.mdb:
// yeni hâli"), for a message that says so when the swap can neither finish nor be undone. Empty
// when the record or the files cannot be read.
QStringList NeYerde(const QString& klasor);

}  // namespace startup

#pragma once
// A pair of database files replaced both or neither, across a crash too. Every database file is
// written only through SQLite (platform/db/backup.h), one whole database a commit, so each file
// reads wholly as it was or wholly as its copy at any instant. What SQLite does not give is a
// commit across the two files; what tells afterwards which of a swap's commits were made is a
// mark in each file's header (db::ReadMark) that only the swap's own commits put there:
//  - `eski`, written into each file of the pair before the swap locks it, and carried by its
//    copies into the kept pair: a kept file bearing it holds the pair's content;
//  - `yeni`, written into each copy of the new content beside the pair (ygs.mdb.yeni,
//    dbs.mdb.yeni) once it is whole, and carried by it into the pair: a file of the pair bearing
//    it holds the new content.
// Both are drawn afresh for each swap and named in a small record in the pair's own folder
// (written and synced under a temporary name, then renamed) before the first copy is made.
// Another program's index, VACUUM, ANALYZE or rows move neither.
//
// A swap commits in one order: the copies of the new content, then (a restore) the pair's
// content into the kept pair (ygs.onceki.mdb, dbs.onceki.mdb), then each file of the pair. Once
// the first file of the pair is written the new content is whole beside the second, so a
// cut-off swap is always finished, never undone: nothing another program wrote into the new
// content is lost. The next start (for the program folder), or the next restore or backup copy
// of that folder (for a backup folder), brings a cut-off swap's pair to one whole state and says
// which.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

#include "platform/db/status.h"

namespace db {
class Backup;
}  // namespace db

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

// The same names as full paths in `klasor` (`saklanan` empty for Eski).
struct CiftYollari {
  std::array<QString, 2> yeni, hedef, saklanan;
  CiftYollari(const QString& klasor, Saklama saklama);
};

// The record of a swap: its kind and its two marks, distinct and never 0.
struct CiftNiyeti {
  Saklama saklama = Saklama::Onceki;
  int eski = 0, yeni = 0;
};

// Two marks nobody has drawn before.
CiftNiyeti YeniNiyet(Saklama saklama);

// The record's text; and the record a text is, nullopt unless it is exactly what NiyetMetni
// writes. NiyetBasi: whether a text is the beginning of one (or one whole, or empty): what a
// writer cut off leaves under the record's temporary name.
QByteArray NiyetMetni(const CiftNiyeti& niyet);
std::optional<CiftNiyeti> NiyetiCoz(const QByteArray& metin);
bool NiyetBasi(const QByteArray& metin);

// Writes the record of the folder `klasor`. False when it could not be written and synced, with
// the system's reason in `neden`; the record there before then stays as it was, unless only the
// folder's sync failed.
bool NiyetiYaz(const QString& klasor, const CiftNiyeti& niyet, QString* neden = nullptr);

// What a file of a swap holds, as its mark tells.
enum class Hal {
  Yok,    // no database: no file, or an empty one
  Eski,   // the content of the pair's file when the swap began (a kept file: the pair's content)
  Yeni,   // the new content
  Baska,  // anything else (a kept file: its earlier content)
};

// Every file of a swap: the pair, the copies of the new content, the kept pair (Yok for the
// backup copy); nullopt for one that could not be read, `okunamayan` then saying why, naming the
// first.
struct CiftHali {
  std::array<std::optional<Hal>, 2> hedef, yeni, saklanan;
  QString okunamayan;
};

// What the files of `klasor` hold for the swap `niyet`, read without writing anything where no
// journal lies beside them (db::ReadMark); and the same of the one file `yol`, nullopt when it
// cannot be read (`neden` says why).
CiftHali HaliOku(const QString& klasor, const CiftNiyeti& niyet);
std::optional<Hal> DosyaHali(const QString& yol, const CiftNiyeti& niyet, QString* neden);

// What resolving a record did.
struct Cozum {
  bool vardi = false;     // there was a record
  bool yeni = false;      // the pair holds the new content; else as it was before the swap
  bool saklandi = false;  // Onceki: the kept pair holds the pair's content
  QString bildirim;       // what the user is told (empty when there was no record)
  bool uymuyor = false;   // after a failure: the files are in no state the swap leaves
};

// Brings the swap of the folder `klasor` that `niyet` describes to one whole state, from `hal`,
// what its files hold: all new once the first file of the pair holds the new content (the second
// gets it from its copy beside it; a restore first keeps what that file holds, rows written into
// it since included, in its kept file), else all as it was (a kept pair half written is made the
// pair's whole copy). `tutulan`, when given, are copies of the new content into the pair's files
// that a run still holds, uncommitted, with their locks (each owning its source): a file's is
// committed rather than begun anew; they are let go before this returns. Then what the swap made
// goes, the record last. A state no swap leaves, or one that could not be read, changes nothing
// (`uymuyor` for the former); a step that fails keeps the record. Fails with the message that
// says which file and why, and what each file holds.
db::Status Yerlestir(const QString& klasor, const CiftNiyeti& niyet, CiftHali hal,
                     std::array<std::unique_ptr<db::Backup>, 2>* tutulan, Cozum* cozum);

// Settles the swap the record of `klasor` shows was cut off (HaliOku, then Yerlestir). Ok when
// there is no record (nothing is touched) or the pair is whole again; `cozum` says which. A record
// that is there but cannot be used (unreadable, not a plain file, damaged, written otherwise than
// this program writes it, or describing files the folder does not hold as its swap can have left
// them) changes nothing. Any failure keeps the record and says what each file holds and what the
// user can do.
db::Status YarimKalanDegisimiBitir(const QString& klasor, Cozum* cozum = nullptr);

// The refusal of a record at `yol` that is there but cannot be used, for `neden`: nothing is
// touched, and the user is told what to do.
QString KullanilamayanNiyetMesaji(const QString& yol, const QString& neden);

}  // namespace startup

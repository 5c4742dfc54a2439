#pragma once
// A pair of database files replaced both or neither, across a crash too. Every database file is
// written only through SQLite (platform/db/backup.h), one whole database a commit, so each file
// reads wholly as it was or wholly as its copy at any instant. What SQLite does not give is a
// commit across the two files; what tells afterwards which of a swap's commits were made is a
// mark in each file's header (SQLite's user_version, db::ReadMark) that only the swap's own
// commits put there. Each swap draws two even bases, `eski` and `yeni`; ygs.mdb's files bear a
// base and dbs.mdb's the odd number after it (Isaret), so a mark also tells which file it was
// written as:
//  - `eski`, written into each file of a restore's pair once the record stands, and carried by
//    the swap's copies of them into the kept pair (ygs.onceki.mdb, dbs.onceki.mdb): a kept file
//    bearing it holds the pair's content;
//  - `yeni`, written into each copy of the new content beside the pair (ygs.mdb.yeni,
//    dbs.mdb.yeni) once it is whole, and carried by it into the pair: a file of the pair bearing
//    it holds the new content.
// Another program's index, VACUUM, ANALYZE, PRAGMA optimize or rows move neither. The backup copy
// marks nothing but its copies: a backup folder's old pair keeps the marks it bore, so that a
// mixed one is never made to look whole.
//
// The record (cift_degisimi.txt in the pair's folder, written and synced under a temporary name,
// then renamed) comes before any file is written: the kind, the two bases, the marks the pair's
// files and the kept files bore (or that they were not there), and the folder the new content
// comes from. A file of the swap then holds one of a few states, told by its mark alone: as the
// swap found it, the old content bearing `eski`, the new content, or something else (another
// mark, the other file's, no database). A swap commits in one order: the copies of the new
// content, then (a restore) the kept pair, then each file of the pair. The next start (for the
// program folder), or the next restore or backup copy of that folder (for a backup folder),
// settles a cut-off swap by one rule: once ygs.mdb bears the new mark, dbs.mdb gets its copy's
// content (a restore first keeps what dbs.mdb holds, rows written into it since included, in its
// kept file, under its lock); else the pair is as it was, a mark the swap wrote into ygs.mdb alone
// is taken back, and a kept pair that is not wholly as the swap found it is made the pair's whole
// copy. A file in no state the swap leaves (moved away, replaced, re-marked, the wrong copy put in
// its place) settles nothing: the record and every copy stay, and the message says what each file
// holds. So does a file of the pair or of the kept pair that still bears the mark it bore where a
// file the swap writes after it shows that write (ygs.mdb beside a marked dbs.mdb, a restore
// marking ygs.mdb first): no kill leaves it so; it was put back or re-marked since. A copy beside
// the pair that is no database counts as one the swap never finished.
//
// The marks tell a pair apart with no record too: the two files of one swap bear a base and the
// number after it (files no swap wrote, that an earlier version of the program marked, or that the
// user took as they are, bear one mark alike). A restore refuses a backup whose files bear marks
// of two swaps, and the start puts such a program folder to the user (AyriCift, CiftiKabulEt).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>

#include "platform/db/status.h"

namespace db {
class Backup;
}  // namespace db

namespace startup {

inline constexpr char kCiftDegisimi[] = "cift_degisimi.txt";

// The line that ends a settlement's refusal that changed no file.
inline constexpr char kHicbirDosyaya[] = "Hiçbir dosyaya dokunulmadı.";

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

// A swap's mark for the file `i` of the pair (0: ygs.mdb, 1: dbs.mdb): the swap draws an even
// base, ygs.mdb's files bear it and dbs.mdb's the odd number after it, so that a mark tells the
// swap and which of the two files it was written as.
constexpr int Isaret(int taban, size_t i) { return taban + int(i); }

// What a file bore before a swap: its mark, or nullopt where there was no file.
using OncekiIsaretler = std::array<std::optional<int>, 2>;

// The record of a swap: its kind, its two bases (even, distinct, never 0), the marks the pair's
// files and (a restore) the kept files bore when it began, and the folder the new content comes
// from. No mark of the swap's is one those files bore.
struct CiftNiyeti {
  Saklama saklama = Saklama::Onceki;
  int eski = 0, yeni = 0;
  OncekiIsaretler hedef, saklanan;  // `saklanan` is none for the backup copy
  QString kaynak;
};

// The record of a swap of `saklama` from the folder `kaynak`, whose files bore `hedef` and
// `saklanan`: two bases drawn afresh, whose marks none of them bears.
CiftNiyeti YeniNiyet(Saklama saklama, const OncekiIsaretler& hedef, const OncekiIsaretler& saklanan,
                     const QString& kaynak);

// The record's text: one line, "<kind> <eski> <yeni> <ygs.mdb> <dbs.mdb> <ygs kept> <dbs kept>
// <kaynak>", a mark that was none written "-", the folder percent-encoded. NiyetiCoz: the record a
// text is, nullopt unless it is exactly what NiyetMetni writes for a record YeniNiyet can draw.
// NiyetBasi: whether a text is the beginning of one (or one whole, or empty): what a writer cut
// off leaves under the record's temporary name.
QByteArray NiyetMetni(const CiftNiyeti& niyet);
std::optional<CiftNiyeti> NiyetiCoz(const QByteArray& metin);
bool NiyetBasi(const QByteArray& metin);

// Writes the record of the folder `klasor`. False when it could not be written and synced, with
// the system's reason in `neden`; the record there before then stays as it was, unless only the
// folder's sync failed.
bool NiyetiYaz(const QString& klasor, const CiftNiyeti& niyet, QString* neden = nullptr);

// What a file of a swap holds, as its mark tells.
enum class Hal {
  Yok,        // no file where the swap found one
  Degismedi,  // as the swap found it: the mark it bore, or no file where there was none
  Eski,       // the swap's old mark: a file of the pair as it was when the swap began, a kept
              // file holding the pair's content
  Yeni,       // the new content
  Baska,      // anything else: another mark, the other file's, or no database SQLite can read
};

// Every file of a swap: the pair, the copies of the new content, the kept pair (Degismedi for
// the backup copy); nullopt for one that could not be read, `okunamayan` then saying why, naming
// the first, and `mesgul` whether that was another program's lock.
struct CiftHali {
  std::array<std::optional<Hal>, 2> hedef, yeni, saklanan;
  QString okunamayan;
  bool mesgul = false;
};

// One kind of the files of a swap in CiftHali: the pair, the copies, the kept pair.
using CiftDosyalari = std::array<std::optional<Hal>, 2> CiftHali::*;

// What the files of `klasor` hold for the swap `niyet`, read without writing anything where no
// journal lies beside them (db::ReadMark); with `bilinen`, only the files it holds nullopt for,
// the rest as it says (a file a run still holds the lock of would make the read wait).
CiftHali HaliOku(const QString& klasor, const CiftNiyeti& niyet, const CiftHali* bilinen = nullptr);

// What stood in the way of settling a swap.
enum class Engel {
  Yok,
  Surucu,   // a file the drive would not let be read or written (full, failing, write-protected)
  Program,  // another program holds a file
  Uymuyor,  // the files are in no state the swap leaves, or the record cannot be used
};

// What resolving a record did.
struct Cozum {
  bool vardi = false;        // there was a record
  bool yeni = false;         // the pair holds the new content; else as it was before the swap
  bool saklandi = false;     // Onceki: the kept pair holds the pair's content
  QString bildirim;          // what the user is told (empty when there was no record)
  Engel engel = Engel::Yok;  // after a failure
  std::optional<CiftNiyeti> niyet;  // the record, when it could be read
  bool geriYukleme = false;         // the record is a restore's, read or not
};

// Brings the swap of the folder `klasor` that `niyet` describes to one whole state, from `hal`,
// what its files hold: all new once the first file of the pair holds the new content (the second
// gets it from its copy beside it; a restore first keeps what that file holds, rows written into
// it since included, in its kept file), else all as it was (the old mark of a restore cut off
// between the pair's two marks taken back, and its kept pair made the pair's whole copy unless it
// is wholly as the swap found it). `tutulan`, when given, are copies of the new content into the
// pair's files that a run still holds, uncommitted, with their locks (each owning its source): a
// file's is committed rather than begun anew; they are let go before this returns. Then what the
// swap made goes, and the journals it left beside the pair and the kept pair, the record last. A
// state no swap leaves, or one that could not be read, changes nothing; a step that fails keeps
// the record. Fails with the message that says which file and why, what each file holds, and
// (`cozum->engel`) what stood in the way.
db::Status Yerlestir(const QString& klasor, const CiftNiyeti& niyet, CiftHali hal,
                     std::array<std::unique_ptr<db::Backup>, 2>* tutulan, Cozum* cozum);

// Settles the swap the record of `klasor` shows was cut off (HaliOku, then Yerlestir). Ok when
// there is no record (nothing is touched) or the pair is whole again; `cozum` says which. A record
// that is there but cannot be used (unreadable, not a plain file, damaged, written otherwise than
// this program writes it, or describing files the folder does not hold as its swap can have left
// them) changes nothing. Any failure keeps the record and says what each file holds; where the
// drive or another program stood in the way it also says what the user can do, else the caller
// does (the files are the user's to choose about).
db::Status YarimKalanDegisimiBitir(const QString& klasor, Cozum* cozum = nullptr);

// Gives up the cut-off swap of `klasor`: what it made beside the pair (the copies of the new
// content, a file it made that never got its content) goes, then its record; the pair and the
// kept pair stay as they are, but for a journal the swap left beside them, which goes. For a
// backup copy that writes the folder's pair anew. `giden`, when given, gets the bare names of the
// copies that were there and went (the record always goes).
db::Status DegisimiBirak(const QString& klasor, QStringList* giden = nullptr);

// Whether the pair of `klasor`, with no record beside it, bears marks of two swaps (or of one
// swap's two files put the wrong way round): then the lines that say so; nullopt for a pair of one
// swap, of none (no marks), or one a file of which is missing or cannot be read.
std::optional<QString> AyriCift(const QString& klasor);

// What taking the pair of a folder as it is does, at the user's word: worked out before the user
// is asked, so that the question says it, then done in this order, so that a cut-off anywhere
// leaves the question to be asked again or a pair the next restore takes: a whole kept pair
// copied into a backup folder of its own inside the folder (a restore afterwards writes the pair
// it replaces over the kept pair), never over a name that is there; with a record, ygs.mdb given
// dbs.mdb's mark (one write: no cut-off leaves the two apart), then the copies the cut-off swap
// left beside the pair removed, the record last; with none, the copies first (nothing else ties
// them to the pair), then the mark.
struct Kabul {
  int isaret = 0;         // dbs.mdb's mark, which ygs.mdb takes
  QString oncekiKlasor;   // the new folder the kept pair is copied into; empty: none
  bool oncesi = false;    // that pair is the state before a cut-off restore, as its record tells
  QStringList silinecek;  // the copies beside the pair that go, by full path
  bool kayit = false;     // a record goes, after them
};

// The Kabul of the pair of `klasor`, with its record where there is one, and with none the copies
// a swap's marks tell are its own. nullopt where the pair cannot be taken as it is, `red` then
// saying why: a file of it that holds no database (naming the copies beside it that hold its
// content) or cannot be read, or a record's name that a folder bears.
std::optional<Kabul> KabulPlani(const QString& klasor, QString* red);

// Removes from `klasor` the empty folder a cut-off "Evet" claimed the name of its kept pair's
// folder with (where no rename refuses to replace, the name is claimed before the folder is moved
// onto it), known for the program's own by the record written beside it before the claim, and
// that record, or what a cut-off left of it; a folder that holds anything, or that no such record
// names, is never touched. What cannot be removed stays, for the next start.
void KesikAlmalariKaldir(const QString& klasor);

// Takes the pair of `klasor` as it is, as `kabul` says. A failure says which file and why, having
// removed nothing of a record's swap unless ygs.mdb bears its mark.
db::Status CiftiKabulEt(const QString& klasor, const Kabul& kabul);

// The refusal of a record at `yol` that is there but cannot be used, for `neden`: nothing is
// touched.
QString KullanilamayanNiyetMesaji(const QString& yol, const QString& neden);

}  // namespace startup

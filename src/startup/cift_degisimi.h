#pragma once
// A pair of database files replaced both or neither, across a crash too. The step that swaps a
// pair writes its intent to a small marker file in the pair's own folder (written and synced under
// a temporary name, then renamed) before it makes its first file, and again before its first
// rename. The marker names nothing but that folder's fixed files, by bare name, each with what the
// swap found or made under it (size and a digest of the bytes, which any copy of the folder
// keeps), so a folder that is moved or copied still recovers its own pair and nothing else, and a
// marker is carried out only where the folder is in a state its swap can have left. The next start
// (for the program folder), or the next restore or backup (for a backup folder), finishes or
// undoes a swap the marker shows was cut off, before anything reads the pair. Without a marker
// nothing is removed: only a marker names a file as made by its swap.
#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

#include "platform/db/status.h"
#include "startup/dosya_adimlari.h"

namespace startup {

inline constexpr char kCiftDegisimi[] = "cift_degisimi.txt";

// One file of a pair, by bare name in the pair's folder: `yeni` (complete and verified) takes the
// name `hedef`; the file that bore it has the second name `ikinci` while the swap runs, which then
// becomes `saklanan` (a restore's kept file) or goes (the backup copies; `saklanan` empty).
struct Degisim {
  QString yeni, hedef, ikinci, saklanan;
};

// What becomes of the pair that is replaced.
enum class Saklama {
  Onceki,  // kept as `saklanan` (a restore's ygs.onceki.mdb, dbs.onceki.mdb), replacing the
           // kept pair of the swap before only once the new pair is in place
  Eski,    // removed once the new pair is in place (the backup copies)
};

// The only names a swap uses: ygs.mdb then dbs.mdb, each new file as "<hedef>.yeni", the file it
// replaces as "ygs.onceki.mdb.yeni" then "ygs.onceki.mdb" (Onceki) or as "ygs.mdb.eski.yeni"
// (Eski), and so for dbs.
std::array<Degisim, 2> CiftAdlari(Saklama saklama);

// Where a swap stands.
enum class Evre {
  Kopya,  // the new files are being copied in; nothing else is made or renamed yet
  Ileri,  // both new files are complete and verified; they are being put in place
  Geri,   // the swap is being undone: each file in place gets its old one back, the second first
};

// What the swap found or made under the names of one file of the pair; nullopt: no file. While
// copying (Kopya) nothing is known yet: what the files hold is taken while the copies are written
// and recorded with the next stage, and a Kopya marker's prints are not looked at. `saklanan` is
// a restore's earlier kept file.
struct DosyaNiyeti {
  std::optional<DosyaIzi> yeni, hedef, saklanan;
};

struct CiftNiyeti {
  Saklama saklama = Saklama::Onceki;
  Evre evre = Evre::Kopya;
  std::array<DosyaNiyeti, 2> dosyalar{};
};

// The marker's text, one fact a line; and the intent of a marker's text, nullopt unless the text
// is exactly what NiyetMetni writes (CiftAdlari's names only).
QByteArray NiyetMetni(const CiftNiyeti& niyet);
std::optional<CiftNiyeti> NiyetiCoz(const QByteArray& metin);

// Writes the marker of the folder `klasor`, replacing the one there. False when it could not be
// written and synced; the marker there before then stays as it was.
bool NiyetiYaz(const QString& klasor, const CiftNiyeti& niyet);

// Removes the marker and writes the folder to the disk. False when the marker is still there.
bool NiyetiSil(const QString& klasor);

// Undoes a swap none of whose new files holds its `hedef` (Kopya; Ileri before the first rename;
// Geri once every file is back): the second names go, then the new files, then the marker.
// False when one of them could not be removed; the marker then stays.
bool DegisimiBirak(const QString& klasor, const CiftNiyeti& niyet);

// A step of the undo, the marker saying Geri: the `hedef` of file `i` (0: ygs.mdb, 1: dbs.mdb),
// which holds its new file, gets its old file back from its second name, or goes when there was
// none. False when that could not be done or did not reach the disk.
bool GeriKoy(const QString& klasor, const CiftNiyeti& niyet, size_t i);

// The last steps of a swap whose both new files are in place: each replaced file takes the kept
// file's name (Onceki; a restore's program folder always held both) or goes (Eski), then the
// marker goes. Fails naming the file it could not put in place,
// the marker kept, so that the next start does the rest.
db::Status CiftiTamamla(const QString& klasor, const CiftNiyeti& niyet);

// "<yol> ... kullanılamıyor" with `neden` on the next line and what it means for the pair.
QString KullanilamayanNiyetMesaji(const QString& yol, const QString& neden);

// Resolves the swap the marker of `klasor` records. The pair becomes all new once the first new
// file has taken its name (the second one was verified before the marker said so), all old
// otherwise or when the marker says Geri; then the files the swap made on its way go, the marker
// last. While the marker stands the program has not opened a new file, so a journal beside one
// (-wal, -shm) is another program's, written for the file it replaced: such a swap is undone,
// which puts the journal beside its own file again, and where it can no longer be undone nothing
// is touched. Ok when there is no marker (nothing is touched then) or the swap is resolved. A
// marker that is there but cannot be used (unreadable, not a plain file, damaged, naming other
// files, or describing files the folder does not hold as its swap can have left them) changes
// nothing: the result fails with KullanilamayanNiyetMesaji. Fails too naming the file it could not
// put in place, the marker kept.
db::Status YarimKalanDegisimiBitir(const QString& klasor);

}  // namespace startup

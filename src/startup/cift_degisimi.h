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

// What a file holds, as any copy of it keeps it.
struct DosyaIzi {
  qint64 boyut = 0;
  QByteArray ozet;  // SHA-1 of its bytes
  friend bool operator==(const DosyaIzi&, const DosyaIzi&) = default;
};

// The print of the plain file at `yol` (a link is not followed). nullopt when nothing plain can
// be read there; `neden`, when given, then says why.
std::optional<DosyaIzi> IziniAl(const QString& yol, QString* neden = nullptr);

// Where a swap stands.
enum class Evre {
  Kopya,  // the new files are being copied in; nothing else is made or renamed yet
  Ileri,  // both new files are complete and verified; they are being put in place
  Geri,   // the second new file could not take its name; the first one's old file goes back
};

// What the swap found or made under the names of one file of the pair; nullopt: no file (for
// `yeni` while copying: not known yet). `saklanan` is a restore's earlier kept file.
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
// Geri once the first file is back): the second names go, then the new files, then the marker.
// False when one of them could not be removed; the marker then stays.
bool DegisimiBirak(const QString& klasor, const CiftNiyeti& niyet);

// The undo's first step, the marker saying Geri: the first `hedef` gets its old file back from
// its second name, or goes when there was none. False when that could not be done.
bool IlkiniGeriKoy(const QString& klasor, const CiftNiyeti& niyet);

// The last steps of a swap whose both new files are in place: each replaced file takes the kept
// file's name (Onceki; a restore's program folder always held both) or goes (Eski), then the
// marker goes. Fails naming the file it could not put in place,
// the marker kept, so that the next start does the rest.
db::Status CiftiTamamla(const QString& klasor, const CiftNiyeti& niyet);

// "<yol> ... kullanılamıyor" with `neden` on the next line and what it means for the pair.
QString KullanilamayanNiyetMesaji(const QString& yol, const QString& neden);

// Resolves the swap the marker of `klasor` records. The pair becomes all new once the first new
// file has taken its name (the second one was verified before the marker said so), all old
// otherwise; then the files the swap made on its way go, the marker last. Ok when there is no
// marker (nothing is touched then) or the swap is resolved. A marker that is there but cannot be
// used (unreadable, not a plain file, damaged, naming other files, or describing files the folder
// does not hold as its swap can have left them) changes nothing: the result fails with
// KullanilamayanNiyetMesaji. Fails too naming the file it could not put in place, the marker kept.
db::Status YarimKalanDegisimiBitir(const QString& klasor);

}  // namespace startup

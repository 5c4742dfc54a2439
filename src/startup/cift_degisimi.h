#pragma once
// A pair of database files replaced both or neither, across a crash too. Before its first
// rename, the step that swaps a pair writes its intent to a small marker file in the pair's own
// folder (written and synced under a temporary name, then renamed). The marker names nothing but
// that folder's fixed files, by bare name, so a folder that is moved or copied still recovers its
// own pair and nothing else. The next start (for the program folder), or the next restore or
// backup (for a backup folder), finishes or undoes a swap the marker shows was cut off, before
// anything reads the pair.
#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

#include "platform/db/status.h"

namespace startup {

inline constexpr char kCiftDegisimi[] = "cift_degisimi.txt";

// One file of a pair, by bare name in the pair's folder: `yeni` (complete and verified) takes the
// name `hedef`; the file that bore it is kept as `saklanan` + ".yeni" while the swap runs.
struct Degisim {
  QString yeni, hedef, saklanan;
};

// What becomes of the pair that is replaced.
enum class Saklama {
  Onceki,  // kept as `saklanan` (a restore's ygs.onceki.mdb, dbs.onceki.mdb), replacing the
           // kept pair of the swap before only once the new pair is in place
  Eski,    // removed once the new pair is in place (the backup copies)
};

// The only names a swap uses: ygs.mdb then dbs.mdb, each new file as "<hedef>.yeni", the file it
// replaces kept as "ygs.onceki.mdb" (Onceki) or "ygs.mdb.eski" (Eski), and so for dbs.
std::array<Degisim, 2> CiftAdlari(Saklama saklama);

struct CiftNiyeti {
  Saklama saklama = Saklama::Onceki;
  std::array<bool, 2> vardi{};  // whether each `hedef` was there before
  bool geriAliniyor = false;    // the second rename failed; the first is being undone
};

// The marker's text, one fact a line; and the intent of a marker's text, nullopt unless the text
// is exactly what NiyetMetni writes (CiftAdlari's names only).
QByteArray NiyetMetni(const CiftNiyeti& niyet);
std::optional<CiftNiyeti> NiyetiCoz(const QByteArray& metin);

// Writes the marker of the folder `klasor`, replacing the one there. False when it could not be
// written and synced; no marker is left then.
bool NiyetiYaz(const QString& klasor, const CiftNiyeti& niyet);

// Removes the marker and writes the folder to the disk. False when the marker is still there.
bool NiyetiSil(const QString& klasor);

// The last steps of a swap whose both new files are in place: each kept file takes its name
// (Onceki) or goes (Eski), then the marker goes. Fails naming the file it could not put in place,
// the marker kept, so that the next start does the rest.
db::Status CiftiTamamla(const QString& klasor, const CiftNiyeti& niyet);

// Removes what a swap of `klasor` makes on its way and a run cut off before its marker existed,
// or after it was removed, leaves: the new files not yet renamed, the current files' second
// names, the marker's temporary file. Kept files of an earlier swap stay.
void DegisimArtiklariniSil(const QString& klasor);

// "<yol> ... kullanılamıyor" with `neden` on the next line and what it means for the pair.
QString KullanilamayanNiyetMesaji(const QString& yol, const QString& neden);

// Resolves the swap the marker of `klasor` records. The pair becomes all new when both new files
// are in place or the one not yet renamed is still there (it was verified before the marker was
// written), all old otherwise; then the files the swap made on its way go, the marker last.
// Without a marker, only DegisimArtiklariniSil. Ok when there is no marker or the swap is
// resolved. A marker that is there but cannot be used (unreadable, not a plain file, damaged,
// naming other files) changes nothing: the result fails with KullanilamayanNiyetMesaji. Fails
// too naming the file it could not put in place, the marker kept.
db::Status YarimKalanDegisimiBitir(const QString& klasor);

}  // namespace startup

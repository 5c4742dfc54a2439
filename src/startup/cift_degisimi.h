#pragma once
// A pair of database files replaced both or neither, across a crash too. Before its first
// rename, the step that swaps a pair writes its intent to a small marker file in the program
// folder (written and synced under a temporary name, then renamed); the next start, before any
// database is opened, finishes or undoes a swap the marker shows was cut off and removes what it
// left lying.
#include <QString>
#include <array>

#include "platform/db/status.h"

namespace startup {

inline constexpr char kCiftDegisimi[] = "cift_degisimi.txt";

// One file of a pair: `yeni` (complete and verified, in the folder of `hedef`) takes the name
// `hedef`; the file that bore it is kept as `saklanan` first (through `saklanan` + ".yeni").
struct Degisim {
  QString yeni, hedef, saklanan;
};

struct CiftNiyeti {
  std::array<Degisim, 2> cift;
  std::array<bool, 2> vardi{};  // whether each `hedef` was there before
  bool saklananKalsin = false;  // the kept files stay after a success
  bool geriAliniyor = false;    // the second rename failed; the first is being undone
};

// Writes the marker of the program folder `programKlasoru`, replacing the one there. False when
// it could not be written and synced; no marker is left then.
bool NiyetiYaz(const QString& programKlasoru, const CiftNiyeti& niyet);

// Removes the marker and writes the folder to the disk. False when the marker is still there.
bool NiyetiSil(const QString& programKlasoru);

// Resolves the swap a marker of `programKlasoru` records. The pair becomes all new when both new
// files are in place or the one not yet renamed is still there (it was verified before the
// marker was written), all old otherwise; then the files the swap made on its way go (the kept
// ones too, unless the swap was to keep them and finished), and the marker last. Ok when there is
// no marker or the swap is resolved, also when the pair's folder is gone (a removed backup
// drive: the marker waits for it). Fails naming the file it could not put in place, the marker
// kept for the next start.
db::Status YarimKalanDegisimiBitir(const QString& programKlasoru);

}  // namespace startup

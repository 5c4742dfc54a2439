#pragma once
// A read sheet as the answer key of its booklet: the answers on the check screen become the key
// fields of that booklet in the exam's key row (found by its exam number, added when missing),
// without a window. ÖSS also rewrites its working key row with the keys and the exam's question
// counts; DBS copies its five keys into its working key row.
#include <QString>
#include <array>
#include <functional>

#include "platform/db/status.h"
#include "sheets/kontrol_tanimi.h"

namespace db {
class Recordset;
}

namespace sheets {

// The 21 question counts of the ÖSS working key row, in the order written.
inline constexpr std::array<const char*, 21> kOssSoruAlanlari = {
    "MatSS", "geoss", "fizikss", "kimyass", "biyoss", "TurSS", "tarss", "Cogss", "felss", "Mat2", "Geo2",
    "fiz2",  "kim2",  "biy2",    "Tur2",    "Cog2",   "Psi2",  "Tar2",  "Ucog2", "Sos2",  "Man2"};
// The exam context's counts for those fields (SoruMat ... SoruMan2), as whole numbers.
using OssSoruSayilari = std::array<int, 21>;

// The booklet letters a type accepts: ÖSS, YGS and DBS "ABCDE", SBS "AB".
bool KitapcikGecerli(KagitTuru tur, const QString& kitapcik);

// Where the keys go. `gecici` is the working key row's table (ÖSS, DBS); null skips it, and a
// working table without a row is left alone.
struct AnahtarHedefi {
  db::Recordset* cevap = nullptr;
  db::Recordset* gecici = nullptr;
  OssSoruSayilari sorular{};  // ÖSS only
};

// Writes the key of booklet `kitapcik` for `sinavNo` from the screen's boxes (`kutu(no)` gives
// the text of box `no`). The caller has checked the booklet and that the exam number is not
// empty. Returns the first failure; the working row is written only after the key row is stored.
db::Status AnahtarYaz(KagitTuru tur, const QString& sinavNo, const QString& kitapcik,
                      const std::function<QString(int)>& kutu, AnahtarHedefi hedef);

}  // namespace sheets

#pragma once
// A read sheet as the answer key of its booklet: the answers on the check screen become the key
// fields of that booklet in the exam's key row (found by its exam number, added when missing),
// without a window. LYS and TANI store each answer block in the key of its subject. ÖSS also rewrites its working key row with the keys and the exam's question
// counts; DBS copies its five keys into its working key row.
#include <QString>
#include <functional>

#include "platform/db/status.h"
#include "sinav/sinav_turu.h"

namespace db {
class Recordset;
}
namespace sinav {
class SoruSayilari;
}

namespace sheets {

// The booklet letters a type accepts: SBS and TANI "AB", every other type "ABCDE".
bool KitapcikGecerli(sinav::SinavTuru tur, const QString& kitapcik);

// Where the keys go. `gecici` is the working key row's table (ÖSS, DBS); null skips it, and a
// working table without a row is left alone.
struct AnahtarHedefi {
  db::Recordset* cevap = nullptr;
  db::Recordset* gecici = nullptr;
  // ÖSS: the exam context's question counts; the working row takes those of the sub-tests of
  // sinav::SoruSayisiTablosu(OSS), in whole numbers (0 for each when null).
  const sinav::SoruSayilari* sorular = nullptr;
};

// Writes the key of booklet `kitapcik` for `sinavNo` from the screen's boxes (`kutu(no)` gives
// the text of box `no`) for any type; a type without keys fails, writing nothing. The
// caller has checked the booklet and that the exam number is not empty. Returns the first
// failure; the working row is written only after the key row is stored.
db::Status AnahtarYaz(sinav::SinavTuru tur, const QString& sinavNo, const QString& kitapcik,
                      const std::function<QString(int)>& kutu, AnahtarHedefi hedef);

}  // namespace sheets

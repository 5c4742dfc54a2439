#pragma once
// The per-type sections of the exam-number confirmation: copy the current exam's constants and
// keys into the exam context and rewrite the type's working key row (ÖSS `gecicicevap`, SBS
// `gecicicevapf` when both its rows exist, DBS `gecicicevap` of dbs.mdb). YGS, LYS and TANI write
// no working row. A missing row or recordset changes what the type's rules say and nothing else;
// nothing here shows a message.
#include "sinav/sinav_baglami.h"
#include "sinav/sinav_turu.h"

namespace startup {
struct Oturum;
}
namespace db {
class Recordset;
}

namespace sinav {

// Runs the section of `tur` for the exam number already stored in `baglam.SinavNo(tur)`.
void BaglamYukle(startup::Oturum& oturum, SinavBaglami& baglam, SinavTuru tur);

// Copies every question count of `tur` from the constants row `satir` stands on into `baglam`,
// by the rules the confirmation applies, and for ÖSS into the count fields of the working key
// row (its keys stay); a constants form calls it after a save, so that what prints next carries
// the stored counts. False when the ÖSS working row is missing or could not be stored.
bool SoruSayilariniYukle(startup::Oturum& oturum, db::Recordset& satir, SinavBaglami& baglam,
                         SinavTuru tur);

}  // namespace sinav

#pragma once
// "Soru Analizleri" → "Öğrenci": every student's answers printed under the key of the student's
// booklet, with the right, wrong and blank counts of each section. PreFrekOgr (report FrekOgr)
// for the ÖSS exam, on `oss<no>` in storage order with the working key row `gecicicevap`;
// PreFrekOgrF (report FrekOgrF) for the Fen/SBS exam, on `fen<no>` in the sort index's order
// with `gruplar` for the group names. Both open ygs.mdb and only read.
#include <QString>
#include <optional>

#include "platform/report/preview_window.h"
#include "reports/siralama_secimi.h"

namespace shell {
class Kabuk;
}
namespace sinav {
class SinavBaglami;
enum class SinavTuru;
}  // namespace sinav

namespace raporlar {

class RaporMenusu;

// The message of a preview whose companion table `tablo` is missing: the not-evaluated message
// with the table named on a second line.
QString EksikTabloMesaji(const QString& tablo);

// What the preview of `tur` binds and sets; nullopt for a type other than ÖSS and SBS. The ÖSS
// report takes `secimler.SecimFormulu` as its record selection ("" prints every student).
std::optional<report::PreviewFacts> OgrenciCevaplariBilgileri(sinav::SinavTuru tur,
                                                              const sinav::SinavBaglami& baglam,
                                                              const RaporSecimleri& secimler,
                                                              const QString& programKlasoru);

// The command SoruAnaliziOgrenci: hourglass, the type's sort choice of `menu`, the preview (an
// open one comes to the front unchanged), then the normal pointer. Any other type: nothing.
void SoruAnaliziOgrenci(shell::Kabuk& kabuk, RaporMenusu& menu);

}  // namespace raporlar

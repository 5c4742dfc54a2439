#pragma once
// The SBS printed-form cards of the Fen and SBS frame, each in its preview window on `fen<no>`
// of ygs.mdb in the sort index's order with the group names of `gruplar`:
//  - PreKarneFenMatbu: KarneFenMatbu, the new type; the viewer asks for UstDeger and
//    IkinciKarne and the card aligns itself to them (reports/kart_hizasi.h);
//  - PreKarneFM: KarneFen4, the old type, whose band never moves; the preview asks for the top
//    margin instead;
//  - PreKarneFenMatbuTek: KarneFenMatbuTek, the new type with the student's topic results of
//    `Madde<no>` (index "Bir") and `Konular` (index "E_GrNo") in its subreport. The band
//    reaches down to the last topic row when that lies below the typed height, so a long topic
//    table never runs into the next card; the rows fill the stock's topic frame in two blocks,
//    and only those past it go on to a further form, in its topic frame, under the name.
// Every one reads the SBS values of the exam context as they are at the call: the SBS exam
// number, institution, date and the SBS copy of the question counts, whichever type was
// confirmed last. A missing `fen<no>` or sort index gives the not-evaluated message; a missing
// companion table the same message with the table's name on a second line. No window then.
#include <QString>
#include <optional>
#include <vector>

#include "platform/report/preview_window.h"
#include "reports/kart_hizasi.h"
#include "reports/siralama_secimi.h"

namespace shell {
class Kabuk;
}
namespace sinav {
class SinavBaglami;
}

namespace raporlar {

class RaporMenusu;

enum class SbsMatbuKarne {
  YeniTip,       // PreKarneFenMatbu: KarneFenMatbu
  EskiTip,       // PreKarneFM: KarneFen4
  MaddeAnalizi,  // PreKarneFenMatbuTek: KarneFenMatbuTek
};

// The window's name and the definition it shows.
QString SbsMatbuKarnePenceresi(SbsMatbuKarne karne);
QString SbsMatbuKarneTanimi(SbsMatbuKarne karne);

// The old type's top margin from the answer to its prompt (nullopt: cancelled): the number the
// answer begins with (text::Val), used when strictly between 50 and 250, else 113; rounded half
// to even. An empty, cancelled or non-numeric answer gives 113.
int EskiTipUstKenari(const std::optional<QString>& cevap);

// What the preview binds and sets for the SBS exam of `baglam` in the sort of `secimler`; the
// old type's own steps ask for the top margin ("Üst kenar boşluğunu giriniz (50'den büyük 250'den
// küçük)", proposed "113") and set it on the report.
report::PreviewFacts SbsMatbuKarneBilgileri(SbsMatbuKarne karne, const sinav::SinavBaglami& baglam,
                                            const RaporSecimleri& secimler,
                                            const QString& programKlasoru);

// Opens the preview (an open one comes to the front unchanged); nullptr after the message when a
// table is missing, and when the program carries no definition for the card.
report::PreviewWindow* SbsMatbuKarneGoster(SbsMatbuKarne karne, const sinav::SinavBaglami& baglam,
                                           const RaporSecimleri& secimler,
                                           const QString& programKlasoru);

// The alignment of the two new-type cards, as data: carriers Field102 (offset) and Field104
// (band height) of Section3, and the 126 moved objects (Field1 to Field86, Field102, Field104,
// Text1 to Text32, Text36 to Text41), no template. The old type's rule does nothing.
const std::vector<KartHizasi>& SbsMatbuKarneHizalari();

// Registers the alignment of the three cards (once; later calls change nothing).
void SbsMatbuKarneHizalariniKaydet();

// Registers the alignment and, for each card whose definition the program carries, its
// window with the menu, reading the Kabuk's context and the shared sort choice when its button
// runs it. A card without a definition stays unregistered, so its button does nothing.
void SbsMatbuKarneleriniKaydet(RaporMenusu& menu, shell::Kabuk& kabuk);

}  // namespace raporlar

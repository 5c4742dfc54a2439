#pragma once
// The half-page printed-form cards, two to an A4 sheet: KarneYGSyarimMatbu and
// KarneLYS1yarimMatbu to KarneLYS4yarimMatbu. Their alignment is the card alignment
// (reports/kart_hizasi.h) with a record-number carrier: an odd card's band takes the typed
// IkinciKarne, an even card's 7432 twips, and every object of the card moves by UstDeger.
//
// The LYS cards' previews PreKarneLYS1yarimMatbu to PreKarneLYS4yarimMatbu open from the LYS
// chooser, window-modal to it. The YGS card's preview is with the other YGS previews
// (reports/ygs_onizlemeleri.h).
#include <QString>
#include <vector>

#include "platform/report/preview_window.h"
#include "reports/kart_hizasi.h"
#include "reports/siralama_secimi.h"

class QWidget;

namespace shell {
class Kabuk;
}

namespace sinav {
class SinavBaglami;
}

namespace raporlar {

class RaporMenusu;

const std::vector<KartHizasi>& YarimMatbuKarneHizalari();

// Registers the alignment of the five cards (once; later calls change nothing).
void YarimMatbuKarneleriniKaydet();

// "PreKarneLYS<lys>yarimMatbu" and "KarneLYS<lys>yarimMatbu", lys 1..4.
QString LysYarimKarnePenceresi(int lys);
QString LysYarimKarneTanimi(int lys);

// What the preview of LYS type `lys` (1..4) binds and sets: lys<k><no> of ygs.mdb in the
// sort index of `secimler` as report table 1, the institution, the type's own question counts
// as the context holds them and the date, and the selection formula the secimler hold.
report::PreviewFacts LysYarimKarneBilgileri(int lys, const sinav::SinavBaglami& baglam,
                                            const RaporSecimleri& secimler,
                                            const QString& programKlasoru);

// Opens the preview window-modal to `sahip` (modeless without one), or brings an open one to
// the front; nullptr after the not-evaluated message when the table or the sort index is
// missing, and when the program does not carry the card's definition or lys is not 1..4.
report::PreviewWindow* LysYarimKarneGoster(int lys, const sinav::SinavBaglami& baglam,
                                           const RaporSecimleri& secimler,
                                           const QString& programKlasoru, QWidget* sahip);
// The same with the Kabuk's context and the shared sort choice.
report::PreviewWindow* LysYarimKarneAc(shell::Kabuk& kabuk, int lys, QWidget* sahip);

// Registers "PreKarneLYS1yarimMatbu" .. "PreKarneLYS4yarimMatbu" with the menu, each only once
// its definition is there; each opens over the window active when it runs (the chooser).
void LysYarimKarneleriniKaydet(RaporMenusu& menu, shell::Kabuk& kabuk);

}  // namespace raporlar

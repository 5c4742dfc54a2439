#pragma once
// The general lists of the four LYS types (PreListeL1DYN..PreListeL4DYN showing
// ListeL1DYN..ListeL4DYN): the results table `lys<k><no>` of ygs.mdb in the sort index's order,
// bound alone as report table 1, whose fields the definitions read by position. The chooser
// LYSKarneler opens them modal to itself.
//
// Every one reads the LYS values of the exam context as they are at the call: the type's exam
// number, institution and date.
#include <QString>

#include "platform/report/preview_window.h"
#include "reports/siralama_secimi.h"

class QWidget;

namespace sinav {
class SinavBaglami;
}

namespace raporlar {

// The window ("PreListeL3DYN") and the definition ("ListeL3DYN") of type `lys` (1..4).
QString LysListePenceresi(int lys);
QString LysListeTanimi(int lys);

// "<date> Tarihinde yapılan <number, trimmed> numaralı LYS<k> Sınavı".
QString LysBasligi(const sinav::SinavBaglami& baglam, int lys);

// The chooser's sort: "Adı Soyadı" the index Adi, "Öğrenci No" DERNO; any other text leaves
// SiralamaAlani as it was. SiralamaBasligi takes the text whatever it is.
void SiralaLys(const QString& metin, RaporSecimleri& secimler);

// What the list of type `lys` binds and sets; the window is modal to its opener.
report::PreviewFacts LysListeBilgileri(int lys, const sinav::SinavBaglami& baglam,
                                       const RaporSecimleri& secimler,
                                       const QString& programKlasoru);

// Opens the list owned by `sahip`; nullptr after the not-evaluated message when `lys<k><no>`
// or the sort index is missing (and for a type outside 1..4, without a message).
report::PreviewWindow* LysListeGoster(int lys, const sinav::SinavBaglami& baglam,
                                      const RaporSecimleri& secimler,
                                      const QString& programKlasoru, QWidget* sahip);

}  // namespace raporlar

#pragma once
// The preview windows of the YGS lists and report cards: what each binds, which texts it sets
// and which report definition it shows, as facts for the preview-window template, and their
// entries in the report menu's registry under the names Frame19's buttons ask for.
//
// Every one reads the YGS values of the exam context as they are at the call: the YGS exam
// number, institution, date and the YGS copy of the question counts, whichever type was
// confirmed last.
#include <QString>

#include "platform/report/preview_window.h"
#include "reports/siralama_secimi.h"

namespace shell {
class Kabuk;
}

namespace sinav {
class SinavBaglami;
}

namespace raporlar {

class RaporMenusu;

enum class YgsListe {
  Genel,         // PreListeYGS: ListeYGS
  TumDersler,    // PreTum3YGS: CryTum3YGS
  AnaDersler,    // PreTum4YGS / PreTum4YGSgr: CryTum4YGS, CryTum4YGSgr
  AnaDersler12,  // preListeYGS12: ListeYGS12
  AnaDersler34,  // preListeYGS34: ListeYGS34
  AnaDersler56,  // preListeYGS56: ListeYGS56
};

enum class YgsKarne {
  A4,            // PreKarneYGS: KarneYGS
  A5,            // PreKarneYGSyarim: KarneYGSyarim
  A5AnaDersler,  // PreKarneYGSyarim2: KarneYGSyarim2
  A4Madde,       // PreKarneYGSMadde: KarneYGSMadde, with the topic subreport
  A4MaddeMatbu,  // PreKarneYGSMaddeMatbu: KarneYGSMaddeMatbu, with the topic subreport
  A5Matbu,       // PreKarneYGSyarimMatbu: KarneYGSyarimMatbu (printed-form card)
};

// "<date> Tarihinde yapılan <number, trimmed> numaralı YGS Deneme Sınavı".
QString YgsBasligi(const sinav::SinavBaglami& baglam);

// Window and definition name of a card.
QString YgsKarneTanimi(YgsKarne karne);

// What each preview binds and sets, for the YGS exam of `baglam` in the sort of `secimler`.
// `gruplu` only counts for AnaDersler, the one list with a grouped twin; under a rank within the
// group (gder<k>) the twin takes the class-first index of that rank (GYGS<k>), so each class
// stands whole over its averages.
report::PreviewFacts YgsListeBilgileri(YgsListe liste, bool gruplu,
                                       const sinav::SinavBaglami& baglam,
                                       const RaporSecimleri& secimler,
                                       const QString& programKlasoru);
// The cards take the selection formula the secimler hold. The topic cards bind MaddeY<no>
// (index "Bir") and KonularY (index "E_GrNo") to their subreport after the error test: a
// missing topic table prints the cards without topics and no message.
report::PreviewFacts YgsKarneBilgileri(YgsKarne karne, const sinav::SinavBaglami& baglam,
                                       const RaporSecimleri& secimler,
                                       const QString& programKlasoru);

// Open the preview (or bring an open one to the front); nullptr after the not-evaluated
// message when ygs<no> or the sort index is missing, and for a card whose definition the
// program does not carry.
report::PreviewWindow* YgsListeGoster(YgsListe liste, bool gruplu,
                                      const sinav::SinavBaglami& baglam,
                                      const RaporSecimleri& secimler,
                                      const QString& programKlasoru);
report::PreviewWindow* YgsKarneGoster(YgsKarne karne, const sinav::SinavBaglami& baglam,
                                      const RaporSecimleri& secimler,
                                      const QString& programKlasoru);

// Registers the YGS previews with the menu; each reads the Kabuk's context and the shared sort
// choice when its button runs it. PreKarneYGSyarimMatbu only once its definition is there.
void YgsOnizlemeleriniKaydet(RaporMenusu& menu, shell::Kabuk& kabuk);

}  // namespace raporlar

#pragma once
// The SBS report cards of the Fen and SBS frame, each in its own preview window on `fen<no>` of
// ygs.mdb: the card "Kar&ne (Fen Ağırlıklı)" (PreKarneF: KarneFen3), the card of the total
// weighting (PreKarneF6: KarneFen6) and the detailed card of the multi-exam chooser
// (PreKarneDetayF: KarneFen), which sets the current exam beside up to three earlier ones.
//
// Every card reads the SBS values of the exam context as they are at the call: the SBS exam
// number, institution, date and the SBS copy of the question counts, whichever type was
// confirmed last.
#include <QString>
#include <utility>
#include <vector>

#include "platform/report/preview_window.h"
#include "reports/siralama_secimi.h"

namespace shell {
class Kabuk;
}
namespace sinav {
class SinavBaglami;
class SoruSayilari;
}  // namespace sinav

namespace raporlar {

class RaporMenusu;

enum class SbsKarne {
  Fen,     // PreKarneF: KarneFen3, in the sort of the frame
  Toplam,  // PreKarneF6: KarneFen6, in the sort of the frame
  Detay,   // PreKarneDetayF: KarneFen, in the stored order, with the earlier exams
};

QString SbsKarnePenceresi(SbsKarne karne);
QString SbsKarneTanimi(SbsKarne karne);

// The card header set: Text36..Text39 (Fen, Matematik, Türkçe, Sosyal counts), Text40
// (institution), Text41 (date), in this order.
std::vector<std::pair<QString, QString>> SbsKarneBasliklari(const sinav::SinavBaglami& baglam);

// The total question count of PreKarneF6: the leading numbers of the five SBS counts summed
// (an empty or non-numeric count is 0), written without blanks: "90".
QString ToplamSoruSayisi(const sinav::SoruSayilari& soru);

// The not-evaluated message with the companion table's name on its second line.
QString EslikTablosuMesaji(const QString& tablo);
// "<no> nolu sınav değerlendirilmemiş. ...": an earlier exam of the detailed card.
QString OncekiSinavMesaji(const QString& sinavNo);

// What the preview binds and sets. Fen and Toplam bind `fen<no>` in the sort of `secimler` and
// "gruplar"; Detay binds `fen<no>` as stored, the three slots of baglam.OncekiSinavNo (an empty
// slot its placeholder gecicioss1..3), "Gruplar" and "sabit1". Any of them missing: its message
// and no window.
report::PreviewFacts SbsKarneBilgileri(SbsKarne karne, const sinav::SinavBaglami& baglam,
                                       const RaporSecimleri& secimler,
                                       const QString& programKlasoru);

// Opens the preview (an open one comes to the front unchanged); nullptr after the message.
report::PreviewWindow* SbsKarneGoster(SbsKarne karne, const sinav::SinavBaglami& baglam,
                                      const RaporSecimleri& secimler,
                                      const QString& programKlasoru);

// Registers PreKarneF and PreKarneF6 with the menu, reading the exam context and the shared
// sort values when a button opens one. The detailed card is opened by its chooser.
void SbsKarneleriniKaydet(RaporMenusu& menu, shell::Kabuk& kabuk);

}  // namespace raporlar

#pragma once
// The lists of every exam of a type, per student and per class: the history tables `ossgenel`
// (ÖSS) and `fengenel` (SBS) rebuilt from the results tables of the exams that the type's
// constants table lists, in date order, and the four previews that list them (PreListe2,
// PreListe3, PreListe2F, PreListe3F).
#include <QString>

#include "platform/report/preview_window.h"
#include "sinav/sinav_turu.h"

namespace shell {
class Kabuk;
}
namespace startup {
struct Oturum;
}

namespace raporlar {

// What a rebuild gives: done, or the step that failed, naming its table ("oss12 okunamadı").
struct GecmisSonucu {
  bool tamam = true;
  QString adim;
};

// Rebuilds the history table of `tur` (ÖSS or SBS) on the session's ygs.mdb, in one transaction:
// the previous history is replaced only when every row of every exam was copied, and a failure
// rolls everything back. Exams come in the order of the constants table's index TARIH (which
// stays its current index); an exam listed without a results table is skipped, and there is no
// limit on their number. The SBS history is dropped and created anew inside the transaction;
// TabloFengenel is released before and reopened afterwards on the table that stands, committed
// or rolled back. Any other type: nothing happens, done.
GecmisSonucu TumSinavlarTablosunuKur(startup::Oturum& oturum, sinav::SinavTuru tur);

// "Tüm sınavlar listesi hazırlanamadı: <adim>." and "Önceki liste değiştirilmedi." on two lines.
QString TumSinavlarHataMesaji(const QString& adim);

// The history holds no exam after a rebuild: none of the exams listed is evaluated.
QString GecmisteSinavYokMesaji();
// The history was never rebuilt (or holds no exam): what a report of it needs first.
QString GecmisHazirlanmamisMesaji();

// The preview of the history of `tur` (ÖSS or SBS), per class when `grupBazinda`; an empty
// history gives GecmisteSinavYokMesaji and no window.
report::PreviewFacts TumSinavlarBilgileri(sinav::SinavTuru tur, bool grupBazinda,
                                          const QString& kurumOSS, const QString& programKlasoru);

// ogrbaztum_Click, and with `grupBazinda` grbbaz_tum_Click: clears the status line, rebuilds the
// history of the active type and opens its preview; after a failed rebuild the message and no
// preview. Types other than ÖSS and SBS: nothing at all.
void TumSinavlarListesiAc(shell::Kabuk& kabuk, bool grupBazinda);

}  // namespace raporlar

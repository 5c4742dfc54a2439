#pragma once
// The SBS lists of one subject, for the subject Combo11 of Frame7 names: the single-subject list
// PreTekDersListeFT (right, wrong and net per class, TekDersListeFT/FM/FF/FS) and the unit list
// PreListeFFen (the subject's counts, points, rank and its three units under the unit names of
// the exam's sabit1 row, ListeFTur/FMat/FSos/F1UnitF), each on `fen<no>` of ygs.mdb in the sort
// index's order. The subject is read when the window opens; an open window keeps its subject.
#include <QString>
#include <optional>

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

enum class DersListesi {
  TekDers,   // PreTekDersListeFT
  Uniteler,  // PreListeFFen
};

// The window's name ("PreTekDersListeFT", "PreListeFFen").
QString DersListesiPenceresi(DersListesi liste);
// The definition for the subject `ders` ("Fen Bilgisi", "Matematik", "Türkçe", "Sosyal
// Bilgiler", matched whole, case and blanks included); empty for any other text.
QString DersListesiTanimi(DersListesi liste, const QString& ders);

// What the preview binds and sets for the exam of `baglam` in the sort of `secimler`; nullopt
// when `ders` names no subject.
std::optional<report::PreviewFacts> DersListesiBilgileri(DersListesi liste, const QString& ders,
                                                         const sinav::SinavBaglami& baglam,
                                                         const RaporSecimleri& secimler,
                                                         const QString& programKlasoru);

// Opens the preview (an open one comes to the front unchanged); nullptr after the
// not-evaluated message when `fen<no>` or the sort index is missing, and, without a message,
// when `ders` names no subject. The opener's hourglass is gone either way.
report::PreviewWindow* DersListesiGoster(DersListesi liste, const QString& ders,
                                         const sinav::SinavBaglami& baglam,
                                         const RaporSecimleri& secimler,
                                         const QString& programKlasoru);

// Registers the two windows by name with the menu, reading the exam context, the shared sort
// values and the menu's subject (RaporMenusu::SbsDersi) when a button opens one.
void DersListeleriniKaydet(RaporMenusu& menu, shell::Kabuk& kabuk);

}  // namespace raporlar

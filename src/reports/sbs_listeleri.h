#pragma once
// The SBS lists of the Fen and SBS frame: the subject lists with their column modes
// (ListeF1T, ListeFT, ListeF1TToplam, ListeFTToplam, ListeFTToplam2) and the whole-exam lists
// (ListeFFT1, ListeFFT, ListeF_TC, ListeF1DYN, ListeFDYN, ListeFBasari, ListeFBasariYab), each
// in its own preview window on `fen<no>` of ygs.mdb in the sort index's order.
//
// A window takes the column mode (ListeSutunModu) when it opens and keeps it: a list left open
// formats its later pages as it was opened, whatever mode another list's button set since.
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

enum class SbsListe {
  F1T,         // PreListeF1T: ListeF1T
  FT,          // PreListeFT: ListeFT (grouped)
  F1TToplam,   // PreListeF1TToplam: ListeF1TToplam
  FTToplam,    // PreListeFTToplam: ListeFTToplam (grouped)
  FTToplam2,   // PreListeFTToplam2: ListeFTToplam2 (grouped by school)
  FFT1,        // PreListeFFT1: ListeFFT1
  FFT,         // PreListeFFT: ListeFFT (grouped)
  F_TC,        // PreListeF_TC: ListeF_TC (grouped)
  F1DYN,       // PreListeF1DYN: ListeF1DYN
  FDYN,        // PreListeFDYN: ListeFDYN (grouped)
  FBasari,     // PreListeFBasari: ListeFBasari (grouped)
  FBasariYab,  // PreListeFBasariYab: ListeFBasariYab (grouped)
};

// The window's name ("PreListeF1T") and the definition it shows ("ListeF1T").
QString SbsListePenceresi(SbsListe liste);
QString SbsListeTanimi(SbsListe liste);

// The title line is SbsBasligi (reports/grup_grafikleri.h).

// What the preview binds and sets for the exam of `baglam` in the sort of `secimler`, with the
// column mode `secimler.ListeSutunModu` held in its own steps.
report::PreviewFacts SbsListeBilgileri(SbsListe liste, const sinav::SinavBaglami& baglam,
                                       const RaporSecimleri& secimler,
                                       const QString& programKlasoru);

// Opens the preview (an open one comes to the front unchanged); nullptr after the
// not-evaluated message when `fen<no>` or the sort index is missing.
report::PreviewWindow* SbsListeGoster(SbsListe liste, const sinav::SinavBaglami& baglam,
                                      const RaporSecimleri& secimler,
                                      const QString& programKlasoru);

// Registers the twelve windows by name with the menu, reading the exam context and the
// shared sort values when a button opens one.
void SbsListeleriniKaydet(RaporMenusu& menu, shell::Kabuk& kabuk);

}  // namespace raporlar

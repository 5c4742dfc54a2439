#pragma once
// "Soru Analizleri" → "Genel" and "Grup": the question "Hesaplanacak mı?", the computation of
// the analysis feature (reached through the shell's registry), and the frequency previews
// preFrekans, preFrekans1 (ÖSS, and DBS on dbs.mdb), preFrekansF and preFrekansF1 (SBS).
#include <QString>
#include <optional>

#include "platform/report/preview_window.h"

namespace shell {
class Kabuk;
}
namespace sinav {
class SinavBaglami;
enum class SinavTuru;
}  // namespace sinav

namespace raporlar {

// What the preview of `tur`'s whole-exam or per-group table binds and sets; nullopt for a type
// without question analysis.
std::optional<report::PreviewFacts> FrekansBilgileri(sinav::SinavTuru tur, bool grup,
                                                     const sinav::SinavBaglami& baglam,
                                                     const QString& programKlasoru);

// The commands SoruAnaliziGenel (`grup` false) and SoruAnaliziGrup. Yes recomputes and, when
// that succeeded, shows the preview anew (an open one is closed first); No shows the preview of
// the table only when it was built from the current exam, else says it was not computed yet.
void SoruAnalizi(shell::Kabuk& kabuk, bool grup);

}  // namespace raporlar

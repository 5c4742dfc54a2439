#pragma once
// The group comparison graphs of ÖSS and SBS: one data point per group (or per exam within a
// group), each the average of one results field over the group's students. Five previews:
// preGenel, preToplam (ÖSS, the current oss<no>), preGenelF, preToplamF (SBS, the current
// fen<no>) and preGenelF2 (every SBS exam, fengenel as the last all-exams list left it).
#include <QString>
#include <optional>

#include "platform/report/preview_window.h"
#include "sinav/sinav_turu.h"

namespace shell {
class Kabuk;
}
namespace sinav {
class SinavBaglami;
}

namespace raporlar {

// The three commands of "Grafik ve Diğer Listeler".
enum class GrupGrafigi {
  Dersler,   // degrgraf_Click, Command75: preGenel / preGenelF
  Sinavlar,  // DersGraf_Click, Command74: SBS only, preGenelF2
  Puanlar,   // pugrgraf_Click, Command76: preToplam / preToplamF
};

// "<date> Tarihinde yapılan <number, trimmed> numaralı Deneme Sınavı", from the SBS values.
QString SbsBasligi(const sinav::SinavBaglami& baglam);

// The preview of `grafik` for `tur`; nullopt where the type has none (every type but ÖSS and
// SBS, and ÖSS under Sinavlar).
std::optional<report::PreviewFacts> GrupGrafigiBilgileri(GrupGrafigi grafik, sinav::SinavTuru tur,
                                                         const sinav::SinavBaglami& baglam,
                                                         const QString& programKlasoru);

// The command: clears the status line, sets the default pointer and opens the active type's
// preview, if it has one.
void GrupGrafigiAc(shell::Kabuk& kabuk, GrupGrafigi grafik);

}  // namespace raporlar

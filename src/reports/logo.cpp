/*
 * Decides at each formatting of a list header whether its logo picture is loaded or hidden.
 * LogoKuraliniKaydet keeps the caller's question in one shared slot and, on its first call, hooks
 * every definition and section pair of LogoluListeler. The hooks look into the slot when they run,
 * so a question set later also reaches hooks registered earlier.
 */
#include "reports/logo.h"

#include "platform/report/report.h"

namespace raporlar {
namespace {

// The slot is created on first use and starts empty; the hook treats an empty question as "no
// logo".
std::function<bool()>& LogoSorusu() {
  static std::function<bool()> soru;
  return soru;
}

}  // namespace

const std::vector<std::pair<QString, QString>>& LogoluListeler() {
  static const std::vector<std::pair<QString, QString>> listeler = [] {
    std::vector<std::pair<QString, QString>> v;
    for (const char* ad :
         {"Liste", "CryTum", "CryTum2", "CrySayisal", "CrySayisal2", "CrySozel", "CrySozel2",
          "CryEA2", "ListeD", "ListeDNo", "ListeF_TC", "ListeF1UnitF", "ListeFFT1", "ListeFFT",
          "ListeFT", "ListeFTToplam2", "ListeFBasari", "ListeFBasariYab", "TekDersListeFT",
          "TekDersListeFM", "TekDersListeFF", "TekDersListeFS", "ListeF1DYN", "ListeYGS",
          "ListeYGS12", "ListeYGS34", "ListeYGS56", "CryTum3YGS", "CryTum4YGS", "CryTum4YGSgr",
          "ListeL1DYN", "ListeL2DYN", "ListeL3DYN", "ListeL4DYN", "ListeT", "ListeT1", "ListeT2",
          "ListeT3", "ListeT4", "ListeT1G", "ListeT2G", "ListeT3G", "ListeT4G", "ListeF1T",
          "ListeF1TToplam"})
      v.emplace_back(ad, "Section2");
    for (const char* ad : {"Liste1", "CryTum1", "CryTum3", "CrySayisal1", "CrySayisal3",
                           "CrySozel1", "CrySozel3", "CryEA3", "ListeD1", "ListeD1No", "ListeFMat",
                           "ListeFTur", "ListeFSos", "ListeFDYN", "ListeFTToplam"})
      v.emplace_back(ad, "Section6");
    return v;
  }();
  return listeler;
}

void LogoKuraliniKaydet(std::function<bool()> listeLogo) {
  LogoSorusu() = std::move(listeLogo);
  // The initialiser of a function static runs once, which keeps a second call from adding a second
  // set of hooks. The assignment above stands outside it and so takes effect at every call.
  static const bool kayitli = [] {
    for (const auto& [tanim, bolum] : LogoluListeler()) {
      report::RegisterFormatHook(tanim, bolum, [](report::FormatContext& baglam) {
        const auto& soru = LogoSorusu();
        // The first test is needed because calling an empty std::function throws.
        if (soru && soru()) {
          // Read anew each time: a logo replaced while a list is open shows on later pages.
          baglam.FormattedPicture("Picture1", "logo.bmp");
        } else {
          baglam.Suppress("Picture1", true);
        }
      });
    }
    return true;
  }();
  (void)kayitli;
}

}  // namespace raporlar

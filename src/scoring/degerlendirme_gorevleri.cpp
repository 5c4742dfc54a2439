/*
 * Registers one evaluation task per exam type in the shell's registry; no evaluation runs until a
 * task is called. The tasks share one file dialog and one remembered path, held by an object that
 * lives with the window. A called task hands its type's evaluation the shared file question, then
 * keeps the path the report brings back.
 */
#include "scoring/degerlendirme_gorevleri.h"

#include <memory>

#include "platform/ui/cls_dialog.h"
#include "scoring/dbs_degerlendirmesi.h"
#include "scoring/lys_degerlendirmesi.h"
#include "scoring/oss_degerlendirmesi.h"
#include "scoring/sbs_degerlendirmesi.h"
#include "scoring/tani_degerlendirmesi.h"
#include "scoring/ygs_degerlendirmesi.h"
#include "shell/kabuk.h"

namespace scoring {

namespace {

// The main window's own remembered reader file; lives as long as the window.
struct Dosya {
  ui::clsDialog DosyaDiyalogu;
  QString VeriDosyasi;
};

}  // namespace

void GorevleriKaydet(shell::Kabuk& kabuk) {
  Dosya* d = shell::PencereyleYasat(kabuk, std::make_unique<Dosya>());
  // A local, so each task below captures its own copy; the copies still reach the same dialog
  // through d.
  const DosyaSorusu dosyaSor = [&kabuk, d] {
    return d->DosyaDiyalogu.ShowOpen(
        kabuk.Pencere(), QStringLiteral("Dosya Aç"), QString(),
        QStringLiteral("Veri Dosyaları (*.dat)|*.dat|; (*.txt)|*.txt|"), 2048);
  };
  kabuk.GorevKaydi().Degerlendir[sinav::SinavTuru::OSS] = [&kabuk, d, dosyaSor] {
    const DegerlendirmeRaporu rapor = OSSDegerlendir(kabuk, dosyaSor);
    // Empty when no file was chosen, so a cancel keeps the earlier path; a run that stops after
    // the choice still replaces it.
    if (!rapor.veriDosyasi.isEmpty()) d->VeriDosyasi = rapor.veriDosyasi;
  };
  kabuk.GorevKaydi().Degerlendir[sinav::SinavTuru::YGS] = [&kabuk, d, dosyaSor] {
    const DegerlendirmeRaporu rapor = YGSDegerlendir(kabuk, dosyaSor);
    if (!rapor.veriDosyasi.isEmpty()) d->VeriDosyasi = rapor.veriDosyasi;
  };
  kabuk.GorevKaydi().Degerlendir[sinav::SinavTuru::SBS] = [&kabuk, d, dosyaSor] {
    const DegerlendirmeRaporu rapor = SBSDegerlendir(kabuk, dosyaSor);
    if (!rapor.veriDosyasi.isEmpty()) d->VeriDosyasi = rapor.veriDosyasi;
  };
  // lys is captured by value because the loop has ended when a task runs: the one stored under
  // LysTuru(3).tur still calls LYSDegerlendir with 3.
  for (int lys = 1; lys <= 4; ++lys)
    kabuk.GorevKaydi().Degerlendir[LysTuru(lys).tur] = [&kabuk, d, dosyaSor, lys] {
      const DegerlendirmeRaporu rapor = LYSDegerlendir(lys, kabuk, dosyaSor);
      if (!rapor.veriDosyasi.isEmpty()) d->VeriDosyasi = rapor.veriDosyasi;
    };
  kabuk.GorevKaydi().Degerlendir[sinav::SinavTuru::DBS] = [&kabuk, d, dosyaSor] {
    const DegerlendirmeRaporu rapor = DBSDegerlendir(kabuk, dosyaSor);
    if (!rapor.veriDosyasi.isEmpty()) d->VeriDosyasi = rapor.veriDosyasi;
  };
  kabuk.GorevKaydi().Degerlendir[sinav::SinavTuru::TANI] = [&kabuk, d, dosyaSor] {
    const DegerlendirmeRaporu rapor = TaniDegerlendir(kabuk, dosyaSor);
    if (!rapor.veriDosyasi.isEmpty()) d->VeriDosyasi = rapor.veriDosyasi;
  };
}

}  // namespace scoring

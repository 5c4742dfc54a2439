/*
 * Stores two callbacks in the shell's registry; both hold a plain pointer to the shell, which must
 * outlive them.
 */
#include "analysis/analiz_gorevleri.h"

#include "analysis/soru_analizi.h"
#include "shell/gorevler.h"
#include "shell/kabuk.h"

namespace analysis {

void GorevleriKaydet(shell::Kabuk& kabuk) {
  shell::Kabuk* k = &kabuk;
  shell::Gorevler& g = kabuk.GorevKaydi();
  g.SoruAnaliziHesapla = [k](bool grup) { return SoruAnaliziHesapla(*k, grup); };
  g.SoruAnaliziHazir = [k](bool grup) { return SoruAnaliziHazir(*k, grup); };
}

}  // namespace analysis

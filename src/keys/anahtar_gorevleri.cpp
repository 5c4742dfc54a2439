/*
 * Connects the shell's answer-key entry to CevapAnahtariGirisi, which gets callbacks for opening
 * the LYS and TANI key windows.
 */
#include "keys/anahtar_gorevleri.h"

#include <memory>

#include "keys/anahtar_penceresi.h"
#include "keys/cevap_anahtari_girisi.h"
#include "shell/kabuk.h"

namespace keys {

void GorevleriKaydet(shell::Kabuk& kabuk) {
  CevapAnahtariGirisi* g = shell::PencereyleYasat(kabuk, std::make_unique<CevapAnahtariGirisi>(kabuk));
  g->LysCevapAc = [&kabuk](int lys) {
    // `lys` counts from 1: 3 gives LYS1 + 2, so the LYS enumerators must stay consecutive.
    AnahtarPenceresi::Ac(kabuk, sinav::SinavTuru(int(sinav::SinavTuru::LYS1) + lys - 1));
  };
  g->TaniCevapAc = [&kabuk] { AnahtarPenceresi::Ac(kabuk, sinav::SinavTuru::TANI); };
  kabuk.GorevKaydi().CevapAnahtariAc = [&kabuk, g] { g->CevapAnahtariAc(kabuk.AktifOge()); };
}

}  // namespace keys

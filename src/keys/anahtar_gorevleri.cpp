#include "keys/anahtar_gorevleri.h"

#include <memory>

#include "keys/cevap_anahtari_girisi.h"
#include "shell/kabuk.h"

namespace keys {

void GorevleriKaydet(shell::Kabuk& kabuk) {
  CevapAnahtariGirisi* g = shell::PencereyleYasat(kabuk, std::make_unique<CevapAnahtariGirisi>(kabuk));
  kabuk.GorevKaydi().CevapAnahtariAc = [&kabuk, g] { g->CevapAnahtariAc(kabuk.AktifOge()); };
}

}  // namespace keys

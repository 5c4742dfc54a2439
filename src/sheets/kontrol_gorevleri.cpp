/*
 * Hands one opener to the shell and registers a task that reads the active type when it runs.
 */
#include "sheets/kontrol_gorevleri.h"

#include <memory>

#include "sheets/kontrol_acici.h"
#include "shell/kabuk.h"

namespace sheets {

void GorevleriKaydet(shell::Kabuk& kabuk) {
  KontrolAcici* a = shell::PencereyleYasat(kabuk, std::make_unique<KontrolAcici>(kabuk));
  kabuk.GorevKaydi().KontrolAc = [&kabuk, a] { a->KontrolAc(kabuk.AktifTur()); };
}

}  // namespace sheets

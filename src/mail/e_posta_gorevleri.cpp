/*
 * Registers a callback that opens the window; it holds kabuk by reference, so the shell must
 * outlive it.
 */
#include "mail/e_posta_gorevleri.h"

#include "mail/e_posta.h"
#include "shell/kabuk.h"

namespace mail {

void GorevleriKaydet(shell::Kabuk& kabuk) {
  kabuk.GorevKaydi().ePosta = [&kabuk] { ePostaAc(kabuk); };
}

}  // namespace mail

/*
 * Passes one shell through the GorevleriKaydet of ten feature folders in turn. The shell must be
 * fully constructed by then; ProgramiCalistir calls this between building the window and showing
 * it, so registration is over before a user can click anything.
 */
#include "app/ozellikler.h"

#include "admin/admin_gorevleri.h"
#include "analysis/analiz_gorevleri.h"
#include "calculators/hesap_gorevleri.h"
#include "constants/sabit_gorevleri.h"
#include "keys/anahtar_gorevleri.h"
#include "mail/e_posta_gorevleri.h"
#include "reports/rapor_gorevleri.h"
#include "scoring/degerlendirme_gorevleri.h"
#include "sheets/kontrol_gorevleri.h"
#include "shell/kabuk.h"
#include "topics/konu_gorevleri.h"

namespace app {

void OzellikleriBagla(shell::Kabuk& kabuk) {
  constants::GorevleriKaydet(kabuk);
  keys::GorevleriKaydet(kabuk);
  sheets::GorevleriKaydet(kabuk);
  scoring::GorevleriKaydet(kabuk);
  raporlar::GorevleriKaydet(kabuk);
  topics::GorevleriKaydet(kabuk);
  analysis::GorevleriKaydet(kabuk);
  mail::GorevleriKaydet(kabuk);
  admin::GorevleriKaydet(kabuk);
  calculators::GorevleriKaydet(kabuk);
}

}  // namespace app

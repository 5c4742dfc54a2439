/*
 * Creates the TANI results table by passing its stored layout to the shared table builder.
 */
#include "scoring/tani_tablosu.h"

#include "startup/duzenler.h"
#include "startup/tablo_olustur.h"

namespace scoring {

db::Status TaniTablosuOlustur(db::Database& veriTabani, const QString& tabloAdi) {
  return startup::TabloOlustur(veriTabani, startup::TaniSonucDuzeni(tabloAdi));
}

}  // namespace scoring

/*
 * Creates the DBS results table by passing its stored layout to the shared table builder.
 */
#include "scoring/dbs_tablosu.h"

#include "startup/duzenler.h"
#include "startup/tablo_olustur.h"

namespace scoring {

db::Status DBSTablosuOlustur(db::Database& veriTabani, const QString& tabloAdi) {
  return startup::TabloOlustur(veriTabani, startup::DbsSonucDuzeni(tabloAdi));
}

}  // namespace scoring

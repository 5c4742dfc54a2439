/*
 * Creates an ÖSS results table by handing the stored layout to the shared table builder.
 */
#include "scoring/oss_tablosu.h"

#include "startup/tablo_olustur.h"
#include "startup/duzenler.h"

namespace scoring {

db::Status OSSTablosuOlustur(db::Database& veriTabani, const QString& tabloAdi) {
  return startup::TabloOlustur(veriTabani, startup::OssSonucDuzeni(tabloAdi));
}

}  // namespace scoring

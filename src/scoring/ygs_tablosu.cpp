/*
 * Hands the YGS results layout for the given name to the shared table creator.
 */
#include "scoring/ygs_tablosu.h"

#include "startup/duzenler.h"
#include "startup/tablo_olustur.h"

namespace scoring {

db::Status YGSTablosuOlustur(db::Database& veriTabani, const QString& tabloAdi) {
  return startup::TabloOlustur(veriTabani, startup::YgsSonucDuzeni(tabloAdi));
}

}  // namespace scoring

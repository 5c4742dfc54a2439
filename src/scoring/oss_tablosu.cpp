#include "scoring/oss_tablosu.h"

#include "startup/creators.h"
#include "startup/layouts.h"

namespace scoring {

db::Status OSSTablosuOlustur(db::Database& veriTabani, const QString& tabloAdi) {
  return startup::TabloOlustur(veriTabani, startup::OssSonucDuzeni(tabloAdi));
}

}  // namespace scoring

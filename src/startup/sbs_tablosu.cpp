/*
 * Creates an SBS results table by passing its layout, under the given name, to TabloOlustur.
 */
#include "startup/sbs_tablosu.h"

#include "startup/duzenler.h"
#include "startup/tablo_olustur.h"

namespace startup {

db::Status SBSTablosuOlustur(db::Database& veriTabani, const QString& tabloAdi) {
  return TabloOlustur(veriTabani, SbsSonucDuzeni(tabloAdi));
}

}  // namespace startup

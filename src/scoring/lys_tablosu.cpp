/*
 * Creates an empty LYS results table from the start-up code's layout for the given type and table
 * name; the four numbered functions just pass on their type number, so one path serves them all.
 */
#include "scoring/lys_tablosu.h"

#include "startup/duzenler.h"
#include "startup/tablo_olustur.h"

namespace scoring {

db::Status LYSTablosuOlustur(int lys, db::Database& veriTabani, const QString& tabloAdi) {
  return startup::TabloOlustur(veriTabani, startup::LysSonucDuzeni(lys, tabloAdi));
}

db::Status LYS1TablosuOlustur(db::Database& v, const QString& t) { return LYSTablosuOlustur(1, v, t); }
db::Status LYS2TablosuOlustur(db::Database& v, const QString& t) { return LYSTablosuOlustur(2, v, t); }
db::Status LYS3TablosuOlustur(db::Database& v, const QString& t) { return LYSTablosuOlustur(3, v, t); }
db::Status LYS4TablosuOlustur(db::Database& v, const QString& t) { return LYSTablosuOlustur(4, v, t); }

}  // namespace scoring

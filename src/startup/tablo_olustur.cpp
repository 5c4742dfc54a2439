/*
 * Creates tables from layouts, falling back to a table with fewer indexes when the full layout is
 * refused, and gives an empty table its first row.
 */
#include "startup/tablo_olustur.h"

#include "platform/db/recordset.h"
#include "startup/duzenler.h"

namespace startup {

db::Status TabloOlustur(db::Database& veritabani, const db::TableDef& duzen) {
  if (veritabani.HasTable(duzen.name))
    return db::Status::Error(QStringLiteral("%1 tablosu zaten var").arg(duzen.name));
  db::Status sonuc = veritabani.AppendTable(duzen);
  // The fallback runs only if the failed append left no table behind; otherwise its error is
  // returned as it is.
  if (sonuc.ok() || veritabani.HasTable(duzen.name)) return sonuc;

  // Fields first, then each index on its own, so that one refused index costs only itself.
  db::TableDef alanlar = duzen;
  alanlar.indexes.clear();
  sonuc = veritabani.AppendTable(alanlar);
  if (!sonuc.ok()) return sonuc;
  // Later indexes are still tried after a failure, but only the first error is reported, although
  // the table now exists.
  db::Status ilkHata;
  for (const db::IndexDef& index : duzen.indexes) {
    db::Status s = veritabani.AppendIndex(duzen.name, index);
    if (!s.ok() && ilkHata.ok()) ilkHata = s;
  }
  return ilkHata;
}

void LYSTaniTablolariOlustur(db::Database& veritabaniYgs) {
  // Each status is dropped, so an existing table, which TabloOlustur reports as an error, does not
  // stop the rest.
  for (const db::TableDef& duzen : LysTaniTablolari()) TabloOlustur(veritabaniYgs, duzen);
}

db::Status OgrenciTablosuOlustur(db::Database& veritabaniDbs) {
  return TabloOlustur(veritabaniDbs, OgrenciDuzeni());
}

db::Status BirSatirHazirla(db::Database& veritabani, const QString& tablo) {
  db::Status durum;
  std::unique_ptr<db::Recordset> kayitlar = veritabani.OpenRecordset(tablo, &durum);
  if (!kayitlar) return durum;
  if (kayitlar->RecordCount() > 0) return db::Status::Ok();
  // No field is set between AddNew and Update, which leaves the new row without values.
  if (db::Status s = kayitlar->AddNew(); !s.ok()) return s;
  return kayitlar->Update();
}

}  // namespace startup

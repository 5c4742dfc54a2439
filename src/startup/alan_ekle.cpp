/*
 * Adds the fields and indexes a table lacks, and runs a group of such steps as one transaction.
 */
#include "startup/alan_ekle.h"

#include <algorithm>

namespace startup {

db::Status TabloHatasi(const QString& tablo, const db::Status& neden) {
  // Both texts go through one arg call, so a percent sign in the table name is not taken for a
  // placeholder.
  return db::Status::Error(
      QStringLiteral("%1 tablosu güncellenemedi: %2").arg(tablo, neden.message()));
}

db::Status AlanlariEkle(db::Database& veritabani, const AlanEki& eki) {
  // An invalid name or an absent table counts as nothing to do, not as an error.
  if (!db::ValidTableName(eki.tablo)) return db::Status::Ok();
  std::optional<db::TableDef> tanim = veritabani.GetTableDef(eki.tablo);
  if (!tanim) return db::Status::Ok();

  for (const db::FieldDef& alan : eki.alanlar) {
    if (tanim->FindField(alan.name)) continue;
    if (db::Status s = veritabani.AppendField(tanim->name, alan); !s.ok())
      return TabloHatasi(tanim->name, s);
    // Keeps the local definition current, so a repeated name is skipped and the index check below
    // finds the new field.
    tanim->fields.push_back(alan);
  }
  for (const db::IndexDef& index : eki.indexler) {
    const bool var =
        std::any_of(tanim->indexes.begin(), tanim->indexes.end(),
                    [&](const db::IndexDef& i) { return db::SameName(i.name, index.name); });
    // An older results table may lack a field the index is over; it then goes without the index.
    const bool alanlariVar =
        std::all_of(index.fields.begin(), index.fields.end(),
                    [&](const QString& a) { return tanim->FindField(a) != nullptr; });
    if (var || !alanlariVar) continue;
    if (db::Status s = veritabani.AppendIndex(tanim->name, index); !s.ok())
      return TabloHatasi(tanim->name, s);
    tanim->indexes.push_back(index);
  }
  return db::Status::Ok();
}

db::FieldDef DuzendekiAlan(const db::TableDef& duzen, const QString& ad) {
  const db::FieldDef* alan = duzen.FindField(ad);
  // Does nothing in release builds, where an unknown name yields a default field carrying only
  // that name.
  Q_ASSERT(alan);
  db::FieldDef sonuc = alan ? *alan : db::FieldDef{};
  sonuc.name = ad;
  return sonuc;
}

db::Status TekIslemde(db::Database& veritabani, const std::function<db::Status()>& adimlar) {
  db::Transaction islem(veritabani);
  if (!islem.ok()) return islem.status();
  if (db::Status s = adimlar(); !s.ok()) return s;
  // Refresh runs before the commit, so its failure, like that of a step, returns without
  // committing.
  if (db::Status s = veritabani.Refresh(); !s.ok()) return s;
  return islem.Commit();
}

}  // namespace startup

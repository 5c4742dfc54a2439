// Widening of the DBS answer and key fields of dbs.mdb.
#include "platform/db/recordset.h"
#include "startup/alan_ekle.h"
#include "startup/duzen_yukseltmeleri.h"
#include "startup/duzenler.h"

namespace startup {

namespace {

// Appends `alan` under a passing name, moves the old field (if any) out of the way to `eskiAd`
// and gives the new one the old name. The old field keeps its place and its values.
db::Status Genislet(db::Database& veritabani, const QString& tablo, const db::FieldDef& alan,
                    const QString& eskiAd) {
  db::FieldDef gecici = alan;
  gecici.name = alan.name + "1";
  if (db::Status s = veritabani.AppendField(tablo, gecici); !s.ok()) return TabloHatasi(tablo, s);
  std::optional<db::TableDef> tanim = veritabani.GetTableDef(tablo);
  if (tanim && tanim->FindField(alan.name))
    if (db::Status s = veritabani.RenameField(tablo, alan.name, eskiAd); !s.ok())
      return TabloHatasi(tablo, s);
  if (db::Status s = veritabani.RenameField(tablo, gecici.name, alan.name); !s.ok())
    return TabloHatasi(tablo, s);
  return db::Status::Ok();
}

std::optional<db::TableDef> Tablo(db::Database& veritabani, const QString& ad) {
  if (!db::ValidTableName(ad)) return std::nullopt;
  return veritabani.GetTableDef(ad);
}

const char* const kKitapciklar[] = {"A", "B", "C", "D", "E"};

db::Status CevaplariGenislet(db::Database& veritabani) {
  std::optional<db::TableDef> cevap = Tablo(veritabani, "cevap");
  // A table with Sozel_A_Eski has been widened before.
  if (!cevap || cevap->FindField("Sozel_A_Eski")) return db::Status::Ok();
  const db::TableDef duzen = DbsCevapDuzeni();
  for (const char* k : kKitapciklar) {
    const QString ad = QString("Sozel_") + k;
    if (db::Status s = Genislet(veritabani, cevap->name, DuzendekiAlan(duzen, ad), ad + "_Eski");
        !s.ok())
      return s;
  }

  db::Status durum;
  std::unique_ptr<db::Recordset> kayitlar = veritabani.OpenRecordset(cevap->name, &durum);
  if (!kayitlar) return TabloHatasi(cevap->name, durum);
  for (kayitlar->MoveFirst(); !kayitlar->IsEOF(); kayitlar->MoveNext()) {
    if (db::Status s = kayitlar->Edit(); !s.ok()) return TabloHatasi(cevap->name, s);
    for (const char* k : kKitapciklar) {
      const QString ad = QString("Sozel_") + k;
      if (db::Status s = kayitlar->Set(ad, kayitlar->Get(ad + "_Eski")); !s.ok())
        return TabloHatasi(cevap->name, s);
    }
    if (db::Status s = kayitlar->Update(); !s.ok()) return TabloHatasi(cevap->name, s);
  }
  return db::Status::Ok();
}

}  // namespace

db::Status DBSCevapAlanlariGenislet(db::Database& veritabaniDbs) {
  return TekIslemde(veritabaniDbs, [&]() -> db::Status {
    // Checked as for the keys, so that a second run adds no stray empty field.
    std::optional<db::TableDef> sayfalar = Tablo(veritabaniDbs, "OSGECICI");
    if (sayfalar && !sayfalar->FindField("E_CEVSOSESKI"))
      if (db::Status s = Genislet(veritabaniDbs, sayfalar->name,
                                  DuzendekiAlan(DbsOsGeciciDuzeni(), "E_CEVSOS"), "E_CEVSOSESKI");
          !s.ok())
        return s;
    return CevaplariGenislet(veritabaniDbs);
  });
}

}  // namespace startup

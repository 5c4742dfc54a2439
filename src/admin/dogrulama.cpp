#include "admin/dogrulama.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "startup/baslat.h"

namespace admin {

std::optional<TabloSayilari> TabloSayilariniOku(db::Database& veritabani) {
  TabloSayilari sayilar;
  for (const QString& tablo : veritabani.TableNames()) {
    std::unique_ptr<db::Recordset> kume = veritabani.OpenRecordset(tablo);
    if (!kume) return std::nullopt;
    sayilar[tablo.toLower()] = kume->RecordCount();
  }
  return sayilar;
}

bool VeritabaniSaglam(const QString& yol, startup::Veritabani tur, const TabloSayilari* beklenen) {
  std::unique_ptr<db::Database> veritabani = db::Database::Open(yol);
  if (!veritabani || !veritabani->IntegrityCheck().ok()) return false;
  for (const QString& tablo : startup::GerekliTablolar(tur))
    if (!veritabani->HasTable(tablo)) return false;
  if (!beklenen) return true;
  const std::optional<TabloSayilari> sayilar = TabloSayilariniOku(*veritabani);
  return sayilar && *sayilar == *beklenen;
}

}  // namespace admin

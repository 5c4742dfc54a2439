/*
 * Judges whether a database may stand in for a live one and, if not, gives the reason as one line
 * of text. The overload that takes a path opens the file and hands it to the overload on an open
 * database, where the checks run in a fixed order and the first failure ends them. The two
 * factories wrap that same check as callbacks for a swap, without expected counts.
 */
#include "admin/dogrulama.h"

#include <QDir>

#include "admin/bakim.h"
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

std::optional<QString> VeritabaniSorunu(const QString& yol, const QString& ad,
                                        startup::Veritabani tur, const TabloSayilari* beklenen) {
  db::Status durum;
  std::unique_ptr<db::Database> veritabani = db::Database::Open(yol, &durum);
  // The layer's reason names the file it opened, which may be a copy under a temporary name.
  if (!veritabani) return QString(durum.message()).replace(yol, ad);
  return VeritabaniSorunu(*veritabani, ad, tur, beklenen);
}

std::optional<QString> VeritabaniSorunu(db::Database& veritabani, const QString& ad,
                                        startup::Veritabani tur, const TabloSayilari* beklenen) {
  const auto satir = [&](const QString& neden) { return ad + QStringLiteral(": ") + neden; };
  if (!veritabani.IntegrityCheck().ok())
    return satir(QStringLiteral("dosya bozuk, bütünlük denetiminden geçmedi"));
  // An empty `neden` here means the table is missing; otherwise its own text becomes the reason.
  if (const std::optional<startup::TabloSorunu> sorun = startup::TablolariDenetle(veritabani, tur))
    return satir(sorun->neden.isEmpty() ? QStringLiteral("%1 tablosu yok").arg(sorun->tablo)
                                        : sorun->neden);
  if (!beklenen) return std::nullopt;
  const std::optional<TabloSayilari> sayilar = TabloSayilariniOku(veritabani);
  // Names and row counts must both match: `gruplar` with 11 rows against 12 fails, while cell
  // values are not compared.
  if (!sayilar || *sayilar != *beklenen)
    return satir(QStringLiteral("tabloları ya da satırları kaynaktakilerle aynı değil"));
  return std::nullopt;
}

startup::KopyaDenetimi GeriYuklemeDenetimi(const QString& yedekKlasoru) {
  // The folder is captured by value because the callback outlives this call. `i` follows the order
  // of kVeritabanlari, so 1 means dbs.mdb.
  return [yedek = QDir(yedekKlasoru)](size_t i, db::Database& kaynak) {
    return VeritabaniSorunu(kaynak, yedek.filePath(QString::fromUtf8(kVeritabanlari[i].ad)),
                            kVeritabanlari[i].tur);
  };
}

startup::KopyaDenetimi YedeklemeDenetimi() {
  return [](size_t i, db::Database& kaynak) -> std::optional<QString> {
    // nullopt means passed, an empty string means failed without a text; the two must stay
    // distinct.
    if (!VeritabaniSorunu(kaynak, QString(), kVeritabanlari[i].tur)) return std::nullopt;
    return QString();
  };
}

bool VeritabaniSaglam(const QString& yol, startup::Veritabani tur, const TabloSayilari* beklenen) {
  return !VeritabaniSorunu(yol, yol, tur, beklenen);
}

}  // namespace admin

/*
 * Looks up one row of a topic list per call, by code through the index E_GrNo or by name through a
 * search on E_GrAd. Both functions open the database, then the list, and leave `sonuc` empty
 * unless every step succeeds.
 */
#include "shell/konu_arama.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace shell {

namespace {
QString Metin(const db::Value& v) { return db::IsNull(v) ? QString() : v.toString(); }
}  // namespace

QString KonuAdiBul(const QString& ygsYolu, const QString& tablo, const QString& kod, bool /*bayrak*/) {
  auto veritabani = db::Database::Open(ygsYolu);
  if (!veritabani) return QString();
  QString sonuc;
  {
    // The inner block closes the recordset while its database is still open.
    auto liste = veritabani->OpenRecordset(tablo);
    if (liste && liste->RecordCount() > 0 && liste->SetIndex(QStringLiteral("E_GrNo")).ok()) {
      liste->MoveFirst();
      if (liste->Seek({kod})) sonuc = Metin(liste->Get(QStringLiteral("E_GrAd")));
    }
  }
  return sonuc;
}

QString KonuKoduBul(const QString& ygsYolu, const QString& tablo, const QString& ad) {
  auto veritabani = db::Database::Open(ygsYolu);
  if (!veritabani) return QString();
  QString sonuc;
  {
    auto liste = veritabani->OpenRecordset(tablo);
    // The name is a bound value: an apostrophe in it is just a character.
    if (liste && liste->RecordCount() > 0 && liste->FindFirst({db::WhereEqual(QStringLiteral("E_GrAd"), ad)})) {
      // A row with an empty name counts as no match, so its code is not returned.
      if (!Metin(liste->Get(QStringLiteral("E_GrAd"))).isEmpty()) sonuc = Metin(liste->Get(QStringLiteral("E_GrNo")));
    }
  }
  return sonuc;
}

}  // namespace shell

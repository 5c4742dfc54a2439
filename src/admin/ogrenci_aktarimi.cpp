/*
 * Turns class-list lines into student rows, words a question about group codes that clash, and
 * writes the rows to `Ogrenci`. Cutting and asking work on memory alone, so a caller can put the
 * question from CakismaSorusu before it hands the rows to OgrenciListesiAktar. The writer does not
 * look at clashes itself.
 */
#include "admin/ogrenci_aktarimi.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace admin {

OgrenciListesi OgrenciSatirlari(const QStringList& satirlar, const OgrenciSutunlari& sutunlar, bool ayri,
                                const QString& siralama) {
  OgrenciListesi liste;
  std::map<QString, QStringList> gruplar;
  for (const QString& satir : satirlar) {
    if (satir.trimmed().isEmpty()) continue;  // a blank line is no student
    const QString grup = AlanKes(satir, sutunlar[0]).trimmed();
    OgrenciSatiri o;
    o.grNo = GrupKodu(grup, siralama);
    o.derno = OgrenciNumarasi(AlanKes(satir, sutunlar[1]));
    // Without a separate surname column the fourth field is not cut at all, and the name field
    // holds the whole name.
    o.adi = AdSoyad(AlanKes(satir, sutunlar[2]), ayri ? AlanKes(satir, sutunlar[3]) : QString(), ayri, 20);
    QStringList& metinler = gruplar[o.grNo];
    // Each group text is kept once per code: ten lines of "10A" leave one entry and no clash,
    // while "10A" and "10B" under one code leave two and are reported.
    if (!metinler.contains(grup)) metinler << grup;
    liste.satirlar.push_back(std::move(o));
  }
  for (auto& [kod, metinler] : gruplar)
    if (metinler.size() > 1) liste.cakisanKodlar[kod] = metinler;
  return liste;
}

QString CakismaSorusu(const OgrenciListesi& liste) {
  if (liste.cakisanKodlar.empty()) return QString();
  QString soru = QStringLiteral("Şu şubeler aynı grup kodunu alıyor:");
  for (const auto& [kod, metinler] : liste.cakisanKodlar)
    soru += QLatin1Char('\n') + kod + QStringLiteral(": ") + metinler.join(QStringLiteral(", "));
  return soru + QStringLiteral("\nAktarmaya devam edilsin mi?");
}

db::Status OgrenciListesiAktar(db::Database& veritabani, const std::vector<OgrenciSatiri>& satirlar,
                               bool eskileriSil) {
  db::Status durum;
  std::unique_ptr<db::Recordset> tablo = veritabani.OpenRecordset(QStringLiteral("Ogrenci"), &durum);
  if (!tablo) return durum;
  // An early return below skips Commit, so neither the deletions nor the rows added so far are
  // kept.
  db::Transaction islem(veritabani);
  if (!islem.ok()) return islem.status();
  if (eskileriSil && tablo->RecordCount() > 0) {
    tablo->MoveFirst();
    while (!tablo->IsEOF()) {
      if (db::Status s = tablo->Delete(); !s) return s;
      tablo->MoveNext();
    }
  }
  for (const OgrenciSatiri& o : satirlar) {
    if (db::Status s = tablo->AddNew(); !s) return s;
    if (db::Status s = tablo->Set(QStringLiteral("E_DERNO"), o.derno); !s) return s;
    if (db::Status s = tablo->Set(QStringLiteral("E_Adi"), o.adi); !s) return s;
    if (db::Status s = tablo->Set(QStringLiteral("E_Grno"), o.grNo); !s) return s;
    if (db::Status s = tablo->Update(); !s) return s;
  }
  return islem.Commit();
}

}  // namespace admin

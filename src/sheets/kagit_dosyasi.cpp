#include "sheets/kagit_dosyasi.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace sheets {

YuklemeSonucu KagitlariYukle(db::Database& veritabani, db::Recordset& tablo,
                             const startup::OptikDuzeni& duzen, const QString& yol,
                             int ogrenciNoUzunlugu) {
  YuklemeSonucu sonuc;
  startup::OptikSatirlari dosya;
  // Read the whole file before the table is touched: an unreadable file changes nothing.
  if (db::Status s =
          startup::OptikSatirlariniOku(yol, duzen, dosya, {.ogrenciNoUzunlugu = ogrenciNoUzunlugu});
      !s) {
    sonuc.durum = dosya.Yabanci() ? YuklemeSonucu::YabanciDosya : YuklemeSonucu::Okunamadi;
    sonuc.neden = s.message();
    return sonuc;
  }
  db::Transaction islem(veritabani);
  auto hata = [&](const QString& neden) {
    sonuc.durum = YuklemeSonucu::Yazilamadi;
    sonuc.neden = neden;
    return sonuc;  // the transaction rolls back on leaving
  };
  if (!islem.ok()) return hata(islem.status().message());
  tablo.MoveFirst();
  while (!tablo.IsEOF()) {
    if (db::Status s = tablo.Delete(); !s) return hata(s.message());
    tablo.MoveNext();
  }
  // Each sheet is cut into the same record once the new row has let go of the last one's
  // strings, so the cut reuses their room: the load holds the file's text and no copy of it.
  const std::vector<int> konumlar = startup::AlanKonumlari(tablo, duzen);
  startup::OptikKaydi kayit;
  for (size_t i = 0; i < dosya.kagitlar.size(); ++i) {
    if (db::Status s = tablo.AddNew(); !s) return hata(s.message());
    startup::SatirKes(duzen, dosya.Kagit(i), kayit);
    if (db::Status s = startup::KagitAlanlariniYaz(tablo, duzen, konumlar, kayit); !s) {
      tablo.CancelUpdate();
      return hata(s.message());
    }
    if (db::Status s = tablo.Update(); !s) return hata(s.message());
  }
  if (db::Status s = islem.Commit(); !s) return hata(s.message());
  sonuc.kayitSayisi = int(dosya.kagitlar.size());
  tablo.MoveFirst();
  return sonuc;
}

db::Status KagitlariYaz(db::Recordset& tablo, const startup::OptikDuzeni& duzen, const QString& yol) {
  if (!tablo.IsOpen()) return db::Status::Error(QStringLiteral("Kağıt tablosu açık değil."));
  // Each row goes straight into its line: no copy of the sheets is kept, and the strings of one
  // row are read into again for the next. An unreadable row drops the writer: the file stays.
  const std::vector<int> konumlar = startup::AlanKonumlari(tablo, duzen);
  startup::OptikYazici yazici(yol, duzen);
  startup::OptikKaydi kayit;
  for (tablo.MoveFirst(); !tablo.IsEOF(); tablo.MoveNext()) {
    // A row that another connection took away is no blank sheet: writing it would put blank
    // lines in the reader's file. Keep the file as it is.
    if (!tablo.CurrentReadable())
      return db::Status::Error(QStringLiteral("Kağıt tablosunun bir satırı okunamadı; dosya değiştirilmedi."));
    startup::KaydiOku(tablo, konumlar, kayit);
    yazici.Ekle(kayit);
    for (QString& alan : kayit) alan.clear();
  }
  return yazici.Bitir();
}

}  // namespace sheets

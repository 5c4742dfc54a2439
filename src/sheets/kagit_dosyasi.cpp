#include "sheets/kagit_dosyasi.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace sheets {

YuklemeSonucu KagitlariYukle(db::Database& veritabani, db::Recordset& tablo,
                             const startup::OptikDuzeni& duzen, const QString& yol,
                             int ogrenciNoUzunlugu) {
  YuklemeSonucu sonuc;
  startup::OptikDosyasi dosya;
  // Read the whole file before the table is touched: an unreadable file changes nothing.
  if (db::Status s =
          startup::OptikDosyasiOku(yol, duzen, dosya, {.ogrenciNoUzunlugu = ogrenciNoUzunlugu});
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
  for (const startup::OptikKaydi& kayit : dosya.kayitlar)
    if (db::Status s = startup::KaydiEkle(tablo, duzen, kayit); !s) return hata(s.message());
  if (db::Status s = islem.Commit(); !s) return hata(s.message());
  sonuc.kayitSayisi = int(dosya.kayitlar.size());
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

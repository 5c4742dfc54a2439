/*
 * Cuts the lines of a YGS answer file into named field values and replaces the contents of
 * `YGGecici` with them. YgsSatirlari works in memory and does not judge lengths; SerbestYgsAktar
 * lets the table do that and collects the refused values. A refused value costs one field, while
 * any other failure gives up the whole transaction. SigmayanlarMesaji words the collected list for
 * the user.
 */
#include "admin/ygs_aktarimi.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace admin {

namespace {

// Brings a block to 50 characters so that the next one joined to it starts at a fixed place. A cut
// of 30 gains 20 blanks; a cut of 60 whose last 10 are blank loses them; with an answer at
// position 51 all 60 are returned.
QString Blok(const QString& kesilen) {
  if (kesilen.size() > kYgsBlokGenisligi && !kesilen.mid(kYgsBlokGenisligi).trimmed().isEmpty())
    return kesilen;  // an answer past the block: too long for the field, reported
  return kesilen.left(kYgsBlokGenisligi).leftJustified(kYgsBlokGenisligi, QLatin1Char(' '));
}

}  // namespace

std::vector<YgsSatiri> YgsSatirlari(const QStringList& satirlar, const YgsSutunlari& sutunlar, bool ayri) {
  std::vector<YgsSatiri> sonuc;
  for (int i = 0; i < satirlar.size(); ++i) {
    const QString& satir = satirlar[i];
    if (satir.trimmed().isEmpty()) continue;  // a blank line is no sheet
    auto alan = [&](int n) { return AlanKes(satir, sutunlar[size_t(n)]); };
    YgsSatiri r;
    // Blank lines are counted although they make no row: after a blank first line, the next row
    // bears number 2, as in the file.
    r.satirNo = i + 1;
    // The blocks are joined crosswise: Türkçe (7) with Sosyal (9), and Matematik (8) with Fen
    // (10).
    r.alanlar = {
        {QStringLiteral("E_Derno"), OgrenciNumarasi(alan(3))},
        {QStringLiteral("E_Adi"), AdSoyad(alan(0), ayri ? alan(1) : QString(), ayri, 18)},
        {QStringLiteral("E_GrNo"), alan(2).trimmed()},
        {QStringLiteral("E_Kt"), alan(4).trimmed()},
        {QStringLiteral("E_Bolum"), alan(5).trimmed()},
        {QStringLiteral("E_Kimlik"), alan(6).trimmed()},
        {QStringLiteral("E_CevSoz1"), Blok(alan(7)) + Blok(alan(9))},
        {QStringLiteral("E_CevSay1"), Blok(alan(8)) + Blok(alan(10))},
        {QStringLiteral("E_Evtel"), alan(11).trimmed()},
        {QStringLiteral("E_CepTel"), alan(12).trimmed()},
    };
    sonuc.push_back(std::move(r));
  }
  return sonuc;
}

YgsAktarimSonucu SerbestYgsAktar(db::Database& veritabani, const std::vector<YgsSatiri>& satirlar) {
  YgsAktarimSonucu sonuc;
  std::unique_ptr<db::Recordset> tablo = veritabani.OpenRecordset(QStringLiteral("YGGecici"), &sonuc.durum);
  if (!tablo) return sonuc;
  db::Transaction islem(veritabani);
  if (!islem.ok()) {
    sonuc.durum = islem.status();
    return sonuc;
  }
  // Ends a failed run: without Commit no row is stored, so the list of unfitting values is dropped
  // as well.
  auto dur = [&](db::Status s) {
    sonuc.durum = s;
    sonuc.sigmayanlar.clear();
    return sonuc;
  };
  if (tablo->RecordCount() > 0) {
    tablo->MoveFirst();
    while (!tablo->IsEOF()) {
      if (db::Status s = tablo->Delete(); !s) return dur(s);
      tablo->MoveNext();
    }
  }
  for (const YgsSatiri& r : satirlar) {
    if (db::Status s = tablo->AddNew(); !s) return dur(s);
    for (const auto& [alan, deger] : r.alanlar) {
      // Answer fields do not take this way out: two empty blocks still make 100 blanks, and those
      // are stored.
      if (deger.isEmpty()) continue;  // an empty field stays empty (Null)
      // The table refuses a value longer than its field; the field stays empty.
      if (!tablo->Set(alan, deger))
        sonuc.sigmayanlar << QStringLiteral("%1. satır %2: %3").arg(r.satirNo).arg(alan, deger.trimmed());
    }
    if (db::Status s = tablo->Update(); !s) return dur(s);
  }
  sonuc.durum = islem.Commit();
  // A failed commit keeps none of the rows, so remarks about single fields would no longer apply.
  if (!sonuc.durum) sonuc.sigmayanlar.clear();
  return sonuc;
}

QString SigmayanlarMesaji(const QStringList& sigmayanlar) {
  if (sigmayanlar.isEmpty()) return QString();
  return QStringLiteral("Şu değerler alanına sığmadığı için boş bırakıldı:\n") + sigmayanlar.join(QLatin1Char('\n'));
}

}  // namespace admin

#include "constants/sabit_satiri.h"

#include <cmath>
#include <optional>

#include "constants/sayi_metni.h"
#include "platform/text/dates.h"

namespace constants {

QString AlanMetni(const db::Value& deger) {
  if (db::IsNull(deger)) return QString();
  switch (deger.typeId()) {
    case QMetaType::Double:
      return BolgeselMetin(deger.toDouble());
    case QMetaType::Float:
      return QString::number(double(deger.toFloat()), 'g', 7).replace(QChar('.'), QChar(','));
    case QMetaType::QDateTime:
      return text::KisaTarih(deger.toDateTime());
    case QMetaType::QDate:
      return text::KisaTarih(deger.toDate());
    default:
      return deger.toString();
  }
}

QString KutuMetni(const db::Recordset& tablo, const KutuAlani& a) {
  const QString metin = AlanMetni(tablo.Get(QString::fromLatin1(a.alan)));
  if (metin.isEmpty()) return a.bosSifir ? QStringLiteral("0") : QString();
  return Kes(metin, a.uzunluk);
}

void AlanYaz(db::Recordset& tablo, const QString& alan, const db::Value& deger, int kutu,
             const QString& baslik, KayitSonucu& sonuc) {
  if (!tablo.Set(alan, deger)) sonuc.Reddet(kutu, baslik);
}

void KutuyuYaz(db::Recordset& tablo, const KutuAlani& a, const QString& metin, KayitSonucu& sonuc) {
  KutuyuYaz(tablo, QString::fromLatin1(a.alan), a.kutu, QString::fromUtf8(a.baslik), metin, sonuc,
            a.tamSayi);
}

void KutuyuYaz(db::Recordset& tablo, const QString& alan, int kutu, const QString& baslik,
               const QString& metin, KayitSonucu& sonuc, bool tamSayi) {
  const int konum = tablo.FieldPosition(alan);
  const std::optional<db::FieldType> tur =
      konum >= 0 ? std::optional<db::FieldType>(tablo.FieldAt(konum).type) : std::nullopt;
  if (tur && *tur != db::FieldType::Text && *tur != db::FieldType::DateTime) {
    SayiKutusunuYaz(tablo, alan, kutu, baslik, metin, sonuc, tamSayi);
    return;
  }
  if (tur != db::FieldType::Text && metin.trimmed().isEmpty()) return;
  AlanYaz(tablo, alan, metin.isEmpty() ? db::Value() : db::Value(metin), kutu, baslik, sonuc);
}

void SayiKutusunuYaz(db::Recordset& tablo, const QString& alan, int kutu, const QString& baslik,
                     const QString& metin, KayitSonucu& sonuc, bool tamSayi) {
  if (metin.trimmed().isEmpty()) {
    AlanYaz(tablo, alan, db::Value(), kutu, baslik, sonuc);
    return;
  }
  const std::optional<double> sayi = KutuSayisi(metin);
  const int konum = tablo.FieldPosition(alan);
  // "4,5" questions is a slip, and the evaluation would round it to a count nobody typed.
  tamSayi = tamSayi || (konum >= 0 && tablo.FieldAt(konum).type == db::FieldType::Integer);
  if (!sayi || (tamSayi && *sayi != std::trunc(*sayi))) {
    sonuc.Reddet(kutu, baslik);
    return;
  }
  AlanYaz(tablo, alan, *sayi, kutu, baslik, sonuc);
}

bool SabitSatiriBul(db::Recordset& tablo, const QString& sinavNo) {
  if (!tablo.IsOpen() || tablo.RecordCount() == 0) return false;
  tablo.MoveFirst();
  return tablo.FindFirst({db::WhereEqual("s_no", sinavNo)});
}

KayitSonucu SabitSatiriniYaz(db::Recordset& tablo, const QString& sinavNo,
                             const std::function<void(KayitSonucu&)>& alanlariYaz) {
  KayitSonucu sonuc;
  if (!SabitSatiriBul(tablo, sinavNo)) {
    sonuc.durum = KayitSonucu::Durum::SatirYok;
    return sonuc;
  }
  if (db::Status s = tablo.Edit(); !s) return KayitSonucu{KayitSonucu::Durum::Hata, s, {}, {}};
  alanlariYaz(sonuc);
  if (db::Status s = tablo.Update(); !s) {
    tablo.CancelUpdate();
    return KayitSonucu{KayitSonucu::Durum::Hata, s, {}, {}};
  }
  return sonuc;
}

db::Status SabitSatiriEkle(db::Recordset& tablo, const QString& sinavNo) {
  if (db::Status s = tablo.AddNew(); !s) return s;
  if (db::Status s = tablo.Set("s_no", sinavNo); !s) {
    tablo.CancelUpdate();
    return s;
  }
  return tablo.Update();
}

QString ReddedilenlerMesaji(const QStringList& reddedilenler) {
  if (reddedilenler.isEmpty()) return QString();
  return QString::fromUtf8("Şu kutulardaki değerler kaydedilemedi, eski değerleri korundu:\n") +
         reddedilenler.join('\n') + QString::fromUtf8("\nDiğer bilgiler kaydedildi.");
}

}  // namespace constants

/*
 * Moves one exam's row between its table and the boxes of a form. The functions work on the row
 * the recordset stands on, so a search or an add comes first. For a save, SabitSatiriniYaz finds
 * the row, opens the edit, runs the form's callback and stores the row. Inside that callback the
 * box writers pick a rule by the field's type and collect refused boxes in the shared KayitSonucu,
 * so one bad box does not stop the others from being stored.
 */
#include "constants/sabit_satiri.h"

#include <cmath>
#include <optional>

#include "constants/sayi_metni.h"
#include "platform/text/dates.h"

namespace constants {

namespace {

// A field with no value, or with empty text.
bool BosDeger(const db::Value& deger) {
  return db::IsNull(deger) || (deger.typeId() == QMetaType::QString && deger.toString().isEmpty());
}

}  // namespace

QString AlanMetni(const db::Value& deger) {
  if (db::IsNull(deger)) return QString();
  switch (deger.typeId()) {
    case QMetaType::Double:
      return BolgeselMetin(deger.toDouble());
    case QMetaType::Float:
      // Seven digits are what a Float carries. Widened to double and written with 15 digits like
      // the Double case, a stored 0.1 would show as "0,100000001490116".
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
            a.tamSayi, a.bos);
}

void KutuyuYaz(db::Recordset& tablo, const QString& alan, int kutu, const QString& baslik,
               const QString& metin, KayitSonucu& sonuc, bool tamSayi, BosKutu bos) {
  const int konum = tablo.FieldPosition(alan);
  // A field name the table lacks leaves `tur` empty. Blank text is then dropped silently, while
  // other text still goes to AlanYaz, where the result of Set decides whether the box is named.
  const std::optional<db::FieldType> tur =
      konum >= 0 ? std::optional<db::FieldType>(tablo.FieldAt(konum).type) : std::nullopt;
  if (tur && *tur != db::FieldType::Text && *tur != db::FieldType::DateTime) {
    SayiKutusunuYaz(tablo, alan, kutu, baslik, metin, sonuc, tamSayi, bos);
    return;
  }
  // Text fields skip this test, so blanks typed into one are stored as typed and only a truly
  // empty text becomes Null below.
  if (tur != db::FieldType::Text && metin.trimmed().isEmpty()) {
    // An emptied date keeps the one stored, and the user is told so.
    if (tur && !BosDeger(tablo.Get(alan))) sonuc.Reddet(kutu, baslik);
    return;
  }
  AlanYaz(tablo, alan, metin.isEmpty() ? db::Value() : db::Value(metin), kutu, baslik, sonuc);
}

void SayiKutusunuYaz(db::Recordset& tablo, const QString& alan, int kutu, const QString& baslik,
                     const QString& metin, KayitSonucu& sonuc, bool tamSayi, BosKutu bos) {
  if (metin.trimmed().isEmpty()) {
    // With 12 stored, an emptied box writes 0 under Sifir, and under Korunur keeps 12 and is
    // named. With Null stored on a row that is not new, neither writes anything.
    const bool dolu = !BosDeger(tablo.Get(alan));
    if (bos == BosKutu::Sifir && (sonuc.yeniSinavSatiri || dolu))
      AlanYaz(tablo, alan, 0.0, kutu, baslik, sonuc);
    else if (dolu)
      sonuc.Reddet(kutu, baslik);  // the field keeps its value: never without a word
    return;
  }
  const std::optional<double> sayi = KutuSayisi(metin);
  const int konum = tablo.FieldPosition(alan);
  // "4,5" questions is a slip, and the evaluation would round it to a count nobody typed; "-1"
  // questions would be evaluated as if it were a count.
  const bool sayim = tamSayi;
  // `sayim` was copied from the parameter before this line widens `tamSayi` by the field's type.
  // So "-1" for an Integer field is refused here only when the caller marked the box as a count,
  // while "4,5" is refused either way.
  tamSayi = tamSayi || (konum >= 0 && tablo.FieldAt(konum).type == db::FieldType::Integer);
  if (!sayi || (tamSayi && *sayi != std::trunc(*sayi)) || (sayim && *sayi < 0)) {
    sonuc.Reddet(kutu, baslik);
    return;
  }
  AlanYaz(tablo, alan, *sayi, kutu, baslik, sonuc);
}

double AlanToplami(const db::Recordset& tablo, const QStringList& uyeler) {
  double toplam = 0;
  for (const QString& alan : uyeler)
    if (const db::Value v = tablo.Get(alan); !db::IsNull(v)) toplam += v.toDouble();
  return toplam;
}

bool SabitSatiriBul(db::Recordset& tablo, const QString& sinavNo) {
  // Both checks come before MoveFirst, which needs a row to stand on. They give the same answer as
  // a missing row, so a save on a closed table ends as SatirYok.
  if (!tablo.IsOpen() || tablo.RecordCount() == 0) return false;
  tablo.MoveFirst();
  return tablo.FindFirst({db::WhereEqual("s_no", sinavNo)});
}

// A stored 0 or a single blank counts as content. Once a save has put 0 into a field the row no
// longer qualifies, which is why the answer is taken beforehand and handed to SabitSatiriniYaz.
bool YeniSinavSatiri(const db::Recordset& tablo) {
  for (int i = 0; i < tablo.FieldCount(); ++i) {
    const QString& ad = tablo.FieldAt(i).name;
    if (db::SameName(ad, QStringLiteral("s_no")) || db::SameName(ad, QStringLiteral("S_NO1")))
      continue;
    if (!BosDeger(tablo.Get(i))) return false;
  }
  return true;
}

KayitSonucu SabitSatiriniYaz(db::Recordset& tablo, const QString& sinavNo, bool yeniSinavSatiri,
                             const std::function<void(KayitSonucu&)>& alanlariYaz) {
  // Builds a fresh result, dropping any refused boxes already collected: nothing of the row was
  // stored, so naming them as the exceptions would mislead.
  const auto hata = [](const db::Status& s) {
    KayitSonucu h;
    h.durum = KayitSonucu::Durum::Hata;
    h.status = s;
    return h;
  };
  KayitSonucu sonuc;
  // Must be set before the callback runs, because SayiKutusunuYaz reads it to decide whether an
  // empty box stores 0.
  sonuc.yeniSinavSatiri = yeniSinavSatiri;
  if (!SabitSatiriBul(tablo, sinavNo)) {
    sonuc.durum = KayitSonucu::Durum::SatirYok;
    return sonuc;
  }
  if (db::Status s = tablo.Edit(); !s) return hata(s);
  alanlariYaz(sonuc);
  if (db::Status s = tablo.Update(); !s) {
    tablo.CancelUpdate();
    return hata(s);
  }
  return sonuc;
}

db::Status SabitSatiriEkle(db::Recordset& tablo, const QString& sinavNo) {
  if (db::Status s = tablo.AddNew(); !s) return s;
  // The new row is pending until Update. If the exam number cannot be set, the add is cancelled so
  // that no row without its key is stored.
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

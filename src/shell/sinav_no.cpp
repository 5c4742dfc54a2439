#include "shell/sinav_no.h"

#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/text/basic.h"
#include "platform/text/dates.h"
#include "startup/oturum.h"

namespace shell {

namespace {

QString Metin(const db::Value& v) { return db::IsNull(v) ? QString() : v.toString(); }

// The date of a row for the list; "" when it has none.
QString ListeTarihi(const db::Value& v) {
  if (db::IsNull(v)) return QString();
  if (v.typeId() == QMetaType::QDateTime) return text::KisaTarih(v.toDateTime());
  if (v.typeId() == QMetaType::QDate) return text::KisaTarih(v.toDate());
  const QString s = v.toString();
  if (auto d = text::ReadDate(s)) return text::KisaTarih(*d);
  return s;
}

// The constants table of `tur` standing on the row of exam `no`; nullptr when it holds none.
db::Recordset* SinavSatiri(startup::Oturum& oturum, sinav::SinavTuru tur, const QString& no) {
  db::Recordset* sabit = sinav::SabitTablosu(oturum, tur);
  if (!sabit || !sabit->SetIndex(QStringLiteral("S_NO")).ok() || sabit->RecordCount() == 0)
    return nullptr;
  sabit->MoveFirst();
  return sabit->Seek({no}) ? sabit : nullptr;
}

}  // namespace

SinavNoKarari SinavNoAday(const QString& combo12Metni) {
  SinavNoKarari karar;
  const QString aday = combo12Metni.trimmed();
  // "#0".."#9" name the prepared keys of cevap1; they are no exam.
  if (aday.startsWith(QLatin1Char('#'))) return karar;
  const double deger = text::Val(aday);
  if (deger < 0 || deger > 9999) return karar;
  if (aday.isEmpty()) {
    karar.durum = SinavNoKarari::Bos;
    return karar;
  }
  const QString no = aday.left(4).trimmed();
  // Each exam's results live in a table named after its number ("oss" + number): a character
  // the database refuses there would only fail at the first evaluation.
  for (QChar c : no)
    if (!db::ValidTableName(QStringLiteral("t") + c)) {
      karar.hataliKarakter = c;
      return karar;
    }
  karar.sinavNo = no;
  karar.durum = karar.sinavNo.isEmpty() ? SinavNoKarari::Bos : SinavNoKarari::Kabul;
  return karar;
}

QString HataliKarakterMesaji(QChar karakter) {
  return QStringLiteral("Sınav numarasında \"%1\" karakteri kullanılamaz.").arg(karakter);
}

QStringList SinavListesi(db::Recordset* sabit, sinav::SinavTuru tur) {
  QStringList satirlar;
  if (!sabit) return satirlar;
  // A table without TARIH is listed in its current order.
  (void)sabit->SetIndex(QStringLiteral("TARIH"));
  if (sabit->RecordCount() == 0) return satirlar;
  for (sabit->MoveFirst(); !sabit->IsEOF(); sabit->MoveNext()) {
    const QString no = Metin(sabit->Get(QStringLiteral("s_no")));
    if (no.isEmpty()) continue;
    QString satir;
    if (tur == sinav::SinavTuru::DBS) {
      satir = no + QStringLiteral("       - ") + Metin(sabit->Get(QStringLiteral("Ders8")));
    } else {
      satir = no.size() >= 4 ? no.left(4) : no.leftJustified(4, QLatin1Char(' '));
      const QString tarih = ListeTarihi(sabit->Get(QStringLiteral("tarih")));
      if (!tarih.isEmpty()) satir += QStringLiteral("  - ") + tarih;
      if (tur != sinav::SinavTuru::SBS) {
        const QString aciklama = Metin(sabit->Get(QStringLiteral("Aciklama")));
        if (!aciklama.isEmpty()) satir += QStringLiteral("  ") + aciklama;
      }
    }
    satirlar << satir;
  }
  return satirlar;
}

bool SinavKayitli(startup::Oturum& oturum, sinav::SinavTuru tur, const QString& sinavNo) {
  return !sinavNo.isEmpty() && SinavSatiri(oturum, tur, sinavNo) != nullptr;
}

QString BaslikMetni(startup::Oturum& oturum, sinav::SinavOgesi aktif, const sinav::SinavBaglami& baglam) {
  const sinav::SinavTuru tur = sinav::OgeTuru(aktif);
  const QString saklanan = baglam.SinavNo(tur);
  const QString no = saklanan.trimmed();
  QString aciklama;
  // SBS and DBS exams carry no description in the caption.
  if (tur != sinav::SinavTuru::SBS && tur != sinav::SinavTuru::DBS && !no.isEmpty()) {
    if (db::Recordset* sabit = SinavSatiri(oturum, tur, saklanan))
      aciklama = Metin(sabit->Get(QStringLiteral("Aciklama")));
  }
  if (no.isEmpty()) return sinav::BaslikOneki(tur) + QStringLiteral(" Sınav no girilmedi");
  return sinav::BaslikOneki(tur) + QStringLiteral(" Sınav no: ") + no + QStringLiteral(" : ") + aciklama;
}

}  // namespace shell

/*
 * Finds, adds, reads and writes exam key rows, and copies keys into the working rows of ÖSS and
 * DBS. Each step on a key row seeks it through AnahtarSatiriBul first, since the recordset is
 * shared and may stand anywhere. Writes run Edit or AddNew, then Set, then Sakla. KitapcikKaydet
 * is all or nothing, while the two working-row writers keep what they can and report the first
 * refusal.
 */
#include "keys/anahtar_kaydi.h"

namespace keys {

namespace {

const QString kSNo = QStringLiteral("S_No");

QString Metin(const db::Value& v) { return db::IsNull(v) ? QString() : v.toString(); }

// Ends a pending edit either way: a refused Update is cancelled, so the shared recordset is not
// left in the middle of an edit for its next user.
db::Status Sakla(db::Recordset& rs) {
  db::Status s = rs.Update();
  if (!s.ok()) rs.CancelUpdate();
  return s;
}

}  // namespace

bool AnahtarSatiriBul(db::Recordset* rs, const QString& sinavNo) {
  // The index is set on each call because Seek depends on it; the empty table is ruled out before
  // MoveFirst.
  if (!rs || !rs->SetIndex(kSNo).ok() || rs->RecordCount() == 0) return false;
  rs->MoveFirst();
  return rs->Seek({sinavNo});
}

db::Status AnahtarSatiriBulVeyaEkle(db::Recordset* rs, const QString& sinavNo) {
  if (!rs) return db::Status::Error(QStringLiteral("anahtar tablosu açık değil"));
  if (sinavNo.isEmpty()) return db::Status::Error(QStringLiteral("sınav numarası yok"));
  if (AnahtarSatiriBul(rs, sinavNo)) return db::Status::Ok();
  if (db::Status s = rs->AddNew(); !s.ok()) return s;
  if (db::Status s = rs->Set(kSNo, sinavNo); !s.ok()) {
    rs->CancelUpdate();
    return s;
  }
  if (db::Status s = Sakla(*rs); !s.ok()) return s;
  // Seeks the new row instead of taking it to be current, so Ok means `rs` stands on the exam's
  // row.
  return AnahtarSatiriBul(rs, sinavNo) ? db::Status::Ok()
                                        : db::Status::Error(QStringLiteral("eklenen satır bulunamadı"));
}

std::optional<QStringList> KitapcikOku(db::Recordset* rs, const AnahtarDuzeni& duzen, const QString& sinavNo,
                                       const QString& kitapcik) {
  if (!duzen.KitapcikVar(kitapcik) || !AnahtarSatiriBul(rs, sinavNo)) return std::nullopt;
  QStringList degerler;
  for (int i = 0; i < int(duzen.testler.size()); ++i) degerler << Metin(rs->Get(duzen.AlanAdi(i, kitapcik)));
  return degerler;
}

db::Status KitapcikKaydet(db::Recordset* rs, const AnahtarDuzeni& duzen, const QString& sinavNo,
                          const QString& kitapcik, const QStringList& metinler, QStringList* saklanan) {
  // Cleared before `metinler` is read, so the two must not be the same list.
  if (saklanan) saklanan->clear();
  // Checked before the booklet: a missing row fails even when the booklet is one the type lacks.
  if (!AnahtarSatiriBul(rs, sinavNo)) return db::Status::Error(QStringLiteral("sınavın anahtar satırı yok"));
  if (!duzen.KitapcikVar(kitapcik)) return db::Status::Ok();
  QStringList bicimler;
  for (int i = 0; i < int(duzen.testler.size()); ++i)
    bicimler << Doldur(i < metinler.size() ? metinler[i] : QString(), duzen.testler[size_t(i)].genislik);
  if (db::Status s = rs->Edit(); !s.ok()) return s;
  for (int i = 0; i < bicimler.size(); ++i) {
    // A field that refuses its key would store a booklet half old, half new: store nothing.
    if (db::Status s = rs->Set(duzen.AlanAdi(i, kitapcik), bicimler[i]); !s.ok()) {
      rs->CancelUpdate();
      return s;
    }
  }
  if (db::Status s = Sakla(*rs); !s.ok()) return s;
  // Filled only after Update has succeeded, so the caller never passes on keys that were not
  // stored.
  if (saklanan) *saklanan = bicimler;
  return db::Status::Ok();
}

db::Status OssCalismaSatiriYaz(db::Recordset* gecici, const AnahtarDuzeni& duzen, const QString& kitapcik,
                               const QStringList& saklanan) {
  if (!gecici || gecici->RecordCount() == 0) return db::Status::Error(QStringLiteral("çalışma satırı yok"));
  if (!duzen.KitapcikVar(kitapcik)) return db::Status::Ok();
  gecici->MoveFirst();
  if (db::Status s = gecici->Edit(); !s.ok()) return s;
  db::Status ilkHata;
  // A refused field does not stop the others, which are still stored; its error is returned at the
  // end, unless the Update itself fails and returns its own.
  for (int i = 0; i < int(duzen.testler.size()) && i < saklanan.size(); ++i)
    if (db::Status s = gecici->Set(duzen.AlanAdi(i, kitapcik), saklanan[i]); !s.ok() && ilkHata.ok()) ilkHata = s;
  if (db::Status s = Sakla(*gecici); !s.ok()) return s;
  return ilkHata;
}

db::Status DbsCalismaSatiriYenile(db::Recordset* cevap, db::Recordset* gecici, const QString& sinavNo,
                                  std::array<QString, 5>* anahtarlar) {
  static const char* const kAlanlar[5] = {"sozel_a", "sozel_b", "sozel_c", "sozel_d", "sozel_e"};
  if (!AnahtarSatiriBul(cevap, sinavNo)) return db::Status::Error(QStringLiteral("sınavın anahtar satırı yok"));
  // Held as raw values so that a field without a value reaches the working row that way, not as an
  // empty text.
  std::array<db::Value, 5> degerler;
  for (int i = 0; i < 5; ++i) degerler[size_t(i)] = cevap->Get(QString::fromLatin1(kAlanlar[i]));
  // Done before the working row is looked at, so the caller gets the keys even when that row is
  // missing or refuses them. Index 0 is booklet A, 4 is E.
  if (anahtarlar)
    for (int i = 0; i < 5; ++i) {
      // An empty stored text also becomes 100 blanks; a text of spaces alone stays as stored.
      const db::Value& v = degerler[size_t(i)];
      (*anahtarlar)[size_t(i)] = Metin(v).isEmpty() ? QString(100, QLatin1Char(' ')) : Metin(v);
    }
  if (!gecici || gecici->RecordCount() == 0) return db::Status::Error(QStringLiteral("çalışma satırı yok"));
  gecici->MoveFirst();
  if (db::Status s = gecici->Edit(); !s.ok()) return s;
  db::Status ilkHata;
  for (int i = 0; i < 5; ++i)
    if (db::Status s = gecici->Set(QString::fromLatin1(kAlanlar[i]), degerler[size_t(i)]); !s.ok() && ilkHata.ok())
      ilkHata = s;
  if (db::Status s = Sakla(*gecici); !s.ok()) return s;
  return ilkHata;
}

}  // namespace keys

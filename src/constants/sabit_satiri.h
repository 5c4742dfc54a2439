#pragma once
// What the ÖSS and YGS constants forms share of their table row: finding and adding the row of an
// exam, the text a stored value shows in a box, and the outcome of a save.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/db/status.h"

namespace constants {

// Finds the first row whose s_no equals the exam number (compared as a value); the recordset then
// stands on it. False when the table has no such row.
bool SabitSatiriBul(db::Recordset& tablo, const QString& sinavNo);

// Adds the row of a new exam holding s_no alone and stores it at once.
db::Status SabitSatiriEkle(db::Recordset& tablo, const QString& sinavNo);

struct KayitSonucu {
  enum class Durum { Kaydedildi, SatirYok, Hata } durum = Durum::Kaydedildi;
  db::Status status;            // Hata: why the row was not stored
  QStringList reddedilenler;    // Kaydedildi: the boxes whose field kept its old value
  std::vector<int> reddedilenKutular;
};

// Finds the exam's row, lets `alanlariYaz` assign its fields (recording refused boxes in the
// result) and stores the row. A row that is gone gives SatirYok; a failed edit or write gives Hata
// with no refused boxes, and the row keeps what it held.
KayitSonucu SabitSatiriniYaz(db::Recordset& tablo, const QString& sinavNo,
                             const std::function<void(KayitSonucu&)>& alanlariYaz);

// The message naming refused boxes; "" when there are none.
QString ReddedilenlerMesaji(const QStringList& reddedilenler);

// Text of a stored value as a box shows it; "" for Null.
QString AlanMetni(const db::Value& deger);

}  // namespace constants

#pragma once
// The YGS constants row of table `sabit2` as the boxes of frmSABITY hold it: box texts by their
// index in txtFields (0..14) and the formula choice (0 "Basit Formül", 1 "Kısayol Formül").
#include <QString>
#include <array>
#include <optional>

#include "constants/sabit_satiri.h"

namespace constants {

constexpr int kYgsKutuSayisi = 15;

struct YgsKutulari {
  std::array<QString, kYgsKutuSayisi> txt;
  int formulmu = 1;  // the selected option button
};

struct YgsSatiri {
  YgsKutulari kutular;  // totals (boxes 0 and 5) left empty: the change rule computes them
  // The stored formula choice when it is 0 or 1; otherwise the selection stays as it is.
  std::optional<int> formulmu;
};

// The boxes of the exam's row: s_no into 14, every other field's text ("" when empty), each cut
// to its box. nullopt when the row is missing.
std::optional<YgsSatiri> YgsSatiriOku(db::Recordset& tablo, const QString& sinavNo);

struct YgsToplamlar {
  QString say1, soz1;  // boxes 0 and 5, Turkish notation, cut to three characters
  bool kayitEngelli = false;
};
// Change rule: the totals from their counts (KutuDegeri), and whether the save is blocked (both
// totals 0, no valid date in box 13, a total that does not read back as its sum).
YgsToplamlar YgsToplamlariHesapla(const YgsKutulari& kutular);

// On the row SabitSatiriniYaz edits, assigns every field from its box, dy and the counts by
// SayiKutusunuYaz (an empty count by BosKutu::Sifir, dy by BosKutu::Korunur), and formulmu from
// the choice. A text a field refuses leaves the field as it was and is listed in `sonuc`. The two
// totals are not taken from their boxes: each is the sum of its counts as stored (AlanToplami).
void YgsAlanlariniYaz(db::Recordset& tablo, const YgsKutulari& kutular, KayitSonucu& sonuc);

// How messages name box `kutu`.
QString YgsKutuBasligi(int kutu);

}  // namespace constants

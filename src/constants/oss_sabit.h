#pragma once
// The ÖSS constants row of table `sabit` as the boxes of frmSABITLER hold it: box texts by their
// index in the control array txtFields (0..81) and the two check boxes. Reading, adding, the
// totals with the save block, and the save with the list of boxes whose field refused the text.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "constants/sabit_satiri.h"

namespace constants {

constexpr int kOssKutuSayisi = 82;

struct OssKutulari {
  std::array<QString, kOssKutuSayisi> txt;
  bool check1 = false;  // formulmu, "Kısayol Hesaplama"
  bool check2 = false;  // OobpSec, "İlave puan eklenecek"
};

// One box of the form and the field it holds.
struct OssKutuAlani {
  int kutu;
  const char* alan;
  const char* baslik;  // how messages name the box
  int uzunluk;         // most characters the box holds
};
// Every box of the form, in the order a row is loaded.
const std::vector<OssKutuAlani>& OssKutuAlanlari();
// The box's entry; nullptr for an index no box has.
const OssKutuAlani* OssKutu(int kutu);

// The boxes of the exam's row: a field with a value shows its text (numbers in Turkish notation,
// dates dd.MM.yyyy), cut to its box; an empty field shows "". nullopt when the row is missing.
std::optional<OssKutulari> OssSatiriOku(db::Recordset& tablo, const QString& sinavNo);

// Change rule: the four group totals (boxes 0, 5, 48, 53) from their members (KutuDegeri),
// written in Turkish notation and whole (five characters hold any sum of the counts' boxes), and
// whether the save is blocked: both first-part totals 0, no valid date in box 13, or a first-part
// total that does not read back as its sum.
struct OssToplamlar {
  QString say1, soz1, say2, soz2;
  bool kayitEngelli = false;
};
OssToplamlar OssToplamlariHesapla(const OssKutulari& kutular);

// "Kay&det" first puts "0" into an empty institution box, which is stored so.
void OssBoslariDoldur(OssKutulari& kutular);
// Then, on the row SabitSatiriniYaz edits, assigns every field from its box, the number boxes by
// SayiKutusunuYaz: an empty one of boxes 1..32 and every empty count by BosKutu::Sifir, the
// others by BosKutu::Korunur. A text a field refuses leaves that field as it was and is listed in
// `sonuc`. The four totals are not taken from their boxes: each is the sum of its counts as
// stored (AlanToplami).
void OssAlanlariniYaz(db::Recordset& tablo, const OssKutulari& kutular, KayitSonucu& sonuc);

}  // namespace constants

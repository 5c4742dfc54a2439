#pragma once
// Prepared SBS keys: a whole key set of cevap1 (both booklets, five tests) kept under a number
// 0..9 in the row whose S_No is "#" and the digit, to be given to later exams. Values are copied
// as they stand, without a value where the source has none; nothing is padded or checked.
#include <QString>
#include <functional>

#include "platform/db/recordset.h"

namespace keys {

inline constexpr char kTumKitapciklar[] = "Tüm kitapçıkların cevaplarını girdikten sonra saklayın";
inline constexpr char kNumaraKayitsiz[] = "Girdiğiniz cevap anahtarı numarası daha önce kaydedilmemiş";
inline constexpr char kDegistirilsinMi[] = "Daha önceden kayıtlı olan Cevap Anahtarı değiştirilsin mi?";

// The number of a one-character number box: its digit, 0 for anything else or an empty box.
int HazirAnahtarNo(const QString& kutu);
// "#" followed by the digit of `no` (0..9).
QString HazirAnahtarSatiri(int no);

enum class HazirSonuc {
  Tamam,       // stored
  Eksik,       // "Sakla": no exam row, or booklet A incomplete or blank (kTumKitapciklar)
  Kayitsiz,    // "Al": no prepared key of that number (kNumaraKayitsiz)
  Vazgecildi,  // the overwrite question was declined; nothing written
  Hata,        // the database refused the write; nothing written
};

// Asked before an existing row is overwritten; true overwrites.
using OnaySor = std::function<bool()>;

// "Sakla": stores the exam's stored keys (not what any box shows) as prepared key `no`. Needs
// every booklet-A field of the exam row filled and not all blank; booklet B is copied as it is.
HazirSonuc HazirAnahtarSakla(db::Recordset* cevap1, const QString& sinavNo, int no, const OnaySor& degistirilsinMi);

// "Al": copies prepared key `no` into the exam's row, adding the row (without asking) when it is
// missing. The prepared row never changes.
HazirSonuc HazirAnahtarAl(db::Recordset* cevap1, const QString& sinavNo, int no, const OnaySor& degistirilsinMi);

}  // namespace keys

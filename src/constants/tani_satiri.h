#pragma once
// The TANI constants row of `sabit7` as the boxes of TaniSabit hold it: four lessons, each with
// its name, question count and weight.
#include <QString>
#include <array>
#include <vector>

#include "constants/sabit_satiri.h"

namespace constants {

constexpr int kTaniKutuSayisi = 16;  // txtFields(0) .. txtFields(15)
constexpr int kTaniDersSayisi = 4;
// Keys and answer blocks of TANI are 50 wide: a lesson of more questions could never be scored.
constexpr int kTaniEnCokSoru = 50;
// A weight as a Turkish user types it: "0,5", "1,25", "12,5".
constexpr int kTaniKatsayiUzunlugu = 5;

// Boxes of lesson k (0..3): name, count, weight.
struct TaniDersKutulari {
  int ad, sayi, katsayi;
};
const std::array<TaniDersKutulari, kTaniDersSayisi>& TaniDersleri();

// Every box in the order a row is loaded: s_no (4), tarih (5), der_adi (6), dy (7), the counts
// FenSS (0), MatSS (1), TurSS (2), SosSS (3), the names Ders1..Ders4 (11, 10, 9, 8), the weights
// Kat1..Kat4 (13, 14, 15, 12).
const std::vector<KutuAlani>& TaniKutulari();

// "Kay&det" is enabled while lesson 1's count, the exam number, the date, the institution and
// the penalty are all filled.
bool TaniKaydedilebilir(const std::vector<QString>& metinler);

// Stores the boxes (`metinler` by box index) into the row SabitSatiriniYaz edits: s_no and s_no1,
// tarih, der_adi as typed; dy, the counts and the weights by SayiKutusunuYaz, a count above 50
// or with a fraction refused, an empty count or weight by BosKutu::Sifir; the names. An empty
// weight beside a count other than 0 is refused and named, its field keeping its value; a typed
// 0 is stored.
void TaniAlanlariniYaz(db::Recordset& tablo, const std::vector<QString>& metinler, KayitSonucu& sonuc);

}  // namespace constants

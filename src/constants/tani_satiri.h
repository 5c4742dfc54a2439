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

// Boxes of lesson k (0..3): name, count, weight.
struct TaniDersKutulari {
  int ad, sayi, katsayi;
};
const std::array<TaniDersKutulari, kTaniDersSayisi>& TaniDersleri();

// Every box in the order a row is loaded: s_no (4), tarih (5), der_adi (6), dy (7), the counts
// FenSS (0), MatSS (1), TurSS (2), SosSS (3), the names Ders1..Ders4 (11, 10, 9, 8), the weights
// Kat1..Kat4 (13, 14, 15, 12).
const std::vector<KutuAlani>& TaniKutulari();

// The text box `a` shows for the row the recordset stands on (KutuMetni); a weight below 1 shows
// with its separator first, so that 0.5 fits the 2-character box as ",5" and reads back as 0.5.
QString TaniKutuMetni(const db::Recordset& tablo, const KutuAlani& a);

// "Kay&det" is enabled while lesson 1's count, the exam number, the date, the institution and
// the penalty are all filled.
bool TaniKaydedilebilir(const std::vector<QString>& metinler);

// Stores the boxes (`metinler` by box index) into the row SabitSatiriniYaz edits: s_no and s_no1,
// tarih, der_adi, dy as typed; the counts as leading numbers, one above 50 refused; the names;
// the weights read as form numbers (empty: 0).
void TaniAlanlariniYaz(db::Recordset& tablo, const std::vector<QString>& metinler, KayitSonucu& sonuc);

}  // namespace constants

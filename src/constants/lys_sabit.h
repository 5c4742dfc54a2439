#pragma once
// The LYS constants rows of `sabit3` to `sabit6` as the boxes of frmSABITL1 to frmSABITL4 hold
// them: one family, differing only in table, colour, height and tests.
#include <QString>
#include <vector>

#include "constants/sabit_satiri.h"
#include "sinav/sinav_turu.h"

namespace constants {

constexpr int kLysKutuSayisi = 15;  // txtFields(0) .. txtFields(14); 3 to 9 and 11 unused

struct LysFormu {
  const char* ad;     // "frmSABITL1"
  sinav::SinavTuru tur;
  unsigned renk;      // back colour, &HBBGGRR
  int yukseklik;      // twips
  std::vector<KutuAlani> testler;  // boxes 0, 1 and (LYS2, LYS4) 2
};

// The form of LYS number `lys` (1..4).
const LysFormu& LysFormuBul(int lys);

// Every box of the form in the order a row is loaded and stored: s_no (14), tarih (13), der_adi
// (12), dy (10), then the tests.
std::vector<KutuAlani> LysKutulari(int lys);

// Stores the boxes (`metinler` by box index) into the row SabitSatiriniYaz edits, in that order,
// then formulmu 0: the forms offer no formula choice.
void LysAlanlariniYaz(db::Recordset& tablo, int lys, const std::vector<QString>& metinler,
                      KayitSonucu& sonuc);

}  // namespace constants

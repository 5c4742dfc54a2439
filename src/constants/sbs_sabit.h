#pragma once
// The SBS constants row of `sabit1` as the boxes of frmSABITfen hold it: txtFields(0..49) (48 is
// not used) and the coefficient grid Text1(0..29). Loading, the unit block read and written by
// position, the save guard, the formula labels, the save and the lines of konu2.ini.
#include <QString>
#include <QStringList>
#include <array>

#include "constants/sabit_satiri.h"

namespace constants {

constexpr int kSbsKutuSayisi = 50;
constexpr int kSbsHucreSayisi = 30;
constexpr int kSbsDersSayisi = 5;
// The unit block: txtFields(8..47) hold the fields at ordinals 33..72 of sabit1.
constexpr int kUniteIlkKutu = 8, kUniteSonKutu = 47, kUniteSonSatirKutusu = 43;
constexpr int kSbsSinirKutusu = 44;  // EKTMASP, EBTMASP, EKMFASP, EBMFASP in 44..47

struct SbsKutulari {
  std::array<QString, kSbsKutuSayisi> txt;
  std::array<QString, kSbsHucreSayisi> hucre;  // Text1
};

// One subject: its count box, its grid cells and the fields behind them.
struct SbsDersi {
  const char* ad;  // "Fen Bilgisi", as messages name it
  char harf;       // of its formula label
  int sayiKutusu;
  // Cells of "Ortalama", "Sapma", "Katsayı 1", "Artım", "MF Katsayı", "TM Katsayı".
  std::array<int, 6> hucreler;
  std::array<const char*, 6> alanlar;
  int etiket;  // Label1(i)
};
// Fen Bilgisi, Matematik, Türkçe, Sosyal, Yabancı Dil: the order every SBS step adds them in.
const std::array<SbsDersi, kSbsDersSayisi>& SbsDersleri();
constexpr int kOrtalama = 0, kSapma = 1, kKatsayi1 = 2, kArtim = 3, kMfKatsayi = 4, kTmKatsayi = 5;

// Fills the boxes from the exam's row (the recordset then stands on it): the boxes above the grid
// ("" when empty), the grid (an empty field leaves its cell as it is), then the unit block.
// False, with nothing changed, when the row is missing.
bool SbsSatiriOku(db::Recordset& tablo, const QString& sinavNo, SbsKutulari& k);
// The unit block from the row the recordset stands on; an empty field leaves its box as it is.
void SbsUniteleriOku(const db::Recordset& tablo, SbsKutulari& k);

// "Kay&det" is enabled while each of txtFields(0..7) holds a character.
bool SbsKaydedilebilir(const SbsKutulari& k);

// The caption of a subject's formula label: "((((f-10)/5)x10)+50)x1" with the cells trimmed.
QString SbsFormulu(const SbsKutulari& k, const SbsDersi& ders);

// Assigns the row SabitSatiriniYaz edits: the named fields in the order of the form (KutuyuYaz);
// then the unit block by position: a name box as its text (" " when empty), a question-number box
// by SayiKutusunuYaz, an empty one by BosKutu::Sifir. A value its field refuses is named in
// `sonuc`.
void SbsAlanlariniYaz(db::Recordset& tablo, const SbsKutulari& k, KayitSonucu& sonuc);

// The 36 lines of konu2.ini: the texts of txtFields(8..43).
QStringList Konu2Satirlari(const SbsKutulari& k);

// How messages name box txtFields(kutu), or grid cell Text1(hucre) as kSbsHucreKutusu + hucre.
constexpr int kSbsHucreKutusu = 100;
QString SbsKutuBasligi(int kutu);

}  // namespace constants

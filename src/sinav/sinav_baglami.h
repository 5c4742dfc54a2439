#pragma once
// The exam context: the current exam number of every type and what its confirmation copied of
// that exam's constants and keys, read by the lists, report cards and analyses. One object,
// owned by the main window for the whole run; only the exam-number confirmation changes the
// exam numbers.
//
// Each type keeps its own copy of the question counts and of the eight booklet keys, so that
// one type's values never print on another type's reports: a reader asks for the copy of the
// type it works for, `Soru(SinavTuru::YGS)["SoruMat"]`, and a constants form writes its own
// type's copy. Counts are count texts (" 40"); where an empty field gives "the number 0" the text is "0".
#include <QString>
#include <array>

#include "sinav/sinav_turu.h"
#include "sinav/soru_sayilari.h"

namespace sinav {

// Booklet keys A and B of the four subjects (SBS from cevap1, TANI from cevap7).
struct Anahtarlar {
  QString AnahtarFenA, AnahtarMatA, AnahtarTurA, AnahtarSosA;
  QString AnahtarFenB, AnahtarMatB, AnahtarTurB, AnahtarSosB;
};

class SinavBaglami {
 public:
  // Current exam numbers, trimmed, at most 4 characters; "" when none is chosen.
  QString SinavNoOSS, SinavNoYGS, SinavNoSBS, SinavNoDBS;
  QString SinavNoLYS1, SinavNoLYS2, SinavNoLYS3, SinavNoLYS4, SinavNoTANI;

  // Institution and date text (dd.MM.yyyy) per type.
  QString KurumOSS, TarihOSS, KurumYGS, TarihYGS, KurumSBS, TarihSBS, KurumDBS, TarihDBS;
  QString KurumLYS1, TarihLYS1, KurumLYS2, TarihLYS2, KurumLYS3, TarihLYS3, KurumLYS4, TarihLYS4;
  QString KurumTANI, TarihTANI;
  QString IlavePuan;  // ÖSS extra points (OObp), "0" when empty

  QString DersAdiDBS;
  QString TaniDers1, TaniDers2, TaniDers3, TaniDers4;
  QString AnahtarDBSA, AnahtarDBSB, AnahtarDBSC, AnahtarDBSD, AnahtarDBSE;

  // Earlier exams picked for the multi-exam report card, number and date text of slots 1..3
  // in pick order ("" for an empty slot); a confirmation empties them.
  std::array<QString, 5> OncekiSinavNo;
  std::array<QString, 5> OncekiSinavTarih;
  int OncekiSinavSayisi = 0;
  // The LYS type (1..4) made active last; 0 before any.
  int LYSTuru = 0;

  QString& SinavNo(SinavTuru t);
  const QString& SinavNo(SinavTuru t) const;
  QString& Kurum(SinavTuru t);
  QString& Tarih(SinavTuru t);
  SoruSayilari& Soru(SinavTuru t) { return soru_[TurSirasi(t)]; }
  const SoruSayilari& Soru(SinavTuru t) const { return soru_[TurSirasi(t)]; }
  Anahtarlar& Anahtar(SinavTuru t) { return anahtar_[TurSirasi(t)]; }
  const Anahtarlar& Anahtar(SinavTuru t) const { return anahtar_[TurSirasi(t)]; }

 private:
  std::array<SoruSayilari, kTurSayisi> soru_;
  std::array<Anahtarlar, kTurSayisi> anahtar_;
};

}  // namespace sinav

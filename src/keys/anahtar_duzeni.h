#pragma once
// The answer-key rows of every type, as data: which tests a booklet has, the field each test's key
// lies in and how wide it is. ÖSS `cevap`, YGS `cevap2`, SBS `cevap1`, LYS1..LYS4 `cevap3`..
// `cevap6`, TANI `cevap7` of ygs.mdb and DBS `cevap` of dbs.mdb.
#include <QString>
#include <QStringList>
#include <vector>

#include "sinav/sinav_turu.h"

namespace keys {

struct AnahtarTesti {
  QString baslik;    // caption beside the box, also the click grid's title unless `izgaraBasligi`
  QString onek;      // field prefix; the booklet letter follows it
  int kutu = -1;     // element of txtFields; a key longer than its box goes on in the next ones
  int resim = -1;    // element of Image28 that opens the click grid; -1: none
  QString izgaraBasligi;
  int genislik = 30;  // characters of the stored key, one per question
};

struct AnahtarDuzeni {
  sinav::SinavTuru tur = sinav::SinavTuru::OSS;
  QStringList kitapciklar;            // "A".."E", SBS "A","B"
  std::vector<AnahtarTesti> testler;  // top to bottom, the order of every step
  bool kucukHarf = false;             // DBS spells the booklet in lower case: sozel_a
  bool dortSik = false;               // SBS and TANI keys have four options
  bool buyukHarf = true;              // typed keys are upper-cased; TANI boxes take them as typed

  // Field of test `test` for booklet `kitapcik` ("A".."E"); "" when the booklet is not one of
  // this type's.
  QString AlanAdi(int test, const QString& kitapcik) const;
  bool KitapcikVar(const QString& kitapcik) const { return kitapciklar.contains(kitapcik); }
  QString IzgaraBasligi(int test) const;
};

// The layout of type `tur`; every type has one.
const AnahtarDuzeni* Duzen(sinav::SinavTuru tur);

// The stored form of a key: `metin` filled on the right with spaces, or cut, to `genislik`.
QString Doldur(const QString& metin, int genislik);

}  // namespace keys

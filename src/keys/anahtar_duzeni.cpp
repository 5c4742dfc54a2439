/*
 * Builds one fixed layout per exam type and turns a test and a booklet letter into the name of the
 * field holding that key. The builders fill plain tables; Duzen makes each once and hands out
 * pointers to them. KitapcikOku and KitapcikKaydet walk the tests in table order, so place 2 in
 * their text lists is the third test, and moving a row moves its key.
 */
#include "keys/anahtar_duzeni.h"

namespace keys {

namespace {

const QStringList kBesKitapcik = {"A", "B", "C", "D", "E"};

AnahtarDuzeni OssDuzeni() {
  AnahtarDuzeni d;
  d.tur = sinav::SinavTuru::OSS;
  d.kitapciklar = kBesKitapcik;
  d.testler = {{"Türkçe - 1", "Tur1", 0, 0, {}, 30},     {"Sosyal - 1", "Sos1", 1, 1, {}, 30},
               {"Matematik- 1", "Mat1", 2, 2, {}, 30},   {"Fen - 1", "Fen1", 3, 3, {}, 30},
               {"Türkçe - 2", "Tur2", 12, 4, {}, 30},    {"Sosyal - 2", "Sos2", 8, 5, {}, 30},
               {"Matematik- 2", "Mat2", 13, 6, {}, 30},  {"Fen - 2", "Fen2", 9, 7, {}, 30}};
  return d;
}

AnahtarDuzeni YgsDuzeni() {
  AnahtarDuzeni d;
  d.tur = sinav::SinavTuru::YGS;
  d.kitapciklar = kBesKitapcik;
  // Fen alone has a grid title of its own; the empty ones fall back to the caption in
  // IzgaraBasligi.
  d.testler = {{"Türkçe", "Tur1", 19, 13, {}, 50},
               {"Matematik", "Mat1", 20, 14, {}, 50},
               {"Sosyal", "Sos1", 21, 15, {}, 50},
               {"Fen", "Fen1", 22, 16, "Fen Bilgisi", 50}};
  return d;
}

AnahtarDuzeni SbsDuzeni() {
  AnahtarDuzeni d;
  d.tur = sinav::SinavTuru::SBS;
  d.kitapciklar = {"A", "B"};
  d.dortSik = true;
  // The box numbers 4, 7, 6, 5, 14 do not rise with the tests: they name elements of txtFields,
  // while the row order gives a test its place in the key lists.
  d.testler = {{"Türkçe", "TurCev", 4, 8, {}, 30},
               {"Matematik", "MatCev", 7, 9, {}, 30},
               {"Fen Bilgisi", "FenCev", 6, 10, {}, 30},
               {"Sosyal", "SosCev", 5, 11, {}, 30},
               {"Yabancı Dil", "IngCev", 14, 12, {}, 30}};
  return d;
}

AnahtarDuzeni DbsDuzeni() {
  AnahtarDuzeni d;
  d.tur = sinav::SinavTuru::DBS;
  d.kitapciklar = kBesKitapcik;
  // Booklet "A" gives the field sozel_a, the spelling DbsCalismaSatiriYenile also relies on.
  d.kucukHarf = true;
  d.testler = {{"Test", "sozel_", 10, -1, {}, 120}};
  return d;
}

// Matematik of LYS1 and T.D. Edebiyatı of LYS3 go on from box 0 into box 1. The Fizik key is 30
// wide, as its answer block and the cevap4 field are.
AnahtarDuzeni LysDuzeni(sinav::SinavTuru tur) {
  AnahtarDuzeni d;
  d.tur = tur;
  d.kitapciklar = kBesKitapcik;
  switch (tur) {
    case sinav::SinavTuru::LYS1:
      // Geometri starts at box 2 because the 50 answers of Matematik take boxes 0 and 1.
      d.testler = {{"Matematik", "MAT", 0, -1, {}, 50}, {"Geometri", "GEO", 2, -1, {}, 30}};
      break;
    case sinav::SinavTuru::LYS2:
      d.testler = {{"Fizik", "FIZ", 0, -1, {}, 30},
                   {"Kimya", "KIM", 1, -1, {}, 30},
                   {"Biyoloji", "BIY", 2, -1, {}, 30}};
      break;
    case sinav::SinavTuru::LYS3:
      d.testler = {{"T.D. Edebiyatı", "TDE", 0, -1, {}, 56}, {"Coğrafya 1", "COG", 2, -1, {}, 24}};
      break;
    default:
      d.testler = {{"Tarih", "Tar", 0, -1, {}, 44},
                   {"Coğrafya 2", "Cog2", 1, -1, {}, 16},
                   {"Felsefe", "Fel", 2, -1, {}, 30}};
      break;
  }
  return d;
}

// Lessons 1 to 4 of TANI, in the order of their captions "Ders 1" .. "Ders 4".
AnahtarDuzeni TaniDuzeni() {
  AnahtarDuzeni d;
  d.tur = sinav::SinavTuru::TANI;
  d.kitapciklar = {"A", "B"};
  d.dortSik = true;
  d.buyukHarf = false;
  // The prefixes are those of SBS but the keys are 50 wide, not 30, so a layout must be used with
  // its own type's table.
  d.testler = {{"Ders 1", "TurCev", 4, -1, {}, 50},
               {"Ders 2", "MatCev", 7, -1, {}, 50},
               {"Ders 3", "FenCev", 6, -1, {}, 50},
               {"Ders 4", "SosCev", 5, -1, {}, 50}};
  return d;
}

}  // namespace

// The booklet is matched before its case is changed, so "a" yields "" even for DBS. YGS test 1
// with "C" gives Mat1C.
QString AnahtarDuzeni::AlanAdi(int test, const QString& kitapcik) const {
  if (test < 0 || test >= int(testler.size()) || !KitapcikVar(kitapcik)) return QString();
  return testler[size_t(test)].onek + (kucukHarf ? kitapcik.toLower() : kitapcik);
}

// Unlike AlanAdi this does not check `test`, which must be a valid index.
QString AnahtarDuzeni::IzgaraBasligi(int test) const {
  const AnahtarTesti& t = testler[size_t(test)];
  return t.izgaraBasligi.isEmpty() ? t.baslik : t.izgaraBasligi;
}

const AnahtarDuzeni* Duzen(sinav::SinavTuru tur) {
  // Built on the first call and kept until the program ends, so frames may hold the returned
  // pointer.
  static const AnahtarDuzeni oss = OssDuzeni(), ygs = YgsDuzeni(), sbs = SbsDuzeni(), dbs = DbsDuzeni();
  static const AnahtarDuzeni lys[4] = {LysDuzeni(sinav::SinavTuru::LYS1), LysDuzeni(sinav::SinavTuru::LYS2),
                                       LysDuzeni(sinav::SinavTuru::LYS3), LysDuzeni(sinav::SinavTuru::LYS4)};
  static const AnahtarDuzeni tani = TaniDuzeni();
  switch (tur) {
    case sinav::SinavTuru::OSS: return &oss;
    case sinav::SinavTuru::YGS: return &ygs;
    case sinav::SinavTuru::SBS: return &sbs;
    case sinav::SinavTuru::DBS: return &dbs;
    case sinav::SinavTuru::TANI: return &tani;
    default: return &lys[sinav::LysNo(tur) - 1];
  }
}

QString Doldur(const QString& metin, int genislik) {
  // The width keeps one character per question: "ABC" at 30 gains 27 spaces, and an empty text
  // becomes 30 spaces.
  if (metin.size() >= genislik) return metin.left(genislik);
  return metin + QString(genislik - metin.size(), QLatin1Char(' '));
}

}  // namespace keys

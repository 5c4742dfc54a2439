#include "keys/anahtar_duzeni.h"

namespace keys {

namespace {

const QStringList kBesKitapcik = {"A", "B", "C", "D", "E"};

AnahtarDuzeni OssDuzeni() {
  AnahtarDuzeni d;
  d.tur = sinav::SinavTuru::OSS;
  d.kitapciklar = kBesKitapcik;
  d.genislik = 30;
  d.testler = {{"Türkçe - 1", "Tur1", 0, 0, {}},     {"Sosyal - 1", "Sos1", 1, 1, {}},
               {"Matematik- 1", "Mat1", 2, 2, {}},   {"Fen - 1", "Fen1", 3, 3, {}},
               {"Türkçe - 2", "Tur2", 12, 4, {}},    {"Sosyal - 2", "Sos2", 8, 5, {}},
               {"Matematik- 2", "Mat2", 13, 6, {}},  {"Fen - 2", "Fen2", 9, 7, {}}};
  return d;
}

AnahtarDuzeni YgsDuzeni() {
  AnahtarDuzeni d;
  d.tur = sinav::SinavTuru::YGS;
  d.kitapciklar = kBesKitapcik;
  d.genislik = 50;
  d.testler = {{"Türkçe", "Tur1", 19, 13, {}},
               {"Matematik", "Mat1", 20, 14, {}},
               {"Sosyal", "Sos1", 21, 15, {}},
               {"Fen", "Fen1", 22, 16, "Fen Bilgisi"}};
  return d;
}

AnahtarDuzeni SbsDuzeni() {
  AnahtarDuzeni d;
  d.tur = sinav::SinavTuru::SBS;
  d.kitapciklar = {"A", "B"};
  d.genislik = 30;
  d.dortSik = true;
  d.testler = {{"Türkçe", "TurCev", 4, 8, {}},
               {"Matematik", "MatCev", 7, 9, {}},
               {"Fen Bilgisi", "FenCev", 6, 10, {}},
               {"Sosyal", "SosCev", 5, 11, {}},
               {"Yabancı Dil", "IngCev", 14, 12, {}}};
  return d;
}

AnahtarDuzeni DbsDuzeni() {
  AnahtarDuzeni d;
  d.tur = sinav::SinavTuru::DBS;
  d.kitapciklar = kBesKitapcik;
  d.genislik = 120;
  d.kucukHarf = true;
  d.testler = {{"Test", "sozel_", 10, -1, {}}};
  return d;
}

}  // namespace

QString AnahtarDuzeni::AlanAdi(int test, const QString& kitapcik) const {
  if (test < 0 || test >= int(testler.size()) || !KitapcikVar(kitapcik)) return QString();
  return testler[size_t(test)].onek + (kucukHarf ? kitapcik.toLower() : kitapcik);
}

QString AnahtarDuzeni::IzgaraBasligi(int test) const {
  const AnahtarTesti& t = testler[size_t(test)];
  return t.izgaraBasligi.isEmpty() ? t.baslik : t.izgaraBasligi;
}

const AnahtarDuzeni* Duzen(sinav::SinavTuru tur) {
  static const AnahtarDuzeni oss = OssDuzeni(), ygs = YgsDuzeni(), sbs = SbsDuzeni(), dbs = DbsDuzeni();
  switch (tur) {
    case sinav::SinavTuru::OSS: return &oss;
    case sinav::SinavTuru::YGS: return &ygs;
    case sinav::SinavTuru::SBS: return &sbs;
    case sinav::SinavTuru::DBS: return &dbs;
    default: return nullptr;
  }
}

QString Doldur(const QString& metin, int genislik) {
  if (metin.size() >= genislik) return metin.left(genislik);
  return metin + QString(genislik - metin.size(), QLatin1Char(' '));
}

}  // namespace keys

#include "sheets/kontrol_tanimi.h"

#include <algorithm>

namespace sheets {

namespace {

KutuTanimi Tam(int no, const char* baslik, int uzunluk, const char* alan, bool gerekli,
               int bosDolgu = 0) {
  KutuTanimi k;
  k.no = no;
  k.baslik = QString::fromUtf8(baslik);
  k.uzunluk = uzunluk;
  k.alan = QString::fromLatin1(alan);
  k.gerekli = gerekli;
  k.bosDolgu = bosDolgu;
  return k;
}

// An answer box holding `uzunluk` characters of a field from `bas` on.
KutuTanimi Cevap(int no, const char* baslik, int uzunluk, const char* alan, int bas, bool parca) {
  KutuTanimi k = Tam(no, baslik, uzunluk, alan, false, uzunluk);
  k.bas = bas;
  k.parca = parca ? uzunluk : 0;
  k.cevap = true;
  return k;
}

// The same box under a ruler; `onlar` is the tens line where the screen writes its own.
KutuTanimi Cetvelli(KutuTanimi k, const char* onlar = "") {
  k.cetvelli = true;
  k.cetvelOnlari = QString::fromLatin1(onlar);
  return k;
}

}  // namespace

const KutuTanimi* KontrolTanimi::Kutu(int no) const {
  auto it = std::find_if(kutular.begin(), kutular.end(), [no](const KutuTanimi& k) { return k.no == no; });
  return it == kutular.end() ? nullptr : &*it;
}

const KontrolTanimi& OssKontrolTanimi() {
  static const KontrolTanimi t = [] {
    KontrolTanimi t;
    t.tur = sinav::SinavTuru::OSS;
    t.kutuOnEki = QStringLiteral("txtFi");
    t.kutular = {Tam(0, "Soyadı Adı", 18, "E_Adi", true),
                 Tam(1, "Grup No", 3, "E_GrNo", true),
                 Tam(2, "Öğrenci No", 5, "E_Derno", true),
                 Tam(12, "TC Kimlik No", 11, "E_Kimlik", true),
                 Tam(13, "Bölümü", 1, "E_Bolum", true),
                 Tam(3, "Kitapçık Türü", 1, "E_Kt", true),
                 Cetvelli(Cevap(4, "Türkçe - 1", 30, "E_CevSoz1", 1, true)),
                 Cevap(5, "Sosyal - 1", 30, "E_CevSoz1", 31, true),
                 Cevap(6, "Matematik - 1", 30, "E_CevSay1", 1, true),
                 Cevap(7, "Fen - 1", 30, "E_CevSay1", 31, true),
                 Cetvelli(Cevap(8, "Türkçe - 2", 30, "E_CEVSOZ2", 1, true)),
                 Cevap(9, "Sosyal - 2", 30, "E_CEVSOZ2", 31, true),
                 Cevap(10, "Matematik - 2", 30, "E_CEVSAY2", 1, true),
                 Cevap(11, "Fen - 2", 30, "E_CEVSAY2", 31, true)};
    t.temizlenenler = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    return t;
  }();
  return t;
}

const KontrolTanimi& YgsKontrolTanimi() {
  static const KontrolTanimi t = [] {
    KontrolTanimi t;
    t.tur = sinav::SinavTuru::YGS;
    t.kutuOnEki = QStringLiteral("txtFi");
    KutuTanimi bolum = Tam(13, "Bölümü", 1, "E_Bolum", false);
    bolum.hepDoldur = true;
    KutuTanimi kimlik = Tam(12, "TC Kimlik No", 11, "E_Kimlik", false);
    kimlik.hepDoldur = true;
    t.kutular = {Tam(0, "Soyadı Adı", 18, "E_Adi", true),
                 Tam(1, "Grup No", 3, "E_GrNo", true),
                 Tam(2, "Öğrenci No", 5, "E_Derno", true),
                 Tam(3, "Kitapçık Türü", 1, "E_Kt", true),
                 bolum,
                 kimlik,
                 Cetvelli(Cevap(4, "Türkçe", 50, "E_CevSoz1", 1, true)),
                 Cevap(5, "Matematik", 50, "E_CevSay1", 1, true),
                 Cevap(6, "Sosyal", 50, "E_CevSoz1", 51, true),
                 Cevap(7, "Fen", 50, "E_CevSay1", 51, true),
                 Tam(8, "Ev Telefonu", 30, "E_Evtel", false),
                 Tam(9, "Cep Telefonu", 30, "E_CepTel", false)};
    t.temizlenenler = {0, 1, 2, 3, 4, 5, 6, 7};
    t.buyukHarf = false;
    t.temizlemeAramayiBitirir = false;
    t.adAramaGizlenir = false;
    t.bosTabloBasligi = QStringLiteral("Durvena");
    t.bosTablodaIzgaraAcilmaz = true;
    return t;
  }();
  return t;
}

const KontrolTanimi& SbsKontrolTanimi() {
  static const KontrolTanimi t = [] {
    KontrolTanimi t;
    t.tur = sinav::SinavTuru::SBS;
    t.kutuOnEki = QStringLiteral("txtFields");
    t.kutular = {Tam(0, "Soyadı Adı", 20, "E_Adi", true),
                 Tam(1, "Grup No", 3, "E_GrNo", true),
                 Tam(2, "Öğrenci No", 5, "E_Derno", true),
                 Tam(9, "Telefon ", 10, "E_TelNo", false, 10),
                 Tam(8, "TC Kimlik No", 11, "E_TC", false, 11),
                 Tam(3, "Kitapçık Türü", 1, "E_Kt", true),
                 Cetvelli(Cevap(6, "Türkçe", 30, "E_CEVTUR", 1, false)),
                 Cevap(5, "Matematik", 30, "E_CEVMAT", 1, false),
                 Cevap(4, "Fen Bilgisi", 30, "E_CEVFEN", 1, false),
                 Cevap(7, "Sosyal", 30, "E_CEVSOS", 1, false),
                 Cevap(10, "Yabancı Dil", 30, "E_CEVING", 1, false),
                 Tam(11, "Okul Kodu (Grup 2)", 3, "E_Gr2", false)};
    t.temizlenenler = {0, 1, 2, 3, 4, 5, 6, 7, 10};
    t.temizlemeAramayiBitirir = false;
    t.adAramaGizlenir = false;
    t.bosTabloBasligi = QStringLiteral("Durvena");
    t.bosTablodaIzgaraAcilmaz = true;
    return t;
  }();
  return t;
}

KontrolTanimi DbsKontrolTanimi(int ogrenciNoUzunlugu) {
  const int n = std::clamp(ogrenciNoUzunlugu, 3, 11);
  KontrolTanimi t;
  t.tur = sinav::SinavTuru::DBS;
  t.kutuOnEki = QStringLiteral("txtFields");
  t.kutular = {Tam(0, "Soyadı Adı", 20, "E_Adi", true),
               Tam(1, "Grup No", 3, "E_GrNo", true),
               Tam(2, "Öğrenci No", n, "E_Derno", true),
               Tam(3, "Kitapçık Türü", 1, "E_Kt", true),
               Cetvelli(Cevap(4, "Test", 60, "E_CEVSOS", 1, true)),
               // The system's own tens line over questions 61 to 120.
               Cetvelli(Cevap(5, "", 60, "E_CEVSOS", 61, true),
                        "6         7         8         9       10        11        12")};
  t.temizlenenler = {0, 1, 2, 3, 4, 5};
  return t;
}

startup::OptikDuzeni KagitDuzeni(sinav::SinavTuru tur, int ogrenciNoUzunlugu) {
  switch (tur) {
    case sinav::SinavTuru::OSS: return startup::OssOptikKaydi();
    case sinav::SinavTuru::YGS: return startup::YgsOptikKaydi();
    case sinav::SinavTuru::SBS: return startup::SbsOptikKaydi();
    default: break;
  }
  return startup::DbsOptikKaydi(ogrenciNoUzunlugu);
}

}  // namespace sheets

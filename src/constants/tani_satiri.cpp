#include "constants/tani_satiri.h"

#include "constants/sayi_metni.h"

namespace constants {

namespace {

constexpr int kSinavNoKutusu = 4;

bool SayiKutusu(int kutu) { return kutu >= 0 && kutu <= 3; }

// The lesson whose weight box is `kutu`; nullptr for any other box.
const TaniDersKutulari* KatsayisiOlan(int kutu) {
  for (const TaniDersKutulari& d : TaniDersleri())
    if (d.katsayi == kutu) return &d;
  return nullptr;
}

// A lesson with questions and no weight would score 0 for everyone; a count of 0 is a lesson not
// used, and its empty weight may stay 0.
bool KatsayisizDers(const std::vector<QString>& m, const TaniDersKutulari& d) {
  const QString& sayi = m.at(std::size_t(d.sayi));
  return m.at(std::size_t(d.katsayi)).trimmed().isEmpty() && !sayi.trimmed().isEmpty() &&
         KutuSayisi(sayi) != 0.0;
}

}  // namespace

const std::array<TaniDersKutulari, kTaniDersSayisi>& TaniDersleri() {
  static const std::array<TaniDersKutulari, kTaniDersSayisi> d = {{{11, 2, 13}, {10, 1, 14}, {9, 0, 15}, {8, 3, 12}}};
  return d;
}

// An empty count or weight stores 0: the evaluation takes a lesson of 0 as one not used, while an
// empty field leaves every student's total without a value.
const std::vector<KutuAlani>& TaniKutulari() {
  static const std::vector<KutuAlani> k = {
      {kSinavNoKutusu, "s_no", "Sınav Numarası", 4, false},
      {5, "tarih", "Tarih", 10, false},
      {6, "der_adi", "Kurum Adı", 50, false},
      {7, "dy", "Kaç Yanlış 1 Doğruyu Götürsün?", 1, false},
      {0, "FenSS", "3. Ders Soru Sayısı", 2, false, true, BosKutu::Sifir},
      {1, "MatSS", "2. Ders Soru Sayısı", 2, false, true, BosKutu::Sifir},
      {2, "TurSS", "1. Ders Soru Sayısı", 2, false, true, BosKutu::Sifir},
      {3, "SosSS", "4. Ders Soru Sayısı", 2, false, true, BosKutu::Sifir},
      {11, "Ders1", "1. Ders Adı", 50, true},
      {10, "Ders2", "2. Ders Adı", 50, true},
      {9, "Ders3", "3. Ders Adı", 50, true},
      {8, "Ders4", "4. Ders Adı", 50, true},
      {13, "KAT1", "1. Ders Katsayı", kTaniKatsayiUzunlugu, false, false, BosKutu::Sifir},
      {14, "KAT2", "2. Ders Katsayı", kTaniKatsayiUzunlugu, false, false, BosKutu::Sifir},
      {15, "KAT3", "3. Ders Katsayı", kTaniKatsayiUzunlugu, false, false, BosKutu::Sifir},
      {12, "KAT4", "4. Ders Katsayı", kTaniKatsayiUzunlugu, false, false, BosKutu::Sifir},
  };
  return k;
}

bool TaniKaydedilebilir(const std::vector<QString>& m) {
  for (int kutu : {2, 4, 5, 6, 7})
    if (m.at(std::size_t(kutu)).isEmpty()) return false;
  return true;
}

void TaniAlanlariniYaz(db::Recordset& tablo, const std::vector<QString>& m, KayitSonucu& sonuc) {
  for (const KutuAlani& a : TaniKutulari()) {
    const QString& metin = m.at(std::size_t(a.kutu));
    const QString alan = QString::fromLatin1(a.alan), baslik = QString::fromUtf8(a.baslik);
    if (SayiKutusu(a.kutu)) {
      const std::optional<double> sayi = KutuSayisi(metin);
      if (sayi && *sayi > kTaniEnCokSoru)
        sonuc.Reddet(a.kutu, baslik);
      else
        SayiKutusunuYaz(tablo, alan, a.kutu, baslik, metin, sonuc, a.tamSayi, a.bos);
    } else if (const TaniDersKutulari* d = KatsayisiOlan(a.kutu); d && KatsayisizDers(m, *d)) {
      sonuc.Reddet(a.kutu, baslik);
    } else {
      KutuyuYaz(tablo, a, metin, sonuc);
      if (a.kutu == kSinavNoKutusu) KutuyuYaz(tablo, {a.kutu, "S_NO1", a.baslik, 4, false}, metin, sonuc);
    }
  }
}

}  // namespace constants

#include "constants/tani_satiri.h"

#include "constants/sayi_metni.h"
#include "platform/text/basic.h"

namespace constants {

namespace {

constexpr int kSinavNoKutusu = 4;

bool KatsayiKutusu(int kutu) { return kutu >= 12 && kutu <= 15; }
bool SayiKutusu(int kutu) { return kutu >= 0 && kutu <= 3; }

}  // namespace

const std::array<TaniDersKutulari, kTaniDersSayisi>& TaniDersleri() {
  static const std::array<TaniDersKutulari, kTaniDersSayisi> d = {{{11, 2, 13}, {10, 1, 14}, {9, 0, 15}, {8, 3, 12}}};
  return d;
}

const std::vector<KutuAlani>& TaniKutulari() {
  static const std::vector<KutuAlani> k = {
      {kSinavNoKutusu, "s_no", "Sınav Numarası", 4, false},
      {5, "tarih", "Tarih", 10, false},
      {6, "der_adi", "Kurum Adı", 50, false},
      {7, "dy", "Kaç Yanlış 1 Doğruyu Götürsün?", 1, true},
      {0, "FenSS", "3. Ders Soru Sayısı", 2, true},
      {1, "MatSS", "2. Ders Soru Sayısı", 2, true},
      {2, "TurSS", "1. Ders Soru Sayısı", 2, true},
      {3, "SosSS", "4. Ders Soru Sayısı", 2, true},
      {11, "Ders1", "1. Ders Adı", 50, true},
      {10, "Ders2", "2. Ders Adı", 50, true},
      {9, "Ders3", "3. Ders Adı", 50, true},
      {8, "Ders4", "4. Ders Adı", 50, true},
      {13, "KAT1", "1. Ders Katsayı", 2, true},
      {14, "KAT2", "2. Ders Katsayı", 2, true},
      {15, "KAT3", "3. Ders Katsayı", 2, true},
      {12, "KAT4", "4. Ders Katsayı", 2, true},
  };
  return k;
}

QString TaniKutuMetni(const db::Recordset& tablo, const KutuAlani& a) {
  if (!KatsayiKutusu(a.kutu)) return KutuMetni(tablo, a);
  QString metin = AlanMetni(tablo.Get(QString::fromLatin1(a.alan)));
  if (metin.startsWith(QLatin1String("0,"))) metin.remove(0, 1);
  else if (metin.startsWith(QLatin1String("-0,"))) metin.remove(1, 1);
  if (metin.isEmpty()) return QStringLiteral("0");
  return Kes(metin, a.uzunluk);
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
      const double sayi = text::Val(metin);
      if (sayi > kTaniEnCokSoru) {
        sonuc.reddedilenler << baslik;
        sonuc.reddedilenKutular.push_back(a.kutu);
      } else {
        AlanYaz(tablo, alan, sayi, a.kutu, baslik, sonuc);
      }
    } else if (KatsayiKutusu(a.kutu)) {
      if (metin.trimmed().isEmpty()) {
        AlanYaz(tablo, alan, 0.0, a.kutu, baslik, sonuc);
      } else if (const std::optional<double> katsayi = text::ParseFormNumber(metin)) {
        AlanYaz(tablo, alan, *katsayi, a.kutu, baslik, sonuc);
      } else {
        sonuc.reddedilenler << baslik;
        sonuc.reddedilenKutular.push_back(a.kutu);
      }
    } else {
      KutuyuYaz(tablo, a, metin, sonuc);
      if (a.kutu == kSinavNoKutusu) KutuyuYaz(tablo, {a.kutu, "S_NO1", a.baslik, 4, false}, metin, sonuc);
    }
  }
}

}  // namespace constants

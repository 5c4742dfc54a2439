#include "constants/ygs_sabit.h"

#include <QDateTime>
#include <vector>

#include "constants/sayi_metni.h"
#include "platform/text/dates.h"

namespace constants {

namespace {

struct YgsKutuAlani {
  int kutu;
  const char* alan;
  const char* baslik;
  int uzunluk;
};

// In the order a row is saved.
const std::array<YgsKutuAlani, kYgsKutuSayisi>& Alanlar() {
  static const std::array<YgsKutuAlani, kYgsKutuSayisi> a = {{
      {14, "s_no", "Sınav Numarası", 4},
      {13, "tarih", "Tarih", 10},
      {12, "der_adi", "Kurum Adı", 50},
      {10, "dy", "Kaç Yanlış 1 Doğruyu Götürsün?", 1},
      {0, "Say1ss", "Sayısal Soru Sayısı", 3},
      {1, "MatSS", "Matematik Soru Sayısı", 2},
      {11, "geoss", "Geometri Soru Sayısı", 2},
      {2, "fizikss", "Fizik Soru Sayısı", 2},
      {3, "kimyass", "Kimya Soru Sayısı", 2},
      {4, "biyoss", "Biyoloji Soru Sayısı", 2},
      {5, "Soz1ss", "Sözel Soru Sayısı", 3},
      {6, "TurSS", "Türkçe Soru Sayısı", 2},
      {7, "tarss", "Tarih Soru Sayısı", 2},
      {8, "Cogss", "Coğrafya Soru Sayısı", 2},
      {9, "felss", "Felsefe Soru Sayısı", 2},
  }};
  return a;
}

bool SayiKutusu(int kutu) { return kutu <= 9 || kutu == 11; }

// The two totals and the counts each adds up.
struct YgsToplami {
  int kutu;
  std::vector<int> uyeler;
};
const std::array<YgsToplami, 2>& YgsToplamlari() {
  static const std::array<YgsToplami, 2> t = {{{0, {1, 11, 2, 3, 4}}, {5, {6, 7, 8, 9}}}};
  return t;
}

const YgsKutuAlani& Alani(int kutu) {
  for (const YgsKutuAlani& a : Alanlar())
    if (a.kutu == kutu) return a;
  return Alanlar().front();
}

// An empty count counts 0 towards its total.
double Toplam(const YgsKutulari& k, const YgsToplami& toplam) {
  double t = 0;
  for (int i : toplam.uyeler) t += KutuDegeri(k.txt[std::size_t(i)]);
  return t;
}

}  // namespace

QString YgsKutuBasligi(int kutu) {
  const YgsKutuAlani& a = Alani(kutu);
  return a.kutu == kutu ? QString::fromUtf8(a.baslik) : QString();
}

std::optional<YgsSatiri> YgsSatiriOku(db::Recordset& tablo, const QString& sinavNo) {
  if (!SabitSatiriBul(tablo, sinavNo)) return std::nullopt;
  YgsSatiri s;
  for (const YgsKutuAlani& a : Alanlar()) {
    if (a.kutu == 0 || a.kutu == 5) continue;  // the stored totals are never shown
    s.kutular.txt[std::size_t(a.kutu)] =
        Kes(AlanMetni(tablo.Get(QString::fromLatin1(a.alan))), a.uzunluk);
  }
  const db::Value formulmu = tablo.Get("formulmu");
  if (!db::IsNull(formulmu) && (formulmu.toInt() == 0 || formulmu.toInt() == 1) &&
      formulmu.toDouble() == formulmu.toInt())
    s.formulmu = formulmu.toInt();
  return s;
}

YgsToplamlar YgsToplamlariHesapla(const YgsKutulari& k) {
  YgsToplamlar t;
  const double say = Toplam(k, YgsToplamlari()[0]), soz = Toplam(k, YgsToplamlari()[1]);
  t.say1 = Kes(BolgeselMetin(say), 3);
  t.soz1 = Kes(BolgeselMetin(soz), 3);
  const double sayKutu = KutuDegeri(t.say1), sozKutu = KutuDegeri(t.soz1);
  t.kayitEngelli = sayKutu + sozKutu == 0 || !GecerliTarih(k.txt[13]) || sayKutu != say || sozKutu != soz;
  return t;
}

void YgsAlanlariniYaz(db::Recordset& tablo, const YgsKutulari& k, KayitSonucu& sonuc) {
  for (const YgsKutuAlani& a : Alanlar()) {
    const QString& metin = k.txt[std::size_t(a.kutu)];
    if (a.kutu == 0 || a.kutu == 5) continue;  // from the stored counts, below
    const QString alan = QString::fromLatin1(a.alan), baslik = QString::fromUtf8(a.baslik);
    // An empty count counted 0 towards its total and is stored so, for the stored total to equal
    // its stored members; an emptied penalty keeps its value, and the save names it.
    if (SayiKutusu(a.kutu) || a.kutu == 10) {
      SayiKutusunuYaz(tablo, alan, a.kutu, baslik, metin, sonuc, SayiKutusu(a.kutu),
                      SayiKutusu(a.kutu) ? BosKutu::Sifir : BosKutu::Korunur);
      continue;
    }
    db::Value deger = metin;
    // An empty institution clears the field: the box and the row then agree.
    if (a.kutu == 12 && metin.isEmpty()) deger = db::Value();
    if (a.kutu == 13)
      if (const std::optional<QDateTime> tarih = text::ReadDate(metin)) deger = *tarih;
    if (!tablo.Set(alan, deger)) sonuc.Reddet(a.kutu, baslik);
  }
  // A refused count keeps its stored value, and its total counts that value, not the box.
  for (const YgsToplami& t : YgsToplamlari()) {
    QStringList uyeler;
    for (int i : t.uyeler) uyeler << QString::fromLatin1(Alani(i).alan);
    AlanYaz(tablo, QString::fromLatin1(Alani(t.kutu).alan), AlanToplami(tablo, uyeler), t.kutu,
            YgsKutuBasligi(t.kutu), sonuc);
  }
  tablo.Set("formulmu", k.formulmu == 0 ? 0 : 1);
}

}  // namespace constants

/*
 * Ties the boxes of the DBS constants form to the fields of their row through one table, which
 * also sets the order of storing. Only the question count gets a range check of its own before the
 * general KutuyuYaz.
 */
#include "constants/dbs_sabit.h"

#include "constants/sayi_metni.h"
#include "platform/text/basic.h"

namespace constants {

namespace {

constexpr int kSoruKutusu = 5;
constexpr int kKatsayiUzunlugu = 6;

}  // namespace

const std::vector<KutuAlani>& DbsKutulari() {
  static const std::vector<KutuAlani> kutular = {
      {14, "s_no", "Sınav Numarası", 4, false},
      {13, "tarih", "Tarih", 10, false},
      {1, "Ders8", "Açıklama", 10, false},
      {12, "der_adi", "Kurum Adı", 50, false},
      {10, "dy", "Kaç Yanlış 1 Doğruyu Götürsün?", 1, false},
      {15, "SOZ_SAP", "Katsayı", kKatsayiUzunlugu, false},
      {kSoruKutusu, "SosSS", "Soru Sayısı", 3, false, true},
      {0, "Ders1", "Ders Adı", 10, false},
  };
  return kutular;
}

void DbsAlanlariniYaz(db::Recordset& tablo, const std::vector<QString>& metinler, KayitSonucu& sonuc) {
  for (const KutuAlani& a : DbsKutulari()) {
    // at() throws on a short vector, so `metinler` must reach index 15, the highest box in the
    // table.
    const QString& metin = metinler.at(std::size_t(a.kutu));
    if (a.kutu == kSoruKutusu) {
      // The answer blocks hold at most 120 questions.
      const std::optional<double> v = KutuSayisi(metin);
      // Text that is no number falls through to KutuyuYaz like any other box.
      if (v && (*v > kDbsEnCokSoru || *v < 0)) {
        AlanYaz(tablo, QString::fromLatin1(a.alan), *v > kDbsEnCokSoru ? kDbsEnCokSoru : 0, a.kutu,
                QString::fromUtf8(a.baslik), sonuc);
        continue;
      }
    }
    KutuyuYaz(tablo, a, metin, sonuc);
  }
}

std::optional<QString> DbsKatsayisi(const QString& soruSayisi) {
  const std::optional<double> n = KutuSayisi(soruSayisi);
  // Written as a negation so that NaN is refused along with 0 and negatives. A count of 30 gives
  // 3.3333... and the text "3,3333".
  if (!n || !(*n > 0)) return std::nullopt;
  return Kes(BolgeselMetin(100 / *n), kKatsayiUzunlugu);
}

}  // namespace constants

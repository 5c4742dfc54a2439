/*
 * Moves an ÖSS constants row between its table and the box texts, with one table of boxes driving
 * both directions. OssSatiriOku fills an OssKutulari, OssToplamlariHesapla derives the group
 * totals and the save block from it, and OssAlanlariniYaz assigns the fields of the row being
 * edited. Totals exist twice: on screen they are summed from the box texts, in the row from the
 * counts just stored, so they are written after their members. OssBoslariDoldur has to run before
 * the save for an empty institution name to become "0".
 */
#include "constants/oss_sabit.h"

#include <QDateTime>
#include <algorithm>

#include "constants/sayi_metni.h"
#include "platform/text/dates.h"

namespace constants {

namespace {

// A total shows whole whatever its two-character counts hold: five characters take 7 x 99, and
// 6 x 99 with a ",5" beside them (a fraction the save then refuses, naming its box).
constexpr int kToplamUzunlugu = 5;

// The four group totals and the counts each adds up.
struct OssToplami {
  // Index of the box that shows the sum; uyeler holds the indexes of the count boxes added into
  // it.
  int kutu;
  std::vector<int> uyeler;
};
// The order is fixed: OssToplamlariHesapla unpacks the four entries by position as say1, soz1,
// say2 and soz2, so swapping two rows would swap their totals.
const std::array<OssToplami, 4>& OssToplamlari() {
  static const std::array<OssToplami, 4> t = {{{0, {1, 80, 2, 3, 4}},
                                               {5, {6, 7, 8, 9}},
                                               {48, {49, 59, 50, 51, 52}},
                                               {53, {54, 55, 56, 57, 58, 60, 61}}}};
  return t;
}
// Marks the boxes that the field loop of the save must skip, because their values come from the
// stored counts.
bool ToplamKutusu(int kutu) {
  const auto& t = OssToplamlari();
  return std::any_of(t.begin(), t.end(), [kutu](const OssToplami& o) { return o.kutu == kutu; });
}

// Boxes whose field is text or a date.
bool MetinKutusu(int kutu) { return kutu == 13 || kutu == 81 || kutu == 12 || kutu == 14; }

constexpr int kKurumKutusu = 12;

// The question counts and their totals: whole numbers.
bool SayiKutusu(int kutu) { return kutu <= 9 || kutu == 80 || (kutu >= 48 && kutu <= 61); }

// An empty box of 1..32 (the first part's counts, the penalty, the extra points, the first part's
// means, deviations and bounds) is stored 0, and so is every empty count, as it counted 0 towards
// its total: a stored total equals its stored members.
BosKutu BosKurali(int kutu) {
  // The range 1..32 also takes in the text boxes 12 to 14, but the save handles those before it
  // asks for this rule. Boxes 33 to 47 and 62 to 79 end up with Korunur; 0, 48 to 61 and 80 get
  // Sifir as counts or totals.
  return (kutu >= 1 && kutu <= 32) || SayiKutusu(kutu) ? BosKutu::Sifir : BosKutu::Korunur;
}

// An empty count counts 0 towards its total.
double Toplam(const OssKutulari& k, const OssToplami& t) {
  double toplam = 0;
  for (int i : t.uyeler) toplam += KutuDegeri(k.txt[std::size_t(i)]);
  return toplam;
}

}  // namespace

const std::vector<OssKutuAlani>& OssKutuAlanlari() {
  // Both reading and saving run through this list, so a new box needs an entry here and an index
  // below kOssKutuSayisi. Box 14 is absent because both handle it by itself before the loop.
  static const std::vector<OssKutuAlani> alanlar = {
      {13, "tarih", "Tarih", 10},
      {81, "Aciklama", "Sınav Açıklaması", 25},
      {12, "der_adi", "Kurum Adı", 50},
      {10, "dy", "Kaç Yanlış 1 Doğruyu Götürsün?", 1},
      {15, "SOZ_SAP", "1. Bölüm Sözel Sapma", 6},
      {16, "SOZ_ORT", "1. Bölüm Sözel Ortalama", 6},
      {17, "SAY_SAP", "1. Bölüm Sayısal Sapma", 6},
      {18, "SAY_ORT", "1. Bölüm Sayısal Ortalama", 6},
      {19, "TUR_SAP", "1. Bölüm Türkçe Sapma", 6},
      {20, "TUR_ORT", "1. Bölüm Türkçe Ortalama", 6},
      {21, "MAT_SAP", "1. Bölüm Matematik Sapma", 6},
      {22, "MAT_ORT", "1. Bölüm Matematik Ortalama", 6},
      {23, "SOS_SAP", "1. Bölüm Sosyal Sapma", 6},
      {24, "SOS_ORT", "1. Bölüm Sosyal Ortalama", 6},
      {25, "FEN_SAP", "1. Bölüm Fen Bilgisi Sapma", 6},
      {26, "FEN_ORT", "1. Bölüm Fen Bilgisi Ortalama", 6},
      {62, "SOZ2_SAP", "2. Bölüm Sözel Sapma", 6},
      {63, "SOZ2_ORT", "2. Bölüm Sözel Ortalama", 6},
      {64, "SAY2_SAP", "2. Bölüm Sayısal Sapma", 6},
      {65, "SAY2_ORT", "2. Bölüm Sayısal Ortalama", 6},
      {66, "TUR2_SAP", "2. Bölüm Türkçe Sapma", 6},
      {67, "TUR2_ORT", "2. Bölüm Türkçe Ortalama", 6},
      {68, "MAT2_SAP", "2. Bölüm Matematik Sapma", 6},
      {69, "MAT2_ORT", "2. Bölüm Matematik Ortalama", 6},
      {70, "SOS2_SAP", "2. Bölüm Sosyal Sapma", 6},
      {71, "SOS2_ORT", "2. Bölüm Sosyal Ortalama", 6},
      {72, "FEN2_SAP", "2. Bölüm Fen Bilgisi Sapma", 6},
      {73, "FEN2_ORT", "2. Bölüm Fen Bilgisi Ortalama", 6},
      {0, "Say1ss", "1. Bölüm Sayısal Soru Sayısı", kToplamUzunlugu},
      {1, "MatSS", "1. Bölüm Matematik Soru Sayısı", 2},
      {80, "geoss", "1. Bölüm Geometri Soru Sayısı", 2},
      {2, "fizikss", "1. Bölüm Fizik Soru Sayısı", 2},
      {3, "kimyass", "1. Bölüm Kimya Soru Sayısı", 2},
      {4, "biyoss", "1. Bölüm Biyoloji Soru Sayısı", 2},
      {5, "Soz1ss", "1. Bölüm Sözel Soru Sayısı", kToplamUzunlugu},
      {6, "TurSS", "1. Bölüm Türkçe Soru Sayısı", 2},
      {7, "tarss", "1. Bölüm Tarih Soru Sayısı", 2},
      {8, "Cogss", "1. Bölüm Coğrafya Soru Sayısı", 2},
      {9, "felss", "1. Bölüm Felsefe Soru Sayısı", 2},
      {48, "Say2ss", "2. Bölüm Sayısal Soru Sayısı", kToplamUzunlugu},
      {49, "Mat2", "2. Bölüm Matematik Soru Sayısı", 2},
      {59, "Geo2", "2. Bölüm Geometri Soru Sayısı", 2},
      {50, "fiz2", "2. Bölüm Fizik Soru Sayısı", 2},
      {51, "kim2", "2. Bölüm Kimya Soru Sayısı", 2},
      {52, "biy2", "2. Bölüm Biyoloji Soru Sayısı", 2},
      {53, "Soz2ss", "2. Bölüm Sözel Soru Sayısı", kToplamUzunlugu},
      {54, "Tur2", "2. Bölüm Türk D. E. Soru Sayısı", 2},
      {55, "Cog2", "2. Bölüm T. Coğrafyası Soru Say.", 2},
      {56, "Psi2", "2. Bölüm Psikoloji Soru Sayısı", 2},
      {57, "Tar2", "2. Bölüm Tarih Soru Sayısı", 2},
      {58, "Ucog2", "2. Bölüm Ü. Coğrafyası Soru Say.", 2},
      {60, "Sos2", "2. Bölüm Sosyoloji Soru Sayısı", 2},
      {61, "Man2", "2. Bölüm Mantık Soru Sayısı", 2},
      {27, "Sozsoz", "1. Bölüm Sözel En Yüksek", 7},
      {28, "Sozsay", "1. Bölüm Sözel En Düşük", 7},
      {29, "Saysoz", "1. Bölüm Sayısal En Yüksek", 7},
      {30, "Saysay", "1. Bölüm Sayısal En Düşük", 7},
      {31, "Easoz", "1. Bölüm Eşit Ağırlıklı En Yüksek", 7},
      {32, "Easay", "1. Bölüm Eşit Ağırlıklı En Düşük", 7},
      {74, "Soz2soz", "2. Bölüm Sözel En Yüksek", 7},
      {75, "Soz2say", "2. Bölüm Sözel En Düşük", 7},
      {76, "Say2soz", "2. Bölüm Sayısal En Yüksek", 7},
      {77, "Say2say", "2. Bölüm Sayısal En Düşük", 7},
      {78, "Ea2soz", "2. Bölüm Eşit Ağırlıklı En Yüksek", 7},
      {79, "Ea2say", "2. Bölüm Eşit Ağırlıklı En Düşük", 7},
      {11, "OObp", "İlave Puan", 6},
      {33, "fsostab", "Kısayol Sözel Taban", 7},
      {38, "fsaytab", "Kısayol Sayısal Taban", 7},
      {43, "featab", "Kısayol Eşit Ağırlık Taban", 7},
      {34, "fsotkat", "Kısayol Sözel Türkçe", 7},
      {35, "fsoskat", "Kısayol Sözel Sosyal", 7},
      {36, "fsomkat", "Kısayol Sözel Matematik", 7},
      {37, "fsofkat", "Kısayol Sözel Fen", 7},
      {39, "fsatkat", "Kısayol Sayısal Türkçe", 7},
      {40, "fsaskat", "Kısayol Sayısal Sosyal", 7},
      {41, "fsamkat", "Kısayol Sayısal Matematik", 7},
      {42, "fsafkat", "Kısayol Sayısal Fen", 7},
      {44, "featkat", "Kısayol Eşit Ağırlık Türkçe", 7},
      {45, "feaskat", "Kısayol Eşit Ağırlık Sosyal", 7},
      {46, "feamkat", "Kısayol Eşit Ağırlık Matematik", 7},
      {47, "feafkat", "Kısayol Eşit Ağırlık Fen", 7},
  };
  return alanlar;
}

const OssKutuAlani* OssKutu(int kutu) {
  // Kept apart from the list so that messages can still name the exam-number box while the loops
  // do not treat it a second time.
  static const OssKutuAlani sinavNo{14, "s_no", "Sınav No", 4};
  if (kutu == 14) return &sinavNo;
  for (const OssKutuAlani& a : OssKutuAlanlari())
    if (a.kutu == kutu) return &a;
  // The save dereferences the result without a test, which holds only while every index in
  // OssToplamlari also has an entry in the list.
  return nullptr;
}

std::optional<OssKutulari> OssSatiriOku(db::Recordset& tablo, const QString& sinavNo) {
  // The search also makes the found row current; the Get calls below read from that row.
  if (!SabitSatiriBul(tablo, sinavNo)) return std::nullopt;
  OssKutulari k;
  k.txt[14] = Kes(AlanMetni(tablo.Get("s_no")), 4);
  for (const OssKutuAlani& a : OssKutuAlanlari())
    k.txt[std::size_t(a.kutu)] = Kes(AlanMetni(tablo.Get(QString::fromLatin1(a.alan))), a.uzunluk);
  const db::Value oobpSec = tablo.Get("OobpSec"), formulmu = tablo.Get("formulmu");
  // A NULL flag counts as cleared, and any value other than 0, such as 1 or -1, as checked.
  k.check2 = !db::IsNull(oobpSec) && oobpSec.toInt() != 0;
  k.check1 = !db::IsNull(formulmu) && formulmu.toInt() != 0;
  return k;
}

OssToplamlar OssToplamlariHesapla(const OssKutulari& k) {
  const auto& [say1, soz1, say2, soz2] = OssToplamlari();
  OssToplamlar t;
  // Counts of 40, 10, 15, 15 and 10 give "90". Cutting to the box length here makes the text equal
  // to what the box will show, which the check below relies on.
  t.say1 = Kes(BolgeselMetin(Toplam(k, say1)), kToplamUzunlugu);
  t.soz1 = Kes(BolgeselMetin(Toplam(k, soz1)), kToplamUzunlugu);
  t.say2 = Kes(BolgeselMetin(Toplam(k, say2)), kToplamUzunlugu);
  t.soz2 = Kes(BolgeselMetin(Toplam(k, soz2)), kToplamUzunlugu);
  // The totals are read back as the boxes will hold them.
  const double say1Kutu = KutuDegeri(t.say1), soz1Kutu = KutuDegeri(t.soz1);
  // Only the first part can block the save: totals of 0 and 40 pass this test, 0 and 0 do not, and
  // the second part's totals are not looked at. The comparisons are exact, so a total shortened by
  // the cut to five characters no longer equals its sum and blocks too.
  t.kayitEngelli = soz1Kutu + say1Kutu == 0 || !GecerliTarih(k.txt[13]) ||
                   say1Kutu != Toplam(k, say1) || soz1Kutu != Toplam(k, soz1);
  return t;
}

void OssBoslariDoldur(OssKutulari& k) {
  // Only a truly empty text is replaced; one made of blanks stays as typed.
  if (k.txt[kKurumKutusu].isEmpty()) k.txt[kKurumKutusu] = QStringLiteral("0");
}

void OssAlanlariniYaz(db::Recordset& tablo, const OssKutulari& k, KayitSonucu& sonuc) {
  // A refused value does not stop the save: the box and its caption go into sonuc, and the
  // remaining fields are still assigned.
  auto yaz = [&](int kutu, const QString& alan, const db::Value& deger) {
    if (!tablo.Set(alan, deger)) sonuc.Reddet(kutu, QString::fromUtf8(OssKutu(kutu)->baslik));
  };
  yaz(14, "s_no", k.txt[14]);
  for (const OssKutuAlani& a : OssKutuAlanlari()) {
    const QString& metin = k.txt[std::size_t(a.kutu)];
    const QString alan = QString::fromLatin1(a.alan);
    // The box of a total may count a text that its member's field is about to refuse, so its value
    // is not used here.
    if (ToplamKutusu(a.kutu)) continue;  // from the stored counts, below
    if (a.kutu == 81) {
      // An empty description is stored as a single space, not as an empty text.
      yaz(a.kutu, alan, metin.isEmpty() ? QStringLiteral(" ") : metin);
    } else if (a.kutu == 13) {
      // A readable date is passed as a date value. Any other text goes to the field unchanged, so
      // that a refusal is reported through yaz like that of other boxes.
      const std::optional<QDateTime> tarih = text::ReadDate(metin);
      yaz(a.kutu, alan, tarih ? db::Value(*tarih) : db::Value(metin));
    } else if (MetinKutusu(a.kutu)) {
      // Of the text boxes only 12 gets this far: 13 and 81 have their own branches and 14 was
      // written before the loop.
      yaz(a.kutu, alan, metin);
    } else {
      // The last two arguments say whether the box takes whole numbers only and what an empty box
      // does to its field.
      SayiKutusunuYaz(tablo, alan, a.kutu, QString::fromUtf8(a.baslik), metin, sonuc,
                      SayiKutusu(a.kutu), BosKurali(a.kutu));
    }
  }
  // A refused count keeps its stored value, and its total counts that value, not the box.
  for (const OssToplami& t : OssToplamlari()) {
    // This has to follow the field loop, since AlanToplami reads the members from the row. If 40
    // is stored and the new text is refused, the total counts 40.
    QStringList uyeler;
    for (int i : t.uyeler) uyeler << QString::fromLatin1(OssKutu(i)->alan);
    AlanYaz(tablo, QString::fromLatin1(OssKutu(t.kutu)->alan), AlanToplami(tablo, uyeler), t.kutu,
            QString::fromUtf8(OssKutu(t.kutu)->baslik), sonuc);
  }
  // Both flags are written as 1 or 0, which OssSatiriOku turns back into checked and cleared.
  tablo.Set("OobpSec", k.check2 ? 1 : 0);
  tablo.Set("formulmu", k.check1 ? 1 : 0);
}

}  // namespace constants

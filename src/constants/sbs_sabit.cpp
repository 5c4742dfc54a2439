/*
 * Maps the SBS boxes and grid cells to the fields of the exam's row, in both directions. Static
 * tables tie the upper boxes, the bounds and the grid to fields by name, whereas the unit block is
 * tied by position in the table layout. Loading finds the row and then fills an SbsKutulari;
 * saving expects a row already in edit and passes each value to the shared box writers, with
 * refusals gathered in one result. The same tables supply the captions used in messages.
 */
#include "constants/sbs_sabit.h"

#include <vector>

#include "startup/duzenler.h"

namespace constants {

namespace {

// Box 8 is the field at ordinal 33 and box 47 the one at 72, so a field inserted earlier in the
// layout would shift the whole block.
constexpr int kUniteOrdinalFarki = 25;  // txtFields(i) <-> field at ordinal 25 + i

// Indexed by kOrtalama to kTmKatsayi, so the order must match `hucreler` and `alanlar` in
// SbsDersi.
const char* const kSutunlar[6] = {"Ortalama", "Sapma", "Katsayı 1", "Artım", "MF Katsayı", "TM Katsayı"};
const char* const kUniteDersleri[4] = {"Fen Bilgisi", "Matematik", "Türkçe", "Sosyal"};

// The boxes above the grid, in the order a row is saved.
const std::vector<KutuAlani>& UstKutular() {
  // After the caption come the box length, `bosSifir` and `tamSayi`. The five counts are marked
  // whole numbers and keep the default Korunur, so emptying one keeps the stored count and names
  // the box.
  static const std::vector<KutuAlani> k = {
      {4, "s_no", "Sınav Numarası", 4, false},
      {5, "tarih", "Tarih", 10, false},
      {6, "der_adi", "Kurum Adı", 50, false},
      {7, "dy", "Kaç Yanlış 1 Doğruyu Götürsün?", 1, false},
      {0, "FenSS", "Fen Bilgisi Soru Sayısı", 3, false, true},
      {1, "MatSS", "Matematik Soru Sayısı", 3, false, true},
      {2, "TurSS", "Türkçe Soru Sayısı", 3, false, true},
      {3, "SosSS", "Sosyal Soru Sayısı", 3, false, true},
      {49, "ingss", "Y. Dil Soru Sayısı", 3, false, true},
  };
  return k;
}

// These four boxes also lie at the end of the unit block by position. They are loaded with that
// block but saved by name through this table.
const std::vector<KutuAlani>& SinirKutulari() {
  static const std::vector<KutuAlani> k = {
      {44, "EKTMASP", "En Küçük TM_ASP", 8, false},
      {45, "EBTMASP", "En Büyük TM_ASP", 8, false},
      {46, "EKMFASP", "En Küçük MF_ASP", 8, false},
      {47, "EBMFASP", "En Büyük MF_ASP", 8, false},
  };
  return k;
}

// The unit block's fields, resolved once from the table's layout: the format fixes them by
// position, and the position is what readers rely on.
const std::vector<db::FieldDef>& UniteAlanlari() {
  static const std::vector<db::FieldDef> alanlar = [] {
    // Runs once, on first use. `at` throws if the layout has fewer fields than the block needs,
    // rather than reading past its end.
    const db::TableDef duzen = startup::Sabit1Duzeni();
    std::vector<db::FieldDef> a;
    for (int i = kUniteIlkKutu; i <= kUniteSonKutu; ++i)
      a.push_back(duzen.fields.at(std::size_t(kUniteOrdinalFarki + i)));
    return a;
  }();
  return alanlar;
}
const db::FieldDef& UniteAlani(int kutu) { return UniteAlanlari().at(std::size_t(kutu - kUniteIlkKutu)); }

}  // namespace

const std::array<SbsDersi, kSbsDersSayisi>& SbsDersleri() {
  // Cell numbers do not follow the columns evenly: the TM Katsayı cells run backwards from 23 to
  // 20, and the Yabancı Dil row runs from 29 down to 24. Code must therefore go through `hucreler`
  // instead of computing a cell.
  static const std::array<SbsDersi, kSbsDersSayisi> d = {{
      {"Fen Bilgisi", 'f', 0, {0, 1, 2, 3, 4, 23}, {"fsap", "fort", "fkat1", "fart", "fkat2", "fkat3"}, 0},
      {"Matematik", 'm', 1, {5, 6, 7, 8, 9, 22}, {"msap", "mort", "mkat1", "mart", "mkat2", "mkat3"}, 1},
      {"Türkçe", 't', 2, {10, 11, 12, 13, 14, 21}, {"tsap", "tort", "tkat1", "tart", "tkat2", "tkat3"}, 2},
      {"Sosyal", 's', 3, {15, 16, 17, 18, 19, 20}, {"ssap", "s_ort", "skat1", "sart", "skat2", "skat3"}, 3},
      {"Yabancı Dil", 'y', 49, {29, 28, 27, 26, 25, 24}, {"isap", "iort", "ikat1", "iart", "ikat2", "ikat3"}, 4},
  }};
  return d;
}

QString SbsKutuBasligi(int kutu) {
  // The offset of 100 keeps grid cells apart from boxes 0 to 49. For example, 123 is cell 23, "Fen
  // Bilgisi TM Katsayı".
  if (kutu >= kSbsHucreKutusu) {
    const int hucre = kutu - kSbsHucreKutusu;
    for (const SbsDersi& d : SbsDersleri())
      for (int s = 0; s < 6; ++s)
        if (d.hucreler[std::size_t(s)] == hucre)
          return QString::fromUtf8(d.ad) + ' ' + QString::fromUtf8(kSutunlar[s]);
    return QString();
  }
  for (const auto* liste : {&UstKutular(), &SinirKutulari()})
    for (const KutuAlani& a : *liste)
      if (a.kutu == kutu) return QString::fromUtf8(a.baslik);
  if (kutu >= kUniteIlkKutu && kutu <= kUniteSonSatirKutusu) {
    // 8..31: name and booklet A number of three units per subject; 32..43: booklet B numbers.
    if (kutu < 32) {
      // Six boxes per subject, in pairs of name and number. Box 17 gives 9: 9 / 6 = 1 is
      // Matematik, 9 % 6 / 2 + 1 = 2 is the unit, and odd means the number box, so "Matematik 2.
      // Ünite A Kit".
      const int sira = kutu - kUniteIlkKutu;
      const QString unite = QString::fromUtf8(kUniteDersleri[sira / 6]) + ' ' +
                            QString::number(sira % 6 / 2 + 1) + QString::fromUtf8(". Ünite");
      return sira % 2 == 0 ? unite : unite + " A Kit";
    }
    // Three boxes per subject here. Box 40 gives 8: 8 / 3 = 2 is Türkçe and 8 % 3 + 1 = 3, so
    // "Türkçe 3. Ünite B Kit".
    const int sira = kutu - 32;
    return QString::fromUtf8(kUniteDersleri[sira / 3]) + ' ' + QString::number(sira % 3 + 1) +
           QString::fromUtf8(". Ünite B Kit");
  }
  return QString();
}

bool SbsSatiriOku(db::Recordset& tablo, const QString& sinavNo, SbsKutulari& k) {
  if (!SabitSatiriBul(tablo, sinavNo)) return false;
  for (const KutuAlani& a : UstKutular()) k.txt[std::size_t(a.kutu)] = KutuMetni(tablo, a);
  for (const SbsDersi& d : SbsDersleri())
    for (int s = kOrtalama; s <= kTmKatsayi; ++s) {
      const QString metin = AlanMetni(tablo.Get(QString::fromLatin1(d.alanlar[std::size_t(s)])));
      if (!metin.isEmpty()) k.hucre[std::size_t(d.hucreler[std::size_t(s)])] = metin;
    }
  SbsUniteleriOku(tablo, k);
  return true;
}

void SbsUniteleriOku(const db::Recordset& tablo, SbsKutulari& k) {
  for (int i = kUniteIlkKutu; i <= kUniteSonKutu; ++i) {
    const QString metin = AlanMetni(tablo.Get(UniteAlani(i).name));
    if (!metin.isEmpty()) k.txt[std::size_t(i)] = metin;
  }
}

// Box 49, the Yabancı Dil count, is not required. The test does not trim, so a single blank
// passes.
bool SbsKaydedilebilir(const SbsKutulari& k) {
  for (int i = 0; i <= 7; ++i)
    if (k.txt[std::size_t(i)].isEmpty()) return false;
  return true;
}

QString SbsFormulu(const SbsKutulari& k, const SbsDersi& d) {
  // Cells are inserted as text without a number check, so an empty mean shows as
  // "((((f-)/5)x10)+50)x1".
  auto h = [&](int s) { return k.hucre[std::size_t(d.hucreler[std::size_t(s)])].trimmed(); };
  return QStringLiteral("((((") + QChar::fromLatin1(d.harf) + '-' + h(kOrtalama) + ")/" + h(kSapma) + ")x" +
         h(kKatsayi1) + ")+" + h(kArtim) + ")x" + h(kMfKatsayi);
}

void SbsAlanlariniYaz(db::Recordset& tablo, const SbsKutulari& k, KayitSonucu& sonuc) {
  for (const KutuAlani& a : UstKutular()) KutuyuYaz(tablo, a, k.txt[std::size_t(a.kutu)], sonuc);
  for (const SbsDersi& d : SbsDersleri()) {
    for (int s = kOrtalama; s <= kTmKatsayi; ++s) {
      const int hucre = d.hucreler[std::size_t(s)];
      KutuyuYaz(tablo, QString::fromLatin1(d.alanlar[std::size_t(s)]), kSbsHucreKutusu + hucre,
                SbsKutuBasligi(kSbsHucreKutusu + hucre), k.hucre[std::size_t(hucre)], sonuc);
    }
  }
  for (const KutuAlani& a : SinirKutulari()) KutuyuYaz(tablo, a, k.txt[std::size_t(a.kutu)], sonuc);
  // Ends at box 43, because boxes 44 to 47 were just written by name.
  for (int i = kUniteIlkKutu; i <= kUniteSonSatirKutusu; ++i) {
    // The type in the layout, not the box number, separates question numbers from unit names.
    const db::FieldDef& alan = UniteAlani(i);
    const QString& metin = k.txt[std::size_t(i)];
    // The unit block reads a question number as a number, an empty box as 0; its whole-number
    // field keeps it whole.
    if (alan.type == db::FieldType::Integer)
      SayiKutusunuYaz(tablo, alan.name, i, SbsKutuBasligi(i), metin, sonuc, false, BosKutu::Sifir);
    else
      AlanYaz(tablo, alan.name, metin.isEmpty() ? QStringLiteral(" ") : metin, i, SbsKutuBasligi(i),
              sonuc);
  }
}

QStringList Konu2Satirlari(const SbsKutulari& k) {
  QStringList satirlar;
  // Empty boxes still add an empty line, so the list keeps 36 entries and line n belongs to box 8
  // + n, counting from 0.
  for (int i = kUniteIlkKutu; i <= kUniteSonSatirKutusu; ++i) satirlar << k.txt[std::size_t(i)];
  return satirlar;
}

}  // namespace constants

#include "scoring/siralama.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <tuple>

#include "platform/text/basic.h"
#include "platform/text/turkish.h"

namespace scoring {

namespace {

bool SayiTuru(db::FieldType t) {
  return t == db::FieldType::Integer || t == db::FieldType::Single || t == db::FieldType::Double;
}

// A number as a field of type `t` keeps it.
double Saklanan(db::FieldType t, double d) {
  if (t == db::FieldType::Single) return double(float(d));
  if (t == db::FieldType::Integer) return text::RoundHalfEven(d);
  return d;
}

// One value as an index of the database layer orders it: Null, then numbers, then texts by the
// collation key the layer sorts them with. Its own key type is internal to it; this is the same
// order over what the rows will hold.
struct SiraAnahtari {
  int tur = 0;  // 0 Null, 1 number, 2 text
  double sayi = 0;
  QString metin;
};

SiraAnahtari AnahtarYap(db::FieldType t, const db::Value& v) {
  SiraAnahtari a;
  if (db::IsNull(v)) return a;
  if (SayiTuru(t)) {
    a.tur = 1;
    a.sayi = Saklanan(t, v.toDouble());
  } else {
    a.tur = 2;
    a.metin = text::CollationKey(v.toString());
  }
  return a;
}

int Karsilastir(const SiraAnahtari& a, const SiraAnahtari& b) {
  if (a.tur != b.tur) return a.tur < b.tur ? -1 : 1;
  if (a.tur == 1) return a.sayi < b.sayi ? -1 : (b.sayi < a.sayi ? 1 : 0);
  if (a.tur == 2) return a.metin.compare(b.metin);
  return 0;
}

// Rows from the best score down: the score index walked from its last row.
std::vector<uint32_t> EnIyidenSirala(const SiralamaSutunu& puan) {
  const size_t n = puan.degerler.size();
  std::vector<SiraAnahtari> anahtar(n);
  for (size_t i = 0; i < n; ++i) anahtar[i] = AnahtarYap(puan.tur, puan.degerler[i]);
  std::vector<uint32_t> sira(n);
  std::iota(sira.begin(), sira.end(), 0u);
  // The later row first among equals: the reverse of the index's insertion order.
  std::sort(sira.begin(), sira.end(), [&](uint32_t a, uint32_t b) {
    const int c = Karsilastir(anahtar[a], anahtar[b]);
    return c != 0 ? c > 0 : a > b;
  });
  return sira;
}

// The value of a text that is a number with nothing else but blanks around it ("07", "-3",
// "5.0") and whole; nullopt for any other text (" ", "7A", "7.5").
std::optional<double> TamSayiMetni(const QString& metin) {
  qsizetype i = 0;
  if (i < metin.size() && (metin[i] == QLatin1Char('+') || metin[i] == QLatin1Char('-'))) ++i;
  bool rakam = false, nokta = false;
  for (; i < metin.size(); ++i) {
    const QChar c = metin[i];
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
      rakam = true;
    else if (c == QLatin1Char('.') && !nokta)
      nokta = true;
    else
      return std::nullopt;
  }
  if (!rakam) return std::nullopt;
  const double d = text::Val(metin);
  if (d != std::floor(d)) return std::nullopt;
  return d;
}

// A group field as the group index holds it: each row's place among the field's distinct index
// keys (in index order), and the group each of those keys falls in. The walk through the index
// starts a new group wherever a key differs from the current group's under the comparison; as
// whole numbers "07" and "7" fall in one group only where no other code lies between them.
struct GrupYuruyusu {
  std::vector<uint32_t> anahtarSirasi;  // per row
  std::vector<uint32_t> grubu;          // per distinct key
};

// A value as the whole-number comparison sees it: Null, a number, or any other text by its
// trimmed text as a Text index orders it.
SiraAnahtari SayisalAnahtar(db::FieldType t, const db::Value& v) {
  SiraAnahtari a;
  if (db::IsNull(v)) return a;
  if (v.typeId() != QMetaType::QString) {
    a.tur = 1;
    a.sayi = Saklanan(t, v.toDouble()) + 0.0;  // + 0.0: -0 is 0
    return a;
  }
  const QString metin = v.toString().trimmed();
  if (const std::optional<double> sayi = TamSayiMetni(metin)) {
    a.tur = 1;
    a.sayi = *sayi + 0.0;
  } else {
    a.tur = 2;
    a.metin = text::CollationKey(metin);
  }
  return a;
}

GrupYuruyusu GrupYuruyusuYap(const SiralamaSutunu& grup, GrupKarsilastirmasi k) {
  const size_t n = grup.degerler.size();
  std::vector<SiraAnahtari> anahtar(n);
  for (size_t i = 0; i < n; ++i) anahtar[i] = AnahtarYap(grup.tur, grup.degerler[i]);
  std::vector<uint32_t> sira(n);
  std::iota(sira.begin(), sira.end(), 0u);
  std::sort(sira.begin(), sira.end(), [&](uint32_t a, uint32_t b) {
    const int c = Karsilastir(anahtar[a], anahtar[b]);
    return c != 0 ? c < 0 : a < b;
  });
  GrupYuruyusu y;
  y.anahtarSirasi.resize(n);
  SiraAnahtari simdiki;  // the current group's value under the comparison
  for (size_t j = 0; j < n; ++j) {
    const uint32_t satir = sira[j];
    const bool yeniAnahtar = j == 0 || Karsilastir(anahtar[sira[j - 1]], anahtar[satir]) != 0;
    if (yeniAnahtar) {
      if (k == GrupKarsilastirmasi::Harmanlama) {
        y.grubu.push_back(uint32_t(y.grubu.size()));
      } else {
        const SiraAnahtari deger = SayisalAnahtar(grup.tur, grup.degerler[satir]);
        const bool yeniGrup = y.grubu.empty() || Karsilastir(deger, simdiki) != 0;
        if (yeniGrup) simdiki = deger;
        y.grubu.push_back(y.grubu.empty() ? 0u : y.grubu.back() + (yeniGrup ? 1u : 0u));
      }
    }
    y.anahtarSirasi[satir] = uint32_t(y.grubu.size() - 1);
  }
  return y;
}

// The group ranks of one walk: the rows in the order of the group index (the field's key, then
// the overall rank of `sira`), numbered from 1 again at every new group.
void GrupDereceleri(const GrupYuruyusu& y, const std::vector<uint32_t>& sira,
                    std::vector<int>& derece) {
  // Rows of one key keep the overall order: counted into buckets by key, walked key by key.
  std::vector<size_t> bas(y.grubu.size() + 1, 0);
  for (const uint32_t a : y.anahtarSirasi) ++bas[a + 1];
  std::partial_sum(bas.begin(), bas.end(), bas.begin());
  std::vector<uint32_t> yuruyus(sira.size());
  for (const uint32_t satir : sira) yuruyus[bas[y.anahtarSirasi[satir]]++] = satir;
  int sayac = 0;
  uint32_t simdiki = 0;
  for (size_t j = 0; j < yuruyus.size(); ++j) {
    const uint32_t g = y.grubu[y.anahtarSirasi[yuruyus[j]]];
    if (j == 0 || g != simdiki) sayac = 0;
    simdiki = g;
    derece[yuruyus[j]] = ++sayac;
  }
}

}  // namespace

db::Status DereceleriHesapla(const std::vector<DereceAdimi>& adimlar,
                             const std::vector<SiralamaSutunu>& sutunlar,
                             std::vector<std::vector<int>>& dereceler) {
  dereceler.clear();
  const size_t n = sutunlar.empty() ? 0 : sutunlar.front().degerler.size();
  for (const SiralamaSutunu& s : sutunlar)
    if (s.degerler.size() != n)
      return db::Status::Error(QStringLiteral("%1 sütununun satır sayısı farklı").arg(s.alan));
  auto bul = [&](const QString& alan) -> const SiralamaSutunu* {
    for (const SiralamaSutunu& s : sutunlar)
      if (db::SameName(s.alan, alan)) return &s;
    return nullptr;
  };
  // Every field first, so that a misspelt name computes nothing.
  std::vector<std::pair<const SiralamaSutunu*, const SiralamaSutunu*>> alanlar;
  for (const DereceAdimi& a : adimlar) {
    const SiralamaSutunu* puan = bul(a.puanAlani);
    const SiralamaSutunu* grup = a.grupAlani.isEmpty() ? nullptr : bul(a.grupAlani);
    if (!puan || (!a.grupAlani.isEmpty() && !grup))
      return db::Status::Error(QStringLiteral("%1 derecesinin %2 alanı yok")
                                   .arg(a.dereceAlani, puan ? a.grupAlani : a.puanAlani));
    alanlar.emplace_back(puan, grup);
  }

  // A score ranked overall and in groups is ordered once; so are the groups of a field.
  std::vector<std::pair<const SiralamaSutunu*, std::vector<uint32_t>>> siralar;
  std::vector<std::tuple<const SiralamaSutunu*, GrupKarsilastirmasi, GrupYuruyusu>> gruplar;
  std::vector<std::vector<int>> sonuc(adimlar.size());
  for (size_t s = 0; s < adimlar.size(); ++s) {
    const SiralamaSutunu* puan = alanlar[s].first;
    const SiralamaSutunu* grup = alanlar[s].second;
    auto si = std::find_if(siralar.begin(), siralar.end(),
                           [puan](const auto& x) { return x.first == puan; });
    if (si == siralar.end()) si = siralar.insert(siralar.end(), {puan, EnIyidenSirala(*puan)});
    const std::vector<uint32_t>& sira = si->second;
    std::vector<int>& derece = sonuc[s];
    derece.resize(n);
    if (!grup) {
      for (size_t j = 0; j < n; ++j) derece[sira[j]] = int(j + 1);
      continue;
    }
    const GrupKarsilastirmasi k = adimlar[s].grupKarsilastirmasi;
    auto gi = std::find_if(gruplar.begin(), gruplar.end(), [grup, k](const auto& x) {
      return std::get<0>(x) == grup && std::get<1>(x) == k;
    });
    if (gi == gruplar.end())
      gi = gruplar.insert(gruplar.end(), {grup, k, GrupYuruyusuYap(*grup, k)});
    GrupDereceleri(std::get<2>(*gi), sira, derece);
  }
  dereceler = std::move(sonuc);
  return db::Status::Ok();
}

}  // namespace scoring

#include "scoring/siralama.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <tuple>
#include <unordered_map>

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

// A group number per row: equal values under the comparison share one. Null is a group of its
// own, apart from every value.
std::vector<uint32_t> GrupNumaralari(const SiralamaSutunu& grup, GrupKarsilastirmasi k) {
  const size_t n = grup.degerler.size();
  std::vector<uint32_t> no(n, 0);  // 0: Null
  std::unordered_map<QString, uint32_t> metinler;
  std::unordered_map<double, uint32_t> sayilar;
  uint32_t son = 0;
  for (size_t i = 0; i < n; ++i) {
    const db::Value& v = grup.degerler[i];
    if (db::IsNull(v)) continue;
    std::optional<double> sayi;
    QString metin;
    if (k != GrupKarsilastirmasi::Sayisal) {
      metin = v.toString();
    } else if (v.typeId() != QMetaType::QString) {
      sayi = Saklanan(grup.tur, v.toDouble());
    } else {
      metin = v.toString().trimmed();
      sayi = TamSayiMetni(metin);
    }
    if (sayi) {
      auto [it, yeni] = sayilar.try_emplace(*sayi + 0.0, son + 1);  // + 0.0: -0 is 0
      if (yeni) ++son;
      no[i] = it->second;
    } else {
      auto [it, yeni] = metinler.try_emplace(text::CollationKey(metin), son + 1);
      if (yeni) ++son;
      no[i] = it->second;
    }
  }
  return no;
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
  std::vector<std::tuple<const SiralamaSutunu*, GrupKarsilastirmasi, std::vector<uint32_t>>>
      gruplar;
  std::vector<std::vector<int>> sonuc(adimlar.size());
  for (size_t s = 0; s < adimlar.size(); ++s) {
    const auto [puan, grup] = alanlar[s];
    auto si = std::find_if(siralar.begin(), siralar.end(),
                           [&](const auto& x) { return x.first == puan; });
    if (si == siralar.end()) si = siralar.insert(siralar.end(), {puan, EnIyidenSirala(*puan)});
    const std::vector<uint32_t>& sira = si->second;
    std::vector<int>& derece = sonuc[s];
    derece.resize(n);
    if (!grup) {
      for (size_t j = 0; j < n; ++j) derece[sira[j]] = int(j + 1);
      continue;
    }
    const GrupKarsilastirmasi k = adimlar[s].grupKarsilastirmasi;
    auto gi = std::find_if(gruplar.begin(), gruplar.end(), [&](const auto& x) {
      return std::get<0>(x) == grup && std::get<1>(x) == k;
    });
    if (gi == gruplar.end())
      gi = gruplar.insert(gruplar.end(), {grup, k, GrupNumaralari(*grup, k)});
    const std::vector<uint32_t>& no = std::get<2>(*gi);
    std::vector<int> sayac(n + 1, 0);
    for (uint32_t satir : sira) derece[satir] = ++sayac[no[satir]];
  }
  dereceler = std::move(sonuc);
  return db::Status::Ok();
}

}  // namespace scoring

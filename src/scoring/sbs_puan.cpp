/*
 * Loads the constants of an SBS exam and does the arithmetic that rests on them. SbsSabitleriniOku
 * fills one SbsSabitleri, taking most values by field name through kDersAlanlari and the unit
 * limits by ordinal, and sorts the booklet B limits before it returns. SbsDersPuani takes one
 * subject's entry of that struct and SbsUniteAraliklari the whole, so the latter relies on the
 * sorting having been done.
 */
#include "scoring/sbs_puan.h"

#include <algorithm>
#include <utility>

#include "platform/db/recordset.h"
#include "platform/text/basic.h"
#include "sinav/puan_formulleri.h"

namespace scoring {

namespace {

std::optional<double> SayiOku(const db::Value& v) {
  if (db::IsNull(v)) return std::nullopt;
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok ? std::optional<double>(d) : std::nullopt;
}

std::optional<double> SayiOku(const db::Recordset& r, const char* alan) {
  const int p = r.FieldPosition(QString::fromLatin1(alan));
  return p < 0 ? std::nullopt : SayiOku(r.Get(p));
}

struct DersAlanlari {
  const char *soru, *ortalama, *sapma, *kat1, *artim, *mf, *tm;
};
constexpr DersAlanlari kDersAlanlari[kSbsDers] = {
    {"FenSS", "fsap", "fort", "fkat1", "fart", "fkat2", "fkat3"},
    {"MatSS", "msap", "mort", "mkat1", "mart", "mkat2", "mkat3"},
    {"TurSS", "tsap", "tort", "tkat1", "tart", "tkat2", "tkat3"},
    {"SosSS", "ssap", "s_ort", "skat1", "sart", "skat2", "skat3"},
    {"ingss", "isap", "iort", "ikat1", "iart", "ikat2", "ikat3"}};

// Ordinals of the unit limits in `sabit1`: booklet A at 32 + 2k, booklet B at 56 + k.
constexpr int kSinirA = 32;
constexpr int kSinirB = 56;

}  // namespace

const std::array<const char*, 35>& SbsSabitAlanlari() {
  // One penalty field, 5 subjects of 6 fields and 4 bounds fill the 35 places exactly; a further
  // field needs a larger array, or `i` runs past its end.
  static const std::array<const char*, 35> a = [] {
    std::array<const char*, 35> v{};
    size_t i = 0;
    v[i++] = "dy";
    for (const DersAlanlari& d : kDersAlanlari)
      for (const char* f : {d.soru, d.ortalama, d.sapma, d.kat1, d.artim, d.mf}) v[i++] = f;
    for (const char* f : {"EKMFASP", "EBMFASP", "EKTMASP", "EBTMASP"}) v[i++] = f;
    return v;
  }();
  return a;
}

const char* SbsSoruSayisiAlani(size_t ders) { return kDersAlanlari[ders].soru; }

const std::array<SbsSiniri, 4>& SbsSinirlari() {
  static const std::array<SbsSiniri, 4> s = {{{"EKMFASP", "En Küçük MF_ASP"},
                                              {"EBMFASP", "En Büyük MF_ASP"},
                                              {"EKTMASP", "En Küçük TM_ASP"},
                                              {"EBTMASP", "En Büyük TM_ASP"}}};
  return s;
}

std::optional<SbsSabitleri> SbsSabitleriniOku(const db::Recordset& r) {
  SbsSabitleri c;
  const std::optional<double> dy = SayiOku(r, "dy");
  if (!dy) return std::nullopt;
  const std::optional<short> dy16 = text::ToInteger16(*dy);
  if (!dy16) return std::nullopt;
  c.dy = *dy16;
  // Paired by index with SbsSinirlari(), so reordering one list alone would load a bound into the
  // wrong member.
  double* sinirlar[4] = {&c.ekMf, &c.ebMf, &c.ekTm, &c.ebTm};
  for (size_t i = 0; i < 4; ++i) {
    const std::optional<double> v = SayiOku(r, SbsSinirlari()[i].alan);
    if (!v) return std::nullopt;
    *sinirlar[i] = *v;
  }
  for (size_t s = 0; s < size_t(kSbsDers); ++s) {
    const DersAlanlari& a = kDersAlanlari[s];
    SbsDersSabiti& d = c.ders[s];
    d.soru = SayiOku(r, a.soru).value_or(0);
    d.ortalama = SayiOku(r, a.ortalama).value_or(0);
    d.sapma = SayiOku(r, a.sapma);
    d.kat1 = SayiOku(r, a.kat1).value_or(0);
    d.artim = SayiOku(r, a.artim).value_or(0);
    d.mf = SayiOku(r, a.mf).value_or(0);
    d.tm = SayiOku(r, a.tm).value_or(0);
  }
  const int alanSayisi = r.FieldCount();
  auto tamSayi = [&](int p) {
    if (p >= alanSayisi) return 0;
    const std::optional<double> v = SayiOku(r.Get(p));
    const std::optional<short> n = v ? text::ToInteger16(*v) : std::nullopt;
    return n ? int(*n) : 0;
  };
  for (int k = 1; k <= 12; ++k) {
    // Booklet A is read from ordinals 34, 36 .. 56 and booklet B from 57 .. 68, so the two runs do
    // not overlap.
    c.sinirA[size_t(k)] = tamSayi(kSinirA + 2 * k);
    c.sinirB[size_t(k)] = tamSayi(kSinirB + k);
  }
  // The units are numbered before the sort, which moves them along with their limits: entries 1,
  // 2, 3, 4 get 1, 2, 3, 1.
  for (int e = 1; e <= 15; ++e) c.siraB[size_t(e)] = (e - 1) % 3 + 1;
  UniteSinirlariniSirala(c.sinirB, c.siraB);
  return c;
}

void UniteSinirlariniSirala(std::array<int, 16>& b, std::array<int, 16>& sira) {
  // `i` is the entry just before a subject's three. Limits 20, 5, 10 become 10, 5, 20 and then 5,
  // 10, 20, their units ending as 2, 3, 1.
  for (size_t i = 0; i <= 12; i += 3) {
    auto degis = [&](size_t x, size_t y) {
      std::swap(b[i + x], b[i + y]);
      std::swap(sira[i + x], sira[i + y]);
    };
    if (b[i + 2] < b[i + 1]) {
      if (b[i + 3] < b[i + 1]) {
        degis(1, 3);
        if (b[i + 2] < b[i + 1]) degis(1, 2);
      } else {
        degis(1, 2);
      }
    } else if (b[i + 3] < b[i + 2]) {
      degis(2, 3);
      if (b[i + 2] < b[i + 1]) degis(1, 2);
    }
  }
}

// The formulas are the what-if calculator's too (sinav/puan_formulleri.h).
std::optional<double> SbsDersPuani(double net, const SbsDersSabiti& d, double katsayi) {
  if (!d.sapma) return std::nullopt;
  return sinav::SbsDersPuani(net, d.ortalama, *d.sapma, d.kat1, d.artim, katsayi);
}

std::optional<double> SbsToplamPuan(double toplam, double enKucuk, double enBuyuk, double ilave) {
  const std::optional<double> puan = sinav::SbsToplamPuani(toplam, enKucuk, enBuyuk);
  if (!puan) return std::nullopt;
  // `ilave` is added before the clamp: 480 with 30 more ends at 500.
  return std::clamp(*puan + ilave, 100.0, 500.0);
}

SbsUniteleri SbsUniteAraliklari(const SbsSabitleri& c) {
  SbsUniteleri u{};
  for (size_t s = 0; s < 4; ++s) {
    const size_t b = 3 * s;
    for (size_t kt = 0; kt < 2; ++kt) {
      const std::array<int, 16>& sinir = kt == 0 ? c.sinirA : c.sinirB;
      int ilk = 1;
      // A unit runs from the question after the previous limit to its own limit. Booklet A limits
      // 10, 5, 30 give unit 1 questions 1..10, unit 2 none and unit 3 questions 6..30, so question
      // 8 holds 1 | 4 = 5.
      for (size_t k = 1; k <= 3; ++k) {
        const int son = sinir[b + k];
        const int unite = kt == 0 ? int(k) : c.siraB[b + k];
        // Both bounds keep q - 1 inside the array: a negative limit leaves `ilk` below 1, and a
        // limit may exceed kSbsSoru.
        for (int q = std::max(ilk, 1); q <= son && q <= kSbsSoru; ++q)
          u[kt][s][size_t(q - 1)] |= (unsigned char)(1u << (unite - 1));
        ilk = son + 1;
      }
    }
  }
  return u;
}

}  // namespace scoring

/*
 * Adjusts printed cards while a report is being formatted: band height, vertical shift of chosen
 * objects and an optional template picture. KartHizasiniKaydet registers format hooks per
 * definition and section; when they run, they read the settings from carrier fields of the report.
 */
#include "reports/kart_hizasi.h"

#include <QSet>
#include <cmath>
#include <limits>

#include "platform/report/report.h"
#include "platform/text/basic.h"

namespace raporlar {
namespace {

// The range is checked before the cast because converting a double that does not fit an int is
// undefined in C++. Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
std::optional<int> Yuvarla(double deger) {
  const double r = text::RoundHalfEven(deger);
  if (!std::isfinite(r) || r < double(std::numeric_limits<int>::min()) ||
      r > double(std::numeric_limits<int>::max())) {
    return std::nullopt;
  }
  return int(r);
}

void YukseklikAyarla(const KartHizasi& h, report::FormatContext& c) {
  if (!h.kayitNoTasiyici.isEmpty()) {
    const QVariant no = c.AlanDegeri(h.kayitNoTasiyici);
    const double n = no.isNull() ? 0 : text::Val(no.toString());
    // True for even numbers: 4 gives 2 and 2, while 3 gives 1 and 1.5 and goes on to the height
    // field. A null number counts as 0 and so as even.
    if (std::floor(n / 2) == n / 2) {
      c.BolumYuksekligi(h.ciftYukseklik);
      return;
    }
  }
  const QVariant deger = c.AlanDegeri(h.yukseklikTasiyici);
  if (deger.isNull()) return;
  // An empty or non-numeric entry reads 0; a band of 0 would print every card at one place, so
  // anything but a positive height leaves the band as it is.
  const std::optional<int> yukseklik = TwipDegeri(deger.toString());
  if (yukseklik && *yukseklik > 0) c.BolumYuksekligi(*yukseklik);
}

void Kaydir(const KartHizasi& h, report::FormatContext& c) {
  const QVariant deger = c.AlanDegeri(h.ofsetTasiyici);
  const double ofset = deger.isNull() ? 0 : text::Val(deger.toString());
  for (const QString& nesne : h.tasinanlar) {
    const std::optional<int> ust = c.Top(nesne);
    // An object without a position is skipped, and one whose sum does not fit an int stays where
    // it is.
    if (!ust) continue;
    // Unrounded offset, rounded sum: 1.5 takes 640 and 641 both to 642.
    if (const std::optional<int> yeni = Yuvarla(*ust + ofset)) c.SetTop(nesne, *yeni);
  }
}

void SablonKoy(const KartHizasi& h, report::FormatContext& c) {
  const QVariant deger = c.AlanDegeri(h.sablonTasiyici);
  if (deger.isNull() || deger.toString().toUpper() != "E") return;
  c.FormattedPicture(h.sablonResmi, h.sablonDosyasi);
}

}  // namespace

std::optional<int> TwipDegeri(const QString& metin) { return Yuvarla(text::Val(metin)); }

void KartHizasiniKaydet(const KartHizasi& hiza) {
  static QSet<QString> kayitli;
  // One registration per definition, ignoring case. A later call for the same definition changes
  // nothing, even with other values.
  if (kayitli.contains(hiza.tanim.toLower())) return;
  kayitli.insert(hiza.tanim.toLower());
  // The hooks run after this call has returned, so they capture a copy, not the caller's
  // reference.
  const KartHizasi h = hiza;
  if (!h.yukseklikBolumu.isEmpty() && h.yukseklikBolumu != h.kartBolumu) {
    report::RegisterFormatHook(h.tanim, h.yukseklikBolumu,
                               [h](report::FormatContext& c) { YukseklikAyarla(h, c); });
  }
  report::RegisterFormatHook(h.tanim, h.kartBolumu, [h](report::FormatContext& c) {
    // When both sections are the same, this single hook sets the height first and then shifts.
    if (h.yukseklikBolumu == h.kartBolumu) YukseklikAyarla(h, c);
    Kaydir(h, c);
  });
  if (!h.sablonBolumu.isEmpty()) {
    report::RegisterFormatHook(h.tanim, h.sablonBolumu,
                               [h](report::FormatContext& c) { SablonKoy(h, c); });
  }
}

}  // namespace raporlar

#include "startup/ayarlari_oku.h"

#include <QDir>
#include <QFileInfo>

#include "platform/text/basic.h"
#include "startup/sinav_ini.h"

namespace startup {

namespace {

bool BirMi(const QString& satir) { return BosluklariKirp(EsittirSonrasi(satir)) == "1"; }

}  // namespace

Ayarlar AyarlariCoz(const std::optional<QStringList>& satirlar) {
  Ayarlar a;
  if (!satirlar) return a;
  const QStringList& s = *satirlar;
  auto satir = [&s](int no) -> std::optional<QString> {
    if (no > s.size()) return std::nullopt;
    return s.at(no - 1);
  };

  if (auto l = satir(1)) {
    const qsizetype esittir = l->indexOf(QChar('='));
    if (esittir >= 0 &&
        BosluklariKirp(l->left(esittir)).compare("OSSFEN", Qt::CaseInsensitive) == 0)
      if (auto tur = text::ToInteger16(text::Val(l->mid(esittir + 1)))) a.IlkSinavTuru = *tur;
  }
  if (auto l = satir(21)) a.ListeLogo = BirMi(*l);
  if (auto l = satir(22)) a.IsimlerDosyadan = BirMi(*l);
  if (auto l = satir(27))
    if (auto sag = text::ToInteger16(text::Val(EsittirSonrasi(*l)))) a.AracCubuguSagda = *sag;
  if (auto l = satir(29)) {
    const double v = AyarSayisi(*l);
    a.OgrenciNoUzunlugu = 5;
    if (v >= 3 && v <= 11)
      if (auto uzunluk = text::ToInteger16(v)) a.OgrenciNoUzunlugu = *uzunluk;
  }
  if (auto l = satir(48)) a.TemaAdi = *l;
  return a;
}

double AyarSayisi(const QString& metin) {
  if (const std::optional<double> sayi = text::ParseFormNumber(metin)) return *sayi;
  return text::Val(metin);
}

Ayarlar AyarlariOku(const QString& programKlasoru) {
  const QString yol = QDir(programKlasoru).filePath(kSinavIni);
  std::optional<QStringList> satirlar = SinavIniSatirlari(yol);
  // Only a missing file gets the default one: a file that is there but unreadable (locked,
  // no permission) still holds the user's settings and is not overwritten. A folder we cannot
  // write to still starts, with the defaults.
  if (!satirlar && !QFileInfo::exists(yol)) {
    SinavIniYaz(programKlasoru);
    satirlar = SinavIniSatirlari(yol);
  }
  return AyarlariCoz(satirlar);
}

}  // namespace startup

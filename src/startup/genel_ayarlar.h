#pragma once
// All 56 lines of sinav.ini, as the general-settings dialog writes and reads them. Every value is
// the text of one box, kept as typed (numbers are not converted); only the three flags are
// numbers. The line of each value is given beside it.
#include <QString>
#include <array>
#include <optional>

#include "platform/db/status.h"

namespace startup {

struct OrtalamaSapma {
  QString ortalama;  // "Ortalama"
  QString sapma;     // "Sapma"
};

// One SBS subject of one grade: "Ortalama", "Sapma", "Katsayı 1", "Artım", "F Katsayı",
// "T Katsayı", in this order.
using SbsDersAyari = std::array<QString, 6>;

struct SbsSinifAyarlari {
  SbsDersAyari fen, mat, tur, sos, ing;
  QString enKucukTmAsp, enBuyukTmAsp, enKucukMfAsp, enBuyukMfAsp;
};

struct GenelAyarlar {
  short ilkSinavTuru = 1;  // 1  "Ossfen=", SinavTuru code
  // 2..7 first part and 8..13 second part, rows "Sözel", "Sayısal", "Türkçe", "Sosyal",
  // "Matematik", "Fen Bilgisi".
  std::array<OrtalamaSapma, 6> oss1, oss2;
  // Grades 6, 7, 8: subjects on 14..17 and 28 / 30..34 / 35..39, bounds on 23..26 / 40..43 /
  // 44..47.
  std::array<SbsSinifAyarlari, 3> sbs;
  // 18, 19: highest and lowest of "Sözel", then of "Sayısal", then of "Eşit Ağırlıklı".
  std::array<QString, 6> donustur1, donustur2;
  QString kurumAdi;           // 20
  int logo = 0;               // 21 "Logo=": 0 cleared, 1 ticked, 2 greyed
  int isim = 0;               // 22 "Isim="
  int aracCubugu = 0;         // 27 "AracCubugu="
  QString ogrenciNoUzunlugu;  // 29, as typed
  QString temaAdi;            // 48, blanks kept
  std::array<QString, 4> taniVarsayilan1, taniVarsayilan2;  // 49..52, 53..56
};

// The 56 lines, without line ends: keys as the file spells them, items trimmed of blanks and
// joined by ";", flags as " n " (a minus sign in place of the leading blank), line 48 unchanged.
QStringList GenelAyarSatirlari(const GenelAyarlar& ayarlar);

// The values of the lines given; lines beyond the end keep the defaults of GenelAyarlar.
// A keyed line of n items is split from the left at ";": the first n-1 items trimmed, the last
// one the rest of the line. Flags read the number after "=".
GenelAyarlar GenelAyarlariCoz(const QStringList& satirlar);

struct OkunanGenelAyarlar {
  GenelAyarlar ayarlar;
  int satirSayisi = 0;  // lines the file had; a reader applies its own fallbacks past them
};

// Writes all 56 lines to sinav.ini in the program folder, replacing the file; the old file stays
// whole when writing fails.
db::Status GenelAyarlariYaz(const QString& programKlasoru, const GenelAyarlar& ayarlar);
// Reads sinav.ini of the program folder; nullopt when it cannot be opened.
std::optional<OkunanGenelAyarlar> GenelAyarlariOku(const QString& programKlasoru);

}  // namespace startup

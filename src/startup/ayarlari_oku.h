#pragma once
// The six settings start-up takes from sinav.ini: lines 1, 21, 22, 27, 29 and 48.
#include <QStringList>
#include <optional>

#include "startup/oturum.h"

namespace startup {

// Reads the settings from sinav.ini in the program folder. When the file is missing it writes the
// default file (SinavIniYaz) and reads that; a file that is there but cannot be read is left
// alone. When nothing can be read, every setting keeps its default. Never fails.
Ayarlar AyarlariOku(const QString& programKlasoru);

// The settings taken from the lines of the file; nullopt stands for a file that could not be
// opened. A line the file lacks gives its setting the default of Ayarlar:
//  1  "Ossfen=<n>": IlkSinavTuru from n when the key, trimmed, is OSSFEN in any case;
//     another key, no "=" or a number outside 16 bits leaves it as it was.
//  21 "Logo= 1 ", 22 "Isim= 1 ": true only when the text after "=" (the whole line without
//     "="), trimmed, is exactly "1".
//  27 "AracCubugu= 1 ": the number after "=", rounded half to even.
//  29 the student-number length: v (AyarSayisi) from 3 to 11 gives v rounded half to even,
//     anything else 5.
//  48 the theme name, the whole line untrimmed.
Ayarlar AyarlariCoz(const std::optional<QStringList>& satirlar);

// The number a settings line holds as the general-settings dialog took it: "," or "." as decimal
// point (text::ParseFormNumber, "10,6" -> 10.6), else the leading number (text::Val) that an
// older file's line begins with; 0 when there is none.
double AyarSayisi(const QString& metin);

}  // namespace startup

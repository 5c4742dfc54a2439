#pragma once
// Defaults the constants forms take from sinav.ini.
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "startup/genel_ayarlar.h"

namespace constants {

// "&Varsayılan" of the ÖSS constants: (box, text) pairs for lines 2 to 13 (means and deviations),
// 18 and 19 (bounds) and 20 (institution, the whole line), each cut to its box. A line the file
// lacks sets nothing; with no file at all every one of these boxes is emptied. The hidden
// shortcut coefficients are never set: lines 22 to 24 hold other settings.
std::vector<std::pair<int, QString>> OssVarsayilanlari(
    const std::optional<startup::OkunanGenelAyarlar>& dosya);

// The institution a new YGS exam starts with: line 20 whole, cut to 50 characters; "" when the
// file cannot be read or has fewer than 20 lines.
QString YgsVarsayilanKurum(const std::optional<startup::OkunanGenelAyarlar>& dosya);

}  // namespace constants

#pragma once
// The settings file sinav.ini as lines: code page 1254, every line ended by CR LF (CR alone is
// read as a line end too). Readers find values by line number; see startup_settings.h for what
// start-up takes from it and general_settings.h for all 56 lines.
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db/status.h"

namespace startup {

inline constexpr char kSinavIni[] = "sinav.ini";

// The lines of the file, without their line ends; nullopt when it cannot be opened.
std::optional<QStringList> SinavIniSatirlari(const QString& yol);
// The lines of file bytes (exposed for tests): split at CR LF or CR; a last line without a line
// end counts, an empty tail after the last line end does not.
QStringList SatirlaraBol(const QString& metin);

// Replaces the file with these lines, each ended by CR LF, in code page 1254. The old file stays
// whole when writing fails.
db::Status SinavIniSatirlariYaz(const QString& yol, const QStringList& satirlar);

// The default file of a first start: the single line "Ossfen=1".
db::Status SinavIniYaz(const QString& programKlasoru);

// Text without its leading and trailing blanks (spaces only, as the file's writer trims).
QString BosluklariKirp(const QString& metin);
// The text after the first "=", or the whole text when it holds none.
QString EsittirSonrasi(const QString& satir);

}  // namespace startup

#pragma once
// The nine exam types and the ten items of the main window's menu `Sinav` that stand for them
// (`Fen` and `SBS` are two items of the one SBS type). Everything that differs per type and is
// plain data lives here: colours, caption prefix, background file, constants table.
#include <QString>
#include <array>

namespace startup {
struct Oturum;
}
namespace db {
class Recordset;
}

namespace sinav {

// Coded 1 to 9 as in sinav.ini.
enum class SinavTuru { OSS = 1, SBS = 2, DBS = 3, YGS = 4, LYS1 = 5, LYS2 = 6, LYS3 = 7, LYS4 = 8, TANI = 9 };
constexpr int kTurSayisi = 9;
constexpr int TurSirasi(SinavTuru t) { return int(t) - 1; }  // 0..8, for per-type arrays
// The types in the order the confirmation, caption and list visit them.
extern const std::array<SinavTuru, kTurSayisi> kTurSirasi;

// Items of menu `Sinav`, in menu order.
enum class SinavOgesi { OSS, ygs, LYS1, LYS2, LYS3, LYS4, Fen, SBS, DBS, tani };
constexpr int kOgeSayisi = 10;
extern const std::array<SinavOgesi, kOgeSayisi> kOgeler;

SinavTuru OgeTuru(SinavOgesi oge);
QString OgeAdi(SinavOgesi oge);     // objectName of the item: "OSS", "ygs", ..., "tani"
QString OgeBasligi(SinavOgesi oge); // its caption: "OSS", "YGS", ..., "TANI"
// The item activation selects for the start-up type code; any code outside 1..9 is ÖSS, 2 is `Fen`.
SinavOgesi IlkOge(int IlkSinavTuru);
// The item a click on Label58(index) makes active (index 2 is `SBS`); nullopt-like OSS for others.
SinavOgesi EtiketOgesi(int index);

unsigned TurRengi(SinavTuru t);         // window, exam-number frame and progress colour, 0x00BBGGRR
QString BaslikOneki(SinavTuru t);       // "ÖSS ", "SBS ", ..., each ending in one blank
QString ArkaPlanDosyasi(SinavTuru t);   // "resimoss.jpg" ...
// LYS number 1..4, or 0 for the other types.
int LysNo(SinavTuru t);

// The type's constants recordset of the session (TabloSabit ... TabloSabit7, TabloDbsSabit);
// nullptr when start-up could not open it.
db::Recordset* SabitTablosu(startup::Oturum& oturum, SinavTuru t);

}  // namespace sinav

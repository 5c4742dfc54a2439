#pragma once
// The few values the general-settings dialog judges itself.
#include <QString>
#include <optional>

namespace constants {

// The student-number length "&Tamam" puts into effect: the leading number of the box ("." as
// decimal point, blanks ignored, no number 0) rounded half to even; 3 to 11 stand, anything
// else, also a number beyond 16 bits, gives 5 ("10,6" -> 10, "10.6" -> 11, "11.5" -> 5).
short OgrenciNoUzunlugu(const QString& kutu);

// What the student-number box shows for line 29: the line's leading number in Turkish notation,
// "0" when it holds none ("07" -> "7").
QString OgrenciNoKutusu(const QString& satir);

// A check box state read from a flag line: 0, 1 and 2 stand; nullopt for any other value, which
// leaves the box cleared.
std::optional<int> OnayDurumu(int bayrak);

}  // namespace constants

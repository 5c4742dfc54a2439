#pragma once
// The few values the general-settings dialog judges itself.
#include <QString>
#include <QStringList>
#include <optional>

namespace constants {

// The student-number length "&Tamam" puts into effect: the box's number as start-up reads line 29
// (startup::AyarSayisi: "," or "." as decimal point) rounded half to even; 3 to 11 stand,
// anything else, also a number beyond 16 bits, gives 5 ("10,6" and "10.6" -> 11, "11.5" -> 5).
short OgrenciNoUzunlugu(const QString& kutu);

// What the student-number box shows for line 29: the line's number in Turkish notation ("07" ->
// "7", "10.6" -> "10,6"), "0" when it holds none, "" for an empty line.
QString OgrenciNoKutusu(const QString& satir);

// A number box of the dialog may stay empty or hold a number as a Turkish user types it, "," or
// "." as decimal point (text::ParseFormNumber: "45,5", "45.5", " 7 "); "45,5a" or "1;2" is none.
bool AyarSayisiGecerli(const QString& kutu);
// The message "&Tamam" gives, naming the boxes that hold no number.
QString SayiOlmayanlarMesaji(const QStringList& kutular);

// A check box state read from a flag line: 0, 1 and 2 stand; nullopt for any other value, which
// leaves the box cleared.
std::optional<int> OnayDurumu(int bayrak);

}  // namespace constants

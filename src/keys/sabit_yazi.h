#pragma once
// The fixed-pitch font of the key boxes and their rulers, so that character n of a key stands
// under the ruler mark of question n, and the ruler lines themselves.
#include <QFont>
#include <QString>

namespace keys {

QFont SabitYazi(double punto);

struct CetvelSatirlari {
  QString onlar;  // "         1         2 ..."
  QString birler; // "1234567890..."
};
// The two ruler lines of a key `genislik` characters wide (at most 99).
CetvelSatirlari Cetvel(int genislik);

}  // namespace keys

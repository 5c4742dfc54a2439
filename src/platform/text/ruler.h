#pragma once
// The column ruler over a line of fixed-pitch text (a key box, an answer box), so that
// character n of the text stands under the mark of column n.
#include <QString>

namespace text {

struct RulerLines {
  QString tens;   // each tens number right-aligned over its column: "1" over 10, "10" over 99-100
  QString units;  // the last digit of every column: "1234567890123..."
};

// Both lines of a ruler `columns` characters wide; empty lines for a width of 0 or less.
RulerLines Ruler(int columns);

}  // namespace text

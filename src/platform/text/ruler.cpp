#include "platform/text/ruler.h"

namespace text {

RulerLines Ruler(int columns) {
  RulerLines r;
  if (columns <= 0) return r;
  r.tens = QString(columns, QLatin1Char(' '));
  r.units.reserve(columns);
  for (int column = 1; column <= columns; ++column) {
    r.units += QChar(u'0' + column % 10);
    if (column % 10 != 0) continue;
    // The number ends on its column; its other digits stand over the blanks before it.
    const QString number = QString::number(column / 10);
    r.tens.replace(column - int(number.size()), int(number.size()), number);
  }
  return r;
}

}  // namespace text

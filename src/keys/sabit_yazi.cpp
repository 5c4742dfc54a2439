/*
 * Asks for Courier New, with a typewriter-style fixed-pitch font as Qt's substitute where it is
 * missing.
 */
#include "keys/sabit_yazi.h"

namespace keys {

QFont SabitYazi(double punto) {
  QFont f(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  f.setPointSizeF(punto);
  return f;
}

}  // namespace keys

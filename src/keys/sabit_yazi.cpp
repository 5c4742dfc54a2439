#include "keys/sabit_yazi.h"

namespace keys {

QFont SabitYazi(double punto) {
  QFont f(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  f.setPointSizeF(punto);
  return f;
}

CetvelSatirlari Cetvel(int genislik) {
  CetvelSatirlari c;
  for (int i = 1; i <= genislik; ++i) {
    c.onlar += i % 10 == 0 ? QChar('0' + (i / 10) % 10) : QChar(' ');
    c.birler += QChar('0' + i % 10);
  }
  return c;
}

}  // namespace keys

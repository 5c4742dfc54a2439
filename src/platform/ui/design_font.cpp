/*
 * Builds the 8-point design font, with a sans-serif fallback, and installs it application-wide.
 */
#include "platform/ui/design_font.h"

#include <QApplication>

namespace ui {

QFont DesignFont() {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPointSizeF(8);
  f.setStyleHint(QFont::SansSerif);
  return f;
}

void InstallDesignFont() { QApplication::setFont(DesignFont()); }

}  // namespace ui

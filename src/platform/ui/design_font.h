#pragma once
// The windows' positions and sizes are designed, in twips, for an 8-point sans-serif system
// font. Liberation Sans has that font family's metrics, so the designed widths hold the designed
// texts on every machine, whatever its desktop font.
#include <QFont>

namespace ui {

QFont DesignFont();
// Makes DesignFont() the application's font. Call once, after the QApplication exists.
void InstallDesignFont();

}  // namespace ui

#pragma once
// Does every text of a window fit its control? The windows keep the designed positions in twips;
// on this platform's fonts a caption, a box's contents or a column header may need more room
// than the design gives. Each finding names window, control and text, so a failing test says
// what to widen.
#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport {

// Every visible, named control under `pencere` (itself included) whose text is wider or taller
// than its room, or that lies outside its parent. Qt's inner parts (no name, or "qt_…") are
// skipped: they are laid out by Qt itself.
QStringList SigmayanYazilar(QWidget* pencere, const QString& pencereAdi);

// A part Qt lays out and paints itself: named "qt_…", or inside a composite control.
bool QtParcasi(const QWidget* w);
// How a control is named in a finding: its name, else its class and place.
QString KontrolAdi(const QWidget* w);

}  // namespace testsupport

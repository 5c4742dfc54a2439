#pragma once
// Can every text of a window be read? A caption's colour against the colour it is painted on must
// reach a contrast ratio of 4.5:1, the rule for normal text. Each finding names window, control,
// text and both colours, so a failing test says what to recolour.
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QWidget;

namespace testsupport {

// The contrast ratio of two colours, 1 to 21, by their relative luminance.
double KarsitlikOrani(const QColor& a, const QColor& b);

// A pair of colours a window or frame is meant to show whatever its ratio: text and background
// both as designed.
struct IzinliRenkCifti {
  const char* cerceve;  // name of the window, or of the frame in it, that holds the control
  QColor yazi, zemin;
};

// Every visible, enabled, named label, check box, radio button, group box title and read-only box
// under `pencere` (itself included) whose text colour reaches less than 4.5:1 against the colour
// it is painted on, unless a window or frame around it and the colours are one of `izinli`; and
// every scroll bar whose arrows reach less than 3:1 on its buttons; and every table or list with a
// selected row whose highlighted text reaches less than 4.5:1 on the highlight. Disabled controls
// are left out: they are greyed on purpose.
QStringList OkunmayanYazilar(QWidget* pencere, const QString& pencereAdi,
                             const std::vector<IzinliRenkCifti>& izinli);

}  // namespace testsupport

#pragma once
// The fixed-pitch font of the key boxes and their rulers, so that character n of a key stands
// under the ruler mark of question n (the ruler lines are text::Ruler).
#include <QFont>

namespace keys {

QFont SabitYazi(double punto);

}  // namespace keys

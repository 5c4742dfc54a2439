#pragma once
// Where the report definitions of this folder live: a Qt resource of the library, one JSON file
// per definition under ":/raporlar/".
#include <QString>

namespace raporlar {

// ":/raporlar/<ad>.json"; the resource is registered on the first call.
QString TanimYolu(const QString& ad);
// Whether the program carries that definition (the printed-form cards come later).
bool TanimVar(const QString& ad);

}  // namespace raporlar

#pragma once
// Field values are QVariants: invalid (QVariant()) is Null; Integer fields hold int,
// Single hold float, Double hold double, Date/Time hold QDateTime, Text hold QString.
#include <QVariant>

namespace db {

using Value = QVariant;

inline bool IsNull(const Value& v) { return !v.isValid() || v.isNull(); }

}  // namespace db

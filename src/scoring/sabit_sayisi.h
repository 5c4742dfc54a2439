#pragma once
// A number of an exam's constants row as the evaluations read it.
#include <QString>
#include <optional>

#include "platform/db/recordset.h"

namespace scoring {

// The field's value as a number; nullopt when the row holds none there (Null, or a text that is
// no number) or the table lacks the field.
inline std::optional<double> SabitSayisi(const db::Recordset& satir, const char* alan) {
  const int p = satir.FieldPosition(QString::fromLatin1(alan));
  if (p < 0) return std::nullopt;
  const db::Value v = satir.Get(p);
  if (db::IsNull(v)) return std::nullopt;
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok ? std::optional<double>(d) : std::nullopt;
}

}  // namespace scoring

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

// How the row holds a box the scoring needs.
enum class SabitDurumu {
  Dolu,   // a value other than 0
  Bos,    // Null, a blank text, or the table lacks the field
  Sifir,  // 0: where the window stores an emptied box as 0, it cannot be told from a typed 0
};

inline SabitDurumu SabitKutusuDurumu(const db::Recordset& satir, const char* alan) {
  const int p = satir.FieldPosition(QString::fromLatin1(alan));
  if (p < 0) return SabitDurumu::Bos;
  const db::Value v = satir.Get(p);
  if (db::IsNull(v)) return SabitDurumu::Bos;
  if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()) return SabitDurumu::Bos;
  bool ok = false;
  const double d = v.toDouble(&ok);
  // A text that is no number is not empty: the reading names what is wrong with it.
  return ok && d == 0 ? SabitDurumu::Sifir : SabitDurumu::Dolu;
}

}  // namespace scoring

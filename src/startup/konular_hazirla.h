#pragma once
// The start-up steps that keep the topic lists ready: the catch-all topic of every subject must
// be present, since the evaluations count a question without a topic code under it.
#include "platform/db/database.h"

namespace startup {

// `Konular` (SBS topics): adds the rows "F", "I", "M", "S", "T" that are missing, then gives a
// subject to every row that has none from the number its code starts with (1-8 Türkçe, 9-26
// Matematik, 27-43 Fen, 44-51 Sosyal). Rows that exist are never renamed. Stops silently at its
// first failure (for instance a missing table).
void KonularHazirla(db::Database& veritabaniYgs);

// `KonularY` (YGS topics): creates the table when it is missing, then adds the rows "F", "M",
// "S", "T" that are missing. No subject filling. Failures are silent.
void KonularYHazirla(db::Database& veritabaniYgs);

// The stored name of a catch-all topic: the text padded with blanks to the 25 characters of
// `E_GrAd` ("Fen Diğer" and 16 blanks).
QString SabitKonuAdi(const QString& ad);

}  // namespace startup

#pragma once
// Ranking the rows of a results table before they are stored: overall ranks by a score and group
// ranks within a group field, for every exam type that ranks. The ranks are exactly those that
// walking the table's indexes would give, computed in memory from the values the rows will hold,
// so that each results row is written once, with its ranks. Ranks are never shared.
//
// The order is the database layer's: Null below every value, numbers by value as the field
// stores them (a Single rounded to float precision), texts by text::CollationKey; of two equal
// values the later row (insertion order) ranks first, as a score index walked from its last row
// down gives them.
#include <QString>
#include <vector>

#include "platform/db/schema.h"
#include "platform/db/status.h"
#include "platform/db/value.h"

namespace scoring {

// How the walk through a group index tells the current group from the next row's. The walk
// goes through the index in its own order (the group field as the index orders it, then the
// overall rank) and starts a new group wherever the row's value differs from the current group's.
enum class GrupKarsilastirmasi {
  Harmanlama,  // as a Text index orders them: Turkish, case-insensitive ("12a" is "12A")
  // As whole numbers: a number as it is, a text that reads as a whole number by its value ("05"
  // and "5.0" are "5"); any other text, blank or with letters, by its trimmed text as a Text index
  // orders it, so that it makes a group of its own rather than joining group 0. Codes of one
  // value form one group only where they follow each other in the index: "07" and "7" do, but
  // not with "10" between them; the "07" rows are numbered before the "7" rows.
  Sayisal,
};

// One rank of a type's ranking table.
struct DereceAdimi {
  QString puanAlani;    // the score: its highest value gets 1
  QString dereceAlani;  // the field the rank is stored in
  // "" for the overall rank. Otherwise the rank within each group of this field: the position in
  // the walk through the group index (group field, then the overall rank of the score), 1 again
  // at each new group.
  QString grupAlani;
  GrupKarsilastirmasi grupKarsilastirmasi = GrupKarsilastirmasi::Harmanlama;
};

// What the ranks are computed from: the value one field will hold in every row, in insertion
// order (Null where the row leaves it empty), and the field's type (a number type or Text).
struct SiralamaSutunu {
  QString alan;
  db::FieldType tur = db::FieldType::Single;
  std::vector<db::Value> degerler;
};

// The ranks of every step, in step order, each with one rank per row in insertion order.
// Fails, with `dereceler` left empty, when a step names a field that has no column (names
// compare as field names do) or when the columns differ in length. Each score is ordered once,
// however many steps rank by it.
db::Status DereceleriHesapla(const std::vector<DereceAdimi>& adimlar,
                             const std::vector<SiralamaSutunu>& sutunlar,
                             std::vector<std::vector<int>>& dereceler);

}  // namespace scoring

#pragma once
// The names a results row takes from the lists kept beside the sheets: a student's name from the
// student list `Ogrenci` of dbs.mdb by group and number, a group's name from `Gruplar` of
// ygs.mdb. Each list is read once per run; a value is found as a seek on the list's index finds
// it: by the database's collation (letter case ignored), the first row of a key standing for it.
// Blanks at the end of a group code or a student number are the padding of a fixed-width field
// (the reader's group field is three columns wide, the group editor stores "8A" as typed), so
// they are dropped on both sides; every other character counts ("08A" is not "8A"). A student
// number of digits alone is the number it writes: blanks around it and leading zeros aside
// ("101", "00101" and "0101 " are one student); one with anything else is a code as above.
#include <QHash>
#include <QString>
#include <QStringView>
#include <utility>

namespace db {
class Database;
}

namespace scoring {

class AdSozlugu {
 public:
  // Reads `Gruplar` of `ygs` and, when `ogrenciler` is set, `Ogrenci` of `dbs`. A missing
  // database, table or field finds nobody there.
  void Oku(db::Database* ygs, db::Database* dbs, bool ogrenciler);

  // The name of the student (group, number), or of the group; nullptr when the list lacks it.
  const QString* Ogrenci(QStringView grup, QStringView no) const;
  const QString* Grup(QStringView grup) const;

 private:
  QHash<std::pair<QString, QString>, QString> ogrenciler_;
  QHash<QString, QString> gruplar_;
};

}  // namespace scoring

#pragma once
// The question counts of every exam type as one table of data: the name the exam context and
// the reports give a count ("SoruMat"), the field of the type's constants row it is read from
// ("MatSS"), the part of the exam it belongs to and whether it is a part's total. A new type
// adds its rows here; the context, the forms and the reports read them by name.
#include <QHash>
#include <QString>
#include <vector>

#include "sinav/sinav_turu.h"

namespace sinav {

struct SoruSayisiTanimi {
  const char* ad;       // "SoruMat": the name in the context
  const char* alan;     // "MatSS": the field of the constants row
  int bolum = 1;        // 1 or 2 (ÖSS has two parts; the other types one)
  bool toplam = false;  // a part's total (ÖSS Soz1ss ... Say2ss), not a sub-test
};

// The counts of type `t`, in the order the exam-number confirmation copies them.
const std::vector<SoruSayisiTanimi>& SoruSayisiTablosu(SinavTuru t);

// The count texts of one type by name (" 40"; "" where none was copied).
class SoruSayilari {
 public:
  QString& operator[](const QString& ad) { return metinler_[ad]; }
  // "" for a name that holds no count.
  const QString& operator[](const QString& ad) const;
  void Temizle() { metinler_.clear(); }

 private:
  QHash<QString, QString> metinler_;
};

}  // namespace sinav

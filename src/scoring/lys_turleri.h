#pragma once
// The four LYS types as data: everything in which LYS1 to LYS4 differ (tables, subjects, block
// widths, question-count, key and results fields, the subject texts of the key-error message).
// One run, one transfer and one scoring step serve all four and take their values from here.
#include <QString>
#include <vector>

#include "sinav/sinav_turu.h"

namespace db {
class Database;
class Recordset;
}  // namespace db
namespace startup {
struct Oturum;
}

namespace scoring {

// One subject of an LYS type, in subject order.
struct LYSDersTanimi {
  const char* ad;          // "Matematik", as the key-error message names it
  int genislik;            // block width: sheet positions, answer, key and results strings
  const char* sayiAlani;   // question count in the constants row ("MatSS")
  const char* cevapAlani;  // answer field of the sheet table ("E_Mat")
  const char* anahtarKoku; // key field without its booklet letter ("MAT" + "A")
  const char* sayimKoku;   // right, wrong and net fields without "D", "Y", "N" ("MAT")
  const char* isaretAlani; // the student's marks in the results row ("C_Say1")
  const char* dAlani;      // the key that judged the sheet ("D_Say1")
  const char* kutu;        // the label of its count in the constants window
};

struct LYSTurTanimi {
  int no;                  // 1..4, as LYSTuru holds it
  sinav::SinavTuru tur;    // LYS1..LYS4
  const char* sonucOneki;  // "lys1": results table lys1<no>
  const char* sabit;       // "sabit3"
  const char* cevap;       // "cevap3"
  const char* gecici;      // "L1Gecici"
  std::vector<LYSDersTanimi> dersler;  // subject 1 is the widest of every type

  // 43 fixed columns, the blocks, the mobile number and CR LF: 135 or 145.
  int KayitUzunlugu() const;
  // The results table of exam `sinavNo` ("lys412" for exam 12 of LYS4).
  QString SonucTablosu(const QString& sinavNo) const;
  // The session's recordsets on the type's constants, key and sheet tables; nullptr when start-up
  // could not open one.
  db::Recordset* SabitTablosu(startup::Oturum& oturum) const;
  db::Recordset* CevapTablosu(startup::Oturum& oturum) const;
  db::Recordset* GeciciTablosu(startup::Oturum& oturum) const;
};

// The descriptor of LYS type `lys` (1..4; anything else is LYS1).
const LYSTurTanimi& LysTuru(int lys);

}  // namespace scoring

#pragma once
// The six question analyses as data: which results table they read, which sections and question
// ranges they visit, where the marks and the keys come from, whether marks are upper-cased,
// which booklets have a student count, and which frequency table of which database they fill.
// One counting core (frekans_sayimi.h) runs every one of them.
#include <QString>
#include <QStringList>
#include <vector>

#include "sinav/sinav_turu.h"
#include "startup/duzenler.h"

namespace analysis {

// Where a section's question count comes from.
enum class SoruSiniri {
  Sabit,     // `soruSayisi` for every exam (ÖSS 60, SBS per group 30)
  Sabit1,    // the exam's count in sabit1, at most `soruSayisi` (SBS whole exam)
  SoruDBS,   // the exam's SoruDBS count (DBS)
};

// Where the key character of a row (`dogru`) comes from.
enum class AnahtarKaynagi {
  SonucSatiri,  // the section's key field of the student's results row (ÖSS D_Soz1 ...)
  Cevap1,       // the exam's cevap1 row, booklet A or B (SBS)
  DbsBaglami,   // AnahtarDBSA .. AnahtarDBSE of the exam context (DBS)
};

struct FrekansBolumu {
  QString ad;            // value of `sozelsayisal`; "" for the DBS lesson name
  QString isaretAlani;   // the student's marks (C_Soz1, E_CEVFEN, E_CEVSOS)
  QString anahtarAlani;  // key field of the results row (D_Soz1), or the cevap1 field of
                         // booklet A (FenCevA); booklet B's is the same with "B"
  QString sayiAlani;     // sabit1 count field (FenSS) for SoruSiniri::Sabit1
};

struct FrekansTanimi {
  sinav::SinavTuru tur;
  bool grup;                       // per group: rows keyed by group too
  QString tablo;                   // Frekans, Frekans1, Frekansf, Frekans1f
  startup::Veritabani veritabani;  // ygs.mdb or dbs.mdb
  QString sonucOnEki;              // "oss" / "fen" + exam number
  QString kitapAlani, grupAlani;   // KT, Grno / E_KT, E_Grno
  std::vector<FrekansBolumu> bolumler;  // in the order each question visits them
  SoruSiniri soruSiniri;
  int soruSayisi;                  // fixed count, or the cap of a sabit1 count
  AnahtarKaynagi anahtarKaynagi;
  bool buyukHarf;                  // marks upper-cased before counting (ÖSS, DBS)
  bool secenekE;                   // option E has columns
  QString sayilanKitaplar;         // booklets with a whole-exam student count ("ABCDE", "AB")
  bool ilerlemeGoster;             // progress display per student
  bool yuzdeDurumu;                // "Yüzdeler hesaplanıyor..." before the percentages
};

// The definition of `tur`'s whole-exam or per-group analysis; nullptr for a type without one
// (YGS, LYS, TANI).
const FrekansTanimi* FrekansTanimiBul(sinav::SinavTuru tur, bool grup);

}  // namespace analysis

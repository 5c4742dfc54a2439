#pragma once
// Per-student topic results of an evaluation (the `Madde<no>` / `MaddeY<no>` tables): how many
// questions of each topic a student answered right and wrong. The topic code of every question
// is read once from the exam's topic-code table; the counts are kept in memory under (student
// number, code), names compared as the table's index "Bir" compares them (Turkish, case
// ignored), and each row is written once, with its final counts, right after the results row
// of the sheet that first counted under it. So a row exists only for a topic the student
// answered, and two sheets with one student number add up in the same rows.
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/db/status.h"
#include "scoring/cevap_sayimi.h"

namespace db {
class Recordset;
}

namespace scoring {

// A subject of the topic-code table: its code fields are `alanKoku` + booklet letter ("FenA"),
// and a question with no code counts under its catch-all "Diğer" code `yedekKod` ("F").
struct KonuDersi {
  QString alanKoku;
  QString yedekKod;
};

class KonuSonuclari {
 public:
  // `kitapciklar`: the booklet letters in key-row order; `soruSayisi`: questions per subject.
  KonuSonuclari(std::vector<KonuDersi> dersler, QString kitapciklar, int soruSayisi);

  // Reads the codes of exam `sinavNo` (the number without blanks at its ends, as `s_No` holds
  // it) from the rows of `kodlar` (`s_No`, `SoruNo` as decimal text, the code fields); the first
  // row of a question counts. A null table, a missing row or field, and a code that is empty or
  // blank give the subject's fallback code. Forgets the counts of an earlier run.
  void KodlariOku(db::Recordset* kodlar, const QString& sinavNo);

  // The fields of the results table WriteRows writes; returns the names `madde` lacks.
  QStringList AlanlariBul(const db::Recordset& madde);

  // Starts the counts of the next sheet, in sheet order.
  void KagitBasla(const QString& ogrenciNo);
  // One right or wrong answer of the current sheet: booklet index, question 1..soruSayisi,
  // subject index. SoruSonucu::Yok counts nothing.
  void Say(int kitapcik, int soru, int ders, SoruSonucu sonuc);

  // Adds the rows that sheet `kagit` (from 0) was first to count under, with their final counts.
  db::Status KagidinSatirlariniYaz(db::Recordset& madde, size_t kagit) const;
  size_t SatirSayisi() const { return satirlar_.size(); }

 private:
  struct Satir {
    int ogrenci;
    int kod;
    int dogru = 0, yanlis = 0;
  };
  struct Ogrenci {
    QString no;                                 // as the first sheet wrote it
    std::vector<std::pair<int, int>> satirlar;  // code, index into satirlar_
  };

  int KodNo(const QString& kod);

  std::vector<KonuDersi> dersler_;
  QString kitapciklar_;
  int soruSayisi_;
  std::vector<QString> kodAdlari_;
  QHash<QString, int> kodlar_;  // collation key of a code -> index into kodAdlari_
  std::vector<int> soruKodu_;   // (booklet * soruSayisi + question - 1) * subjects + subject
  QHash<QString, int> ogrenciSirasi_;
  std::vector<Ogrenci> ogrenciler_;
  std::vector<Satir> satirlar_;
  std::vector<size_t> kagitBasi_;  // first row of each sheet
  int ogrenci_ = -1;
  int noAlani_ = -1, kodAlani_ = -1, sorAlani_ = -1, dogAlani_ = -1, yanAlani_ = -1;
};

}  // namespace scoring

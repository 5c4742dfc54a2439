#pragma once
// The topic of every question of one exam, per subject and booklet: the rows of the per-exam
// table `Konu<no>` (SBS) or `KonuY<no>` (YGS), one per question, keyed by (s_No, SoruNo) through
// the index "s_no", and the topic lists the entry screen offers. The evaluations read what is
// stored here: a topic code (E_GrNo of the list), or one blank for a question without a topic.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "sinav/sinav_turu.h"

namespace topics {

// What tells the two topic entry screens apart.
struct KonuGirisTanimi {
  QString ad;             // objectName: "KonuGiris", "KonuGirisY"
  sinav::SinavTuru tur;   // whose exam number the screen works on
  QString liste;          // topic list: "Konular", "KonularY"
  QString onek;           // per-exam table: "Konu", "KonuY", followed by the exam number as held
  int soruSayisi;         // 30, 40: fixed by the screen, whatever the constants say
  QStringList dersler;    // Combo2, in order
  QStringList kitapciklar;  // Combo3
  unsigned renk;          // window, 0x00BBGGRR
  int genislik, yukseklik;  // window, twips
  int sagEtiketSol;       // left of the question numbers of the right column
  int dugmeUst;           // top of the button row
};

const KonuGirisTanimi& KonuGiris();   // SBS: 30 questions, five subjects, booklets A, B
const KonuGirisTanimi& KonuGirisY();  // YGS: 40 questions, four subjects, booklets A to E

// The topic-code field of a subject and booklet: "Türkçe", "B" -> "TurB"; "" for another subject.
QString KodAlani(const QString& ders, const QString& kitapcik);

struct KonuSecenegi {
  QString ad;   // E_GrAd without blanks at either end
  QString kod;  // E_GrNo as stored
};

// The topics of `ders` (E_Ders equal to it exactly) as the question boxes list them: names
// trimmed, sorted in the Turkish collation, equal names in the order of the list's index
// "E_GrNo". Topics without a name are left out: such an entry would look like no topic.
std::vector<KonuSecenegi> DersKonulari(db::Recordset& konuListesi, const QString& ders);

// The stored name of the topic whose code is `kod` (the first in the order of "E_GrNo"),
// trimmed; "" for an empty or blank code, a code no topic has, or a topic without a name.
QString KonuAdi(db::Recordset& konuListesi, const QString& kod);

// The stored codes of `alan` for questions 1..soruSayisi of exam `sinavNo` (trimmed by the
// caller): nullopt for a question without a row, "" for a field never written.
std::vector<std::optional<QString>> KayitliKodlar(db::Recordset& konuTablosu, const QString& sinavNo,
                                                  const QString& alan, int soruSayisi);

// Stores kodlar[q-1] (" " for a question without a topic) in `alan` of the row of question q,
// adding the rows that are missing; the other fields of a row keep their values. One
// transaction on `veritabani`: on failure nothing is changed and the status says why.
db::Status KonulariKaydet(db::Database& veritabani, db::Recordset& konuTablosu, const QString& sinavNo,
                          const QString& alan, const std::vector<QString>& kodlar);

}  // namespace topics

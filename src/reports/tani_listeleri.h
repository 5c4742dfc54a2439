#pragma once
// The TANI lists: per lesson k (1..4) a plain list PreListeT<k> (ListeT<k>) and one grouped by
// class PreListeT<k>G (ListeT<k>G), and the list of all four lessons PreListeT (ListeT). Each
// binds the results table `tani<no>` of ygs.mdb, in the sort index's order, alone as report
// table 1; the chooser TaniListe opens them modal to itself.
//
// Lesson slots: lesson 1 is stored in the T fields (E_TD, E_TURPUAN, der_tur) with the count
// SoruTur, lesson 2 in M (SoruMat), lesson 3 in F (SoruFen), lesson 4 in S (SoruSos). The
// counts are the TANI copy of the context's question counts.
//
// Every list prints the blanks of a lesson (B): while each line formats, the lesson's question
// count is read back from the header text that shows it, the line's right plus wrong count from
// a hidden field, and their difference, never below 0, printed in the blank text.
#include <QString>
#include <QVariant>

#include "platform/report/preview_window.h"
#include "reports/siralama_secimi.h"

class QWidget;

namespace sinav {
class SinavBaglami;
}

namespace raporlar {

// `ders` 1..4 a lesson list (grouped when `gruplu`), 0 the list of all four lessons.
QString TaniListePenceresi(int ders, bool gruplu);  // "PreListeT3G", "PreListeT"
QString TaniListeTanimi(int ders, bool gruplu);     // "ListeT3G", "ListeT"

// "<date> tarihinde yapılan <number, trimmed> numaralı sınav".
QString TaniBasligi(const sinav::SinavBaglami& baglam);

// The chooser's sort of `metin` (compared exactly). "Adı Soyadı" E_Adi, "Öğrenci No" E_DERNO,
// "TC Kimlik No" E_TC; "Puan" and "Puan (Grup)" take the rank index of the lesson in SeciliDers
// ("1".."4": der_tur.., GrupTur..), or with `tumDersler` (the list of all lessons, which names
// no lesson) der_top and GrupTop. Only "Puan (Grup)", whose order keeps each class together,
// opens the lists grouped by class. An entry without an index leaves
// SiralamaAlani as it was; no match leaves GrupluSiralama too. SiralamaBasligi takes the text.
void SiralaTani(const QString& metin, RaporSecimleri& secimler, bool tumDersler = false);

// The blank count of one line: the number at the start of `sayiMetni` (leading blanks skipped,
// "." as decimal point, no number 0) less `dogruArtiYanlis`, never below 0, as text ("3", "0").
// "" when the right plus wrong count has no number value (a line without counts).
QString BosSayisi(const QString& sayiMetni, const QVariant& dogruArtiYanlis);

// The caption of lesson k's button: "&Liste", a line break and the lesson's name, or "<k>.Ders"
// for a lesson without a name.
QString TaniDersBasligi(int ders, const QString& ad);

// Reads, on a connection of its own to ygs.mdb of `programKlasoru`, the sabit7 row of the
// current TANI exam: its lesson names (an empty one leaves TaniDers<k> as it was) and question
// counts as stored (an empty one empties its count) into the context. No row, or a database or
// table that does not open, changes nothing. The session's connection is not touched.
void TaniDersleriniOku(const QString& programKlasoru, sinav::SinavBaglami& baglam);

// What a list binds and sets: the single-lesson lists print SeciliDers as the lesson's name,
// the all-lessons list the four names of the context. Modal to its opener.
report::PreviewFacts TaniListeBilgileri(int ders, bool gruplu, const sinav::SinavBaglami& baglam,
                                        const RaporSecimleri& secimler,
                                        const QString& programKlasoru);

// Opens the list owned by `sahip`; nullptr after the not-evaluated message when `tani<no>` or
// the sort index is missing.
report::PreviewWindow* TaniListeGoster(int ders, bool gruplu, const sinav::SinavBaglami& baglam,
                                       const RaporSecimleri& secimler,
                                       const QString& programKlasoru, QWidget* sahip);

}  // namespace raporlar

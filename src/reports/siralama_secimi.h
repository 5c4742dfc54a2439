#pragma once
// The sort choices of the four list frames and the values every list and report card reads:
// which index of the results table orders the students, the caption the lists print, and
// whether the grouped twin of a list is shown. The entries are fixed data, one table per list.
#include <QString>
#include <vector>

namespace raporlar {

// The values the last sort choice left, shared by every exam type and every report, plus the
// record selection the missed-question list leaves for the cards and the column mode of the
// Fen and SBS lists. One object for the whole run (Secimler()); empty at start-up.
struct RaporSecimleri {
  QString SiralamaAlani;    // index name of the results table; kept when no entry matches
  QString SiralamaBasligi;  // the chosen entry's text, "" for an empty list
  short GrupluListe = 0;    // 1 for a group entry
  QString SecimFormulu;     // record selection formula of the cards, "" for every student
  short ListeSutunModu = 0; // column mode of the Fen and SBS lists: 0, 1 or 2
  // The TANI chooser's: the lesson of the last lesson list (its name, which that list prints),
  // and 1 when its sort opens the lists grouped by class. Both outlive the chooser.
  QString SeciliDers;
  short GrupluSiralama = 0;
};

RaporSecimleri& Secimler();

enum class SiralamaListesi { OSS, DBS, SBS, YGS };

struct SiralamaGirdisi {
  QString metin;  // the entry as the list shows it
  QString alan;   // the index it names
  short gruplu;   // 1: the lists open their grouped twins, each class in one block
};

// The entries of a list, in list order.
const std::vector<SiralamaGirdisi>& SiralamaGirdileri(SiralamaListesi liste);

// Turns the list's text into the shared values: GrupluListe 0, then on an exact match (case and
// blanks count) the entry's index and flag; no match leaves SiralamaAlani as it was.
// SiralamaBasligi takes the text whatever it is. Never fails.
void Sirala(SiralamaListesi liste, const QString& metin, RaporSecimleri& secimler);

}  // namespace raporlar

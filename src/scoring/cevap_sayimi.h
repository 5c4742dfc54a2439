#pragma once
// Counting one block of a student's answers against the key of the same questions, split into
// sub-tests by position. Every exam type counts its blocks with this one loop; what differs
// between them (block widths, sub-test ranges) is data.
#include <QString>
#include <QStringView>
#include <vector>

#include "scoring/puanlama.h"

namespace scoring {

// Positions ilk..son of a block, from 1, both included; empty when son < ilk.
struct AltTestAraligi {
  int ilk = 1;
  int son = 0;
  bool Icerir(int soru) const { return soru >= ilk && soru <= son; }
};

struct DogruYanlis {
  int dogru = 0;
  int yanlis = 0;
};

// How one position counted.
enum class SoruSonucu : unsigned char { Yok = 0, Dogru, Yanlis };

struct BlokSayimi {
  std::vector<DogruYanlis> altTestler;  // one per range, in the order given
  DogruYanlis toplam;                   // over all ranges
  // One character per position: right marks and marks under "X" as read, wrong marks and marks
  // of cancelled questions in lower case (text::LowerMark: "İ" too becomes "i"), a blank for no
  // mark. A position in no range whose key is "X" or a letter with a mark adds nothing, or a
  // blank under BlokSecenekleri::araliksizBosluk.
  QString isaretli;
  // Per position (index soru - 1), what it added to the counts: right, wrong, or nothing (no
  // mark, a cancelled question, a position in no range). The topic counts read it.
  std::vector<SoruSonucu> sonuclar;
  int hataliSoru = 0;  // position of the faulty key character that stopped the count; 0 if none
};

struct BlokSecenekleri {
  // Positions in no range that would add nothing add a blank, so `isaretli` keeps every mark
  // under its question (YGS: a filler keyed "X", a mark in the tail of a block).
  bool araliksizBosluk = false;
};

// Sub-test ranges of a block made of two tests: the first `ilkTestAdedi` counts run from
// position 1 without gaps; the rest start after max(their sum, taban) (taban: the first test's
// width in the block).
std::vector<AltTestAraligi> AltTestAraliklari(const std::vector<int>& soruSayilari,
                                              int ilkTestAdedi, int taban);

// The positions of `bolum` that lie in none of `araliklar`, as ranges in order: where the key of
// a test whose count is empty or 0 stands, once the tests beside it took their own positions.
std::vector<AltTestAraligi> AraliksizYerler(AltTestAraligi bolum,
                                            const std::vector<AltTestAraligi>& araliklar);

// Counts `uzunluk` positions. Key "X" counts right whatever the mark, a blank key cancels the
// question, a blank (or missing) mark is no answer; other marks go to CevapKontrol. Returns
// false, with hataliSoru set, at the first marked position inside a range whose key character
// CevapKontrol rejects.
bool BlokSay(QStringView cevaplar, QStringView anahtar, int uzunluk,
             const std::vector<AltTestAraligi>& araliklar, const KabulSiklari& kabul,
             BlokSayimi& sonuc, BlokSecenekleri secenek = {});

}  // namespace scoring

#pragma once
// The SBS scores: the constants of an exam's `sabit1` row, the points of a subject under the MF
// or TM weighting, the totals scaled to 100..500, and the unit ranges of both booklets, apart from
// the evaluation run (sbs_degerlendirmesi.h) so that whatever else scores SBS nets uses the same
// rules.
#include <array>
#include <optional>

namespace db {
class Recordset;
}

namespace scoring {

// Subject order of every SBS step: Fen, Matematik, Türkçe, Sosyal, Yabancı Dil.
inline constexpr int kSbsDers = 5;
inline constexpr int kSbsSoru = 30;  // positions of every subject, whatever its count

struct SbsDersSabiti {
  double soru = 0;             // the question count; 0 leaves the success percentage empty
  double ortalama = 0;         // the field ending in "sap"
  std::optional<double> sapma; // the field ending in "ort"; none or 0: no points
  double kat1 = 0, artim = 0;
  double mf = 0, tm = 0;       // the MF and TM coefficients
};

struct SbsSabitleri {
  short dy = 0;
  std::array<SbsDersSabiti, kSbsDers> ders;
  double ekMf = 0, ebMf = 0, ekTm = 0, ebTm = 0;  // EKMFASP, EBMFASP, EKTMASP, EBTMASP
  // Unit limits, entry 3(s-1)+k for unit k of subject s (1..4); entry 0 and Yabancı Dil unused.
  std::array<int, 16> sinirA{}, sinirB{};
  // Per booklet-B entry the unit (1..3) of its subject whose questions end there.
  std::array<int, 16> siraB{};
};

// The constants of the current row of `sabit1`: fields by name, the unit limits by position (the
// field order is the format). nullopt when the penalty or a score bound is empty or not a
// number, or the penalty lies outside 16 bits: such a row cannot score. Any other empty number
// counts 0 (the standard deviation: none).
std::optional<SbsSabitleri> SbsSabitleriniOku(const db::Recordset& satir);
// Every field SbsSabitleriniOku reads by name and needs (the TM coefficients may be missing).
const std::array<const char*, 35>& SbsSabitAlanlari();

// The question-count field of subject `ders` (0..4, subject order): "FenSS" .. "ingss".
const char* SbsSoruSayisiAlani(size_t ders);
// The four score bounds as the constants window labels them, with their fields, in the order
// SbsSabitleriniOku reads them.
struct SbsSiniri {
  const char* alan;
  const char* kutu;
};
const std::array<SbsSiniri, 4>& SbsSinirlari();

// Sorts each subject's three booklet-B limits ascending, moving their unit numbers along; equal
// limits keep their order.
void UniteSinirlariniSirala(std::array<int, 16>& sinir, std::array<int, 16>& sira);

// ((((net - mean) / deviation) * kat1) + art) * katsayi; nullopt without a deviation.
std::optional<double> SbsDersPuani(double net, const SbsDersSabiti& d, double katsayi);

// 100 + 400 (toplam - enKucuk) / (enBuyuk - enKucuk) + ilave, then held within 100..500; nullopt
// when the bounds are equal.
std::optional<double> SbsToplamPuan(double toplam, double enKucuk, double enBuyuk, double ilave);

// Per booklet (A, B), subject (1..4 as 0..3) and question (1..30 as 0..29): the units (bit k-1
// for unit k) the question counts in. Booklet A takes the limits as stored, so a question may lie
// in two units or in none; booklet B takes them sorted.
using SbsUniteleri = std::array<std::array<std::array<unsigned char, kSbsSoru>, 4>, 2>;
SbsUniteleri SbsUniteAraliklari(const SbsSabitleri& c);

}  // namespace scoring

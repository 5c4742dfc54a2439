#pragma once
// The question analyses as the main window runs them: the active type's computation with its
// messages, progress and status texts, and the test whether its table holds the current exam.
namespace shell {
class Kabuk;
}

namespace analysis {

// Rebuilds the frequency table of the active type (ÖSS, SBS or DBS), whole exam or per group,
// for its current exam. Shows "Sınav no girilmedi", "Bu sınav değerlendirilmemiş" or, when the
// table could not be stored, that the previous results stand. True when the table now holds the
// exam; false for those and for a type without question analysis (nothing shown).
bool SoruAnaliziHesapla(shell::Kabuk& kabuk, bool grup);

// True when the active type's table was last built from its current exam.
bool SoruAnaliziHazir(shell::Kabuk& kabuk, bool grup);

}  // namespace analysis

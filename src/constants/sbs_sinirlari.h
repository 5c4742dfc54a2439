#pragma once
// "Hesapla" of the SBS constants: the four bounds between which the evaluation scales the
// weighted sums, EKTMASP, EBTMASP, EKMFASP, EBMFASP. A subject's term for a net n is
// ((((n - Ortalama) / Sapma) x Katsayı 1) + Artım) x W, W its "TM Katsayı" or "MF Katsayı"; a bound
// adds the terms of the five subjects with every net 0 (smallest) or its question count (largest).
#include <QString>
#include <array>
#include <optional>

#include "constants/sbs_sabit.h"

namespace constants {

struct SbsSinirHesabi {
  std::optional<std::array<double, 4>> sinirlar;  // EKTMASP, EBTMASP, EKMFASP, EBMFASP, rounded
  QString hata;  // when none: "Sınırlar hesaplanamadı." and one line per faulty subject
};

// The counts are read as leading numbers, the cells as form numbers. A subject whose six cells
// are all empty is left out; one partly filled, holding a cell that is no number, with a
// deviation of 0 or with its count box empty gives no bound at all: leaving it out would give
// wrong bounds for the exam.
// Each sum is brought to two decimals as floor((sum + 0.005) x 100) / 100.
SbsSinirHesabi SbsSinirlariHesapla(const SbsKutulari& k);

}  // namespace constants

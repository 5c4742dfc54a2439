#pragma once
// Score formulas that the evaluations and the what-if calculators both apply, kept once here.
#include <array>
#include <optional>

namespace sinav {

// SBS subject point of a net: ((net − mean) ÷ standard deviation × Katsayı 1 + Artım) × weight,
// the weight being the subject's MF or TM Katsayı. nullopt when the deviation is 0.
std::optional<double> SbsDersPuani(double net, double ortalama, double sapma, double katsayi1, double artim,
                                   double agirlik);

// SBS total: the weighted sum scaled so that `enKucuk` gives 100 and `enBuyuk` 500, not clamped
// (the evaluation clamps to 100..500 itself). nullopt when the two bounds are equal.
std::optional<double> SbsToplamPuani(double agirlikliToplam, double enKucuk, double enBuyuk);

// ÖSS standard-score weights: row = score (SÖZ-1, SAY-1, EA-1, SÖZ-2, SAY-2, EA-2), column =
// test group (Türkçe 1, Sosyal 1, Matematik 1, Fen 1, Türkçe 2, Sosyal 2, Matematik 2, Fen 2).
inline constexpr std::array<std::array<double, 8>, 6> kOssAgirlik = {{
    {1, 0.7, 0.3, 0.2, 0, 0, 0, 0},          // SÖZ-1
    {0.3, 0.2, 1, 0.7, 0, 0, 0, 0},          // SAY-1
    {0.8, 0.3, 0.9, 0.2, 0, 0, 0, 0},        // EA-1
    {0.5, 0.35, 0.3, 0.2, 0.5, 0.35, 0, 0},  // SÖZ-2
    {0.3, 0.2, 0.5, 0.35, 0, 0, 0.5, 0.35},  // SAY-2
    {0.4, 0.3, 0.45, 0.2, 0.4, 0, 0.45, 0},  // EA-2
}};

}  // namespace sinav

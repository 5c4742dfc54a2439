#pragma once
// The SBS constants window's grid as its tests drive it.

namespace constantstest {

// Grid cells (Ortalama, Sapma, Katsayı 1, Artım, MF Katsayı, TM Katsayı) of Fen Bilgisi,
// Matematik, Türkçe, Sosyal, Yabancı Dil, as the index of their Text1 box.
inline constexpr int kHucreler[5][6] = {{0, 1, 2, 3, 4, 23},
                                        {5, 6, 7, 8, 9, 22},
                                        {10, 11, 12, 13, 14, 21},
                                        {15, 16, 17, 18, 19, 20},
                                        {29, 28, 27, 26, 25, 24}};
// The same subjects' question-count boxes, as the index of their txtFields box.
inline constexpr int kSayiKutulari[5] = {0, 1, 2, 3, 49};

}  // namespace constantstest

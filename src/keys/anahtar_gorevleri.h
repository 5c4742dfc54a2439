#pragma once
// Puts the answer-key entry "Cevap" into the shell's registry, its LYS and TANI types opening
// their key windows (AnahtarPenceresi).
namespace shell {
class Kabuk;
}

namespace keys {

void GorevleriKaydet(shell::Kabuk& kabuk);

}  // namespace keys

#pragma once
// Puts the what-if score calculators "&Puan Hesabı" into the shell's registry.
namespace shell {
class Kabuk;
}

namespace calculators {

void GorevleriKaydet(shell::Kabuk& kabuk);

}  // namespace calculators

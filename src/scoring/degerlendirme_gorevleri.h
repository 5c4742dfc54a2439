#pragma once
// Puts the evaluations "Değerlendirme" into the shell's registry.
namespace shell {
class Kabuk;
}

namespace scoring {

void GorevleriKaydet(shell::Kabuk& kabuk);

}  // namespace scoring

#pragma once
// Puts the answer-key entry "Cevap" into the shell's registry.
namespace shell {
class Kabuk;
}

namespace keys {

void GorevleriKaydet(shell::Kabuk& kabuk);

}  // namespace keys

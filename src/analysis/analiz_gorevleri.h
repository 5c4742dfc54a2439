#pragma once
// Puts the question analyses into the shell's registry, for the "Genel" and "Grup" commands of
// "Soru Analizleri", which the report menu runs.
namespace shell {
class Kabuk;
}

namespace analysis {

void GorevleriKaydet(shell::Kabuk& kabuk);

}  // namespace analysis

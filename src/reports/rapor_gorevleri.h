#pragma once
// Puts the report frames ("Karne ve Listeler", "Soru Analizleri", "Grafik ve Diğer Listeler")
// into the shell's registry, with the logo rule of the list headers.
namespace shell {
class Kabuk;
}

namespace raporlar {

void GorevleriKaydet(shell::Kabuk& kabuk);

}  // namespace raporlar

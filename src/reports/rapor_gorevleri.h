#pragma once
// Puts the report frames ("Karne ve Listeler", "Soru Analizleri", "Grafik ve Diğer Listeler")
// into the shell's registry, with the logo rule of the list headers, and gives the menu the
// routines of "Grafik ve Diğer Listeler": the lists across all exams and the group graphs.
namespace shell {
class Kabuk;
}

namespace raporlar {

void GorevleriKaydet(shell::Kabuk& kabuk);

}  // namespace raporlar

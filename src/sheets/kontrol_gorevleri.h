#pragma once
// Puts the check screens "Kontrol" into the shell's registry.
namespace shell {
class Kabuk;
}

namespace sheets {

void GorevleriKaydet(shell::Kabuk& kabuk);

}  // namespace sheets

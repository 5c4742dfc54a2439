#pragma once
// Puts the constants windows of this folder into the shell's registry: "Sabit" of every exam
// type and "Genel Sabitler".
namespace shell {
class Kabuk;
}

namespace constants {

void GorevleriKaydet(shell::Kabuk& kabuk);

}  // namespace constants

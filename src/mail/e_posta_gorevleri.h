#pragma once
// Puts the e-mail window of this folder into the shell's registry: "e-Posta gönderimi".
namespace shell {
class Kabuk;
}

namespace mail {

void GorevleriKaydet(shell::Kabuk& kabuk);

}  // namespace mail

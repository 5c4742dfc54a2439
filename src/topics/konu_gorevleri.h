#pragma once
// Puts the topic screens into the shell's registry: the topic list editors "Kod Girişi"
// (frmKonular, frmKonularY) and the question topic entries (KonuGiris, KonuGirisY).
namespace shell {
class Kabuk;
}

namespace topics {

void GorevleriKaydet(shell::Kabuk& kabuk);

}  // namespace topics

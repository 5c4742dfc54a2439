#pragma once
// The administration entries of the main window's upper panel.
namespace shell {
class Kabuk;
}

namespace admin {

void GorevleriKaydet(shell::Kabuk& kabuk);

}  // namespace admin

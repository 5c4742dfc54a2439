#pragma once
// Hands the features' entry points to the main window's registry. The shell knows no feature;
// this is the one place that knows them all, and it only calls each folder's registration.
namespace shell {
class Kabuk;
}

namespace app {

// Fills kabuk.GorevKaydi() with the features that exist. The objects made here live as children
// of the main window and end with it.
void OzellikleriBagla(shell::Kabuk& kabuk);

}  // namespace app

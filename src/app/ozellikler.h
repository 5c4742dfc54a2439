#pragma once
// Hands the features' entry points to the main window's registry. The shell knows no feature;
// this is the one place that knows them all.
namespace shell {
class Ana;
}

namespace app {

// Fills ana.GorevKaydi() with the features that exist. The objects made here live as children of
// the main window and end with it.
void OzellikleriBagla(shell::Ana& ana);

}  // namespace app

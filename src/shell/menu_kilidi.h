#pragma once
// The menu lock: disables or enables the two menu panels Frame18 and Frame20 of the main window,
// whoever calls. A plain switch, not counted: the last call wins. With no main window it does
// nothing. The enabled state of single entries is not touched.
namespace shell {

void MenuKilitle();
void MenuKilidiAc();

}  // namespace shell

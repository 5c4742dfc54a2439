#pragma once
// What the answer-key entry and its frames need of the main window, as plain callbacks, so that
// this folder does not reach into the shell's window. An empty callback does nothing (an empty
// LysCevapAc or TaniCevapAc also keeps the menu panels unlocked: nothing opens).
#include <functional>

namespace keys {

struct KabukIslemleri {
  std::function<void()> MenuKilitle;      // disable the two menu panels (shell::MenuKilitle)
  std::function<void()> MenuKilidiAc;     // enable them again (shell::MenuKilidiAc)
  std::function<void()> DurumTemizle;     // empty the status line staLabel and repaint it
  std::function<void(int lys)> LysCevapAc;  // show LYSCevap (modeless) for LYS type 1..4
  std::function<void()> TaniCevapAc;        // show TaniCevap (modeless)
};

}  // namespace keys

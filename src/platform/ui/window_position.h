#pragma once
// Where the program's windows and prompts open. Qt centres a dialog on its parent only, and a
// parentless or not-yet-shown owner leaves it at the screen's corner; these place a window
// against the main window instead, which is where the user is looking.
class QRect;
class QScreen;
class QWidget;

namespace ui {

// The program's main window: the visible top-level main window (there is one); nullptr while
// none is shown.
QWidget* MainWindow();

// The screen the main window stands on; without a shown main window, that of `window`'s owner
// or of `window` itself; the primary screen last. Never nullptr while a screen exists.
QScreen* MainScreen(const QWidget* window);

// Moves the top-level `window` so that its frame stands centred on `area`; a window larger
// than the area keeps its top-left corner inside it.
void CentreIn(QWidget* window, const QRect& area);

// Centres the top-level `window` on the available area of MainScreen each time it opens
// (each show the program makes; not a restore from minimised). Lasts as long as the window.
void CentreOnMainScreen(QWidget* window);

// For a window whose place the system would choose: centres `window` on the main window each
// time it opens, as CentreOnMainScreen does, whichever of the two is the wider, then moves it as
// little as needed to stand wholly on the available area of MainScreen (its top-left corner
// inside when it is larger). Without a
// shown main window it is centred on that area.
void CentreOnMainWindow(QWidget* window);

// For a dialog: the same, centred on the window of its parent while that is shown, else on the
// main window; on the available area of its screen when that window is maximized, placed or not.
// The placing follows the dialog's own handling of its Show event, so a message box that sizes
// itself there is placed at its final size.
void CentreOnOwner(QWidget* window);

}  // namespace ui

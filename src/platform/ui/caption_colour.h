#pragma once
// Text colours of the windows' captions. A colour given to a whole window's palette reaches every
// control that draws with the window text colour, the arrows of scroll bars among them; captions
// are coloured one by one instead.
#include <QColor>

class QWidget;

namespace ui {

// Black or white, whichever stands out more from `background`: for a caption on a coloured ground
// whose design gives no text colour of its own.
QColor ReadableTextColour(const QColor& background);

// Gives `colour` to every caption under `root`, and to `root` itself when it is one: labels, check
// boxes, radio buttons and group box titles, not those of windows it owns. Other controls keep
// their own text colour. Call it once the captions are built; a caption made later stays as it is.
void ColourCaptions(QWidget* root, const QColor& colour);

// The highlight of selected rows, cells and text everywhere in the program: the toolkit's own
// (#308cc6) gives its white text only 3.69:1; this blue gives it 5.25:1.
QColor SelectionColour();
// Makes SelectionColour() the application's highlight, with white text on it, for active and
// inactive windows alike. Call once, after the QApplication exists.
void InstallReadableSelection();

}  // namespace ui

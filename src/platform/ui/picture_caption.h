#pragma once
// A picture button and the caption beside it act as one control. The windows hide a picture
// whose action does not apply at the moment; a caption left showing beside the gap looks like a
// button, and a click on it that does nothing loses what the user meant to save.
class QLabel;

namespace ui {

class ClickableLabel;

// Ties `caption` to `picture` for as long as both live: the caption takes the picture's
// visibility now and on every later show or hide, and a left click on the caption is a click
// on the picture (its clicked() signal). Neither is owned.
void TieCaption(ClickableLabel* picture, QLabel* caption);

}  // namespace ui

#pragma once
// A command button whose caption is longer than the button breaks it into lines at blanks, as
// the designed forms' buttons do; a designed two-line-high button relies on it.
class QPushButton;

namespace ui {

// Breaks the button's caption at blanks so each line fits the button's current width. A single
// word wider than the button stays whole.
void WrapButtonCaption(QPushButton* button);

}  // namespace ui

/*
 * Chooses black or white text by contrast with its ground, colours caption widgets through their
 * own palettes, and sets the application-wide highlight.
 */
#include "platform/ui/caption_colour.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <cmath>

namespace ui {

namespace {

double Luminance(const QColor& c) {
  // Undoes the sRGB curve, since the weights below hold for linear light.
  auto channel = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

bool IsCaption(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QCheckBox*>(w) ||
         qobject_cast<const QRadioButton*>(w) || qobject_cast<const QGroupBox*>(w);
}

void Colour(QWidget* w, const QColor& colour) {
  // Starts from the widget's present palette, so its other colours stay.
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, colour);
  w->setPalette(p);
}

}  // namespace

QColor ReadableTextColour(const QColor& background) {
  // Contrast ratios against black (luminance 0) and white (1) meet where luminance is about 0.18.
  const double l = Luminance(background);
  // A luminance of 0.1 gives black 0.15 / 0.05 = 3 and white 1.05 / 0.15 = 7, so white wins; a tie
  // goes to black.
  return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? QColor(Qt::black) : QColor(Qt::white);
}

void ColourCaptions(QWidget* root, const QColor& colour) {
  if (IsCaption(root)) Colour(root, colour);
  for (QWidget* w : root->findChildren<QWidget*>())
    if (IsCaption(w) && w->window() == root->window())
      Colour(w, colour);  // owned windows are their own
}

QColor SelectionColour() { return QColor(0x2a, 0x6f, 0xb0); }

void InstallReadableSelection() {
  QPalette p = QApplication::palette();
  // The disabled group is left as it was.
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(g, QPalette::Highlight, SelectionColour());
    p.setColor(g, QPalette::HighlightedText, Qt::white);
  }
  QApplication::setPalette(p);
}

}  // namespace ui

#pragma once
// Positions and sizes of the windows' designs are in twips, colours in &HBBGGRR.
#include <QColor>
#include <QRect>

namespace ui {

constexpr int kTwipsPerPixel = 15;
constexpr int Px(int twips) { return twips / kTwipsPerPixel; }
constexpr int Twips(int pixels) { return pixels * kTwipsPerPixel; }
inline QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}
// 0x00BBGGRR to a colour.
inline QColor BgrColor(unsigned int bgr) {
  return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

}  // namespace ui

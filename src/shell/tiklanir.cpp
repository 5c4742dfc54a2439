#include "shell/tiklanir.h"

#include <QMouseEvent>

namespace shell {

TiklanirEtiket::TiklanirEtiket(QWidget* parent) : QLabel(parent) {
  setMouseTracking(true);
  setCursor(Qt::PointingHandCursor);
}

void TiklanirEtiket::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit tiklandi();
  event->accept();
}

void TiklanirEtiket::mouseMoveEvent(QMouseEvent* event) {
  // Taken here, so moving from a picture onto its caption keeps the hint.
  emit fareGeldi();
  event->accept();
}

MenuPaneli::MenuPaneli(QWidget* parent) : QFrame(parent) { setMouseTracking(true); }

void MenuPaneli::mouseMoveEvent(QMouseEvent* event) {
  emit fareGeldi();
  event->accept();
}

}  // namespace shell

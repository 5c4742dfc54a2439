#include "platform/ui/clickable_label.h"

#include <QMouseEvent>

namespace ui {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {
  setMouseTracking(true);
  setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
  event->accept();
}

void ClickableLabel::mouseMoveEvent(QMouseEvent* event) {
  // Taken here, so moving from a picture onto its caption keeps the hint.
  emit hovered();
  event->accept();
}

}  // namespace ui

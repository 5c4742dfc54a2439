#pragma once
// A label or picture that acts on a left click and reports the mouse moving over it (menu
// entries show their hover hint by it).
#include <QLabel>

namespace ui {

class ClickableLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickableLabel(QWidget* parent);
 signals:
  void clicked();
  void hovered();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace ui

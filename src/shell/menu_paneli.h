#pragma once
// The menu panels of the main window, which report the mouse moving over their background (that
// clears the hover hint).
#include <QFrame>

namespace shell {

class MenuPaneli : public QFrame {
  Q_OBJECT
 public:
  explicit MenuPaneli(QWidget* parent);
 signals:
  void fareGeldi();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace shell

#pragma once
// Labels and pictures of the menu panels that act on a click, and the panels themselves, which
// report the mouse moving over their background (that clears the hover hint).
#include <QFrame>
#include <QLabel>

namespace shell {

class TiklanirEtiket : public QLabel {
  Q_OBJECT
 public:
  explicit TiklanirEtiket(QWidget* parent);
 signals:
  void tiklandi();
  void fareGeldi();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
};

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

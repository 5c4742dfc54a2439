/*
 * Reports mouse moves over the panel as fareGeldi and consumes the event.
 */
#include "shell/menu_paneli.h"

#include <QMouseEvent>

namespace shell {

// Without tracking, moves would arrive only while a button is held.
MenuPaneli::MenuPaneli(QWidget* parent) : QFrame(parent) { setMouseTracking(true); }

void MenuPaneli::mouseMoveEvent(QMouseEvent* event) {
  emit fareGeldi();
  event->accept();
}

}  // namespace shell

#include "platform/ui/window_position.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace ui {

namespace {

class CentreOnShow : public QObject {
 public:
  explicit CentreOnShow(QWidget* window) : QObject(window) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The Show event comes before the window is mapped, so it appears in place. A spontaneous
    // one is the window manager's restore, which leaves the window where the user had it.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
      auto* window = static_cast<QWidget*>(watched);
      if (QScreen* screen = MainScreen(window)) CentreIn(window, screen->availableGeometry());
    }
    return false;
  }
};

}  // namespace

QWidget* MainWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
  return nullptr;
}

QScreen* MainScreen(const QWidget* window) {
  QScreen* screen = nullptr;
  // The screen under a window's middle: a moved window's own screen() may lag behind it.
  const auto under = [&screen](const QWidget* w) {
    if (!screen && w) screen = QGuiApplication::screenAt(w->frameGeometry().center());
    if (!screen && w) screen = w->screen();
  };
  under(MainWindow());
  if (window) {
    if (const QWidget* owner = window->parentWidget(); owner && owner->window()->isVisible())
      under(owner->window());
    under(window);
  }
  return screen ? screen : QGuiApplication::primaryScreen();
}

void CentreIn(QWidget* window, const QRect& area) {
  const QSize frame = window->frameGeometry().size();
  const int left = std::max(area.left(), area.left() + (area.width() - frame.width()) / 2);
  const int top = std::max(area.top(), area.top() + (area.height() - frame.height()) / 2);
  window->move(left, top);
}

void CentreOnMainScreen(QWidget* window) { window->installEventFilter(new CentreOnShow(window)); }

}  // namespace ui

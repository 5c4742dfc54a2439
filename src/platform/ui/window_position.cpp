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

enum class Centre { Screen, MainWindow, Owner };

// Moves `window` as little as needed to stand wholly in `area`; one larger keeps its top-left
// corner inside.
void KeepInside(QWidget* window, const QRect& area) {
  const QRect frame = window->frameGeometry();
  const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
  const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
  if (left != frame.left() || top != frame.top()) window->move(left, top);
}

// Where `window` stands as the user sees it. A maximized window covers its screen's available
// area, though until the window system has placed it (a viewer asks for its parameters as soon
// as it is shown) its geometry is still the one it was made with.
QRect Area(const QWidget& window) {
  if (window.isMaximized() && window.screen()) return window.screen()->availableGeometry();
  return window.frameGeometry();
}

class CentreOnShow : public QObject {
 public:
  CentreOnShow(QWidget* window, Centre on) : QObject(window), on_(on) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The Show event comes before the window is mapped, so it appears in place. A spontaneous
    // one is the window manager's restore, which leaves the window where the user had it.
    if (event->type() != QEvent::Show || event->spontaneous()) return false;
    // The window's own handling first: a message box takes its final size there.
    watched->event(event);
    auto* window = static_cast<QWidget*>(watched);
    QScreen* screen = MainScreen(window);
    if (!screen) return true;
    const QRect area = screen->availableGeometry();
    const QWidget* over = nullptr;
    if (on_ == Centre::Owner && window->parentWidget() &&
        window->parentWidget()->window()->isVisible())
      over = window->parentWidget()->window();
    if (!over && on_ != Centre::Screen) over = MainWindow();
    if (over && over != window) {
      // Centred on the window even where it is the wider of the two (a message box over a small
      // chooser): only the screen's edges hold it back.
      QRect frame(QPoint(0, 0), window->frameGeometry().size());
      frame.moveCenter(Area(*over).center());
      window->move(frame.topLeft());
    } else {
      CentreIn(window, area);
    }
    // Off a window near the screen's edge, the middle would put part of it out of sight.
    KeepInside(window, area);
    return true;
  }

 private:
  const Centre on_;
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

void CentreOnMainScreen(QWidget* window) {
  window->installEventFilter(new CentreOnShow(window, Centre::Screen));
}

void CentreOnMainWindow(QWidget* window) {
  window->installEventFilter(new CentreOnShow(window, Centre::MainWindow));
}

void CentreOnOwner(QWidget* window) {
  window->installEventFilter(new CentreOnShow(window, Centre::Owner));
}

}  // namespace ui

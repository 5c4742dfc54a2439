#pragma once
// The main window.
#include <QMainWindow>

namespace shell {

class Ana : public QMainWindow {
  Q_OBJECT
 public:
  explicit Ana(QWidget* parent = nullptr);
};

}  // namespace shell

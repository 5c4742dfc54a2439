#include "shell/ana.h"

namespace shell {

Ana::Ana(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Ana");
  setWindowTitle(QStringLiteral("Sınav Değerlendirme"));
  resize(800, 600);
}

}  // namespace shell

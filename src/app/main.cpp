#include <QApplication>

#include "shell/ana.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("sinav");
  shell::Ana ana;
  ana.show();
  return app.exec();
}

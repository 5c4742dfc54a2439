// The program's entry.
#include <QApplication>

#include "app/program.h"

int main(int argc, char** argv) {
  QApplication uygulama(argc, argv);
  QApplication::setApplicationName("sinav");
  return app::ProgramiCalistir();
}

// The program's entry.
#include <QApplication>

#include "app/program.h"
#include "platform/ui/translation.h"

int main(int argc, char** argv) {
  QApplication uygulama(argc, argv);
  QApplication::setApplicationName("sinav");
  ui::InstallQtTurkish(uygulama);
  return app::ProgramiCalistir();
}

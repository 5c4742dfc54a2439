// The program's entry.
#include <QApplication>

#include "app/ekran_denetimi.h"
#include "app/program.h"
#include "platform/ui/translation.h"

int main(int argc, char** argv) {
  app::EkranDenetimi ekran;
  QApplication uygulama(argc, argv);
  // The destructor calls `Bitti` again at the end; by then `onceki` is null and it returns at
  // once.
  ekran.Bitti();
  QApplication::setApplicationName("sinav");
  ui::InstallQtTurkish(uygulama);
  return app::ProgramiCalistir();
}

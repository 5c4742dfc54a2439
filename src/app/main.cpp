// The program's entry: prepare the program folder, run start-up, then either show the start-up
// message and end, or hand the session to the main window.
#include <QApplication>

#include "app/ozellikler.h"
#include "platform/ui/dialogs.h"
#include "shell/ana.h"
#include "startup/klasoru_hazirla.h"
#include "startup/oturum.h"
#include "startup/baslat.h"

int main(int argc, char** argv) {
  QApplication uygulama(argc, argv);
  QApplication::setApplicationName("sinav");

  const QString klasor = startup::ProgramKlasoru();
  startup::KlasoruHazirla(klasor);  // what failed here shows as a missing table below

  // Declared before the window so that it outlives it.
  startup::Oturum oturum;
  const startup::BaslangicSonucu sonuc = startup::Baslat(oturum, klasor);
  if (!sonuc.tamam) {
    ui::Mesaj(nullptr, sonuc.Mesaj());
    return 1;
  }

  shell::Ana ana(oturum);
  app::OzellikleriBagla(ana);
  ana.show();
  return uygulama.exec();
}

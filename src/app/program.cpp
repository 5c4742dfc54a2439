#include "app/program.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>

#include "app/ozellikler.h"
#include "platform/ui/design_font.h"
#include "platform/ui/dialogs.h"
#include "shell/ana.h"
#include "startup/baslat.h"
#include "startup/klasoru_hazirla.h"
#include "startup/oturum.h"

namespace app {

int ProgramiCalistir() {
  ui::InstallDesignFont();
  const QString klasor = startup::ProgramKlasoru();

  // Two instances on one folder share the sheet tables and would write each other's reader
  // files back over one another. QLockFile takes over a lock whose process is gone.
  QLockFile kilit(QDir(klasor).filePath(QString::fromLatin1(kKilitDosyasi)));
  kilit.setStaleLockTime(0);
  if (!kilit.tryLock(0)) {
    ui::Mesaj(nullptr, QString::fromUtf8(kZatenAcik), ui::Icon::Warning);
    return 1;
  }

  if (const db::Status s = startup::KlasoruHazirla(klasor); !s) {
    ui::Mesaj(nullptr, QString::fromUtf8(kKlasorHazirlanamadi) + "\n" + s.message(),
              ui::Icon::Critical);
    return 1;
  }

  // Declared before the window so that it outlives it.
  startup::Oturum oturum;
  const startup::BaslangicSonucu sonuc = startup::Baslat(oturum, klasor);
  if (!sonuc.tamam) {
    ui::Mesaj(nullptr, sonuc.Mesaj());
    return 1;
  }

  shell::Ana ana(oturum);
  OzellikleriBagla(ana);
  ana.show();
  return QApplication::exec();
}

}  // namespace app

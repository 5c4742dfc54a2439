#include "app/program.h"

#include <QApplication>

#include "app/ozellikler.h"
#include "platform/ui/caption_colour.h"
#include "platform/ui/design_font.h"
#include "platform/ui/dialogs.h"
#include "shell/ana.h"
#include "startup/baslat.h"
#include "startup/klasor_kilidi.h"
#include "startup/klasoru_hazirla.h"
#include "startup/oturum.h"

namespace app {

int ProgramiCalistir() {
  ui::InstallDesignFont();
  ui::InstallReadableSelection();
  QString hata;
  const std::optional<QString> programKlasoru = startup::ProgramKlasoru(&hata);
  if (!programKlasoru) {
    ui::Mesaj(nullptr, hata, ui::Icon::Critical);
    return 1;
  }
  const QString& klasor = *programKlasoru;

  // Held until the program ends, the window closed.
  const startup::KlasorKilidi kilit(klasor);
  if (kilit.durum() != startup::KlasorKilidi::Durum::Alindi) {
    ui::Mesaj(nullptr, kilit.Mesaj(),
              kilit.durum() == startup::KlasorKilidi::Durum::ZatenAcik ? ui::Icon::Warning
                                                                       : ui::Icon::Critical);
    return 1;
  }

  QString bildirim;         // what settling a cut-off swap of the pair did
  bool vazgecildi = false;  // the user chose not to go on with a pair the program can't vouch for
  const auto sor = [&vazgecildi](const QString& mesaj) {
    vazgecildi = !ui::EvetMi(nullptr, mesaj);
    return !vazgecildi;
  };
  if (const db::Status s =
          startup::KlasoruHazirla(klasor, QStringLiteral(":/seed"), &bildirim, sor);
      !s) {
    if (!vazgecildi)
      ui::Mesaj(nullptr, QString::fromUtf8(kKlasorHazirlanamadi) + "\n" + s.message(),
                ui::Icon::Critical);
    return 1;
  }
  if (!bildirim.isEmpty()) ui::Mesaj(nullptr, bildirim, ui::Icon::Information);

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

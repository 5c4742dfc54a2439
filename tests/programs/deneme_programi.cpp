// The program as it ships, with one difference for tests that run it as a process: every message
// is written to standard output instead of waiting in a box for a click, and every question
// takes its neutral answer.
//
// A test may also have it run one step of the main window by itself, through its environment:
//   SINAV_DENEME_TIKLA   the control (objectName) clicked once the main window is up; the
//                        program ends when that step returns;
//   SINAV_DENEME_METIN   the answer of the first input box, with "Evet" to the questions after it;
//   SINAV_DENEME_OLDUR   a maintenance step (KopyaYarisi, OncekilerKonduktan, CiftArasi) at whose
//                        first run the process kills itself, as a power cut would stop it there;
//   SINAV_DENEME_AD_HATASI  a bare file name: from the first rename onto a file of that name on,
//                        every rename fails, as on a disk that starts failing;
//   SINAV_DENEME_BITIR   any value: the program ends once the main window is up.
#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <cstdio>

#include "startup/bakim_adimi.h"
#include "app/program.h"
#include "platform/ui/scripted_dialogs.h"
#include "platform/ui/translation.h"
#include "startup/dosya_adimlari.h"

namespace {

class YaziylaMesaj : public ui::ScriptedDialogs {
 public:
  void Message(QWidget* parent, const QString& text, const QString& title, ui::Icon icon) override {
    std::printf("MESAJ: %s\n", text.toUtf8().constData());
    std::fflush(stdout);
    ui::ScriptedDialogs::Message(parent, text, title, icon);
  }
};

void OldurmeKur(const QString& adim) {
  const std::pair<const char*, startup::BakimAdimi> adimlar[] = {
      {"KopyaYarisi", startup::BakimAdimi::KopyaYarisi},
      {"OncekilerKonduktan", startup::BakimAdimi::OncekilerKonduktan},
      {"CiftArasi", startup::BakimAdimi::CiftArasi}};
  for (const auto& [ad, a] : adimlar)
    if (adim == QLatin1String(ad))
      startup::BakimKancasiKur([a = a](startup::BakimAdimi b, const QString&) {
        if (b == a) std::raise(SIGKILL);
        return true;
      });
}

void AdHatasiKur(const QString& ad) {
  startup::AdKancasiKur([ad, bozuk = false](const QString&, const QString& hedef) mutable {
    bozuk = bozuk || QFileInfo(hedef).fileName() == ad;
    return !bozuk;
  });
}

// Clicks `ad` in the main window once the event loop runs, then ends the program.
void Tikla(const QString& ad) {
  QTimer::singleShot(0, qApp, [ad] {
    for (QWidget* pencere : QApplication::topLevelWidgets())
      if (QObject* denetim = pencere->findChild<QObject*>(ad)) {
        QMetaObject::invokeMethod(denetim, "clicked");
        break;
      }
    QApplication::quit();
  });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication uygulama(argc, argv);
  QApplication::setApplicationName("sinav");
  ui::InstallQtTurkish(uygulama);
  auto dialoglar = std::make_unique<YaziylaMesaj>();
  if (qEnvironmentVariableIsSet("SINAV_DENEME_METIN")) {
    dialoglar->Text(qEnvironmentVariable("SINAV_DENEME_METIN"));
    for (int i = 0; i < 4; ++i) dialoglar->Answer(ui::Answer::Yes);
  }
  ui::InstallDialogs(std::move(dialoglar));
  if (qEnvironmentVariableIsSet("SINAV_DENEME_OLDUR"))
    OldurmeKur(qEnvironmentVariable("SINAV_DENEME_OLDUR"));
  if (qEnvironmentVariableIsSet("SINAV_DENEME_AD_HATASI"))
    AdHatasiKur(qEnvironmentVariable("SINAV_DENEME_AD_HATASI"));
  if (qEnvironmentVariableIsSet("SINAV_DENEME_TIKLA"))
    Tikla(qEnvironmentVariable("SINAV_DENEME_TIKLA"));
  else if (qEnvironmentVariableIsSet("SINAV_DENEME_BITIR"))
    QTimer::singleShot(0, qApp, &QApplication::quit);
  return app::ProgramiCalistir();
}

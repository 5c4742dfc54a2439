// The program as it ships, with one difference for tests that run it as a process: every message
// is written to standard output instead of waiting in a box for a click, and every question
// takes its neutral answer.
#include <QApplication>
#include <cstdio>

#include "app/program.h"
#include "platform/ui/translation.h"
#include "platform/ui/scripted_dialogs.h"

namespace {

class YaziylaMesaj : public ui::ScriptedDialogs {
 public:
  void Message(QWidget* parent, const QString& text, const QString& title, ui::Icon icon) override {
    std::printf("MESAJ: %s\n", text.toUtf8().constData());
    std::fflush(stdout);
    ui::ScriptedDialogs::Message(parent, text, title, icon);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication uygulama(argc, argv);
  QApplication::setApplicationName("sinav");
  ui::InstallQtTurkish(uygulama);
  ui::InstallDialogs(std::make_unique<YaziylaMesaj>());
  return app::ProgramiCalistir();
}

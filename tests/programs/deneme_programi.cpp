// The program as it ships, with one difference for tests that run it as a process: every message
// is written to standard output instead of waiting in a box for a click, and every question
// takes its neutral answer.
//
// A test may also have it run one step of the main window by itself, through its environment:
//   SINAV_DENEME_TIKLA   the control (objectName) clicked once the main window is up; the
//                        program ends when that step returns;
//   SINAV_DENEME_METIN   the answer of the first input box, with "Evet" to the questions after it;
//   SINAV_DENEME_OLDUR   a maintenance step (startup::BakimAdimi by its name: KopyaYarisi,
//                        CiftArasi, ...) at whose first run the process kills itself, as a power
//                        cut would stop it there;
//   SINAV_DENEME_BOZ     a maintenance step, named as for SINAV_DENEME_OLDUR: from its first run
//                        on, every write SQLite makes to a file of the program folder fails, as
//                        on a disk that starts failing;
//   SINAV_DENEME_BITIR   any value: the program ends once the main window is up;
//   SINAV_DENEME_ACILIS  "Evet" or "Hayır": the answer to the first question, which the start
//                        asks about a pair it cannot vouch for; every question is then written to
//                        standard output too.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/ekran_denetimi.h"
#include "app/program.h"
#include "platform/ui/scripted_dialogs.h"
#include "platform/ui/translation.h"
#include "startup/bakim_adimi.h"
#include "startup/klasoru_hazirla.h"
#include "support/bozuk_disk.h"

namespace {

class YaziylaMesaj : public ui::ScriptedDialogs {
 public:
  void Message(QWidget* parent, const QString& text, const QString& title, ui::Icon icon) override {
    std::printf("MESAJ: %s\n", text.toUtf8().constData());
    std::fflush(stdout);
    ui::ScriptedDialogs::Message(parent, text, title, icon);
  }
  ui::Answer Ask(QWidget* parent, const QString& text, const QString& title, bool withCancel,
                 ui::Answer defaultAnswer) override {
    if (sorular) {
      std::printf("SORU: %s\n", text.toUtf8().constData());
      std::fflush(stdout);
    }
    return ui::ScriptedDialogs::Ask(parent, text, title, withCancel, defaultAnswer);
  }
  bool sorular = false;
};

// The step named `ad`, nullopt for a name that is none.
std::optional<startup::BakimAdimi> Adim(const QString& ad) {
  using A = startup::BakimAdimi;
  const std::pair<const char*, A> adimlar[] = {{"SikistirmaOncesi", A::SikistirmaOncesi},
                                               {"SikistirmaSonrasi", A::SikistirmaSonrasi},
                                               {"DogrulamaSonrasi", A::DogrulamaSonrasi},
                                               {"CanliOncesi", A::CanliOncesi},
                                               {"OncekiKopyaOncesi", A::OncekiKopyaOncesi},
                                               {"KopyaYarisi", A::KopyaYarisi},
                                               {"IsaretlerArasi", A::IsaretlerArasi},
                                               {"KayitSonrasi", A::KayitSonrasi},
                                               {"SaklananlarOncesi", A::SaklananlarOncesi},
                                               {"YenilerArasi", A::YenilerArasi},
                                               {"SaklananlarArasi", A::SaklananlarArasi},
                                               {"OncekilerKonduktan", A::OncekilerKonduktan},
                                               {"CiftArasi", A::CiftArasi},
                                               {"CiftSonrasi", A::CiftSonrasi}};
  for (const auto& [adi, a] : adimlar)
    if (ad == QLatin1String(adi)) return a;
  return std::nullopt;
}

// At the first run of the step `oldur` the process dies; from the first run of `boz` on, `disk`
// fails every write.
void KancaKur(const QString& oldur, const QString& boz, testsupport::BozukDisk* disk) {
  const std::optional<startup::BakimAdimi> olum = Adim(oldur), bozulma = Adim(boz);
  if (!olum && !bozulma) return;
  startup::BakimKancasiKur([olum, bozulma, disk](startup::BakimAdimi b, const QString&) {
    if (olum && b == *olum) std::raise(SIGKILL);
    if (bozulma && b == *bozulma && disk) disk->Boz();
    return true;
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
  app::EkranDenetimi ekran;
  QApplication uygulama(argc, argv);
  ekran.Bitti();
  QApplication::setApplicationName("sinav");
  ui::InstallQtTurkish(uygulama);
  auto dialoglar = std::make_unique<YaziylaMesaj>();
  if (qEnvironmentVariableIsSet("SINAV_DENEME_ACILIS")) {
    dialoglar->sorular = true;
    dialoglar->Answer(qEnvironmentVariable("SINAV_DENEME_ACILIS") == QStringLiteral("Evet")
                          ? ui::Answer::Yes
                          : ui::Answer::No);
  }
  if (qEnvironmentVariableIsSet("SINAV_DENEME_METIN")) {
    dialoglar->Text(qEnvironmentVariable("SINAV_DENEME_METIN"));
    for (int i = 0; i < 4; ++i) dialoglar->Answer(ui::Answer::Yes);
  }
  ui::InstallDialogs(std::move(dialoglar));
  std::unique_ptr<testsupport::BozukDisk> disk;
  if (qEnvironmentVariableIsSet("SINAV_DENEME_BOZ"))
    if (const std::optional<QString> klasor = startup::ProgramKlasoru(nullptr))
      disk = std::make_unique<testsupport::BozukDisk>(*klasor, testsupport::BozukDisk::Tur::Yazma);
  KancaKur(qEnvironmentVariable("SINAV_DENEME_OLDUR"), qEnvironmentVariable("SINAV_DENEME_BOZ"),
           disk.get());
  if (qEnvironmentVariableIsSet("SINAV_DENEME_TIKLA"))
    Tikla(qEnvironmentVariable("SINAV_DENEME_TIKLA"));
  else if (qEnvironmentVariableIsSet("SINAV_DENEME_BITIR"))
    QTimer::singleShot(0, qApp, &QApplication::quit);
  return app::ProgramiCalistir();
}

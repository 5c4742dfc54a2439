// Started where there is no screen (over SSH, in a container), the program says so in Turkish
// and ends; Qt alone would print its English lines and abort.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QFile>
#include <QProcess>
#include <optional>
#include <utility>

#include "app/ekran_denetimi.h"
#include "support/temp_folder.h"

namespace apptest {
namespace {

using Degisken = std::pair<const char*, std::optional<QString>>;  // nullopt: removed

struct Bitis {
  QProcess::ExitStatus durum;
  int kod;
  QString hata;  // standard error
};

// The shipped program run to its end with `degisenler` changed in this environment.
Bitis Calistir(const QList<Degisken>& degisenler) {
  testsupport::TempFolder klasor;
  QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
  ortam.insert("SINAV_KLASORU", klasor.path());
  for (const char* ad : {"WAYLAND_DISPLAY", "XDG_SESSION_TYPE"}) ortam.remove(ad);
  for (const auto& [ad, deger] : degisenler) deger ? ortam.insert(ad, *deger) : ortam.remove(ad);
  QProcess surec;
  surec.setProcessEnvironment(ortam);
  // A run that aborts leaves no core file behind.
  surec.setChildProcessModifier([] {
    const rlimit sifir{0, 0};
    ::setrlimit(RLIMIT_CORE, &sifir);
  });
  surec.start(QStringLiteral(SINAV_PROGRAMI), {});
  EXPECT_TRUE(surec.waitForFinished(60000));
  return {surec.exitStatus(), surec.exitCode(), QString::fromUtf8(surec.readAllStandardError())};
}

// A display number no X server of this machine listens on.
QString BosEkran() {
  int n = 93;
  while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) ++n;
  return QStringLiteral(":%1").arg(n);
}

TEST(EkransizBaslangic, WithNoDisplayTheProgramSaysItNeedsADesktopSessionAndEnds) {
  const struct {
    const char* durum;
    QList<Degisken> ortam;
  } durumlar[] = {
      {"no DISPLAY", {{"DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", std::nullopt}}},
      {"no DISPLAY, xcb asked for", {{"DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", "xcb"}}},
      {"DISPLAY names no server", {{"DISPLAY", BosEkran()}, {"QT_QPA_PLATFORM", std::nullopt}}},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.durum);
    const Bitis b = Calistir(d.ortam);
    EXPECT_EQ(b.durum, QProcess::NormalExit) << "an abort, not an end";
    EXPECT_EQ(b.kod, 1);
    // Nothing else: none of Qt's English lines about plugins and reinstalling.
    EXPECT_EQ(b.hata, QString::fromUtf8(app::kEkranYok) + "\n");
  }
}

// A platform plugin that is not installed is no missing display: Qt's own lines name it.
TEST(EkransizBaslangic, AMissingPlatformPluginIsNotCalledAMissingDisplay) {
  const Bitis b = Calistir({{"QT_QPA_PLATFORM", "yok"}});
  EXPECT_TRUE(b.durum == QProcess::CrashExit || b.kod != 0);
  EXPECT_FALSE(b.hata.contains(QString::fromUtf8(app::kEkranYok))) << b.hata.toStdString();
  EXPECT_TRUE(b.hata.contains("Could not find the Qt platform plugin \"yok\""))
      << b.hata.toStdString();
}

}  // namespace
}  // namespace apptest

// Every test executable gets a QApplication, so that window tests and
// text code that needs Qt's locale data run alike.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // Offscreen, the screen is an office machine's 1280×1024 rather than Qt's 800×800, so that a
  // designed window is shown at its full size.
  QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen") platform = "offscreen:configfile=" SINAV_TEST_EKRANI;
  qputenv("QT_QPA_PLATFORM", platform);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

#pragma once
// The program after its QApplication: the program folder, one instance per folder, seeding,
// start-up, then the main window until it closes. Returns the exit code.
#include <QString>

namespace app {

int ProgramiCalistir();

// The lock file in the program folder that keeps a second instance out.
inline constexpr char kKilitDosyasi[] = "sinav.lock";
inline constexpr char kZatenAcik[] = "Program bu klasörde zaten açık.";
// When the lock file cannot be made for another reason than a running program: the folder on
// the first line, the system's reason (text::SystemErrorText) on the second.
QString KilitHatasiMesaji(const QString& klasor, const QString& neden);
inline constexpr char kKlasorHazirlanamadi[] = "Program klasörü hazırlanamadı.";

}  // namespace app

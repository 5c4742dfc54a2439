#pragma once
// The program after its QApplication: the program folder, one instance per folder, seeding,
// start-up, then the main window until it closes. Returns the exit code.
#include <QString>

namespace app {

int ProgramiCalistir();

inline constexpr char kKlasorHazirlanamadi[] = "Program klasörü hazırlanamadı.";

}  // namespace app

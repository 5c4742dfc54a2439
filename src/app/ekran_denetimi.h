#pragma once
// A start with no screen to show windows on (over SSH, in a container) ends with one Turkish
// line, not with Qt's English lines and an abort.

namespace app {

inline constexpr char kEkranYok[] =
    "Program bir masaüstü oturumunda (grafik ekranda) çalışır; şu anda bağlanılacak bir ekran "
    "yok.";

// Made just before the QApplication and told `Bitti` just after it; one at a time. Meanwhile it
// holds back the platform plugins' messages; if the QApplication then cannot start because a
// plugin found no display, it writes kEkranYok to standard error and ends the process with
// status 1. Any other failure, and a start that succeeds, passes the held messages on to Qt's
// handler as they were.
class EkranDenetimi {
 public:
  EkranDenetimi();
  ~EkranDenetimi();
  EkranDenetimi(const EkranDenetimi&) = delete;
  EkranDenetimi& operator=(const EkranDenetimi&) = delete;

  // The QApplication has its screen: the held messages go on and Qt's handler is back.
  void Bitti();
};

}  // namespace app

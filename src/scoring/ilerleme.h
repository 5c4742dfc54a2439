#pragma once
// What a long evaluation lends from the window: the progress display, the status line and a
// chance to repaint. Every callback may be empty.
#include <QString>
#include <functional>

namespace scoring {

struct IlerlemeGostergesi {
  std::function<void()> baslat;     // IlerlemeBaslat: shows 0 and makes the display visible
  std::function<void(int)> goster;  // IlerlemeGoster: a whole percentage, 0..99
  std::function<void()> bitir;      // IlerlemeBitir: hides the display
  std::function<void(const QString&)> durum;  // status line, painted at once
  // Lets the window repaint. Empty: Qt's pending events without user input, so no other
  // command can start while the run goes on.
  std::function<void()> olaylariIsle;
};

// The counter of one pass: the percentage is the whole part of 100 * sayac / toplam and is
// shown only when it changes; from 100 on nothing changes. The window gets its events now and
// then, and always when the figure changes.
class Ilerleme {
 public:
  explicit Ilerleme(const IlerlemeGostergesi* g = nullptr) : g_(g) {}
  void Baslat(double toplam);  // sets the total, counter 0, calls baslat
  void Adim();                 // counter + 1
  void Bitir();
  void Durum(const QString& metin);

 private:
  void Olaylar();
  const IlerlemeGostergesi* g_;
  double toplam_ = 0;
  double sayac_ = 0;
  int gosterilen_ = -1;
  int adimlar_ = 0;
};

}  // namespace scoring

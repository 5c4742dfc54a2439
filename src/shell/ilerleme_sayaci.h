#pragma once
// The progress counter of one pass of a long run (an evaluation, a question analysis), shown
// through the shell: the progress display, the status line and a chance to repaint. It lives
// here, below the features, because every long run of every feature counts the same way.
#include <QString>

namespace shell {

class Kabuk;

// The percentage is the whole part of 100 * sayac / toplam and is shown only when it changes;
// from 100 on nothing changes. The window gets its events now and then, and always when the
// figure changes: Qt's pending events without user input, so no other command can start while
// the run goes on.
class IlerlemeSayaci {
 public:
  explicit IlerlemeSayaci(Kabuk& kabuk) : kabuk_(kabuk) {}
  void Baslat(double toplam);        // sets the total, counter 0; IlerlemeBaslat
  void Adim();                       // counter + 1
  void Bitir();                      // IlerlemeBitir
  void Durum(const QString& metin);  // the status line, painted at once

 private:
  Kabuk& kabuk_;
  double toplam_ = 0;
  double sayac_ = 0;
  int gosterilen_ = -1;
  int adimlar_ = 0;
};

}  // namespace shell

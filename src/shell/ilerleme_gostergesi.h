#pragma once
// The progress display `Frame5` of the main window: a whole percentage 0..99 shown as two digit
// pictures, tens left (`Image13(11)`), units right (`Image13(10)`), on the active type's colour.
//
// The caller owns the counters: set IlerlemeToplam and IlerlemeSayac = 0, IlerlemeBaslat, then
// per step process events, ++IlerlemeSayac, IlerlemeGoster, work; at the end IlerlemeBitir.
// The routines neither process events nor repaint by force.
#include <QFrame>
#include <QPixmap>
#include <array>

#include "sinav/sinav_turu.h"

class QLabel;

namespace shell {

// The whole percentage that `sayac` of `toplam` shows: floor(sayac / toplam * 100), the division
// first (29 of 100 gives 28). -1 when there is none to show: a total of 0, or 100 and more.
int IlerlemeYuzdesi(double sayac, double toplam);

class IlerlemeGostergesi : public QFrame {
  Q_OBJECT
 public:
  explicit IlerlemeGostergesi(QWidget* parent);

  double IlerlemeToplam = 0;
  double IlerlemeSayac = 0;

  // Digits 0 and 0 on the type's colour, frame shown. The counters are left alone.
  void IlerlemeBaslat(sinav::SinavTuru tur);
  // Shows the percentage of the counters; 100 and more, or no total, change nothing.
  void IlerlemeGoster();
  void IlerlemeBitir();

  // The digits on show, for the tests.
  int Onlar() const { return onlar_; }
  int Birler() const { return birler_; }

 private:
  void RakamlariGoster(int onlar, int birler);
  std::array<QPixmap, 10> rakamlar_;
  QLabel* onlarKutusu_;
  QLabel* birlerKutusu_;
  int onlar_ = -1;
  int birler_ = -1;
};

}  // namespace shell

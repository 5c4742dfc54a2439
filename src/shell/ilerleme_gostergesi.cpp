/*
 * Shows a run's progress as two digit pictures on a coloured frame, which is built hidden.
 * IlerlemeBaslat puts both digits to 0, takes the type's colour and shows the frame;
 * IlerlemeGoster then turns the two public counters into a percentage and swaps the pictures, and
 * IlerlemeBitir hides the frame again.
 */
#include "shell/ilerleme_gostergesi.h"

#include <QLabel>
#include <cmath>

#include "platform/ui/twips.h"

// Stays outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
static void ShellKaynaklariniYukle() { Q_INIT_RESOURCE(shell); }

namespace shell {

int IlerlemeYuzdesi(double sayac, double toplam) {
  if (!(toplam != 0)) return -1;
  const double oran = sayac / toplam;
  // A NaN counter passes the test for 0 above and is caught here, before the cast to int.
  if (!std::isfinite(oran)) return -1;
  // For 7 of 8 the quotient 0.875 gives 87, shown as tens 8 and units 7.
  const double yuzde = std::floor(oran * 100.0);
  if (yuzde >= 100 || yuzde < 0) return -1;
  return int(yuzde);
}

IlerlemeGostergesi::IlerlemeGostergesi(QWidget* parent) : QFrame(parent) {
  ShellKaynaklariniYukle();
  setObjectName(QStringLiteral("Frame5"));
  setGeometry(ui::TwipsRect(120, 4800, 1815, 2175));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, ui::BgrColor(0xC00000));
  setPalette(p);
  for (int i = 0; i < 10; ++i) rakamlar_[i] = QPixmap(QStringLiteral(":/shell/rakamlar/%1.png").arg(i));
  onlarKutusu_ = new QLabel(this);
  onlarKutusu_->setObjectName(QStringLiteral("Image13(11)"));
  onlarKutusu_->setGeometry(ui::TwipsRect(240, 480, 645, 975));
  birlerKutusu_ = new QLabel(this);
  birlerKutusu_->setObjectName(QStringLiteral("Image13(10)"));
  birlerKutusu_->setGeometry(ui::TwipsRect(840, 480, 645, 975));
  hide();
}

void IlerlemeGostergesi::RakamlariGoster(int onlar, int birler) {
  birler_ = birler;
  onlar_ = onlar;
  birlerKutusu_->setPixmap(rakamlar_[birler]);
  onlarKutusu_->setPixmap(rakamlar_[onlar]);
}

void IlerlemeGostergesi::IlerlemeBaslat(sinav::SinavTuru tur) {
  RakamlariGoster(0, 0);
  // Every type gets its own window colour here, not only the five the old frame knew.
  QPalette p = palette();
  p.setColor(QPalette::Window, ui::BgrColor(sinav::TurRengi(tur)));
  setPalette(p);
  show();
  raise();
}

void IlerlemeGostergesi::IlerlemeGoster() {
  const int yuzde = IlerlemeYuzdesi(IlerlemeSayac, IlerlemeToplam);
  // Keeps the last digits on show; -1 would otherwise give -1 % 10 = -1 as a picture index.
  if (yuzde < 0) return;
  RakamlariGoster(yuzde / 10, yuzde % 10);
}

void IlerlemeGostergesi::IlerlemeBitir() { hide(); }

}  // namespace shell

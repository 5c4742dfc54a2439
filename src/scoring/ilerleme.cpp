#include "scoring/ilerleme.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <cmath>

namespace scoring {

void Ilerleme::Baslat(double toplam) {
  toplam_ = toplam;
  sayac_ = 0;
  gosterilen_ = 0;
  adimlar_ = 0;
  if (g_ && g_->baslat) g_->baslat();
}

void Ilerleme::Adim() {
  sayac_ += 1;
  // Repainting on every row would cost more than the row itself; every 256th row keeps the
  // window alive.
  bool olay = (++adimlar_ & 255) == 0;
  if (toplam_ > 0) {
    const int yuzde = int(std::floor(100.0 * sayac_ / toplam_));
    if (yuzde < 100 && yuzde != gosterilen_) {
      gosterilen_ = yuzde;
      if (g_ && g_->goster) g_->goster(yuzde);
      olay = true;
    }
  }
  if (olay) Olaylar();
}

void Ilerleme::Bitir() {
  if (g_ && g_->bitir) g_->bitir();
}

void Ilerleme::Durum(const QString& metin) {
  if (g_ && g_->durum) g_->durum(metin);
}

void Ilerleme::Olaylar() {
  if (g_ && g_->olaylariIsle) {
    g_->olaylariIsle();
  } else if (QCoreApplication::instance()) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
}

}  // namespace scoring

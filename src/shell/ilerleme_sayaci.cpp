#include "shell/ilerleme_sayaci.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <cmath>

#include "shell/kabuk.h"

namespace shell {

namespace {

void Olaylar() {
  if (QCoreApplication::instance())
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

void IlerlemeSayaci::Baslat(double toplam) {
  toplam_ = toplam;
  sayac_ = 0;
  gosterilen_ = 0;
  adimlar_ = 0;
  kabuk_.IlerlemeBaslat();
}

void IlerlemeSayaci::Adim() {
  sayac_ += 1;
  // Repainting on every row would cost more than the row itself; every 256th row keeps the
  // window alive.
  bool olay = (++adimlar_ & 255) == 0;
  if (toplam_ > 0) {
    const int yuzde = int(std::floor(100.0 * sayac_ / toplam_));
    if (yuzde < 100 && yuzde != gosterilen_) {
      gosterilen_ = yuzde;
      kabuk_.IlerlemeGoster(yuzde);
      olay = true;
    }
  }
  if (olay) Olaylar();
}

void IlerlemeSayaci::Bitir() { kabuk_.IlerlemeBitir(); }

void IlerlemeSayaci::Durum(const QString& metin) { kabuk_.DurumYaz(metin, true); }

}  // namespace shell

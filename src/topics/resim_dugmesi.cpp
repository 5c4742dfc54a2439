/*
 * Builds picture buttons and labels at positions given in twips, and colours their window. The
 * widgets are children of the window passed in, which deletes them along with itself.
 */
#include "topics/resim_dugmesi.h"

#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include "platform/ui/twips.h"

namespace topics {

namespace {

QPixmap Resim(const QString& isaret, QSize boyut) {
  QPixmap resim(boyut);
  resim.fill(Qt::transparent);
  QPainter p(&resim);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor renk(235, 235, 220);
  p.setBrush(renk);
  p.setPen(QPen(renk.darker(180), 1.2));
  // Inset by one pixel so the outer half of the 1.2-wide outline is not cut off at the edge.
  p.drawRoundedRect(QRectF(1, 1, boyut.width() - 2, boyut.height() - 2), 4, 4);
  p.setPen(QColor(40, 40, 40));
  QFont f = p.font();
  f.setBold(true);
  // Half the height, but at least 8: a height of 32 gives 16, and 12 gives 8 instead of 6.
  f.setPixelSize(std::max(8, boyut.height() / 2));
  p.setFont(f);
  p.drawText(QRect(QPoint(0, 0), boyut), Qt::AlignCenter, isaret);
  return resim;
}

}  // namespace

ui::ClickableLabel* ResimDugmesi(QWidget* pencere, const QString& ad, const QString& isaret, int left, int top,
                                 int width, int height) {
  auto* resim = new ui::ClickableLabel(pencere);
  resim->setObjectName(ad);
  resim->setGeometry(ui::TwipsRect(left, top, width, height));
  // The geometry must be set first, because the picture is drawn at the label's current size.
  resim->setPixmap(Resim(isaret, resim->size()));
  resim->setCursor(Qt::PointingHandCursor);
  return resim;
}

QLabel* Etiket(QWidget* pencere, const QString& ad, const QString& yazi, int left, int top, int width, int height) {
  auto* e = new QLabel(yazi, pencere);
  e->setObjectName(ad);
  e->setTextFormat(Qt::PlainText);
  e->setGeometry(ui::TwipsRect(left, top, width, height));
  return e;
}

void Renklendir(QWidget* pencere, unsigned arkaPlanBgr) {
  QPalette p = pencere->palette();
  p.setColor(QPalette::Window, ui::BgrColor(arkaPlanBgr));
  p.setColor(QPalette::WindowText, QColor(255, 255, 0));
  pencere->setPalette(p);
  pencere->setAutoFillBackground(true);
}

}  // namespace topics

// The screenshot script's camera, since Xvfb comes without one and without a window manager:
// saves the part x, y, w, h of the X screen of $DISPLAY as a PNG, under a title strip that
// shows `caption`, the window's name as the X server holds it (read by the script with xwininfo).
//   grab_screen <out.png> <x> <y> <w> <h> <caption>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication app(argc, argv);
  if (argc < 7) return 2;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 1;
  const QPixmap pencere = screen->grabWindow(0, atoi(argv[2]), atoi(argv[3]), atoi(argv[4]), atoi(argv[5]));
  const int serit = 26;
  QImage out(pencere.width(), pencere.height() + serit, QImage::Format_RGB32);
  out.fill(QColor(60, 60, 70));
  QPainter p(&out);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(13);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(10, 0, out.width() - 20, serit), Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8(argv[6]));
  p.drawPixmap(0, serit, pencere);
  p.end();
  return out.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}

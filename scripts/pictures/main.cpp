// Draws every picture the program ships: the backgrounds of the nine exam types, the themes
// "Doga" and "Kediler", and the ten digits of the progress display. Nothing is taken from
// elsewhere; run again to redraw them all.
//   make_pictures <repository root>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTextStream>
#include <cmath>

namespace {

// One exam type. `dosya` is the file name used in resources/seed and again in both theme folders;
// `ad` can hold letters outside ASCII, so it is read as UTF-8, while `dosya` is read as Latin-1.
struct Tur {
  const char* dosya;
  const char* ad;
  QColor renk;
};

// The order matters: an entry's position is the `sira` given to Doga and Kediler, so an entry that
// changes place gets another sun position, other hills and other cats.
const Tur kTurler[] = {
    {"resimoss.jpg", "ÖSS", QColor(255, 128, 0)},    {"resimoks.jpg", "SBS", QColor(192, 0, 0)},
    {"resimdbs.jpg", "DBS", QColor(0, 192, 192)},    {"resimygs.jpg", "YGS", QColor(0, 128, 128)},
    {"resimlys1.jpg", "LYS1", QColor(0, 192, 0)},    {"resimlys2.jpg", "LYS2", QColor(192, 0, 192)},
    {"resimlys3.jpg", "LYS3", QColor(128, 128, 128)}, {"resimlys4.jpg", "LYS4", QColor(192, 192, 0)},
    {"resimtani.jpg", "TANI", QColor(0, 0, 192)}};

constexpr int W = 1280, H = 800;

// The picture sits under the menu panels from about y = 125 px of the window; keep the type's
// name low and to the right, where the task frames leave it visible.
void TurAdi(QPainter& p, const QString& ad, const QColor& renk, const QColor& golge) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setPixelSize(120);
  p.setFont(f);
  // The box covers x 660 to 1220 and y 420 to 580; with right alignment, names of different
  // lengths end at the same edge.
  const QRect kutu(W - 620, H - 380, 560, 160);
  // The shadow goes first so that the name covers it. The font and pen stay changed on the painter
  // afterwards; the callers draw the name as their last step.
  p.setPen(golge);
  p.drawText(kutu.translated(5, 5), Qt::AlignRight | Qt::AlignVCenter, ad);
  p.setPen(renk);
  p.drawText(kutu, Qt::AlignRight | Qt::AlignVCenter, ad);
}

QImage Varsayilan(const Tur& t) {
  QImage img(W, H, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, W, H);
  g.setColorAt(0, t.renk.lighter(170));
  g.setColorAt(1, t.renk.darker(130));
  p.fillRect(img.rect(), g);
  // A quiet pattern of answer-sheet bubbles.
  p.setPen(QPen(QColor(255, 255, 255, 60), 3));
  p.setBrush(Qt::NoBrush);
  // Nine rows (y 200 to 760) of nine bubbles (x 60 to 620), kept to the left half of the picture.
  for (int y = 200; y < H; y += 70)
    for (int x = 60; x < W / 2; x += 70) p.drawEllipse(QPoint(x, y), 22, 22);
  p.setBrush(QColor(255, 255, 255, 80));
  // One filled bubble per row, at column (3k) mod 8, which gives 0, 3, 6, 1, 4, 7, 2, 5, 0. Row 3,
  // for example, fills column 1, at x = 130, right over the outline already drawn there.
  for (int y = 200, k = 0; y < H; y += 70, ++k) p.drawEllipse(QPoint(60 + 70 * ((k * 3) % 8), y), 22, 22);
  TurAdi(p, QString::fromUtf8(t.ad), QColor(255, 255, 255, 230), QColor(0, 0, 0, 90));
  return img;
}

// Painted from back to front: sky, sun, three hills, name. `sira` moves the sun 90 px to the right
// per type and shifts the hill waves, so the pictures differ while the layout stays.
QImage Doga(const Tur& t, int sira) {
  QImage img(W, H, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gok(0, 0, 0, H);
  gok.setColorAt(0, QColor(90, 160, 230));
  // The last stop is at 0.6, so from y = 480 down the sky keeps this colour.
  gok.setColorAt(0.6, QColor(200, 230, 250));
  p.fillRect(img.rect(), gok);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 220, 80));
  p.drawEllipse(QPoint(200 + 90 * sira, 260), 70, 70);
  const QColor tepeler[3] = {QColor(70, 140, 70), QColor(50, 120, 50), QColor(30, 95, 40)};
  // Each hill lies 90 px lower than the one before and is darker, so the nearer one covers the
  // foot of the farther. The highest crest is at 470 - 50 = 420, below the sun's lower edge at
  // 330.
  for (int k = 0; k < 3; ++k) {
    QPainterPath yol;
    yol.moveTo(0, H);
    // W is a multiple of 20, so the last sample falls exactly on the right edge; another width or
    // step could leave a slanted gap there.
    for (int x = 0; x <= W; x += 20)
      yol.lineTo(x, 470 + 90 * k + 50 * std::sin((x + 170 * k + 60 * sira) / 160.0));
    yol.lineTo(W, H);
    p.setBrush(tepeler[k]);
    p.drawPath(yol);
  }
  TurAdi(p, QString::fromUtf8(t.ad), t.renk.lighter(130), QColor(0, 0, 0, 110));
  return img;
}

// A cat's head around `m`, with every measure a fraction of `r`. The ears come before the head so
// that the ellipse hides their base. The pen is left to the caller, which must switch it off to
// avoid outlines.
void Kedi(QPainter& p, QPointF m, double r, const QColor& renk) {
  p.setBrush(renk);
  QPolygonF sol, sag;
  sol << m + QPointF(-r * 0.9, -r * 0.3) << m + QPointF(-r * 0.7, -r * 1.35) << m + QPointF(-r * 0.15, -r * 0.85);
  sag << m + QPointF(r * 0.9, -r * 0.3) << m + QPointF(r * 0.7, -r * 1.35) << m + QPointF(r * 0.15, -r * 0.85);
  p.drawPolygon(sol);
  p.drawPolygon(sag);
  p.drawEllipse(m, r, r * 0.85);
  p.setBrush(QColor(250, 240, 120));
  p.drawEllipse(m + QPointF(-r * 0.38, -r * 0.1), r * 0.16, r * 0.2);
  p.drawEllipse(m + QPointF(r * 0.38, -r * 0.1), r * 0.16, r * 0.2);
  p.setBrush(QColor(240, 140, 150));
  p.drawEllipse(m + QPointF(0, r * 0.22), r * 0.1, r * 0.08);
}

QImage Kediler(const Tur& t, int sira) {
  QImage img(W, H, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, H);
  g.setColorAt(0, QColor(250, 230, 200));
  g.setColorAt(1, QColor(230, 190, 150));
  p.fillRect(img.rect(), g);
  p.setPen(Qt::NoPen);
  // A fixed seed for each type: the number sequence starts the same on every run, and each type
  // has its own.
  QRandomGenerator rnd(1000 + sira);
  const QColor renkler[4] = {QColor(60, 60, 60), QColor(200, 120, 50), QColor(150, 150, 150), QColor(110, 80, 60)};
  // Rows stand at y 230, 380, 530, 680 and 830. The limit of H + 60 lets in the last one, of which
  // just the top shows. y / 150 gives 1, 2, 3, 4, 5, so the odd rows start 75 px further right and
  // the cats are staggered.
  for (int y = 230; y < H + 60; y += 150)
    for (int x = 80 + (y / 150 % 2) * 75; x < W; x += 150)
      Kedi(p, QPointF(x + rnd.bounded(20), y + rnd.bounded(20)), 40 + rnd.bounded(12), renkler[rnd.bounded(4)]);
  TurAdi(p, QString::fromUtf8(t.ad), t.renk, QColor(255, 255, 255, 180));
  return img;
}

// A slanted yellow digit on plain blue, 43 x 65, as the progress display wants.
QImage Rakam(int d) {
  QImage img(43, 65, QImage::Format_RGB32);
  img.fill(QColor(0, 0, 255));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setItalic(true);
  f.setPixelSize(58);
  p.setFont(f);
  p.setPen(QColor(255, 255, 0));
  p.drawText(QRect(0, 0, 43, 65), Qt::AlignCenter, QString::number(d));
  return img;
}

// Creates the folder if needed and picks the format from the file suffix, .jpg or .png. A folder
// that can't be made shows up as a failed save, reported on stderr.
bool Kaydet(const QImage& img, const QString& yol) {
  QDir().mkpath(QFileInfo(yol).path());
  if (img.save(yol, nullptr, 88)) return true;
  QTextStream(stderr) << "yazılamadı: " << yol << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Must be set before the application object, which loads the platform plugin as it is
  // constructed; the drawing then needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    QTextStream(stderr) << "kullanım: make_pictures <depo kökü>\n";
    return 2;
  }
  const QDir kok(QString::fromLocal8Bit(argv[1]));
  const QString seed = kok.filePath(QStringLiteral("resources/seed"));
  // Collected with &=, which does not short-circuit: after a failed save the remaining pictures
  // are still drawn, and the failure shows in the exit code.
  bool tamam = true;
  QStringList dosyalar;
  int sira = 0;
  for (const Tur& t : kTurler) {
    const QString ad = QString::fromLatin1(t.dosya);
    tamam &= Kaydet(Varsayilan(t), seed + "/" + ad);
    dosyalar << ad;
    if (ad != QLatin1String("resimtani.jpg")) {  // no theme replaces the TANI picture
      tamam &= Kaydet(Doga(t, sira), seed + "/Temalar/Doga/" + ad);
      tamam &= Kaydet(Kediler(t, sira), seed + "/Temalar/Kediler/" + ad);
      dosyalar << "Temalar/Doga/" + ad << "Temalar/Kediler/" + ad;
    }
    ++sira;
  }
  // The digits go to the shell's source folder and are not added to `dosyalar`, so seed.qrc does
  // not list them.
  for (int d = 0; d < 10; ++d)
    tamam &= Kaydet(Rakam(d), kok.filePath(QStringLiteral("src/shell/rakamlar/%1.png").arg(d)));

  // Sorted, so the order of kTurler does not affect the written list.
  dosyalar.sort();
  QFile qrc(kok.filePath(QStringLiteral("resources/seed.qrc")));
  if (qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/seed\">\n";
    // The path is relative to resources/, where the .qrc stands; the alias drops "seed/" because
    // the prefix already supplies it. The first type is thus reached as :/seed/resimoss.jpg.
    for (const QString& f : dosyalar) out << "  <file alias=\"" << f << "\">seed/" << f << "</file>\n";
    out << "</qresource>\n</RCC>\n";
  } else {
    tamam = false;
  }
  return tamam ? 0 : 1;
}

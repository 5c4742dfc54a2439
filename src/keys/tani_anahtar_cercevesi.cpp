/*
 * Lays out the four-lesson key frame from a table of positions and the exam type's test layout,
 * and puts the stored keys back after a save. The constructor walks the tests once, giving each a
 * two-line ruler, a caption and a 50-character box, then adds the legend, the booklet list and the
 * buttons through the base class and moves list and buttons to this window's places. KayittanSonra
 * hands the stored texts to the base class for the boxes.
 */
#include "keys/tani_anahtar_cercevesi.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "platform/text/ruler.h"
#include "platform/ui/twips.h"

namespace keys {

namespace {

struct DersYeri {
  const char* baslikAdi;
  int baslikSolu;
  const char* onlarAdi;
  const char* birlerAdi;
  int ust;  // top of the box and its caption
};

// Lessons 1 to 4, in the order of the type's tests.
const DersYeri kDersler[4] = {
    {"lblLabels(11)", 120, "Label34", "Label30", 720},
    {"lblLabels(9)", 120, "Label27", "Label32", 1560},
    {"lblLabels(10)", 120, "Label28", "Label26", 2400},
    {"lblLabels(8)", 240, "Label31", "Label29", 3240},
};

}  // namespace

TaniAnahtarCercevesi::TaniAnahtarCercevesi(shell::Kabuk& kabuk, QWidget* pencere, const QString& sinavNo)
    : AnahtarCercevesi(sinav::SinavTuru::TANI, kabuk, pencere, sinavNo) {
  setObjectName(QStringLiteral("Frame6"));
  Boya(0x00C00000, QColor(255, 255, 0), 11655, 6615);
  const text::RulerLines cetvel = text::Ruler(50);
  const auto& testler = Duzen().testler;
  // kDersler is indexed by test, so the type's layout may have at most four tests.
  for (int i = 0; i < int(testler.size()); ++i) {
    const DersYeri& d = kDersler[i];
    // ust alone sets a lesson's heights: with 720 the tens go at 240, the units at 480, the
    // caption and box at 720.
    CetvelEkle(QString::fromLatin1(d.onlarAdi), cetvel.tens, QString::fromLatin1(d.birlerAdi), cetvel.units, 8.25,
               1200, d.ust - 480, d.ust - 240);
    EtiketEkle(QString::fromLatin1(d.baslikAdi), testler[size_t(i)].baslik, d.baslikSolu, d.ust, 960, 255);
    KutuEkle(testler[size_t(i)].kutu, 50, 8.25, 1200, d.ust, 5295);
  }
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSizeF(8.25);
  LejantEkle(QStringLiteral("Label23"), 7680, 480, true, QStringLiteral("Label12"), 0, 480, 360, 840);
  // The copy is made before bold is set, so arial stays regular for the buttons below.
  QFont kalin = arial;
  kalin.setBold(true);
  // LejantEkle must come first: the label is found by its object name, and findChild gives null
  // when no child bears it.
  findChild<QLabel*>(QStringLiteral("Label23"))->setFont(kalin);
  const KitapcikDenetimleri kitapcik =
      KitapcikListesiEkle(QStringLiteral("Combo3"), QStringLiteral("Label24"), QStringLiteral("Label25"), 120, 4920);
  kitapcik.liste->setGeometry(ui::TwipsRect(1440, 4920, 2535, 315));
  kitapcik.uyari->setGeometry(ui::TwipsRect(120, 5400, 4335, 975));
  kitapcik.uyari->setAlignment(Qt::AlignCenter);
  const Dugmeler dugmeler = DugmeleriEkle(QStringLiteral("Command10"), QStringLiteral("Command11"),
                                          QStringLiteral("&Kapat"), 7560, 5280, false);
  dugmeler.kaydet->setGeometry(ui::TwipsRect(7560, 5280, 1095, 495));
  dugmeler.kapat->setGeometry(ui::TwipsRect(9360, 5280, 1095, 495));
  dugmeler.kaydet->setFont(arial);
  dugmeler.kapat->setFont(arial);
}

void TaniAnahtarCercevesi::KayittanSonra(const QString&, const QStringList& saklanan) {
  // The boxes show what is stored: each key filled with spaces to 50 characters.
  KutulariDoldur(saklanan);
}

}  // namespace keys

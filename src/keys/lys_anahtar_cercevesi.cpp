#include "keys/lys_anahtar_cercevesi.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "platform/text/ruler.h"
#include "platform/ui/caption_colour.h"
#include "platform/ui/twips.h"

namespace keys {

namespace {

struct LysKutusu {
  const char* baslik;  // caption left of the box, as the design gives it
  int width;           // twips
  int uzunluk;         // characters: the box's maximum length and what a save fills it to
  int ilkSoru;         // the subject's question over the box's first character
};

struct LysYerlesimi {
  unsigned renk;  // &HBBGGRR of the frame and its labels
  LysKutusu kutular[3];
};

const LysYerlesimi kYerlesimler[4] = {
    {0x0000C000, {{"Matematik", 3735, 30, 1}, {"", 2535, 20, 31}, {"Geometri", 3735, 30, 1}}},
    {0x00C000C0, {{"Fizik", 3735, 30, 1}, {"Kimya", 3735, 30, 1}, {"Biyoloji", 3735, 30, 1}}},
    {0x00808080, {{"T.D. Edebiyatı", 3735, 30, 1}, {" ", 3255, 26, 31}, {"Coğrafya 1", 3015, 24, 1}}},
    {0x0000C0C0, {{"Tarih", 5535, 44, 1}, {"Coğrafya 2", 2055, 16, 1}, {"Felsefe", 3735, 30, 1}}},
};

// Tops of the boxes, their tens and digit rulers and their captions, in twips.
constexpr int kKutuUst[3] = {720, 1680, 2760};
constexpr int kOnlarUst[3] = {240, 1200, 2280};
constexpr int kBirlerUst[3] = {420, 1440, 2520};
constexpr int kBaslikUst[3] = {720, 1800, 2880};
const char* const kBaslikAdlari[3] = {"lblLabels(1)", "lblLabels(0)", "lblLabels(12)"};

// The rulers over a box whose first character is question `ilk` of its subject: the subject's
// ruler from that question on. A box going on with its subject shows that question's tens digit
// over its first character ("3" over question 31), as the system draws it.
text::RulerLines Cetvel(int ilk, int uzunluk) {
  text::RulerLines r = text::Ruler(ilk - 1 + uzunluk);
  r.tens = r.tens.mid(ilk - 1);
  r.units = r.units.mid(ilk - 1);
  if (ilk > 1) r.tens[0] = QChar(u'0' + (ilk / 10) % 10);
  while (r.tens.endsWith(QLatin1Char(' '))) r.tens.chop(1);
  return r;
}

}  // namespace

LysAnahtarCercevesi::LysAnahtarCercevesi(sinav::SinavTuru tur, shell::Kabuk& kabuk, QWidget* pencere,
                                         const QString& sinavNo)
    : AnahtarCercevesi(tur, kabuk, pencere, sinavNo) {
  setObjectName(QStringLiteral("Frame1"));
  const LysYerlesimi& y = kYerlesimler[sinav::LysNo(tur) - 1];
  Boya(y.renk, ui::ReadableTextColour(ui::BgrColor(y.renk)), 10605, 6510);
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSizeF(8.25);
  setFont(arial);
  for (int i = 0; i < 3; ++i) {
    const LysKutusu& k = y.kutular[i];
    const text::RulerLines cetvel = Cetvel(k.ilkSoru, k.uzunluk);
    CetvelEkle(QStringLiteral("Label4(%1)").arg(i), cetvel.tens, QStringLiteral("Label2(%1)").arg(i), cetvel.units,
               9.75, 1230, kOnlarUst[i], kBirlerUst[i]);
    EtiketEkle(QString::fromLatin1(kBaslikAdlari[i]), QString::fromUtf8(k.baslik), 120, kBaslikUst[i], 1065, 255);
    KutuEkle(i, k.uzunluk, 9.75, 1200, kKutuUst[i], k.width, 360);
  }
  LejantEkle(QStringLiteral("Label13"), 7200, 600, false, QStringLiteral("Label12"), 0, 240, 240, 840);
  const KitapcikDenetimleri kitapcik =
      KitapcikListesiEkle(QStringLiteral("Combo1"), QStringLiteral("Label11"), QStringLiteral("Label10"), 120, 4560);
  kitapcik.liste->setGeometry(ui::TwipsRect(1440, 4560, 2535, 315));
  kitapcik.uyari->setGeometry(ui::TwipsRect(240, 5040, 4335, 1215));
  kitapcik.uyari->setAlignment(Qt::AlignCenter);
  const Dugmeler dugmeler =
      DugmeleriEkle(QStringLiteral("Command1"), QStringLiteral("Command2"), QStringLiteral("Çı&kış"), 4800, 5160, true);
  dugmeler.kaydet->setGeometry(ui::TwipsRect(4800, 5160, 1095, 495));
  dugmeler.kapat->setGeometry(ui::TwipsRect(4800, 5760, 1095, 495));
}

}  // namespace keys

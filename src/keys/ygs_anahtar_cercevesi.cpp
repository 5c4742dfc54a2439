/*
 * Builds the 50-question key frame in its constructor: one ruler on top serves the boxes below it,
 * each test of the type's layout gets a row of its own, and the legend, the booklet list and the
 * buttons follow.
 */
#include "keys/ygs_anahtar_cercevesi.h"

#include "platform/text/ruler.h"

namespace keys {

YgsAnahtarCercevesi::YgsAnahtarCercevesi(shell::Kabuk& kabuk)
    : AnahtarCercevesi(sinav::SinavTuru::YGS, kabuk) {
  setObjectName(QStringLiteral("Frame23"));
  Boya(0x00808000, QColor(255, 255, 0), 9735, 6495);
  const text::RulerLines cetvel = text::Ruler(50);
  // The rulers start 30 twips right of the boxes' left edge, over the first character.
  CetvelEkle(QStringLiteral("Label4(3)"), cetvel.tens, QStringLiteral("Label2(3)"), cetvel.units, 9.75, 1230, 120);
  const char* const etiketler[4] = {"lblLabels(35)", "lblLabels(33)", "lblLabels(34)", "lblLabels(32)"};
  const auto& testler = Duzen().testler;
  // etiketler has four names, so the layout may have at most four tests; their rows fall at 600,
  // 960, 1320 and 1680 twips.
  for (int i = 0; i < int(testler.size()); ++i) {
    const int ust = 600 + i * 360;
    EtiketEkle(QString::fromLatin1(etiketler[i]), testler[size_t(i)].baslik, 120, ust + 30, 1035, 255);
    KutuEkle(testler[size_t(i)].kutu, 50, 9.75, 1200, ust, 6300);
    ResimEkle(i, 7560, ust);
  }
  LejantEkle(QStringLiteral("Label39"), 6480, 2160, false);
  KitapcikListesiEkle(QStringLiteral("Combo13"), QStringLiteral("Label47"), QStringLiteral("Label49"), 120, 2400);
  DugmeleriEkle(QStringLiteral("Command84"), QStringLiteral("Command85"), QStringLiteral("Çı&kış"), 4200, 3600, true);
}

}  // namespace keys

#include "keys/ygs_anahtar_cercevesi.h"

#include "keys/sabit_yazi.h"

namespace keys {

YgsAnahtarCercevesi::YgsAnahtarCercevesi(startup::Oturum& oturum, sinav::SinavBaglami& baglam, KabukIslemleri kabuk,
                                         QWidget* parent)
    : AnahtarCercevesi(sinav::SinavTuru::YGS, oturum, baglam, std::move(kabuk), parent) {
  setObjectName(QStringLiteral("Frame23"));
  Boya(0x00808000, QColor(255, 255, 0), 9735, 6495);
  const CetvelSatirlari cetvel = Cetvel(50);
  // The rulers start 30 twips right of the boxes' left edge, over the first character.
  CetvelEkle(QStringLiteral("Label4(3)"), cetvel.onlar, QStringLiteral("Label2(3)"), cetvel.birler, 9.75, 1230, 120);
  const char* const etiketler[4] = {"lblLabels(35)", "lblLabels(33)", "lblLabels(34)", "lblLabels(32)"};
  const auto& testler = Duzen().testler;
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

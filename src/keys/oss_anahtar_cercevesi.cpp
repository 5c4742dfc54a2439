/*
 * Lays out the ÖSS key frame as two blocks of four tests, taking captions and box numbers from the
 * layout that Duzen() returns. After a save it also writes the booklet's keys to the working row.
 */
#include "keys/oss_anahtar_cercevesi.h"

#include "keys/anahtar_kaydi.h"
#include "platform/text/ruler.h"
#include "platform/ui/dialogs.h"
#include "startup/oturum.h"

namespace keys {

OssAnahtarCercevesi::OssAnahtarCercevesi(shell::Kabuk& kabuk)
    : AnahtarCercevesi(sinav::SinavTuru::OSS, kabuk) {
  setObjectName(QStringLiteral("Frame1"));
  Boya(0x000080FF, Qt::black, 9735, 6495);
  const text::RulerLines cetvel = text::Ruler(30);
  const auto& testler = Duzen().testler;
  for (int i = 0; i < int(testler.size()); ++i) {
    const int blok = i / 4;  // part 1, part 2
    // One ruler serves the four boxes below it, so it is added only at the first test of each
    // part.
    if (i % 4 == 0) CetvelEkle(QString(), cetvel.tens, QString(), cetvel.units, 8.25, 1530, 120 + blok * 2040);
    // Test i = 5 is the second of part 2: 600 + 2040 + 360 = 3000.
    const int ust = 600 + blok * 2040 + (i % 4) * 360;
    EtiketEkle(QString(), testler[size_t(i)].baslik, 120, ust + 30, 1335, 255);
    KutuEkle(testler[size_t(i)].kutu, 30, 8.25, 1500, ust, 3300);
    ResimEkle(i, 4860, ust);
  }
  LejantEkle(QString(), 5520, 120, false);
  KitapcikListesiEkle(QStringLiteral("Combo1"), QString(), QString(), 120, 4320);
  DugmeleriEkle(QStringLiteral("Command1"), QStringLiteral("Command2"), QStringLiteral("Çı&kış"), 5760, 4320, true);
}

void OssAnahtarCercevesi::KayittanSonra(const QString& kitapcik, const QStringList& saklanan) {
  // The main save is already done at this point, so a failure only warns that the working row was
  // not written.
  if (!OssCalismaSatiriYaz(Oturum().TabloGecicicevap.get(), Duzen(), kitapcik, saklanan).ok())
    ui::Mesaj(this,
              QStringLiteral("Cevap anahtarı kaydedildi, ancak karnelerin okuduğu geçici cevap satırı yazılamadı."),
              ui::Icon::Warning);
}

}  // namespace keys

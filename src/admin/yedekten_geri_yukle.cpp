#include "admin/yedekten_geri_yukle.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "admin/bakim.h"
#include "admin/dogrulama.h"
#include "admin/dosya_islemleri.h"
#include "platform/ui/dialogs.h"
#include "shell/kabuk.h"
#include "startup/oturum.h"

namespace admin {

namespace {

// The restore itself, the session closed. True when it did everything it was asked (a cancelled
// prompt or a "Hayır" asks nothing); false after a failure, whose message it shows.
bool GeriYukle(shell::Kabuk& kabuk) {
  QWidget* pencere = kabuk.Pencere();
  const std::optional<QString> girilen =
      ui::Dialogs().Input(pencere, QString::fromUtf8(kGeriYukleKlasoruSor), QString(), QString());
  if (!girilen || girilen->isEmpty()) return true;

  const QString programKlasoru = kabuk.Oturum().programKlasoru;
  const QString yedekYolu = YedekKlasoru(*girilen, programKlasoru);
  if (yedekYolu.isEmpty()) {
    ui::Mesaj(pencere, KlasorHataMesaji(kYedekGeriYuklenemedi));
    return false;
  }
  if (!ui::EvetMi(pencere, QString::fromUtf8(kGeriYuklemeSorusu))) return true;

  const QDir yedek(yedekYolu), klasor(programKlasoru);
  for (const VeritabaniDosyasi& v : kVeritabanlari)
    if (!QFileInfo(yedek.filePath(QString::fromUtf8(v.ad))).isFile()) {
      ui::Mesaj(pencere, KlasorHataMesaji(kYedekGeriYuklenemedi));
      return false;
    }

  std::array<Degisim, 2> cift;
  for (size_t i = 0; i < kVeritabanlari.size(); ++i) {
    const QString ad = QString::fromUtf8(kVeritabanlari[i].ad);
    QString onceki = ad;
    onceki.replace(QStringLiteral(".mdb"), QStringLiteral(".onceki.mdb"));
    cift[i] = {klasor.filePath(ad + ".yeni"), klasor.filePath(ad), klasor.filePath(onceki)};
  }
  for (size_t i = 0; i < cift.size(); ++i) {
    const QString ad = QString::fromUtf8(kVeritabanlari[i].ad);
    QString mesaj;
    if (!VeritabaniDosyasiniSil(cift[i].yeni) || !Kopyala(yedek.filePath(ad), cift[i].yeni))
      mesaj = AdimHataMesaji(ad, kYerineKoyma);
    // The copy must pass what start-up will ask of it, or the school could not start again.
    else if (const std::optional<QString> sorun =
                 VeritabaniSorunu(cift[i].yeni, yedek.filePath(ad), kVeritabanlari[i].tur))
      mesaj = AdimHataMesaji(ad, kDogrulama) + ui::SatirSonu + *sorun;
    if (!mesaj.isEmpty()) {
      for (const Degisim& d : cift) VeritabaniDosyasiniSil(d.yeni);
      ui::Mesaj(pencere, mesaj);
      return false;
    }
  }
  const CiftSonucu sonuc = CiftiYerineKoy(programKlasoru, cift, true);
  if (!sonuc.tamam)
    ui::Mesaj(pencere, AdimHataMesaji(QString::fromUtf8(kVeritabanlari[size_t(sonuc.dosya)].ad), sonuc.adim));
  return sonuc.tamam;
}

}  // namespace

void YedektenGeriYukle(shell::Kabuk& kabuk) {
  kabuk.MenuKilitle();
  startup::Oturum& oturum = kabuk.Oturum();
  if (BaskaBaglantiVar(oturum)) {
    ui::Mesaj(kabuk.Pencere(), QString::fromUtf8(kBaskaPenceredeAcik));
    kabuk.DurumYaz(QString::fromUtf8(kGeriYuklemeTamamlanamadi), true);
    kabuk.MenuKilidiAc();
    return;
  }
  kabuk.DurumYaz(QString::fromUtf8(kGeriYukleniyor), true);
  VeritabanlariniKapat(oturum);
  const bool hepsi = GeriYukle(kabuk);
  if (!VeritabanlariniYenidenAc(kabuk)) return;
  kabuk.DurumYaz(QString::fromUtf8(hepsi ? kGeriYuklemeTamamlandi : kGeriYuklemeTamamlanamadi), true);
  kabuk.MenuKilidiAc();
}

}  // namespace admin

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

  // Both folders' swaps cut off earlier are resolved before anything here reads or replaces a pair.
  for (const QString& k : {yedekYolu, programKlasoru})
    if (const std::optional<QString> red = YedekKlasorunuHazirla(k, kYedekGeriYuklenemedi)) {
      ui::Mesaj(pencere, *red);
      return false;
    }
  const QDir yedek(yedekYolu), klasor(programKlasoru);
  for (const VeritabaniDosyasi& v : kVeritabanlari)
    if (!QFileInfo(yedek.filePath(QString::fromUtf8(v.ad))).isFile()) {
      ui::Mesaj(pencere, KlasorHataMesaji(kYedekGeriYuklenemedi));
      return false;
    }

  const std::array<Degisim, 2> cift = startup::CiftAdlari(Saklama::Onceki);
  for (size_t i = 0; i < cift.size(); ++i) {
    const QString ad = QString::fromUtf8(kVeritabanlari[i].ad);
    const QString yeni = klasor.filePath(cift[i].yeni);
    QString mesaj, neden;
    if (!VeritabaniDosyasiniSil(yeni) || !Kopyala(yedek.filePath(ad), yeni, &neden)) {
      mesaj = AdimHataMesaji(ad, kYerineKoyma);
      if (!neden.isEmpty()) mesaj += ui::SatirSonu + neden;
    }
    // The copy must pass what start-up will ask of it, or the school could not start again.
    else if (const std::optional<QString> sorun =
                 VeritabaniSorunu(yeni, yedek.filePath(ad), kVeritabanlari[i].tur))
      mesaj = AdimHataMesaji(ad, kDogrulama) + ui::SatirSonu + *sorun;
    if (!mesaj.isEmpty()) {
      for (const Degisim& d : cift) VeritabaniDosyasiniSil(klasor.filePath(d.yeni));
      ui::Mesaj(pencere, mesaj);
      return false;
    }
  }
  const CiftSonucu sonuc = CiftiYerineKoy(programKlasoru, Saklama::Onceki);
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

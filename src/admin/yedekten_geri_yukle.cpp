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

enum class Sonuc {
  Tamam,   // everything it was asked (a cancelled prompt or a "Hayır" asks nothing)
  Olmadi,  // a failure, whose message it showed; the program folder's pair is as it was
  Durdu,   // the swap's marker stays in the program folder: the pair is not opened before the
           // next start resolves it
};

// The restore itself, the session closed.
Sonuc GeriYukle(shell::Kabuk& kabuk) {
  QWidget* pencere = kabuk.Pencere();
  const std::optional<QString> girilen =
      ui::Dialogs().Input(pencere, QString::fromUtf8(kGeriYukleKlasoruSor), QString(), QString());
  if (!girilen || girilen->isEmpty()) return Sonuc::Tamam;

  const QString programKlasoru = kabuk.Oturum().programKlasoru;
  const QString yedekYolu = YedekKlasoru(*girilen, programKlasoru);
  if (yedekYolu.isEmpty()) {
    ui::Mesaj(pencere, KlasorHataMesaji(kYedekGeriYuklenemedi));
    return Sonuc::Olmadi;
  }
  if (!ui::EvetMi(pencere, QString::fromUtf8(kGeriYuklemeSorusu))) return Sonuc::Tamam;

  // Another program folder is that program's own while it runs: not even its marker is resolved.
  if (const std::optional<QString> red = CalisanProgramKlasoru(yedekYolu, kYedekGeriYuklenemedi)) {
    ui::Mesaj(pencere, *red);
    return Sonuc::Olmadi;
  }
  // Both folders' swaps cut off earlier are resolved before anything here reads or replaces a pair.
  for (const QString& k : {yedekYolu, programKlasoru})
    if (const std::optional<QString> red = YedekKlasorunuHazirla(k, kYedekGeriYuklenemedi)) {
      ui::Mesaj(pencere, *red);
      return Sonuc::Olmadi;
    }
  const QDir yedek(yedekYolu), klasor(programKlasoru);
  for (const VeritabaniDosyasi& v : kVeritabanlari)
    if (!QFileInfo(yedek.filePath(QString::fromUtf8(v.ad))).isFile()) {
      ui::Mesaj(pencere, KlasorHataMesaji(kYedekGeriYuklenemedi));
      return Sonuc::Olmadi;
    }

  CiftNiyeti niyet;
  if (const std::optional<QString> red = DegisimiBaslat(programKlasoru, Saklama::Onceki, niyet)) {
    ui::Mesaj(pencere, *red);
    return Sonuc::Olmadi;
  }
  const QString durduMesaji = QString::fromUtf8(kDegisimSonrakiAcilista);
  const std::array<Degisim, 2> cift = startup::CiftAdlari(Saklama::Onceki);
  for (size_t i = 0; i < cift.size(); ++i) {
    const QString ad = QString::fromUtf8(kVeritabanlari[i].ad);
    const QString yeni = klasor.filePath(cift[i].yeni);
    QString mesaj, neden;
    if (!Kopyala(yedek.filePath(ad), yeni, &neden)) {
      mesaj = AdimHataMesaji(ad, kYerineKoyma);
      if (!neden.isEmpty()) mesaj += ui::SatirSonu + neden;
    }
    // The copy must pass what start-up will ask of it, or the school could not start again.
    else if (const std::optional<QString> sorun =
                 VeritabaniSorunu(yeni, yedek.filePath(ad), kVeritabanlari[i].tur))
      mesaj = AdimHataMesaji(ad, kDogrulama) + ui::SatirSonu + *sorun;
    if (!mesaj.isEmpty()) {
      if (KopyalariBirak(programKlasoru, niyet)) {
        ui::Mesaj(pencere, mesaj);
        return Sonuc::Olmadi;
      }
      ui::Mesaj(pencere, mesaj + ui::SatirSonu + durduMesaji);
      return Sonuc::Durdu;
    }
  }
  const CiftSonucu sonuc = CiftiYerineKoy(programKlasoru, niyet);
  if (sonuc.tamam) return Sonuc::Tamam;
  ui::Mesaj(pencere, sonuc.kayitKaldi ? sonuc.mesaj + ui::SatirSonu + durduMesaji : sonuc.mesaj);
  return sonuc.kayitKaldi ? Sonuc::Durdu : Sonuc::Olmadi;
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
  const Sonuc sonuc = GeriYukle(kabuk);
  if (sonuc == Sonuc::Durdu) {
    // A pair that may be half-changed is never opened: the next start resolves it first.
    kabuk.DurumYaz(QString::fromUtf8(kGeriYuklemeTamamlanamadi), true);
    kabuk.ProgramiBitir();
    return;
  }
  if (!VeritabanlariniYenidenAc(kabuk)) return;
  kabuk.DurumYaz(
      QString::fromUtf8(sonuc == Sonuc::Tamam ? kGeriYuklemeTamamlandi : kGeriYuklemeTamamlanamadi),
      true);
  kabuk.MenuKilidiAc();
}

}  // namespace admin

#include "admin/yedekten_geri_yukle.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "admin/bakim.h"
#include "admin/dogrulama.h"
#include "platform/ui/dialogs.h"
#include "shell/kabuk.h"
#include "startup/oturum.h"

namespace admin {

namespace {

enum class Sonuc {
  Tamam,         // nothing was asked of it: a cancelled prompt or a "Hayır"
  GeriYuklendi,  // the pair now holds the backup
  Olmadi,        // a failure, whose message it showed; the program folder's pair is as it was
  Durdu,         // the swap's record stays in the program folder: the pair is not opened before the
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
    ui::Mesaj(pencere, KullanilamayanKlasorMesaji(*girilen, programKlasoru, kYedekGeriYuklenemedi));
    return Sonuc::Olmadi;
  }
  // Whatever can refuse the restore does so before the user is asked; the backup folder stays
  // locked for reading until the restore ends.
  startup::CiftiDegistirme degisim(yedekYolu, programKlasoru, Saklama::Onceki);
  const std::optional<QString> red = degisim.Denetle(kYedekGeriYuklenemedi);
  for (const QString& bildirim : degisim.Bildirimler()) ui::Mesaj(pencere, bildirim);
  if (red) {
    ui::Mesaj(pencere, *red);
    return Sonuc::Olmadi;
  }
  if (!ui::EvetMi(pencere, QString::fromUtf8(kGeriYuklemeSorusu))) return Sonuc::Tamam;

  // Each source must pass what start-up will ask of it, or the school could not start again.
  const CiftSonucu sonuc = degisim.Degistir(kGeriYukleme, GeriYuklemeDenetimi(yedekYolu));
  if (sonuc.tamam) return Sonuc::GeriYuklendi;
  const QString durduMesaji = QString::fromUtf8(kDegisimSonrakiAcilista);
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
  kabuk.DurumYaz(QString::fromUtf8(sonuc == Sonuc::Olmadi ? kGeriYuklemeTamamlanamadi
                                                          : kGeriYuklemeTamamlandi),
                 true);
  kabuk.MenuKilidiAc();
  // Last, as the exam-number frame it may show locks the menu again.
  if (sonuc == Sonuc::GeriYuklendi) kabuk.VeritabaniDegisti();
}

}  // namespace admin

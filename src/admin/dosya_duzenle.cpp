#include "admin/dosya_duzenle.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <optional>

#include "admin/bakim.h"
#include "admin/dogrulama.h"
#include "platform/db/database.h"
#include "platform/text/system_error.h"
#include "platform/ui/dialogs.h"
#include "shell/kabuk.h"
#include "startup/bakim_adimi.h"
#include "startup/degisim_denetimi.h"
#include "startup/dosya_adimlari.h"
#include "startup/oturum.h"

namespace admin {

namespace {

using startup::kSikistirilanlar;
using startup::Sikistirilan;

startup::Veritabani Turu(const QString& ad) {
  for (const VeritabaniDosyasi& v : kVeritabanlari)
    if (ad == QString::fromUtf8(v.ad)) return v.tur;
  return startup::Veritabani::Ygs;
}

// What the copy into the backup folder did.
enum class Yedek {
  Sorulmadi,  // no folder given, or "Hayır" to writing over the copies there
  Alindi,
  Alinamadi,  // a failure, whose message it showed
};

// Copies both databases into the backup folder `girilen`, both or neither; `klasor` gets the
// folder it wrote into.
Yedek YedegeKopyala(shell::Kabuk& kabuk, const QString& girilen, QString* klasor) {
  QWidget* pencere = kabuk.Pencere();
  const QString programKlasoru = kabuk.Oturum().programKlasoru;
  const QString klasorYolu = YedekKlasoru(girilen, programKlasoru);
  if (klasorYolu.isEmpty()) {
    ui::Mesaj(pencere, KullanilamayanKlasorMesaji(girilen, programKlasoru, kYedekAlinamadi));
    return Yedek::Alinamadi;
  }
  // Whatever can refuse the copy does so before the user is asked; the backup folder stays
  // locked until the copy ends.
  startup::CiftiDegistirme degisim(programKlasoru, klasorYolu, Saklama::Eski);
  const std::optional<QString> red = degisim.Denetle(kYedekAlinamadi);
  for (const QString& bildirim : degisim.Bildirimler()) ui::Mesaj(pencere, bildirim);
  if (red) {
    ui::Mesaj(pencere, *red);
    return Yedek::Alinamadi;
  }
  const QDir k(klasorYolu);
  bool varOlan = false;
  for (const VeritabaniDosyasi& v : kVeritabanlari)
    varOlan = varOlan || QFileInfo::exists(k.filePath(QString::fromUtf8(v.ad)));
  if (varOlan && !ui::EvetMi(pencere, QString::fromUtf8(kYedekUzerineYaz))) return Yedek::Sorulmadi;

  const CiftSonucu sonuc = degisim.Degistir(kYedekleme, YedeklemeDenetimi());
  if (!sonuc.tamam) {
    const QString kalanMesaji = QString::fromUtf8(kYedekteDegisimKaldi);
    ui::Mesaj(pencere, sonuc.kayitKaldi ? sonuc.mesaj + ui::SatirSonu + kalanMesaji : sonuc.mesaj);
    return Yedek::Alinamadi;
  }
  *klasor = klasorYolu;
  return Yedek::Alindi;
}

}  // namespace

startup::SikistirmaSonucu VeritabaniSikistir(const QString& klasor, const Sikistirilan& s) {
  const startup::Veritabani tur = Turu(QString::fromUtf8(s.ad));
  return startup::Sikistir(
      klasor, s,
      [tur](db::Database& veritabani, const QString& hedef, QString* neden) -> const char* {
        // Another program that writes between the count and the copy leaves them apart.
        const std::optional<int> surum = veritabani.DataVersion();
        std::optional<TabloSayilari> sayilar = TabloSayilariniOku(veritabani);
        if (!sayilar ||
            !startup::AdimGecer(startup::BakimAdimi::SikistirmaOncesi, veritabani.Path()))
          return kSikistirma;
        if (const db::Status c = veritabani.CompactTo(hedef); !c) {
          *neden = c.message();
          return kSikistirma;
        }
        if (!startup::DosyayiEsitle(hedef)) {
          *neden =
              QStringLiteral("%1: %2").arg(startup::Yerel(hedef), text::SystemErrorText(errno));
          return kSikistirma;
        }
        if (!startup::AdimGecer(startup::BakimAdimi::SikistirmaSonrasi, hedef)) return kSikistirma;
        if (const std::optional<QString> sorun =
                VeritabaniSorunu(hedef, startup::Yerel(hedef), tur, &*sayilar)) {
          *neden = !surum || veritabani.DataVersion() != surum
                       ? startup::SikistirirkenYazildiMesaji(veritabani.Path())
                       : *sorun;
          return kDogrulama;
        }
        if (!startup::AdimGecer(startup::BakimAdimi::DogrulamaSonrasi, hedef)) return kDogrulama;
        return nullptr;
      });
}

void DosyaDuzenle(shell::Kabuk& kabuk) {
  kabuk.MenuKilitle();
  startup::Oturum& oturum = kabuk.Oturum();
  const auto reddet = [&kabuk](const QString& mesaj) {
    ui::Mesaj(kabuk.Pencere(), mesaj);
    kabuk.DurumYaz(QString::fromUtf8(kDuzenlemeTamamlanamadi), true);
    kabuk.MenuKilidiAc();
  };
  if (BaskaBaglantiVar(oturum)) return reddet(QString::fromUtf8(kBaskaPenceredeAcik));
  QStringList dosyalar;
  for (const Sikistirilan& s : kSikistirilanlar)
    dosyalar << QString::fromUtf8(s.ad) << QString::fromUtf8(s.yedekAdi);
  if (const std::optional<QString> acik =
          startup::BaskaProgramdaAcik(oturum.programKlasoru, dosyalar))
    return reddet(BaskaProgramdaAcikMesaji(*acik));
  // Both databases' names are looked at before the first is compacted: a refusal touches nothing.
  if (const std::optional<QString> red = startup::SikistirmaAdlariniHazirla(oturum.programKlasoru))
    return reddet(*red);
  kabuk.DurumYaz(QString::fromUtf8(kDuzenlemeYapiliyor), true);
  VeritabanlariniKapat(oturum);

  bool hepsi = true;
  for (const Sikistirilan& s : kSikistirilanlar) {
    const startup::SikistirmaSonucu sonuc = VeritabaniSikistir(oturum.programKlasoru, s);
    if (!sonuc.tamam) {
      hepsi = false;
      ui::Mesaj(kabuk.Pencere(), sonuc.mesaj);
    }
  }

  const std::optional<QString> girilen = ui::Dialogs().Input(
      kabuk.Pencere(), QString::fromUtf8(kYedekKlasoruSor), QString(), QString());
  QString yedekKlasoru;
  const Yedek yedek = girilen && !girilen->isEmpty() ? YedegeKopyala(kabuk, *girilen, &yedekKlasoru)
                                                     : Yedek::Sorulmadi;

  if (!VeritabanlariniYenidenAc(kabuk)) return;
  // The line says what the messages said: compacted files are compacted, whatever the copy did;
  // after a compaction that failed, whether the backup folder got a new backup all the same.
  QString durum;
  if (hepsi) {
    durum =
        QString::fromUtf8(yedek == Yedek::Alinamadi ? kDuzenlendiYedekYok : kDuzenlemeTamamlandi);
  } else if (yedek == Yedek::Alindi) {
    const QString klasor = startup::Yerel(yedekKlasoru);
    ui::Mesaj(kabuk.Pencere(), QString::fromUtf8(kYedeklendi).arg(klasor), ui::Icon::Information);
    durum = QString::fromUtf8(kDuzenlenemediYedekAlindi).arg(klasor);
  } else {
    durum = QString::fromUtf8(yedek == Yedek::Alinamadi ? kDuzenlenemediYedekYok
                                                        : kDuzenlemeTamamlanamadi);
  }
  kabuk.DurumYaz(durum, true);
  kabuk.MenuKilidiAc();
}

}  // namespace admin

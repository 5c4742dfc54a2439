#include "admin/dosya_duzenle.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "admin/bakim.h"
#include "admin/dogrulama.h"
#include "platform/db/database.h"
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

// Copies both databases to the backup folder `girilen`: both copies complete and verified under
// temporary names, then both renamed into place. False after a failure, whose message it shows.
bool YedegeKopyala(shell::Kabuk& kabuk, const QString& girilen) {
  QWidget* pencere = kabuk.Pencere();
  const QString programKlasoru = kabuk.Oturum().programKlasoru;
  const QString klasorYolu = YedekKlasoru(girilen, programKlasoru);
  if (klasorYolu.isEmpty()) {
    ui::Mesaj(pencere, KlasorHataMesaji(kYedekAlinamadi));
    return false;
  }
  // Whatever can refuse the copy does so before the user is asked.
  if (const std::optional<QString> red =
          DegisimReddi(programKlasoru, klasorYolu, Saklama::Eski, kYedekAlinamadi)) {
    ui::Mesaj(pencere, *red);
    return false;
  }
  const QDir klasor(klasorYolu);
  bool varOlan = false;
  for (const VeritabaniDosyasi& v : kVeritabanlari)
    varOlan = varOlan || QFileInfo::exists(klasor.filePath(QString::fromUtf8(v.ad)));
  if (varOlan && !ui::EvetMi(pencere, QString::fromUtf8(kYedekUzerineYaz))) return true;

  // The marker lives beside the pair it swaps: a start of the program never waits on this drive.
  const auto denetim = [](size_t i, const QString& yeni) -> std::optional<QString> {
    if (VeritabaniSaglam(yeni, kVeritabanlari[i].tur)) return std::nullopt;
    return QString();
  };
  const CiftSonucu sonuc =
      startup::CiftiDegistir(programKlasoru, klasorYolu, Saklama::Eski, kYedekleme, denetim);
  if (!sonuc.tamam) {
    const QString kalanMesaji = QString::fromUtf8(kYedekteDegisimKaldi);
    ui::Mesaj(pencere, sonuc.kayitKaldi ? sonuc.mesaj + ui::SatirSonu + kalanMesaji : sonuc.mesaj);
  }
  return sonuc.tamam;
}

}  // namespace

startup::SikistirmaSonucu VeritabaniSikistir(const QString& klasor, const Sikistirilan& s) {
  const startup::Veritabani tur = Turu(QString::fromUtf8(s.ad));
  return startup::Sikistir(
      klasor, s, [tur](const QString& kaynak, const QString& hedef) -> const char* {
        TabloSayilari sayilar;
        {
          std::unique_ptr<db::Database> veritabani = db::Database::Open(kaynak);
          if (!veritabani) return kSikistirma;
          std::optional<TabloSayilari> okunan = TabloSayilariniOku(*veritabani);
          if (!okunan || !startup::AdimGecer(startup::BakimAdimi::SikistirmaOncesi, kaynak) ||
              !veritabani->CompactTo(hedef).ok())
            return kSikistirma;
          sayilar = std::move(*okunan);
        }
        if (!startup::DosyayiEsitle(hedef) ||
            !startup::AdimGecer(startup::BakimAdimi::SikistirmaSonrasi, hedef))
          return kSikistirma;
        if (!VeritabaniSaglam(hedef, tur, &sayilar) ||
            !startup::AdimGecer(startup::BakimAdimi::DogrulamaSonrasi, hedef))
          return kDogrulama;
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

  bool hepsi = true, yedek = true;
  for (const Sikistirilan& s : kSikistirilanlar) {
    const startup::SikistirmaSonucu sonuc = VeritabaniSikistir(oturum.programKlasoru, s);
    if (!sonuc.tamam) {
      hepsi = false;
      ui::Mesaj(kabuk.Pencere(), sonuc.mesaj);
    }
  }

  const std::optional<QString> girilen = ui::Dialogs().Input(
      kabuk.Pencere(), QString::fromUtf8(kYedekKlasoruSor), QString(), QString());
  if (girilen && !girilen->isEmpty() && !YedegeKopyala(kabuk, *girilen)) yedek = false;

  if (!VeritabanlariniYenidenAc(kabuk)) return;
  // The line says what the messages said: compacted files are compacted, whatever the copy did.
  const char* durum = !hepsi  ? kDuzenlemeTamamlanamadi
                      : yedek ? kDuzenlemeTamamlandi
                              : kDuzenlendiYedekYok;
  kabuk.DurumYaz(QString::fromUtf8(durum), true);
  kabuk.MenuKilidiAc();
}

}  // namespace admin

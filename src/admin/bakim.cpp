#include "admin/bakim.h"

#include <QDir>
#include <QFileInfo>

#include "admin/bakim_adimi.h"
#include "admin/dosya_islemleri.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "shell/kabuk.h"
#include "startup/baslat.h"
#include "startup/oturum.h"

namespace admin {

namespace {

// Keeps `hedef` as `saklanan` through a temporary second name, so an older `saklanan` stays
// whole until its replacement is.
bool Sakla(const QString& hedef, const QString& saklanan) {
  const QString gecici = saklanan + QStringLiteral(".yeni");
  if (!VeritabaniDosyasiniSil(gecici)) return false;
  if (IkinciAd(hedef, gecici) && YerineKoy(gecici, saklanan)) return true;
  VeritabaniDosyasiniSil(gecici);
  return false;
}

}  // namespace

bool BaskaBaglantiVar(const startup::Oturum& oturum) {
  const QDir klasor(oturum.programKlasoru);
  for (const VeritabaniDosyasi& v : kVeritabanlari) {
    const db::Database* kendi =
        v.tur == startup::Veritabani::Ygs ? oturum.VeriTabaniYgs.get() : oturum.VeriTabaniDbs.get();
    if (db::Database::OpenConnections(klasor.filePath(QString::fromUtf8(v.ad))) > (kendi ? 1 : 0))
      return true;
  }
  return false;
}

void VeritabanlariniKapat(startup::Oturum& oturum) {
  oturum.KayitKumeleriniKapat();
  oturum.VeriTabaniYgs.reset();
  oturum.VeriTabaniDbs.reset();
}

bool VeritabanlariniYenidenAc(shell::Kabuk& kabuk) {
  startup::Oturum& oturum = kabuk.Oturum();
  const startup::BaslangicSonucu sonuc = startup::VeritabanlariniAc(oturum);
  if (sonuc.tamam) return true;
  ui::Mesaj(kabuk.Pencere(), sonuc.Mesaj());
  kabuk.ProgramiBitir();
  return false;
}

QString KlasorHataMesaji(const char* kapanis) {
  return QStringList{QStringLiteral("Bir hata oluştu. Muhtemel sebepler:"),
                     QStringLiteral("1 - Sürücü hazır değil ya da dolu olabilir"),
                     QStringLiteral("2 - Girmiş olduğunuz klasör adı yanlış olabilir"),
                     QString::fromUtf8(kapanis)}
      .join(ui::SatirSonu);
}

QString AdimHataMesaji(const QString& dosya, const char* adim) {
  return QStringLiteral("%1: %2 başarısız. Dosya olduğu gibi bırakıldı.").arg(dosya, QString::fromUtf8(adim));
}

QString YedekKlasoru(const QString& girilen, const QString& programKlasoru) {
  const QFileInfo klasor(QDir(programKlasoru).filePath(girilen));
  if (!klasor.isDir()) return QString();
  const QString yol = klasor.canonicalFilePath();
  if (yol.isEmpty() || yol == QFileInfo(programKlasoru).canonicalFilePath()) return QString();
  return yol;
}

CiftSonucu CiftiYerineKoy(const QString& programKlasoru, const std::array<Degisim, 2>& cift, bool saklananKalsin) {
  startup::CiftNiyeti niyet{cift, {}, saklananKalsin, false};
  for (size_t i = 0; i < cift.size(); ++i) niyet.vardi[i] = QFileInfo::exists(cift[i].hedef);
  // After a failure the kept files are only second names of the live pair, which is as it was:
  // they go, so that no file beside the pair changes along with it. The marker goes first; while
  // it stays, the leftovers stay too, since the next start reads a missing `yeni` as renamed.
  auto birak = [&](int dosya, const char* adim) {
    if (startup::NiyetiSil(programKlasoru))
      for (const Degisim& d : cift) {
        VeritabaniDosyasiniSil(d.yeni);
        VeritabaniDosyasiniSil(d.saklanan);
      }
    return CiftSonucu{false, dosya, adim};
  };
  if (!startup::NiyetiYaz(programKlasoru, niyet)) return birak(0, kYedekleme);

  for (int i = 0; i < 2; ++i) {
    if (niyet.vardi[i] ? !Sakla(cift[i].hedef, cift[i].saklanan) : !VeritabaniDosyasiniSil(cift[i].saklanan))
      return birak(i, kYedekleme);
  }
  if (!AdimGecer(BakimAdimi::OncekilerKonduktan, cift[0].hedef) || !YerineKoy(cift[0].yeni, cift[0].hedef))
    return birak(0, kYerineKoyma);
  if (!AdimGecer(BakimAdimi::CiftArasi, cift[1].hedef) || !YerineKoy(cift[1].yeni, cift[1].hedef)) {
    // The first one is new already: put the old one back, or take the new one away again. The
    // marker says so first, or the next start would read the gone `yeni` as a swap to finish.
    // Without either, the marker left says "finish", which the next start then does.
    niyet.geriAliniyor = true;
    if (!startup::NiyetiYaz(programKlasoru, niyet) && !startup::NiyetiSil(programKlasoru))
      return CiftSonucu{false, 1, kYerineKoyma};
    const bool geriKondu =
        niyet.vardi[0] ? YerineKoy(cift[0].saklanan, cift[0].hedef) : VeritabaniDosyasiniSil(cift[0].hedef);
    if (!geriKondu) return CiftSonucu{false, 1, kYerineKoyma};  // the kept file is all there is
    return birak(1, kYerineKoyma);
  }
  if (!saklananKalsin)
    for (const Degisim& d : cift) VeritabaniDosyasiniSil(d.saklanan);
  startup::NiyetiSil(programKlasoru);
  return {};
}

}  // namespace admin

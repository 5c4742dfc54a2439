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

CiftSonucu CiftiYerineKoy(const QString& klasor, Saklama saklama) {
  const QDir k(klasor);
  const std::array<Degisim, 2> adlar = startup::CiftAdlari(saklama);
  struct Yollar {
    QString yeni, hedef, ikinci;  // `ikinci`: the current file's second name, kept if all goes well
  };
  std::array<Yollar, 2> y;
  startup::CiftNiyeti niyet{saklama, {}, false};
  for (size_t i = 0; i < y.size(); ++i) {
    y[i] = {k.filePath(adlar[i].yeni), k.filePath(adlar[i].hedef),
            k.filePath(adlar[i].saklanan + ".yeni")};
    niyet.vardi[i] = QFileInfo::exists(y[i].hedef);
  }
  // After a failure only what this run made goes; the kept pair of the swap before stays. The
  // marker goes first: while it stays, the leftovers stay too, since a start reads a missing
  // `yeni` as renamed.
  auto birak = [&](int dosya, const char* adim) {
    if (startup::NiyetiSil(klasor)) startup::DegisimArtiklariniSil(klasor);
    return CiftSonucu{false, dosya, adim};
  };
  if (!startup::NiyetiYaz(klasor, niyet)) return birak(0, kYedekleme);

  for (int i = 0; i < 2; ++i) {
    const Yollar& d = y[size_t(i)];
    if (niyet.vardi[size_t(i)] &&
        (!VeritabaniDosyasiniSil(d.ikinci) || !IkinciAd(d.hedef, d.ikinci)))
      return birak(i, kYedekleme);
  }
  if (!AdimGecer(BakimAdimi::OncekilerKonduktan, y[0].hedef) || !YerineKoy(y[0].yeni, y[0].hedef))
    return birak(0, kYerineKoyma);
  if (!AdimGecer(BakimAdimi::CiftArasi, y[1].hedef) || !YerineKoy(y[1].yeni, y[1].hedef)) {
    // The first one is new already: put the old one back, or take the new one away again. The
    // marker says so first, or the next start would read the gone `yeni` as a swap to finish.
    // Without either, the marker left says "finish", which the next start then does.
    niyet.geriAliniyor = true;
    if (!startup::NiyetiYaz(klasor, niyet) && !startup::NiyetiSil(klasor))
      return CiftSonucu{false, 1, kYerineKoyma};
    const bool geriKondu =
        niyet.vardi[0] ? YerineKoy(y[0].ikinci, y[0].hedef) : VeritabaniDosyasiniSil(y[0].hedef);
    if (!geriKondu) return CiftSonucu{false, 1, kYerineKoyma};  // the second name is all there is
    return birak(1, kYerineKoyma);
  }
  // The pair is new. Kept files that cannot take their names yet keep the marker, and the next
  // start puts them in place.
  startup::CiftiTamamla(klasor, niyet);
  return {};
}

std::optional<QString> YedekKlasorunuHazirla(const QString& klasor, const char* kapanis) {
  const db::Status s = startup::YarimKalanDegisimiBitir(klasor);
  if (s) return std::nullopt;
  return s.message() + ui::SatirSonu + QString::fromUtf8(kapanis);
}

}  // namespace admin

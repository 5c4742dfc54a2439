#include "startup/sikistirma.h"

#include <QDir>
#include <QStringList>
#include <cerrno>
#include <limits>
#include <memory>

#include "platform/db/backup.h"
#include "platform/db/database.h"
#include "platform/text/system_error.h"
#include "startup/bakim_adimi.h"
#include "startup/degisim_denetimi.h"
#include "startup/degisim_mesajlari.h"
#include "startup/dosya_adimlari.h"
#include "startup/kayit_dosyasi.h"

namespace startup {

namespace {

// The record a compaction writes before it makes any of its names: the database, then the names,
// one a line; the previous copy among them when there is none yet.
QByteArray KayitMetni(const Sikistirilan& s, bool yedekYok) {
  QByteArray metin = QByteArrayLiteral("sikistirma\n") + s.ad + '\n' + kSikistirilmis + '\n';
  if (yedekYok) metin += QByteArray(s.yedekAdi) + '\n';
  return metin;
}

QString KayitYolu(const QString& klasor) {
  return QDir(klasor).filePath(QString::fromLatin1(kSikistirmaKaydi));
}

// One database's files during its compaction.
struct Yollar {
  QString canli, sikistirilmis, yedek;
  Yollar(const QString& klasor, const Sikistirilan& s)
      : canli(QDir(klasor).filePath(QString::fromUtf8(s.ad))),
        sikistirilmis(QDir(klasor).filePath(QString::fromUtf8(kSikistirilmis))),
        yedek(QDir(klasor).filePath(QString::fromUtf8(s.yedekAdi))) {}
};

// What a record's run made and left: the compacted copy, and a previous copy it made that never
// got its content; then the record. True when all of it is gone; else false with errno set to
// the first removal's reason.
bool KaydinDosyalariniSil(const QString& klasor, const Sikistirilan& s, bool yedekYok) {
  const Yollar y(klasor, s);
  int hata = 0;
  const auto silindi = [&hata](bool tamam) {
    if (!tamam && hata == 0) hata = errno ? errno : EIO;
    return tamam;
  };
  bool tamam = silindi(VeritabaniDosyasiniSil(y.sikistirilmis));
  if (yedekYok && Var(y.yedek)) {
    const std::optional<db::Mark> m = db::ReadMark(y.yedek);
    if (m && !m->database && !m->foreign) tamam = silindi(VeritabaniDosyasiniSil(y.yedek)) && tamam;
  }
  tamam = tamam && silindi(KaydiSil(KayitYolu(klasor)));
  if (!tamam) errno = hata;
  return tamam;
}

}  // namespace

std::optional<QString> SikistirmaAdlariniHazirla(const QString& klasor) {
  const QString kayit = KayitYolu(klasor);
  struct Kaydedilen {
    const Sikistirilan* s = nullptr;
    bool yedekYok = false;
  };
  const auto kaydinMetni = [](const QByteArray& metin) {
    for (const Sikistirilan& s : kSikistirilanlar)
      for (bool yedekYok : {false, true})
        if (metin == KayitMetni(s, yedekYok)) return Kaydedilen{&s, yedekYok};
    return Kaydedilen{};
  };
  Kaydedilen kaydedilen;
  if (Var(kayit)) {
    QString neden;  // a record that cannot be read is none of ours either
    const std::optional<QByteArray> metin = KaydiOku(kayit, neden);
    if (metin) kaydedilen = kaydinMetni(*metin);
    if (!kaydedilen.s) return AdRed(kayit);
  }
  // A temporary record cut off anywhere is a beginning of one of ours.
  const auto basi = [](const QByteArray& metin) {
    for (const Sikistirilan& s : kSikistirilanlar)
      for (bool yedekYok : {false, true})
        if (KaydinBasi(metin, KayitMetni(s, yedekYok))) return true;
    return false;
  };
  if (std::optional<QString> red = GeciciAdRed(kayit, basi)) return red;
  // The run the record is of was cut off: what it made goes. The live file and its previous copy
  // are each whole, whichever step it stopped at.
  if (kaydedilen.s && !KaydinDosyalariniSil(klasor, *kaydedilen.s, kaydedilen.yedekYok))
    return Satirlar({AdimHataMesaji(QString::fromUtf8(kaydedilen.s->ad), kSikistirma),
                     text::SystemErrorText(errno)});
  if (std::optional<QString> red = AlinmisAd(klasor, {QString::fromUtf8(kSikistirilmis)}))
    return red;
  // A previous copy is written through SQLite.
  for (const Sikistirilan& s : kSikistirilanlar)
    if (std::optional<QString> red = YazilacakAdRed(Yollar(klasor, s).yedek)) return red;
  return std::nullopt;
}

QString SikistirirkenYazildiMesaji(const QString& yol) {
  return QStringLiteral(
             "%1 sıkıştırılırken başka bir program ona yazdı; lütfen o programı kapatıp yeniden "
             "deneyiniz.")
      .arg(Yerel(yol));
}

SikistirmaSonucu Sikistir(const QString& klasor, const Sikistirilan& s,
                          const Sikistirici& sikistirici) {
  const QString ad = QString::fromUtf8(s.ad), yedekAdi = QString::fromUtf8(s.yedekAdi);
  const Yollar y(klasor, s);
  // The disk's reason names the database, not the copy or journal the compaction wrote for it,
  // a check's too (the copy could not be opened for want of room); a check's other reasons are
  // about the copy itself and keep its name.
  const auto basarisiz = [&](const char* adim, const QString& neden = QString()) {
    return SikistirmaSonucu{
        false, Satirlar({AdimHataMesaji(ad, adim), BilinenAdla(neden, y.sikistirilmis, y.canli)})};
  };
  if (const std::optional<QString> red = SikistirmaAdlariniHazirla(klasor))
    return basarisiz(kSikistirma, *red);
  const bool yedekYok = !Var(y.yedek);
  // Written before the first of its names is made: only this record tells the next run that the
  // files under them are this run's, whatever step the run is cut off at. Its failure names the
  // database, with the system's reason alone: the record is no file the user knows. Nothing is
  // made yet: a record that reached its name all the same goes again.
  if (QString neden; !KaydiYaz(KayitYolu(klasor), KayitMetni(s, yedekYok), &neden)) {
    if (Var(KayitYolu(klasor))) KaydiSil(KayitYolu(klasor));
    return basarisiz(kSikistirma, neden);
  }

  std::unique_ptr<db::Database> canli, sikistirilmis;
  std::unique_ptr<db::Backup> kopya;
  // Before the live file is written: everything this run holds is let go, which rolls back what
  // it has not committed, then what it made goes.
  const auto birak = [&](const char* adim, const QString& neden = QString()) {
    kopya.reset();
    sikistirilmis.reset();
    canli.reset();
    KaydinDosyalariniSil(klasor, s, yedekYok);
    return basarisiz(adim, neden);
  };

  db::Status durum;
  canli = db::Database::Open(y.canli, &durum);
  if (!canli) return birak(kSikistirma, durum.message());
  const std::optional<int> surum = canli->DataVersion();
  QString neden;
  if (const char* adim = sikistirici(*canli, y.sikistirilmis, &neden)) return birak(adim, neden);
  sikistirilmis = db::Database::OpenSnapshot(y.sikistirilmis, &durum);
  if (!sikistirilmis) return birak(kSikistirma, durum.message());

  // The live file's lock, then a look whether another program committed to it since its copy
  // was taken: its rows would be lost in the copy. From here on what it writes waits.
  kopya = db::Backup::Begin(*sikistirilmis, y.canli, &durum);
  if (!kopya) return birak(kYerineKoyma, durum.message());
  if (!surum || canli->DataVersion() != surum)
    return birak(kYerineKoyma, SikistirirkenYazildiMesaji(y.canli));
  canli.reset();
  if (!AdimGecer(BakimAdimi::CanliOncesi, y.canli)) return birak(kYerineKoyma);
  if (db::Status k = SayfalariYaz(*kopya); !k) return birak(kYerineKoyma, k.message());
  // A commit that fails leaves the live file with the same rows, compacted or not.
  if (db::Status k = kopya->Commit(); !k) return birak(kYerineKoyma, k.message());
  kopya.reset();

  // The previous copy last: until now the old one is as it was.
  const auto yedeksiz = [&](const QString& neden) {
    sikistirilmis.reset();
    KaydinDosyalariniSil(klasor, s, yedekYok);
    const QString yazilamadi =
        yedekYok ? QStringLiteral("%1 sıkıştırıldı, ancak önceki kopyası %2 yazılamadı.")
                 : QStringLiteral(
                       "%1 sıkıştırıldı, ancak önceki kopyası %2 yazılamadı; %2 bir "
                       "önceki Dosya Düzenleme'deki hâlinde kaldı.");
    return SikistirmaSonucu{false, Satirlar({yazilamadi.arg(ad, yedekAdi), neden})};
  };
  if (!AdimGecer(BakimAdimi::OncekiKopyaOncesi, y.yedek)) return yedeksiz(QString());
  kopya = db::Backup::Begin(*sikistirilmis, y.yedek, &durum);
  if (!kopya) return yedeksiz(durum.message());
  db::Status k = SayfalariYaz(*kopya);
  if (k) k = kopya->Commit();
  kopya.reset();
  if (!k) return yedeksiz(k.message());
  sikistirilmis.reset();

  // The record gone but not on the disk: after a power cut the next run only removes the
  // compacted copy again.
  if (!VeritabaniDosyasiniSil(y.sikistirilmis) || !KaydiSil(KayitYolu(klasor)))
    return {false, Satirlar({QStringLiteral("%1 sıkıştırıldı ve önceki hâli %2 dosyasına yazıldı.")
                                 .arg(ad, yedekAdi),
                             DiskeYazilamadiMesaji(klasor, text::SystemErrorText(errno))})};
  return {};
}

}  // namespace startup

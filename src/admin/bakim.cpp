#include "admin/bakim.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "admin/bakim_adimi.h"
#include "admin/dosya_islemleri.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "shell/kabuk.h"
#include "startup/baska_surecte_acik.h"
#include "startup/baslat.h"
#include "startup/klasor_kilidi.h"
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

namespace {

QString Satirlar(const QStringList& satirlar) { return satirlar.join(ui::SatirSonu); }

QString Yerel(const QString& yol) { return QDir::toNativeSeparators(yol); }

QString Ad(size_t i) { return QString::fromUtf8(kVeritabanlari[i].ad); }

// A database file and the journal files SQLite keeps beside it.
QStringList Gunlukleriyle(const QString& yol) {
  return {yol, yol + QStringLiteral("-wal"), yol + QStringLiteral("-shm")};
}

// Whether anything bears the name, a link that leads nowhere too; and whether it is a plain file.
bool Var(const QString& yol, bool* duz = nullptr) {
  struct stat bilgi {};
  if (::lstat(QFile::encodeName(yol).constData(), &bilgi) != 0) return false;
  if (duz) *duz = S_ISREG(bilgi.st_mode);
  return true;
}

// What each file the swap acts on holds now: the current `hedef` and a restore's earlier kept
// file. False, with the message, when one of them cannot be read.
bool Izle(const QString& klasor, CiftNiyeti& niyet, QString& red) {
  const std::array<Degisim, 2> adlar = startup::CiftAdlari(niyet.saklama);
  const QDir k(klasor);
  for (size_t i = 0; i < adlar.size(); ++i) {
    for (auto [ad, iz] : {std::pair{adlar[i].hedef, &niyet.dosyalar[i].hedef},
                          std::pair{adlar[i].saklanan, &niyet.dosyalar[i].saklanan}}) {
      iz->reset();
      if (ad.isEmpty() || !Var(k.filePath(ad))) continue;
      QString neden;
      *iz = startup::IziniAl(k.filePath(ad), &neden);
      if (!*iz) {
        red = Satirlar({AdimHataMesaji(ad, kYedekleme), neden});
        return false;
      }
    }
  }
  return true;
}

// The files a swap replaces, whose journals are looked at with them.
QStringList Degisenler(Saklama saklama) {
  QStringList adlar;
  for (const Degisim& d : startup::CiftAdlari(saklama)) {
    adlar << d.hedef;
    if (!d.saklanan.isEmpty()) adlar << d.saklanan;
  }
  return adlar;
}

// "The pair may be half-changed": the second new file could not take its name and the first one's
// old file could not go back. Which file holds what, every copy kept.
QString YarimCiftMesaji(const QString& klasor, const CiftNiyeti& niyet) {
  const std::array<Degisim, 2> adlar = startup::CiftAdlari(niyet.saklama);
  QStringList s{
      QStringLiteral("%1 yerine konamadı ve %2 eski hâline döndürülemedi.").arg(Ad(1), Ad(0)),
      QStringLiteral("%1 klasöründeki ygs.mdb ile dbs.mdb yarı yarıya değiştirilmiş olabilir:")
          .arg(Yerel(klasor)),
      QStringLiteral("%1: yerine konan yeni dosya").arg(adlar[0].hedef)};
  if (niyet.dosyalar[0].hedef)
    s << QStringLiteral("%1: %2 dosyasının eski hâli").arg(adlar[0].ikinci, adlar[0].hedef);
  if (niyet.dosyalar[1].hedef) s << QStringLiteral("%1: eski hâli, değişmedi").arg(adlar[1].hedef);
  s << QStringLiteral("%1: yerine konamayan yeni dosya").arg(adlar[1].yeni)
    << QStringLiteral("Hiçbir dosya silinmedi.");
  return Satirlar(s);
}

// The second line of both refusals of a name the swap needs.
QString AdiKaldirin() {
  return QStringLiteral(
      "Dosya değişimi bu adı kullanır; onu kaldırıp yeniden deneyiniz. "
      "Hiçbir dosyaya dokunulmadı.");
}

}  // namespace

QString BaskaProgramdaAcikMesaji(const QString& yol) {
  return Satirlar({QStringLiteral("%1 dosyası başka bir programda açık.").arg(Yerel(yol)),
                   QStringLiteral("Lütfen o programı kapatıp yeniden deneyiniz; hiçbir dosyaya "
                                  "dokunulmadı.")});
}

QString DuzDosyaDegilMesaji(const QString& yol) {
  return Satirlar({QStringLiteral("%1 adını düz bir dosya değil, bir klasör, kısayol ya da özel "
                                  "bir dosya taşıyor.")
                       .arg(Yerel(yol)),
                   AdiKaldirin()});
}

QString AdKullanimdaMesaji(const QString& yol) {
  return Satirlar({QStringLiteral("%1 dosyası zaten var ve onu bu programın yaptığını gösteren "
                                  "bir kayıt yok.")
                       .arg(Yerel(yol)),
                   AdiKaldirin()});
}

QString GunlukKatilamadiMesaji(const QString& yol) {
  return Satirlar({QStringLiteral("%1 dosyasının yanındaki günlük dosyası (-wal, -shm) "
                                  "veritabanına katılamadı.")
                       .arg(Yerel(yol)),
                   QStringLiteral("Hiçbir dosyaya dokunulmadı.")});
}

QString KlasordeProgramAcikMesaji(const QString& klasor) {
  return Satirlar({QStringLiteral("%1 klasöründe program şu anda açık.").arg(Yerel(klasor)),
                   QStringLiteral("Lütfen önce o programı kapatınız; bu klasördeki dosyalara "
                                  "dokunulmadı.")});
}

std::optional<QString> CalisanProgramKlasoru(const QString& klasor, const char* kapanis) {
  if (!startup::KilitTutuluyor(klasor)) return std::nullopt;
  return KlasordeProgramAcikMesaji(klasor) + ui::SatirSonu + QString::fromUtf8(kapanis);
}

std::optional<QString> BaskaProgramdaAcik(const QString& klasor, const QStringList& adlar) {
  QStringList yollar;
  for (const QString& ad : adlar) yollar << Gunlukleriyle(QDir(klasor).filePath(ad));
  return startup::BaskaSurecteAcik(yollar);
}

std::optional<QString> AlinmisAd(const QString& klasor, const QStringList& adlar) {
  for (const QString& ad : adlar)
    for (const QString& yol : Gunlukleriyle(QDir(klasor).filePath(ad))) {
      bool duz = false;
      if (Var(yol, &duz)) return duz ? AdKullanimdaMesaji(yol) : DuzDosyaDegilMesaji(yol);
    }
  return std::nullopt;
}

std::optional<QString> DegisimiBaslat(const QString& klasor, Saklama saklama, CiftNiyeti& niyet) {
  const QDir k(klasor);
  niyet = CiftNiyeti{saklama, startup::Evre::Kopya, {}};
  const std::array<Degisim, 2> adlar = startup::CiftAdlari(saklama);
  // What the swap replaces holds a plain file or nothing; what it makes its files under is free,
  // journals too (a stray one would be read into the copy when it is checked).
  for (const Degisim& d : adlar) {
    for (const QString& ad : {d.hedef, d.saklanan}) {
      bool duz = false;
      if (ad.isEmpty()) continue;
      if (Var(k.filePath(ad), &duz) && !duz) return DuzDosyaDegilMesaji(k.filePath(ad));
      if (!Var(k.filePath(ad)))
        for (const QString& yol : Gunlukleriyle(k.filePath(ad)).mid(1))
          if (Var(yol)) return AdKullanimdaMesaji(yol);
    }
    if (const std::optional<QString> red = AlinmisAd(klasor, {d.yeni, d.ikinci})) return red;
  }
  if (const std::optional<QString> acik = BaskaProgramdaAcik(klasor, Degisenler(saklama)))
    return BaskaProgramdaAcikMesaji(*acik);
  // No program has them open: a journal left beside one is what a viewer that ended left.
  for (const QString& ad : Degisenler(saklama))
    if (Var(k.filePath(ad)) && !db::Database::FoldJournal(k.filePath(ad)))
      return GunlukKatilamadiMesaji(k.filePath(ad));
  QString red;
  if (!Izle(klasor, niyet, red)) return red;
  // A restore replaces the program folder's pair, which is whole while the program runs.
  for (size_t i = 0; i < adlar.size(); ++i)
    if (saklama == Saklama::Onceki && !niyet.dosyalar[i].hedef)
      return AdimHataMesaji(Ad(i), kYedekleme);
  if (!startup::NiyetiYaz(klasor, niyet)) return AdimHataMesaji(Ad(0), kYedekleme);
  return std::nullopt;
}

bool KopyalariBirak(const QString& klasor, const CiftNiyeti& niyet) {
  return startup::DegisimiBirak(klasor, niyet);
}

CiftSonucu CiftiYerineKoy(const QString& klasor, CiftNiyeti& niyet) {
  const QDir k(klasor);
  const std::array<Degisim, 2> adlar = startup::CiftAdlari(niyet.saklama);
  struct Yollar {
    QString yeni, hedef, ikinci;  // `ikinci`: the current file's second name, kept if all goes well
  };
  std::array<Yollar, 2> y;
  for (size_t i = 0; i < y.size(); ++i)
    y[i] = {k.filePath(adlar[i].yeni), k.filePath(adlar[i].hedef), k.filePath(adlar[i].ikinci)};
  // Nothing renamed yet: what this run made goes, then the marker. The kept pair of the swap
  // before stays. When something cannot go, the marker stays and names it for the next run.
  auto birak = [&](const QString& mesaj) {
    if (startup::DegisimiBirak(klasor, niyet)) return CiftSonucu{false, mesaj, false};
    return CiftSonucu{false, mesaj, true};
  };

  // A viewer opened since the swap started keeps it from going on.
  if (const std::optional<QString> acik = BaskaProgramdaAcik(klasor, Degisenler(niyet.saklama)))
    return birak(BaskaProgramdaAcikMesaji(*acik));
  QString red;
  if (!Izle(klasor, niyet, red)) return birak(red);
  for (size_t i = 0; i < y.size(); ++i) {
    QString neden;
    niyet.dosyalar[i].yeni = startup::IziniAl(y[i].yeni, &neden);
    if (!niyet.dosyalar[i].yeni)
      return birak(Satirlar({AdimHataMesaji(Ad(i), kYerineKoyma), neden}));
  }
  niyet.evre = startup::Evre::Ileri;
  if (!startup::NiyetiYaz(klasor, niyet)) {
    niyet.evre = startup::Evre::Kopya;  // the marker on the disk still says so
    return birak(AdimHataMesaji(Ad(0), kYedekleme));
  }

  for (size_t i = 0; i < y.size(); ++i)
    if (niyet.dosyalar[i].hedef && !IkinciAd(y[i].hedef, y[i].ikinci))
      return birak(AdimHataMesaji(Ad(i), kYedekleme));
  if (!AdimGecer(BakimAdimi::OncekilerKonduktan, y[0].hedef) || !YerineKoy(y[0].yeni, y[0].hedef))
    return birak(AdimHataMesaji(Ad(0), kYerineKoyma));
  if (!AdimGecer(BakimAdimi::CiftArasi, y[1].hedef) || !YerineKoy(y[1].yeni, y[1].hedef)) {
    // The first one is new already: put the old one back, or take the new one away again. The
    // marker says so first, or the next start would read the gone `yeni` as a swap to finish.
    // Without it the marker left says "finish", which the next start then does.
    niyet.evre = startup::Evre::Geri;
    if (!startup::NiyetiYaz(klasor, niyet) || !startup::IlkiniGeriKoy(klasor, niyet))
      return CiftSonucu{false, YarimCiftMesaji(klasor, niyet), true};
    return birak(AdimHataMesaji(Ad(1), kYerineKoyma));
  }
  // The pair is new. Kept files that cannot take their names keep the marker, and the next start
  // puts them in place.
  if (const db::Status s = startup::CiftiTamamla(klasor, niyet); !s)
    return CiftSonucu{false, s.message(), true};
  return {};
}

std::optional<QString> YedekKlasorunuHazirla(const QString& klasor, const char* kapanis) {
  const db::Status s = startup::YarimKalanDegisimiBitir(klasor);
  if (s) return std::nullopt;
  return s.message() + ui::SatirSonu + QString::fromUtf8(kapanis);
}

}  // namespace admin

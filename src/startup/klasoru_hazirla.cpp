#include "startup/klasoru_hazirla.h"

#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <memory>
#include <optional>

#include "platform/db/database.h"
#include "platform/text/system_error.h"
#include "startup/cift_degisimi.h"
#include "startup/degisim_mesajlari.h"
#include "startup/duzenler.h"
#include "startup/konular_hazirla.h"
#include "startup/tablo_olustur.h"

namespace startup {

namespace {

db::Status Kur(db::Database& veritabani, Veritabani tur) {
  db::Transaction islem(veritabani);
  if (!islem.ok()) return islem.status();
  for (const db::TableDef& duzen : SevkTablolari(tur))
    if (db::Status s = TabloOlustur(veritabani, duzen); !s.ok()) return s;
  for (const QString& tablo : BirSatirliTablolar(tur))
    if (db::Status s = BirSatirHazirla(veritabani, tablo); !s.ok()) return s;
  if (tur == Veritabani::Ygs) KonularHazirla(veritabani);
  return islem.Commit();
}

void DosyaSil(const QString& yol) {
  for (const char* ek : {"", "-wal", "-shm", "-journal"}) QFile::remove(yol + ek);
}

// Builds the database under a name of its own beside the target and renames it into place.
db::Status GeciciAdlaKur(const QString& yol, Veritabani tur) {
  const QString gecici = yol + ".kurulum";
  DosyaSil(gecici);  // left over from a build that was cut short
  db::Status durum = VeritabaniKur(gecici, tur);
  if (durum.ok() && !QFile::rename(gecici, yol))
    durum = db::Status::Error(QStringLiteral("%1 dosyasının adı %2 yapılamadı.").arg(gecici, yol));
  if (!durum.ok()) DosyaSil(gecici);
  return durum;
}

db::Status KaynakKopyala(const QString& klasor, const QString& kaynak) {
  const QDir kaynakKlasoru(kaynak);
  if (!kaynakKlasoru.exists()) return db::Status::Ok();
  db::Status ilkHata;
  QDirIterator it(kaynak, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString dosya = it.next();
    const QString hedef = QDir(klasor).filePath(kaynakKlasoru.relativeFilePath(dosya));
    if (QFileInfo::exists(hedef)) continue;
    QDir().mkpath(QFileInfo(hedef).absolutePath());
    errno = 0;
    if (!QFile::copy(dosya, hedef)) {
      // The user knows the file by where it was to go, not by the resource it comes from.
      if (ilkHata.ok())
        ilkHata =
            db::Status::Error(Satirlar({QStringLiteral("%1 dosyası yazılamadı.").arg(Yerel(hedef)),
                                        errno ? text::SystemErrorText(errno) : QString()}));
      continue;
    }
    // Copies out of the resources come read-only; the theme choice overwrites them later.
    QFile::setPermissions(
        hedef, QFile::permissions(hedef) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
  }
  return ilkHata;
}

// What the files hold, what to do, and the question, an empty line apart.
QString Paragraflar(const QStringList& paragraflar) {
  return paragraflar.join(QStringLiteral("\n\n"));
}

// The question that closes a message about a pair the start cannot vouch for, saying all that
// "Evet" does.
QString Soru(const Kabul& kabul) {
  QStringList evet;
  if (!kabul.oncekiKlasor.isEmpty())
    evet << QStringLiteral("ygs.onceki.mdb ile dbs.onceki.mdb%1 %2 klasörüne kopyalanır")
                .arg(kabul.oncesi ? QStringLiteral(", geri yüklemeden önceki hâl,") : QString(),
                     QDir::toNativeSeparators(kabul.oncekiKlasor));
  QStringList adlar;
  for (const QString& yol : kabul.silinecek) adlar << QFileInfo(yol).fileName();
  QString giden = adlar.isEmpty() ? QString() : QStringLiteral("yanındaki ") + Sirala(adlar);
  if (kabul.kayit)
    giden = giden.isEmpty() ? QStringLiteral("değişimin kaydı")
                            : QStringLiteral("değişimin kaydı ile ") + giden;
  if (!giden.isEmpty()) evet << giden + QStringLiteral(" kaldırılır");
  QString soru = QStringLiteral("Program ygs.mdb ile dbs.mdb bu hâlleriyle açılsın mı? ");
  if (!evet.isEmpty())
    soru += QStringLiteral("Evet derseniz %1; ").arg(evet.join(QStringLiteral(", ardından ")));
  return soru + QStringLiteral("Hayır derseniz program kapanır ve hiçbir dosyaya dokunulmaz.");
}

// What the user can do with a pair of two times once the program is open: restore both files
// from one backup, the one the cut-off restore was bringing when the record names it; and where
// the kept pair was copied aside, how to go back to it.
QString SonraNeYapilir(const Cozum& cozum, const Kabul& kabul) {
  QString metin =
      cozum.niyet && cozum.niyet->saklama == Saklama::Onceki
          ? QStringLiteral(
                "Program açıldıktan sonra Yedekten Geri Yükle ile %1 klasöründeki yedeği yeniden "
                "geri yükleyiniz; iki dosya o zaman aynı yedekten gelir.")
                .arg(QDir::toNativeSeparators(cozum.niyet->kaynak))
          : QStringLiteral(
                "Program açıldıktan sonra Yedekten Geri Yükle ile ikisini de aynı yedekten geri "
                "yükleyiniz.");
  if (!kabul.oncekiKlasor.isEmpty())
    metin += QStringLiteral(
                 " %1 dönmek için ise Yedekten Geri Yükle ile %2 klasörünü geri "
                 "yükleyiniz.")
                 .arg(kabul.oncesi ? QStringLiteral("Geri yüklemeden önceki hâle")
                                   : QStringLiteral("ygs.onceki.mdb ile dbs.onceki.mdb'deki çifte"),
                      QDir::toNativeSeparators(kabul.oncekiKlasor));
  return metin;
}

// Settles a cut-off swap of the pair, and asks about a pair the program cannot vouch for.
db::Status CiftiDenetle(const QString& programKlasoru, QString* bildirim, const CiftSorusu& sor) {
  const QDir klasor(programKlasoru);
  Cozum cozum;
  const db::Status s = YarimKalanDegisimiBitir(programKlasoru, &cozum);
  if (bildirim) *bildirim = cozum.bildirim;
  QString durum;  // what the files hold, or why they are not of one time
  if (!s) {
    if (cozum.engel != Engel::Uymuyor) return s;
    // A file of the pair that is gone is put back, not chosen about.
    for (const char* ad : {kYgsMdb, kDbsMdb})
      if (!QFileInfo::exists(klasor.filePath(ad)))
        return db::Status::Error(Satirlar(
            {s.message(),
             QStringLiteral("%1 taşındıysa klasöre geri koyup programı yeniden açınız; yarım "
                            "kalan değişim o zaman tamamlanır.")
                 .arg(QString::fromUtf8(ad))}));
    durum = s.message();
  } else if (const std::optional<QString> ayri = AyriCift(programKlasoru)) {
    durum = *ayri;
  } else {
    return db::Status::Ok();
  }
  QString red;
  const std::optional<Kabul> kabul = KabulPlani(programKlasoru, &red);
  if (!kabul) return db::Status::Error(Paragraflar({durum, red}));
  const QString mesaj = Paragraflar({durum, SonraNeYapilir(cozum, *kabul), Soru(*kabul)});
  if (!sor || !sor(mesaj)) return db::Status::Error(mesaj);
  return CiftiKabulEt(programKlasoru, *kabul);
}

}  // namespace

std::optional<QString> ProgramKlasoru(QString* hata) {
  const QString adlandirilan = qEnvironmentVariable("SINAV_KLASORU");
  if (adlandirilan.isEmpty()) {
    const QString klasor =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).absolutePath();
    QDir().mkpath(klasor);
    return klasor;
  }
  const QString klasor = QDir(adlandirilan).absolutePath();
  struct stat bilgi {};
  const bool var = ::stat(QFile::encodeName(klasor).constData(), &bilgi) == 0;
  if (var && S_ISDIR(bilgi.st_mode)) return klasor;
  const int neden = errno;
  const QString kurana = QStringLiteral("Programı kuran kişiye başvurunuz.");
  QStringList satirlar;
  if (var)
    satirlar
        << QStringLiteral("Program klasörü olarak verilen %1 bir klasör değil.").arg(Yerel(klasor))
        << kurana;
  else if (neden == ENOENT || neden == ENOTDIR)
    satirlar << QStringLiteral("Program klasörü bulunamadı: %1").arg(Yerel(klasor))
             << QStringLiteral(
                    "Klasör bir USB bellekteyse bellek takılı olmayabilir: belleği takıp programı "
                    "yeniden açınız. Bellek takılıysa ya da klasör bilgisayarın kendi diskindeyse "
                    "programı kuran kişiye başvurunuz.");
  else
    satirlar << QStringLiteral("Program klasörüne ulaşılamıyor: %1").arg(Yerel(klasor))
             << text::SystemErrorText(neden) << kurana;
  if (hata) *hata = Satirlar(satirlar);
  return std::nullopt;
}

db::Status VeritabaniKur(const QString& yol, Veritabani tur) {
  db::Status durum;
  std::unique_ptr<db::Database> veritabani = db::Database::Create(yol, &durum);
  if (!veritabani) return durum;
  return Kur(*veritabani, tur);
}

db::Status KlasoruHazirla(const QString& programKlasoru, const QString& kaynak, QString* bildirim,
                          const CiftSorusu& sor) {
  const QDir klasor(programKlasoru);
  // The empty folder a cut-off "Evet" claimed a name with goes first, so that none stands under
  // the name of a folder to restore from. A pair swap a crash cut off is finished or undone
  // before any database is looked at; a pair that may be mixed is opened only at the user's word.
  KesikAlmalariKaldir(programKlasoru);
  if (db::Status s = CiftiDenetle(programKlasoru, bildirim, sor); !s) return s;
  db::Status ilkHata;
  auto not_et = [&ilkHata](const db::Status& s) {
    if (!s.ok() && ilkHata.ok()) ilkHata = s;
  };
  const QString ygs = klasor.filePath(kYgsMdb), dbs = klasor.filePath(kDbsMdb);
  if (!QFileInfo::exists(ygs) && !QFileInfo::exists(dbs)) {
    const db::Status ygsDurum = GeciciAdlaKur(ygs, Veritabani::Ygs);
    not_et(ygsDurum);
    // Without ygs.mdb a lone dbs.mdb would only turn the next start into "one without the other".
    if (ygsDurum.ok()) {
      const db::Status dbsDurum = GeciciAdlaKur(dbs, Veritabani::Dbs);
      not_et(dbsDurum);
      if (!dbsDurum.ok()) DosyaSil(ygs);  // ours, made a moment ago: try again next start
    }
  }
  const QString veli = klasor.filePath(kVeliMdb);
  if (!QFileInfo::exists(veli)) not_et(GeciciAdlaKur(veli, Veritabani::Veli));
  not_et(KaynakKopyala(programKlasoru, kaynak));
  return ilkHata;
}

}  // namespace startup

#include "admin/bakim.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "shell/kabuk.h"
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

QString YedekKlasoru(const QString& girilen, const QString& programKlasoru) {
  const QFileInfo klasor(QDir(programKlasoru).filePath(girilen));
  if (!klasor.isDir()) return QString();
  const QString yol = klasor.canonicalFilePath();
  if (yol.isEmpty() || yol == QFileInfo(programKlasoru).canonicalFilePath()) return QString();
  return yol;
}

std::optional<QString> CalisanProgramKlasoru(const QString& klasor, const char* kapanis) {
  if (!startup::KilitTutuluyor(klasor)) return std::nullopt;
  return KlasordeProgramAcikMesaji(klasor) + ui::SatirSonu + QString::fromUtf8(kapanis);
}

std::optional<QString> YedekKlasorunuHazirla(const QString& klasor, const char* kapanis) {
  const db::Status s = startup::YarimKalanDegisimiBitir(klasor);
  if (s) return std::nullopt;
  return s.message() + ui::SatirSonu + QString::fromUtf8(kapanis);
}

std::optional<QString> DegisimReddi(const QString& kaynak, const QString& klasor, Saklama saklama,
                                    const char* kapanis) {
  // The backup folder is another program folder, that program's own while it runs: not even its
  // marker is resolved.
  const QString& yedek = saklama == Saklama::Onceki ? kaynak : klasor;
  if (std::optional<QString> red = CalisanProgramKlasoru(yedek, kapanis)) return red;
  // A swap of either folder's pair cut off earlier is resolved before anything here reads or
  // replaces a pair.
  for (const QString& k : {kaynak, klasor})
    if (std::optional<QString> red = YedekKlasorunuHazirla(k, kapanis)) return red;
  for (const VeritabaniDosyasi& v : kVeritabanlari)
    if (!QFileInfo(QDir(kaynak).filePath(QString::fromUtf8(v.ad))).isFile())
      return KlasorHataMesaji(kapanis);
  return startup::CiftDegisiminiDenetle(kaynak, klasor, saklama);
}

}  // namespace admin

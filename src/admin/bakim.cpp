/*
 * Helpers for work that needs the databases closed: looking for other connections, closing and
 * reopening the session's own, and checking a backup folder.
 */
#include "admin/bakim.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "shell/kabuk.h"
#include "startup/baslat.h"
#include "startup/oturum.h"

namespace admin {

bool BaskaBaglantiVar(const startup::Oturum& oturum) {
  const QDir klasor(oturum.programKlasoru);
  for (const VeritabaniDosyasi& v : kVeritabanlari) {
    // The session's own connection is allowed for: a count of 1 is fine while it is open, but
    // means someone else once it is closed.
    const db::Database* kendi =
        v.tur == startup::Veritabani::Ygs ? oturum.VeriTabaniYgs.get() : oturum.VeriTabaniDbs.get();
    if (db::Database::OpenConnections(klasor.filePath(QString::fromUtf8(v.ad))) > (kendi ? 1 : 0))
      return true;
  }
  return false;
}

void VeritabanlariniKapat(startup::Oturum& oturum) {
  // Record sets go first, while their connections still exist.
  oturum.KayitKumeleriniKapat();
  oturum.VeriTabaniYgs.reset();
  oturum.VeriTabaniDbs.reset();
}

// On false the program is already being ended, so the caller must stop.
bool VeritabanlariniYenidenAc(shell::Kabuk& kabuk) {
  startup::Oturum& oturum = kabuk.Oturum();
  const startup::BaslangicSonucu sonuc = startup::VeritabanlariniAc(oturum);
  if (sonuc.tamam) return true;
  ui::Mesaj(kabuk.Pencere(), sonuc.Mesaj());
  kabuk.ProgramiBitir();
  return false;
}

QString YedekKlasoru(const QString& girilen, const QString& programKlasoru) {
  const QFileInfo klasor(QDir(programKlasoru).filePath(girilen));
  if (!klasor.isDir()) return QString();
  // Canonical paths are compared, so ".", an empty entry or a link to the program folder is
  // refused too.
  const QString yol = klasor.canonicalFilePath();
  if (yol.isEmpty() || yol == QFileInfo(programKlasoru).canonicalFilePath()) return QString();
  return yol;
}

QString KullanilamayanKlasorMesaji(const QString& girilen, const QString& programKlasoru,
                                   const char* kapanis) {
  const QString yol = QDir(programKlasoru).filePath(girilen);
  // A folder that exists was refused for another reason, so no path is passed on.
  return KlasorHataMesaji(QFileInfo(yol).isDir() ? QString() : QDir::cleanPath(yol), kapanis);
}

}  // namespace admin

/*
 * Looks at names on the disk and answers with an optional: nullopt lets the step go on, a value
 * names the obstacle. The refusals rest on Var and carry the caller's closing words into the
 * message.
 */
#include "startup/degisim_denetimi.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "startup/baska_surecte_acik.h"
#include "startup/degisim_mesajlari.h"
#include "startup/kayit_dosyasi.h"

namespace startup {

QStringList Gunlukleriyle(const QString& yol) {
  return {yol, yol + QStringLiteral("-wal"), yol + QStringLiteral("-shm"),
          yol + QStringLiteral("-journal")};
}

bool Var(const QString& yol, bool* duz) {
  struct stat bilgi {};
  // lstat does not follow links, so a link to a plain file does not count as plain. On false, duz
  // is left unwritten, which is why the callers set it beforehand.
  if (::lstat(QFile::encodeName(yol).constData(), &bilgi) != 0) return false;
  if (duz) *duz = S_ISREG(bilgi.st_mode);
  return true;
}

std::optional<QString> BaskaProgramdaAcik(const QString& klasor, const QStringList& adlar) {
  QStringList yollar;
  for (const QString& ad : adlar) yollar << Gunlukleriyle(QDir(klasor).filePath(ad));
  return BaskaSurecteAcik(yollar);
}

std::optional<QString> AdRed(const QString& yol, const QString& dokunulmadi) {
  bool duz = false;
  if (!Var(yol, &duz)) return std::nullopt;
  return duz ? AdKullanimdaMesaji(yol, dokunulmadi) : DuzDosyaDegilMesaji(yol, dokunulmadi);
}

std::optional<QString> AlinmisAd(const QString& klasor, const QStringList& adlar,
                                 const QString& dokunulmadi) {
  for (const QString& ad : adlar)
    for (const QString& yol : Gunlukleriyle(QDir(klasor).filePath(ad)))
      if (std::optional<QString> red = AdRed(yol, dokunulmadi)) return red;
  return std::nullopt;
}

std::optional<QString> YazilacakAdRed(const QString& yol, const QString& dokunulmadi) {
  bool duz = false;
  if (Var(yol, &duz)) {
    if (!duz) return DuzDosyaDegilMesaji(yol, dokunulmadi);
    return std::nullopt;
  }
  // Reached only when the name itself is free: journals beside an existing plain file are taken as
  // its own and pass. mid(1) drops the database name, already looked at.
  for (const QString& gunluk : Gunlukleriyle(yol).mid(1))
    if (std::optional<QString> red = AdRed(gunluk, dokunulmadi)) return red;
  return std::nullopt;
}

std::optional<QString> GeciciAdRed(const QString& kayit,
                                   const std::function<bool(const QByteArray&)>& bizim,
                                   const QString& dokunulmadi) {
  // AdRed looks only after a false here; a name gone by then still gives nullopt.
  if (GeciciAdiBosalt(kayit, bizim)) return std::nullopt;
  return AdRed(GeciciAd(kayit), dokunulmadi);
}

}  // namespace startup

#include "startup/dosya_adimlari.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <utility>

namespace startup {

namespace {

bool Sil(const QString& yol) {
  if (!QFileInfo::exists(yol) && !QFileInfo(yol).isSymLink()) return true;
  return QFile::remove(yol);
}

AdKancasi& Kanca() {
  static AdKancasi kanca;
  return kanca;
}

bool Esitle(const QString& yol, int bayrak) {
  const int fd = ::open(QFile::encodeName(yol).constData(), bayrak | O_CLOEXEC);
  if (fd < 0) return false;
  const bool tamam = ::fsync(fd) == 0;
  ::close(fd);
  return tamam;
}

}  // namespace

bool VeritabaniDosyasiniSil(const QString& yol) {
  bool tamam = true;
  for (const QString& ek : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
    tamam = Sil(yol + ek) && tamam;
  return tamam;
}

bool DosyayiEsitle(const QString& yol) { return Esitle(yol, O_RDONLY); }

bool KlasoruEsitle(const QString& klasor) { return Esitle(klasor, O_RDONLY | O_DIRECTORY); }

AdKancasi AdKancasiKur(AdKancasi kanca) { return std::exchange(Kanca(), std::move(kanca)); }

bool YerineKoy(const QString& kaynak, const QString& hedef) {
  if (Kanca() && !Kanca()(kaynak, hedef)) {
    errno = EIO;
    return false;
  }
  if (std::rename(QFile::encodeName(kaynak).constData(), QFile::encodeName(hedef).constData()) != 0)
    return false;
  // Two names of one file (a run killed after giving the second name) make rename a no-op that
  // reports success; the old name then has to go by hand.
  if (QFileInfo::exists(kaynak) && !QFile::remove(kaynak)) return false;
  // The rename stands either way; the sync only makes it last through a power cut.
  KlasoruEsitle(QFileInfo(hedef).absolutePath());
  return true;
}

}  // namespace startup

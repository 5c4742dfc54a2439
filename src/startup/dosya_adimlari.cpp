#include "startup/dosya_adimlari.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <utility>

namespace startup {

namespace {

// Removes what bears the name, a link not followed; true when nothing is left there. errno says
// why it could not.
bool Sil(const QString& yol) {
  return ::unlink(QFile::encodeName(yol).constData()) == 0 || errno == ENOENT;
}

AdKancasi& Kanca() {
  static AdKancasi kanca;
  return kanca;
}

EsitlemeKancasi& Esitleme() {
  static EsitlemeKancasi kanca;
  return kanca;
}

bool Esitle(const QString& yol, int bayrak) {
  const int fd = ::open(QFile::encodeName(yol).constData(), bayrak | O_CLOEXEC);
  if (fd < 0) return false;
  const bool tamam = ::fsync(fd) == 0;
  const int hata = errno;
  ::close(fd);
  errno = hata;
  return tamam;
}

}  // namespace

bool HepsiniYaz(int fd, const char* veri, qint64 n) {
  for (qint64 bas = 0; bas < n;) {
    const ssize_t yazilan = ::write(fd, veri + bas, size_t(n - bas));
    if (yazilan < 0 && errno == EINTR) continue;
    if (yazilan <= 0) {
      if (yazilan == 0) errno = ENOSPC;
      return false;
    }
    bas += yazilan;
  }
  return true;
}

bool VeritabaniDosyasiniSil(const QString& yol) {
  // The journals first: cut off in between, what is left is a database with its record, never a
  // journal without its file, which SQLite would read into a file made there next. errno keeps
  // the reason of the first that could not be removed.
  int hata = 0;
  for (const QString& ek :
       {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm"), QString()})
    if (!Sil(yol + ek) && !hata) hata = errno;
  errno = hata;
  return hata == 0;
}

bool DosyayiEsitle(const QString& yol) { return Esitle(yol, O_RDONLY); }

bool KlasoruEsitle(const QString& klasor) {
  if (Esitleme() && !Esitleme()(klasor)) {
    errno = EIO;
    return false;
  }
  return Esitle(klasor, O_RDONLY | O_DIRECTORY);
}

AdKancasi AdKancasiKur(AdKancasi kanca) { return std::exchange(Kanca(), std::move(kanca)); }

EsitlemeKancasi EsitlemeKancasiKur(EsitlemeKancasi kanca) {
  return std::exchange(Esitleme(), std::move(kanca));
}

AdDegisimi AdiDegistir(const QString& kaynak, const QString& hedef) {
  if (Kanca() && !Kanca()(kaynak, hedef)) {
    errno = EIO;
    return AdDegisimi::Olmadi;
  }
  if (std::rename(QFile::encodeName(kaynak).constData(), QFile::encodeName(hedef).constData()) != 0)
    return AdDegisimi::Olmadi;
  // Two names of one file make rename a no-op that reports success; the old name then has to go
  // by hand.
  if (QFileInfo::exists(kaynak) && !QFile::remove(kaynak)) return AdDegisimi::Olmadi;
  // Without the folder on the disk a power cut can bring the old names back.
  if (!KlasoruEsitle(QFileInfo(hedef).absolutePath())) return AdDegisimi::DiskeYazilmadi;
  return AdDegisimi::Oldu;
}

bool YerineKoy(const QString& kaynak, const QString& hedef) {
  return AdiDegistir(kaynak, hedef) == AdDegisimi::Oldu;
}

}  // namespace startup

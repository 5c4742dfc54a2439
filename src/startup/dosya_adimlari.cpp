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

AdKancasi& Kanca() {
  static AdKancasi kanca;
  return kanca;
}

SilmeKancasi& Silme() {
  static SilmeKancasi kanca;
  return kanca;
}

EsitlemeKancasi& Esitleme() {
  static EsitlemeKancasi kanca;
  return kanca;
}

AlmaKancasi& Alma() {
  static AlmaKancasi kanca;
  return kanca;
}

// Moves `eski` onto the name `yeni` where no rename can refuse to replace: the name is claimed
// first by a call that fails wherever anything bears it (a folder made there, or a second link of
// the file), so that nothing made meanwhile, an empty folder included, is ever replaced; then the
// source goes onto the claim. False (errno set) with both names as they were, but for a claimed
// folder someone filled meanwhile, which stays with what they put there.
bool AlarakTasi(const QByteArray& eski, const QByteArray& yeni, const QString& hedef) {
  struct stat bilgi {};
  if (::lstat(eski.constData(), &bilgi) != 0) return false;
  if (!S_ISDIR(bilgi.st_mode)) {
    if (::link(eski.constData(), yeni.constData()) != 0) return false;
    if (Alma()) Alma()(hedef);
    if (::unlink(eski.constData()) == 0) return true;
    const int hata = errno;
    ::unlink(yeni.constData());
    errno = hata;
    return false;
  }
  if (::mkdir(yeni.constData(), 0700) != 0) return false;
  if (Alma()) Alma()(hedef);
  // A rename replaces an empty folder, and this one is ours.
  if (std::rename(eski.constData(), yeni.constData()) == 0) return true;
  const int hata = errno;
  ::rmdir(yeni.constData());
  errno = hata;
  return false;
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

bool AdiSil(const QString& yol) {
  const QByteArray ad = QFile::encodeName(yol);
  if (Silme()) {
    struct stat bilgi {};
    if (::lstat(ad.constData(), &bilgi) == 0 && !Silme()(yol)) {
      errno = EIO;
      return false;
    }
  }
  return ::unlink(ad.constData()) == 0 || errno == ENOENT;
}

bool VeritabaniDosyasiniSil(const QString& yol) {
  // The journals first: cut off in between, what is left is a database with its record, never a
  // journal without its file, which SQLite would read into a file made there next. errno keeps
  // the reason of the first that could not be removed.
  int hata = 0;
  for (const QString& ek :
       {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm"), QString()})
    if (!AdiSil(yol + ek) && !hata) hata = errno;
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

SilmeKancasi SilmeKancasiKur(SilmeKancasi kanca) {
  return std::exchange(Silme(), std::move(kanca));
}

AlmaKancasi AlmaKancasiKur(AlmaKancasi kanca) { return std::exchange(Alma(), std::move(kanca)); }

AdDegisimi AdiDegistir(const QString& kaynak, const QString& hedef, bool ustuneYaz) {
  if (Kanca() && !Kanca()(kaynak, hedef)) {
    errno = EIO;
    return AdDegisimi::Olmadi;
  }
  const QByteArray eski = QFile::encodeName(kaynak), yeni = QFile::encodeName(hedef);
  if (!ustuneYaz) {
    // In one step where the file system can: a name someone makes meanwhile is never replaced.
    const bool tekAdim = !Alma() && ::renameat2(AT_FDCWD, eski.constData(), AT_FDCWD,
                                                yeni.constData(), RENAME_NOREPLACE) == 0;
    if (!tekAdim) {
      if (!Alma() && errno != EINVAL && errno != ENOSYS) return AdDegisimi::Olmadi;
      if (!AlarakTasi(eski, yeni, hedef)) return AdDegisimi::Olmadi;
    }
  } else if (std::rename(eski.constData(), yeni.constData()) != 0) {
    return AdDegisimi::Olmadi;
  }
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

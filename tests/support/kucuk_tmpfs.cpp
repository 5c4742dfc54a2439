#include "support/kucuk_tmpfs.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QFile>
#include <string>

namespace testsupport {

namespace {

// What the child says when it could not make its disk, before the reason.
const QString kKurulamadi = QStringLiteral("\x1b tmpfs: ");

bool Yaz(const char* yol, const std::string& metin) {
  const int fd = ::open(yol, O_WRONLY | O_CLOEXEC);
  const bool tamam = fd >= 0 && ::write(fd, metin.data(), metin.size()) == ssize_t(metin.size());
  if (fd >= 0) ::close(fd);
  return tamam;
}

// In the child: a mount namespace of its own (with a user namespace where it is not root) and
// the tmpfs over `klasor`. Empty when it stands, else why not.
QString Bagla(const QByteArray& klasor, long long bayt) {
  if (::geteuid() == 0) {
    if (::unshare(CLONE_NEWNS) != 0) return QStringLiteral("no mount namespace");
  } else {
    const std::string uid = std::to_string(::geteuid()), gid = std::to_string(::getegid());
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return QStringLiteral("no user namespace");
    Yaz("/proc/self/setgroups", "deny");
    if (!Yaz("/proc/self/uid_map", "0 " + uid + " 1") ||
        !Yaz("/proc/self/gid_map", "0 " + gid + " 1"))
      return QStringLiteral("no id map");
  }
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return QStringLiteral("mounts are shared");
  const QByteArray secenek = "size=" + QByteArray::number(bayt);
  if (::mount("none", klasor.constData(), "tmpfs", 0, secenek.constData()) != 0)
    return QStringLiteral("cannot mount a tmpfs");
  return QString();
}

}  // namespace

std::optional<AltSurecSonucu> KucukTmpfsta(const QString& klasor, long long bayt,
                                           const std::function<QString()>& adim, QString* neden) {
  const QByteArray yol = QFile::encodeName(klasor);
  AltSurecSonucu sonuc = AltSurecte([&]() -> QString {
    if (const QString sorun = Bagla(yol, bayt); !sorun.isEmpty()) return kKurulamadi + sorun;
    return adim();
  });
  if (sonuc.Bitti() && sonuc.soylenen.startsWith(kKurulamadi)) {
    if (neden) *neden = sonuc.soylenen.mid(kKurulamadi.size());
    return std::nullopt;
  }
  return sonuc;
}

long long BosBayt(const QString& klasor) {
  struct statvfs s {};
  if (::statvfs(QFile::encodeName(klasor).constData(), &s) != 0) return -1;
  return static_cast<long long>(s.f_bavail) * static_cast<long long>(s.f_frsize);
}

bool DolguylaBirak(const QString& dolgu, long long kalan) {
  const QByteArray yol = QFile::encodeName(dolgu);
  const int fd = ::open(yol.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const off_t boy = ::lseek(fd, 0, SEEK_END);
  const long long bos = BosBayt(dolgu);
  const long long yeni = static_cast<long long>(boy) + bos - kalan;
  bool tamam = bos >= 0 && yeni >= 0;
  // A shorter filler gives its pages back; a longer one takes them all now.
  if (tamam && yeni < boy) tamam = ::ftruncate(fd, off_t(yeni)) == 0;
  if (tamam && yeni > boy) tamam = ::posix_fallocate(fd, 0, off_t(yeni)) == 0;
  ::close(fd);
  return tamam && BosBayt(dolgu) == kalan;
}

}  // namespace testsupport

#include "startup/kayit_dosyasi.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "platform/text/system_error.h"
#include "startup/dosya_adimlari.h"

namespace startup {

int DuzDosyaAc(const QString& yol) {
  const int fd =
      ::open(QFile::encodeName(yol).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat bilgi {};
  if (::fstat(fd, &bilgi) != 0 || !S_ISREG(bilgi.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

bool KaydiYaz(const QString& yol, const QByteArray& metin) {
  const QString gecici = yol + QStringLiteral(".yeni");
  QFile::remove(gecici);
  QFile f(gecici);
  bool tamam = f.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
               f.write(metin) == metin.size() && f.flush() && ::fsync(f.handle()) == 0;
  f.close();
  tamam = tamam && YerineKoy(gecici, yol);
  if (!tamam) QFile::remove(gecici);
  return tamam;
}

std::optional<QByteArray> KaydiOku(const QString& yol, QString& neden) {
  const QString duzDegil = QStringLiteral("Kayıt düz bir dosya değil.");
  struct stat bilgi {};
  if (::lstat(QFile::encodeName(yol).constData(), &bilgi) != 0) {
    neden = text::SystemErrorText(errno);
    return std::nullopt;
  }
  if (!S_ISREG(bilgi.st_mode)) {
    neden = duzDegil;
    return std::nullopt;
  }
  const int fd = DuzDosyaAc(yol);
  if (fd < 0) {
    neden = errno == ELOOP || errno == EINVAL ? duzDegil : text::SystemErrorText(errno);
    return std::nullopt;
  }
  QFile f;
  if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    neden = text::SystemErrorText(EIO);
    return std::nullopt;
  }
  QByteArray metin = f.read(kEnUzunKayit + 1);  // a longer one is none of ours
  if (f.error() != QFileDevice::NoError) {
    neden = f.errorString();
    return std::nullopt;
  }
  return metin;
}

bool KaydiSil(const QString& yol) {
  struct stat bilgi {};
  const bool var = ::lstat(QFile::encodeName(yol).constData(), &bilgi) == 0;
  if (var && !QFile::remove(yol)) return false;
  KlasoruEsitle(QFileInfo(yol).absolutePath());
  return true;
}

}  // namespace startup

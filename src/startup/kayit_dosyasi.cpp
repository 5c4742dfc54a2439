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

QString GeciciAd(const QString& yol) { return yol + QStringLiteral(".yeni"); }

bool GeciciAdiBosalt(const QString& yol, const std::function<bool(const QByteArray&)>& bizim) {
  const QString gecici = GeciciAd(yol);
  struct stat bilgi {};
  if (::lstat(QFile::encodeName(gecici).constData(), &bilgi) != 0) return errno == ENOENT;
  QString neden;
  const std::optional<QByteArray> metin = KaydiOku(gecici, neden);
  if (!metin || metin->size() > kEnUzunKayit || !bizim(*metin)) return false;
  return QFile::remove(gecici);
}

bool KaydiYaz(const QString& yol, const QByteArray& metin) {
  const QString gecici = GeciciAd(yol);
  QFile f(gecici);
  // Only a name nothing bears: what a user keeps under it is not ours to replace.
  if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  bool tamam = f.write(metin) == metin.size() && f.flush() && ::fsync(f.handle()) == 0;
  f.close();
  const AdDegisimi ad = tamam ? AdiDegistir(gecici, yol) : AdDegisimi::Olmadi;
  if (ad == AdDegisimi::Olmadi) QFile::remove(gecici);
  return ad == AdDegisimi::Oldu;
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
  return KlasoruEsitle(QFileInfo(yol).absolutePath());
}

}  // namespace startup

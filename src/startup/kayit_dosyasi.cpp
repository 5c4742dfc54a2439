/*
 * Writes, reads, checks and removes a small record file so that a write cut short leaves the
 * earlier record, if any, or a complete new one under its name. KaydiYaz fills and syncs the
 * temporary name, then renames it over the record. It creates that name with O_EXCL, so a leftover
 * from a cut-off write must first go through GeciciAdiBosalt, which reads it with KaydiOku and
 * deletes it only when the caller's check accepts the text.
 */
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
    // Set after fstat and close, since either may leave another value in errno, and KaydiOku tells
    // a file that is not plain by EINVAL.
    errno = EINVAL;
    return -1;
  }
  return fd;
}

QString GeciciAd(const QString& yol) { return yol + QStringLiteral(".yeni"); }

// With the pattern "#;" the text "-12" passes the sign, takes 1 and 2 and ends before the ';', so
// it counts as a beginning, while "0;" takes no digit and is refused. An eleventh digit is left
// for the next pattern character to match.
bool KaydinBasi(const QByteArray& metin, const QByteArray& kalip) {
  qsizetype m = 0;
  for (const char k : kalip) {
    if (m == metin.size()) return true;
    if (k != '#') {
      if (metin[m++] != k) return false;
      continue;
    }
    if (metin[m] == '-' && ++m == metin.size()) return true;
    // The program writes no 0, so no number of its starts with one.
    const qsizetype bas = m;
    while (m < metin.size() && m - bas < 10 && metin[m] >= (m == bas ? '1' : '0') &&
           metin[m] <= '9')
      ++m;
    if (m == bas) return false;
  }
  return m == metin.size();
}

bool GeciciAdiBosalt(const QString& yol, const std::function<bool(const QByteArray&)>& bizim) {
  const QString gecici = GeciciAd(yol);
  struct stat bilgi {};
  if (::lstat(QFile::encodeName(gecici).constData(), &bilgi) != 0) return errno == ENOENT;
  QString neden;
  const std::optional<QByteArray> metin = KaydiOku(gecici, neden);
  // KaydiOku stops at 16385 bytes, so a size above 16384 marks a longer file whose tail was not
  // read.
  if (!metin || metin->size() > kEnUzunKayit || !bizim(*metin)) return false;
  return QFile::remove(gecici);
}

bool KaydiYaz(const QString& yol, const QByteArray& metin, QString* neden) {
  const QString gecici = GeciciAd(yol);
  // The reason alone: the record is no file the user knows, so the caller names the files the
  // step was for.
  const auto hata = [&] {
    if (neden) *neden = text::SystemErrorText(errno ? errno : EIO);
    return false;
  };
  // Only a name nothing bears: what a user keeps under it is not ours to replace.
  const int fd = ::open(QFile::encodeName(gecici).constData(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return hata();
  errno = 0;
  const bool tamam = HepsiniYaz(fd, metin.constData(), metin.size()) && ::fsync(fd) == 0;
  const int yazmaHatasi = errno;
  ::close(fd);
  const AdDegisimi ad = tamam ? AdiDegistir(gecici, yol) : AdDegisimi::Olmadi;
  // A failed rename reports its own errno, taken here before QFile::remove can change it;
  // yazmaHatasi was kept ahead of close for the same reason.
  const int hataNo = tamam ? errno : yazmaHatasi;
  if (ad == AdDegisimi::Olmadi) QFile::remove(gecici);
  if (ad == AdDegisimi::Oldu) return true;
  errno = hataNo;
  return hata();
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
  if (!AdiSil(yol)) return false;
  return KlasoruEsitle(QFileInfo(yol).absolutePath());
}

}  // namespace startup

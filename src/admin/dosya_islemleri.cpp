/*
 * Makes a second file from an existing one, by block copy or by hard link with the copy as
 * fallback. The copy carries one success flag through reading, writing, flushing and closing, and
 * removes its target if that flag ends up false.
 */
#include "admin/dosya_islemleri.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "admin/bakim_adimi.h"
#include "platform/text/system_error.h"

namespace admin {

namespace {

constexpr qint64 kBlok = 1 << 20;

}  // namespace

bool Kopyala(const QString& kaynak, const QString& hedef, QString* neden) {
  int hata = 0;
  const auto basarisiz = [&](int sistemHatasi) {
    hata = sistemHatasi;
    return false;
  };
  const int giris = ::open(QFile::encodeName(kaynak).constData(), O_RDONLY | O_CLOEXEC);
  if (giris < 0) {
    if (neden) *neden = text::SystemErrorText(errno);
    return false;
  }
  const QByteArray hedefAdi = QFile::encodeName(hedef);
  // O_EXCL refuses an existing target, and this exit comes before the unlink below, so a file that
  // was already there is not deleted.
  const int cikis = ::open(hedefAdi.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (cikis < 0) {
    if (neden) *neden = text::SystemErrorText(errno);
    ::close(giris);
    return false;
  }
  struct stat bilgi {};
  bool tamam = ::fstat(giris, &bilgi) == 0 || basarisiz(errno);
  const qint64 yari = qint64(bilgi.st_size) / 2;
  qint64 yazilan = 0;
  bool yariGecti = false;
  QByteArray blok(kBlok, Qt::Uninitialized);
  while (tamam) {
    if (!yariGecti && yazilan >= yari) {
      yariGecti = true;
      if (!AdimGecer(BakimAdimi::KopyaYarisi, hedef)) {
        tamam = false;
        break;
      }
    }
    // Up to the half, reads are cut so that the step check falls exactly there: 3 MiB goes as 1,
    // then 0.5, then up to 1 MiB at a time. The request cannot be 0, which would look like the end
    // of the file.
    const qint64 istek = yariGecti ? kBlok : std::min(kBlok, yari - yazilan);
    const ssize_t okunan = ::read(giris, blok.data(), size_t(istek));
    if (okunan < 0 && errno == EINTR) continue;
    if (okunan < 0) {
      tamam = basarisiz(errno);
      break;
    }
    if (okunan == 0) {
      tamam = yazilan == qint64(bilgi.st_size);  // a source that changed while it was copied
      break;
    }
    for (ssize_t bas = 0; bas < okunan && tamam;) {
      const ssize_t n = ::write(cikis, blok.constData() + bas, size_t(okunan - bas));
      if (n < 0 && errno == EINTR) continue;
      // A write of 0 bytes counts as a full disk; retrying it could loop forever.
      if (n <= 0)
        tamam = basarisiz(n < 0 ? errno : ENOSPC);
      else
        bas += n;
    }
    yazilan += okunan;
  }
  tamam = tamam && (::fsync(cikis) == 0 || basarisiz(errno));
  // close() stands first so that it runs even after a failure.
  tamam = (::close(cikis) == 0 || basarisiz(errno)) && tamam;
  ::close(giris);
  if (!tamam) {
    ::unlink(hedefAdi.constData());
    if (neden) *neden = hata ? text::SystemErrorText(hata) : QString();
    return false;
  }
  return true;
}

bool IkinciAd(const QString& kaynak, const QString& hedef) {
  if (QFileInfo::exists(hedef)) return false;
  // With a link both names share one file, so a write in place through either shows in both.
  if (::link(QFile::encodeName(kaynak).constData(), QFile::encodeName(hedef).constData()) == 0)
    return true;
  // FAT and some network drives have no hard links.
  return Kopyala(kaynak, hedef);
}

}  // namespace admin

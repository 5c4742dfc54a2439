#include "startup/dosya_adimlari.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/text/system_error.h"
#include "startup/bakim_adimi.h"
#include "startup/kayit_dosyasi.h"

namespace startup {

namespace {

constexpr qint64 kBlok = 1 << 20;

bool Sil(const QString& yol) {
  if (!QFileInfo::exists(yol) && !QFileInfo(yol).isSymLink()) return true;
  return QFile::remove(yol);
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

std::optional<DosyaIzi> IziniAl(const QString& yol, QString* neden) {
  const int fd = DuzDosyaAc(yol);
  if (fd < 0) {
    if (neden) *neden = text::SystemErrorText(errno);
    return std::nullopt;
  }
  QCryptographicHash ozet(QCryptographicHash::Sha1);
  QByteArray blok(kBlok, Qt::Uninitialized);
  qint64 boyut = 0;
  for (;;) {
    const ssize_t n = ::read(fd, blok.data(), size_t(blok.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      if (neden) *neden = text::SystemErrorText(errno);
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    ozet.addData(QByteArrayView(blok.constData(), n));
    boyut += n;
  }
  ::close(fd);
  return DosyaIzi{boyut, ozet.result()};
}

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
  bool tamam = true;
  for (const QString& ek : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
    tamam = Sil(yol + ek) && tamam;
  return tamam;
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
  // Two names of one file (a run killed after giving the second name) make rename a no-op that
  // reports success; the old name then has to go by hand.
  if (QFileInfo::exists(kaynak) && !QFile::remove(kaynak)) return AdDegisimi::Olmadi;
  // Without the folder on the disk a power cut can bring the old names back.
  if (!KlasoruEsitle(QFileInfo(hedef).absolutePath())) return AdDegisimi::DiskeYazilmadi;
  return AdDegisimi::Oldu;
}

bool YerineKoy(const QString& kaynak, const QString& hedef) {
  return AdiDegistir(kaynak, hedef) == AdDegisimi::Oldu;
}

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
    tamam = HepsiniYaz(cikis, blok.constData(), okunan) || basarisiz(errno);
    yazilan += okunan;
  }
  tamam = tamam && (::fsync(cikis) == 0 || basarisiz(errno));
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
  if (::link(QFile::encodeName(kaynak).constData(), QFile::encodeName(hedef).constData()) == 0)
    return true;
  // FAT and some network drives have no hard links.
  return Kopyala(kaynak, hedef);
}

}  // namespace startup

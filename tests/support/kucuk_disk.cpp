#include "support/kucuk_disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "support/kucuk_tmpfs.h"

namespace testsupport {

namespace {

DosyaSistemi Sistem(DiskTuru tur) {
  switch (tur) {
    case DiskTuru::Btrfs:
      return DosyaSistemi::Btrfs;
    case DiskTuru::Xfs:
      return DosyaSistemi::Xfs;
    case DiskTuru::Ext4Uzantisiz:
    case DiskTuru::Tmpfs:
      break;
  }
  return DosyaSistemi::Ext4Uzantisiz;
}

}  // namespace

const char* Ad(DiskTuru tur) { return tur == DiskTuru::Tmpfs ? "Tmpfs" : Ad(Sistem(tur)); }

KucukDisk::KucukDisk(DiskTuru tur, long long bayt) : tur_(tur), bayt_(bayt) {
  if (tur == DiskTuru::Tmpfs) return;
  // ext4 of 1 KiB blocks keeps a part for itself: twice the room, at least what it is made with.
  const int kib = tur == DiskTuru::Ext4Uzantisiz ? int(std::max(8192LL, bayt / 512)) : 0;
  blok_ = std::make_unique<KucukBlokluDisk>(Sistem(tur), kib);
}

KucukDisk::~KucukDisk() = default;

std::optional<AltSurecSonucu> KucukDisk::Calistir(
    const std::function<QString(const QString& klasor)>& adim, QString* neden) {
  if (blok_) {
    if (!blok_->Sorun().isEmpty()) {
      if (neden) *neden = blok_->Sorun();
      return std::nullopt;
    }
    const QString klasor = blok_->Klasor(QStringLiteral("is"));
    kok_ = QFileInfo(klasor).path();
    AltSurecSonucu sonuc = AltSurecte([&] { return adim(klasor); });
    blok_->Bosalt();
    return sonuc;
  }
  kok_ = tmpfsYeri_.path();
  return KucukTmpfsta(
      kok_, bayt_,
      [&]() -> QString {
        const QString klasor = QDir(kok_).filePath(QStringLiteral("is"));
        if (!QDir().mkpath(klasor)) return QStringLiteral("no folder on the tmpfs");
        return adim(klasor);
      },
      neden);
}

bool KucukDisk::Birak(long long kalan) {
  if (!blok_) return DolguylaBirak(QDir(kok_).filePath(QStringLiteral(".dolgu")), kalan);
  // ext4 fills only forward: from empty each time, as every kind then starts alike.
  blok_->Bosalt();
  const long long bloklar = kalan / blok_->BlokBoyu();
  if (tur_ == DiskTuru::Ext4Uzantisiz || bloklar == 0) return blok_->Doldur(bloklar);
  // btrfs frees no part of an extent a truncation cuts into: the room is held in a file of its
  // own while the rest fills, and that file's extents go whole.
  const QByteArray ayrilan = QFile::encodeName(QDir(kok_).filePath(QStringLiteral(".ayrilan")));
  const int fd = ::open(ayrilan.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  const bool ayrildi =
      fd >= 0 && ::fallocate(fd, 0, 0, off_t(bloklar * blok_->BlokBoyu())) == 0 && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  const bool doldu = ayrildi && blok_->Doldur(0);
  ::unlink(ayrilan.constData());
  // btrfs counts what a removed file freed once its transaction commits.
  if (const int kok = ::open(QFile::encodeName(kok_).constData(), O_RDONLY | O_CLOEXEC); kok >= 0) {
    ::syncfs(kok);
    ::close(kok);
  }
  return doldu;
}

void KucukDisk::Bosalt() {
  if (blok_)
    blok_->Bosalt();
  else
    QFile::remove(QDir(kok_).filePath(QStringLiteral(".dolgu")));
}

long long KucukDisk::Bos() const { return BosBayt(kok_); }

long long KucukDisk::BlokBoyu() const { return blok_ ? blok_->BlokBoyu() : 4096; }

QList<long long> KucukDisk::Duzeyler(long long boy, long long payi) const {
  const long long b = BlokBoyu();
  QList<long long> d;
  if (!blok_) {
    for (long long kalan = 0; kalan < boy; kalan += b) d << kalan;
  } else {
    const long long bloklar = boy / b;
    for (long long k : {0LL, 1LL, bloklar / 2, bloklar - 1})
      if (k >= 0 && (d.isEmpty() || k * b > d.last())) d << k * b;
  }
  if (payi > 0) d << (boy / b + 1) * b + payi;
  return d;
}

}  // namespace testsupport

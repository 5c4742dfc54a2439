#include "support/kucuk_bloklu_disk.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <mutex>

namespace testsupport {

namespace {

// What the wal-index trigger fills, and the layer it sits over; the VFS functions below read it.
struct Tetik {
  std::mutex kilit;
  KucukBlokluDisk* disk = nullptr;
  QByteArray kok;        // the mount point, with a trailing slash
  long long kalan = -1;  // the blocks it leaves; -1 once it has filled
  sqlite3_vfs* asil = nullptr;
  sqlite3_vfs vfs{};
};

Tetik& T() {
  static Tetik t;
  return t;
}

// Our file: the plain VFS's file lies right after it.
struct Dosya {
  sqlite3_file base;
  sqlite3_file* asil;
  const char* ad;
};

sqlite3_file* Asil(sqlite3_file* f) { return reinterpret_cast<Dosya*>(f)->asil; }

int ShmMap(sqlite3_file* f, int bolge, int boy, int uzat, void volatile** p) {
  Tetik& t = T();
  {
    const std::lock_guard<std::mutex> kilit(t.kilit);
    const char* ad = reinterpret_cast<Dosya*>(f)->ad;
    struct stat shm {};
    if (t.kalan >= 0 && uzat && QByteArray(ad).startsWith(t.kok) &&
        (::stat((QByteArray(ad) + "-shm").constData(), &shm) != 0 ||
         shm.st_size < qint64(bolge + 1) * boy)) {
      t.disk->Doldur(t.kalan);
      t.kalan = -1;
    }
  }
  return Asil(f)->pMethods->xShmMap(Asil(f), bolge, boy, uzat, p);
}

const sqlite3_io_methods kYontemler = {
    3,
    [](sqlite3_file* f) { return Asil(f)->pMethods->xClose(Asil(f)); },
    [](sqlite3_file* f, void* v, int n, sqlite3_int64 o) {
      return Asil(f)->pMethods->xRead(Asil(f), v, n, o);
    },
    [](sqlite3_file* f, const void* v, int n, sqlite3_int64 o) {
      return Asil(f)->pMethods->xWrite(Asil(f), v, n, o);
    },
    [](sqlite3_file* f, sqlite3_int64 n) { return Asil(f)->pMethods->xTruncate(Asil(f), n); },
    [](sqlite3_file* f, int b) { return Asil(f)->pMethods->xSync(Asil(f), b); },
    [](sqlite3_file* f, sqlite3_int64* n) { return Asil(f)->pMethods->xFileSize(Asil(f), n); },
    [](sqlite3_file* f, int k) { return Asil(f)->pMethods->xLock(Asil(f), k); },
    [](sqlite3_file* f, int k) { return Asil(f)->pMethods->xUnlock(Asil(f), k); },
    [](sqlite3_file* f, int* v) { return Asil(f)->pMethods->xCheckReservedLock(Asil(f), v); },
    [](sqlite3_file* f, int op, void* v) {
      return Asil(f)->pMethods->xFileControl(Asil(f), op, v);
    },
    [](sqlite3_file* f) { return Asil(f)->pMethods->xSectorSize(Asil(f)); },
    [](sqlite3_file* f) { return Asil(f)->pMethods->xDeviceCharacteristics(Asil(f)); },
    ShmMap,
    [](sqlite3_file* f, int o, int n, int b) {
      return Asil(f)->pMethods->xShmLock(Asil(f), o, n, b);
    },
    [](sqlite3_file* f) { Asil(f)->pMethods->xShmBarrier(Asil(f)); },
    [](sqlite3_file* f, int sil) { return Asil(f)->pMethods->xShmUnmap(Asil(f), sil); },
    [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
      return Asil(f)->pMethods->xFetch(Asil(f), o, n, p);
    },
    [](sqlite3_file* f, sqlite3_int64 o, void* p) {
      return Asil(f)->pMethods->xUnfetch(Asil(f), o, p);
    },
};

int Ac(sqlite3_vfs*, sqlite3_filename ad, sqlite3_file* f, int bayrak, int* cikan) {
  Tetik& t = T();
  if (!(bayrak & SQLITE_OPEN_MAIN_DB) || !ad) return t.asil->xOpen(t.asil, ad, f, bayrak, cikan);
  Dosya* d = reinterpret_cast<Dosya*>(f);
  d->asil = reinterpret_cast<sqlite3_file*>(d + 1);
  d->ad = ad;
  const int rc = t.asil->xOpen(t.asil, ad, d->asil, bayrak, cikan);
  d->base.pMethods = d->asil->pMethods ? &kYontemler : nullptr;
  return rc;
}

// Runs `program` with `argumanlar`; empty when it ended well, else what it said.
QString Calistir(const QString& program, const QStringList& argumanlar) {
  QProcess p;
  p.start(program, argumanlar);
  if (!p.waitForFinished(30000)) return program + QStringLiteral(" did not end");
  if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) return QString();
  const QString soylenen = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
  return soylenen.isEmpty() ? program + QStringLiteral(" failed") : soylenen;
}

// An image in memory: the loop device passes every sync SQLite makes on to the image's disk.
QString ImajYeri() {
  const QString bellek = QStringLiteral("/dev/shm");
  return QFileInfo(bellek).isDir() && QFileInfo(bellek).isWritable() ? bellek : QDir::tempPath();
}

}  // namespace

KucukBlokluDisk::KucukBlokluDisk(bool onAyirma, int kib)
    : KucukBlokluDisk(onAyirma ? DosyaSistemi::Ext4 : DosyaSistemi::Ext4Uzantisiz, kib) {}

const char* Ad(DosyaSistemi tur) {
  switch (tur) {
    case DosyaSistemi::Ext4:
      return "Ext4";
    case DosyaSistemi::Ext4Uzantisiz:
      return "Ext4WithoutExtents";
    case DosyaSistemi::Btrfs:
      return "Btrfs";
    case DosyaSistemi::Xfs:
      return "Xfs";
  }
  return "";
}

KucukBlokluDisk::KucukBlokluDisk(DosyaSistemi tur, int kib)
    : yer_(ImajYeri() + QStringLiteral("/sinav-disk-XXXXXX")), tur_(tur) {
  const bool ext4 = tur == DosyaSistemi::Ext4 || tur == DosyaSistemi::Ext4Uzantisiz;
  if (kib == 0) kib = ext4 ? 8192 : tur == DosyaSistemi::Btrfs ? 160 * 1024 : 300 * 1024;
  if (::geteuid() != 0) {
    sorun_ = QStringLiteral("needs root to mount a loop device");
    return;
  }
  const QString araci = ext4                         ? QStringLiteral("mkfs.ext4")
                        : tur == DosyaSistemi::Btrfs ? QStringLiteral("mkfs.btrfs")
                                                     : QStringLiteral("mkfs.xfs");
  const QString mkfs =
      QStandardPaths::findExecutable(araci, {"/usr/sbin", "/sbin", "/usr/bin", "/bin"});
  if (mkfs.isEmpty()) {
    sorun_ = QStringLiteral("needs ") + araci +
             (ext4                         ? QStringLiteral(" (e2fsprogs)")
              : tur == DosyaSistemi::Btrfs ? QStringLiteral(" (btrfs-progs)")
                                           : QStringLiteral(" (xfsprogs)")) +
             QStringLiteral(" to make a file system");
    return;
  }
  const QString imaj = yer_.filePath(QStringLiteral("disk.img"));
  kok_ = yer_.filePath(QStringLiteral("disk"));
  QFile dosya(imaj);
  // Sparse: the image takes only what the file system writes.
  if (!yer_.isValid() || !QDir().mkpath(kok_) || !dosya.open(QIODevice::WriteOnly) ||
      !dosya.resize(qint64(kib) * 1024)) {
    sorun_ = QStringLiteral("cannot make the image file in ") + yer_.path();
    return;
  }
  dosya.close();
  QStringList argumanlar;
  if (ext4) {
    // No reserved blocks: the tests run as root, who may take those.
    argumanlar = {"-q",
                  "-F",
                  "-b",
                  "1024",
                  "-m",
                  "0",
                  "-O",
                  tur == DosyaSistemi::Ext4 ? QStringLiteral("^has_journal")
                                            : QStringLiteral("^has_journal,^extent,^64bit")};
  } else if (tur == DosyaSistemi::Btrfs) {
    argumanlar = {"-q", "-f", "-M"};
  } else {
    argumanlar = {"-q", "-f"};
  }
  if (const QString s = Calistir(mkfs, argumanlar << imaj); !s.isEmpty()) {
    sorun_ = araci + QStringLiteral(" cannot make the file system: ") + s;
    return;
  }
  if (const QString s = Calistir(QStringLiteral("mount"), {"-o", "loop", imaj, kok_});
      !s.isEmpty()) {
    sorun_ = QStringLiteral("cannot mount a loop device: ") + s;
    return;
  }
  bagli_ = true;
  struct statvfs v {};
  if (::statvfs(QFile::encodeName(kok_).constData(), &v) != 0 || (ext4 && v.f_frsize != 1024)) {
    sorun_ = QStringLiteral("the file system mounted has no 1 KiB blocks");
    return;
  }
  blok_ = static_cast<long long>(v.f_frsize);
  // Under every database opened from here on, until ShmBuyurkenDoldur says when to fill.
  Tetik& t = T();
  t.asil = sqlite3_vfs_find(nullptr);
  t.vfs = *t.asil;
  t.vfs.zName = "kucuk_bloklu_disk";
  t.vfs.szOsFile = int(sizeof(Dosya)) + t.asil->szOsFile;
  t.vfs.xOpen = Ac;
  sqlite3_vfs_register(&t.vfs, 1);
  vfs_ = true;
}

KucukBlokluDisk::~KucukBlokluDisk() {
  if (vfs_) {
    Tetik& t = T();
    sqlite3_vfs_unregister(&t.vfs);
    sqlite3_vfs_register(t.asil, 1);
    const std::lock_guard<std::mutex> kilit(t.kilit);
    t.disk = nullptr;
    t.kalan = -1;
  }
  if (!bagli_) return;
  const QByteArray kok = QFile::encodeName(kok_);
  // A test that failed may still hold a file there: the file system goes once it lets go.
  if (::umount2(kok.constData(), 0) != 0) ::umount2(kok.constData(), MNT_DETACH);
}

QString KucukBlokluDisk::Klasor(const QString& ad) const {
  if (!bagli_ || !sorun_.isEmpty()) return QString();
  const QString yol = QDir(kok_).filePath(ad);
  QDir().mkpath(yol);
  return yol;
}

long long KucukBlokluDisk::BosBlok() const {
  struct statvfs v {};
  if (::statvfs(QFile::encodeName(kok_).constData(), &v) != 0) return -1;
  return static_cast<long long>(v.f_bavail);
}

bool KucukBlokluDisk::Doldur(long long kalan) {
  const int fd = ::open(QFile::encodeName(QDir(kok_).filePath(".dolgu")).constData(),
                        O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  struct stat s {};
  ::fstat(fd, &s);
  off_t boy = s.st_size;
  // Most of it at once, then a block at a time, each next to the last; written where the file
  // system cannot allocate ahead.
  static const char kSifirlar[1 << 16] = {};
  const auto ekle = [&](long long blok) {
    const off_t bayt = off_t(blok) * blok_;
    if (::fallocate(fd, 0, boy, bayt) != 0) {
      if (errno != EOPNOTSUPP) return false;
      for (off_t yazilan = 0; yazilan < bayt;) {
        const ssize_t n =
            ::pwrite(fd, kSifirlar, size_t(std::min<off_t>(bayt - yazilan, sizeof kSifirlar)),
                     boy + yazilan);
        if (n <= 0) return false;
        yazilan += n;
      }
    }
    boy += bayt;
    return true;
  };
  if (tur_ == DosyaSistemi::Btrfs || tur_ == DosyaSistemi::Xfs) {
    // Halving the step until not a block more goes in; then `kalan` blocks back, committed so
    // that the file system counts them free.
    for (long long adim = 1 << 14; adim > 0;)
      if (!ekle(adim)) adim /= 2;
    const bool geri = kalan == 0 || ::ftruncate(fd, boy - off_t(kalan) * blok_) == 0;
    ::fsync(fd);
    ::syncfs(fd);
    ::close(fd);
    return geri;
  }
  // The margin: without extents every 256 blocks written take an indirect block too.
  if (const long long fazla = BosBlok() - kalan - 64 - BosBlok() / 128; fazla > 0) ekle(fazla);
  while (BosBlok() > kalan && ekle(1)) {
  }
  ::close(fd);
  return BosBlok() == kalan;
}

void KucukBlokluDisk::Bosalt() {
  QFile::remove(QDir(kok_).filePath(".dolgu"));
  // btrfs counts what a removed file freed once its transaction commits.
  if (const int fd = ::open(QFile::encodeName(kok_).constData(), O_RDONLY | O_CLOEXEC); fd >= 0) {
    ::syncfs(fd);
    ::close(fd);
  }
}
void KucukBlokluDisk::ShmBuyurkenDoldur(long long kalan) {
  Tetik& t = T();
  const std::lock_guard<std::mutex> kilit(t.kilit);
  t.disk = this;
  // SQLite names a database by its full path, every link followed.
  t.kok = QFile::encodeName(QFileInfo(kok_).canonicalFilePath()) + '/';
  t.kalan = kalan;
}

}  // namespace testsupport

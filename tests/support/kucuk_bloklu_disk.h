#pragma once
// A small USB stick as mkfs formats one under 512 MB: an ext4 file system of 1 KiB blocks, made
// in an image file and mounted through a loop device for as long as the object lives, and the
// means to fill it. On such a disk SQLite's memory-mapped wal-index (a WAL file's -shm) has holes
// that a full disk cannot fill: a write into one kills the process with SIGBUS.
//
// The same for the other file systems a desktop or a stick has: btrfs (copy-on-write, data and
// metadata sharing the space, as mkfs gives a small one) and xfs, both of 4 KiB blocks.
//
// Needs root, the file system's mkfs and a loop device; without one Sorun says why and nothing is
// mounted. The destructor unmounts (lazily while something still holds a file there) and removes
// the image.
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

enum class DosyaSistemi {
  Ext4,           // 1 KiB blocks, allocating ahead
  Ext4Uzantisiz,  // 1 KiB blocks without extents, as a stick formatted ext3 has it: no fallocate
  Btrfs,
  Xfs,
};

// Its name, for a parameterised test.
const char* Ad(DosyaSistemi tur);

class KucukBlokluDisk {
 public:
  // `onAyirma`: whether the file system can allocate a file's blocks ahead (fallocate); ext4
  // without extents, as a stick formatted ext3 and mounted as ext4 has it, cannot.
  explicit KucukBlokluDisk(bool onAyirma = true, int kib = 8192);
  // `kib` 0: as small as the file system can be made (btrfs 160 MiB, xfs 300 MiB, sparse).
  explicit KucukBlokluDisk(DosyaSistemi tur, int kib = 0);
  ~KucukBlokluDisk();
  KucukBlokluDisk(const KucukBlokluDisk&) = delete;
  KucukBlokluDisk& operator=(const KucukBlokluDisk&) = delete;

  // Why the disk could not be made or mounted, in a sentence for GTEST_SKIP; empty when it
  // stands.
  const QString& Sorun() const { return sorun_; }
  // A folder `ad` made on it; empty when it does not stand.
  QString Klasor(const QString& ad) const;

  // The size of its blocks, in bytes.
  long long BlokBoyu() const { return blok_; }
  // Blocks a file's data may still take (on btrfs an estimate: its metadata takes room too).
  long long BosBlok() const;
  // Fills it until `kalan` blocks are left; false when that many cannot be left exactly. On btrfs
  // and xfs, whose free count runs ahead of what a file may take, it fills until nothing more
  // goes in and then gives `kalan` blocks back.
  bool Doldur(long long kalan);
  // Takes away what Doldur filled it with.
  void Bosalt();

  // From now on, the first time SQLite is to lengthen a wal-index of a database on this disk,
  // the disk is first filled to `kalan` blocks (once): the moment a nearly full stick meets
  // SQLite's growing -shm. For databases opened since the disk was mounted: while it lives, a
  // layer of its own is SQLite's default. One disk at a time.
  void ShmBuyurkenDoldur(long long kalan);

 private:
  QTemporaryDir yer_;  // the image and the mount point, in memory where it can be
  QString kok_;        // the mount point
  QString sorun_;
  DosyaSistemi tur_;
  long long blok_ = 1024;  // bytes
  bool bagli_ = false;
  bool vfs_ = false;
};

}  // namespace testsupport

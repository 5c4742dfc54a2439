#pragma once
// A small disk for a step run in a child process, of each kind the full-disk tests fill: a tmpfs
// of the child's own (KucukTmpfsta), counted in pages and filled to the byte, or a loop-mounted
// btrfs, ext4 without extents or xfs (KucukBlokluDisk), each filled the way its own free count
// allows. The step gets an empty folder on it; the filler lies outside that folder, so the step
// sees only its own files there.
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

#include "support/alt_surec.h"
#include "support/kucuk_bloklu_disk.h"

namespace testsupport {

enum class DiskTuru { Tmpfs, Btrfs, Ext4Uzantisiz, Xfs };

// Its name, for a parameterised test.
const char* Ad(DiskTuru tur);

// Every kind, for ::testing::ValuesIn.
inline constexpr DiskTuru kDiskTurleri[] = {DiskTuru::Tmpfs, DiskTuru::Btrfs,
                                            DiskTuru::Ext4Uzantisiz, DiskTuru::Xfs};

class KucukDisk {
 public:
  // `bayt`: the tmpfs's size, and the least an ext4 one is made with; btrfs and xfs are as small
  // as they can be made. A block disk is made and mounted here, in the test's process.
  KucukDisk(DiskTuru tur, long long bayt);
  ~KucukDisk();
  KucukDisk(const KucukDisk&) = delete;
  KucukDisk& operator=(const KucukDisk&) = delete;

  DiskTuru Tur() const { return tur_; }

  // Runs `adim` in a child process, given an empty folder on the disk. nullopt where this machine
  // cannot make the disk; `neden` (may be null) then says why, for GTEST_SKIP.
  std::optional<AltSurecSonucu> Calistir(const std::function<QString(const QString& klasor)>& adim,
                                         QString* neden = nullptr);

  // In the step: fills the disk until `kalan` bytes (whole blocks, rounded down) are left. False
  // when that cannot be made exactly (on btrfs and xfs it leaves at most that many).
  bool Birak(long long kalan);
  // In the step: takes the filler away, all the disk's room back.
  void Bosalt();
  // Bytes it may still take; -1 when it cannot be read.
  long long Bos() const;
  long long BlokBoyu() const;

  // The levels of free space at which to try a write of about `boy` bytes: on the tmpfs every
  // page short of it, as cheap as it is; on a block disk, slower to fill, a band around where the
  // write runs out of room: none, one block, half, a block short, and room to spare
  // (`payi` bytes past it; 0: none). Ascending.
  QList<long long> Duzeyler(long long boy, long long payi = 0) const;

 private:
  DiskTuru tur_;
  long long bayt_;
  QTemporaryDir tmpfsYeri_;                // the tmpfs's mount point
  std::unique_ptr<KucukBlokluDisk> blok_;  // the block disk, when it is one
  QString kok_;                            // in the child: the disk's top, where the filler lies
};

}  // namespace testsupport

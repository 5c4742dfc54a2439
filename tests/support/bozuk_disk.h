#pragma once
// A disk that starts failing, as SQLite meets it: while one lives it is SQLite's default VFS, and
// every write (xWrite, xTruncate) or every sync (xSync) of a file under its folder (every file,
// for an empty folder) fails from some call on, as a failing disk's would (SQLITE_IOERR_*, or
// SQLITE_FULL for a full one, with the system's error kept as the system's layer keeps it), while
// the data of a write that failed its sync may still have reached the file. Files SQLite opened
// before it was made keep the plain VFS; those opened while it lived go on sound once it is gone.
// One at a time.
#include <QString>
#include <cerrno>
#include <functional>

namespace testsupport {

class BozukDisk {
 public:
  enum class Tur { Yazma, Esitleme };

  // Fails every call of kind `tur` on a file under `klasor` from the `ilk`-th one on (1: the
  // first); 0 fails none until Boz, and only counts them.
  BozukDisk(const QString& klasor, Tur tur, int ilk = 0);
  ~BozukDisk();
  BozukDisk(const BozukDisk&) = delete;
  BozukDisk& operator=(const BozukDisk&) = delete;

  // Asks `bozuk` of every write and sync of a file under `klasor`, in the order SQLite makes
  // them: true fails it.
  BozukDisk(const QString& klasor, std::function<bool(Tur)> bozuk);

  // From now on every such call fails, with the system error `sistemHatasi`; until Onar.
  void Boz(int sistemHatasi = EIO);
  void Onar();

  // Calls of its kind counted so far on files under the folder.
  int Sayi() const;
  // Whether one of them failed.
  bool Bozuldu() const;
};

}  // namespace testsupport

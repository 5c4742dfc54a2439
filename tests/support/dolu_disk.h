#pragma once
// A disk that fills up when a test says so: a BozukDisk over every file, SQLite's default for as
// long as the object lives, so that the databases opened meanwhile write through it. After Doldur
// every write fails as on a full disk (ENOSPC) or with the given system error, until Bosalt.
// Databases opened through it must be closed before it goes.
#include <memory>

namespace testsupport {

class BozukDisk;

class DoluDisk {
 public:
  DoluDisk();
  ~DoluDisk();
  DoluDisk(const DoluDisk&) = delete;
  DoluDisk& operator=(const DoluDisk&) = delete;

  void Doldur(int sistemHatasi);
  void Bosalt();

 private:
  std::unique_ptr<BozukDisk> disk_;
};

}  // namespace testsupport

#pragma once
// A disk that fills up when a test says so: a SQLite file layer over the system's own, installed
// as the default for as long as the object lives, so that the databases opened meanwhile write
// through it. After Doldur every write fails as on a full disk (ENOSPC) or with the given system
// error, until Bosalt. Databases opened through it must be closed before it goes.
namespace testsupport {

class DoluDisk {
 public:
  DoluDisk();
  ~DoluDisk();
  DoluDisk(const DoluDisk&) = delete;
  DoluDisk& operator=(const DoluDisk&) = delete;

  void Doldur(int sistemHatasi);
  void Bosalt();
};

}  // namespace testsupport

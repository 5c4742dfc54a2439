#include "support/dolu_disk.h"

#include <sqlite3.h>

#include <cerrno>

namespace testsupport {

namespace {

sqlite3_vfs* gercekVfs = nullptr;
sqlite3_vfs kendiVfs;
int hata = 0;  // the system error every write fails with; 0 while the disk has room

// Our file and, right after it in the same allocation, the system layer's.
struct Dosya {
  sqlite3_file base;
  sqlite3_file* gercek;
  int sonHata;  // of the last failed write, kept as the system's layer keeps it
};

sqlite3_file* G(sqlite3_file* f) { return reinterpret_cast<Dosya*>(f)->gercek; }

int Close(sqlite3_file* f) { return G(f)->pMethods->xClose(G(f)); }
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
  return G(f)->pMethods->xRead(G(f), b, n, o);
}
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
  if (hata) {
    reinterpret_cast<Dosya*>(f)->sonHata = hata;
    return hata == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE;
  }
  return G(f)->pMethods->xWrite(G(f), b, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 n) { return G(f)->pMethods->xTruncate(G(f), n); }
int Sync(sqlite3_file* f, int b) { return G(f)->pMethods->xSync(G(f), b); }
int FileSize(sqlite3_file* f, sqlite3_int64* n) { return G(f)->pMethods->xFileSize(G(f), n); }
int Lock(sqlite3_file* f, int l) { return G(f)->pMethods->xLock(G(f), l); }
int Unlock(sqlite3_file* f, int l) { return G(f)->pMethods->xUnlock(G(f), l); }
int CheckReservedLock(sqlite3_file* f, int* r) {
  return G(f)->pMethods->xCheckReservedLock(G(f), r);
}
int FileControl(sqlite3_file* f, int op, void* a) {
  if (op == SQLITE_FCNTL_LAST_ERRNO && reinterpret_cast<Dosya*>(f)->sonHata) {
    *static_cast<int*>(a) = reinterpret_cast<Dosya*>(f)->sonHata;
    return SQLITE_OK;
  }
  return G(f)->pMethods->xFileControl(G(f), op, a);
}
int SectorSize(sqlite3_file* f) { return G(f)->pMethods->xSectorSize(G(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return G(f)->pMethods->xDeviceCharacteristics(G(f)); }
int ShmMap(sqlite3_file* f, int i, int n, int b, void volatile** p) {
  return G(f)->pMethods->xShmMap(G(f), i, n, b, p);
}
int ShmLock(sqlite3_file* f, int o, int n, int b) {
  return G(f)->pMethods->xShmLock(G(f), o, n, b);
}
void ShmBarrier(sqlite3_file* f) { G(f)->pMethods->xShmBarrier(G(f)); }
int ShmUnmap(sqlite3_file* f, int d) { return G(f)->pMethods->xShmUnmap(G(f), d); }
int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
  return G(f)->pMethods->xFetch(G(f), o, n, p);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) {
  return G(f)->pMethods->xUnfetch(G(f), o, p);
}

const sqlite3_io_methods kYontemler = {3,
                                       Close,
                                       Read,
                                       Write,
                                       Truncate,
                                       Sync,
                                       FileSize,
                                       Lock,
                                       Unlock,
                                       CheckReservedLock,
                                       FileControl,
                                       SectorSize,
                                       DeviceCharacteristics,
                                       ShmMap,
                                       ShmLock,
                                       ShmBarrier,
                                       ShmUnmap,
                                       Fetch,
                                       Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename ad, sqlite3_file* f, int bayraklar, int* cikis) {
  auto* d = reinterpret_cast<Dosya*>(f);
  d->gercek = reinterpret_cast<sqlite3_file*>(d + 1);
  d->sonHata = 0;
  const int rc = gercekVfs->xOpen(gercekVfs, ad, d->gercek, bayraklar, cikis);
  d->base.pMethods = d->gercek->pMethods ? &kYontemler : nullptr;
  return rc;
}

}  // namespace

DoluDisk::DoluDisk() {
  gercekVfs = sqlite3_vfs_find(nullptr);
  kendiVfs = *gercekVfs;
  kendiVfs.szOsFile = int(sizeof(Dosya)) + gercekVfs->szOsFile;
  kendiVfs.pNext = nullptr;
  kendiVfs.zName = "dolu_disk";
  kendiVfs.xOpen = Open;
  sqlite3_vfs_register(&kendiVfs, 1);
}

DoluDisk::~DoluDisk() {
  sqlite3_vfs_unregister(&kendiVfs);
  hata = 0;
}

void DoluDisk::Doldur(int sistemHatasi) { hata = sistemHatasi; }
void DoluDisk::Bosalt() { hata = 0; }

}  // namespace testsupport

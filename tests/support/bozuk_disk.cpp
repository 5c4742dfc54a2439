/*
 * Puts a thin layer over SQLite's default VFS that can refuse writes, truncations and syncs before
 * the real layer sees them, and forwards the rest. Kur copies the default VFS, swaps in Ac as its
 * open call and registers the copy as default. Ac gives the files it opens a wrapper whose method
 * table leads back here, and Bozuk decides there whether a call fails. The object itself holds
 * nothing: its methods and the VFS functions meet in one static Durum.
 */
#include "support/bozuk_disk.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <mutex>
#include <utility>

namespace testsupport {

namespace {

// The state of the one disk alive; the VFS functions below read it.
struct Durum {
  std::mutex kilit;
  QByteArray klasor;  // canonical, with a trailing slash
  BozukDisk::Tur tur = BozukDisk::Tur::Yazma;
  int ilk = 0;
  bool bozuk = false;
  int sistemHatasi = EIO;
  // When set, it alone decides: `tur`, `ilk` and `bozuk` are not looked at and `sayi` stays 0.
  std::function<bool(BozukDisk::Tur)> karar;
  int sayi = 0;
  // Stays true after Onar; only the next Kur clears it.
  bool bozuldu = false;
  sqlite3_vfs* asil = nullptr;
  sqlite3_vfs vfs{};
};

Durum& D() {
  // Static, so a file still open after the BozukDisk is gone finds its state and VFS in place.
  static Durum d;
  return d;
}

// Our file: the plain VFS's file lies right after it.
struct Dosya {
  sqlite3_file base;
  sqlite3_file* asil;
  bool izlenen;
  int sonHata;  // of its last failed call, kept as the system's layer keeps it
};

sqlite3_file* Asil(sqlite3_file* f) { return reinterpret_cast<Dosya*>(f)->asil; }

// The system error this call of kind `tur` on `f` fails with; 0 when it goes on.
int Bozuk(sqlite3_file* f, BozukDisk::Tur tur) {
  Dosya* d = reinterpret_cast<Dosya*>(f);
  Durum& s = D();
  const std::lock_guard<std::mutex> kilit(s.kilit);
  if (!d->izlenen) return 0;
  bool bozuk = false;
  if (s.karar) {
    // Called with the lock held, so the function must not call Boz, Onar, Sayi or Bozuldu: the
    // mutex is not recursive.
    bozuk = s.karar(tur);
  } else if (s.tur == tur) {
    ++s.sayi;
    // With `ilk` 3, calls 1 and 2 pass and the third and later ones fail; with 0 only `bozuk`
    // counts.
    bozuk = s.bozuk || (s.ilk > 0 && s.sayi >= s.ilk);
  }
  if (!bozuk) return 0;
  s.bozuldu = true;
  d->sonHata = errno = s.sistemHatasi;
  return s.sistemHatasi;
}

// A full disk has one result code whatever the call was; other errors keep the caller's own code.
int Kod(int hata, int kod) { return hata == ENOSPC ? SQLITE_FULL : kod; }

int Kapat(sqlite3_file* f) {
  sqlite3_file* a = Asil(f);
  return a->pMethods ? a->pMethods->xClose(a) : SQLITE_OK;
}
int Oku(sqlite3_file* f, void* v, int n, sqlite3_int64 o) {
  return Asil(f)->pMethods->xRead(Asil(f), v, n, o);
}
int Yaz(sqlite3_file* f, const void* v, int n, sqlite3_int64 o) {
  if (const int hata = Bozuk(f, BozukDisk::Tur::Yazma)) return Kod(hata, SQLITE_IOERR_WRITE);
  return Asil(f)->pMethods->xWrite(Asil(f), v, n, o);
}
int Kes(sqlite3_file* f, sqlite3_int64 n) {
  if (const int hata = Bozuk(f, BozukDisk::Tur::Yazma)) return Kod(hata, SQLITE_IOERR_TRUNCATE);
  return Asil(f)->pMethods->xTruncate(Asil(f), n);
}
int Esitle(sqlite3_file* f, int bayrak) {
  if (const int hata = Bozuk(f, BozukDisk::Tur::Esitleme)) return Kod(hata, SQLITE_IOERR_FSYNC);
  return Asil(f)->pMethods->xSync(Asil(f), bayrak);
}
int Boyut(sqlite3_file* f, sqlite3_int64* n) { return Asil(f)->pMethods->xFileSize(Asil(f), n); }
int Kilitle(sqlite3_file* f, int k) { return Asil(f)->pMethods->xLock(Asil(f), k); }
int Birak(sqlite3_file* f, int k) { return Asil(f)->pMethods->xUnlock(Asil(f), k); }
int Ayrilmis(sqlite3_file* f, int* v) { return Asil(f)->pMethods->xCheckReservedLock(Asil(f), v); }
int Denetim(sqlite3_file* f, int op, void* v) {
  // The real layer never saw the refused call, so its own last error would be the wrong answer.
  if (op == SQLITE_FCNTL_LAST_ERRNO && reinterpret_cast<Dosya*>(f)->sonHata) {
    *static_cast<int*>(v) = reinterpret_cast<Dosya*>(f)->sonHata;
    return SQLITE_OK;
  }
  return Asil(f)->pMethods->xFileControl(Asil(f), op, v);
}
int Kesit(sqlite3_file* f) { return Asil(f)->pMethods->xSectorSize(Asil(f)); }
int Nitelik(sqlite3_file* f) { return Asil(f)->pMethods->xDeviceCharacteristics(Asil(f)); }
int ShmMap(sqlite3_file* f, int i, int n, int b, void volatile** p) {
  return Asil(f)->pMethods->xShmMap(Asil(f), i, n, b, p);
}
int ShmLock(sqlite3_file* f, int o, int n, int b) {
  return Asil(f)->pMethods->xShmLock(Asil(f), o, n, b);
}
void ShmBarrier(sqlite3_file* f) { Asil(f)->pMethods->xShmBarrier(Asil(f)); }
int ShmUnmap(sqlite3_file* f, int sil) { return Asil(f)->pMethods->xShmUnmap(Asil(f), sil); }
int Getir(sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
  return Asil(f)->pMethods->xFetch(Asil(f), o, n, p);
}
int Birakma(sqlite3_file* f, sqlite3_int64 o, void* p) {
  return Asil(f)->pMethods->xUnfetch(Asil(f), o, p);
}

// The order is that of sqlite3_io_methods. Version 3 promises the shared-memory and fetch entries,
// so the layer below must have them too.
const sqlite3_io_methods kYontemler = {
    3,       Kapat, Oku,     Yaz,    Kes,     Esitle,     Boyut,    Kilitle, Birak,  Ayrilmis,
    Denetim, Kesit, Nitelik, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Getir,   Birakma};

int Ac(sqlite3_vfs*, sqlite3_filename ad, sqlite3_file* f, int bayrak, int* cikan) {
  Dosya* d = reinterpret_cast<Dosya*>(f);
  // Kur enlarged `szOsFile` to leave room for this second file.
  d->asil = reinterpret_cast<sqlite3_file*>(d + 1);
  d->izlenen = false;
  d->sonHata = 0;
  // Null until the real open succeeds: SQLite calls xClose only where this is set.
  d->base.pMethods = nullptr;
  Durum& s = D();
  const int rc = s.asil->xOpen(s.asil, ad, d->asil, bayrak, cikan);
  if (rc != SQLITE_OK || !d->asil->pMethods) return rc;
  // Temporary files come without a name and are never watched. The folder's trailing slash keeps
  // "/a/b/" from matching "/a/bc/x.db".
  d->izlenen = ad && (s.klasor.isEmpty() || QByteArray(ad).startsWith(s.klasor));
  d->base.pMethods = &kYontemler;
  return SQLITE_OK;
}

void Kur(const QString& klasor, BozukDisk::Tur tur, int ilk,
         std::function<bool(BozukDisk::Tur)> karar = {}) {
  Durum& s = D();
  s.karar = std::move(karar);
  // Links are resolved to match the full paths SQLite passes; this is empty for a folder that does
  // not exist, hence the fallback to the absolute path.
  const QString kanonik = QFileInfo(klasor).canonicalFilePath();
  s.klasor =
      klasor.isEmpty()
          ? QByteArray()
          : QFile::encodeName(kanonik.isEmpty() ? QDir(klasor).absolutePath() : kanonik) + '/';
  s.tur = tur;
  s.ilk = ilk;
  s.bozuk = false;
  s.sistemHatasi = EIO;
  s.sayi = 0;
  s.bozuldu = false;
  // Must come before the registration below, or the layer would find itself and forward to itself.
  s.asil = sqlite3_vfs_find(nullptr);
  s.vfs = *s.asil;
  s.vfs.zName = "bozuk_disk";
  s.vfs.szOsFile = int(sizeof(Dosya)) + s.asil->szOsFile;
  s.vfs.xOpen = Ac;
  sqlite3_vfs_register(&s.vfs, 1);
}

}  // namespace

BozukDisk::BozukDisk(const QString& klasor, Tur tur, int ilk) { Kur(klasor, tur, ilk); }

BozukDisk::BozukDisk(const QString& klasor, std::function<bool(Tur)> bozuk) {
  // The kind and the 0 are only fillers here, since `karar` overrides both.
  Kur(klasor, Tur::Yazma, 0, std::move(bozuk));
}

void BozukDisk::Boz(int sistemHatasi) {
  const std::lock_guard<std::mutex> kilit(D().kilit);
  D().bozuk = true;
  D().sistemHatasi = sistemHatasi;
}

// Lifts only what Boz set: a threshold `ilk` already reached goes on failing calls.
void BozukDisk::Onar() {
  const std::lock_guard<std::mutex> kilit(D().kilit);
  D().bozuk = false;
}

BozukDisk::~BozukDisk() {
  Durum& s = D();
  {
    // Files opened meanwhile go on through this VFS: sound from now on.
    const std::lock_guard<std::mutex> kilit(s.kilit);
    s.karar = {};
    s.bozuk = false;
    s.ilk = 0;
  }
  sqlite3_vfs_unregister(&s.vfs);
  sqlite3_vfs_register(s.asil, 1);
}

int BozukDisk::Sayi() const {
  const std::lock_guard<std::mutex> kilit(D().kilit);
  return D().sayi;
}

bool BozukDisk::Bozuldu() const {
  const std::lock_guard<std::mutex> kilit(D().kilit);
  return D().bozuldu;
}

}  // namespace testsupport

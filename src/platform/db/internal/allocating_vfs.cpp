#include "platform/db/internal/allocating_vfs.h"

#include <dirent.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace db::detail {

namespace {

// A database file: the underlying layer's file lies right after it. Journals and WAL files are
// the underlying layer's own, unwrapped.
struct File {
  sqlite3_file base;
  sqlite3_file* real;
  const char* path;  // as SQLite opened it; valid until close. SQLite names the -shm after it.
  // SQLite's own descriptor of the -shm, once found. Never closed here: closing any descriptor
  // of a file lets go of every POSIX lock the process holds on it, SQLite's too.
  int shm;
  dev_t shmDevice;
  ino_t shmInode;
};

constexpr size_t kRealOffset = (sizeof(File) + 7) & ~size_t(7);

File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
sqlite3_file* Real(sqlite3_file* f) { return Of(f)->real; }
sqlite3_vfs* Under(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }

bool Same(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool Writable(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  return flags >= 0 && (flags & O_ACCMODE) != O_RDONLY;
}

// SQLite's descriptor of the file's -shm, open for writing: the descriptor of this process on
// the same file, found once through /proc. -1 when there is none.
int ShmDescriptor(File* f) {
  struct stat shm {};
  if (::stat((std::string(f->path) + "-shm").c_str(), &shm) != 0) return -1;
  struct stat held {};
  if (f->shm >= 0 && f->shmDevice == shm.st_dev && f->shmInode == shm.st_ino &&
      ::fstat(f->shm, &held) == 0 && Same(held, shm))
    return f->shm;
  f->shm = -1;
  DIR* fds = ::opendir("/proc/self/fd");
  if (!fds) return -1;
  while (const dirent* e = ::readdir(fds)) {
    char* end = nullptr;
    const long fd = std::strtol(e->d_name, &end, 10);
    if (end == e->d_name || *end || fd == ::dirfd(fds)) continue;
    if (::fstat(int(fd), &held) == 0 && Same(held, shm) && Writable(int(fd))) {
      f->shm = int(fd);
      f->shmDevice = shm.st_dev;
      f->shmInode = shm.st_ino;
      break;
    }
  }
  ::closedir(fds);
  return f->shm;
}

// Zeros from `from` to `end`, each block written.
int WriteZeros(int fd, off_t from, off_t end) {
  static const char kZeros[4096] = {};
  while (from < end) {
    const ssize_t n =
        ::pwrite(fd, kZeros, size_t(std::min<off_t>(end - from, sizeof kZeros)), from);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    from += n;
  }
  return 0;
}

// Gives every block of the -shm before `end` a place on the disk; `growing`: SQLite is about to
// lengthen the file to `end`, under the wal-index's write lock, so that nobody uses the part past
// its end yet. 0, or the system's error.
int Allocate(int fd, off_t end, bool growing) {
  int r;
  do r = ::fallocate(fd, 0, 0, end);
  while (r != 0 && errno == EINTR);
  if (r == 0) return 0;
  const int error = errno;
  if (error != EOPNOTSUPP && error != ENOSYS) return error;
  // A file system that cannot allocate ahead (vfat, which has no holes, or ext4 without extents):
  // zeros written past the end take their blocks as they go. What another program's SQLite
  // lengthened stays as it is: zeros written there could land over what it writes meanwhile
  // through its map.
  if (!growing) return 0;
  struct stat s {};
  if (::fstat(fd, &s) != 0) return errno;
  return s.st_size < end ? WriteZeros(fd, s.st_size, end) : 0;
}

// Where the part of the -shm that SQLite maps for `region` ends: it maps whole memory pages, each
// one or more regions.
off_t MappedEnd(int region, int size) {
  const long page = ::sysconf(_SC_PAGESIZE);
  const int perMap = page > size ? int(page / size) : 1;
  return off_t((region + perMap) / perMap) * perMap * size;
}

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** pp) {
  sqlite3_file* real = Real(file);
  // Never lets SQLite lengthen the file itself: that would leave the holes.
  int rc = real->pMethods->xShmMap(real, region, size, 0, pp);
  if (rc != SQLITE_OK || (!*pp && !extend)) return rc;
  const bool growing = !*pp;
  // Without SQLite's descriptor (no /proc) SQLite lengthens the file as it always does.
  const int fd = ShmDescriptor(Of(file));
  if (fd >= 0) {
    if (const int error = Allocate(fd, MappedEnd(region, size), growing)) {
      *pp = nullptr;
      return error == ENOSPC || error == EDQUOT ? SQLITE_FULL : SQLITE_IOERR_SHMSIZE;
    }
  }
  if (growing) rc = real->pMethods->xShmMap(real, region, size, extend, pp);
  return rc;
}

int ShmUnmap(sqlite3_file* file, int deleting) {
  Of(file)->shm = -1;
  return Real(file)->pMethods->xShmUnmap(Real(file), deleting);
}

const sqlite3_io_methods kMethods = {
    3,
    [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); },
    [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
      return Real(f)->pMethods->xRead(Real(f), b, n, o);
    },
    [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
      return Real(f)->pMethods->xWrite(Real(f), b, n, o);
    },
    [](sqlite3_file* f, sqlite3_int64 n) { return Real(f)->pMethods->xTruncate(Real(f), n); },
    [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); },
    [](sqlite3_file* f, sqlite3_int64* n) { return Real(f)->pMethods->xFileSize(Real(f), n); },
    [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xLock(Real(f), lock); },
    [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xUnlock(Real(f), lock); },
    [](sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); },
    [](sqlite3_file* f, int op, void* arg) {
      return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    },
    [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
    [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
    ShmMap,
    [](sqlite3_file* f, int offset, int n, int flags) {
      return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    },
    [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
    ShmUnmap,
    [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
      return Real(f)->pMethods->xFetch(Real(f), o, n, p);
    },
    [](sqlite3_file* f, sqlite3_int64 o, void* p) {
      return Real(f)->pMethods->xUnfetch(Real(f), o, p);
    },
};

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  sqlite3_vfs* under = Under(vfs);
  if (!(flags & SQLITE_OPEN_MAIN_DB) || !name)
    return under->xOpen(under, name, file, flags, outFlags);
  File* f = Of(file);
  f->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kRealOffset);
  f->path = name;
  f->shm = -1;
  const int rc = under->xOpen(under, name, f->real, flags, outFlags);
  // SQLite closes a file whose methods its open left set, even after a failure.
  file->pMethods = f->real->pMethods ? &kMethods : nullptr;
  return rc;
}

sqlite3_vfs MakeVfs(sqlite3_vfs* under) {
  sqlite3_vfs v{};
  v.iVersion = 3;
  v.szOsFile = int(kRealOffset) + under->szOsFile;
  v.mxPathname = under->mxPathname;
  v.zName = "unix-allocated-shm";
  v.pAppData = under;
  v.xOpen = Open;
  v.xDelete = [](sqlite3_vfs* s, const char* n, int sync) {
    return Under(s)->xDelete(Under(s), n, sync);
  };
  v.xAccess = [](sqlite3_vfs* s, const char* n, int flags, int* out) {
    return Under(s)->xAccess(Under(s), n, flags, out);
  };
  v.xFullPathname = [](sqlite3_vfs* s, const char* n, int size, char* out) {
    return Under(s)->xFullPathname(Under(s), n, size, out);
  };
  v.xDlOpen = [](sqlite3_vfs* s, const char* n) { return Under(s)->xDlOpen(Under(s), n); };
  v.xDlError = [](sqlite3_vfs* s, int n, char* out) { Under(s)->xDlError(Under(s), n, out); };
  v.xDlSym = [](sqlite3_vfs* s, void* h, const char* n) -> void (*)(void) {
    return Under(s)->xDlSym(Under(s), h, n);
  };
  v.xDlClose = [](sqlite3_vfs* s, void* h) { Under(s)->xDlClose(Under(s), h); };
  v.xRandomness = [](sqlite3_vfs* s, int n, char* out) {
    return Under(s)->xRandomness(Under(s), n, out);
  };
  v.xSleep = [](sqlite3_vfs* s, int us) { return Under(s)->xSleep(Under(s), us); };
  v.xCurrentTime = [](sqlite3_vfs* s, double* t) { return Under(s)->xCurrentTime(Under(s), t); };
  v.xGetLastError = [](sqlite3_vfs* s, int n, char* out) {
    return Under(s)->xGetLastError(Under(s), n, out);
  };
  v.xCurrentTimeInt64 = [](sqlite3_vfs* s, sqlite3_int64* t) {
    return Under(s)->xCurrentTimeInt64(Under(s), t);
  };
  v.xSetSystemCall = [](sqlite3_vfs* s, const char* n, sqlite3_syscall_ptr p) {
    return Under(s)->xSetSystemCall(Under(s), n, p);
  };
  v.xGetSystemCall = [](sqlite3_vfs* s, const char* n) {
    return Under(s)->xGetSystemCall(Under(s), n);
  };
  v.xNextSystemCall = [](sqlite3_vfs* s, const char* n) {
    return Under(s)->xNextSystemCall(Under(s), n);
  };
  return v;
}

// Before main, so that whatever else a process stacks over SQLite's default stacks over this.
[[maybe_unused]] const bool kInstalled = InstallAllocatingVfs();

}  // namespace

bool InstallAllocatingVfs() {
  static const bool installed = [] {
    // The wal-index this knows is that of SQLite's own unix layer, whose files are all of
    // version 3 (memory-mapped reads included).
    sqlite3_vfs* under = sqlite3_vfs_find("unix");
    if (!under || under->iVersion < 3) return false;
    static sqlite3_vfs vfs = MakeVfs(under);
    return sqlite3_vfs_register(&vfs, 1) == SQLITE_OK;
  }();
  return installed;
}

}  // namespace db::detail

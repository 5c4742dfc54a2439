#include "platform/db/internal/allocating_vfs.h"

#include <dirent.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace db::detail {

namespace {

// SQLite's unix layer locks the wal-index's eight slots as the -shm's bytes from 120 on, and
// the byte after them while it has the wal-index open ("dead man switch"): a process that finds
// it write-locked keeps out.
constexpr off_t kLockBase = 120;
constexpr off_t kDeadManByte = kLockBase + SQLITE_SHM_NLOCK;

struct File;

// How this process keeps one database file's wal-index, shared by all its connections to it.
enum class Kind {
  Mapped,  // SQLite's own -shm, its blocks allocated ahead
  Holes,   // SQLite's own -shm on a disk that cannot allocate ahead, held by another program
  Own,     // in this process's memory; the real -shm only keeps other programs out
};

struct Node {
  Kind kind;
  dev_t device;
  ino_t inode;
  pid_t pid;    // a child of a fork finds its parent's nodes in memory, but none of its locks
  int fd = -1;  // Own: our descriptor of the -shm, write-locking the dead-man byte
  std::string shmPath;
  std::vector<void*> regions;  // Own
  std::vector<File*> users;
};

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
  Node* node;  // from its first map of the wal-index to its unmap
  // The wal-index's slots it holds (Own and Holes), bit i for slot i, as SQLite's unix layer
  // counts them between connections of one process.
  uint16_t shared;
  uint16_t exclusive;
};

constexpr size_t kRealOffset = (sizeof(File) + 7) & ~size_t(7);

File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
sqlite3_file* Real(sqlite3_file* f) { return Of(f)->real; }
sqlite3_vfs* Under(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }

// Guards every node and the slots of their users; SQLite may call from several threads.
std::mutex& Guard() {
  static std::mutex m;
  return m;
}
std::vector<Node*>& Nodes() {
  static std::vector<Node*> nodes;
  return nodes;
}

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

// The first hole of the file before `end` at or after `from`: [*hole, *data). False when there
// is none.
bool NextHole(int fd, off_t from, off_t end, off_t* hole, off_t* data) {
  *hole = ::lseek(fd, from, SEEK_HOLE);
  if (*hole < 0 || *hole >= end) return false;
  *data = ::lseek(fd, *hole, SEEK_DATA);
  if (*data < 0 || *data > end) *data = end;
  return *hole < *data;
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
  // lengthened stays as it is here: only a Holes node fills it, under the write lock.
  if (!growing) return 0;
  struct stat s {};
  if (::fstat(fd, &s) != 0) return errno;
  return s.st_size < end ? WriteZeros(fd, s.st_size, end) : 0;
}

int SqliteCode(int error) {
  return error == ENOSPC || error == EDQUOT ? SQLITE_FULL : SQLITE_IOERR_SHMSIZE;
}

// Where the part of the -shm that SQLite maps for `region` ends: it maps whole memory pages, each
// one or more regions.
off_t MappedEnd(int region, int size) {
  const long page = ::sysconf(_SC_PAGESIZE);
  const int perMap = page > size ? int(page / size) : 1;
  return off_t((region + perMap) / perMap) * perMap * size;
}

int LockByte(int fd, short type, off_t at) {
  struct flock l {};
  l.l_type = type;
  l.l_whence = SEEK_SET;
  l.l_start = at;
  l.l_len = 1;
  int r;
  do r = ::fcntl(fd, F_SETLK, &l);
  while (r != 0 && errno == EINTR);
  return r == 0 ? 0 : errno;
}

bool HeldElsewhere(int error) { return error == EAGAIN || error == EACCES; }

// Whether the holes of the -shm before `end` are filled, under the wal-index's write lock: only
// its holder writes past the header's block, and a header once written is no hole, so the zeros
// land where nobody writes. SQLITE_BUSY while another program holds the lock.
int FillHoles(File* f, int fd, off_t end) {
  off_t hole = 0, data = 0;
  if (!NextHole(fd, 0, end, &hole, &data)) return SQLITE_OK;
  bool held = false;
  for (const File* u : f->node->users) held = held || (u->exclusive & 1);
  if (!held) {
    const int error = LockByte(fd, F_WRLCK, kLockBase);
    if (error) return HeldElsewhere(error) ? SQLITE_BUSY : SQLITE_IOERR_SHMLOCK;
  }
  int error = 0;
  for (off_t at = 0; !error && NextHole(fd, at, end, &hole, &data); at = data)
    error = WriteZeros(fd, hole, data);
  if (!held) LockByte(fd, F_UNLCK, kLockBase);
  return error ? SqliteCode(error) : SQLITE_OK;
}

// The -shm opened as SQLite's unix layer opens it, made with the database's permissions and
// owner. -1 when it cannot be opened for writing.
int OpenShm(const std::string& path, const struct stat& database) {
  const int fd =
      ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, database.st_mode & 0777);
  if (fd < 0) return -1;
  struct stat s {};
  if (::fstat(fd, &s) == 0 && s.st_size == 0) {
    // The umask may have taken bits SQLite's own would have given.
    if ((s.st_mode & 0777) != (database.st_mode & 0777)) ::fchmod(fd, database.st_mode & 0777);
    if (::geteuid() == 0 && (s.st_uid != database.st_uid || s.st_gid != database.st_gid)) {
      // As SQLite's own: a file it cannot give away still serves.
      const int ignored = ::fchown(fd, database.st_uid, database.st_gid);
      (void)ignored;
    }
  }
  return fd;
}

// Copy-on-write and log-structured file systems: every write through a map needs new room.
bool CopiesOnWrite(int fd) {
  struct statfs s {};
  if (::fstatfs(fd, &s) != 0) return false;
  switch (static_cast<unsigned long>(s.f_type)) {
    case 0x9123683EUL:  // btrfs
    case 0xF2F52010UL:  // f2fs
    case 0x2FC12FC1UL:  // zfs
    case 0xCA451A4EUL:  // bcachefs
    case 0x3434UL:      // nilfs2
      return true;
    default:
      return false;
  }
}

bool AllocatesAhead(int fd) {
  int r;
  do r = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, 1);
  while (r != 0 && errno == EINTR);
  return r == 0 || (errno != EOPNOTSUPP && errno != ENOSYS);
}

Node* NewNode(Kind kind, const struct stat& database, std::string shmPath, int fd) {
  Node* n =
      new Node{kind, database.st_dev, database.st_ino, ::getpid(), fd, std::move(shmPath), {}, {}};
  Nodes().push_back(n);
  return n;
}

void Detach(File* f) {
  Node* n = f->node;
  f->node = nullptr;
  f->shared = f->exclusive = 0;
  n->users.erase(std::remove(n->users.begin(), n->users.end(), f), n->users.end());
}

void Drop(Node* n) {
  for (void* r : n->regions) std::free(r);
  if (n->fd >= 0) ::close(n->fd);  // lets go of the dead-man byte
  Nodes().erase(std::remove(Nodes().begin(), Nodes().end(), n), Nodes().end());
  delete n;
}

// Chooses how the file's wal-index is kept, on its first map, and joins the connection to it.
// Under Guard().
int Join(File* f) {
  struct stat database {};
  if (::stat(f->path, &database) != 0) return SQLITE_IOERR_SHMOPEN;
  const pid_t pid = ::getpid();
  for (Node* n : Nodes()) {
    if (n->pid == pid && n->device == database.st_dev && n->inode == database.st_ino) {
      n->users.push_back(f);
      f->node = n;
      return SQLITE_OK;
    }
  }
  // No connection of this process has the -shm open, so no lock of ours goes with this
  // descriptor when it closes.
  std::string shmPath = std::string(f->path) + "-shm";
  const int fd = OpenShm(shmPath, database);
  Kind kind = Kind::Mapped;
  if (fd >= 0) {
    const bool copies = CopiesOnWrite(fd);
    if (copies || !AllocatesAhead(fd)) {
      const int error = LockByte(fd, F_WRLCK, kDeadManByte);
      if (!error) {
        kind = Kind::Own;
      } else {
        ::close(fd);
        if (HeldElsewhere(error)) {
          // Another program has the wal-index open: on a copy-on-write disk its map is never
          // safe, so this connection waits as for any other program's lock. A plain
          // SQLITE_BUSY SQLite would take for a passing race, retried until SQLITE_PROTOCOL.
          if (copies) return SQLITE_BUSY_RECOVERY;
          kind = Kind::Holes;
        }
      }
    } else {
      ::close(fd);
    }
  }
  f->node = NewNode(kind, database, std::move(shmPath), kind == Kind::Own ? fd : -1);
  f->node->users.push_back(f);
  return SQLITE_OK;
}

int OwnMap(Node* n, int region, int size, int extend, void volatile** pp) {
  *pp = nullptr;
  if (size_t(region) >= n->regions.size()) {
    if (!extend) return SQLITE_OK;
    while (n->regions.size() <= size_t(region)) {
      void* r = std::calloc(1, size_t(size));
      if (!r) return SQLITE_NOMEM;
      n->regions.push_back(r);
    }
  }
  *pp = n->regions[size_t(region)];
  return SQLITE_OK;
}

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** pp) {
  File* f = Of(file);
  sqlite3_file* real = Real(file);
  std::unique_lock<std::mutex> lock(Guard());
  if (!f->node) {
    if (const int rc = Join(f)) {
      *pp = nullptr;
      return rc;
    }
  }
  const Kind kind = f->node->kind;
  if (kind == Kind::Own) return OwnMap(f->node, region, size, extend, pp);
  // A Holes node's slots are counted here, so SQLite's unix layer locks under the guard too.
  if (kind == Kind::Mapped) lock.unlock();
  // Never lets SQLite lengthen the file itself: that would leave the holes.
  int rc = real->pMethods->xShmMap(real, region, size, 0, pp);
  if (rc != SQLITE_OK || (!*pp && !extend)) return rc;
  const bool growing = !*pp;
  // Without SQLite's descriptor (no /proc) SQLite lengthens the file as it always does.
  const int fd = ShmDescriptor(f);
  if (fd >= 0) {
    const off_t end = MappedEnd(region, size);
    if (const int error = Allocate(fd, end, growing)) {
      *pp = nullptr;
      return SqliteCode(error);
    }
    if (kind == Kind::Holes) {
      if (const int filled = FillHoles(f, fd, end)) {
        *pp = nullptr;
        return filled;
      }
    }
  }
  if (growing) rc = real->pMethods->xShmMap(real, region, size, extend, pp);
  return rc;
}

// The slots between connections of this process, as SQLite's unix layer counts them: a shared
// lock conflicts with another's exclusive one, an exclusive one with any other's.
int CountLock(File* f, int offset, int n, int flags) {
  const auto mask = uint16_t((1u << (offset + n)) - (1u << offset));
  if (flags & SQLITE_SHM_UNLOCK) {
    f->shared &= uint16_t(~mask);
    f->exclusive &= uint16_t(~mask);
    return SQLITE_OK;
  }
  const bool exclusive = flags & SQLITE_SHM_EXCLUSIVE;
  for (const File* u : f->node->users) {
    if (u != f && ((u->exclusive & mask) || (exclusive && (u->shared & mask)))) return SQLITE_BUSY;
  }
  (exclusive ? f->exclusive : f->shared) |= mask;
  return SQLITE_OK;
}

int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
  File* f = Of(file);
  sqlite3_file* real = Real(file);
  std::unique_lock<std::mutex> lock(Guard());
  if (!f->node || f->node->kind == Kind::Mapped) {
    lock.unlock();
    return real->pMethods->xShmLock(real, offset, n, flags);
  }
  if (f->node->kind == Kind::Own) return CountLock(f, offset, n, flags);
  const int rc = real->pMethods->xShmLock(real, offset, n, flags);
  if (rc == SQLITE_OK) CountLock(f, offset, n, flags);
  return rc;
}

void ShmBarrier(sqlite3_file* file) {
  File* f = Of(file);
  {
    const std::lock_guard<std::mutex> lock(Guard());
    if (f->node && f->node->kind == Kind::Own) {
      std::atomic_thread_fence(std::memory_order_seq_cst);
      return;
    }
  }
  Real(file)->pMethods->xShmBarrier(Real(file));
}

int ShmUnmap(sqlite3_file* file, int deleting) {
  File* f = Of(file);
  sqlite3_file* real = Real(file);
  f->shm = -1;
  const std::lock_guard<std::mutex> lock(Guard());
  Node* n = f->node;
  if (!n || n->kind != Kind::Own) {
    // Under the guard: no other connection decides on the -shm while SQLite closes it.
    const int rc = real->pMethods->xShmUnmap(real, deleting);
    if (n) {
      Detach(f);
      if (n->users.empty()) Drop(n);
    }
    return rc;
  }
  Detach(f);
  if (n->users.empty()) {
    // As SQLite's own layer: the last one out, having checkpointed everything, removes it.
    if (deleting) ::unlink(n->shmPath.c_str());
    Drop(n);
  }
  return SQLITE_OK;
}

int Close(sqlite3_file* file) {
  File* f = Of(file);
  {
    const std::lock_guard<std::mutex> lock(Guard());
    if (Node* n = f->node) {
      Detach(f);
      if (n->users.empty()) Drop(n);
    }
  }
  return Real(file)->pMethods->xClose(Real(file));
}

const sqlite3_io_methods kMethods = {
    3,
    Close,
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
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
      return Real(f)->pMethods->xFetch(Real(f), o, n, p);
    },
    [](sqlite3_file* f, sqlite3_int64 o, void* p) {
      return Real(f)->pMethods->xUnfetch(Real(f), o, p);
    },
};

// The system's reason why the unix layer's last attempt to make a file on this thread failed.
// Its open then tries the file read-only and keeps only that attempt's reason (ENOENT).
thread_local int tCreateError = 0;
sqlite3_syscall_ptr gOpen = nullptr;

int RecordingOpen(const char* path, int flags, int mode) {
  const int fd = reinterpret_cast<int (*)(const char*, int, int)>(gOpen)(path, flags, mode);
  if (fd < 0 && (flags & O_CREAT)) tCreateError = errno;
  return fd;
}

// A journal, a WAL file or a database that a full disk has no room for reads "Diskte yer
// kalmadı." instead of "cannot open".
int DiskFull(int rc) {
  const int error = tCreateError;
  tCreateError = 0;
  return (rc & 0xff) == SQLITE_CANTOPEN && (error == ENOSPC || error == EDQUOT) ? SQLITE_FULL : rc;
}

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  sqlite3_vfs* under = Under(vfs);
  tCreateError = 0;
  if (!(flags & SQLITE_OPEN_MAIN_DB) || !name)
    return DiskFull(under->xOpen(under, name, file, flags, outFlags));
  File* f = Of(file);
  f->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kRealOffset);
  f->path = name;
  f->shm = -1;
  f->node = nullptr;
  f->shared = f->exclusive = 0;
  const int rc = DiskFull(under->xOpen(under, name, f->real, flags, outFlags));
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
    gOpen = under->xGetSystemCall(under, "open");
    if (gOpen)
      under->xSetSystemCall(under, "open", reinterpret_cast<sqlite3_syscall_ptr>(RecordingOpen));
    return sqlite3_vfs_register(&vfs, 1) == SQLITE_OK;
  }();
  return installed;
}

}  // namespace db::detail

#include "platform/db/internal/open_errno.h"

#include <fcntl.h>
#include <sqlite3.h>

#include <cerrno>
#include <string>

namespace db::detail {

namespace {

using OpenCall = int (*)(const char*, int, int);

OpenCall& Real() {
  static OpenCall real = nullptr;
  return real;
}

// What this thread's opens last failed with.
struct Failure {
  int error = 0;
  bool create = false;
  std::string path;
};

thread_local Failure last;

int Open(const char* path, int flags, int mode) {
  const int fd = Real()(path, flags, mode);
  if (fd >= 0) return fd;
  const int error = errno;
  // SQLite's read-only try of a name it failed to make says only that the name is not there.
  const bool retry =
      !(flags & O_CREAT) && error == ENOENT && last.create && path && last.path == path;
  if (!retry) last = Failure{error, (flags & O_CREAT) != 0, path ? path : ""};
  errno = error;
  return fd;
}

// Every open of SQLite's unix file layer, the wal-index's too, goes through its "open" call.
bool Install() {
  sqlite3_vfs* layer = sqlite3_vfs_find("unix");
  if (!layer || layer->iVersion < 3 || !layer->xGetSystemCall || !layer->xSetSystemCall)
    return false;
  Real() = reinterpret_cast<OpenCall>(layer->xGetSystemCall(layer, "open"));
  return Real() && layer->xSetSystemCall(layer, "open",
                                         reinterpret_cast<sqlite3_syscall_ptr>(&Open)) == SQLITE_OK;
}

// Before main, while no other thread opens a file.
const bool kInstalled = Install();

}  // namespace

int OpenErrno(int kept) {
  if (kInstalled && kept == ENOENT && last.create && last.error) return last.error;
  return kept;
}

}  // namespace db::detail

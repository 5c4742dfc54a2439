#pragma once
// SQLite's default file layer, with one change: the wal-index (a WAL database's "-shm", which
// SQLite maps into memory and which every connection to the file shares, other programs' too)
// gets every block of the part SQLite maps really allocated before SQLite touches it. SQLite
// grows the -shm by writing the last byte of each 4 KiB page, so on a file system with smaller
// blocks the rest of each page stays a hole, and a write into a hole on a full disk kills the
// process with SIGBUS. Here the map fails instead: SQLITE_FULL, which reads "Diskte yer kalmadı."
// (ENOSPC, EDQUOT); another failure to allocate is SQLITE_IOERR_SHMSIZE. Where the file system
// cannot allocate ahead (vfat, ext4 without extents), the part SQLite adds to the -shm is written
// with zeros instead; a part another program added stays as it is. Files, locks and the -shm
// itself stay as SQLite's own layer has them, so other programs still share the wal-index.

namespace db::detail {

// Makes it SQLite's default file layer, once per process; later calls do nothing. Runs before
// main (so that a layer a test stacks over the default stacks over this one), which initialises
// SQLite there: a sqlite3_config call would come too late. Every open of this layer calls it too.
// False when SQLite has no unix file layer to wrap.
bool InstallAllocatingVfs();

}  // namespace db::detail

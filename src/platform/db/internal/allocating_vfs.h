#pragma once
// SQLite's default file layer, with one change: the wal-index (a WAL database's "-shm", which
// SQLite maps into memory and which every connection to the file shares, other programs' too)
// gets every block of the part SQLite maps really allocated before SQLite touches it. SQLite
// grows the -shm by writing the last byte of each 4 KiB page, so on a file system with smaller
// blocks the rest of each page stays a hole, and a write into a hole on a full disk kills the
// process with SIGBUS. Here the map fails instead: SQLITE_FULL, which reads "Diskte yer kalmadı."
// (ENOSPC, EDQUOT); another failure to allocate is SQLITE_IOERR_SHMSIZE. Files, locks and the
// -shm itself stay as SQLite's own layer has them (ext4, xfs, tmpfs), so other programs still
// share the wal-index.
//
// Allocating ahead promises nothing on a copy-on-write or log-structured disk (btrfs, f2fs, zfs,
// bcachefs, nilfs2: every write through the map needs new room) nor where fallocate is missing
// (ext4 without extents). There the wal-index lives in this process's memory, shared by all its
// connections to the file (by device and inode), and the -shm is never mapped: the layer holds a
// write lock on the -shm's byte that SQLite's own layer takes while it has the wal-index open
// (128), so another program gets SQLITE_BUSY instead of a stale index. Where another program
// already holds it, a copy-on-write disk waits as for its lock (SQLITE_BUSY); a disk without
// fallocate maps the -shm as SQLite does and fills the holes of the mapped part under the
// wal-index's write lock. A journal or WAL file a full disk cannot make is SQLITE_FULL too.

namespace db::detail {

// Makes it SQLite's default file layer, once per process; later calls do nothing. Runs before
// main (so that a layer a test stacks over the default stacks over this one), which initialises
// SQLite there: a sqlite3_config call would come too late. Every open of this layer calls it too.
// False when SQLite has no unix file layer to wrap.
bool InstallAllocatingVfs();

}  // namespace db::detail

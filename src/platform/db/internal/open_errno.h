#pragma once
// The system's reason for a file SQLite could not make. Its file layer, when an open that creates
// fails (a disk with no room, a file system with every inode used), tries the name once more
// read-only, and that try's "no such file" is all sqlite3_system_errno keeps of it.

namespace db::detail {

// The reason of the last open that failed on this thread: the failed create's own where SQLite's
// read-only try of the same name followed it, else `kept` (the errno SQLite kept for the
// connection) as it is. 0 when neither is known.
int OpenErrno(int kept);

}  // namespace db::detail

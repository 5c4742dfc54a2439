#pragma once
// A writer killed inside its commit, as a database viewer or another program may be: a process of
// its own (Python's sqlite3) puts the database at `yol` in rollback-journal mode, fills a new table
// `kesik` in a transaction too big for its cache, so that it writes uncommitted pages into the
// file, and kills itself before it commits. A hot journal stays beside the file.
#include <QString>

namespace testsupport {

// False (with the reason on standard error) when the writer did not die so, its journal beside
// the file.
bool KesilenYazar(const QString& yol);

// Whether the database at `yol`, read through SQLite, holds the table the writer never committed.
bool KesikTabloVar(const QString& yol);

}  // namespace testsupport

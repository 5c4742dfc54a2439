#pragma once
// The file steps a database file is replaced with, each one that either finishes or leaves its
// target as it was. Paths are full paths. A rename replaces in one step, then writes the folder to
// the disk, so a crash leaves the old file or the new one, never neither.
#include <QString>
#include <functional>

namespace startup {

// Removes a database file and the journal files SQLite keeps beside it (-wal, -shm). True when
// none of them is left; a file that was not there counts as removed.
bool VeritabaniDosyasiniSil(const QString& yol);

// Writes what is pending of the file, or of the folder's entries, to the disk.
bool DosyayiEsitle(const QString& yol);
bool KlasoruEsitle(const QString& klasor);

// Renames `kaynak` to `hedef` in one step, replacing an existing `hedef`, then writes the folder
// to the disk. Both must lie in one folder (or one file system). False when the rename failed.
bool YerineKoy(const QString& kaynak, const QString& hedef);

// For tests: a hook asked before every rename of YerineKoy; false makes that rename fail as a
// failing disk's would (EIO). Installs `kanca` (an empty one removes it) and returns the one
// before. The program itself installs none.
using AdKancasi = std::function<bool(const QString& kaynak, const QString& hedef)>;
AdKancasi AdKancasiKur(AdKancasi kanca);

}  // namespace startup

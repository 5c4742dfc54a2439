#pragma once
// The file steps of the small record files the maintenance steps keep beside the databases (and
// of nothing SQLite opens: a database file is written only through SQLite, platform/db/backup.h).
// Paths are full paths. A rename replaces in one step, then writes the folder to the disk, so a
// crash leaves the old file or the new one, never neither; a rename the disk did not take is told
// apart from one that did not happen, so that no step reports a rename it cannot vouch for.
#include <QString>
#include <functional>

namespace startup {

// Removes a database file the program itself made and nobody else uses (a compacted copy
// before it is put in place, a copy of a swap's own) with the journal files SQLite keeps beside
// it (-wal, -shm, -journal). True when none of them is left; a file that was not there counts as
// removed. False with errno set to the reason of the first that could not be removed.
bool VeritabaniDosyasiniSil(const QString& yol);

// Removes what bears the name `yol` (a link, not what it points to) and nothing else: a record, a
// marker. True when nothing is left there; a name nothing bore counts as removed. False with errno
// set to why it could not.
bool AdiSil(const QString& yol);

// Writes what is pending of the file, or of the folder's entries, to the disk. False (errno set)
// when the system could not.
bool DosyayiEsitle(const QString& yol);
bool KlasoruEsitle(const QString& klasor);

enum class AdDegisimi {
  Oldu,            // renamed, and the folder written to the disk
  Olmadi,          // nothing renamed: both names are as they were
  DiskeYazilmadi,  // renamed, but the folder could not be written to the disk (errno set): a
                   // power cut may bring the old names back
};

// Writes all `n` bytes of `veri` to the descriptor `fd`. False (errno set, ENOSPC when the disk
// takes no more) when it could not.
bool HepsiniYaz(int fd, const char* veri, qint64 n);

// Renames `kaynak` to `hedef` in one step, replacing an existing `hedef` unless `ustuneYaz` is
// false (then a `hedef` that is there, file or folder, or that anyone makes meanwhile, makes it
// Olmadi with EEXIST and stays as it is), then writes the folder to the disk. Both must lie in one
// folder (or one file system).
AdDegisimi AdiDegistir(const QString& kaynak, const QString& hedef, bool ustuneYaz = true);

// AdiDegistir, true only when it gives Oldu: for the steps whose failure is handled alike
// whether or not the rename happened.
bool YerineKoy(const QString& kaynak, const QString& hedef);

// For tests: a hook asked before every rename of AdiDegistir; false makes that rename fail as a
// failing disk's would (EIO). Installs `kanca` (an empty one removes it) and returns the one
// before. The program itself installs none.
using AdKancasi = std::function<bool(const QString& kaynak, const QString& hedef)>;
AdKancasi AdKancasiKur(AdKancasi kanca);

// For tests: the same for every write of a folder to the disk (KlasoruEsitle).
using EsitlemeKancasi = std::function<bool(const QString& klasor)>;
EsitlemeKancasi EsitlemeKancasiKur(EsitlemeKancasi kanca);

// For tests: the same for every removal of a name (AdiSil, VeritabaniDosyasiniSil), asked before
// it; false makes it fail with EIO.
using SilmeKancasi = std::function<bool(const QString& yol)>;
SilmeKancasi SilmeKancasiKur(SilmeKancasi kanca);

// For tests: with a hook installed, AdiDegistir without replacing goes the way it goes on a file
// system that has no rename refusing to replace (where it claims the name first), and asks the
// hook once the name is claimed, just before the source is moved onto it.
using AlmaKancasi = std::function<void(const QString& hedef)>;
AlmaKancasi AlmaKancasiKur(AlmaKancasi kanca);

}  // namespace startup

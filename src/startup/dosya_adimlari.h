#pragma once
// The file steps a database file is replaced with, each one that either finishes or leaves its
// target as it was. Paths are full paths. A rename replaces in one step, then writes the folder to
// the disk, so a crash leaves the old file or the new one, never neither; a rename the disk did
// not take is told apart from one that did not happen, so that no step reports a rename it cannot
// vouch for.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace startup {

// What a file holds, as any copy of it keeps it.
struct DosyaIzi {
  qint64 boyut = 0;
  QByteArray ozet;  // SHA-1 of its bytes
  friend bool operator==(const DosyaIzi&, const DosyaIzi&) = default;
};

// The print of the plain file at `yol` (a link is not followed). nullopt when nothing plain can
// be read there; `neden`, when given, then says why.
std::optional<DosyaIzi> IziniAl(const QString& yol, QString* neden = nullptr);

// Removes a database file and the journal files SQLite keeps beside it (-wal, -shm). True when
// none of them is left; a file that was not there counts as removed.
bool VeritabaniDosyasiniSil(const QString& yol);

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

// Renames `kaynak` to `hedef` in one step, replacing an existing `hedef`, then writes the folder
// to the disk. Both must lie in one folder (or one file system).
AdDegisimi AdiDegistir(const QString& kaynak, const QString& hedef);

// AdiDegistir, true only when it gives Oldu: for the steps whose failure is handled alike
// whether or not the rename happened.
bool YerineKoy(const QString& kaynak, const QString& hedef);

// Copies `kaynak` to the new file `hedef` and writes it to the disk. Fails when `hedef` exists or
// when `kaynak` changed size while it was read; after a failure no `hedef` is left, and `neden`
// (when given) holds the system's reason (text::SystemErrorText), empty when no system call failed.
bool Kopyala(const QString& kaynak, const QString& hedef, QString* neden = nullptr);

// Gives the file the second name `hedef` (which must not exist): a hard link where the file
// system has them, otherwise a copy. After a failure no `hedef` is left.
bool IkinciAd(const QString& kaynak, const QString& hedef);

// For tests: a hook asked before every rename of AdiDegistir; false makes that rename fail as a
// failing disk's would (EIO). Installs `kanca` (an empty one removes it) and returns the one
// before. The program itself installs none.
using AdKancasi = std::function<bool(const QString& kaynak, const QString& hedef)>;
AdKancasi AdKancasiKur(AdKancasi kanca);

// For tests: the same for every write of a folder to the disk (KlasoruEsitle).
using EsitlemeKancasi = std::function<bool(const QString& klasor)>;
EsitlemeKancasi EsitlemeKancasiKur(EsitlemeKancasi kanca);

}  // namespace startup

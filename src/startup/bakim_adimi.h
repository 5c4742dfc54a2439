#pragma once
// The named points of the maintenance steps at which a test makes the step fail or the process
// die. The program itself installs no hook: every point then simply goes on.
#include <QString>
#include <functional>

#include "platform/db/status.h"

namespace db {
class Backup;
}

namespace startup {

enum class BakimAdimi {
  // The compaction of one database:
  SikistirmaOncesi,   // the database's rows are counted; its compaction is next
  SikistirmaSonrasi,  // the compacted copy is written, not yet verified
  DogrulamaSonrasi,   // the compacted copy is verified; the live file's lock is taken next
  CanliOncesi,        // the live file is locked; the compacted copy is written into it next
  OncekiKopyaOncesi,  // the live file is compacted; its previous copy is written next
  // A swap of a pair (a restore, the backup copy), and the compaction's copies too:
  KopyaYarisi,  // half of a copy's pages are written, not committed
  // A swap of a pair:
  IsaretlerArasi,      // the record is written and the first file of the pair marked; the
                       // second is marked next
  KayitSonrasi,        // the record is written and the pair's files marked; the copies next
  SaklananlarOncesi,   // the copies are written and the sources checked; the first commit next
  YenilerArasi,        // the first copy of the new content is committed, the second next
  SaklananlarArasi,    // both new copies and the first kept copy committed, the second next
  OncekilerKonduktan,  // every copy is committed; the first file of the pair is written next
  CiftArasi,           // the first file of the pair holds its new content, the second is next
  CiftSonrasi,         // both files hold their new content; the copies and the record go next
};

// `dosya` is the file the step works on (the file written next, or the one just written). A hook
// returns false to make that step fail as a real failure of it would.
using BakimKancasi = std::function<bool(BakimAdimi adim, const QString& dosya)>;

// Installs `kanca` (an empty one removes it) and returns the previous one. For tests.
BakimKancasi BakimKancasiKur(BakimKancasi kanca);

// True when the step may go on: no hook, or the hook let it.
bool AdimGecer(BakimAdimi adim, const QString& dosya);

// Writes every page of `kopya` but its last, uncommitted, with the point KopyaYarisi halfway.
db::Status SayfalariYaz(db::Backup& kopya);

}  // namespace startup

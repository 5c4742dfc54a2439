#pragma once
// The named points of the maintenance steps at which a test makes the step fail or the process
// die. The program itself installs no hook: every point then simply goes on.
#include <QString>
#include <functional>

namespace startup {

enum class BakimAdimi {
  SikistirmaOncesi,    // the database is closed; its compaction is next
  SikistirmaSonrasi,   // the compacted copy is written, not yet verified
  DogrulamaSonrasi,    // the compacted copy is verified; the live file gets its second name next
  AdlandirmaOncesi,    // the live file has its second name; the compacted one takes its name next
  AdlandirmalarArasi,  // the compacted file is in place; the previous copy takes its name next
  KopyaYarisi,         // half of a copy is written
  OncekilerKonduktan,  // a pair's current files are kept; the first rename is next
  CiftArasi,           // the first file of a pair is in place, the second one is next
};

// `dosya` is the file the step works on (the target of a copy or a rename). A hook returns false
// to make that step fail as a real failure of it would.
using BakimKancasi = std::function<bool(BakimAdimi adim, const QString& dosya)>;

// Installs `kanca` (an empty one removes it) and returns the previous one. For tests.
BakimKancasi BakimKancasiKur(BakimKancasi kanca);

// True when the step may go on: no hook, or the hook let it.
bool AdimGecer(BakimAdimi adim, const QString& dosya);

}  // namespace startup

#pragma once
// A swap of the database pair of a folder, both files or neither, written only through SQLite: a
// restore brings a backup folder's ygs.mdb and dbs.mdb into the program folder and keeps the
// pair it replaces as ygs.onceki.mdb and dbs.onceki.mdb (Saklama::Onceki); the backup copy of
// "Dosya Düzenleme" brings the program folder's pair into a backup folder (Saklama::Eski).
//
// The steps, in order:
//  1. the backup folder's lock, held to the end: shared while a restore reads that folder,
//     exclusive while the backup copy writes it (startup/klasor_kilidi.h);
//  2. every check that can refuse, before the user is asked (Denetle), a cut-off swap of either
//     folder resolved first;
//  3. each source opened as one snapshot, read through SQLite with whatever its journals hold;
//  4. the files of the pair locked, so that nobody else commits to them until the swap is done,
//     and the record of the swap (cift_degisimi.h);
//  5. while the sources are checked, each on a thread of its own, the new content written into
//     copies beside the pair (ygs.mdb.yeni, dbs.mdb.yeni) and, for a restore, what the pair holds
//     into the kept pair; nothing is committed unless both sources pass;
//  6. those copies committed, then each file of the pair, then the copies and the record removed.
// Nothing another program committed is lost: what it wrote to the pair before the lock is in the
// kept pair, what it writes after it waits for the lock and lands in the new content, which is
// never undone once written. A failure after the record is resolved as a crash would be at the
// next start, so the pair is all old or all new and the message says which.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "startup/cift_degisimi.h"

namespace db {
class Database;
}

namespace startup {

class YedekKilidi;

// Why the source file `i` of the pair (0: ygs.mdb, 1: dbs.mdb), read in the snapshot that is
// copied, cannot take its place: the lines that say why (empty when there is nothing to add), or
// nullopt when it can. Runs on a thread of its own, beside the copies.
using KopyaDenetimi = std::function<std::optional<QString>(size_t i, db::Database& kaynak)>;

struct CiftSonucu {
  bool tamam = true;
  QString mesaj;            // after a failure, what the user is told
  bool kayitKaldi = false;  // the record stays: the pair is used again only once it is resolved
};

// One swap of the pair of the folder `kaynak` (holding ygs.mdb and dbs.mdb) into `klasor`.
class CiftiDegistirme {
 public:
  CiftiDegistirme(QString kaynak, QString klasor, Saklama saklama);
  ~CiftiDegistirme();
  CiftiDegistirme(const CiftiDegistirme&) = delete;
  CiftiDegistirme& operator=(const CiftiDegistirme&) = delete;

  // Everything that can refuse the swap, before the user is asked to go on: the backup folder's
  // lock (taken here, held until this is destroyed), a target folder that cannot be written, a
  // cut-off swap of either folder that cannot be resolved (resolved ones are in Bildirimler), a
  // source without both files (KlasorHataMesaji), names the swap replaces that hold no plain
  // file, names it makes its files under that are taken, another program holding a file of
  // either pair (a look that helps the user; nothing rests on it), and a source that SQLite
  // cannot read whole. nullopt when the swap can be asked for; else the message, the refusals of
  // a folder closed by `kapanis`. The backup copy's refusals say that the backup folder was left
  // alone: the compaction before it has changed the program folder.
  std::optional<QString> Denetle(const char* kapanis);

  // What resolving cut-off swaps in Denetle did, for the user.
  const QStringList& Bildirimler() const { return bildirimler_; }

  // The swap (the steps above), after Denetle gave nullopt, checking each source with `denetim`.
  // A failure names its file and step `adim` ("<file>: <adim> başarısız") with the reason, then
  // what each pair holds. Where the cut-off swap cannot be resolved at once either, the record
  // stays (`kayitKaldi`) and the message says so.
  CiftSonucu Degistir(const char* adim, const KopyaDenetimi& denetim);

 private:
  QString kaynak_, klasor_;
  Saklama saklama_;
  std::unique_ptr<YedekKilidi> kilit_;
  QStringList bildirimler_;
};

}  // namespace startup

#pragma once
// A swap of the database pair of a folder, both files or neither, written only through SQLite: a
// restore brings a backup folder's ygs.mdb and dbs.mdb into the program folder and keeps the
// pair it replaces as ygs.onceki.mdb and dbs.onceki.mdb (Saklama::Onceki); the backup copy of
// "Dosya Düzenleme" brings the program folder's pair into a backup folder (Saklama::Eski), whose
// files it leaves in rollback-journal mode, so that each holds all it has by itself.
//
// The steps, in order:
//  1. the backup folder's lock, held to the end: shared while a restore reads that folder,
//     exclusive while the backup copy writes it (startup/klasor_kilidi.h);
//  2. every check that can refuse, before the user is asked (Denetle), a cut-off swap of either
//     folder settled first;
//  3. each source opened as one snapshot, read through SQLite with whatever its journals hold;
//  4. the pair's files marked `eski`, and the record of the swap (cift_degisimi.h);
//  5. while the sources are checked, each on a thread of its own: the new content written into
//     copies beside the pair (ygs.mdb.yeni, dbs.mdb.yeni), each marked `yeni` once whole; the
//     pair's files locked, so that nobody else commits to them until the swap is done, and, for a
//     restore, what they hold written into the kept pair; nothing of the pair or the kept pair is
//     committed unless both sources pass;
//  6. the kept pair committed, then each file of the pair, then the copies and the record removed.
// Nothing another program committed is lost: what it wrote to the pair before the lock is in the
// kept pair, what it writes after it waits for the lock and lands in the new content, which is
// never undone once written. A failure after the record is settled at once, while the run still
// holds the pair's locks, as the next start would settle a crash, so the pair is all old or all
// new and the message says which.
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
  // cut-off swap of either folder that cannot be settled (settled ones are in Bildirimler), a
  // source without both files (KlasorHataMesaji), a source's name or journal name, or a name the
  // swap replaces, that holds no plain file, a source that is a file the swap writes under
  // another name, names it makes its files under that are taken, another program holding a file
  // of either pair (a look that helps the user; nothing rests on it), and a source that SQLite
  // cannot read whole. nullopt when the swap can be asked for; else the message, the refusals of
  // a folder closed by `kapanis`. The backup copy's refusals say that the backup folder was left
  // alone: the compaction before it has changed the program folder.
  std::optional<QString> Denetle(const char* kapanis);

  // What resolving cut-off swaps in Denetle did, for the user.
  const QStringList& Bildirimler() const { return bildirimler_; }

  // The swap (the steps above), after Denetle gave nullopt, checking each source with `denetim`.
  // A failure names its file and step `adim` ("<file>: <adim> başarısız") with the reason, then
  // what each pair holds. Where the swap cannot be settled at once either, the record stays
  // (`kayitKaldi`) and the message says what each file holds.
  CiftSonucu Degistir(const char* adim, const KopyaDenetimi& denetim);

 private:
  QString kaynak_, klasor_;
  Saklama saklama_;
  std::unique_ptr<YedekKilidi> kilit_;
  QStringList bildirimler_;
};

}  // namespace startup

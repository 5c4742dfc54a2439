/*
 * Keeps one process-wide hook that AdimGecer consults, and splits a backup's page copying in two
 * so that the hook can stop it midway.
 */
#include "startup/bakim_adimi.h"

#include <limits>
#include <utility>

#include "platform/db/backup.h"

namespace startup {

namespace {
BakimKancasi& Kanca() {
  static BakimKancasi kanca;
  return kanca;
}
}  // namespace

BakimKancasi BakimKancasiKur(BakimKancasi kanca) {
  return std::exchange(Kanca(), std::move(kanca));
}

bool AdimGecer(BakimAdimi adim, const QString& dosya) { return !Kanca() || Kanca()(adim, dosya); }

db::Status SayfalariYaz(db::Backup& kopya) {
  // Integer division rounds down: with 9 pages left, 4 are asked for before the hook runs.
  if (db::Status s = kopya.CopyPages(kopya.PagesLeft() / 2); !s) return s;
  if (!AdimGecer(BakimAdimi::KopyaYarisi, kopya.Destination())) return db::Status::Error(QString());
  return kopya.CopyPages(std::numeric_limits<int>::max());
}

}  // namespace startup

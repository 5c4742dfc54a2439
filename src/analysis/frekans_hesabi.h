#pragma once
// One question analysis on the database: reads the exam's results table once, counts in memory
// (frekans_sayimi.h) and rebuilds the frequency table in one transaction, together with the
// table's row in `FrekansKaynagi` that names the exam it was built from. No window: the caller
// shows the messages that the result names.
#include <QString>

#include "analysis/frekans_tanimi.h"

namespace db {
class Database;
}
namespace sinav {
class SinavBaglami;
}
namespace shell {
class IlerlemeSayaci;
}

namespace analysis {

enum class FrekansSonucu {
  Tamam,               // the table holds the exam's analysis
  SinavNoYok,          // no exam number: nothing touched
  Degerlendirilmemis,  // no results table: the frequency table and its record are emptied
  Kaydedilemedi,       // a write failed: the table and its record are as they were
};

// Runs `tanim` for the current exam of its type in `baglam` on `veritabani` (ygs.mdb or dbs.mdb
// as the definition says). `ilerleme`, when given, shows the progress and the status text of the
// percentage pass; without it nothing is shown.
FrekansSonucu FrekansHesapla(const FrekansTanimi& tanim, db::Database& veritabani,
                             const sinav::SinavBaglami& baglam, shell::IlerlemeSayaci* ilerleme);

// The exam number `FrekansKaynagi` records for `tablo`; "" when the table was never built (or
// the record table is missing).
QString FrekansKaynagi(db::Database& veritabani, const QString& tablo);

}  // namespace analysis

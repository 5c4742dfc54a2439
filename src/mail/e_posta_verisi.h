#pragma once
// What the e-mail window opens when it loads, on connections of its own beside the main
// window's: the results table `fen<no>` and the constants `sabit1` of ygs.mdb, and the parents'
// table `veli` of veli.mdb. The mailing run reads them; nothing here writes them.
#include <QString>
#include <memory>

#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace mail {

struct EPostaVerisi {
  // Declared so that the recordsets go before their connections.
  std::unique_ptr<db::Database> SonucVeriTabani;  // ygs.mdb
  std::unique_ptr<db::Recordset> SonucTablosu;    // fen<no>
  std::unique_ptr<db::Recordset> SabitTablosu;    // sabit1
  std::unique_ptr<db::Database> VeliVeriTabani;   // veli.mdb
  std::unique_ptr<db::Recordset> VeliTablosu;     // veli
};

// Opens all five in `programKlasoru` for the SBS exam `sinavNoSbs`. Each step runs even when
// one before it failed. Returns the name of the first database or table that could not be
// opened ("ygs.mdb", "fen12", "sabit1", "veli.mdb", "veli"), or "" when all opened.
QString EPostaVerisiAc(const QString& programKlasoru, const QString& sinavNoSbs, EPostaVerisi* veri);

}  // namespace mail

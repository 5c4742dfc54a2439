#pragma once
// Loading a reader file into its sheet table and writing the table back over the file, without a
// window. The load replaces the table's rows in one transaction, so a file that cannot be read
// or a row that cannot be stored leaves the rows the table held before.
#include <QString>

#include "platform/db/status.h"
#include "startup/optik_kayit.h"

namespace db {
class Database;
class Recordset;
}  // namespace db

namespace sheets {

struct YuklemeSonucu {
  enum Durum {
    Tamam,
    Okunamadi,    // the file could not be opened or read; the table is unchanged
    YabanciDosya, // a line is longer than the layout, or the lines are another type's; unchanged
    Yazilamadi,   // a row could not be stored; rolled back, the table is unchanged
  } durum = Tamam;
  int kayitSayisi = 0;  // rows stored (sheets of the file) when Tamam
  QString neden;        // why, as the user reads it ("Diskte yer kalmadı." on a full disk)
  bool ok() const { return durum == Tamam; }
};

// Empties `tablo` and fills it with the sheets of the file at `yol`, cut by `duzen` as the check
// screens read (short lines keep short fields, empty lines are skipped, a blank booklet is "A").
// `veritabani` is the database `tablo` belongs to; `ogrenciNoUzunlugu` is the folder's DBS
// number width, by which a DBS file given to another type is told. Leaves the cursor on the
// first row.
YuklemeSonucu KagitlariYukle(db::Database& veritabani, db::Recordset& tablo,
                             const startup::OptikDuzeni& duzen, const QString& yol,
                             int ogrenciNoUzunlugu = 5);

// Writes every row of `tablo`, first to last, as a line of `duzen` ending in CR LF. The file is
// replaced only once the whole new file is written; on failure the old file stays as it was.
// Leaves the cursor past the last row. A failure's message is the reason as the user reads it.
db::Status KagitlariYaz(db::Recordset& tablo, const startup::OptikDuzeni& duzen, const QString& yol);

}  // namespace sheets

#pragma once
// The topic list editor's view of one topic list (`Konular` or `KonularY` of ygs.mdb): every row
// in stored order, through a connection of its own that lives as long as this object. The
// editor moves through `Gorunum()` and writes through Yaz and Sil, which never leave a half
// written row behind.
#include <QString>
#include <memory>

#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace topics {

struct KonuKaydi {
  QString kod;   // E_GrNo, at most 3 characters
  QString ad;    // E_GrAd, at most 25
  QString ders;  // E_Ders; "" stores no subject (Null)
};

class KonuListesi {
 public:
  // nullptr when the file or the list cannot be opened.
  static std::unique_ptr<KonuListesi> Ac(const QString& ygsYolu, const QString& tablo);
  ~KonuListesi();

  db::Recordset& Gorunum() { return *gorunum_; }

  // The first row, in stored order, whose code equals `kod` (Turkish case-insensitive, as the
  // look-ups compare); it becomes current. False, the current row unchanged, when there is none.
  bool KodBul(const QString& kod);
  // Whether a row other than the current one (any row, when `yeni`) has the code `kod`.
  bool KodBaskaKonuda(const QString& kod, bool yeni) const;
  // Adds a row (`yeni`) or changes the current one; the row written becomes current. On failure
  // nothing is written and the current row stays.
  db::Status Yaz(const KonuKaydi& kayit, bool yeni);
  // Deletes the current row; afterwards no row is current.
  db::Status Sil();

 private:
  KonuListesi() = default;
  std::unique_ptr<db::Database> veritabani_;
  std::unique_ptr<db::Recordset> gorunum_;
};

}  // namespace topics

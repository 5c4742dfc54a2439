/*
 * Deletes one exam of the active type after asking for its number. SinavSil runs the dialogue
 * under a locked menu and hands the work to SinavKayitlariniSil, which removes the results table,
 * the key row and the constants row in one transaction. What differs between exam types is held in
 * the kDallar table, so the deletion itself has a single path. Both the existence test and the
 * deletion find rows through SinavSatirinaGit, which leaves the recordset standing on the row that
 * Delete then removes.
 */
#include "admin/sinav_sil.h"

#include <optional>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/ui/dialogs.h"
#include "shell/kabuk.h"
#include "startup/oturum.h"

namespace admin {

namespace {

using sinav::SinavTuru;

// Where each type keeps an exam: the results table's prefix and database, and the key table's
// shared recordset; the constants recordset is the type's own (sinav::SabitTablosu).
struct SilmeDali {
  SinavTuru tur;
  const char* onek;
  std::unique_ptr<db::Database> startup::Oturum::*veritabani;
  startup::RecordsetPtr startup::Oturum::*cevap;
};

using O = startup::Oturum;
// The members are pointers into Oturum, so the table is constant and is applied to whichever
// session is passed in. A new exam type needs a row here, or Dal gives it the first one.
constexpr SilmeDali kDallar[] = {
    {SinavTuru::OSS, "oss", &O::VeriTabaniYgs, &O::TabloCevap},
    {SinavTuru::SBS, "fen", &O::VeriTabaniYgs, &O::TabloCevap1},
    // A DBS exam's results bear the ÖSS prefix, in dbs.mdb.
    {SinavTuru::DBS, "oss", &O::VeriTabaniDbs, &O::TabloDbsCevap},
    {SinavTuru::YGS, "ygs", &O::VeriTabaniYgs, &O::TabloCevap2},
    {SinavTuru::LYS1, "lys1", &O::VeriTabaniYgs, &O::TabloCevap3},
    {SinavTuru::LYS2, "lys2", &O::VeriTabaniYgs, &O::TabloCevap4},
    {SinavTuru::LYS3, "lys3", &O::VeriTabaniYgs, &O::TabloCevap5},
    {SinavTuru::LYS4, "lys4", &O::VeriTabaniYgs, &O::TabloCevap6},
    {SinavTuru::TANI, "tani", &O::VeriTabaniYgs, &O::TabloCevap7},
};

const SilmeDali& Dal(SinavTuru tur) {
  for (const SilmeDali& d : kDallar)
    if (d.tur == tur) return d;
  return kDallar[0];
}

// Stands `kume` on the first row of exam `no` in index S_NO; false when it has none.
bool SinavSatirinaGit(db::Recordset* kume, const QString& no) {
  // Seek needs the index set first, and the null and empty tests come before MoveFirst so that it
  // has a row to go to.
  if (!kume || !kume->SetIndex(QStringLiteral("S_NO")).ok() || kume->RecordCount() == 0) return false;
  kume->MoveFirst();
  return kume->Seek({db::Value(no)});
}

}  // namespace

bool SinavNumarasiOlabilir(const QString& no) {
  // The text becomes part of a table name, so "1234" can pass while "12345" and an empty text are
  // refused.
  return !no.isEmpty() && no.size() <= 4 && db::ValidTableName(no);
}

bool SinavVar(startup::Oturum& oturum, SinavTuru tur, const QString& no) {
  return SinavNumarasiOlabilir(no) && SinavSatirinaGit(sinav::SabitTablosu(oturum, tur), no);
}

db::Status SinavKayitlariniSil(startup::Oturum& oturum, SinavTuru tur, const QString& no) {
  const SilmeDali& dal = Dal(tur);
  db::Database* veritabani = (oturum.*dal.veritabani).get();
  db::Recordset* sabit = sinav::SabitTablosu(oturum, tur);
  if (!veritabani || !sabit || !SinavNumarasiOlabilir(no))
    return db::Status::Error(QStringLiteral("Sınav silinemez: %1").arg(no));

  db::Transaction islem(*veritabani);
  if (!islem.ok()) return islem.status();
  // For exam "12", OSS and DBS both give "oss12"; the database chosen by the branch is what keeps
  // them apart.
  const QString sonucTablosu = QString::fromUtf8(dal.onek) + no;
  // A missing results table is no failure, and neither is a missing key row below; the constants
  // row is the one that must exist.
  if (veritabani->HasTable(sonucTablosu))
    if (db::Status s = veritabani->DeleteTable(sonucTablosu); !s) return s;
  db::Recordset* cevap = (oturum.*dal.cevap).get();
  if (SinavSatirinaGit(cevap, no))
    if (db::Status s = cevap->Delete(); !s) return s;
  // Looked up again: dropping a table makes the recordsets of the connection read afresh.
  if (!SinavSatirinaGit(sabit, no)) return db::Status::Error(QStringLiteral("Sınav yok: %1").arg(no));
  if (db::Status s = sabit->Delete(); !s) return s;
  return islem.Commit();
}

void SinavSil(shell::Kabuk& kabuk) {
  // The lock is released at the single exit at the end; a return added in between would leave the
  // menu locked.
  kabuk.MenuKilitle();
  QWidget* pencere = kabuk.Pencere();
  const std::optional<QString> girilen =
      ui::Dialogs().Input(pencere, QString::fromUtf8(kSilinecekSinavSor), QString(), QString());
  // A cancelled prompt and a blank answer both become an empty number, which skips the rest
  // without a message.
  const QString no = girilen ? girilen->trimmed() : QString();
  const SinavTuru tur = kabuk.AktifTur();
  startup::Oturum& oturum = kabuk.Oturum();

  if (!no.isEmpty()) {
    const QString& aktif = kabuk.Baglam().SinavNo(tur);
    if (!aktif.isEmpty() && no == aktif) {
      ui::Mesaj(pencere, QString::fromUtf8(kAktifSinavSilinemez1) + ui::SatirSonu +
                             QString::fromUtf8(kAktifSinavSilinemez2));
    } else if (SinavVar(oturum, tur, no)) {
      const QString sinav = sinav::BaslikOneki(tur) + no;
      if (ui::EvetMi(pencere, sinav + QStringLiteral(" numaralı sınav silinecek. Emin misiniz?")) &&
          !SinavKayitlariniSil(oturum, tur, no).ok())
        ui::Mesaj(pencere, sinav + QStringLiteral(" numaralı sınav silinemedi. Hiçbir kayıt silinmedi."));
    }
  }
  kabuk.MenuKilidiAc();
}

}  // namespace admin

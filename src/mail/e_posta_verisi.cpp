/*
 * Opens two databases and their three tables into veri, going on after a failure so that whatever
 * can open does. The caller learns of trouble from the returned name and can tell cases apart by
 * which pointers are null.
 */
#include "mail/e_posta_verisi.h"

#include <QDir>

#include "startup/klasoru_hazirla.h"

namespace mail {

QString EPostaVerisiAc(const QString& programKlasoru, const QString& sinavNoSbs, EPostaVerisi* veri) {
  const QDir klasor(programKlasoru);
  QString eksik;
  // Keeps the first failure alone: when ygs.mdb does not open, its two tables are reported as
  // well, yet the result remains "ygs.mdb".
  auto not_et = [&eksik](bool acildi, const QString& ad) {
    if (!acildi && eksik.isEmpty()) eksik = ad;
  };
  const QString ygs = QStringLiteral("ygs.mdb");
  veri->SonucVeriTabani = db::Database::Open(klasor.filePath(ygs));
  not_et(veri->SonucVeriTabani != nullptr, ygs);
  // "fen" and the exam number: fen12 for exam 12.
  const QString sonuc = QStringLiteral("fen") + sinavNoSbs;
  const QString sabit = QStringLiteral("sabit1");
  if (veri->SonucVeriTabani) {
    veri->SonucTablosu = veri->SonucVeriTabani->OpenRecordset(sonuc);
    veri->SabitTablosu = veri->SonucVeriTabani->OpenRecordset(sabit);
  }
  not_et(veri->SonucTablosu != nullptr, sonuc);
  not_et(veri->SabitTablosu != nullptr, sabit);

  const QString veliMdb = QString::fromLatin1(startup::kVeliMdb);
  veri->VeliVeriTabani = db::Database::Open(klasor.filePath(veliMdb));
  not_et(veri->VeliVeriTabani != nullptr, veliMdb);
  if (veri->VeliVeriTabani) veri->VeliTablosu = veri->VeliVeriTabani->OpenRecordset(QStringLiteral("veli"));
  not_et(veri->VeliTablosu != nullptr, QStringLiteral("veli"));
  return eksik;
}

}  // namespace mail

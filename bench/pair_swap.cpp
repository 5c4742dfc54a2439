// A restore from a backup folder, and the backup copy of "Dosya Düzenleme", of a program folder
// whose ygs.mdb holds 100,000 ÖSS sheets, each run through the swap itself (checks, marker, copies
// with their prints, the checks of the copies, renames, kept pair); beside them, measured in the
// same run on the same files, a plain copy of the pair's two files (read, written, synced) and
// that copy followed by the same checks of the copies, which bounds what any swap that checks
// what it puts in place can reach. Each figure is the best of three rounds.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "admin/bakim.h"
#include "admin/dogrulama.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "reader_file.h"
#include "sheets/kagit_dosyasi.h"
#include "startup/cifti_degistir.h"
#include "startup/dosya_adimlari.h"
#include "startup/klasoru_hazirla.h"
#include "startup/optik_kayit.h"

namespace {

constexpr int kSheets = 100000;
constexpr int kRounds = 3;

double Ms(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
      .count();
}

// A program folder whose ygs.mdb holds the sheets, with the kept pair of an earlier restore.
bool ProgramFolder(const QString& folder, const QString& readerFile) {
  if (!QDir().mkpath(folder) || !startup::KlasoruHazirla(folder, folder + "/yok").ok())
    return false;
  {
    auto ygs = db::Database::Open(folder + "/ygs.mdb");
    auto table = ygs ? ygs->OpenRecordset(QStringLiteral("OSGECICI")) : nullptr;
    if (!table || !sheets::KagitlariYukle(*ygs, *table, startup::OssOptikKaydi(), readerFile).ok())
      return false;
  }
  for (const char* name : {"ygs", "dbs"})
    if (!QFile::copy(QStringLiteral("%1/%2.mdb").arg(folder, name),
                     QStringLiteral("%1/%2.onceki.mdb").arg(folder, name)))
      return false;
  return true;
}

QStringList Pair() { return {QStringLiteral("ygs.mdb"), QStringLiteral("dbs.mdb")}; }

// The copy's checks, as the restore asks them.
std::optional<QString> Check(size_t i, const QString& copy, const QString& source) {
  return admin::VeritabaniSorunu(copy, source, admin::kVeritabanlari[i].tur);
}

struct Figures {
  double copy = 1e12, copyAndCheck = 1e12, restore = 1e12, backup = 1e12;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  const QString program = dir.filePath(QStringLiteral("program"));
  const QString backup = dir.filePath(QStringLiteral("yedek"));
  const QString reader = dir.filePath(QStringLiteral("oss.dat"));
  {
    QFile f(reader);
    const QByteArray bytes = bench::ReaderFile(kSheets);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return 1;
  }
  if (!ProgramFolder(program, reader) || !QDir().mkpath(backup)) return 1;
  for (const QString& name : Pair())
    if (!QFile::copy(program + "/" + name, backup + "/" + name)) return 1;

  Figures best;
  bool ok = true;
  for (int round = 0; round < kRounds; ++round) {
    // Reference: the pair's two files copied from the backup folder into the program folder.
    auto t = std::chrono::steady_clock::now();
    for (const QString& name : Pair())
      ok = startup::Kopyala(backup + "/" + name, program + "/" + name + ".kopya") && ok;
    best.copy = std::min(best.copy, Ms(t));
    for (const QString& name : Pair()) QFile::remove(program + "/" + name + ".kopya");

    // Reference: the same copy, each file then checked as the restore checks its copies.
    t = std::chrono::steady_clock::now();
    for (size_t i = 0; i < 2; ++i) {
      const QString copy = program + "/" + Pair()[qsizetype(i)] + ".kopya";
      ok = startup::Kopyala(backup + "/" + Pair()[qsizetype(i)], copy) && ok;
      ok = !Check(i, copy, copy) && ok;
    }
    best.copyAndCheck = std::min(best.copyAndCheck, Ms(t));
    for (const QString& name : Pair()) QFile::remove(program + "/" + name + ".kopya");

    // The restore: the backup's pair into the program folder, the current pair kept.
    t = std::chrono::steady_clock::now();
    const startup::CiftSonucu restored =
        startup::CiftiDegistir(backup, program, startup::Saklama::Onceki, startup::kYerineKoyma,
                               [&](size_t i, const QString& copy) {
                                 return Check(i, copy, backup + "/" + Pair()[qsizetype(i)]);
                               });
    best.restore = std::min(best.restore, Ms(t));
    ok = restored.tamam && ok;

    // The backup copy: the program folder's pair into the backup folder over the copies there.
    t = std::chrono::steady_clock::now();
    const startup::CiftSonucu copied =
        startup::CiftiDegistir(program, backup, startup::Saklama::Eski, startup::kYedekleme,
                               [](size_t i, const QString& copy) -> std::optional<QString> {
                                 if (admin::VeritabaniSaglam(copy, admin::kVeritabanlari[i].tur))
                                   return std::nullopt;
                                 return QString();
                               });
    best.backup = std::min(best.backup, Ms(t));
    ok = copied.tamam && ok;
    if (!restored.tamam || !copied.tamam)
      std::printf("failed: %s %s\n", qPrintable(restored.mesaj), qPrintable(copied.mesaj));
  }

  std::printf("pair: ygs.mdb %.1f MB (%d sheets), dbs.mdb %.1f MB; best of %d rounds each\n",
              double(QFile(program + "/ygs.mdb").size()) / 1e6, kSheets,
              double(QFile(program + "/dbs.mdb").size()) / 1e6, kRounds);
  std::printf("plain copy of the pair          %9.1f ms\n", best.copy);
  std::printf("plain copy, then the checks     %9.1f ms\n", best.copyAndCheck);
  std::printf(
      "restore                         %9.1f ms  (%.2fx plain copy, %.2fx copy and checks)\n",
      best.restore, best.restore / best.copy, best.restore / best.copyAndCheck);
  std::printf(
      "backup copy                     %9.1f ms  (%.2fx plain copy, %.2fx copy and checks)\n",
      best.backup, best.backup / best.copy, best.backup / best.copyAndCheck);
  return ok ? 0 : 1;
}

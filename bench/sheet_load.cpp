// Loads a 100,000-sheet ÖSS reader file into OSGECICI (emptying the table first, one
// transaction) and writes the table back over the file, as the check screen does; beside it, a
// plain read of the same file into lines and a plain write of the same bytes, measured in the
// same run, and a bare prepared SQLite insert of the same sheets, which bounds what any load
// into a table can reach. The write-back's floor is a bare prepared SELECT of the sheets plus
// the plain write made as the write-back makes it (beside the file, synced, renamed over it).
// A second load runs over a full table, so the emptying is measured too. Each figure is the
// best of three rounds.
#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/codepage.h"
#include "reader_file.h"
#include "sheets/kagit_dosyasi.h"
#include "startup/tablo_olustur.h"
#include "startup/duzenler.h"
#include "startup/optik_kayit.h"

namespace {

constexpr int kSheets = 100000;

double Ms(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// One round of every measurement, on a database of its own so that the first load finds the
// table empty.
struct Figures {
  double plainRead = 0, plainWrite = 0, bareInsert = 0, load = 0, reload = 0, writeBack = 0;
  double bareSelect = 0, syncedWrite = 0;
  qsizetype lines = 0;
  int sheets = 0;
  bool ok = false, same = false;
};

Figures Round(const QTemporaryDir& dir, const QString& path, const QByteArray& bytes, int round) {
  Figures f;
  auto database = db::Database::Create(dir.filePath(QStringLiteral("ygs%1.mdb").arg(round)));
  if (!database || !startup::TabloOlustur(*database, startup::OsGeciciDuzeni())) return f;
  auto table = database->OpenRecordset(QStringLiteral("OSGECICI"));
  const startup::OptikDuzeni& layout = startup::OssOptikKaydi();

  // Reference: read the file into lines, then write the same bytes to another file.
  auto t = std::chrono::steady_clock::now();
  QFile in(path);
  in.open(QIODevice::ReadOnly);
  const QString content = text::FromCp1254(in.readAll());
  f.lines = content.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size();
  in.close();
  f.plainRead = Ms(t);
  t = std::chrono::steady_clock::now();
  {
    QFile out(dir.filePath(QStringLiteral("copy.dat")));
    out.open(QIODevice::WriteOnly);
    out.write(text::ToCp1254(content));
  }
  f.plainWrite = Ms(t);
  // The same write as the write-back makes it: a file beside the target, synced, renamed over.
  t = std::chrono::steady_clock::now();
  {
    QSaveFile out(dir.filePath(QStringLiteral("copy.dat")));
    out.open(QIODevice::WriteOnly);
    out.write(text::ToCp1254(content));
    out.commit();
  }
  f.syncedWrite = Ms(t);

  // Reference for the table's part: the same sheets, cut beforehand, through one bare prepared
  // insert into a plain SQLite table of ten columns, in one transaction.
  {
    startup::OptikDosyasi cut;
    startup::OptikDosyasiOku(path, layout, cut);
    sqlite3* raw = database->handle();
    sqlite3_exec(raw, "CREATE TABLE bare (a, b, c, d, e, f, g, h, i, j)", nullptr, nullptr, nullptr);
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(raw, "INSERT INTO bare VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &ins, nullptr);
    t = std::chrono::steady_clock::now();
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    for (const startup::OptikKaydi& k : cut.kayitlar) {
      for (int c = 0; c < 10; ++c) {
        const QByteArray utf8 = k[size_t(c)].toUtf8();
        sqlite3_bind_text(ins, c + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
      }
      sqlite3_step(ins);
      sqlite3_reset(ins);
    }
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    f.bareInsert = Ms(t);
    sqlite3_finalize(ins);
  }

  t = std::chrono::steady_clock::now();
  sheets::YuklemeSonucu first = sheets::KagitlariYukle(*database, *table, layout, path);
  f.load = Ms(t);
  t = std::chrono::steady_clock::now();
  sheets::YuklemeSonucu second = sheets::KagitlariYukle(*database, *table, layout, path);
  f.reload = Ms(t);
  t = std::chrono::steady_clock::now();
  const db::Status written = sheets::KagitlariYaz(*table, layout, path);
  f.writeBack = Ms(t);

  // Reference for the write-back's table part: one bare prepared SELECT of the sheets' fields,
  // every text read as SQLite holds it.
  {
    QStringList columns;
    for (const startup::OptikAlani& a : layout.alanlar) columns << a.ad;
    const QByteArray sql = QStringLiteral("SELECT %1 FROM OSGECICI").arg(columns.join(u", ")).toUtf8();
    sqlite3_stmt* sel = nullptr;
    t = std::chrono::steady_clock::now();
    sqlite3_prepare_v2(database->handle(), sql.constData(), -1, &sel, nullptr);
    long long bytesRead = 0;
    const int n = int(columns.size());
    while (sqlite3_step(sel) == SQLITE_ROW)
      for (int c = 0; c < n; ++c) {
        sqlite3_column_text(sel, c);
        bytesRead += sqlite3_column_bytes(sel, c);
      }
    sqlite3_finalize(sel);
    f.bareSelect = Ms(t);
    if (bytesRead == 0) return f;
  }

  QFile check(path);
  check.open(QIODevice::ReadOnly);
  f.same = check.readAll() == bytes;
  f.sheets = first.kayitSayisi;
  f.ok = first.ok() && second.ok() && written.ok();
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("oss.dat"));
  const QByteArray bytes = bench::ReaderFile(kSheets);
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return 1;
  }
  // The best of three rounds for every figure, references and ours alike: a single write of
  // 28 MB varies by a factor of two on a busy machine.
  constexpr int kRounds = 3;
  Figures best;
  best.plainRead = best.plainWrite = best.bareInsert = best.load = best.reload = best.writeBack = 1e12;
  best.bareSelect = best.syncedWrite = 1e12;
  bool ok = true, same = true;
  for (int round = 0; round < kRounds; ++round) {
    const Figures f = Round(dir, path, bytes, round);
    ok = ok && f.ok;
    same = same && f.same;
    best.plainRead = std::min(best.plainRead, f.plainRead);
    best.plainWrite = std::min(best.plainWrite, f.plainWrite);
    best.bareInsert = std::min(best.bareInsert, f.bareInsert);
    best.load = std::min(best.load, f.load);
    best.reload = std::min(best.reload, f.reload);
    best.writeBack = std::min(best.writeBack, f.writeBack);
    best.bareSelect = std::min(best.bareSelect, f.bareSelect);
    best.syncedWrite = std::min(best.syncedWrite, f.syncedWrite);
    best.lines = f.lines;
    best.sheets = f.sheets;
  }
  std::printf("sheets: %d (plain read found %lld lines), best of %d rounds each\n", best.sheets,
              static_cast<long long>(best.lines), kRounds);
  std::printf("plain read into lines      %9.1f ms\n", best.plainRead);
  std::printf("plain write of the bytes   %9.1f ms\n", best.plainWrite);
  std::printf("plain write, synced, renamed %7.1f ms\n", best.syncedWrite);
  std::printf("bare insert of the sheets  %9.1f ms\n", best.bareInsert);
  std::printf("bare select of the sheets  %9.1f ms\n", best.bareSelect);
  std::printf(
      "load into empty OSGECICI   %9.1f ms  (%.1fx plain read, %.2fx plain read + bare insert; "
      "target: within 1.5x)\n",
      best.load, best.load / best.plainRead, best.load / (best.plainRead + best.bareInsert));
  std::printf("load over a full OSGECICI  %9.1f ms  (%.1fx plain read)\n", best.reload, best.reload / best.plainRead);
  std::printf("write back from OSGECICI   %9.1f ms  (%.1fx plain write, %.2fx bare select + plain write; target: within 1.5x)\n",
              best.writeBack, best.writeBack / best.plainWrite,
              best.writeBack / (best.bareSelect + best.syncedWrite));
  std::printf("written file identical to the original: %s\n", same ? "yes" : "NO");
  return ok && same ? 0 : 1;
}

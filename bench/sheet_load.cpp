// Loads a 100,000-sheet ÖSS reader file into OSGECICI (emptying the table first, one
// transaction) and writes the table back over the file, as the check screen does; beside it, a
// plain read of the same file into lines and a plain write of the same bytes, measured in the
// same run. A second load runs over a full table, so the emptying is measured too.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/codepage.h"
#include "sheets/kagit_dosyasi.h"
#include "startup/tablo_olustur.h"
#include "startup/duzenler.h"
#include "startup/optik_kayit.h"

namespace {

constexpr int kSheets = 100000;

double Ms(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

QByteArray ReaderFile() {
  const char* names[] = {"ŞİMŞEK AYŞE", "ÇELİK MEHMET", "ÖZTÜRK İSMAİL", "GÜNEŞ ÜMİT", "YILDIZ IRMAK"};
  const QString options = QStringLiteral("ABCDE ");
  QString text;
  text.reserve(qsizetype(kSheets) * 281);
  for (int i = 0; i < kSheets; ++i) {
    QString line = QString::fromUtf8(names[i % 5]).leftJustified(18, u' ');
    line += QString::number(100 + i % 30).rightJustified(3, u'0');
    line += QString::number(i % 100000).rightJustified(5, u'0');
    line += QChar(u'A' + i % 5);
    line += u'1';
    line += QString::number(10000000000LL + i);
    for (int q = 0; q < 240; ++q) line += options[(i * 7 + q * 3) % 6];
    text += line;
    text += QLatin1String("\r\n");
  }
  return text::ToCp1254(text);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("oss.dat"));
  const QByteArray bytes = ReaderFile();
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return 1;
  }
  auto database = db::Database::Create(dir.filePath(QStringLiteral("ygs.mdb")));
  if (!database || !startup::TabloOlustur(*database, startup::OsGeciciDuzeni())) return 1;
  auto table = database->OpenRecordset(QStringLiteral("OSGECICI"));
  const startup::OptikDuzeni& layout = startup::OssOptikKaydi();

  // Reference: read the file into lines, then write the same bytes to another file.
  auto t = std::chrono::steady_clock::now();
  QFile in(path);
  in.open(QIODevice::ReadOnly);
  const QString content = text::FromCp1254(in.readAll());
  const qsizetype lines = content.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size();
  in.close();
  const double plainRead = Ms(t);
  t = std::chrono::steady_clock::now();
  {
    QFile out(dir.filePath(QStringLiteral("copy.dat")));
    out.open(QIODevice::WriteOnly);
    out.write(text::ToCp1254(content));
  }
  const double plainWrite = Ms(t);

  t = std::chrono::steady_clock::now();
  sheets::YuklemeSonucu first = sheets::KagitlariYukle(*database, *table, layout, path);
  const double load = Ms(t);
  t = std::chrono::steady_clock::now();
  sheets::YuklemeSonucu second = sheets::KagitlariYukle(*database, *table, layout, path);
  const double reload = Ms(t);
  t = std::chrono::steady_clock::now();
  const db::Status written = sheets::KagitlariYaz(*table, layout, path);
  const double writeBack = Ms(t);

  QFile check(path);
  check.open(QIODevice::ReadOnly);
  const bool same = check.readAll() == bytes;
  std::printf("sheets: %d (plain read found %lld lines)\n", first.kayitSayisi, static_cast<long long>(lines));
  std::printf("plain read into lines      %9.1f ms\n", plainRead);
  std::printf("plain write of the bytes   %9.1f ms\n", plainWrite);
  std::printf("load into empty OSGECICI   %9.1f ms  (%.1fx plain read)\n", load, load / plainRead);
  std::printf("load over a full OSGECICI  %9.1f ms  (%.1fx plain read)\n", reload, reload / plainRead);
  std::printf("write back from OSGECICI   %9.1f ms  (%.1fx plain write)\n", writeBack, writeBack / plainWrite);
  std::printf("written file identical to the original: %s\n", same ? "yes" : "NO");
  return first.ok() && second.ok() && written.ok() && same ? 0 : 1;
}

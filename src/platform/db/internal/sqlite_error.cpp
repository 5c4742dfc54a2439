#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>

#include "platform/db/internal/open_errno.h"
#include "platform/db/internal/statement.h"

namespace db::detail {

namespace {

// SQLite's general error carries the name it could not use in its English text; the user gets
// the name in a Turkish sentence.
QString GenelHata(const QString& ingilizce) {
  struct Kalip {
    const char* ingilizce;
    const char* turkce;
  };
  static const Kalip kKaliplar[] = {
      {R"re(^no such table: (?:\w+\.)?(.+)$)re", "%1 tablosu yok"},
      {R"re(^no such column: (?:\w+\.)?(.+)$)re", "%1 alanı yok"},
      {R"re(^table "?(.+?)"? already exists$)re", "%1 tablosu zaten var"},
      {R"re(^index "?(.+?)"? already exists$)re", "%1 dizini zaten var"},
      {R"re(^duplicate column name: (.+)$)re", "%1 alanı zaten var"},
      {R"re(^no such index: (.+)$)re", "%1 dizini yok"},
      {R"re(^table (.+?) has no column named (.+)$)re", "%1 tablosunda %2 alanı yok"},
  };
  for (const Kalip& k : kKaliplar) {
    const QRegularExpressionMatch m =
        QRegularExpression(QString::fromLatin1(k.ingilizce)).match(ingilizce);
    if (!m.hasMatch()) continue;
    QString metin = QString::fromUtf8(k.turkce);
    for (int i = 1; i <= m.lastCapturedIndex(); ++i) metin = metin.arg(m.captured(i));
    return metin;
  }
  return QStringLiteral("veritabanı komutu yürütülemedi");
}

}  // namespace

QString SqliteError(sqlite3* db) {
  const int kod = sqlite3_extended_errcode(db);
  switch (kod & 0xff) {
    case SQLITE_OK:
      return QString();
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return QString::fromUtf8(kBusyMessage);
    case SQLITE_FULL:
      return text::SystemErrorText(ENOSPC);
    case SQLITE_IOERR:
      // The system's own reason where the engine or the file kept it.
      if (const int sistem = SystemErrno(db)) return text::SystemErrorText(sistem);
      return QString::fromUtf8(kIoMessage);
    case SQLITE_NOTADB:
      return QStringLiteral("dosya bir veritabanı değil");
    case SQLITE_CORRUPT:
      return QStringLiteral("veritabanı dosyası bozuk");
    case SQLITE_CANTOPEN:
      // A file SQLite could not open or make, the database's own or a journal of it: the system
      // says why (no room for a new file, a drive that cannot be written, a name too long).
      if (const int sistem = OpenErrno(sqlite3_system_errno(db)))
        return text::SystemErrorText(sistem);
      return QStringLiteral("dosya açılamıyor");
    case SQLITE_READONLY:
      switch (kod) {
        case SQLITE_READONLY_ROLLBACK:
        case SQLITE_READONLY_RECOVERY:
        case SQLITE_READONLY_CANTINIT:
          // A journal beside the file that only a connection that may write can apply.
          return QStringLiteral(
              "yanındaki günlük dosyası bu klasöre yazılamadığı için işlenemiyor");
        case SQLITE_READONLY_DIRECTORY:
          // SQLite's word for a journal the folder refused it with EACCES, which it keeps no
          // errno of.
          return text::SystemErrorText(EACCES);
        case SQLITE_READONLY_DBMOVED:
          return QStringLiteral("dosya yazılırken yerinden taşındı ya da silindi");
        default:
          return QStringLiteral("dosya salt okunur, yazılamıyor");
      }
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return QStringLiteral("dosyaya erişim izni yok");
    case SQLITE_NOMEM:
      return QStringLiteral("bellek yetmedi");
    case SQLITE_INTERRUPT:
    case SQLITE_ABORT:
      return QStringLiteral("işlem yarıda kesildi");
    case SQLITE_PROTOCOL:
      return QStringLiteral("dosya kilitlenemedi");
    case SQLITE_TOOBIG:
      return QStringLiteral("değer çok büyük");
    case SQLITE_CONSTRAINT:
      return QStringLiteral("kayıt tablonun kurallarına uymuyor");
    case SQLITE_MISMATCH:
      return QStringLiteral("değer alanın türüne uymuyor");
    case SQLITE_SCHEMA:
      return QStringLiteral("veritabanının yapısı bu arada değişti");
    case SQLITE_ERROR:
      return GenelHata(QString::fromUtf8(sqlite3_errmsg(db)));
    default:
      return QStringLiteral("veritabanı hatası (%1)").arg(kod);
  }
}

QString OpenError(sqlite3* db, const QString& path) {
  // SQLite opens a database only where its rollback journal's name ("-journal", 8 bytes more)
  // fits the longest path its file layer takes, and it counts the full path with every link
  // followed.
  const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  const int enUzun = (vfs ? vfs->mxPathname : 512) - 8;
  const QFileInfo dosya(path);
  const QString klasor = QFileInfo(dosya.absolutePath()).canonicalFilePath();
  const QString izlenen =
      klasor.isEmpty() ? dosya.absoluteFilePath() : QDir(klasor).filePath(dosya.fileName());
  const qsizetype uzunluk = QFile::encodeName(izlenen).size();
  if ((sqlite3_extended_errcode(db) & 0xff) != SQLITE_CANTOPEN || uzunluk <= enUzun)
    return SqliteError(db);
  // Through a link the length is not that of the path the user reads: the path measured is said.
  if (izlenen != dosya.absoluteFilePath())
    return QStringLiteral(
               "dosyanın yolu, kısayollar izlenince çok uzun: %1, %2 bayt; bir veritabanının "
               "yolu en çok %3 bayt olabilir")
        .arg(QDir::toNativeSeparators(izlenen))
        .arg(uzunluk)
        .arg(enUzun);
  return QStringLiteral(
             "dosyanın yolu çok uzun: %1 bayt, bir veritabanının yolu en çok %2 bayt "
             "olabilir")
      .arg(uzunluk)
      .arg(enUzun);
}

}  // namespace db::detail

/*
 * Leaves a half-written transaction behind in a database, and tells afterwards whether SQLite
 * undid it. KesilenYazar runs the script that dies; KesikTabloVar then looks for its table.
 */
#include "support/kesik_yazar.h"

#include <sqlite3.h>

#include <QFile>
#include <QProcess>
#include <cstdio>

namespace testsupport {

bool KesilenYazar(const QString& yol) {
  // 400 rows of some 900 bytes, about 360 kB, against a cache of four pages force the spill.
  static const char* const kBetik = R"(
import os, signal, sqlite3, sys
t = sqlite3.connect(sys.argv[1], isolation_level=None)
t.execute('PRAGMA journal_mode=DELETE')
t.execute('PRAGMA cache_size=4')
t.execute('BEGIN')
t.execute('CREATE TABLE kesik(x)')
t.executemany('INSERT INTO kesik VALUES (?)', (('k%d ' % i + 'x' * 900,) for i in range(400)))
os.kill(os.getpid(), signal.SIGKILL)
)";
  QProcess yazar;
  yazar.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(kBetik), yol});
  // Qt reports death by signal as CrashExit; a Python error exits normally and so counts as
  // failure.
  if (!yazar.waitForFinished(60000) || yazar.exitStatus() != QProcess::CrashExit) {
    std::fprintf(stderr, "%s\n", yazar.readAllStandardError().constData());
    return false;
  }
  return QFile(yol + QStringLiteral("-journal")).size() > 0;
}

bool KesikTabloVar(const QString& yol) {
  sqlite3* ham = nullptr;
  bool var = false;
  // Opened for writing because rolling back a hot journal changes the file.
  if (sqlite3_open_v2(QFile::encodeName(yol).constData(), &ham, SQLITE_OPEN_READWRITE, nullptr) ==
      SQLITE_OK)
    var = sqlite3_exec(ham, "SELECT x FROM kesik", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(ham);
  return var;
}

}  // namespace testsupport

#pragma once
// Another program on this computer, as the maintenance steps meet one: a process of its own
// (Python's sqlite3, as a database viewer) that opens a database file with a WAL journal and
// checkpoints off, writes rows of its own (in a table `izleyici`, one column `x`) into the journal,
// not yet into the file, and keeps the file open until it is told to close or is killed, when its
// journal stays beside the file. It waits for the locks of others as long as a viewer would. It
// may instead keep its write uncommitted, holding the file's write lock; or hold a lock of a
// folder. A test that must know its write comes only once a step holds the lock has it open the
// file and wait to be told to write.
#include <sqlite3.h>

#include <QFile>
#include <QProcess>
#include <QString>

namespace testsupport {

class IzleyiciSureci {
 public:
  enum class Tur {
    Veritabani,       // opens `yol` with SQLite, commits its rows and keeps the file open
    YazmaIslemi,      // opens `yol`, writes its rows in a transaction it keeps open
    PaylasilanKilit,  // holds a shared flock on `yol`, as a look at a folder's lock does
    Kilit,            // holds an exclusive flock on `yol`, as a program running there does
  };

  // Starts it; with `bekle`, waits until it holds the file (its rows written). Without, a test
  // lets it come while a step holds the file's lock, and asks Hazir() later.
  // With `soylenince`, a database viewer opens the file and writes only once Yaz() tells it to.
  explicit IzleyiciSureci(const QString& yol, Tur tur = Tur::Veritabani, bool bekle = true,
                          int satir = 1, bool soylenince = false) {
    static const char* const kBetik = R"(
import fcntl, sqlite3, sys
yol, tur, satir, soylenince = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4] == '1'
if tur in ('v', 'y'):
    t = sqlite3.connect(yol, isolation_level=None, timeout=60)
    t.execute('PRAGMA journal_mode=WAL')
    t.execute('PRAGMA wal_autocheckpoint=0')
    if soylenince:
        sys.stdin.readline()
    if tur == 'y':
        t.execute('BEGIN IMMEDIATE')
    t.execute('CREATE TABLE IF NOT EXISTS izleyici(x)')
    for i in range(satir):
        t.execute('INSERT INTO izleyici VALUES (?)', (i + 1,))
else:
    t = open(yol, 'a+')
    fcntl.flock(t, fcntl.LOCK_SH if tur == 'p' else fcntl.LOCK_EX)
sys.stdout.write('e')
sys.stdout.flush()
sys.stdin.read()
t.close()
)";
    const char* kod = tur == Tur::Veritabani        ? "v"
                      : tur == Tur::YazmaIslemi     ? "y"
                      : tur == Tur::PaylasilanKilit ? "p"
                                                    : "k";
    surec_.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(kBetik), yol, QString::fromLatin1(kod),
                  QString::number(satir), QString::number(int(soylenince))});
    if (bekle) Hazir();
  }

  ~IzleyiciSureci() { Kapat(); }
  // Tells a viewer started `soylenince` to write now.
  void Yaz() {
    surec_.write("\n");
    surec_.waitForBytesWritten(30000);
  }
  IzleyiciSureci(const IzleyiciSureci&) = delete;
  IzleyiciSureci& operator=(const IzleyiciSureci&) = delete;

  // True once it holds the file (and, for a database, has written its rows); waits for that.
  bool Hazir() {
    if (!hazir_ && surec_.state() != QProcess::NotRunning)
      hazir_ = surec_.waitForStarted(30000) &&
               (surec_.bytesAvailable() > 0 || surec_.waitForReadyRead(60000)) &&
               surec_.readAllStandardOutput() == "e";
    return hazir_;
  }
  bool hazir() { return Hazir(); }

  // It closes its connection, which commits what it holds and writes its journal into the file,
  // and ends.
  void Kapat() {
    if (surec_.state() == QProcess::NotRunning) return;
    surec_.closeWriteChannel();
    if (!surec_.waitForFinished(30000)) Oldur();
  }
  // It ends without closing: its journal stays beside the file, an open transaction is lost.
  void Oldur() {
    if (surec_.state() == QProcess::NotRunning) return;
    surec_.kill();
    surec_.waitForFinished(30000);
  }

 private:
  QProcess surec_;
  bool hazir_ = false;
};

// How many rows a viewer wrote into the database at `yol`, read through SQLite (its journal read
// too); -1 when its table is not there.
inline int IzleyicininSatirlari(const QString& yol) {
  sqlite3* ham = nullptr;
  int sayi = -1;
  if (sqlite3_open_v2(QFile::encodeName(yol).constData(), &ham, SQLITE_OPEN_READWRITE, nullptr) ==
      SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(ham, "SELECT count(*) FROM izleyici", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      sayi = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(ham);
  return sayi;
}

}  // namespace testsupport

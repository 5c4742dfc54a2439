#pragma once
// Another program on this computer, as a swap of database files meets one: a process of its own
// (Python's sqlite3, as a database viewer) that opens a database file with a WAL journal and
// checkpoints off, writes a row of its own into the journal, not yet into the file, and keeps the
// file open until it is told to close or is killed, when its journal stays beside the file. A
// lock of a folder can be held the same way.
#include <QProcess>
#include <QString>

namespace testsupport {

class IzleyiciSureci {
 public:
  enum class Tur {
    Veritabani,       // opens `yol` with SQLite, writes its row and keeps the file open
    PaylasilanKilit,  // holds a shared flock on `yol`, as a look at a folder's lock does
    Kilit,            // holds an exclusive flock on `yol`, as a program running there does
  };

  explicit IzleyiciSureci(const QString& yol, Tur tur = Tur::Veritabani) {
    static const char* const kBetik = R"(
import fcntl, sqlite3, sys
yol, tur = sys.argv[1], sys.argv[2]
if tur == 'v':
    t = sqlite3.connect(yol, isolation_level=None)
    t.execute('PRAGMA journal_mode=WAL')
    t.execute('PRAGMA wal_autocheckpoint=0')
    t.execute('CREATE TABLE IF NOT EXISTS izleyici(x)')
    t.execute('INSERT INTO izleyici VALUES (1)')
else:
    t = open(yol, 'a+')
    fcntl.flock(t, fcntl.LOCK_SH if tur == 'p' else fcntl.LOCK_EX)
sys.stdout.write('e')
sys.stdout.flush()
sys.stdin.read()
t.close()
)";
    const char* kod = tur == Tur::Veritabani ? "v" : tur == Tur::PaylasilanKilit ? "p" : "k";
    surec_.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(kBetik), yol,
                                             QString::fromLatin1(kod)});
    hazir_ = surec_.waitForStarted(30000) && surec_.waitForReadyRead(30000) &&
             surec_.readAllStandardOutput() == "e";
  }

  ~IzleyiciSureci() { Kapat(); }
  IzleyiciSureci(const IzleyiciSureci&) = delete;
  IzleyiciSureci& operator=(const IzleyiciSureci&) = delete;

  // True once it holds the file (and, for a database, has written its row).
  bool hazir() const { return hazir_; }

  // It closes its connection, which writes its journal into the file, and ends.
  void Kapat() {
    if (surec_.state() == QProcess::NotRunning) return;
    surec_.closeWriteChannel();
    if (!surec_.waitForFinished(30000)) Oldur();
  }
  // It ends without closing: its journal stays beside the file.
  void Oldur() {
    if (surec_.state() == QProcess::NotRunning) return;
    surec_.kill();
    surec_.waitForFinished(30000);
  }

 private:
  QProcess surec_;
  bool hazir_ = false;
};

}  // namespace testsupport

// One program folder, one running program: two instances would share the sheet tables and write
// each other's reader files back over one another.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <cerrno>
#include <functional>
#include <memory>

#include "platform/text/system_error.h"
#include "startup/klasor_kilidi.h"
#include "support/temp_folder.h"

namespace apptest {
namespace {

const QString kZatenAcik = QString::fromUtf8(startup::kZatenAcik);
const char kBaskaAdlari[] =
    "Bu dosyanın başka adları da var (sabit bağlantı); ona yazılan, o adlardaki dosyaya da "
    "yazılır.";

class Program {
 public:
  // `onek`: a command and its arguments that end by running the program named last.
  explicit Program(const QString& klasor, const QStringList& onek = {}) {
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert("SINAV_KLASORU", klasor);
    ortam.insert("QT_QPA_PLATFORM", "offscreen");
    surec_.setProcessEnvironment(ortam);
    const QString program = QStringLiteral(SINAV_DENEME_PROGRAMI);
    surec_.setProgram(onek.isEmpty() ? program : onek.first());
    if (!onek.isEmpty()) surec_.setArguments(onek.mid(1) << program);
    surec_.start();
  }
  ~Program() {
    if (surec_.state() != QProcess::NotRunning) {
      surec_.kill();
      surec_.waitForFinished(10000);
    }
  }
  QProcess& surec() { return surec_; }

 private:
  QProcess surec_;
};

QString KilitYolu(const testsupport::TempFolder& klasor) {
  return klasor.file(QString::fromLatin1(startup::kKilitDosyasi));
}

QByteArray Icerik(const QString& yol) {
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The process id the lock file names for people to read; 0 while it names none.
qint64 KilitteYazan(const QString& yol) { return Icerik(yol).trimmed().toLongLong(); }

ino_t Dugum(const QString& yol) {
  struct stat bilgi {};
  return ::lstat(QFile::encodeName(yol).constData(), &bilgi) == 0 ? bilgi.st_ino : 0;
}

// This process holding the lock of the file at `yol`, as a running program does.
class Tutan {
 public:
  explicit Tutan(const QString& yol)
      : fd_(::open(QFile::encodeName(yol).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    EXPECT_GE(fd_, 0);
    EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
  }
  ~Tutan() { ::close(fd_); }

 private:
  int fd_;
};

// Runs on `p` until it holds the folder's lock and has seeded the folder.
void Acildi(Program& p, const testsupport::TempFolder& klasor) {
  ASSERT_TRUE(p.surec().waitForStarted(10000));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return KilitteYazan(KilitYolu(klasor)) == p.surec().processId(); }, 60000))
      << p.surec().readAllStandardOutput().toStdString();
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(klasor.file("ygs.mdb")); }, 60000));
  EXPECT_EQ(p.surec().state(), QProcess::Running);
}

TEST(TekKopya, SecondInstanceOnOneFolderEndsWithItsMessageAndAKilledOnesLockIsTakenOver) {
  testsupport::TempFolder klasor;
  Program a(klasor.path());
  Acildi(a, klasor);
  const ino_t dugum = Dugum(KilitYolu(klasor));

  Program b(klasor.path());
  ASSERT_TRUE(b.surec().waitForFinished(60000));
  EXPECT_EQ(b.surec().exitCode(), 1);
  EXPECT_EQ(QString::fromUtf8(b.surec().readAllStandardOutput()).trimmed(), "MESAJ: " + kZatenAcik);
  EXPECT_EQ(a.surec().state(), QProcess::Running);

  // A killed instance leaves its lock file behind; the next one takes it over in place.
  a.surec().kill();
  ASSERT_TRUE(a.surec().waitForFinished(10000));
  Program c(klasor.path());
  Acildi(c, klasor);
  EXPECT_EQ(Dugum(KilitYolu(klasor)), dugum) << "the lock file is never replaced";
}

// Programs started on one folder at one moment: one of them runs, every other one says so.
TEST(TekKopya, OfProgramsStartedTogetherExactlyOneRuns) {
  testsupport::TempFolder klasor;
  std::vector<std::unique_ptr<Program>> programlar;
  for (int i = 0; i < 6; ++i) programlar.push_back(std::make_unique<Program>(klasor.path()));
  const auto biten = [&] {
    return std::count_if(programlar.begin(), programlar.end(),
                         [](const auto& p) { return p->surec().state() == QProcess::NotRunning; });
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return biten() == 5; }, 120000)) << biten() << " ended";
  for (auto& p : programlar) {
    if (p->surec().state() != QProcess::NotRunning) {
      EXPECT_TRUE(QTest::qWaitFor(
          [&] { return KilitteYazan(KilitYolu(klasor)) == p->surec().processId(); }, 60000));
      continue;
    }
    EXPECT_EQ(p->surec().exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(p->surec().readAllStandardOutput()).trimmed(),
              "MESAJ: " + kZatenAcik);
  }
  EXPECT_EQ(biten(), 5);
}

// A lock file as another program of this kind might have left it: process id, program, machine.
void KilitYaz(const QString& yol, qint64 pid, const QString& makine) {
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(QByteArray::number(pid) + "\nsinav\n" + makine.toUtf8() + "\n");
}

qint64 OlmusSurec() {
  QProcess p;
  p.start(QStringLiteral("true"));
  p.waitForFinished(10000);
  return p.processId() ? p.processId() : 999999;
}

// Every state a lock file can be found in: only a process holding its lock keeps the program out,
// whatever the file holds and whichever computer wrote it; a name that is no plain file is never
// written through.
TEST(TekKopya, ALockNoProcessHoldsIsTakenWhateverTheFileHolds) {
  struct Durum {
    const char* ad;
    std::function<void(const testsupport::TempFolder& klasor, std::unique_ptr<Tutan>& tutan)>
        hazirla;
    const char* neden;  // nullptr: the program starts; "" : already open; else the reason line
  } const durumlar[] = {
      {"held by a live process",
       [](const testsupport::TempFolder& k, std::unique_ptr<Tutan>& tutan) {
         KilitYaz(KilitYolu(k), QCoreApplication::applicationPid(), "bu-makine");
         tutan = std::make_unique<Tutan>(KilitYolu(k));
       },
       ""},
      {"left by a process that is gone",
       [](const testsupport::TempFolder& k, std::unique_ptr<Tutan>&) {
         KilitYaz(KilitYolu(k), OlmusSurec(), "bu-makine");
       },
       nullptr},
      {"naming a live process that holds no lock",
       [](const testsupport::TempFolder& k, std::unique_ptr<Tutan>&) {
         KilitYaz(KilitYolu(k), QCoreApplication::applicationPid(), "bu-makine");
       },
       nullptr},
      {"written a moment ago on another computer (a stick carried over after a power cut)",
       [](const testsupport::TempFolder& k, std::unique_ptr<Tutan>&) {
         KilitYaz(KilitYolu(k), QCoreApplication::applicationPid(), "okulun-oteki-bilgisayari");
       },
       nullptr},
      {"empty and just made",
       [](const testsupport::TempFolder& k, std::unique_ptr<Tutan>&) {
         QFile(KilitYolu(k)).open(QIODevice::WriteOnly);
       },
       nullptr},
      {"damaged and without permissions",
       [](const testsupport::TempFolder& k, std::unique_ptr<Tutan>&) {
         QFile f(KilitYolu(k));
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write(QByteArray("\0\xff\xfe\x01 bozuk\n", 11));
         f.close();
         // Only root opens it then; anyone else is refused it by the system, rightly.
         if (::geteuid() == 0) f.setPermissions({});
       },
       nullptr},
      {"a link to a file of the user's",
       [](const testsupport::TempFolder& k, std::unique_ptr<Tutan>&) {
         QDir().mkpath(k.file("baska"));
         KilitYaz(k.file("baska/notlar.txt"), 7, "dokunulmaz");
         ASSERT_TRUE(QFile::link(k.file("baska/notlar.txt"), KilitYolu(k)));
       },
       "Bu adı düz bir dosya değil, bir kısayol ya da özel bir dosya taşıyor."},
      {"a folder",
       [](const testsupport::TempFolder& k, std::unique_ptr<Tutan>&) {
         QDir().mkpath(KilitYolu(k));
       },
       "Dosyanın adını bir klasör taşıyor."},
      // A hard link is a plain file with other names: writing the pid would truncate them.
      {"a hard link to the folder's ygs.mdb",
       [](const testsupport::TempFolder& k, std::unique_ptr<Tutan>&) {
         KilitYaz(k.file("ygs.mdb"), 7, "veritabani yerine");
         ASSERT_EQ(::link(QFile::encodeName(k.file("ygs.mdb")).constData(),
                          QFile::encodeName(KilitYolu(k)).constData()),
                   0);
       },
       kBaskaAdlari},
      {"a hard link to a file outside the folder",
       [](const testsupport::TempFolder& k, std::unique_ptr<Tutan>&) {
         QDir().mkpath(k.file("baska"));
         KilitYaz(k.file("baska/notlar.txt"), 7, "dokunulmaz");
         ASSERT_EQ(::link(QFile::encodeName(k.file("baska/notlar.txt")).constData(),
                          QFile::encodeName(KilitYolu(k)).constData()),
                   0);
       },
       kBaskaAdlari},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    testsupport::TempFolder klasor;
    std::unique_ptr<Tutan> tutan;
    d.hazirla(klasor, tutan);
    const ino_t dugum = Dugum(KilitYolu(klasor));
    const QByteArray onceki = Icerik(KilitYolu(klasor));
    const QByteArray baska = Icerik(klasor.file("baska/notlar.txt"));
    const QByteArray ygs = Icerik(klasor.file("ygs.mdb"));
    const bool ygsVardi = QFile::exists(klasor.file("ygs.mdb"));
    Program p(klasor.path());
    if (!d.neden) {
      Acildi(p, klasor);
      EXPECT_EQ(Dugum(KilitYolu(klasor)), dugum);
      continue;
    }
    ASSERT_TRUE(p.surec().waitForFinished(60000));
    EXPECT_EQ(p.surec().exitCode(), 1);
    const QString mesaj =
        *d.neden ? startup::KilitHatasiMesaji(klasor.path(), QString::fromUtf8(d.neden))
                 : kZatenAcik;
    EXPECT_EQ(QString::fromUtf8(p.surec().readAllStandardOutput()).trimmed(), "MESAJ: " + mesaj);
    EXPECT_EQ(Icerik(KilitYolu(klasor)), onceki);
    EXPECT_EQ(Icerik(klasor.file("baska/notlar.txt")), baska);
    EXPECT_EQ(QFile::exists(klasor.file("ygs.mdb")), ygsVardi) << "nothing is seeded";
    EXPECT_EQ(Icerik(klasor.file("ygs.mdb")), ygs);
  }
}

// A folder the program cannot write to is no second instance: the message names the folder and
// the system's reason. The folder is a small file system of its own in a mount namespace, made
// read-only or filled up (root writes through permission bits, so they would show nothing).
TEST(TekKopya, AnUnwritableFolderIsNamedWithTheSystemsReason) {
  QProcess deneme;
  deneme.start(QStringLiteral("unshare"), {"-Urm", "sh", "-c", "mount -t tmpfs none /tmp"});
  if (!deneme.waitForFinished(10000) || deneme.exitStatus() != QProcess::NormalExit ||
      deneme.exitCode() != 0)
    GTEST_SKIP() << "no mount namespaces here";
  struct Durum {
    const char* ad;
    const char* hazirla;  // shell commands on the folder "$0", after the mount
    int hata;
  } const durumlar[] = {
      {"read-only folder", "mount -o remount,ro \"$0\"", EROFS},
      {"read-only folder holding a lock left by a power cut",
       "touch -d '1 hour ago' \"$0/sinav.lock\" && mount -o remount,ro \"$0\"", EROFS},
      {"full disk", "{ cat /dev/zero > \"$0/dolu\" 2>/dev/null || true; }", ENOSPC},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    testsupport::TempFolder klasor;
    Program p(klasor.path(),
              {"unshare", "-Urm", "sh", "-c",
               QStringLiteral("mount -t tmpfs -o size=64k none \"$0\" && %1 && exec \"$1\"")
                   .arg(QString::fromLatin1(d.hazirla)),
               klasor.path()});
    ASSERT_TRUE(p.surec().waitForFinished(60000));
    EXPECT_EQ(p.surec().exitCode(), 1) << p.surec().readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(p.surec().readAllStandardOutput()).trimmed(),
              "MESAJ: " + startup::KilitHatasiMesaji(klasor.path(), text::SystemErrorText(d.hata)));
    EXPECT_TRUE(QDir(klasor.path()).isEmpty());
  }
}

}  // namespace
}  // namespace apptest

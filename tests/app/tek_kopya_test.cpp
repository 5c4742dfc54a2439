// One program folder, one running program: two instances would share the sheet tables and write
// each other's reader files back over one another.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTest>
#include <cerrno>
#include <functional>
#include <memory>

#include "app/program.h"
#include "platform/text/system_error.h"
#include "support/temp_folder.h"

namespace apptest {
namespace {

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

// The pid the lock file names; 0 while there is none.
qint64 KilitSahibi(const QString& yol) {
  QLockFile kilit(yol);
  qint64 pid = 0;
  QString makine, uygulama;
  return kilit.getLockInfo(&pid, &makine, &uygulama) ? pid : 0;
}

TEST(TekKopya, SecondInstanceOnOneFolderEndsWithItsMessageAndAKilledOnesLockIsTakenOver) {
  testsupport::TempFolder klasor;
  const QString kilit = klasor.file(QString::fromLatin1(app::kKilitDosyasi));

  Program a(klasor.path());
  ASSERT_TRUE(a.surec().waitForStarted(10000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return KilitSahibi(kilit) == a.surec().processId(); }, 60000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(klasor.file("ygs.mdb")); }, 60000));

  Program b(klasor.path());
  ASSERT_TRUE(b.surec().waitForFinished(60000));
  EXPECT_EQ(b.surec().exitCode(), 1);
  EXPECT_TRUE(QString::fromUtf8(b.surec().readAllStandardOutput())
                  .contains(QString::fromUtf8(app::kZatenAcik)));
  EXPECT_EQ(a.surec().state(), QProcess::Running);

  // A killed instance leaves its lock file behind; the next one takes it over.
  a.surec().kill();
  ASSERT_TRUE(a.surec().waitForFinished(10000));
  ASSERT_TRUE(QFile::exists(kilit));
  Program c(klasor.path());
  ASSERT_TRUE(c.surec().waitForStarted(10000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return KilitSahibi(kilit) == c.surec().processId(); }, 60000))
      << c.surec().readAllStandardOutput().toStdString();
  EXPECT_EQ(c.surec().state(), QProcess::Running);
}

// A lock file as QLockFile writes it: process id, program name, machine.
void KilitYaz(const QString& yol, qint64 pid, const QString& uygulama) {
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(QByteArray::number(pid) + "\n" + uygulama.toUtf8() + "\n" +
          QSysInfo::machineHostName().toUtf8() + "\n");
}

// What a power cut leaves is old; a lock file being made right now is waited for.
void Eskit(const QString& yol) {
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                            QFileDevice::FileModificationTime));
}

qint64 OlmusSurec() {
  QProcess p;
  p.start(QStringLiteral("true"));
  p.waitForFinished(10000);
  return p.processId() ? p.processId() : 999999;
}

// Every state a lock file can be found in: only a live process holding it keeps the program
// out; whatever else the file holds, the program takes it over and starts.
TEST(TekKopya, ALockFileIsTakenOverUnlessALiveProcessHoldsIt) {
  struct Durum {
    const char* ad;
    std::function<void(const QString& kilit, std::unique_ptr<QLockFile>& tutan)> hazirla;
    bool acilir;
  } const durumlar[] = {
      {"held by a live process",
       [](const QString& kilit, std::unique_ptr<QLockFile>& tutan) {
         tutan = std::make_unique<QLockFile>(kilit);
         ASSERT_TRUE(tutan->tryLock(0));
       },
       false},
      {"left by a process that is gone",
       [](const QString& kilit, std::unique_ptr<QLockFile>&) {
         KilitYaz(kilit, OlmusSurec(), "sinav_deneme");
       },
       true},
      {"naming a live process that holds no lock (its id taken again)",
       [](const QString& kilit, std::unique_ptr<QLockFile>&) {
         KilitYaz(kilit, QCoreApplication::applicationPid(),
                  QFileInfo(QCoreApplication::applicationFilePath()).fileName());
       },
       true},
      {"empty (a power cut before it was written)",
       [](const QString& kilit, std::unique_ptr<QLockFile>&) {
         QFile(kilit).open(QIODevice::WriteOnly);
         Eskit(kilit);
       },
       true},
      {"damaged and unreadable",
       [](const QString& kilit, std::unique_ptr<QLockFile>&) {
         QFile f(kilit);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write(QByteArray("\0\xff\xfe\x01 bozuk\n", 11));
         f.close();
         f.setPermissions({});
         Eskit(kilit);
       },
       true},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    testsupport::TempFolder klasor;
    const QString kilit = klasor.file(QString::fromLatin1(app::kKilitDosyasi));
    std::unique_ptr<QLockFile> tutan;
    d.hazirla(kilit, tutan);
    Program p(klasor.path());
    ASSERT_TRUE(p.surec().waitForStarted(10000));
    if (d.acilir) {
      EXPECT_TRUE(
          QTest::qWaitFor([&] { return KilitSahibi(kilit) == p.surec().processId(); }, 60000))
          << p.surec().readAllStandardOutput().toStdString();
      EXPECT_EQ(p.surec().state(), QProcess::Running);
      EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(klasor.file("ygs.mdb")); }, 60000));
      continue;
    }
    ASSERT_TRUE(p.surec().waitForFinished(60000));
    EXPECT_EQ(p.surec().exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(p.surec().readAllStandardOutput()).trimmed(),
              "MESAJ: " + QString::fromUtf8(app::kZatenAcik));
    EXPECT_EQ(KilitSahibi(kilit), QCoreApplication::applicationPid());
    EXPECT_FALSE(QFile::exists(klasor.file("ygs.mdb")));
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
              "MESAJ: " + app::KilitHatasiMesaji(klasor.path(), text::SystemErrorText(d.hata)));
    EXPECT_TRUE(QDir(klasor.path()).isEmpty());
  }
}

}  // namespace
}  // namespace apptest

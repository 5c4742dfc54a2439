// One program folder, one running program: two instances would share the sheet tables and write
// each other's reader files back over one another.
#include <gtest/gtest.h>

#include <QLockFile>
#include <QProcess>
#include <QTest>

#include "app/program.h"
#include "support/temp_folder.h"

namespace apptest {
namespace {

class Program {
 public:
  explicit Program(const QString& klasor) {
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert("SINAV_KLASORU", klasor);
    ortam.insert("QT_QPA_PLATFORM", "offscreen");
    surec_.setProcessEnvironment(ortam);
    surec_.setProgram(QStringLiteral(SINAV_DENEME_PROGRAMI));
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

}  // namespace
}  // namespace apptest

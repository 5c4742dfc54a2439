#pragma once
// One run of the program as a process (tests/programs/deneme_programi.cpp), for the tests of
// tests/app that read what it says.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <map>

namespace apptest {

struct Calisma {
  QProcess::ExitStatus cikis;
  int kod;
  QString cikti;  // its standard output: each message "MESAJ: ...", each question "SORU: ..."
};

// Runs the program with the test switches `ortam` added to this process's environment, offscreen.
// `onek`: a command and its arguments that end by running the program named last.
inline Calisma DenemeCalistir(const std::map<QString, QString>& ortam,
                              const QStringList& onek = {}) {
  QProcess surec;
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert("QT_QPA_PLATFORM", "offscreen");
  for (const auto& [ad, deger] : ortam) e.insert(ad, deger);
  surec.setProcessEnvironment(e);
  const QString program = QStringLiteral(SINAV_DENEME_PROGRAMI);
  surec.setProgram(onek.isEmpty() ? program : onek.first());
  if (!onek.isEmpty()) surec.setArguments(onek.mid(1) << program);
  surec.start();
  EXPECT_TRUE(surec.waitForFinished(120000)) << "the program did not end";
  if (surec.state() != QProcess::NotRunning) {
    surec.kill();
    surec.waitForFinished(10000);
  }
  return {surec.exitStatus(), surec.exitCode(), QString::fromUtf8(surec.readAllStandardOutput())};
}

}  // namespace apptest

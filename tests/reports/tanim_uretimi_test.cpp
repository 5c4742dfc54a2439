// The definitions are kept twice: as the JSON the program loads and as the scripts that write
// it (src/reports/definitions/uret*.py). A fresh run of the scripts into a scratch folder must
// give back exactly the files kept, so an edit to one without the other fails here.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace raporlartest {
namespace {

QByteArray Oku(const QString& yol) {
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<okunamadı>");
}

// The first line where two texts differ, for the message.
QString IlkFark(const QByteArray& a, const QByteArray& b) {
  const QList<QByteArray> x = a.split('\n'), y = b.split('\n');
  for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
    const QByteArray p = x.value(i), q = y.value(i);
    if (p != q)
      return QString("line %1: kept \"%2\", written \"%3\"")
          .arg(i + 1)
          .arg(QString::fromUtf8(p.left(120)), QString::fromUtf8(q.left(120)));
  }
  return QString();
}

TEST(TanimUretimi, ScriptsWriteExactlyTheKeptFiles) {
  const QDir kaynak(QStringLiteral(SINAV_TANIM_KLASORU));
  QTemporaryDir gecici;
  ASSERT_TRUE(gecici.isValid());
  const QDir yeni(gecici.filePath("definitions"));
  QProcess p;
  QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
  ortam.insert("PYTHONDONTWRITEBYTECODE", "1");  // nothing is left in the source folder
  p.setProcessEnvironment(ortam);
  p.start(QStringLiteral(SINAV_PYTHON3), {"-B", kaynak.filePath("uret.py"), yeni.path()});
  ASSERT_TRUE(p.waitForFinished(120000));
  ASSERT_EQ(p.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

  const QStringList turler = {"*.json", "*.png"};
  const QStringList tutulan = kaynak.entryList(turler, QDir::Files, QDir::Name);
  const QStringList yazilan = yeni.entryList(turler, QDir::Files, QDir::Name);
  ASSERT_GT(yazilan.size(), 100);
  QStringList fark;
  for (const QString& ad : tutulan)
    if (!yazilan.contains(ad)) fark << ad + ": kept, but no script writes it";
  for (const QString& ad : yazilan) {
    if (!tutulan.contains(ad)) {
      fark << ad + ": written, but not kept";
      continue;
    }
    const QByteArray a = Oku(kaynak.filePath(ad)), b = Oku(yeni.filePath(ad));
    if (a != b) fark << ad + ": " + (ad.endsWith(".json") ? IlkFark(a, b) : QString("differs"));
  }
  const QByteArray a = Oku(kaynak.filePath("../definitions.qrc"));
  const QByteArray b = Oku(gecici.filePath("definitions.qrc"));
  if (a != b) fark << "definitions.qrc: " + IlkFark(a, b);
  EXPECT_TRUE(fark.isEmpty()) << "run python3 src/reports/definitions/uret.py, or mend the "
                                 "script to match the file:\n"
                              << fark.join('\n').toStdString();
}

}  // namespace
}  // namespace raporlartest

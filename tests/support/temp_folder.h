#pragma once
// A fresh program folder per test, removed afterwards.
#include <QString>
#include <QDir>
#include <QTemporaryDir>

namespace testsupport {

class TempFolder {
 public:
  TempFolder() : dir_(QDir::tempPath() + "/sinav-test-XXXXXX") {}
  QString path() const { return dir_.path(); }
  QString file(const QString& name) const { return dir_.filePath(name); }
  bool ok() const { return dir_.isValid(); }

 private:
  QTemporaryDir dir_;
};

}  // namespace testsupport

#pragma once
// What the db layer asks of the folder a database lies in.
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QString>

namespace db::detail {

// Whether the folder of `path` can be written: SQLite makes a database's journals beside it, and
// a reader there can take the locks the writers see.
inline bool FolderWritable(const QString& path) {
  return ::access(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), W_OK) == 0;
}

}  // namespace db::detail

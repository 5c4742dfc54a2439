#pragma once
// The fuzz input as a file, for the readers that take a path; one file, rewritten each run.
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

inline QString GirdiDosyasi(const uint8_t* veri, size_t boyut, const char* ad) {
  static QTemporaryDir klasor;
  const QString yol = klasor.filePath(QString::fromLatin1(ad));
  QFile f(yol);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
  f.write(reinterpret_cast<const char*>(veri), qint64(boyut));
  return yol;
}

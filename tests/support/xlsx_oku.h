#pragma once
// The first sheet of an .xlsx as a spreadsheet program reads it: tests/support/xlsx_oku.py run
// with Debian's python3 and python3-openpyxl, its JSON parsed here.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace testsupport {

struct XlsxSayfasi {
  bool okundu = false;
  QString hata;
  QStringList sayfalar;
  int genislik = 0;
  QJsonArray satirlar;  // each row an array of [type, value] or null
};

inline XlsxSayfasi XlsxOku(const QString& yol) {
  XlsxSayfasi s;
  QProcess p;
  p.start(QStringLiteral(SINAV_PYTHON3), {QStringLiteral(SINAV_XLSX_OKU), yol});
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    s.hata = QString::fromUtf8(p.readAllStandardError());
    return s;
  }
  const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
  for (const QJsonValue& v : o.value("sayfalar").toArray()) s.sayfalar << v.toString();
  s.genislik = o.value("genislik").toInt();
  s.satirlar = o.value("satirlar").toArray();
  s.okundu = true;
  return s;
}

}  // namespace testsupport

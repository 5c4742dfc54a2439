#pragma once
// Small definitions and tables for the report tests.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QString>
#include <memory>

#include "platform/report/report.h"

namespace reporttest {

inline report::TableSnapshot Table(const QStringList& fields,
                                   std::vector<std::vector<QVariant>> rows) {
  report::TableSnapshot t;
  t.fields = fields;
  t.rows = std::move(rows);
  return t;
}

// A report from a definition written as JSON in the test; fails the test when it does not load.
inline std::unique_ptr<report::Report> Make(const char* json, db::Status* status = nullptr) {
  db::Status local;
  auto def = report::ParseDefinition(QByteArray(json), QString(), &local);
  std::unique_ptr<report::Report> r;
  if (def) r = report::Report::FromDefinition(def, &local);
  if (status) {
    *status = local;
  } else {
    EXPECT_TRUE(local.ok()) << local.message().toStdString();
  }
  return r;
}

inline std::string Lines(const QStringList& lines) { return lines.join('\n').toStdString(); }

}  // namespace reporttest

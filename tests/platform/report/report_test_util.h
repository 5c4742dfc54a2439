#pragma once
// Small definitions and tables for the report tests.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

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

// Page (from 1) and top of each printed item of `object`, in print order.
using Places = std::vector<std::pair<int, int>>;
inline Places PlacesOf(const report::ReportLayout& l, const QString& object) {
  Places v;
  for (size_t p = 0; p < l.pages.size(); ++p)
    for (const auto& i : l.pages[p].items)
      if (i.object == object) v.emplace_back(int(p) + 1, i.rect.top());
  return v;
}

}  // namespace reporttest

#pragma once
// A fresh database file per test, with helpers to fill a table row by row.
#include <gtest/gtest.h>

#include <QString>
#include <initializer_list>
#include <memory>
#include <utility>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "support/temp_folder.h"

namespace dbtest {

class DbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.ok());
    db::Status s;
    db_ = db::Database::Create(file(), &s);
    ASSERT_TRUE(db_) << s.message().toStdString();
  }
  QString file() const { return folder_.file(QStringLiteral("test.db")); }

  std::unique_ptr<db::Recordset> Open(const QString& table) {
    db::Status s;
    auto rs = db_->OpenRecordset(table, &s);
    EXPECT_TRUE(rs) << s.message().toStdString();
    return rs;
  }

  // Adds one row: pairs of field name and value; every assignment must succeed.
  static void Add(db::Recordset& rs, std::initializer_list<std::pair<const char*, db::Value>> values) {
    ASSERT_TRUE(rs.AddNew().ok());
    for (const auto& [field, value] : values) {
      const db::Status s = rs.Set(QString::fromUtf8(field), value);
      ASSERT_TRUE(s.ok()) << field << ": " << s.message().toStdString();
    }
    const db::Status s = rs.Update();
    ASSERT_TRUE(s.ok()) << s.message().toStdString();
  }

  // The values of one field walking the current order from the first row (or from the last).
  static QStringList Walk(db::Recordset& rs, const QString& field, bool backwards = false) {
    QStringList out;
    if (backwards) {
      for (rs.MoveLast(); !rs.IsBOF(); rs.MovePrevious()) out << rs.Get(field).toString();
    } else {
      for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) out << rs.Get(field).toString();
    }
    return out;
  }

  testsupport::TempFolder folder_;
  std::unique_ptr<db::Database> db_;
};

}  // namespace dbtest

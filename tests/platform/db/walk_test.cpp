// Walks that read row after row: every row a move lands on reads its own values, whatever moved
// in between (skips and turns, other recordsets' writes, another connection's commits), and the
// values a caller keeps stay as they were read.
#include <sqlite3.h>

#include "db_fixture.h"

namespace dbtest {
namespace {

using db::Value;

class WalkTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    db::TableDef t{QStringLiteral("Sonuc"), {}, {}};
    t.Text(QStringLiteral("No"), 5).Double(QStringLiteral("Puan")).Integer(QStringLiteral("Sira")).Text(QStringLiteral("Ad"), 30);
    t.fields.back().allowZeroLength = true;
    t.Index(QStringLiteral("Puan"), {QStringLiteral("Puan")}).Index(QStringLiteral("SiraPuan"), {QStringLiteral("Sira"), QStringLiteral("Puan")});
    ASSERT_TRUE(db_->AppendTable(t).ok());
    rs_ = Open(QStringLiteral("Sonuc"));
  }
  // Rows "1".."n", Puan repeating every 4 rows (equal keys), Ad of a length that varies.
  void Fill(int n) {
    for (int i = 1; i <= n; ++i)
      Add(*rs_, {{"No", QString::number(i)}, {"Puan", double(i % 4)}, {"Sira", i % 3},
                 {"Ad", QStringLiteral("Işık Çağrı Öztürk").left(3 + (i * 7) % 15)}});
  }
  // The row the cursor stands on, as "No:Ad".
  static QString Row(db::Recordset& rs) {
    return rs.Get(QStringLiteral("No")).toString() + u':' + rs.Get(QStringLiteral("Ad")).toString();
  }
  static QString Expected(int i) { return QString::number(i) + u':' + QStringLiteral("Işık Çağrı Öztürk").left(3 + (i * 7) % 15); }
  std::unique_ptr<db::Recordset> rs_;
};

TEST_F(WalkTest, EveryMoveReadsTheRowItLandsOn) {
  Fill(40);
  // Each order with its rows first to last: insertion order, a number key, two keys.
  struct Order {
    const char* index;
    std::vector<int> rows;
  };
  std::vector<Order> orders = {{"", {}}, {"Puan", {}}, {"SiraPuan", {}}};
  for (int i = 1; i <= 40; ++i) orders[0].rows.push_back(i);
  for (int p = 0; p < 4; ++p)
    for (int i = 1; i <= 40; ++i)
      if (i % 4 == p) orders[1].rows.push_back(i);
  for (int s = 0; s < 3; ++s)
    for (int p = 0; p < 4; ++p)
      for (int i = 1; i <= 40; ++i)
        if (i % 3 == s && i % 4 == p) orders[2].rows.push_back(i);
  for (const Order& o : orders) {
    SCOPED_TRACE(o.index);
    ASSERT_TRUE(rs_->SetIndex(QString::fromLatin1(o.index)).ok());
    const int n = int(o.rows.size());
    QStringList forward, backward, expectedForward, expectedBackward;
    for (int i = 0; i < n; ++i) expectedForward << Expected(o.rows[size_t(i)]);
    for (int i = n - 1; i >= 0; --i) expectedBackward << Expected(o.rows[size_t(i)]);
    for (rs_->MoveFirst(); !rs_->IsEOF(); rs_->MoveNext()) forward << Row(*rs_);
    for (rs_->MoveLast(); !rs_->IsBOF(); rs_->MovePrevious()) backward << Row(*rs_);
    EXPECT_EQ(forward, expectedForward);
    EXPECT_EQ(backward, expectedBackward);

    // Skips, turns and jumps on the way.
    rs_->MoveFirst();
    rs_->MoveNext();
    rs_->MoveNext();
    EXPECT_EQ(Row(*rs_), Expected(o.rows[2]));
    for (int i = 0; i < 20; ++i) rs_->MoveNext();  // further than a walk usually skips
    EXPECT_EQ(Row(*rs_), Expected(o.rows[22]));
    rs_->MovePrevious();
    EXPECT_EQ(Row(*rs_), Expected(o.rows[21]));
    rs_->MoveNext();
    rs_->MoveNext();
    EXPECT_EQ(Row(*rs_), Expected(o.rows[23]));
    ASSERT_TRUE(rs_->SetAbsolutePosition(5).ok());
    EXPECT_EQ(Row(*rs_), Expected(o.rows[5]));
    rs_->MoveNext();
    EXPECT_EQ(Row(*rs_), Expected(o.rows[6]));
    rs_->MoveLast();
    rs_->MovePrevious();
    rs_->MovePrevious();
    EXPECT_EQ(Row(*rs_), Expected(o.rows[size_t(n - 3)]));
    rs_->MoveFirst();
    EXPECT_EQ(Row(*rs_), Expected(o.rows[0]));
  }
}

TEST_F(WalkTest, KeptValuesStayAsReadAndEmptyTextIsNotNull) {
  Add(*rs_, {{"No", QStringLiteral("1")}, {"Ad", QStringLiteral("Çok uzun bir ad, Şule")}});
  Add(*rs_, {{"No", QStringLiteral("2")}, {"Ad", QStringLiteral("")}});
  Add(*rs_, {{"No", QStringLiteral("3")}, {"Ad", QStringLiteral("Ümit")}});
  Add(*rs_, {{"No", QStringLiteral("4")}});
  rs_->MoveFirst();
  const QString kept = rs_->Get(QStringLiteral("Ad")).toString();
  rs_->MoveNext();
  EXPECT_FALSE(db::IsNull(rs_->Get(QStringLiteral("Ad"))));
  EXPECT_EQ(rs_->Get(QStringLiteral("Ad")).toString(), QString());
  rs_->MoveNext();
  EXPECT_EQ(rs_->Get(QStringLiteral("Ad")).toString(), QStringLiteral("Ümit"));
  rs_->MoveNext();
  EXPECT_TRUE(db::IsNull(rs_->Get(QStringLiteral("Ad"))));
  EXPECT_EQ(kept, QStringLiteral("Çok uzun bir ad, Şule"));
}

// GetText gives what Get(...).toString() gives, walking either way and in a pending edit: texts
// (ASCII and Turkish letters), numbers, Null, and positions the table lacks.
TEST_F(WalkTest, GetTextGivesTheFieldAsText) {
  Fill(30);
  Add(*rs_, {{"No", QStringLiteral("31")}});  // Puan, Sira and Ad Null
  const int no = rs_->FieldPosition(QStringLiteral("No")), ad = rs_->FieldPosition(QStringLiteral("Ad"));
  const int puan = rs_->FieldPosition(QStringLiteral("Puan")), sira = rs_->FieldPosition(QStringLiteral("Sira"));
  for (const char* index : {"", "Puan"}) {
    SCOPED_TRACE(index);
    ASSERT_TRUE(rs_->SetIndex(QString::fromLatin1(index)).ok());
    int rows = 0;
    for (rs_->MoveFirst(); !rs_->IsEOF(); rs_->MoveNext(), ++rows) {
      const int i = rs_->GetText(no).toInt();
      for (int p : {no, ad, puan, sira, -1, 99}) EXPECT_EQ(rs_->GetText(p), rs_->Get(p).toString()) << i << " " << p;
      EXPECT_EQ(rs_->GetText(ad), i == 31 ? QString() : Expected(i).mid(Expected(i).indexOf(u':') + 1));
    }
    EXPECT_EQ(rows, 31);
  }
  rs_->MoveFirst();
  ASSERT_TRUE(rs_->Edit().ok());
  ASSERT_TRUE(rs_->Set(ad, QStringLiteral("Şenay")).ok());
  EXPECT_EQ(rs_->GetText(ad), QStringLiteral("Şenay"));
  rs_->CancelUpdate();
}

// ReadTexts reads the rows a recordset walks without an index, each field as GetText gives it,
// a field the table lacks as a null string, and stops when asked to.
TEST_F(WalkTest, ReadTextsReadsWhatAnUnindexedWalkReads) {
  Fill(20);
  Add(*rs_, {{"No", QStringLiteral("21")}, {"Ad", QStringLiteral("")}});
  Add(*rs_, {{"No", QStringLiteral("22")}});
  ASSERT_TRUE(rs_->FindFirst({db::WhereEqual(QStringLiteral("No"), QStringLiteral("3"))}));
  ASSERT_TRUE(rs_->Delete().ok());  // a gap in the rowids
  const QStringList fields = {"Ad", "Yok", "puan", "No", "Sira"};
  std::vector<QStringList> expected;
  ASSERT_TRUE(rs_->SetIndex(QString()).ok());
  for (rs_->MoveFirst(); !rs_->IsEOF(); rs_->MoveNext()) {
    QStringList row;
    for (const QString& f : fields) row << rs_->GetText(rs_->FieldPosition(f));
    expected.push_back(row);
  }
  std::vector<QStringList> read;
  QStringList nullNames;  // Ad of row 22 only: row 21's empty text is no Null
  ASSERT_TRUE(db_->ReadTexts("Sonuc", fields, [&](const std::vector<QString>& row) {
                   read.push_back(QStringList(row.begin(), row.end()));
                   EXPECT_TRUE(row[1].isNull());
                   if (row[0].isNull()) nullNames << row[3];
                   return true;
                 }).ok());
  EXPECT_EQ(read, expected);
  EXPECT_EQ(nullNames, QStringList{"22"});
  int seen = 0;
  EXPECT_TRUE(db_->ReadTexts("Sonuc", {"No"}, [&](const std::vector<QString>&) { return ++seen < 5; }).ok());
  EXPECT_EQ(seen, 5);
  EXPECT_FALSE(db_->ReadTexts("Yok", {"No"}, [](const std::vector<QString>&) { return true; }).ok());
}

TEST_F(WalkTest, WritesOnTheWaySeenAtOnce) {
  Fill(12);
  ASSERT_TRUE(rs_->SetIndex(QStringLiteral("Puan")).ok());  // rows 4 8 12 1 5 9 2 6 10 3 7 11
  auto other = Open(QStringLiteral("Sonuc"));
  rs_->MoveFirst();
  rs_->MoveNext();
  EXPECT_EQ(rs_->Get(QStringLiteral("No")).toString(), QStringLiteral("8"));
  // Another recordset of the connection edits a row the walk has not reached yet ...
  ASSERT_TRUE(other->FindFirst({db::WhereEqual(QStringLiteral("No"), QStringLiteral("1"))}));
  ASSERT_TRUE(other->Edit().ok());
  ASSERT_TRUE(other->Set(QStringLiteral("Ad"), QStringLiteral("Yeni")).ok());
  ASSERT_TRUE(other->Update().ok());
  // ... and adds a row to another table in between.
  db::TableDef t{QStringLiteral("Baska"), {}, {}};
  t.Integer(QStringLiteral("X"));
  ASSERT_TRUE(db_->AppendTable(t).ok());
  auto baska = Open(QStringLiteral("Baska"));
  Add(*baska, {{"X", 1}});
  QStringList rest;
  for (rs_->MoveNext(); !rs_->IsEOF(); rs_->MoveNext()) rest << Row(*rs_);
  EXPECT_EQ(rest, (QStringList{Expected(12), "1:Yeni", Expected(5), Expected(9), Expected(2), Expected(6), Expected(10),
                               Expected(3), Expected(7), Expected(11)}));
}

TEST_F(WalkTest, CommitsOfAnotherConnectionWaitForTheNextWrite) {
  Fill(6);
  auto second = db::Database::Open(file());
  ASSERT_TRUE(second);
  auto theirs = second->OpenRecordset(QStringLiteral("Sonuc"));
  ASSERT_TRUE(theirs);
  rs_->MoveFirst();
  EXPECT_EQ(Row(*rs_), Expected(1));
  // The other connection changes a row ahead of this walk and commits.
  theirs->MoveLast();
  ASSERT_TRUE(theirs->Edit().ok());
  ASSERT_TRUE(theirs->Set(QStringLiteral("Ad"), QStringLiteral("Onların")).ok());
  ASSERT_TRUE(theirs->Update().ok());
  QStringList walked;
  for (rs_->MoveNext(); !rs_->IsEOF(); rs_->MoveNext()) walked << Row(*rs_);
  EXPECT_EQ(walked, (QStringList{Expected(2), Expected(3), Expected(4), Expected(5), Expected(6)}));
  // This connection's next write brings the newer view; its own walk then reads it.
  Add(*rs_, {{"No", QStringLiteral("7")}});
  rs_->MoveLast();
  rs_->MovePrevious();
  EXPECT_EQ(Row(*rs_), QStringLiteral("6:Onların"));
}

TEST_F(WalkTest, NumberKeysStoredAsTextByAnotherToolKeepOurOrder) {
  Fill(8);
  // A foreign tool wrote text into the Double key of two rows: SQLite sorts them after every
  // number, while our order reads them as 0.
  char* error = nullptr;
  ASSERT_EQ(sqlite3_exec(db_->handle(), "UPDATE Sonuc SET Puan = 'yok' WHERE No IN ('2', '7')", nullptr, nullptr, &error),
            SQLITE_OK)
      << error;
  rs_->Requery();
  ASSERT_TRUE(rs_->SetIndex(QStringLiteral("Puan")).ok());
  // 0: 4 8 and the text rows 2 7 by rowid; 1: 1 5; 2: 6; 3: 3.
  const QStringList expected = {Expected(2), Expected(4), Expected(7), Expected(8), Expected(1), Expected(5), Expected(6), Expected(3)};
  EXPECT_EQ(Walk(*rs_, QStringLiteral("No")).size(), 8);
  QStringList forward, backward;
  for (rs_->MoveFirst(); !rs_->IsEOF(); rs_->MoveNext()) forward << Row(*rs_);
  for (rs_->MoveLast(); !rs_->IsBOF(); rs_->MovePrevious()) backward.prepend(Row(*rs_));
  EXPECT_EQ(forward, expected);
  EXPECT_EQ(backward, expected);
}

}  // namespace
}  // namespace dbtest

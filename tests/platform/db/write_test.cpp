// Writing through recordsets: where the cursor stands after AddNew, Edit and Delete, and that
// every recordset of a connection sees the writes of the others.
#include "db_fixture.h"

namespace {

using dbtest::DbTest;
using db::Value;
using db::WhereEqual;

// Fixture for the write tests: each test starts with an empty table and rs_ open on it with no
// index chosen, so rows come in insertion order until a test calls SetIndex. Tests that check
// sharing open a second recordset through the same db_.
class WriteTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    db::TableDef t{QStringLiteral("Sonuc"), {}, {}};
    t.Text(QStringLiteral("No"), 5).Double(QStringLiteral("Puan")).Integer(QStringLiteral("Sira"));
    t.Index(QStringLiteral("Puan"), {QStringLiteral("Puan")}).Index(QStringLiteral("No"), {QStringLiteral("No")});
    ASSERT_TRUE(db_->AppendTable(t).ok());
    rs_ = Open(QStringLiteral("Sonuc"));
  }
  void Fill(int n) {
    // Multiplying by 37 modulo 11 scatters the scores so that index order differs from insertion
    // order: rows 1 to 5 get 4, 8, 1, 5, 9. Scores stay within 0 to 10 and repeat after 11 rows,
    // so row 12 has the score of row 1 again. Sira is left unset.
    for (int i = 1; i <= n; ++i) Add(*rs_, {{"No", QString::number(i)}, {"Puan", double((i * 37) % 11)}});
  }
  // Declared in the derived fixture, so it is destroyed before the base's db_ unless a test resets
  // db_ itself.
  std::unique_ptr<db::Recordset> rs_;
};

TEST_F(WriteTest, AddNewKeepsTheCurrentRowAndLastModifiedNamesTheNewOne) {
  Fill(3);
  rs_->MoveFirst();
  rs_->MoveNext();
  Add(*rs_, {{"No", QStringLiteral("yeni")}});
  // Adding a row must leave the cursor on row 2; only the bookmark from LastModified leads to the
  // new row.
  EXPECT_EQ(rs_->Get(QStringLiteral("No")).toString(), QStringLiteral("2"));
  EXPECT_EQ(rs_->RecordCount(), 4);
  ASSERT_TRUE(rs_->SetBookmark(rs_->LastModified()).ok());
  EXPECT_EQ(rs_->Get(QStringLiteral("No")).toString(), QStringLiteral("yeni"));
  // Positions count from 0, so the fourth row is at 3.
  EXPECT_EQ(rs_->AbsolutePosition(), 3);
  ASSERT_TRUE(rs_->Edit().ok());
  ASSERT_TRUE(rs_->Set(QStringLiteral("Sira"), 9).ok());
  ASSERT_TRUE(rs_->Update().ok());
  EXPECT_EQ(rs_->LastModified(), rs_->GetBookmark());
  EXPECT_EQ(rs_->Get(QStringLiteral("Sira")).toInt(), 9);
}

TEST_F(WriteTest, DeleteThenMoveNextGoesToTheFollowingRow) {
  Fill(5);
  ASSERT_TRUE(rs_->SetIndex(QStringLiteral("No")).ok());
  ASSERT_TRUE(rs_->Seek({QStringLiteral("2")}));
  ASSERT_TRUE(rs_->Delete().ok());
  // The cursor now stands in the gap the row left: reads give Null and Edit is refused until a
  // move.
  EXPECT_FALSE(rs_->HasCurrent());
  EXPECT_TRUE(db::IsNull(rs_->Get(QStringLiteral("No"))));
  EXPECT_FALSE(rs_->Edit().ok());
  rs_->MoveNext();
  EXPECT_EQ(rs_->Get(QStringLiteral("No")).toString(), QStringLiteral("3"));
  // The rows are now 1, 3, 4, 5, so "3" has taken over position 1. A move that also stepped over
  // the gap would land on "4", and the clearing loop below would leave every second row behind.
  EXPECT_EQ(rs_->AbsolutePosition(), 1);
  EXPECT_EQ(rs_->RecordCount(), 4);
  // Deleting every row the way the clearing loops do.
  for (rs_->MoveFirst(); !rs_->IsEOF(); rs_->MoveNext()) ASSERT_TRUE(rs_->Delete().ok());
  EXPECT_EQ(rs_->RecordCount(), 0);
  // A recordset opened afresh counts the table itself, so the deletes did not merely empty rs_'s
  // own view.
  EXPECT_EQ(Open(QStringLiteral("Sonuc"))->RecordCount(), 0);
}

TEST_F(WriteTest, DeleteThenMovePreviousGoesToTheRowBefore) {
  Fill(3);
  rs_->MoveLast();
  ASSERT_TRUE(rs_->Delete().ok());
  rs_->MovePrevious();
  EXPECT_EQ(rs_->Get(QStringLiteral("No")).toString(), QStringLiteral("2"));
}

TEST_F(WriteTest, EditingAKeyMovesTheRowInTheIndex) {
  Fill(4);  // Puan: 4, 8, 1, 5
  ASSERT_TRUE(rs_->SetIndex(QStringLiteral("Puan")).ok());
  EXPECT_EQ(Walk(*rs_, QStringLiteral("No")), (QStringList{"3", "1", "4", "2"}));
  // Walk has moved the cursor, so the row to edit is sought again: score 1 belongs to row "3".
  ASSERT_TRUE(rs_->Seek({1}));
  ASSERT_TRUE(rs_->Edit().ok());
  ASSERT_TRUE(rs_->Set(QStringLiteral("Puan"), 6).ok());
  ASSERT_TRUE(rs_->Update().ok());
  // Still on the edited row, now in its new place.
  EXPECT_EQ(rs_->Get(QStringLiteral("No")).toString(), QStringLiteral("3"));
  // With 6 in place of 1 the scores run 4, 5, 6, 8 for rows 1, 4, 3, 2, so the edited row goes
  // from position 0 to 2 and the next move must reach "2", not "1".
  EXPECT_EQ(rs_->AbsolutePosition(), 2);
  rs_->MoveNext();
  EXPECT_EQ(rs_->Get(QStringLiteral("No")).toString(), QStringLiteral("2"));
  EXPECT_EQ(Walk(*rs_, QStringLiteral("No")), (QStringList{"1", "4", "3", "2"}));
}

// The walk edits Sira, which is not part of the index it follows, so no row changes place under
// the cursor. The count of 50 shows that no row was skipped or met twice.
TEST_F(WriteTest, RankingWalkEditsEveryRowWhileWalkingTheIndex) {
  Fill(50);
  ASSERT_TRUE(rs_->SetIndex(QStringLiteral("Puan")).ok());
  int rank = 0;
  for (rs_->MoveLast(); !rs_->IsBOF(); rs_->MovePrevious()) {
    ASSERT_TRUE(rs_->Edit().ok());
    ASSERT_TRUE(rs_->Set(QStringLiteral("Sira"), ++rank).ok());
    ASSERT_TRUE(rs_->Update().ok());
  }
  EXPECT_EQ(rank, 50);
  // Ranks follow the score downwards, equal scores in reverse insertion order.
  auto check = Open(QStringLiteral("Sonuc"));
  ASSERT_TRUE(check->SetIndex(QStringLiteral("Puan")).ok());
  // Walking upwards meets the ranks in reverse, from 50 down to 1. The start value of -1 lies
  // below every score, so the first row never counts as a tie.
  int expected = 50;
  double lastPuan = -1;
  db::Bookmark lastId = 0;
  for (check->MoveFirst(); !check->IsEOF(); check->MoveNext()) {
    const double puan = check->Get(QStringLiteral("Puan")).toDouble();
    EXPECT_EQ(check->Get(QStringLiteral("Sira")).toInt(), expected--);
    EXPECT_GE(puan, lastPuan);
    if (puan == lastPuan) {
      // Rows with equal scores must come in rising bookmark order, which makes the ranking order
      // of ties repeatable.
      EXPECT_GT(check->GetBookmark(), lastId);
    }
    lastPuan = puan;
    lastId = check->GetBookmark();
  }
}

TEST_F(WriteTest, RecordsetsOfOneConnectionSeeEachOthersWrites) {
  auto other = Open(QStringLiteral("Sonuc"));
  ASSERT_TRUE(other->SetIndex(QStringLiteral("Puan")).ok());
  // Counted while the table is still empty, so the count after Fill shows that other notices rows
  // added after it was first read.
  EXPECT_EQ(other->RecordCount(), 0);
  Fill(3);  // Puan 4, 8, 1
  EXPECT_EQ(other->RecordCount(), 3);
  EXPECT_EQ(Walk(*other, QStringLiteral("No")), (QStringList{"3", "1", "2"}));
  // An edit of a key through one recordset re-orders the other.
  rs_->MoveFirst();
  ASSERT_TRUE(rs_->Edit().ok());
  ASSERT_TRUE(rs_->Set(QStringLiteral("Puan"), 0).ok());
  ASSERT_TRUE(rs_->Update().ok());
  // Row 1 now scores 0 and goes ahead of row 3 with 1 and row 2 with 8.
  EXPECT_EQ(Walk(*other, QStringLiteral("No")), (QStringList{"1", "3", "2"}));
  // An edit of another field is seen on the row the other stands on.
  other->MoveFirst();
  rs_->MoveFirst();
  ASSERT_TRUE(rs_->Edit().ok());
  ASSERT_TRUE(rs_->Set(QStringLiteral("Sira"), 7).ok());
  ASSERT_TRUE(rs_->Update().ok());
  EXPECT_EQ(other->Get(QStringLiteral("Sira")).toInt(), 7);
  // A delete through one drops the row from the other, which moves on past it.
  ASSERT_TRUE(rs_->Delete().ok());
  EXPECT_EQ(other->RecordCount(), 2);
  EXPECT_FALSE(other->HasCurrent());
  other->MoveNext();
  EXPECT_EQ(other->Get(QStringLiteral("No")).toString(), QStringLiteral("3"));
}

TEST_F(WriteTest, RequeryAndClose) {
  Fill(2);
  rs_->MoveLast();
  rs_->Requery();
  // Requery puts the cursor back on the first row, although it stood on the last.
  EXPECT_EQ(rs_->Get(QStringLiteral("No")).toString(), QStringLiteral("1"));
  rs_->Close();
  EXPECT_FALSE(rs_->IsOpen());
  EXPECT_FALSE(rs_->AddNew().ok());
  // A closed recordset reports its end, so a loop that runs until IsEOF stops at once.
  EXPECT_TRUE(rs_->IsEOF());
  EXPECT_EQ(rs_->RecordCount(), 0);
  EXPECT_FALSE(rs_->FindFirst({WhereEqual(QStringLiteral("No"), QStringLiteral("1"))}));
  EXPECT_EQ(Open(QStringLiteral("Sonuc"))->RecordCount(), 2);
}

TEST_F(WriteTest, RecordsetOutlivingItsDatabaseFailsCleanly) {
  Fill(1);
  // The database goes first while rs_ still exists; each call after this must fail quietly.
  db_.reset();
  EXPECT_FALSE(rs_->IsOpen());
  EXPECT_FALSE(rs_->AddNew().ok());
  EXPECT_TRUE(db::IsNull(rs_->Get(0)));
  rs_->MoveNext();
}

}  // namespace

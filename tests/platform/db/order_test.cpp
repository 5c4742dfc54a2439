// Index order, Seek and FindFirst/FindNext: text keys in the Turkish case-insensitive
// collation, equal keys in insertion order and, walked from the end, in reverse.
#include "db_fixture.h"

namespace {

using dbtest::DbTest;
using db::Condition;
using db::Value;
using db::Where;
using db::WhereEqual;

// Gives every test one open recordset on a four-field table with three indexes, and checks in what
// order its rows come back. The tests share the same path: Fill adds rows, SetIndex picks an
// order, and Walk, Seek, the Find calls and the moves then follow that order. Until SetIndex is
// called the order is that of insertion. "No" holds a row's number within its Fill call, so most
// expected lists can be read as row numbers even where the names are equal.
class OrderTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    db::TableDef t{QStringLiteral("Liste"), {}, {}};
    t.Text(QStringLiteral("Ad"), 20).Integer(QStringLiteral("Sube")).Double(QStringLiteral("Puan")).Text(QStringLiteral("No"), 5);
    // "SubeAd" is the two-field index: it sorts by Sube first and by Ad within one Sube, which
    // lets Seek be tried with both keys or with the leading one alone.
    t.Index(QStringLiteral("Ad"), {QStringLiteral("Ad")})
        .Index(QStringLiteral("SubeAd"), {QStringLiteral("Sube"), QStringLiteral("Ad")})
        .Index(QStringLiteral("Puan"), {QStringLiteral("Puan")});
    // The base SetUp has to run first, since it makes db_, and the table has to exist before a
    // recordset can be opened on it.
    ASSERT_TRUE(db_->AppendTable(t).ok());
    rs_ = Open(QStringLiteral("Liste"));
  }
  // Numbering starts again at 1 on each call, so a test that reads "No" back fills its rows in a
  // single call.
  void Fill(const std::vector<std::tuple<QString, int, double>>& rows) {
    int n = 0;
    for (const auto& [ad, sube, puan] : rows)
      Add(*rs_, {{"Ad", ad}, {"Sube", sube}, {"Puan", puan}, {"No", QString::number(++n)}});
  }
  std::unique_ptr<db::Recordset> rs_;
};

TEST_F(OrderTest, TurkishCollationCaseInsensitive) {
  const QStringList input = {"Zeynep", "çiğdem", "Can", "ılgaz", "İsmail", "Irmak", "işık", "Ömer", "oya",
                             "Şule", "sibel", "Ümit", "Uğur", "Ğ", "gül", "123", "Ali Veli", "Ali"};
  // One call per name gives every row "No" 1, which is why this test compares the names
  // themselves.
  for (const QString& s : input) Fill({{s, 1, 0}});
  ASSERT_TRUE(rs_->SetIndex(QStringLiteral("Ad")).ok());
  const QStringList expected = {"123", "Ali", "Ali Veli", "Can", "çiğdem", "gül", "Ğ", "ılgaz", "Irmak", "İsmail",
                                "işık", "oya", "Ömer", "sibel", "Şule", "Uğur", "Ümit", "Zeynep"};
  EXPECT_EQ(Walk(*rs_, QStringLiteral("Ad")), expected);
}

TEST_F(OrderTest, EqualKeysInInsertionOrderAndReversedFromTheEnd) {
  // Keys that differ only by Turkish case are equal keys.
  Fill({{"ışık", 1, 50}, {"Ali", 1, 70}, {"IŞIK", 1, 50}, {"ali", 1, 70}, {"Işık", 1, 50}, {"ALİ", 1, 60}});
  ASSERT_TRUE(rs_->SetIndex(QStringLiteral("Ad")).ok());
  // Rows 2, 4 and 6 are one key, rows 1, 3 and 5 another; within each key the insertion order
  // decides.
  EXPECT_EQ(Walk(*rs_, QStringLiteral("No")), (QStringList{"2", "4", "6", "1", "3", "5"}));
  ASSERT_TRUE(rs_->SetIndex(QStringLiteral("Puan")).ok());
  // The scores ascend: 50 for rows 1, 3 and 5, 60 for row 6, 70 for rows 2 and 4. The backward
  // walk must be the exact reverse, ties included, so row 4 comes before row 2.
  EXPECT_EQ(Walk(*rs_, QStringLiteral("No")), (QStringList{"1", "3", "5", "6", "2", "4"}));
  // The ranking walks go from the highest score down.
  EXPECT_EQ(Walk(*rs_, QStringLiteral("No"), true), (QStringList{"4", "2", "6", "5", "3", "1"}));
}

TEST_F(OrderTest, NullKeysFirstAndNoIndexMeansInsertionOrder) {
  Fill({{"b", 1, 2}, {"a", 1, 1}});
  // Only "No" is set, so Ad stays null and this row moves from last to first once the Ad index is
  // chosen.
  Add(*rs_, {{"No", QStringLiteral("3")}});
  EXPECT_EQ(Walk(*rs_, QStringLiteral("No")), (QStringList{"1", "2", "3"}));
  ASSERT_TRUE(rs_->SetIndex(QStringLiteral("Ad")).ok());
  EXPECT_EQ(Walk(*rs_, QStringLiteral("No")), (QStringList{"3", "2", "1"}));
  // A null name drops the index and brings insertion order back.
  ASSERT_TRUE(rs_->SetIndex(QString()).ok());
  EXPECT_EQ(Walk(*rs_, QStringLiteral("No")), (QStringList{"1", "2", "3"}));
}

TEST_F(OrderTest, SeekOnOneAndTwoFields) {
  Fill({{"Ali", 2, 10}, {"Veli", 1, 20}, {"ali", 1, 30}, {"Ayşe", 2, 40}, {"ALİ", 1, 50}});
  // `keys` fill the index's fields from the first one on; `no` is the row expected, null when
  // nothing should match.
  struct Case {
    const char* index;
    std::vector<Value> keys;
    bool found;
    const char* no;
  };
  // Where several rows match, the first in index order wins: {1, "ali"} fits rows 3 and 5 and
  // gives 3, and {2} alone fits rows 1 and 4 and gives 1, as Ali sorts before Ayşe. Text keys are
  // converted to the field's type, so "2" finds Sube 2 and "40,0", with a decimal comma, finds 40.
  // A key that cannot be converted, such as "x", is simply not found.
  const Case cases[] = {
      {"Ad", {QStringLiteral("ALİ")}, true, "1"},  // first of the equal keys
      {"Ad", {QStringLiteral("ALI")}, false, nullptr},  // I is the capital of ı, not of i
      {"Ad", {QStringLiteral("ayşe")}, true, "4"},
      {"Ad", {QStringLiteral("AYŞE")}, true, "4"},
      {"Ad", {QStringLiteral("Ays")}, false, nullptr},  // Seek is not a prefix search
      {"Ad", {QStringLiteral("Yok")}, false, nullptr},
      {"SubeAd", {1, QStringLiteral("ali")}, true, "3"},
      {"SubeAd", {QStringLiteral("2"), QStringLiteral("ali")}, true, "1"},
      {"SubeAd", {1, QStringLiteral("Ayşe")}, false, nullptr},
      {"SubeAd", {2}, true, "1"},  // leading field only
      {"SubeAd", {3}, false, nullptr},
      {"SubeAd", {QStringLiteral("x")}, false, nullptr},
      {"Puan", {40}, true, "4"},
      {"Puan", {QStringLiteral("40,0")}, true, "4"},
      {"Puan", {41}, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.index) + " " + c.keys[0].toString().toStdString());
    ASSERT_TRUE(rs_->SetIndex(QString::fromLatin1(c.index)).ok());
    EXPECT_EQ(rs_->Seek(c.keys), c.found);
    EXPECT_EQ(rs_->NoMatch(), !c.found);
    if (c.found) {
      EXPECT_EQ(rs_->Get(QStringLiteral("No")).toString(), QString::fromLatin1(c.no));
    } else {
      // A failed Seek loses the current row, unlike a failed FindNext, which keeps it.
      EXPECT_FALSE(rs_->HasCurrent());
      EXPECT_TRUE(rs_->IsEOF());
    }
  }
  // After a Seek the walk goes on in index order.
  ASSERT_TRUE(rs_->SetIndex(QStringLiteral("Ad")).ok());
  ASSERT_TRUE(rs_->Seek({QStringLiteral("ali")}));
  rs_->MoveNext();
  EXPECT_EQ(rs_->Get(QStringLiteral("No")).toString(), QStringLiteral("3"));
  rs_->MoveNext();
  EXPECT_EQ(rs_->Get(QStringLiteral("No")).toString(), QStringLiteral("5"));
}

TEST_F(OrderTest, SeekNeedsAnIndex) {
  // The row sought does exist, so the failure below comes from the want of an index alone.
  Fill({{"Ali", 1, 1}});
  EXPECT_FALSE(rs_->Seek({QStringLiteral("Ali")}));
  EXPECT_TRUE(rs_->NoMatch());
  EXPECT_FALSE(rs_->SetIndex(QStringLiteral("Yok")).ok());
}

TEST_F(OrderTest, FindFirstAndNextWithTypedConditions) {
  Fill({{"Ali", 1, 10}, {"Ayşe", 2, 20}, {"ali", 2, 30}, {"İlker", 1, 40}, {"Ilgaz", 2, 50}, {"Alişan", 1, 60}});
  struct Case {
    db::Criteria criteria;
    QStringList found;  // "No" of each match in order: FindFirst, then FindNext until NoMatch
  };
  // No index is set, so matches come in insertion order. Conditions in one Criteria must all hold:
  // Sube 2 with "A*" leaves rows 2 and 3. Like reads * as any run of characters and ? as a single
  // one, while StartsWith takes both literally, so "a*" finds nothing there. An unknown field or a
  // value that does not convert gives no match.
  const Case cases[] = {
      {{WhereEqual(QStringLiteral("ad"), QStringLiteral("ALİ"))}, {"1", "3"}},
      {{WhereEqual(QStringLiteral("ad"), QStringLiteral("ALI"))}, {}},
      {{WhereEqual(QStringLiteral("Ad"), QStringLiteral("ilker"))}, {"4"}},
      {{WhereEqual(QStringLiteral("Ad"), QStringLiteral("ılgaz"))}, {"5"}},
      {{WhereEqual(QStringLiteral("Ad"), QStringLiteral("ilgaz"))}, {}},
      {{Where(QStringLiteral("Ad"), Condition::Op::Like, QStringLiteral("al*"))}, {"1", "3", "6"}},
      {{Where(QStringLiteral("Ad"), Condition::Op::Like, QStringLiteral("a?i"))}, {"1", "3"}},
      {{Where(QStringLiteral("Ad"), Condition::Op::Like, QStringLiteral("*ş*"))}, {"2", "6"}},
      {{WhereEqual(QStringLiteral("Sube"), 2), Where(QStringLiteral("Ad"), Condition::Op::Like, QStringLiteral("A*"))}, {"2", "3"}},
      {{Where(QStringLiteral("Ad"), Condition::Op::StartsWith, QStringLiteral("al"))}, {"1", "3", "6"}},
      {{Where(QStringLiteral("Ad"), Condition::Op::StartsWith, QStringLiteral("ALİŞ"))}, {"6"}},
      {{Where(QStringLiteral("Ad"), Condition::Op::StartsWith, QStringLiteral("a*"))}, {}},
      {{Where(QStringLiteral("Ad"), Condition::Op::StartsWith, QStringLiteral("a?i"))}, {}},
      {{Where(QStringLiteral("Ad"), Condition::Op::StartsWith, QStringLiteral("Alişanlar"))}, {}},
      {{WhereEqual(QStringLiteral("Sube"), QStringLiteral("1"))}, {"1", "4", "6"}},
      {{Where(QStringLiteral("Puan"), Condition::Op::Greater, 35)}, {"4", "5", "6"}},
      {{Where(QStringLiteral("Puan"), Condition::Op::LessOrEqual, QStringLiteral("20,0"))}, {"1", "2"}},
      {{Where(QStringLiteral("Puan"), Condition::Op::NotEqual, 10), WhereEqual(QStringLiteral("Sube"), 1)}, {"4", "6"}},
      {{WhereEqual(QStringLiteral("Yok"), 1)}, {}},
      {{WhereEqual(QStringLiteral("Sube"), QStringLiteral("abc"))}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.criteria[0].field.toStdString() + " " + c.criteria[0].value.toString().toStdString());
    QStringList got;
    for (bool ok = rs_->FindFirst(c.criteria); ok; ok = rs_->FindNext(c.criteria))
      got << rs_->Get(QStringLiteral("No")).toString();
    EXPECT_EQ(got, c.found);
    // The loop ends on a find that failed, so NoMatch holds even after earlier matches.
    EXPECT_TRUE(rs_->NoMatch());
  }
}

TEST_F(OrderTest, FindFollowsTheCurrentIndexAndKeepsThePlaceOnNoMatch) {
  Fill({{"Zeki", 1, 1}, {"Ali", 1, 2}, {"Mehmet", 2, 3}});
  ASSERT_TRUE(rs_->SetIndex(QStringLiteral("Ad")).ok());
  // By Ad the rows run Ali, Mehmet, Zeki. Mehmet has Sube 2, so the finds step from Ali straight
  // to Zeki, although Zeki was inserted first.
  const db::Criteria sube1{WhereEqual(QStringLiteral("Sube"), 1)};
  ASSERT_TRUE(rs_->FindFirst(sube1));
  EXPECT_EQ(rs_->Get(QStringLiteral("Ad")).toString(), QStringLiteral("Ali"));
  ASSERT_TRUE(rs_->FindNext(sube1));
  EXPECT_EQ(rs_->Get(QStringLiteral("Ad")).toString(), QStringLiteral("Zeki"));
  EXPECT_FALSE(rs_->FindNext(sube1));
  EXPECT_EQ(rs_->Get(QStringLiteral("Ad")).toString(), QStringLiteral("Zeki"));
  ASSERT_TRUE(rs_->FindLast(sube1));
  EXPECT_EQ(rs_->Get(QStringLiteral("Ad")).toString(), QStringLiteral("Zeki"));
  ASSERT_TRUE(rs_->FindPrevious(sube1));
  EXPECT_EQ(rs_->Get(QStringLiteral("Ad")).toString(), QStringLiteral("Ali"));
  const db::Criteria nullAd{Where(QStringLiteral("Ad"), Condition::Op::IsNull)};
  EXPECT_FALSE(rs_->FindFirst(nullAd));
  // Ad is left out and so is null; the new row is found without a Requery.
  Add(*rs_, {{"Sube", 9}});
  EXPECT_TRUE(rs_->FindFirst(nullAd));
  EXPECT_EQ(rs_->Get(QStringLiteral("Sube")).toInt(), 9);
}

TEST_F(OrderTest, PositionsAndBookmarks) {
  Fill({{"c", 1, 1}, {"a", 1, 2}, {"b", 1, 3}});
  ASSERT_TRUE(rs_->SetIndex(QStringLiteral("Ad")).ok());
  EXPECT_EQ(rs_->RecordCount(), 3);
  rs_->MoveFirst();
  EXPECT_EQ(rs_->AbsolutePosition(), 0);
  rs_->MoveLast();
  EXPECT_EQ(rs_->AbsolutePosition(), 2);
  EXPECT_EQ(rs_->Get(QStringLiteral("Ad")).toString(), QStringLiteral("c"));
  // Positions count from 0 in index order, here a, b, c, so 1 is "b". With three rows, 3 and -1
  // are out of range, and a refused position leaves the current row as it was.
  ASSERT_TRUE(rs_->SetAbsolutePosition(1).ok());
  EXPECT_EQ(rs_->Get(QStringLiteral("Ad")).toString(), QStringLiteral("b"));
  EXPECT_FALSE(rs_->SetAbsolutePosition(3).ok());
  EXPECT_FALSE(rs_->SetAbsolutePosition(-1).ok());
  EXPECT_EQ(rs_->Get(QStringLiteral("Ad")).toString(), QStringLiteral("b"));
  const db::Bookmark b = rs_->GetBookmark();
  rs_->MoveFirst();
  ASSERT_TRUE(rs_->SetBookmark(b).ok());
  EXPECT_EQ(rs_->Get(QStringLiteral("Ad")).toString(), QStringLiteral("b"));
  // From "b" the first step reaches "c" and the second passes the end, where there is no position
  // and every field read gives null.
  rs_->MoveNext();
  rs_->MoveNext();
  EXPECT_TRUE(rs_->IsEOF());
  EXPECT_EQ(rs_->AbsolutePosition(), -1);
  EXPECT_TRUE(db::IsNull(rs_->Get(QStringLiteral("Ad"))));
  // One step back from beyond the end lands on the last row, just as one step forward from before
  // the start lands on the first.
  rs_->MovePrevious();
  EXPECT_EQ(rs_->Get(QStringLiteral("Ad")).toString(), QStringLiteral("c"));
  rs_->MoveFirst();
  rs_->MovePrevious();
  EXPECT_TRUE(rs_->IsBOF());
  rs_->MoveNext();
  EXPECT_EQ(rs_->Get(QStringLiteral("Ad")).toString(), QStringLiteral("a"));
}

TEST_F(OrderTest, EmptyTableIsBothEofAndBof) {
  EXPECT_TRUE(rs_->IsEOF());
  EXPECT_TRUE(rs_->IsBOF());
  EXPECT_EQ(rs_->RecordCount(), 0);
  // With no rows, a move leaves the recordset without a current row.
  rs_->MoveLast();
  EXPECT_FALSE(rs_->HasCurrent());
  EXPECT_EQ(rs_->AbsolutePosition(), -1);
}

}  // namespace

// What a field takes when assigned: each assignment succeeds or fails alone, and Update stores
// the rest of the row.
#include <QDateTime>
#include <cmath>

#include "db_fixture.h"

namespace {

using dbtest::DbTest;
using db::Value;

// SetUp builds one table with a field for each type under test and opens rs_ on it, and the tests
// then drive that one recordset through AddNew or Edit, Set and Update and read the stored row
// back. gtest makes a new fixture object for each test, so the table is created anew and starts
// empty, which the test of writing without AddNew depends on.
class AssignTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    db::TableDef t{QStringLiteral("Alanlar"), {}, {}};
    t.Integer(QStringLiteral("Tam")).Single(QStringLiteral("Tek")).Double(QStringLiteral("Cift"))
        .Date(QStringLiteral("Tarih")).Text(QStringLiteral("Ad"), 5);
    // The last two fields are spelled out because each needs a flag: the fourth value lets a text
    // field take an empty string, the fifth makes a number start at 0 on AddNew instead of null.
    t.fields.push_back(db::FieldDef{QStringLiteral("BosOlur"), db::FieldType::Text, 3, true});
    // Keep this field last. The test of unwritten fields loops to FieldCount() - 1 and expects
    // null in all the fields before it.
    t.fields.push_back(db::FieldDef{QStringLiteral("Sifir"), db::FieldType::Integer, 0, false, true});
    ASSERT_TRUE(db_->AppendTable(t).ok());
    rs_ = Open(QStringLiteral("Alanlar"));
  }
  // As a member of the derived class it is destroyed before the base's members, so the recordset
  // goes before the database it was opened on.
  std::unique_ptr<db::Recordset> rs_;
};

struct Case {
  const char* field;
  Value in;
  bool ok;
  Value stored;  // read back after Update (ignored when the assignment fails)
};

// Every case adds its own row, so none sees a value left by another. 2.5 and 3.5 pin the rounding
// together: half up would give 3 and 4, cutting off 2 and 3, half to even gives 2 and 4.
TEST_F(AssignTest, EachAssignmentByTheFieldsRules) {
  const QDateTime march5(QDate(2009, 3, 5), QTime(0, 0));
  const Case cases[] = {
      // Integer: 16 bits, fractions round half to even, numeric text converts.
      {"Tam", 32767, true, 32767},
      {"Tam", -32768, true, -32768},
      {"Tam", 32768, false, {}},
      {"Tam", -32769, false, {}},
      {"Tam", 2.5, true, 2},
      {"Tam", 3.5, true, 4},
      {"Tam", QStringLiteral(" 40"), true, 40},
      {"Tam", QStringLiteral("40000"), false, {}},
      {"Tam", QStringLiteral(""), false, {}},
      {"Tam", QStringLiteral("abc"), false, {}},
      {"Tam", QStringLiteral("12a"), false, {}},
      {"Tam", true, true, -1},
      // Numbers typed in form boxes.
      {"Cift", QStringLiteral("14,2"), true, 14.2},
      {"Cift", QStringLiteral("14.2"), true, 14.2},
      {"Cift", QStringLiteral("1.234,5"), true, 1234.5},
      {"Cift", QStringLiteral("-0,5"), true, -0.5},
      {"Cift", QStringLiteral("1.2.3"), false, {}},
      {"Cift", QStringLiteral("1,2,3"), false, {}},
      {"Cift", QStringLiteral("1,234.5"), false, {}},
      {"Cift", QStringLiteral(" "), false, {}},
      {"Cift", QStringLiteral("1e5"), false, {}},
      {"Cift", 0.1, true, 0.1},
      // Single keeps float precision only.
      {"Tek", 0.1, true, double(0.1f)},
      {"Tek", QStringLiteral("14,2"), true, double(14.2f)},
      {"Tek", 1e39, false, {}},
      // Date/Time: day first.
      {"Tarih", QStringLiteral("05.03.2009"), true, march5},
      {"Tarih", QStringLiteral("5.3.2009"), true, march5},
      {"Tarih", QStringLiteral("31.02.2009"), false, {}},
      {"Tarih", QStringLiteral("2009.03.05"), false, {}},
      {"Tarih", QStringLiteral(""), false, {}},
      {"Tarih", QDate(2010, 1, 2), true, QDateTime(QDate(2010, 1, 2), QTime(0, 0))},
      {"Tarih", 5, false, {}},
      // Text: counted in characters; "" only where the field allows it.
      {"Ad", QStringLiteral("Ayşe"), true, QStringLiteral("Ayşe")},
      {"Ad", QStringLiteral("İĞÜŞÇ"), true, QStringLiteral("İĞÜŞÇ")},
      {"Ad", QStringLiteral("Ayşegül"), false, {}},
      {"Ad", QStringLiteral(""), false, {}},
      {"Ad", QStringLiteral(" "), true, QStringLiteral(" ")},
      {"Ad", 42, true, QStringLiteral("42")},
      {"BosOlur", QStringLiteral(""), true, QStringLiteral("")},
      // Null goes into every field.
      {"Tam", Value(), true, Value()},
      {"Ad", Value(), true, Value()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " <- " + c.in.toString().toStdString());
    ASSERT_TRUE(rs_->AddNew().ok());
    const db::Status s = rs_->Set(QString::fromLatin1(c.field), c.in);
    EXPECT_EQ(s.ok(), c.ok) << s.message().toStdString();
    // A failed assignment leaves the field as it was; Update still stores the row.
    ASSERT_TRUE(rs_->Update().ok());
    // The table grows by a row with each case, so the check must go to the row Update has just
    // stored instead of trusting the current position.
    ASSERT_TRUE(rs_->SetBookmark(rs_->LastModified()).ok());
    const Value got = rs_->Get(QString::fromLatin1(c.field));
    // Null is expected for two reasons: a refused value leaves the new row's field unset, and an
    // assigned null is stored as null. A refused "" must therefore not come back as "".
    if (!c.ok || db::IsNull(c.stored)) {
      EXPECT_TRUE(db::IsNull(got)) << got.toString().toStdString();
    } else if (c.stored.typeId() == QMetaType::Double) {
      // The tolerance is a few units in the last place. For the Single field 0.1 is expected as
      // double(0.1f), about 1.5e-9 away from 0.1, so a value kept in double precision would still
      // fail.
      EXPECT_DOUBLE_EQ(got.toDouble(), c.stored.toDouble());
    } else {
      EXPECT_EQ(got, c.stored);
    }
  }
}

TEST_F(AssignTest, FailedAssignmentsFailAloneAndUpdateStoresTheRest) {
  ASSERT_TRUE(rs_->AddNew().ok());
  EXPECT_TRUE(rs_->Set(QStringLiteral("Ad"), QStringLiteral("Ali")).ok());
  EXPECT_FALSE(rs_->Set(QStringLiteral("Tam"), QStringLiteral("")).ok());
  EXPECT_TRUE(rs_->Set(QStringLiteral("Cift"), QStringLiteral("7,5")).ok());
  // Eleven characters against a limit of five: the text is refused whole, not cut to fit, and the
  // Ali set before it stays.
  EXPECT_FALSE(rs_->Set(QStringLiteral("Ad"), QStringLiteral("çok uzun ad")).ok());
  EXPECT_FALSE(rs_->Set(QStringLiteral("Yok"), 1).ok());
  ASSERT_TRUE(rs_->Update().ok());
  rs_->MoveFirst();
  EXPECT_EQ(rs_->Get(QStringLiteral("Ad")).toString(), QStringLiteral("Ali"));  // the earlier value stays
  EXPECT_TRUE(db::IsNull(rs_->Get(QStringLiteral("Tam"))));
  EXPECT_DOUBLE_EQ(rs_->Get(QStringLiteral("Cift")).toDouble(), 7.5);

  // The same on Edit: the stored value survives a refused assignment.
  ASSERT_TRUE(rs_->Edit().ok());
  EXPECT_FALSE(rs_->Set(QStringLiteral("Ad"), QStringLiteral("")).ok());
  EXPECT_FALSE(rs_->Set(QStringLiteral("Tam"), 99999).ok());
  EXPECT_TRUE(rs_->Set(QStringLiteral("Tam"), 12).ok());
  ASSERT_TRUE(rs_->Update().ok());
  // A second recordset reads what reached the table, not what rs_ may still hold. It is read
  // without a move, so a newly opened recordset has to stand on its first row.
  auto other = Open(QStringLiteral("Alanlar"));
  EXPECT_EQ(other->Get(QStringLiteral("Ad")).toString(), QStringLiteral("Ali"));
  EXPECT_EQ(other->Get(QStringLiteral("Tam")).toInt(), 12);
}

TEST_F(AssignTest, NeverWrittenFieldsReadNullAndDefaultZeroStartsAtZero) {
  ASSERT_TRUE(rs_->AddNew().ok());
  EXPECT_EQ(rs_->Get(QStringLiteral("Sifir")).toInt(), 0);
  EXPECT_FALSE(db::IsNull(rs_->Get(QStringLiteral("Sifir"))));
  ASSERT_TRUE(rs_->Update().ok());
  rs_->MoveFirst();
  // A field nobody wrote must be null, not an empty text or a zero, which callers could not tell
  // from a value someone entered.
  for (int i = 0; i < rs_->FieldCount() - 1; ++i) EXPECT_TRUE(db::IsNull(rs_->Get(i))) << i;
  EXPECT_EQ(rs_->Get(QStringLiteral("Sifir")), Value(0));
  EXPECT_EQ(rs_->Get(QStringLiteral("Tam")).typeId(), QMetaType::UnknownType);
}

TEST_F(AssignTest, ValuesComeBackAsTheirFieldsTypes) {
  // Each value goes in as another type than its field's, so the types checked below can come only
  // from the field. The date is day first: 01.02.2003 is 1 February.
  Add(*rs_, {{"Tam", QStringLiteral("7")}, {"Tek", 1}, {"Cift", 2}, {"Tarih", QStringLiteral("01.02.2003 10:20:30")}, {"Ad", 5}});
  rs_->MoveFirst();
  EXPECT_EQ(rs_->Get(QStringLiteral("Tam")).typeId(), QMetaType::Int);
  EXPECT_EQ(rs_->Get(QStringLiteral("Tek")).typeId(), QMetaType::Float);
  EXPECT_EQ(rs_->Get(QStringLiteral("Cift")).typeId(), QMetaType::Double);
  EXPECT_EQ(rs_->Get(QStringLiteral("Tarih")).toDateTime(), QDateTime(QDate(2003, 2, 1), QTime(10, 20, 30)));
  EXPECT_EQ(rs_->Get(QStringLiteral("Ad")).typeId(), QMetaType::QString);
}

TEST_F(AssignTest, WritingNeedsAddNewOrEdit) {
  EXPECT_FALSE(rs_->Set(QStringLiteral("Tam"), 1).ok());
  EXPECT_FALSE(rs_->Update().ok());
  EXPECT_FALSE(rs_->Edit().ok());  // empty table: no current row
  EXPECT_FALSE(rs_->Delete().ok());
  ASSERT_TRUE(rs_->AddNew().ok());
  ASSERT_TRUE(rs_->Set(QStringLiteral("Tam"), 1).ok());
  // Cancelling must drop the half-made row together with its assignment: edit mode ends and the
  // count stays at 0.
  rs_->CancelUpdate();
  EXPECT_FALSE(rs_->EditMode());
  EXPECT_EQ(rs_->RecordCount(), 0);
}

}  // namespace

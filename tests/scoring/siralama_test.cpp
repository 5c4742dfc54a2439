// Overall and group ranks along the indexes of a results table.
#include "scoring/siralama.h"

#include <gtest/gtest.h>

#include "platform/db/database.h"
#include "startup/tablo_olustur.h"
#include "startup/duzenler.h"
#include "support/temp_folder.h"

namespace scoring {
namespace {

class Siralama : public ::testing::Test {
 protected:
  void SetUp() override {
    vt_ = db::Database::Create(klasor_.file("ygs.mdb"));
    ASSERT_TRUE(vt_);
    ASSERT_TRUE(startup::TabloOlustur(*vt_, startup::OssSonucDuzeni("oss1")));
    t_ = vt_->OpenRecordset("oss1");
    ASSERT_TRUE(t_);
  }
  void TearDown() override { t_.reset(); }

  // Adds a row: name, group, SAY1PUAN (nullopt: never written).
  void Ekle(const QString& ad, const QString& grup, std::optional<double> puan) {
    ASSERT_TRUE(t_->AddNew());
    ASSERT_TRUE(t_->Set("Adi", ad));
    ASSERT_TRUE(t_->Set("Grno", grup));
    if (puan) {
      ASSERT_TRUE(t_->Set("SAY1PUAN", *puan));
    }
    ASSERT_TRUE(t_->Update());
  }
  // Rank fields of every row by name.
  std::map<QString, std::pair<int, int>> Dereceler() {
    std::map<QString, std::pair<int, int>> m;
    EXPECT_TRUE(t_->SetIndex(""));
    for (t_->MoveFirst(); !t_->IsEOF(); t_->MoveNext())
      m[t_->Get("Adi").toString()] = {t_->Get("der_say1").toInt(), t_->Get("gder_say1").toInt()};
    return m;
  }
  db::Status Sirala() {
    db::Status s = GenelDereceVer(*t_, "Say1PUAN", "der_say1");
    if (s) s = GrupDereceVer(*t_, "GrupSay1", "Grno", "gder_say1");
    return s;
  }

  testsupport::TempFolder klasor_;
  std::unique_ptr<db::Database> vt_;
  std::unique_ptr<db::Recordset> t_;
};

TEST_F(Siralama, EqualScoresConsecutiveLaterSheetFirst) {
  Ekle("a", "101", 250);
  Ekle("b", "101", 250);
  Ekle("c", "101", 180);
  ASSERT_TRUE(Sirala());
  auto d = Dereceler();
  EXPECT_EQ(d["b"], std::make_pair(1, 1));
  EXPECT_EQ(d["a"], std::make_pair(2, 2));
  EXPECT_EQ(d["c"], std::make_pair(3, 3));
}

TEST_F(Siralama, GroupsInterleavedAndEmptyScoreLast) {
  Ekle("p", "102", 200);
  Ekle("q", "101", 290);
  Ekle("r", "101", std::nullopt);
  Ekle("s", "102", 260);
  Ekle("t", "101", 150);
  Ekle("u", "103", 100);  // a group of one
  ASSERT_TRUE(Sirala());
  auto d = Dereceler();
  EXPECT_EQ(d["q"], std::make_pair(1, 1));
  EXPECT_EQ(d["s"], std::make_pair(2, 1));
  EXPECT_EQ(d["p"], std::make_pair(3, 2));
  EXPECT_EQ(d["t"], std::make_pair(4, 2));
  EXPECT_EQ(d["u"], std::make_pair(5, 1));
  EXPECT_EQ(d["r"], std::make_pair(6, 3));
}

TEST_F(Siralama, RanksOverwriteAndEmptyTableIsFine) {
  ASSERT_TRUE(Sirala());  // no rows: nothing to do
  Ekle("a", "101", 10);
  ASSERT_TRUE(Sirala());
  Ekle("b", "101", 20);
  ASSERT_TRUE(Sirala());
  auto d = Dereceler();
  EXPECT_EQ(d["b"], std::make_pair(1, 1));
  EXPECT_EQ(d["a"], std::make_pair(2, 2));
}

TEST_F(Siralama, MissingIndexFails) {
  Ekle("a", "101", 10);
  EXPECT_FALSE(GenelDereceVer(*t_, "YokBoyle", "der_say1"));
  EXPECT_FALSE(GrupDereceVer(*t_, "GrupSay1", "Grno", "yok_alan"));
}

}  // namespace
}  // namespace scoring

// The SBS results table as the creator leaves it in a fresh database: the stored layout read
// back field by field and index by index, indexes that refuse no duplicate, and a second creation
// that changes nothing.
#include "startup/sbs_tablosu.h"

#include <gtest/gtest.h>

#include "platform/db/recordset.h"
#include "startup/duzenler.h"
#include "support/temp_folder.h"

namespace startuptest {
namespace {

using startup::SBSTablosuOlustur;

class SbsTablosu : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(klasor_.ok());
    ygs_ = db::Database::Create(klasor_.file("ygs.mdb"));
    ASSERT_TRUE(ygs_);
  }
  testsupport::TempFolder klasor_;
  std::unique_ptr<db::Database> ygs_;
};

TEST_F(SbsTablosu, ReadsBackAsTheSbsResultsLayout) {
  ASSERT_TRUE(SBSTablosuOlustur(*ygs_, "fen7").ok());
  // Read back through a connection of its own, so nothing comes from the creator's memory.
  auto okuyan = db::Database::Open(klasor_.file("ygs.mdb"));
  ASSERT_TRUE(okuyan);
  const std::optional<db::TableDef> t = okuyan->GetTableDef("fen7");
  ASSERT_TRUE(t);
  const db::TableDef beklenen = startup::SbsSonucDuzeni("fen7");
  ASSERT_EQ(t->fields.size(), 103u);
  for (size_t i = 0; i < beklenen.fields.size(); ++i) {
    SCOPED_TRACE(beklenen.fields[i].name.toStdString());
    EXPECT_EQ(t->fields[i].name, beklenen.fields[i].name);
    EXPECT_EQ(t->fields[i].type, beklenen.fields[i].type);
    EXPECT_EQ(t->fields[i].size, beklenen.fields[i].size);
  }
  ASSERT_EQ(t->indexes.size(), 24u);
  int indexAlanlari = 0;
  for (size_t i = 0; i < beklenen.indexes.size(); ++i) {
    EXPECT_EQ(t->indexes[i].name, beklenen.indexes[i].name);
    EXPECT_EQ(t->indexes[i].fields, beklenen.indexes[i].fields) << beklenen.indexes[i].name.toStdString();
    indexAlanlari += int(t->indexes[i].fields.size());
  }
  EXPECT_EQ(indexAlanlari, 31);
  EXPECT_EQ(t->indexes[20].name, "E_Top_Gr_Der");
  EXPECT_EQ(t->indexes[20].fields, QStringList({"E_Grno", "E_Top_Der"}));
  auto rs = okuyan->OpenRecordset("fen7");
  ASSERT_TRUE(rs);
  EXPECT_EQ(rs->RecordCount(), 0);
}

TEST_F(SbsTablosu, EqualKeysAreStoredAndASecondCreationChangesNothing) {
  ASSERT_TRUE(SBSTablosuOlustur(*ygs_, "fengenel").ok());
  {
    auto rs = ygs_->OpenRecordset("fengenel");
    ASSERT_TRUE(rs);
    for (const char* ad : {"ARI CAN", "KAYA ECE"}) {
      ASSERT_TRUE(rs->AddNew().ok());
      ASSERT_TRUE(rs->Set("E_Adi", QString(ad)).ok());
      ASSERT_TRUE(rs->Set("E_DERNO", QString("12")).ok());
      ASSERT_TRUE(rs->Set("E_TOPPUAN", 350.5f).ok());
      ASSERT_TRUE(rs->Update().ok());
    }
    // A row whose keys are all empty is stored too.
    ASSERT_TRUE(rs->AddNew().ok());
    ASSERT_TRUE(rs->Update().ok());
  }
  const db::Status ikinci = SBSTablosuOlustur(*ygs_, "FENGENEL");
  EXPECT_FALSE(ikinci.ok());
  auto rs = ygs_->OpenRecordset("fengenel");
  ASSERT_TRUE(rs);
  EXPECT_EQ(rs->RecordCount(), 3);
  ASSERT_TRUE(rs->SetIndex("E_DERNO").ok());
  EXPECT_TRUE(rs->Seek({QString("12")}));
  int esit = 0;
  for (; !rs->IsEOF() && rs->Get("E_DERNO").toString() == "12"; rs->MoveNext()) ++esit;
  EXPECT_EQ(esit, 2);
  const std::optional<db::TableDef> t = ygs_->GetTableDef("fengenel");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->fields.size(), 103u);
  EXPECT_EQ(t->indexes.size(), 24u);
}

}  // namespace
}  // namespace startuptest

// Per-exam topic tables and the topic lookups.
#include <gtest/gtest.h>

#include "oturum_fixture.h"
#include "shell/konu_arama.h"
#include "startup/konu_tablolari.h"

namespace shelltest {
namespace {

class KonuTesti : public OturumTesti {
 protected:
  db::Database& ygs() { return *oturum.VeriTabaniYgs; }
};

TEST_F(KonuTesti, CreatorsMakeTheLayoutOnceAndNeverTouchAnExistingTable) {
  ASSERT_TRUE(startup::KonuYTablosuOlustur(ygs(), "5").ok());
  auto def = ygs().GetTableDef("KonuY5");
  // Two fields stand before TurA, so indexes 2 to 21 hold 20 topic columns. Konu5 has 10 of them,
  // at 2 to 11.
  ASSERT_TRUE(def.has_value());
  EXPECT_EQ(def->fields.size(), 22u);
  EXPECT_EQ(def->fields[2].name, "TurA");
  EXPECT_EQ(def->fields[21].name, "SosE");
  ASSERT_EQ(def->indexes.size(), 1u);
  EXPECT_EQ(def->indexes[0].fields, QStringList({"s_No", "SoruNo"}));

  ASSERT_TRUE(startup::KonuTablosuOlustur(ygs(), "5").ok());
  auto sbs = ygs().GetTableDef("Konu5");
  ASSERT_TRUE(sbs.has_value());
  EXPECT_EQ(sbs->fields.size(), 12u);
  EXPECT_EQ(sbs->fields[11].name, "IngB");

  {
    // The block closes the recordset before the creator runs on the same table again.
    auto rs = ygs().OpenRecordset("KonuY5");
    ASSERT_TRUE(rs);
    Ekle(rs.get(), {{"s_No", "5"}, {"SoruNo", "1"}, {"TurA", "T"}});
  }
  ASSERT_TRUE(startup::KonuYTablosuOlustur(ygs(), "5").ok());
  auto rs = ygs().OpenRecordset("KonuY5");
  // The second call reports success, yet the row written in between is still there, so the table
  // was not made anew.
  EXPECT_EQ(rs->RecordCount(), 1);

  // Takes the full table name, whereas the two topic creators take the exam number and put their
  // own prefix before it.
  ASSERT_TRUE(startup::MaddeTablosuOlustur(ygs(), "MaddeY5").ok());
  auto madde = ygs().GetTableDef("MaddeY5");
  ASSERT_TRUE(madde.has_value());
  EXPECT_EQ(madde->fields.size(), 5u);
  EXPECT_EQ(madde->indexes[0].name, "Bir");
  // A name the engine refuses creates nothing.
  EXPECT_FALSE(startup::KonuTablosuOlustur(ygs(), "1.2").ok());
}

TEST_F(KonuTesti, LookupsByCodeAndByName) {
  {
    auto rs = ygs().OpenRecordset("Konular");
    ASSERT_TRUE(rs);
    Ekle(rs.get(), {{"E_GrNo", "12"}, {"E_GrAd", "Türkiye'nin Yer Şekilleri"}, {"E_Ders", "Sosyal"}});
    // A code without a name gives the same empty answer as the unknown code 99.
    Ekle(rs.get(), {{"E_GrNo", "13"}, {"E_Ders", "Sosyal"}});
  }
  const QString yol = klasor.file("ygs.mdb");
  EXPECT_EQ(shell::KonuAdiBul(yol, "Konular", "12"), "Türkiye'nin Yer Şekilleri");
  EXPECT_EQ(shell::KonuAdiBul(yol, "Konular", "13"), "");
  EXPECT_EQ(shell::KonuAdiBul(yol, "Konular", "99"), "");
  // Start-up's catch-all rows come back padded.
  EXPECT_EQ(shell::KonuAdiBul(yol, "Konular", "F"), QString("Fen Diğer").leftJustified(25));
  // The comparison ignores case, also for Turkish letters such as Ş and ş.
  EXPECT_EQ(shell::KonuKoduBul(yol, "Konular", "türkiye'nin yer şekilleri"), "12");
  // An empty name must not find row 13, whose name was never filled in.
  EXPECT_EQ(shell::KonuKoduBul(yol, "Konular", ""), "");
  EXPECT_EQ(shell::KonuKoduBul(yol, "Konular", "Yok Böyle"), "");
  // A missing table or database also gives an empty text, so callers cannot tell it from an
  // unknown code.
  EXPECT_EQ(shell::KonuAdiBul(yol, "YokTablo", "1"), "");
  EXPECT_EQ(shell::KonuAdiBul(klasor.file("yok.mdb"), "Konular", "12"), "");
}

}  // namespace
}  // namespace shelltest

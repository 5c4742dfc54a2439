// The definitions themselves: each loads, holds every text member its preview sets, and keeps
// the average and key formulas by their names.
#include <gtest/gtest.h>

#include "platform/report/report.h"
#include "reports/onizlemeler.h"
#include "reports/tanimlar.h"
#include "sinav/sinav_baglami.h"

namespace raporlartest {
namespace {

using raporlar::DbsKarne;
using raporlar::DbsKarneBilgileri;
using raporlar::DbsListe;
using raporlar::DbsListeBilgileri;
using raporlar::OssKarne;
using raporlar::OssKarneBilgileri;
using raporlar::OssListe;
using raporlar::OssListeBilgileri;
using raporlar::RaporSecimleri;
using raporlar::TanimYolu;

// Looks a formula up by its exact name, case and spaces included.
QString Formul(const report::ReportDefinition& d, const QString& ad) {
  for (const auto& [n, t] : d.formulas)
    if (n == ad) return t;
  // A marker instead of an empty string, so a failed comparison shows that the name is absent and
  // not that its text is empty.
  return "<yok>";
}

TEST(Tanimlar, EveryPreviewFindsItsDefinitionAndTextMembers) {
  // Default context and choices are enough, because only the definition and the member names are
  // checked here, not the texts meant for them.
  const sinav::SinavBaglami baglam;
  const RaporSecimleri s;
  std::vector<report::PreviewFacts> hepsi;
  for (auto l : {OssListe::Genel, OssListe::TumDersler, OssListe::Bolum1, OssListe::Sayisal1,
                 OssListe::Sozel1, OssListe::Sayisal2, OssListe::Sozel2, OssListe::EsitAgirlik})
    for (bool g : {false, true}) hepsi.push_back(OssListeBilgileri(l, g, baglam, s, "."));
  for (auto k : {OssKarne::Karne, OssKarne::Matbu, OssKarne::MatbuGrafikli})
    hepsi.push_back(OssKarneBilgileri(k, baglam, s, "."));
  for (auto l : {DbsListe::Liste, DbsListe::Numara})
    for (bool g : {false, true}) hepsi.push_back(DbsListeBilgileri(l, g, baglam, s, "."));
  for (auto k : {DbsKarne::Karne, DbsKarne::Grafikli})
    hepsi.push_back(DbsKarneBilgileri(k, baglam, s, "."));
  // 8 ÖSS lists, plain and grouped, make 16; 3 ÖSS cards make 19; 2 DBS lists in both forms make
  // 23; 2 DBS cards make 25. A new list or card must be added to the loops above and to this
  // number.
  ASSERT_EQ(hepsi.size(), 25u);
  for (const auto& f : hepsi) {
    db::Status durum;
    // A failed load gives no report and leaves the reason in durum. The assertion ends the test
    // there, since the members cannot be tried without a report.
    auto r = report::Report::Load(f.definition, &durum);
    ASSERT_TRUE(r) << f.window.toStdString() << ": " << durum.message().toStdString();
    // The preview's own text is ignored and "x" is set instead: the call fails when the definition
    // has no member of that name, which is the point of the check.
    for (const auto& [uye, metin] : f.texts)
      EXPECT_TRUE(r->SetText(uye, "x").ok()) << f.window.toStdString() << " " << uye.toStdString();
  }
}

// The comparison is exact, down to the space after a comma and the case of a table name, so
// rewriting a formula in an equivalent form also fails here. Average with one field covers the
// whole report; a second field limits it to the group of that field.
TEST(Tanimlar, AverageAndKeyFormulasKeepTheirNamesAndTexts) {
  struct Case {
    const char* tanim;
    const char* formul;
    const char* metin;
  } cases[] = {
      {"Liste", "saydogort", "Average ({osmaster.say1d})"},
      {"Liste", "soz2puanort", "Average ({osmaster.soz2puan})"},
      {"Liste1", "saydogort", "Average ({osmaster.say1d},{osmaster.grno})"},
      {"Liste1", "ea2puanort", "Average ({osmaster.ea2puan},{osmaster.grno})"},
      {"CryTum", "matdort", "Average ({Osmaster.MAT1D})"},
      {"CryTum", "ucog2nort", "Average ({Osmaster.UCOG2N})"},
      {"CryTum", "sozport", "Average ({Osmaster.SOZ1PUAN})"},
      {"CryTum1", "matdort", "Average ({Osmaster.MAT1D}, {Osmaster.Grno})"},
      {"CryTum3", "turdort", "Average ({Osmaster.TUR1D})"},
      {"CrySozel", "matdort", "Average ({Osmaster.TUR1D})"},
      {"CrySozel3", "soz2port", "Average ({Osmaster.SOZ2PUAN}, {Osmaster.Grno})"},
      {"CryEA2", "puan2ort", "Average ({Osmaster.EA2PUAN})"},
      {"CrySayisal1", "Group #1 Order", "if IsNull ({Osmaster.Grno})\nthen 2\nelse 2"},
      {"ListeD", "sozpuanort", "Average ({DBSMASTER.e_sospuan})"},
      {"ListeD1", "sozdogort", "Average ({DBSMASTER.e_sd},{DBSMASTER.e_grno})"},
      {"ListeD1No", "soznetort", "Average ({osmaster.e_sn},{osmaster.e_grno})"},
      {"KarneD", "PuanGr", "Average ({osmaster.e_sospuan}, {osmaster.e_grno})"},
      {"KarneD", "OgrCevap2", "Mid({osmaster.e_cevsos},61,60)"},
      {"Karne2", "gruptoplam", "Count ({osmaster.derno}, {osmaster.grno})"},
      {"Karne2", "Ucog2netort", "Average ({osmaster.ucog2n})"},
  };
  for (const auto& c : cases) {
    // Each case loads its definition anew, so the order of the rows does not matter.
    auto r = report::Report::Load(TanimYolu(c.tanim));
    ASSERT_TRUE(r) << c.tanim;
    EXPECT_EQ(Formul(r->Definition(), c.formul), c.metin) << c.tanim << " " << c.formul;
  }
}

}  // namespace
}  // namespace raporlartest

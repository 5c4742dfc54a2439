// The definitions themselves: each loads, holds every text member its preview sets, and keeps
// the average and key formulas by their names.
#include <gtest/gtest.h>

#include "platform/report/report.h"
#include "reports/onizlemeler.h"
#include "reports/tanimlar.h"

namespace {

QString Formul(const report::ReportDefinition& d, const QString& ad) {
  for (const auto& [n, t] : d.formulas)
    if (n == ad) return t;
  return "<yok>";
}

TEST(Tanimlar, EveryPreviewFindsItsDefinitionAndTextMembers) {
  const reports::OssBilgisi oss;
  const reports::DbsBilgisi dbs;
  const reports::RaporSecimleri s;
  std::vector<report::PreviewFacts> hepsi;
  for (auto l : {reports::OssListe::Genel, reports::OssListe::TumDersler, reports::OssListe::Bolum1,
                 reports::OssListe::Sayisal1, reports::OssListe::Sozel1, reports::OssListe::Sayisal2,
                 reports::OssListe::Sozel2, reports::OssListe::EsitAgirlik})
    for (bool g : {false, true}) hepsi.push_back(reports::OssListeBilgileri(l, g, oss, s, "."));
  hepsi.push_back(reports::OssKarneBilgileri(reports::OssKarne::Karne, oss, s, "."));
  for (auto l : {reports::DbsListe::Liste, reports::DbsListe::Numara})
    for (bool g : {false, true}) hepsi.push_back(reports::DbsListeBilgileri(l, g, dbs, s, "."));
  for (auto k : {reports::DbsKarne::Karne, reports::DbsKarne::Grafikli})
    hepsi.push_back(reports::DbsKarneBilgileri(k, dbs, s, "."));
  ASSERT_EQ(hepsi.size(), 23u);
  for (const auto& f : hepsi) {
    db::Status durum;
    auto r = report::Report::Load(f.definition, &durum);
    ASSERT_TRUE(r) << f.window.toStdString() << ": " << durum.message().toStdString();
    for (const auto& [uye, metin] : f.texts)
      EXPECT_TRUE(r->SetText(uye, "x").ok()) << f.window.toStdString() << " " << uye.toStdString();
  }
}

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
    auto r = report::Report::Load(reports::TanimYolu(c.tanim));
    ASSERT_TRUE(r) << c.tanim;
    EXPECT_EQ(Formul(r->Definition(), c.formul), c.metin) << c.tanim << " " << c.formul;
  }
}

}  // namespace

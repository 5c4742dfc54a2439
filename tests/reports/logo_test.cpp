// The list-header logo: logo.bmp of the program folder at the head of every page, or of every
// group in the grouped lists; the placeholder when the file does not load; nothing when off.
#include "ornek_sinav.h"

#include <QImage>

#include "reports/logo.h"
#include "reports/onizlemeler.h"
#include "reports/tanimlar.h"

namespace raporlartest {
namespace {

using raporlar::DbsListe;
using raporlar::DbsListeGoster;
using raporlar::LogoKuraliniKaydet;
using raporlar::LogoluListeler;
using raporlar::OssListe;
using raporlar::OssListeGoster;
using raporlar::SiralamaListesi;
using raporlar::TanimVar;
using raporlar::TanimYolu;

class Logo : public OrnekSinav {
 protected:
  void SetUp() override {
    OrnekSinav::SetUp();
    LogoKuraliniKaydet([this] { return acik_; });
  }
  void TearDown() override {
    LogoKuraliniKaydet(nullptr);
    OrnekSinav::TearDown();
  }
  void LogoYaz(QColor renk) {
    QImage resim(40, 20, QImage::Format_RGB32);
    resim.fill(renk);
    ASSERT_TRUE(resim.save(klasor_.file("logo.bmp"), "BMP"));
  }
  std::vector<const report::LayoutItem*> Resimler(OssListe liste, bool gruplu) {
    const auto secim = Sira(SiralamaListesi::OSS, gruplu ? "Grup No (Sayısal - 1)" : "Adı Soyadı");
    report::PreviewWindow* w = OssListeGoster(liste, gruplu, baglam_, secim, klasor_.path());
    EXPECT_NE(w, nullptr);
    if (!w) return {};
    auto v = w->viewer()->Layout().Find("Picture1");
    sonPencere_ = w;
    return v;
  }
  bool acik_ = true;
  report::PreviewWindow* sonPencere_ = nullptr;
};

TEST_F(Logo, OnWithAFileShowsItInEveryRepeatedHeader) {
  LogoYaz(Qt::red);
  auto duz = Resimler(OssListe::Genel, false);
  ASSERT_EQ(duz.size(), 1u);
  EXPECT_EQ(duz[0]->section, "Section2");
  EXPECT_EQ(duz[0]->picture.pixelColor(5, 5), QColor(Qt::red));
  auto gruplu = Resimler(OssListe::Sayisal1, true);
  ASSERT_EQ(gruplu.size(), 2u);  // one per group, none in the empty page header
  for (const auto* r : gruplu) {
    EXPECT_EQ(r->section, "Section6");
    EXPECT_EQ(r->picture.pixelColor(5, 5), QColor(Qt::red));
  }
  // A logo replaced while the list is open shows when the list is formatted again.
  LogoYaz(Qt::blue);
  sonPencere_->viewer()->RaporuGoster();
  EXPECT_EQ(sonPencere_->viewer()->Layout().Find("Picture1")[0]->picture.pixelColor(5, 5),
            QColor(Qt::blue));
}

TEST_F(Logo, OnWithoutAFileKeepsThePlaceholderAndOffShowsNothing) {
  auto yer = Resimler(OssListe::Genel, false);
  ASSERT_EQ(yer.size(), 1u);
  EXPECT_FALSE(yer[0]->picture.isNull());
  EXPECT_EQ(yer[0]->picture.pixelColor(20, 20), QColor(Qt::white));
  sonPencere_->close();
  LogoYaz(Qt::red);
  acik_ = false;
  EXPECT_TRUE(Resimler(OssListe::Genel, false).empty());
  const auto dbs = DbsListeGoster(DbsListe::Numara, true, baglam_,
                                  Sira(SiralamaListesi::DBS, "Grup No"), klasor_.path());
  ASSERT_NE(dbs, nullptr);
  EXPECT_TRUE(dbs->viewer()->Layout().Find("Picture1").empty());
}

TEST_F(Logo, EveryListOfThisFolderHoldsPicture1WhereTheRuleLooks) {
  int bulunan = 0;
  for (const auto& [tanim, bolum] : LogoluListeler()) {
    if (!TanimVar(tanim)) continue;  // lists of other exam types come later
    ++bulunan;
    auto r = report::Report::Load(TanimYolu(tanim));
    ASSERT_TRUE(r) << tanim.toStdString();
    const report::SectionDef* s = r->Definition().FindSection(bolum);
    ASSERT_NE(s, nullptr) << tanim.toStdString();
    int resim = 0;
    for (const auto& o : s->objects) resim += o.name == "Picture1";
    EXPECT_EQ(resim, 1) << tanim.toStdString();
  }
  EXPECT_EQ(bulunan, 60);
}

}  // namespace
}  // namespace raporlartest

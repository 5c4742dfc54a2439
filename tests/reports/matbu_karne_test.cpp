// The ÖSS printed-form cards on their stock: every card lies UstDeger twips below its design,
// each next card one band height lower, the template behind the page on "E", and the charts of
// KarneMatbu2 under each card.
#include "ornek_sinav.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "murekkep.h"
#include "platform/report/render.h"
#include "platform/ui/scripted_dialogs.h"
#include "reports/matbu_karneler.h"
#include "reports/onizlemeler.h"
#include "reports/tanimlar.h"

namespace raporlartest {
namespace {

using raporlar::OssKarne;
using raporlar::OssKarneGoster;
using raporlar::SiralamaListesi;

// (page from 1, top in twips) of each item of an object.
std::vector<std::pair<int, int>> Yerler(const report::ReportLayout& l, const QString& nesne) {
  std::vector<std::pair<int, int>> v;
  for (size_t p = 0; p < l.pages.size(); ++p)
    for (const auto& i : l.pages[p].items)
      if (i.object == nesne) v.emplace_back(int(p) + 1, i.rect.top());
  return v;
}

class MatbuKarne : public OrnekSinav {
 protected:
  void SetUp() override {
    OrnekSinav::SetUp();
    raporlar::OssMatbuKarneleriniKaydet();
  }
  // Answers the viewer's prompts in declaration order; nullopt cancels (the default stays).
  report::PreviewWindow* Ac(OssKarne k, std::vector<std::optional<QString>> cevaplar,
                            const QString& sira = "Öğrenci No") {
    if (acik_) {
      acik_->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ui::ScopedScriptedDialogs dialogs;
    for (auto& c : cevaplar) dialogs->Text(c);
    acik_ = OssKarneGoster(k, baglam_, Sira(SiralamaListesi::OSS, sira), klasor_.path());
    return acik_;
  }
  // Ten students, numbers 9001 to 9010, as oss8.
  void OnOgrenci() {
    std::vector<OssOgrenci> v;
    for (int i = 0; i < 10; ++i) {
      OssOgrenci o = OssOgrencileri()[size_t(i % 5)];
      o.derno = QString::number(9001 + i);
      v.push_back(o);
    }
    OssYaz(*ygs_, "oss8", v);
    baglam_.SinavNoOSS = "8";
  }
  report::PreviewWindow* acik_ = nullptr;
};

TEST_F(MatbuKarne, DefaultsPutTwoCardsToASheetEachAtItsDesignPlusTheOffset) {
  OnOgrenci();
  report::PreviewWindow* w = Ac(OssKarne::Matbu, {});
  ASSERT_NE(w, nullptr);
  auto* v = w->viewer();
  ASSERT_EQ(v->PageCount(), 5);
  std::vector<std::pair<int, int>> beklenen;
  for (int p = 1; p <= 5; ++p) {
    beklenen.emplace_back(p, 920);
    beklenen.emplace_back(p, 920 + 7990);
  }
  EXPECT_EQ(Yerler(v->Layout(), "Field32"), beklenen);
  EXPECT_EQ(Yerler(v->Layout(), "Text32").front(), std::make_pair(1, 500));
  EXPECT_EQ(Yerler(v->Layout(), "Text32").back(), std::make_pair(5, 500 + 7990));
  EXPECT_EQ(v->Layout().Find("Field32").front()->rect.left(), 113 + 1300);
  EXPECT_EQ(Yerler(v->Layout(), "Field102").size(), 0u);  // the carriers stay hidden
  // Zoom, paging and exports format again from the design: nothing adds up.
  const QStringList once = v->Layout().Dump();
  QTemporaryDir gecici;
  v->SetZoom(200);
  v->ShowPage(3);
  v->PreviousPage();
  const QString pdf = gecici.filePath("matbu.pdf");
  ASSERT_TRUE(v->ExportPdf(pdf).ok());
  ASSERT_TRUE(v->ExportPdf(pdf).ok());
  EXPECT_EQ(v->Layout().Dump(), once);
  // In the PDF (20 twips to the point): card 2 lies 7990 below card 1, each card's number
  // 25 points (500 twips) below where it stands without the offset.
  auto yMin = [](const QString& dosya, const QString& kelime) {
    QProcess p;
    p.start("pdftotext", {"-bbox", dosya, "-"});
    p.waitForFinished(30000);
    std::vector<double> v;
    QRegularExpression re("yMin=\"([0-9.]+)\"[^>]*>" + kelime + "<");
    for (auto it = re.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();)
      v.push_back(it.next().captured(1).toDouble());
    return v;
  };
  const auto y1 = yMin(pdf, "9001"), y2 = yMin(pdf, "9002"), y10 = yMin(pdf, "9010");
  ASSERT_EQ(y1.size(), 1u);
  ASSERT_EQ(y2.size(), 1u);
  ASSERT_EQ(y10.size(), 1u);
  EXPECT_NEAR(y2[0] - y1[0], 7990 / 20.0, 0.1);
  EXPECT_NEAR(y10[0], y2[0], 0.1);
  report::PreviewWindow* sifir = Ac(OssKarne::Matbu, {QString("0")});
  ASSERT_NE(sifir, nullptr);
  const QString pdf0 = gecici.filePath("sifir.pdf");
  ASSERT_TRUE(sifir->viewer()->ExportPdf(pdf0).ok());
  const auto y0 = yMin(pdf0, "9001");
  ASSERT_EQ(y0.size(), 1u);
  EXPECT_NEAR(y1[0] - y0[0], 25.0, 0.1);
}

TEST_F(MatbuKarne, OffsetsAndHeightsAsTyped) {
  struct Case {
    std::optional<QString> ust, ikinci;
    int ad, aralik;
  } cases[] = {
      {QString("13.5"), std::nullopt, 434, 7990},
      {QString("12.5"), std::nullopt, 432, 7990},
      {QString("12,5"), std::nullopt, 432, 7990},
      {QString("-200"), std::nullopt, 220, 7990},
      {QString("abc"), QString("7991.5"), 420, 7992},
      {std::nullopt, QString("3000000000"), 920, 7990},
      {std::nullopt, QString(""), 920, 7990},
      {std::nullopt, QString("abc"), 920, 7990},
      {QString(""), QString("5000"), 420, 5000},
  };
  for (const auto& c : cases) {
    report::PreviewWindow* w = Ac(OssKarne::Matbu, {c.ust, c.ikinci});
    ASSERT_NE(w, nullptr);
    const auto y = Yerler(w->viewer()->Layout(), "Field32");
    ASSERT_GE(y.size(), 2u);
    const QString ad = c.ust.value_or("-") + " / " + c.ikinci.value_or("-");
    EXPECT_EQ(y[0].second, c.ad) << ad.toStdString();
    EXPECT_EQ(y[1].second - y[0].second, c.aralik) << ad.toStdString();
    if (c.ust == "-200") {
      EXPECT_EQ(Yerler(w->viewer()->Layout(), "Text32").front().second, -200);
    }
  }
}

TEST_F(MatbuKarne, TemplatePrintsBehindThePageOnlyForE) {
  QImage sablon(80, 112, QImage::Format_RGB32);
  sablon.fill(QColor(200, 40, 40));
  ASSERT_TRUE(sablon.save(klasor_.file("sablon.bmp"), "BMP"));
  const std::pair<std::optional<QString>, bool> cases[] = {
      {QString("e"), true},    {QString("E"), true},  {QString(" E"), false},
      {QString("Evet"), false}, {QString("H"), false}, {QString(""), false},
      {std::nullopt, false}};
  for (const auto& [cevap, var] : cases) {
    report::PreviewWindow* w = Ac(OssKarne::Matbu, {std::nullopt, std::nullopt, cevap});
    ASSERT_NE(w, nullptr);
    const auto resimler = w->viewer()->Layout().Find("Picture1");
    ASSERT_EQ(resimler.size(), 3u);  // one per page
    for (const auto* r : resimler) {
      EXPECT_EQ(r->rect, QRect(113, 0, 11640, 16387));
      EXPECT_EQ(r->picture.size(), var ? QSize(80, 112) : QSize(160, 160))
          << cevap.value_or("<iptal>").toStdString();
    }
  }
  // "E" without the file: the blank picture, no message.
  ASSERT_TRUE(QFile::remove(klasor_.file("sablon.bmp")));
  ui::ScopedScriptedDialogs dialogs;
  report::PreviewWindow* w = Ac(OssKarne::Matbu, {std::nullopt, std::nullopt, QString("E")});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->viewer()->Layout().Find("Picture1").front()->picture.size(), QSize(160, 160));
  EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(MatbuKarne, ChartStripFollowsEachCardAtTheTypedHeight) {
  // The strip (1090) under a band of the typed height; by default the stock's pitch of 7990.
  for (const auto& [ikinci, aralik] : {std::pair{std::optional<QString>(), 7990},
                                       std::pair{std::optional<QString>("7000"), 8090}}) {
    report::PreviewWindow* w = Ac(OssKarne::MatbuGrafikli, {std::nullopt, ikinci});
    ASSERT_NE(w, nullptr);
    const auto& l = w->viewer()->Layout();
    const auto ad = Yerler(l, "Field32");
    const auto grafik = Yerler(l, "Graph1");
    ASSERT_GE(ad.size(), 2u);
    ASSERT_GE(grafik.size(), 1u);
    EXPECT_EQ(ad[1].second - ad[0].second, aralik);
    EXPECT_EQ(grafik[0].second, aralik - 1090 + 20);  // right under the band, not moved
    EXPECT_EQ(ad[0].second, 920);
  }
  // A one-student report: the student, the group and everyone are one score.
  OssYaz(*ygs_, "oss9", {OssOgrencileri()[0]});
  baglam_.SinavNoOSS = "9";
  report::PreviewWindow* w = Ac(OssKarne::MatbuGrafikli, {});
  ASSERT_NE(w, nullptr);
  const auto grafikler = w->viewer()->Layout().Find("Graph3");
  ASSERT_EQ(grafikler.size(), 1u);
  const auto& bars = grafikler[0]->chart->bars;
  ASSERT_EQ(bars.size(), 3u);
  EXPECT_EQ(bars[0].first, QString::fromUtf8("Öğrenci"));
  EXPECT_DOUBLE_EQ(bars[0].second, 280.0);
  EXPECT_DOUBLE_EQ(bars[1].second, 280.0);
  EXPECT_DOUBLE_EQ(bars[2].second, 280.0);
}

// With the values the viewer proposes, each printed-form card with a chart strip stands where
// its stock has it: two cards to a sheet at the stock's pitch, each strip under its card's lowest
// line (the second-section key and answers) covering none of its texts, and everything it prints
// at least 5 mm inside the paper, where any printer reaches. The template picture is the stock
// itself and is left out.
TEST_F(MatbuKarne, WithTheDefaultsEveryCardWithAStripStandsOnItsStock) {
  OnOgrenci();
  db::Status durum;
  auto eski = report::Report::Load(raporlar::TanimYolu("KarneMatbueskigrafik"), &durum);
  ASSERT_TRUE(eski) << durum.message().toStdString();
  auto sonuc = ygs_->OpenRecordset("oss8");
  auto anahtar = ygs_->OpenRecordset("gecicicevap");
  ASSERT_TRUE(sonuc && anahtar);
  ASSERT_TRUE(sonuc->SetIndex("DERNO").ok());
  ASSERT_TRUE(eski->RaporTablosunaBagla(*sonuc, 1).ok());
  ASSERT_TRUE(eski->RaporTablosunaBagla(*anahtar, 2).ok());
  eski->VeriyiTazele();
  report::PreviewWindow* w = Ac(OssKarne::MatbuGrafikli, {});
  ASSERT_NE(w, nullptr);
  const struct {
    const char* ad;
    report::ReportLayout l;
    int aralik;  // the stock's card pitch
  } kartlar[] = {{"KarneMatbu2", w->viewer()->Layout(), 7990},
                 {"KarneMatbueskigrafik", eski->Format(), 6670 + 1035}};
  constexpr int kKenar = 284;  // 5 mm
  for (const auto& k : kartlar) {
    SCOPED_TRACE(k.ad);
    const report::ReportLayout& l = k.l;
    EXPECT_EQ(l.PageCount(), 5);
    const QRect kagit(kKenar, kKenar, l.pageWidth - 2 * kKenar, l.pageHeight - 2 * kKenar);
    for (size_t p = 0; p < l.pages.size(); ++p) {
      struct Kart {
        std::vector<const report::LayoutItem*> grafikler, yazilar;
        int ust = 0;
      };
      std::vector<Kart> sayfa;
      QString onceki;
      for (const auto& i : l.pages[p].items) {
        if (i.section == "Section10") continue;  // the stock's picture
        EXPECT_TRUE(kagit.contains(Murekkep(l, i)))
            << "page " << p + 1 << " " << i.object.toStdString() << " \"" << i.text.toStdString()
            << "\" at " << Murekkep(l, i).left() << "," << Murekkep(l, i).top() << " "
            << Murekkep(l, i).width() << "x" << Murekkep(l, i).height();
        if (i.section == "Section3" && onceki != "Section3") {  // a new card
          sayfa.emplace_back();
          sayfa.back().ust = i.rect.top();
        }
        onceki = i.section;
        ASSERT_FALSE(sayfa.empty()) << i.object.toStdString();
        if (i.kind == report::LayoutItem::Kind::Chart) sayfa.back().grafikler.push_back(&i);
        if (i.kind == report::LayoutItem::Kind::Text && !i.text.isEmpty())
          sayfa.back().yazilar.push_back(&i);
      }
      ASSERT_EQ(sayfa.size(), 2u) << "page " << p + 1;
      EXPECT_EQ(sayfa[1].ust - sayfa[0].ust, k.aralik) << "page " << p + 1;
      for (const Kart& kart : sayfa) {
        EXPECT_EQ(kart.grafikler.size(), 6u);
        EXPECT_GT(kart.yazilar.size(), 100u);
        for (const auto* g : kart.grafikler)
          for (const auto* y : kart.yazilar)
            EXPECT_FALSE(g->rect.intersects(Murekkep(l, *y)))
                << g->object.toStdString() << " covers " << y->object.toStdString() << " \""
                << y->text.toStdString() << "\"";
      }
    }
  }
}

TEST_F(MatbuKarne, GroupCountCoversTheWholeGroupWhateverTheSort) {
  report::PreviewWindow* w = Ac(OssKarne::Matbu, {}, "Adı Soyadı");  // groups 10 10 11 10 11
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->viewer()->Layout().Texts("Field63"), QStringList({"3", "3", "2", "3", "2"}));
  EXPECT_EQ(w->viewer()->Layout().Texts("Field64"), QStringList(5, "5"));
}

// The earlier layout: no command opens it; bound by hand as its caller would.
TEST_F(MatbuKarne, EarlierLayoutSetsTheChartBandAndMovesTheCardButTheAverages) {
  db::Status durum;
  auto r = report::Report::Load(raporlar::TanimYolu("KarneMatbueskigrafik"), &durum);
  ASSERT_TRUE(r) << durum.message().toStdString();
  auto sonuc = ygs_->OpenRecordset("oss7");
  auto anahtar = ygs_->OpenRecordset("gecicicevap");
  ASSERT_TRUE(sonuc && anahtar);
  ASSERT_TRUE(sonuc->SetIndex("DERNO").ok());
  ASSERT_TRUE(r->RaporTablosunaBagla(*sonuc, 1).ok());
  ASSERT_TRUE(r->RaporTablosunaBagla(*anahtar, 2).ok());
  r->VeriyiTazele();
  const report::ReportLayout l = r->Format();  // the parameters at their defaults
  QString adNesnesi;
  for (const auto& i : l.pages[0].items)
    if (i.text == OssOgrencileri()[1].adi) adNesnesi = i.object;  // 101 prints first
  ASSERT_FALSE(adNesnesi.isEmpty());
  const auto ad = Yerler(l, adNesnesi);
  ASSERT_GE(ad.size(), 2u);
  EXPECT_EQ(ad[0].second, 986);
  EXPECT_EQ(ad[1].second - ad[0].second, 6670 + 1035);
  EXPECT_EQ(Yerler(l, "Field105").front().second, 3146);
  EXPECT_EQ(Yerler(l, "Field140").front().second, 2820);
  EXPECT_EQ(Yerler(l, "Graph1").front().second, 6670 + 20);
}

// SINAV_RAPOR_ORNEK_KLASORU keeps two pages of each card with a template, to look at.
TEST_F(MatbuKarne, PagesWithTheTemplateRenderToImages) {
  const QString klasor = qEnvironmentVariable("SINAV_RAPOR_ORNEK_KLASORU");
  if (klasor.isEmpty()) GTEST_SKIP() << "SINAV_RAPOR_ORNEK_KLASORU not set";
  QImage sablon(11640 / 15, 16387 / 15, QImage::Format_RGB32);
  sablon.fill(Qt::white);
  for (int y = 0; y < sablon.height(); y += 40)
    for (int x = 0; x < sablon.width(); ++x) sablon.setPixelColor(x, y, QColor(230, 180, 180));
  ASSERT_TRUE(sablon.save(klasor_.file("sablon.bmp"), "BMP"));
  for (auto [k, ad] : {std::pair{OssKarne::Matbu, "KarneMatbu"},
                       std::pair{OssKarne::MatbuGrafikli, "KarneMatbu2"}}) {
    report::PreviewWindow* w = Ac(k, {std::nullopt, std::nullopt, QString("E")});
    ASSERT_NE(w, nullptr);
    for (int p = 0; p < 2 && p < w->viewer()->PageCount(); ++p)
      EXPECT_TRUE(report::RenderPage(w->viewer()->Layout(), p, 100)
                      .save(QString("%1/%2-%3.png").arg(klasor, ad).arg(p + 1)));
  }
}

}  // namespace
}  // namespace raporlartest

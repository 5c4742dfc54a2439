// What leaves the engine: PDF files, page images, the viewer's paging, zoom, parameters and
// export.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "platform/report/render.h"
#include "platform/report/viewer.h"
#include "platform/ui/scripted_dialogs.h"
#include "report_test_util.h"
#include "sample_data.h"

using namespace reporttest;

namespace {

QString PdfText(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(Output, SampleRendersToAReadablePdf) {
  db::Status status;
  auto r = report::Report::Load(SamplePath(), &status);
  ASSERT_TRUE(r) << status.message().toStdString();
  BindSample(*r, 60);
  report::ReportLayout layout = r->Format();
  ASSERT_EQ(layout.PageCount(), 3);
  // SINAV_RENDER_SAMPLE_OUT keeps the PDF for scripts/render-sample.
  QTemporaryDir dir;
  const QString out = qEnvironmentVariableIsSet("SINAV_RENDER_SAMPLE_OUT")
                          ? qEnvironmentVariable("SINAV_RENDER_SAMPLE_OUT") + "/sample.pdf"
                          : dir.filePath("sample.pdf");
  ASSERT_TRUE(report::ExportPdf(layout, out).ok());
  const QString text = PdfText(out);
  EXPECT_EQ(text.count('\f'), 3);  // one form feed per page
  EXPECT_TRUE(text.contains("Özel Güneş Dershanesi"));
  EXPECT_TRUE(text.contains("İbrahim Güneş"));
  EXPECT_TRUE(text.contains("Gruplara Göre Sayısal Puan Ortalaması"));
  EXPECT_TRUE(text.contains("10-Ç Sınıfı"));
  EXPECT_TRUE(text.contains("ABCDEABCDEABCDEABCDEABCDEABCDE"));
  EXPECT_TRUE(text.contains(layout.Texts("Field32").first()));  // a group average, Turkish comma
}

TEST(Output, FailsToWriteWhereNoFileCanBe) {
  auto r = report::Report::Load(SamplePath());
  ASSERT_TRUE(r);
  BindSample(*r, 3);
  EXPECT_FALSE(report::ExportPdf(r->Format(), "/nonexistent-folder/x.pdf").ok());
}

TEST(Output, PageImageShowsTheTextOnWhitePaper) {
  auto r = report::Report::Load(SamplePath());
  ASSERT_TRUE(r);
  BindSample(*r, 5);
  QImage page = report::RenderPage(r->Format(), 0, 72);
  EXPECT_EQ(page.size(), QSize(595, 842));  // A4 at 72 dpi
  int dark = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 128;
  }
  EXPECT_GT(dark, 100);  // the heading prints at the top
  EXPECT_EQ(page.pixel(5, 830), qRgb(255, 255, 255));
}

// The ink of a page: its bounding box in pixels.
QRect Murekkep(const QImage& page) {
  QRect box;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 160) box |= QRect(x, y, 1, 1);
  return box;
}

// A caption wider than its frame breaks at its blank when the frame holds a second line, and
// runs on past a one-line frame, as before.
TEST(Output, ACaptionWiderThanItsFrameWrapsWhenTheFrameHasRoomForTwoLines) {
  auto sayfa = [](int height) {
    const QByteArray json = QStringLiteral(R"J({
      "name": "Baslik",
      "sections": [{"name": "Section2", "kind": "pageHeader", "height": 600, "objects": [
        {"name": "Text30", "type": "text", "text": "Genel Sıra", "left": 2100, "width": 480,
         "height": %1, "font": {"name": "Arial", "size": 8}}]}]
    })J")
                                .arg(height)
                                .toUtf8();
    auto r = Make(json.constData());
    EXPECT_TRUE(r);
    return r ? report::RenderPage(r->Format(), 0, 288) : QImage();
  };
  const int cerceve = 480 * 288 / 1440;  // the frame's width in pixels
  const QRect tekSatir = Murekkep(sayfa(200));
  const QRect ikiSatir = Murekkep(sayfa(346));
  ASSERT_FALSE(tekSatir.isEmpty());
  ASSERT_FALSE(ikiSatir.isEmpty());
  EXPECT_GT(tekSatir.width(), cerceve);
  EXPECT_LE(ikiSatir.width(), cerceve);
  EXPECT_GT(ikiSatir.height(), tekSatir.height() * 3 / 2);
}

// A topic table's name field, Field302 of 8 points `width` by `height` twips at 840 holding
// `text`, formatted alone in a details section `bolum` twips high.
report::ReportLayout KonuAlani(const char* text, int width, int height, bool shrink, int bolum) {
  const QByteArray json = QStringLiteral(R"J({
    "name": "Konu",
    "tables": [{"number": 1, "name": "Konular"}],
    "sections": [{"name": "Section3", "kind": "details", "height": %1, "objects": [
      {"name": "Field302", "type": "field", "value": "{Konular.E_GrAd}", "left": 840, "top": 0,
       "width": %2, "height": %3, "shrink": %4, "font": {"name": "Arial", "size": 8}}]}]
  })J")
                              .arg(bolum)
                              .arg(width)
                              .arg(height)
                              .arg(shrink ? "true" : "false")
                              .toUtf8();
  auto r = Make(json.constData());
  if (!r) {
    ADD_FAILURE() << "the definition does not load";
    return {};
  }
  r->BindSnapshot(Table({"E_GrAd"}, {{QString::fromUtf8(text)}}), 1);
  return r->Format();
}

// A value marked to shrink keeps inside its frame: a long name prints at the largest half-point
// size that fits, lowered to the baseline of its designed size; blanks padding it to its field
// count for nothing, and below 5 points nothing shrinks further. Unmarked, it runs on.
TEST(Output, AValueMarkedToShrinkPrintsSmallerInsideItsFrameOnItsBaseline) {
  struct Case {
    const char* text;
    bool shrink;
    double size;  // the size it prints at
  } cases[] = {
      {"Permütasyon Kombinasyon", true, 7},
      {"Sayılar                  ", true, 8},  // padded to 25 letters, as fixed topics are
      {"PERMÜTASYON KOMBİNASYON VE OLASILIK HESABI", true, 5},
      {"Permütasyon Kombinasyon", false, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const report::ReportLayout l = KonuAlani(c.text, 1720, 220, c.shrink, 230);
    ASSERT_EQ(l.Find("Field302").size(), 1u);
    const report::LayoutItem& i = *l.Find("Field302").front();
    const report::FontDef& font = l.fonts[size_t(i.font)];
    EXPECT_DOUBLE_EQ(font.size, c.size);
    report::FontDef designed = font;
    designed.size = 8;
    const QFontMetrics fm(report::DrawingFont(font)), fm8(report::DrawingFont(designed));
    EXPECT_EQ(i.rect.top() - 720 + fm.ascent(), fm8.ascent());  // one baseline
    if (c.size > 5 && c.shrink) {
      EXPECT_LE(fm.horizontalAdvance(i.text.trimmed()), 1720);
      report::FontDef larger = font;
      larger.size += 0.5;
      if (c.size < 8) {
        EXPECT_GT(QFontMetrics(report::DrawingFont(larger)).horizontalAdvance(i.text), 1720);
      }
      // Drawn, its ink keeps to the frame.
      const QImage page = report::RenderPage(l, 0, 288);
      const QRect ink = Murekkep(page);
      EXPECT_GE(ink.left(), (720 + 840) * 288 / 1440 - 1);
      EXPECT_LE(ink.right(), (720 + 840 + 1720) * 288 / 1440 + 1);
    }
  }
}

// A value that fits at no size prints at 5 points: in a frame of one line of its designed size
// (a topic table's row) on that one line, running on past the frame, never down onto the next
// row; where the frame holds one and a half designed lines it breaks at its blank, as before.
TEST(Output, AValueNoSizeFitsKeepsToItsLineInAOneLineFrame) {
  struct Case {
    const char* text;
    int width, height;
    int lines;
  } cases[] = {
      {"PERMÜTASYON KOMBİNASYONLA", 1560, 220, 1},  // a topic row 1,560 wide
      {"WWWWWWWWWWWW WWWWWWWWWWWW", 1720, 220, 1},  // wider than 1,720 at 5 points
      {"WWWWWWWWWWWW WWWWWWWWWWWW", 1720, 260, 1},  // short of one and a half lines at 8 points
      {"WWWWWWWWWWWW WWWWWWWWWWWW", 1720, 280, 2},  // one and a half and more
      {"PERMÜTASYON KOMBİNASYONLA", 1560, 400, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString("%1 in %2x%3").arg(c.text).arg(c.width).arg(c.height).toStdString());
    const report::ReportLayout l = KonuAlani(c.text, c.width, c.height, true, 460);
    ASSERT_EQ(l.Find("Field302").size(), 1u);
    const report::LayoutItem& i = *l.Find("Field302").front();
    const report::FontDef& font = l.fonts[size_t(i.font)];
    ASSERT_DOUBLE_EQ(font.size, 5);
    const QFontMetrics fm(report::DrawingFont(font));
    ASSERT_GT(fm.horizontalAdvance(i.text), c.width);
    const QRect ink = Murekkep(report::RenderPage(l, 0, 288));
    const int line = fm.height() * 288 / 1440;  // pixels
    if (c.lines == 1) {
      EXPECT_LE(ink.height(), line);
      EXPECT_GT(ink.right(), (720 + 840 + c.width) * 288 / 1440 + 1);  // it runs on
    } else {
      EXPECT_GT(ink.height(), line * 3 / 2);
      EXPECT_LE(ink.right(), (720 + 840 + c.width) * 288 / 1440 + 1);
      EXPECT_LE(ink.bottom(), (720 + c.height) * 288 / 1440);
    }
  }
}

// A bar whose condition holds keeps its place empty: the bars beside it stay where they were,
// and nothing, neither bar nor value, prints in its place.
TEST(Output, AnEmptyBarPlaceDrawsNeitherBarNorValue) {
  auto r = Make(R"J({
    "name": "KarneFen",
    "tables": [{"number": 1, "name": "osmaster"}, {"number": 2, "name": "Osmaster1"}],
    "links": [{"from": "osmaster.no", "to": "Osmaster1.no"}],
    "sections": [{"name": "Section9", "kind": "details", "height": 3400, "objects": [
      {"name": "Graph2", "type": "chart", "width": 6000, "height": 3300, "chart": {"decimals": 3,
       "bars": [{"label": "", "value": "{Osmaster1.p}", "suppressIf": "Count ({Osmaster1.no}) = 0"},
                {"label": "", "value": "{osmaster.p}"}]}}]}]
  })J");
  ASSERT_TRUE(r);
  r->BindSnapshot(Table({"no", "p"}, {{1, 450.5}}), 1);
  r->BindSnapshot(Table({"no", "p"}, {}), 2);  // no earlier exam chosen
  const report::ReportLayout layout = r->Format();
  ASSERT_EQ(layout.Find("Graph2").size(), 1u);
  const auto& bars = layout.Find("Graph2")[0]->chart->bars;
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_TRUE(std::isnan(bars[0].second));
  EXPECT_EQ(bars[1].second, 450.5);
  EXPECT_TRUE(layout.Dump()[0].endsWith("[= =450,500]"));
  // Each bar has half the chart (3000 twips, 150 px at 72 dpi); the first half stays white
  // below the chart's title line.
  const QImage page = report::RenderPage(layout, 0, 72);
  const int left = 720 * 72 / 1440, top = 720 * 72 / 1440;
  auto ink = [&](int from, int to) {
    int n = 0;
    for (int y = top + 30; y < top + 150; ++y)
      for (int x = left + from; x < left + to; ++x) n += page.pixel(x, y) != qRgb(255, 255, 255);
    return n;
  };
  EXPECT_EQ(ink(5, 145), 0);
  EXPECT_GT(ink(155, 295), 100);
  // With the exam chosen, its place holds its bar.
  r->BindSnapshot(Table({"no", "p"}, {{1, 400.0}}), 2);
  r->VeriyiTazele();
  EXPECT_TRUE(r->Format().Dump()[0].endsWith("[=400,000 =450,500]"));
}

TEST(Output, TurkishNumberFormats) {
  struct Case {
    double value;
    int decimals;
    bool thousands;
    const char* text;
  } cases[] = {{1234.5, 2, false, "1234,50"}, {1234.5, 2, true, "1.234,50"},
               {2.675, 2, false, "2,68"},     {-0.4, 0, false, "0"},
               {-1.5, 0, false, "-2"},        {1234567.891, 3, true, "1.234.567,891"},
               {0.05, 1, false, "0,1"},       {12, 0, true, "12"}};
  for (const auto& c : cases) {
    EXPECT_EQ(report::FormatNumber(c.value, c.decimals, c.thousands), c.text) << c.value;
  }
}

const char* kPrompted = R"J({
  "name": "Soru",
  "tables": [{"number": 1, "name": "t"}],
  "parameters": [{"name": "UstDeger", "prompt": "Lutfen Ust Degeri giriniz.", "default": "500"},
                 {"name": "SablonKoyulacakmi", "prompt": "Sablon goruntulensin mi? (E/H)", "default": "H"}],
  "page": {"height": 2000, "margins": {"top": 100, "bottom": 100, "left": 100, "right": 100}},
  "sections": [{"name": "Section3", "kind": "details", "height": 600, "objects": [
    {"name": "Field1", "type": "field", "value": "{?UstDeger} + '/' + {?SablonKoyulacakmi}", "width": 2000, "height": 240}]}]
})J";

TEST(Viewer, AsksParametersOncePagesZoomsAndExports) {
  ui::ScopedScriptedDialogs dialogs;
  dialogs->Text(QString("120")).Text(std::nullopt);  // the second prompt is cancelled
  auto r = Make(kPrompted);
  ASSERT_TRUE(r);
  std::vector<std::vector<QVariant>> rows(7, std::vector<QVariant>{1});
  r->BindSnapshot(Table({"a"}, rows), 1);
  report::ReportViewer viewer;
  viewer.RaporKaynagi(r.get());
  viewer.RaporuGoster();
  ASSERT_EQ(dialogs->prompts().size(), 2u);
  EXPECT_EQ(dialogs->prompts()[0].text, "Lutfen Ust Degeri giriniz.");
  EXPECT_EQ(viewer.Layout().Texts("Field1").first(), "120/H");  // cancel keeps the default
  ASSERT_EQ(viewer.PageCount(), 3);                             // three bands of 600 in 1800
  EXPECT_EQ(viewer.CurrentPage(), 1);

  auto* next = viewer.findChild<QToolButton*>("SonrakiSayfa");
  auto* last = viewer.findChild<QToolButton*>("SonSayfa");
  auto* first = viewer.findChild<QToolButton*>("IlkSayfa");
  ASSERT_TRUE(next && last && first);
  QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(viewer.CurrentPage(), 2);
  QTest::mouseClick(last, Qt::LeftButton);
  QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(viewer.CurrentPage(), 3);
  EXPECT_EQ(viewer.findChild<QLabel*>("SayfaBilgisi")->text(), "3 / 3");
  QTest::mouseClick(first, Qt::LeftButton);
  EXPECT_EQ(viewer.CurrentPage(), 1);

  viewer.SetZoom(200);
  EXPECT_EQ(viewer.Zoom(), 200);
  EXPECT_EQ(viewer.findChild<QComboBox*>("Yakinlik")->currentText(), "%200");

  // Showing again formats afresh but asks nothing: the parameters are set.
  viewer.RaporuGoster();
  EXPECT_EQ(dialogs->prompts().size(), 2u);

  QTemporaryDir dir;
  dialogs->Text(dir.filePath("rapor.pdf"));
  QTest::mouseClick(viewer.findChild<QToolButton*>("PdfAktar"), Qt::LeftButton);
  ASSERT_TRUE(QFile::exists(dir.filePath("rapor.pdf")));
  EXPECT_EQ(PdfText(dir.filePath("rapor.pdf")).count('\f'), 3);
  EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST(Viewer, WithoutAReportShowsNothingAndExportsNothing) {
  report::ReportViewer viewer;
  viewer.RaporuGoster();
  EXPECT_EQ(viewer.PageCount(), 0);
  EXPECT_EQ(viewer.CurrentPage(), 0);
  QTemporaryDir dir;
  EXPECT_FALSE(viewer.ExportPdf(dir.filePath("x.pdf")).ok());
}

}  // namespace

// Format hooks, prompted parameters and subreports.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <tuple>

#include "report_test_util.h"

using reporttest::Lines;
using reporttest::Make;
using reporttest::Places;
using reporttest::PlacesOf;
using reporttest::Table;

namespace {

// A half-page printed card: hidden carriers of the record number and the two parameters.
const char* kCard = R"J({
  "name": "KarneDeneme",
  "page": {"margins": {"top": 284, "bottom": 284, "left": 0, "right": 0}},
  "tables": [{"number": 1, "name": "osmaster"}],
  "parameters": [{"name": "UstDeger", "prompt": "Lutfen Ust Degeri giriniz.", "default": "0"},
                 {"name": "IkinciKarne", "prompt": "Ikinci karne yerini yaziniz", "default": "8350"}],
  "sections": [
    {"name": "Section2", "kind": "pageHeader", "height": 0, "suppress": true},
    {"name": "Section3", "kind": "details", "height": 8450, "objects": [
      {"name": "Field74", "type": "field", "value": "RecordNumber", "suppress": true, "left": 1800, "width": 1095, "height": 236},
      {"name": "Field102", "type": "field", "value": "{?UstDeger}", "suppress": true, "left": 6960, "width": 780, "height": 236},
      {"name": "Field104", "type": "field", "value": "{?IkinciKarne}", "suppress": true, "left": 7800, "width": 1200, "height": 226},
      {"name": "Field1", "type": "field", "value": "{osmaster.Adi}", "left": 1000, "top": 3300, "width": 3000, "height": 240},
      {"name": "Text2", "type": "text", "text": "Açıklama", "left": 1000, "top": 7192, "width": 3000, "height": 240},
      {"name": "Picture1", "type": "picture", "left": 0, "top": 0, "width": 500, "height": 500}]}]
})J";

void CardHook(report::FormatContext& c) {
  const int n = c.AlanDegeri("Field74").toInt();
  if (n % 2 == 0) {
    c.BolumYuksekligi(7432);
  } else {
    c.BolumYuksekligi(c.AlanDegeri("Field104").toString().toInt());
  }
  const int offset = c.AlanDegeri("Field102").toString().toInt();
  for (const char* name : {"Field74", "Field102", "Field104", "Field1", "Text2"}) {
    c.SetTop(name, *c.Top(name) + offset);
  }
}

TEST(Hooks, MoveObjectsAndSetHeightsFromTheDesignEveryTime) {
  auto r = Make(kCard);
  ASSERT_TRUE(r);
  r->OnFormat("Section3", CardHook);
  r->BindSnapshot(Table({"Adi"}, {{"Ali"}, {"Veli"}, {"Can"}}), 1);
  ASSERT_EQ(r->UnsetParameters().size(), 2u);
  ASSERT_TRUE(r->SetParameter("UstDeger", "100").ok());
  ASSERT_TRUE(r->SetParameter("IkinciKarne", "8350").ok());
  EXPECT_TRUE(r->UnsetParameters().empty());
  report::ReportLayout first = r->Format();
  ASSERT_EQ(first.PageCount(), 2);  // two cards a sheet: 284 + 8350 + 7432 leaves no room
  auto names = first.Find("Field1");
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0]->rect.top(), 284 + 3300 + 100);
  EXPECT_EQ(names[1]->rect.top(), 284 + 8350 + 3300 + 100);  // moved once, not twice
  EXPECT_EQ(names[2]->rect.top(), 284 + 3300 + 100);         // third card opens sheet 2
  EXPECT_TRUE(first.Find("Field102").empty());               // carriers never print
  // A second formatting (zoom, print, PDF) gives the same pages.
  EXPECT_EQ(Lines(r->Format().Dump()), Lines(first.Dump()));
}

TEST(Hooks, HideObjectsAndLoadPictures) {
  QTemporaryDir dir;
  QImage logo(16, 8, QImage::Format_RGB32);
  logo.fill(Qt::red);
  ASSERT_TRUE(logo.save(dir.filePath("logo.bmp")));
  auto r = Make(kCard);
  ASSERT_TRUE(r);
  r->BindSnapshot(Table({"Adi"}, {{"Ali"}, {"Veli"}}), 1);
  r->OnFormat("Section3", [&](report::FormatContext& c) {
    EXPECT_EQ(*c.MetinDegeri("Text2"), "Açıklama");
    EXPECT_FALSE(c.MetinDegeri("Field1").has_value());
    EXPECT_FALSE(c.SetTop("Field999", 1));
    EXPECT_FALSE(c.BolumYuksekligi(-5));
    EXPECT_FALSE(c.FormattedPicture("Picture1", dir.filePath("yok.bmp")));
    if (c.RecordNumber() == 1) {
      c.Suppress("Text2");
      EXPECT_TRUE(c.FormattedPicture("Picture1", dir.filePath("logo.bmp")));
    }
  });
  report::ReportLayout layout = r->Format();
  EXPECT_EQ(layout.Texts("Text2"), QStringList({"Açıklama"}));  // hidden on the first card only
  auto pictures = layout.Find("Picture1");
  ASSERT_EQ(pictures.size(), 1u);  // no designed picture: only the loaded one prints
  EXPECT_EQ(pictures[0]->picture.size(), QSize(16, 8));
}

TEST(Hooks, MoveObjectsSidewaysForOneFormattingOnly) {
  auto r = Make(kCard);
  ASSERT_TRUE(r);
  r->BindSnapshot(Table({"Adi"}, {{"Ali"}, {"Veli"}}), 1);
  r->OnFormat("Section3", [](report::FormatContext& c) {
    EXPECT_EQ(*c.Left("Field1"), 1000);  // every record starts from the design
    EXPECT_FALSE(c.Left("Field999").has_value());
    EXPECT_FALSE(c.SetLeft("Field999", 1));
    if (c.RecordNumber() == 1) {
      EXPECT_TRUE(c.SetLeft("Field1", *c.Left("Field1") + 630));
    }
  });
  report::ReportLayout layout = r->Format();
  auto names = layout.Find("Field1");
  ASSERT_EQ(names.size(), 2u);
  const int pageLeft = r->Definition().page.left;
  EXPECT_EQ(names[0]->rect.left(), pageLeft + 1630);
  EXPECT_EQ(names[1]->rect.left(), pageLeft + 1000);
}

TEST(Hooks, SetTextPrintsALineOfItsOwnAndTheNextLineStartsFromTheReportsText) {
  auto r = Make(kCard);
  ASSERT_TRUE(r);
  r->BindSnapshot(Table({"Adi"}, {{"Ali"}, {"Veli"}, {"Can"}}), 1);
  ASSERT_TRUE(r->SetText("Text2", "Sınıf").ok());
  QStringList seen;
  r->OnFormat("Section3", [&](report::FormatContext& c) {
    seen << *c.MetinDegeri("Text2");
    EXPECT_FALSE(c.SetText("Field1", "x"));  // a field is no text object
    EXPECT_FALSE(c.SetText("Text999", "x"));
    if (c.RecordNumber() != 2) {
      EXPECT_TRUE(c.SetText("Text2", c.AlanDegeri("Field1").toString() + " 3"));
      seen << *c.MetinDegeri("Text2");
    }
  });
  report::ReportLayout layout = r->Format();
  EXPECT_EQ(layout.Texts("Text2"), QStringList({"Ali 3", "Sınıf", "Can 3"}));
  EXPECT_EQ(seen, QStringList({"Sınıf", "Ali 3", "Sınıf", "Sınıf", "Can 3"}));
  // Another formatting (print, PDF) prints the same.
  EXPECT_EQ(r->Format().Texts("Text2"), layout.Texts("Text2"));
}

TEST(Hooks, RegisteredHooksReachEveryReportOfTheirDefinition) {
  int calls = 0;
  report::RegisterFormatHook("karnedeneme", "section3",
                             [&calls](report::FormatContext&) { ++calls; });
  auto r = Make(kCard);
  ASSERT_TRUE(r);
  r->BindSnapshot(Table({"Adi"}, {{"Ali"}, {"Veli"}}), 1);
  r->Format();
  EXPECT_EQ(calls, 2);
}

TEST(Subreports, SelectTheRowsOfTheirLinkedParameter) {
  auto r = Make(R"J({
    "name": "KarneYGSMadde",
    "tables": [{"number": 1, "name": "osmaster"}],
    "sections": [{"name": "Section3", "kind": "details", "height": 2000, "objects": [
      {"name": "Field1", "type": "field", "value": "{osmaster.Adi}", "width": 2000, "height": 240},
      {"name": "Subreport1", "type": "subreport", "left": 100, "top": 300, "width": 8000, "height": 900,
       "links": [{"parameter": "Pm-Madde.E_Derno", "value": "{osmaster.DERNO}"}],
       "report": {
         "name": "MadAn",
         "tables": [{"number": 1, "name": "Madde"}, {"number": 2, "name": "Konular"}],
         "links": [{"from": "Madde.Sec_Kod", "to": "Konular.E_GrNo"}],
         "parameters": [{"name": "Pm-Madde.E_Derno"}],
         "selection": "{Madde.E_Derno}={?Pm-Madde.E_Derno}",
         "formulas": {"Yuzdesi": ["if {Madde.Sor} > 0 then", "({Madde.Dog} / {Madde.Sor}) * 100", "else", "0"]},
         "groups": [{"value": "{Konular.E_Ders}"}],
         "sections": [{"name": "Section3", "kind": "details", "height": 250, "objects": [
           {"name": "Field1", "type": "field", "value": "{Konular.E_GrAd}", "width": 3000, "height": 240},
           {"name": "Field2", "type": "field", "value": "{@Yuzdesi}", "decimals": 0, "left": 4000, "width": 600, "height": 240}]}]
       }}]}]
  })J");
  ASSERT_TRUE(r);
  r->BindSnapshot(Table({"Adi", "DERNO"}, {{"Ali", "1"}, {"Veli", "2"}, {"Can", "3"}}), 1);
  report::Report* sub = r->AltRaporuAc("Subreport1");
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(r->AltRaporuAc("subreport1"), sub);  // the same subreport every time
  EXPECT_TRUE(sub->UnsetParameters().empty());   // a linked parameter is never asked
  std::vector<std::vector<QVariant>> rows;
  for (int i = 0; i < 5; ++i) rows.push_back({"1", QString("K%1").arg(i), 4, i});
  rows.push_back({"2", "K0", 0, 0});
  sub->BindSnapshot(Table({"E_Derno", "Sec_Kod", "Sor", "Dog"}, rows), 1);
  sub->BindSnapshot(
      Table({"E_GrNo", "E_GrAd", "E_Ders"}, {{"K0", "Sayılar", "Mat"}, {"K1", "Kümeler", "Mat"}}),
      2);
  report::ReportLayout layout = r->Format();
  // Card 1 has five topic rows, but its 900-twip frame holds three; card 2 one; card 3 none.
  QStringList subFields;
  for (const auto* item : layout.Find("Field2")) subFields << item->text;
  EXPECT_EQ(subFields, QStringList({"0", "25", "50", "0"}));
  auto topics = layout.Find("Field1");
  ASSERT_EQ(topics.size(), 3u + 4u);
  EXPECT_EQ(topics[1]->text, "Sayılar");
  EXPECT_EQ(topics[1]->rect.topLeft(), QPoint(720 + 100, 720 + 300));
  EXPECT_EQ(topics[3]->text, "");  // topic without a Konular row: Null, the row still prints
}

// A card whose hook sets its band, with the card's topic rows in a subreport below it.
TEST(Subreports, MarkedToGrowPrintEveryRowAndTakeTheirBandDown) {
  const char* kGrowing = R"J({
    "name": "KarneBuyuyen",
    "page": {"height": 6000, "margins": {"top": 720, "bottom": 720, "left": 0, "right": 0}},
    "tables": [{"number": 1, "name": "osmaster"}],
    "sections": [{"name": "Section3", "kind": "details", "height": 9000, "objects": [
      {"name": "Field1", "type": "field", "value": "{osmaster.Adi}", "width": 2000, "height": 240},
      {"name": "Subreport1", "type": "subreport", "top": 800, "width": 8000, "height": 300, "grow": GROW,
       "links": [{"parameter": "Pm-Madde.E_Derno", "value": "{osmaster.DERNO}"}],
       "report": {
         "name": "MadAn",
         "tables": [{"number": 1, "name": "Madde"}],
         "parameters": [{"name": "Pm-Madde.E_Derno"}],
         "selection": "{Madde.E_Derno}={?Pm-Madde.E_Derno}",
         "sections": [
           {"name": "RH", "kind": "reportHeader", "height": 400, "suppress": true},
           {"name": "D", "kind": "details", "height": 250, "objects": [
             {"name": "Field9", "type": "field", "value": "{Madde.Sec_Kod}", "width": 900, "height": 240}]}]
       }}]}]
  })J";
  // Cards 1 and 4 have five topic rows, card 2 one, card 3 none.
  std::vector<std::vector<QVariant>> rows;
  for (const char* derno : {"1", "4"})
    for (int i = 0; i < 5; ++i) rows.push_back({derno, QString("K%1").arg(i)});
  rows.push_back({"2", "K9"});
  auto layoutOf = [&](bool grow) {
    auto r = Make(QString(kGrowing).replace("GROW", grow ? "true" : "false").toUtf8().constData());
    EXPECT_TRUE(r);
    if (!r) return report::ReportLayout();
    r->OnFormat("Section3", [](report::FormatContext& c) { c.BolumYuksekligi(1000); });
    r->BindSnapshot(Table({"Adi", "DERNO"}, {{"Ali", "1"}, {"Veli", "2"}, {"Can", "3"}, {"Nur", "4"}}), 1);
    r->AltRaporuAc("Subreport1")->BindSnapshot(Table({"E_Derno", "Sec_Kod"}, rows), 1);
    return r->Format();
  };
  const report::ReportLayout grown = layoutOf(true);
  // Card 1 reaches 800 + 5 x 250 below its top, card 2 800 + 250; card 3 keeps the hook's 1000;
  // card 4 no longer fits under them and starts the next page whole.
  EXPECT_EQ(PlacesOf(grown, "Field1"),
            (std::vector<std::pair<int, int>>{
                {1, 720}, {1, 720 + 2050}, {1, 720 + 2050 + 1050}, {2, 720}}));
  EXPECT_EQ(grown.Texts("Field9"),
            QStringList({"K0", "K1", "K2", "K3", "K4", "K9", "K0", "K1", "K2", "K3", "K4"}));
  EXPECT_EQ(PlacesOf(grown, "Field9").back(), std::make_pair(2, 720 + 800 + 4 * 250));
  // Unmarked, the subreport keeps to its frame (one row) and the band to the hook's height.
  const report::ReportLayout cut = layoutOf(false);
  EXPECT_EQ(PlacesOf(cut, "Field1"),
            (std::vector<std::pair<int, int>>{{1, 720}, {1, 1720}, {1, 2720}, {1, 3720}}));
  EXPECT_EQ(cut.Texts("Field9"), QStringList({"K0", "K9", "K0"}));
}

// Cards of a 6000-twip page (rows down to 5280) whose topic rows run on: a fixed frame of three
// rows, or a band that grows from 1000 down to the page's foot. Ali has 2 rows, Veli 20, Can none.
TEST(Subreports, MarkedToRunOnPrintEveryRowOnTheNextPagesUnderTheNameLine) {
  const char* kRunOn = R"J({
    "name": "KarneDevam",
    "page": {"height": 6000, "margins": {"top": 720, "bottom": 720, "left": 0, "right": 0}},
    "tables": [{"number": 1, "name": "osmaster"}],
    "sections": [
      {"name": "Section3", "kind": "details", "height": 2000, "objects": [
        {"name": "Field1", "type": "field", "value": "{osmaster.Adi}", "width": 2000, "height": 240},
        {"name": "Subreport1", "type": "subreport", "top": 800, "width": 8000, "height": 900,
         "grow": GROW, "runOn": true,
         "links": [{"parameter": "Pm-Madde.E_Derno", "value": "{osmaster.DERNO}"}],
         "report": {
           "name": "MadAn",
           "tables": [{"number": 1, "name": "Madde"}],
           "parameters": [{"name": "Pm-Madde.E_Derno"}],
           "selection": "{Madde.E_Derno}={?Pm-Madde.E_Derno}",
           "sections": [{"name": "D", "kind": "details", "height": ROW, "objects": [
             {"name": "Field9", "type": "field", "value": "{Madde.Sec_Kod}", "width": 900, "height": 240}]}]
         }}]},
      {"name": "Section10", "kind": "runOnHeader", "height": 400, "objects": [
        {"name": "Field20", "type": "field", "value": "{osmaster.Adi}", "width": 2000, "height": 240}]}]
  })J";
  std::vector<std::vector<QVariant>> rows;
  QStringList all;
  for (const auto& [derno, count] : {std::pair{"1", 2}, std::pair{"2", 20}})
    for (int i = 0; i < count; ++i) {
      rows.push_back({derno, QString("K%1-%2").arg(derno).arg(i)});
      all << rows.back()[1].toString();
    }
  struct Case {
    bool grow;
    int row;
    Places cards;     // Field1: each card's page and top
    Places nameLine;  // Field20
    std::vector<int> rowsOnPage;
  } cases[] = {
      // The frame holds Veli's first three rows; the next 16 fill page 2 under his line, the
      // last one page 3; Can starts page 4, though page 3 has room for him.
      {false, 250, {{1, 720}, {1, 2720}, {4, 720}}, {{2, 720}, {3, 720}}, {5, 16, 1, 0}},
      // Grown, Veli does not fit under Ali: his card opens page 2 and 15 rows reach its foot.
      {true, 250, {{1, 720}, {2, 720}, {4, 720}}, {{3, 720}}, {2, 15, 5, 0}},
      // Rows taller than a page: none fits under a card, each prints alone under its name line.
      {true, 6000, {{1, 720}, {4, 720}, {25, 720}}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString("grow %1, rows of %2").arg(c.grow).arg(c.row).toStdString());
    auto r = Make(QString(kRunOn)
                      .replace("GROW", c.grow ? "true" : "false")
                      .replace("ROW", QString::number(c.row))
                      .toUtf8()
                      .constData());
    ASSERT_TRUE(r);
    if (c.grow) r->OnFormat("Section3", [](report::FormatContext& f) { f.BolumYuksekligi(1000); });
    r->BindSnapshot(Table({"Adi", "DERNO"}, {{"Ali", "1"}, {"Veli", "2"}, {"Can", "3"}}), 1);
    r->AltRaporuAc("Subreport1")->BindSnapshot(Table({"E_Derno", "Sec_Kod"}, rows), 1);
    const report::ReportLayout l = r->Format();
    Places cards, nameLine;
    std::vector<int> rowsOnPage(l.pages.size(), 0);
    QStringList printed;
    for (size_t p = 0; p < l.pages.size(); ++p)
      for (const auto& i : l.pages[p].items) {
        if (i.object == "Field1") cards.emplace_back(int(p) + 1, i.rect.top());
        if (i.object == "Field20") nameLine.emplace_back(int(p) + 1, i.rect.top());
        if (i.object != "Field9") continue;
        ++rowsOnPage[p];
        printed << i.text;
        if (c.row < 4000) {
          EXPECT_LE(i.rect.top() + c.row, 5280) << i.text.toStdString();
        }
      }
    EXPECT_EQ(cards, c.cards);
    EXPECT_EQ(printed, all);
    if (c.row > 4000) {
      // Ali's two rows on pages 2 and 3, Veli's 20 on pages 5 to 24.
      EXPECT_EQ(l.PageCount(), 25);
      EXPECT_EQ(l.Texts("Field20"), QStringList(2, "Ali") + QStringList(20, "Veli"));
      EXPECT_EQ(std::count(rowsOnPage.begin(), rowsOnPage.end(), 1), 22);
      continue;
    }
    EXPECT_EQ(nameLine, c.nameLine);
    EXPECT_EQ(l.Texts("Field20"), QStringList(int(c.nameLine.size()), "Veli"));
    EXPECT_EQ(rowsOnPage, c.rowsOnPage);
  }
}

// Cards of a 6000-twip page (rows down to 5280) whose topic frame, 1000 high at 800, holds three
// blocks of four rows side by side, 2000 apart. Ali has 2 rows, Veli 14, Can none: Veli's last
// two rows run on to a further form, go on under the run-on header, or are cut.
TEST(Subreports, InColumnBlocksFillTheirFrameAndRunOnToAFurtherForm) {
  const char* kForm = R"J({
    "name": "KarneForm",
    "page": {"height": 6000, "margins": {"top": 720, "bottom": 720, "left": 0, "right": 0}},
    "tables": [{"number": 1, "name": "osmaster"}],
    "sections": [
      {"name": "Section3", "kind": "details", "height": 4000, "objects": [
        {"name": "Field1", "type": "field", "value": "{osmaster.Adi}", "width": 2000, "height": 240},
        {"name": "Text2", "type": "text", "text": "Okulu", "left": 3000, "width": 2000, "height": 240},
        {"name": "Subreport1", "type": "subreport", "top": 800, "width": 6000, "height": 1000,
         "columns": 3, OPTIONS,
         "links": [{"parameter": "Pm-Madde.E_Derno", "value": "{osmaster.DERNO}"}],
         "report": {
           "name": "MadAn",
           "tables": [{"number": 1, "name": "Madde"}],
           "parameters": [{"name": "Pm-Madde.E_Derno"}],
           "selection": "{Madde.E_Derno}={?Pm-Madde.E_Derno}",
           "sections": [{"name": "D", "kind": "details", "height": 250, "objects": [
             {"name": "Field9", "type": "field", "value": "{Madde.Sec_Kod}", "width": 900, "height": 240}]}]
         }}]},
      {"name": "Section10", "kind": "runOnHeader", "height": 400, "suppress": NOHEADER, "objects": [
        {"name": "Field20", "type": "field", "value": "{osmaster.Adi}", "width": 2000, "height": 240}]}]
  })J";
  std::vector<std::vector<QVariant>> rows;
  for (const auto& [derno, count] : {std::pair{"1", 2}, std::pair{"2", 14}})
    for (int i = 0; i < count; ++i) rows.push_back({derno, QString("K%1-%2").arg(derno).arg(i)});
  struct Case {
    const char* name;
    const char* options;
    bool header;            // the run-on header prints
    bool grow;              // a hook sets the band to 1000, the subreport grows
    Places cards;           // Field1: page and top
    Places okulu;           // Text2, a fixed part of the form
    Places nameLine;        // Field20
    int veliPage, veliTop;  // where Veli's first twelve rows start: three blocks of four
    int restPage, restTop;  // where his last two go (page 0: cut)
  } cases[] = {
      // A further form: the band's place on a fresh page, the name where it printed, the two
      // rows at the top of the frame's first block, nothing else of the form.
      {"form",
       R"("runOn": true, "runOnForm": ["Field1"])",
       false,
       false,
       {{1, 720}, {2, 720}, {3, 720}, {4, 720}},
       {{1, 720}, {2, 720}, {4, 720}},
       {},
       2,
       720 + 800,
       3,
       720 + 800},
      // Grown, the band reaches the tallest block: Veli fits under Ali; his form takes the top
      // of page 2, as his card would there.
      {"growing form",
       R"("runOn": true, "grow": true, "runOnForm": ["Field1"])",
       false,
       true,
       {{1, 720}, {1, 720 + 1300}, {2, 720}, {3, 720}},
       {{1, 720}, {1, 720 + 1300}, {3, 720}},
       {},
       1,
       720 + 1300 + 800,
       2,
       720 + 800},
      // Not a form: the rows go on under the run-on header, still in blocks.
      {"run-on",
       R"("runOn": true)",
       true,
       false,
       {{1, 720}, {2, 720}, {4, 720}},
       {{1, 720}, {2, 720}, {4, 720}},
       {{3, 720}},
       2,
       720 + 800,
       3,
       720 + 400},
      {"cut",
       R"("runOn": false)",
       true,
       false,
       {{1, 720}, {2, 720}, {3, 720}},
       {{1, 720}, {2, 720}, {3, 720}},
       {},
       2,
       720 + 800,
       0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Make(QString(kForm)
                      .replace("OPTIONS", c.options)
                      .replace("NOHEADER", c.header ? "false" : "true")
                      .toUtf8()
                      .constData());
    ASSERT_TRUE(r);
    if (c.grow) r->OnFormat("Section3", [](report::FormatContext& f) { f.BolumYuksekligi(1000); });
    r->BindSnapshot(Table({"Adi", "DERNO"}, {{"Ali", "1"}, {"Veli", "2"}, {"Can", "3"}}), 1);
    r->AltRaporuAc("Subreport1")->BindSnapshot(Table({"E_Derno", "Sec_Kod"}, rows), 1);
    const report::ReportLayout l = r->Format();
    EXPECT_EQ(PlacesOf(l, "Field1"), c.cards);
    EXPECT_EQ(PlacesOf(l, "Text2"), c.okulu);
    EXPECT_EQ(PlacesOf(l, "Field20"), c.nameLine);
    // Each row: its text, page, left and top.
    std::vector<std::tuple<QString, int, int, int>> expected, printed;
    for (int j = 0; j < 2; ++j)
      expected.emplace_back(QString("K1-%1").arg(j), 1, 0, 1520 + j * 250);
    for (int j = 0; j < 12; ++j)
      expected.emplace_back(QString("K2-%1").arg(j), c.veliPage, j / 4 * 2000,
                            c.veliTop + j % 4 * 250);
    for (int j = 12; j < 14 && c.restPage; ++j)
      expected.emplace_back(QString("K2-%1").arg(j), c.restPage, 0, c.restTop + (j - 12) * 250);
    for (size_t p = 0; p < l.pages.size(); ++p)
      for (const auto& i : l.pages[p].items)
        if (i.object == "Field9")
          printed.emplace_back(i.text, int(p) + 1, i.rect.left(), i.rect.top());
    EXPECT_EQ(printed, expected);
  }
}

}  // namespace

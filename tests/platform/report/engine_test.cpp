// The engine on in-memory tables: binding and links, selection, grouping, summaries in the
// first pass, print-time functions, paging and the layout dump.
#include <gtest/gtest.h>

#include <algorithm>

#include "report_test_util.h"

using reporttest::Lines;
using reporttest::Make;
using reporttest::Table;

namespace {

// A grouped list like the grouped twins: heading in the group header, group averages in its
// footer, the report's running number and the in-group number of the formulas @Toplam/@SiraNo.
const char* kGroupedList = R"J({
  "name": "Liste1",
  "page": {"margins": {"top": 500, "bottom": 500, "left": 600, "right": 600}},
  "tables": [{"number": 1, "name": "osmaster"}, {"number": 2, "name": "gruplar"}],
  "links": [{"from": "osmaster.Grno", "to": "gruplar.E_Grno"}],
  "formulas": {
    "saydogort": "Average ({osmaster.say1d},{osmaster.grno})",
    "genelort": "Average ({osmaster.say1d})",
    "toplam": "Count ({osmaster.derno})",
    "Toplam2": ["if OnFirstRecord then", "numberVar kkk :=1",
                "else if {osmaster.grno} <> Previous ({osmaster.grno}) then",
                "numberVar kkk := RecordNumber", "else", "numberVar kkk"],
    "SiraNo": "RecordNumber-{@Toplam2}+1"
  },
  "groups": [{"value": "{osmaster.Grno}"}],
  "sections": [
    {"name": "Section2", "kind": "pageHeader", "height": 300,
     "objects": [{"name": "Text19", "type": "text", "text": "", "left": 0, "top": 0, "width": 5000, "height": 240},
                 {"name": "Field9", "type": "field", "value": "{@genelort}", "decimals": 2, "left": 6000, "top": 0, "width": 800, "height": 240}]},
    {"name": "Section6", "kind": "groupHeader", "group": 1, "height": 300,
     "objects": [{"name": "Field20", "type": "field", "value": "{osmaster.Grno}", "left": 0, "top": 0, "width": 500, "height": 240},
                 {"name": "Field21", "type": "field", "value": "{gruplar.E_Grad}", "left": 600, "top": 0, "width": 3000, "height": 240}]},
    {"name": "Section3", "kind": "details", "height": 250,
     "objects": [{"name": "Field1", "type": "field", "value": "RecordNumber", "left": 0, "top": 0, "width": 400, "height": 240},
                 {"name": "Field2", "type": "field", "value": "{@SiraNo}", "left": 500, "top": 0, "width": 400, "height": 240},
                 {"name": "Field3", "type": "field", "value": "{osmaster.Adi}", "left": 1000, "top": 0, "width": 3000, "height": 240},
                 {"name": "Field4", "type": "field", "value": "{osmaster.SAY1D}", "left": 4000, "top": 0, "width": 600, "height": 240}]},
    {"name": "Section7", "kind": "groupFooter", "group": 1, "height": 300,
     "objects": [{"name": "Text5", "type": "text", "text": "Ortalamalar", "left": 0, "top": 0, "width": 1500, "height": 240},
                 {"name": "Field30", "type": "field", "value": "{@saydogort}", "decimals": 2, "left": 4000, "top": 0, "width": 600, "height": 240}]},
    {"name": "Section4", "kind": "reportFooter", "height": 300,
     "objects": [{"name": "Field40", "type": "field", "value": "{@toplam}", "left": 0, "top": 0, "width": 600, "height": 240}]},
    {"name": "Section5", "kind": "pageFooter", "height": 300,
     "objects": [{"name": "Field17", "type": "field", "value": "PageNumber", "left": 9000, "top": 0, "width": 600, "height": 240}]}
  ]
})J";

report::TableSnapshot Students() {
  // Group 5 comes back after group 7: a new group in arrival order.
  return Table({"Adi", "Grno", "DERNO", "SAY1D"}, {{"Ali", 5, "101", 10},
                                                   {"Veli", 5, "102", 20},
                                                   {"Ayşe", 7, "103", 30},
                                                   {"Fatma", 5, "104", 5}});
}

TEST(Engine, GroupsAreRunsInArrivalOrderWithTheWholeGroupsSummaries) {
  auto r = Make(kGroupedList);
  ASSERT_TRUE(r);
  ASSERT_TRUE(r->BindSnapshot(Students(), 1).ok());
  ASSERT_TRUE(r->BindSnapshot(Table({"E_Grno", "E_Grad"}, {{5, "5-A"}, {7, "7-B"}}), 2).ok());
  r->VeriyiTazele();
  ASSERT_TRUE(r->SetText("Text19", "Kurum").ok());
  report::ReportLayout layout = r->Format();
  ASSERT_EQ(layout.PageCount(), 1);
  EXPECT_EQ(layout.Texts("Field20"), QStringList({"5", "7", "5"}));
  EXPECT_EQ(layout.Texts("Field21"), QStringList({"5-A", "7-B", "5-A"}));
  EXPECT_EQ(layout.Texts("Field1"), QStringList({"1", "2", "3", "4"}));  // not restarted
  EXPECT_EQ(layout.Texts("Field2"), QStringList({"1", "2", "1", "1"}));  // restarted per group
  // A group's summary is its whole group's, even where arrival order splits it into runs.
  EXPECT_EQ(layout.Texts("Field30"), QStringList({"11,67", "30,00", "11,67"}));
  EXPECT_EQ(layout.Texts("Field9"), QStringList({"16,25"}));  // summary known in the page header
  EXPECT_EQ(layout.Texts("Field40"), QStringList({"4"}));
  EXPECT_EQ(layout.Texts("Text19"), QStringList({"Kurum"}));
  EXPECT_EQ(layout.Texts("Field17"), QStringList({"1"}));
  // Bands follow each other from the top margin; the page footer stands at the bottom.
  const QStringList dump = layout.Dump();
  EXPECT_EQ(dump[0], "1 Section2 Text19 600,500 5000x240 \"Kurum\"");
  EXPECT_EQ(dump[2], "1 Section6 Field20 600,800 500x240 \"5\"");
  EXPECT_EQ(dump[4], "1 Section3 Field1 600,1100 400x240 \"1\"");
  EXPECT_EQ(dump.last(), "1 Section5 Field17 9600,16038 600x240 \"1\"");
}

TEST(Engine, RunSummariesAverageTheCurrentRunOnly) {
  QString json = kGroupedList;
  json.replace(R"("groups": [{"value": "{osmaster.Grno}"}])",
               R"("groups": [{"value": "{osmaster.Grno}", "runSummaries": true}])");
  auto r = Make(json.toUtf8().constData());
  ASSERT_TRUE(r);
  ASSERT_TRUE(r->BindSnapshot(Students(), 1).ok());
  report::ReportLayout layout = r->Format();
  // Group 5 met twice: each run averages its own students; the whole-report average stays.
  EXPECT_EQ(layout.Texts("Field30"), QStringList({"15,00", "30,00", "5,00"}));
  EXPECT_EQ(layout.Texts("Field9"), QStringList({"16,25"}));
}

TEST(Engine, SelectionFormulaPicksRecordsBeforeSummariesAndNumbers) {
  auto r = Make(kGroupedList);
  ASSERT_TRUE(r);
  r->BindSnapshot(Students(), 1);
  ASSERT_TRUE(r->KayitSecimFormulu("{osmaster.SAY1D} >= 10 and {osmaster.Grno} = 5").ok());
  report::ReportLayout layout = r->Format();
  EXPECT_EQ(layout.Texts("Field3"), QStringList({"Ali", "Veli"}));
  EXPECT_EQ(layout.Texts("Field1"), QStringList({"1", "2"}));
  EXPECT_EQ(layout.Texts("Field40"), QStringList({"2"}));
  EXPECT_EQ(layout.Texts("Field9"), QStringList({"15,00"}));

  // A formula that does not parse is refused and leaves the selection as it was.
  db::Status bad = r->KayitSecimFormulu("{osmaster.SAY1D} >=");
  EXPECT_FALSE(bad.ok());
  EXPECT_FALSE(bad.message().isEmpty());
  EXPECT_EQ(r->Format().Texts("Field3"), QStringList({"Ali", "Veli"}));
  EXPECT_FALSE(r->KayitSecimFormulu("{nosuch.table} = 1").ok());
  ASSERT_TRUE(r->KayitSecimFormulu("").ok());
  EXPECT_EQ(r->SelectedCount(), 4);
}

TEST(Engine, LinksAreLeftOuterAndUnlinkedTablesReadTheirFirstRow) {
  auto r = Make(R"J({
    "name": "Karne",
    "tables": [{"number": 1, "name": "osmaster"}, {"number": 2, "name": "Osmaster1"},
               {"number": 3, "name": "Osmaster2"}, {"number": 4, "name": "Gecicicevap"},
               {"number": 5, "name": "bos"}],
    "links": [{"from": "Osmaster1.e_derno", "to": "Osmaster2.e_derno"},
              {"from": "osmaster.e_derno", "to": "Osmaster1.e_derno"}],
    "sections": [{"name": "Section3", "kind": "details", "height": 300, "objects": [
      {"name": "Field1", "type": "field", "value": "{osmaster.e_adi}", "width": 1000, "height": 240},
      {"name": "Field2", "type": "field", "value": "{Osmaster1.E_TOPPUAN}", "left": 1000, "width": 1000, "height": 240},
      {"name": "Field3", "type": "field", "value": "{Osmaster2.e_toppuan}", "left": 2000, "width": 1000, "height": 240},
      {"name": "Field4", "type": "field", "value": "{Gecicicevap.TUR1A}", "left": 3000, "width": 1000, "height": 240},
      {"name": "Field5", "type": "field", "value": "if IsNull({bos.x}) then 'yok' else 'var'", "left": 4000, "width": 600, "height": 240},
      {"name": "Field6", "type": "field", "value": "{osmaster.eksik}", "left": 5000, "width": 600, "height": 240}]}]
  })J");
  ASSERT_TRUE(r);
  r->BindSnapshot(Table({"e_adi", "E_DERNO"}, {{"Ali", "1"}, {"Veli", "2"}, {"Can", "3"}}), 1);
  r->BindSnapshot(Table({"E_DERNO", "E_TOPPUAN"}, {{"2", 300.5}, {"1", 250.0}}), 2);
  r->BindSnapshot(Table({"E_DERNO", "E_TOPPUAN"}, {{"1", 240.0}}), 3);
  // Two key rows: every card reads the first, none is doubled.
  r->BindSnapshot(Table({"TUR1A"}, {{"ABCDE"}, {"EDCBA"}}), 4);
  r->BindSnapshot(Table({"x"}, {}), 5);
  report::ReportLayout layout = r->Format();
  EXPECT_EQ(layout.Texts("Field1"), QStringList({"Ali", "Veli", "Can"}));
  EXPECT_EQ(layout.Texts("Field2"), QStringList({"250", "300,50", ""}));
  EXPECT_EQ(layout.Texts("Field3"), QStringList({"240", "", ""}));  // chain through table 2
  EXPECT_EQ(layout.Texts("Field4"), QStringList({"ABCDE", "ABCDE", "ABCDE"}));
  EXPECT_EQ(layout.Texts("Field5"), QStringList({"yok", "yok", "yok"}));
  EXPECT_EQ(layout.Texts("Field6"), QStringList({"", "", ""}));
}

TEST(Engine, FieldsBindByPositionWhenTheDefinitionSaysSo) {
  auto r = Make(R"J({
    "name": "KarneLYS4",
    "tables": [{"number": 1, "name": "LYS4Master", "fields": [{"name": "Adi", "position": 1}, {"name": "Puan", "position": 7}]}],
    "sections": [{"name": "Section3", "kind": "details", "height": 300, "objects": [
      {"name": "Field1", "type": "field", "value": "{LYS4Master.adi}", "width": 1000, "height": 240},
      {"name": "Field2", "type": "field", "value": "{LYS4Master.Puan}", "left": 1000, "width": 1000, "height": 240}]}]
  })J");
  ASSERT_TRUE(r);
  r->BindSnapshot(Table({"No", "E_Adi", "Grno"}, {{1, "Ali", 5}}), 1);
  report::ReportLayout layout = r->Format();
  EXPECT_EQ(layout.Texts("Field1"), QStringList({"Ali"}));
  EXPECT_EQ(layout.Texts("Field2"), QStringList({""}));  // position past the table: Null
}

TEST(Engine, GroupsCanBeGatheredAndOrderedByASummary) {
  auto r = Make(R"J({
    "name": "ToplamGrafikF",
    "tables": [{"number": 1, "name": "Osmaster"}],
    "groups": [{"value": "{Osmaster.e_grno}", "orderBy": {"function": "Average", "value": "{Osmaster.e_toppuan}", "descending": true}}],
    "formulas": {"toport": "Average ({Osmaster.e_toppuan},{Osmaster.e_grno} )"},
    "sections": [
      {"name": "Section1", "kind": "reportHeader", "height": 2000, "objects": [
        {"name": "Graph1", "type": "chart", "width": 4000, "height": 1800,
         "chart": {"title": "Toplam Puana Göre", "group": 1, "function": "Average", "groupValue": "{Osmaster.e_toppuan}", "decimals": 0}}]},
      {"name": "Section7", "kind": "groupFooter", "group": 1, "height": 300, "objects": [
        {"name": "Field1", "type": "field", "value": "{Osmaster.e_grno}", "width": 500, "height": 240},
        {"name": "Field2", "type": "field", "value": "{@toport}", "decimals": 0, "left": 600, "width": 800, "height": 240}]}]
  })J");
  ASSERT_TRUE(r);
  r->BindSnapshot(
      Table({"e_grno", "e_toppuan"}, {{1, 250.0}, {2, 300.0}, {3, 280.0}, {2, 320.0}, {1, 250.0}}),
      1);
  report::ReportLayout layout = r->Format();
  EXPECT_EQ(layout.Texts("Field1"), QStringList({"2", "3", "1"}));
  EXPECT_EQ(layout.Texts("Field2"), QStringList({"310", "280", "250"}));
  auto charts = layout.Find("Graph1");
  ASSERT_EQ(charts.size(), 1u);
  ASSERT_EQ(charts[0]->chart->bars.size(), 3u);
  EXPECT_EQ(charts[0]->chart->bars[0], std::make_pair(QString("2"), 310.0));
  EXPECT_EQ(charts[0]->chart->bars[2], std::make_pair(QString("1"), 250.0));
  EXPECT_TRUE(layout.Dump()[0].endsWith("\"Toplam Puana Göre\" [2=310 3=280 1=250]"));
}

TEST(Engine, ChartsInAGroupFooterShowThatGroupOnly) {
  auto r = Make(R"J({
    "name": "GenelGrafikF2",
    "tables": [{"number": 1, "name": "Osmaster"}],
    "groups": [{"value": "{Osmaster.e_grno}"}, {"value": "{Osmaster.s_no}"}],
    "formulas": {"genel": "Average ({Osmaster.p})"},
    "sections": [
      {"name": "Section7", "kind": "groupFooter", "group": 1, "height": 2000, "objects": [
        {"name": "Graph1", "type": "chart", "width": 4000, "height": 1800,
         "chart": {"title": "Fen", "group": 2, "function": "Average", "groupValue": "{Osmaster.p}"}}]},
      {"name": "Section9", "kind": "groupFooter", "group": 2, "height": 1500, "objects": [
        {"name": "Graph2", "type": "chart", "width": 4000, "height": 1400,
         "chart": {"title": "Öğrenci", "bars": [{"label": "Sınav", "value": "Average ({Osmaster.p}, {Osmaster.s_no})"},
                                              {"label": "Genel", "value": "{@genel}"}]}}]}]
  })J");
  ASSERT_TRUE(r);
  r->BindSnapshot(
      Table({"e_grno", "s_no", "p"},
            {{5, "1", 10.0}, {5, "1", 20.0}, {5, "2", 30.0}, {5, "3", 40.0}, {6, "1", 50.0}}),
      1);
  report::ReportLayout layout = r->Format();
  auto groupCharts = layout.Find("Graph1");
  ASSERT_EQ(groupCharts.size(), 2u);
  EXPECT_EQ(groupCharts[0]->chart->bars.size(), 3u);
  EXPECT_EQ(groupCharts[0]->chart->bars[0].second, 15.0);
  ASSERT_EQ(groupCharts[1]->chart->bars.size(), 1u);
  EXPECT_EQ(groupCharts[1]->chart->bars[0], std::make_pair(QString("1"), 50.0));
  auto barCharts = layout.Find("Graph2");
  ASSERT_EQ(barCharts.size(), 4u);
  EXPECT_EQ(barCharts[0]->chart->bars[0].second, 15.0);
  EXPECT_EQ(barCharts[0]->chart->bars[1].second, 30.0);
  EXPECT_EQ(barCharts[3]->chart->bars[0].second, 50.0);
}

TEST(Engine, BandsThatDoNotFitMoveToTheNextPageAndForcedBreaksHold) {
  auto r = Make(R"J({
    "name": "Frekans",
    "page": {"height": 3000, "margins": {"top": 200, "bottom": 200, "left": 0, "right": 0}},
    "tables": [{"number": 1, "name": "frekans"}],
    "sections": [
      {"name": "Section2", "kind": "pageHeader", "height": 400, "objects": [
        {"name": "Text1", "type": "text", "text": "Başlık", "width": 2000, "height": 240}]},
      {"name": "Section3", "kind": "details", "height": 500, "newPageAfterIf": "{frekans.SoruNo} = 2", "objects": [
        {"name": "Field1", "type": "field", "value": "{frekans.SoruNo}", "width": 500, "height": 240}]},
      {"name": "Section5", "kind": "pageFooter", "height": 300, "objects": [
        {"name": "Field9", "type": "field", "value": "PageNumber", "width": 500, "height": 240}]}]
  })J");
  ASSERT_TRUE(r);
  std::vector<std::vector<QVariant>> rows;
  for (int q = 1; q <= 7; ++q) rows.push_back({q});
  r->BindSnapshot(Table({"SoruNo"}, rows), 1);
  report::ReportLayout layout = r->Format();
  // Body room: 3000 - 200 - 200 - 300 footer - 400 header = 1900: three bands of 500 a page.
  ASSERT_EQ(layout.PageCount(), 3);
  auto pageOf = [&](const QString& text) {
    for (int p = 0; p < layout.PageCount(); ++p) {
      for (const auto& item : layout.pages[size_t(p)].items) {
        if (item.object == "Field1" && item.text == text) return p + 1;
      }
    }
    return 0;
  };
  EXPECT_EQ(pageOf("2"), 1);
  EXPECT_EQ(pageOf("3"), 2);  // forced break after question 2
  EXPECT_EQ(pageOf("5"), 2);
  EXPECT_EQ(pageOf("6"), 3);
  EXPECT_EQ(layout.Texts("Text1").size(), 3);
  EXPECT_EQ(layout.Texts("Field9"), QStringList({"1", "2", "3"}));
  EXPECT_EQ(layout.Find("Field1")[2]->rect.top(), 600);  // page 2 starts under the header
}

// A list grouped by class, a new page before each class, on a small page: the body runs from
// 600 (top margin and page header) to 2500 (above the page footer), 1900 twips.
const char* kPagedList = R"J({
  "name": "ListeFBasari",
  "page": {"height": 3000, "margins": {"top": 200, "bottom": 200, "left": 0, "right": 0}},
  "tables": [{"number": 1, "name": "osmaster"}],
  "groups": [{"value": "{osmaster.e_grno}", "runSummaries": true}],
  "sections": [
    {"name": "Section2", "kind": "pageHeader", "height": 400, "objects": [
      {"name": "Text1", "type": "text", "text": "Liste", "width": 2000, "height": 240}]},
    {"name": "Section6", "kind": "groupHeader", "group": 1, "height": 300, "newPageBefore": true, "objects": [
      {"name": "Field1", "type": "field", "value": "{osmaster.e_grno}", "width": 500, "height": 240}]},
    {"name": "Section3", "kind": "details", "height": 250, "objects": [
      {"name": "Field2", "type": "field", "value": "{osmaster.e_adi}", "width": 2000, "height": 240}]},
    {"name": "Section7", "kind": "groupFooter", "group": 1, "height": 300, "objects": [
      {"name": "Text2", "type": "text", "text": "ORTALAMALAR", "width": 2000, "height": 240}]},
    {"name": "Section5", "kind": "pageFooter", "height": 300, "objects": [
      {"name": "Field9", "type": "field", "value": "{osmaster.e_adi}", "width": 2000, "height": 240}]}]
})J";

// Students named by their place in the order ("Ö1", "Ö2", ...), of the classes given.
report::TableSnapshot ClassesInOrder(const QStringList& classes) {
  std::vector<std::vector<QVariant>> rows;
  for (int i = 0; i < classes.size(); ++i) rows.push_back({QString("Ö%1").arg(i + 1), classes[i]});
  return Table({"e_adi", "e_grno"}, rows);
}

// The page (from 1) of each printing of an object.
std::vector<int> PagesOf(const report::ReportLayout& layout, const QString& object) {
  std::vector<int> pages;
  for (int p = 0; p < layout.PageCount(); ++p) {
    for (const auto& item : layout.pages[size_t(p)].items) {
      if (item.object == object) pages.push_back(p + 1);
    }
  }
  return pages;
}

TEST(Engine, ANewPageBeforeAGroupHoldsOnlyWhereTheOrderKeepsEachGroupWhole) {
  const struct {
    const char* name;
    QStringList classes;
    bool gathered;  // the group gathers its values before printing
    std::vector<int> headerPages;
  } cases[] = {
      // By name the classes alternate: six runs of 850 (header, one line, footer), two to a
      // page, one continuous list with every run's header and footer where it stands.
      {"name order", {"1", "2", "1", "2", "1", "2"}, false, {1, 1, 2, 2, 3, 3}},
      // By class each class is whole and starts its own page, though both would fit on one.
      {"class order", {"1", "1", "1", "2", "2", "2"}, false, {1, 2}},
      {"one class", {"1", "1", "1"}, false, {1}},
      // Gathered groups are whole whatever the order the rows came in.
      {"gathered", {"1", "2", "1", "2"}, true, {1, 2}},
  };
  for (const auto& c : cases) {
    QString json = kPagedList;
    if (c.gathered) json.replace(R"("runSummaries": true)", R"("sort": "ascending")");
    auto r = Make(json.toUtf8().constData());
    ASSERT_TRUE(r);
    r->BindSnapshot(ClassesInOrder(c.classes), 1);
    const report::ReportLayout layout = r->Format();
    EXPECT_EQ(PagesOf(layout, "Field1"), c.headerPages) << c.name;
    EXPECT_EQ(layout.PageCount(), c.headerPages.back()) << c.name;
    EXPECT_EQ(layout.Texts("Text2").size(), c.headerPages.size()) << c.name;
    EXPECT_EQ(layout.Texts("Field2").size(), c.classes.size()) << c.name;
  }
}

TEST(Engine, AGroupHeaderThatLeavesNoRoomForItsFirstLineGoesToTheNextPageWithIt) {
  QString json = kPagedList;
  json.replace(R"("newPageBefore": true)", R"("newPageBefore": false)");
  // Class 1's block ends at 600 + 300 + n x 250 + 300; class 2's header (300), its one line
  // (250) and its footer (300) follow it.
  const struct {
    int firstClassRows;
    int page;       // of class 2's header and first line
    int headerTop;  // of class 2's header
  } cases[] = {
      {1, 1, 1450},  // all fit: 1450 + 300 + 250 + 300 = 2300
      {3, 2, 600},   // header and line would fit (to 2500), the footer not: all three go
      {4, 2, 600},   // the header would fit (to 2500), its line not: both go
      {5, 2, 600},   // the header itself does not fit
  };
  for (const auto& c : cases) {
    QStringList classes;
    for (int i = 0; i < c.firstClassRows; ++i) classes << "1";
    classes << "2";
    auto r = Make(json.toUtf8().constData());
    ASSERT_TRUE(r);
    r->BindSnapshot(ClassesInOrder(classes), 1);
    const report::ReportLayout layout = r->Format();
    const auto headers = layout.Find("Field1");
    const auto lines = layout.Find("Field2");
    ASSERT_EQ(headers.size(), 2u);
    ASSERT_EQ(lines.size(), classes.size());
    const int first = c.firstClassRows;  // class 2's first line
    EXPECT_EQ(PagesOf(layout, "Field1")[1], c.page) << c.firstClassRows;
    EXPECT_EQ(PagesOf(layout, "Field2")[size_t(first)], c.page) << c.firstClassRows;
    EXPECT_EQ(headers[1]->rect.top(), c.headerTop) << c.firstClassRows;
    EXPECT_EQ(lines[size_t(first)]->rect.top(), c.headerTop + 300) << c.firstClassRows;
    // The first page's footer belongs to the last student printed on it.
    EXPECT_EQ(layout.Texts("Field9")[0], QString("Ö%1").arg(c.page == 1 ? first + 1 : first))
        << c.firstClassRows;
  }
}

// A card per student (its details) with its chart strip (the footer of the student's group),
// as the cards with a chart print them, on the small page: the body runs from 600 to 2500.
const char* kCardsWithStrips = R"J({
  "name": "KarneD2",
  "page": {"height": 3000, "margins": {"top": 200, "bottom": 200, "left": 0, "right": 0}},
  "tables": [{"number": 1, "name": "osmaster"}],
  "groups": [{"value": "{osmaster.e_grno}"}, {"value": "{osmaster.e_adi}"}],
  "sections": [
    {"name": "Section2", "kind": "pageHeader", "height": 400, "objects": [
      {"name": "Text1", "type": "text", "text": "Karne", "width": 2000, "height": 240}]},
    {"name": "Section6", "kind": "groupHeader", "group": 1, "height": 0},
    {"name": "Section8", "kind": "groupHeader", "group": 2, "height": 0},
    {"name": "Section3", "kind": "details", "height": 700, "objects": [
      {"name": "Field2", "type": "field", "value": "{osmaster.e_adi}", "width": 2000, "height": 240}]},
    {"name": "Section9", "kind": "groupFooter", "group": 2, "height": 400, "objects": [
      {"name": "Graph1", "type": "chart", "width": 4000, "height": 380,
       "chart": {"title": "Puan", "bars": [{"label": "Öğrenci", "value": "{osmaster.e_grno}"}]}}]},
    {"name": "Section7", "kind": "groupFooter", "group": 1, "height": 0},
    {"name": "Section5", "kind": "pageFooter", "height": 300, "objects": [
      {"name": "Field9", "type": "field", "value": "{osmaster.e_adi}", "width": 2000, "height": 240}]}]
})J";

TEST(Engine, ACardAndItsChartStripNeverPartAcrossPages) {
  const struct {
    int card, strip;
    std::vector<int> cardPages;
    std::vector<int> stripPages;
  } cases[] = {
      // 700 + 400: the second card fits at 1700, its strip not (2400 + 400 > 2500): the card
      // goes with its strip, one card a page.
      {700, 400, {1, 2, 3, 4}, {1, 2, 3, 4}},
      // 700 + 200: two cards with their strips to a page.
      {700, 200, {1, 1, 2, 2}, {1, 1, 2, 2}},
      // A card and strip taller than a page cannot stay together: the strip follows alone.
      {1700, 400, {1, 3, 5, 7}, {2, 4, 6, 8}},
  };
  for (const auto& c : cases) {
    QString json = kCardsWithStrips;
    json.replace(R"("height": 700)", QString(R"("height": %1)").arg(c.card));
    json.replace(R"("height": 400, "objects": [
      {"name": "Graph1")",
                 QString(R"("height": %1, "objects": [
      {"name": "Graph1")")
                     .arg(c.strip));
    auto r = Make(json.toUtf8().constData());
    ASSERT_TRUE(r);
    r->BindSnapshot(ClassesInOrder({"1", "1", "2", "2"}), 1);
    const report::ReportLayout layout = r->Format();
    const std::string name = std::to_string(c.card) + "+" + std::to_string(c.strip);
    EXPECT_EQ(PagesOf(layout, "Field2"), c.cardPages) << name;
    EXPECT_EQ(PagesOf(layout, "Graph1"), c.stripPages) << name;
    const auto cards = layout.Find("Field2");
    const auto strips = layout.Find("Graph1");
    ASSERT_EQ(strips.size(), cards.size()) << name;
    for (size_t i = 0; i < cards.size(); ++i) {
      if (c.cardPages[i] == c.stripPages[i]) {
        EXPECT_EQ(strips[i]->rect.top(), cards[i]->rect.top() + c.card) << name;
      }
    }
    // A page's footer names the last card printed on it.
    if (c.card == 700 && c.strip == 400) {
      EXPECT_EQ(layout.Texts("Field9"), QStringList({"Ö1", "Ö2", "Ö3", "Ö4"}));
    }
  }
}

TEST(Engine, AnAveragesLineThatDoesNotFitTakesTheGroupsLastLineAlong) {
  QString grouped = kPagedList;
  grouped.replace(R"("newPageBefore": true)", R"("newPageBefore": false)");
  // The same list without groups: its averages stand in the report footer.
  QString plain = kPagedList;
  plain.replace(R"("groups": [{"value": "{osmaster.e_grno}", "runSummaries": true}],)", "");
  plain.replace(
      R"({"name": "Section6", "kind": "groupHeader", "group": 1, "height": 300, "newPageBefore": true, "objects": [
      {"name": "Field1", "type": "field", "value": "{osmaster.e_grno}", "width": 500, "height": 240}]},)",
      "");
  plain.replace(R"("kind": "groupFooter", "group": 1)", R"("kind": "reportFooter")");
  // Grouped: header 300, then lines of 250 from 900; plain: lines from 600.
  const struct {
    const char* name;
    const QString* json;
    int rows;
    int footerPage, footerTop;
    std::vector<int> linePages;
  } cases[] = {
      {"grouped, fits", &grouped, 5, 1, 2150, {1, 1, 1, 1, 1}},
      // Six lines end at 2400, the footer would reach 2700: the sixth line goes along, under
      // its class's header printed again.
      {"grouped, footer over", &grouped, 6, 2, 1150, {1, 1, 1, 1, 1, 2}},
      {"plain, fits", &plain, 6, 1, 2100, {1, 1, 1, 1, 1, 1}},
      {"plain, footer over", &plain, 7, 2, 850, {1, 1, 1, 1, 1, 1, 2}},
  };
  for (const auto& c : cases) {
    auto r = Make(c.json->toUtf8().constData());
    ASSERT_TRUE(r) << c.name;
    r->BindSnapshot(ClassesInOrder(QStringList(c.rows, "1")), 1);
    const report::ReportLayout layout = r->Format();
    EXPECT_EQ(PagesOf(layout, "Field2"), c.linePages) << c.name;
    ASSERT_EQ(layout.Find("Text2").size(), 1u) << c.name;
    EXPECT_EQ(PagesOf(layout, "Text2"), std::vector<int>{c.footerPage}) << c.name;
    EXPECT_EQ(layout.Find("Text2")[0]->rect.top(), c.footerTop) << c.name;
    if (c.json == &grouped) {
      const std::vector<int> headerPages =
          c.footerPage == 1 ? std::vector<int>{1} : std::vector<int>{1, 2};
      EXPECT_EQ(PagesOf(layout, "Field1"), headerPages) << c.name;
    }
    // The first page's footer names its last line.
    const int onFirst = int(std::count(c.linePages.begin(), c.linePages.end(), 1));
    EXPECT_EQ(layout.Texts("Field9")[0], QString("Ö%1").arg(onFirst)) << c.name;
  }
}

// A class of students, each with its exam lines (a history per student): the class's heading
// and column captions in the outer header, the student's name line in the inner one.
const char* kStudentBlocks = R"J({
  "name": "Ogrenci1",
  "page": {"height": 3000, "margins": {"top": 200, "bottom": 200, "left": 0, "right": 0}},
  "tables": [{"number": 1, "name": "osmaster"}],
  "groups": [{"value": "{osmaster.e_grno}"}, {"value": "{osmaster.e_adi}"}],
  "sections": [
    {"name": "Section2", "kind": "pageHeader", "height": 400, "objects": [
      {"name": "Text1", "type": "text", "text": "Liste", "width": 2000, "height": 240}]},
    {"name": "Section6", "kind": "groupHeader", "group": 1, "height": 300, "objects": [
      {"name": "Field1", "type": "field", "value": "{osmaster.e_grno}", "width": 500, "height": 240},
      {"name": "Text3", "type": "text", "text": "S No", "left": 600, "width": 500, "height": 240}]},
    {"name": "Section8", "kind": "groupHeader", "group": 2, "height": 250, "objects": [
      {"name": "Field3", "type": "field", "value": "{osmaster.e_adi}", "width": 2000, "height": 240}]},
    {"name": "Section3", "kind": "details", "height": 250, "newPageAfterIf": "{osmaster.s_no} = 99", "objects": [
      {"name": "Field2", "type": "field", "value": "{osmaster.s_no}", "width": 500, "height": 240}]},
    {"name": "Section9", "kind": "groupFooter", "group": 2, "height": 0},
    {"name": "Section7", "kind": "groupFooter", "group": 1, "height": 300, "objects": [
      {"name": "Text2", "type": "text", "text": "ORTALAMALAR", "width": 2000, "height": 240}]},
    {"name": "Section5", "kind": "pageFooter", "height": 300}]
})J";

TEST(Engine, AGroupRunningOverPagesRepeatsItsHeadersOnEach) {
  // What each page's body holds, page by page: headers by their values, lines by number.
  auto bodies = [](const report::ReportLayout& layout) {
    QStringList pages;
    for (const auto& page : layout.pages) {
      QStringList items;
      for (const auto& item : page.items) {
        if (item.object == "Field1") items << "class " + item.text;
        if (item.object == "Field3") items << item.text + ":";
        if (item.object == "Field2") items << item.text;
        if (item.object == "Text2") items << "averages";
      }
      pages << items.join(' ');
    }
    return pages;
  };
  struct Line {
    const char* student;
    int exam;
  };
  const struct {
    const char* name;
    std::vector<Line> lines;
    QStringList pages;
  } cases[] = {
      // One student's 12 lines: five to a page under the class and the student's name.
      {"one block over three pages",
       {{"A", 1},
        {"A", 2},
        {"A", 3},
        {"A", 4},
        {"A", 5},
        {"A", 6},
        {"A", 7},
        {"A", 8},
        {"A", 9},
        {"A", 10},
        {"A", 11},
        {"A", 12}},
       {"class 7 A: 1 2 3 4 5", "class 7 A: 6 7 8 9 10", "class 7 A: 11 12 averages"}},
      // B begins at the foot of page 1 and runs on under its own name, not A's.
      {"second block runs on",
       {{"A", 1}, {"A", 2}, {"A", 3}, {"B", 1}, {"B", 2}, {"B", 3}, {"B", 4}},
       {"class 7 A: 1 2 3 B: 1", "class 7 B: 2 3 4 averages"}},
      // A forced break inside a block is a continued page too.
      {"forced break",
       {{"A", 1}, {"A", 99}, {"A", 2}},
       {"class 7 A: 1 99", "class 7 A: 2 averages"}},
  };
  for (const auto& c : cases) {
    auto r = Make(kStudentBlocks);
    ASSERT_TRUE(r);
    std::vector<std::vector<QVariant>> rows;
    for (const Line& l : c.lines) rows.push_back({QString(l.student), "7", l.exam});
    r->BindSnapshot(Table({"e_adi", "e_grno", "s_no"}, rows), 1);
    const report::ReportLayout layout = r->Format();
    EXPECT_EQ(bodies(layout), c.pages) << c.name;
    // Each page's headers stand at its top, under the page header.
    for (int p = 1; p < layout.PageCount(); ++p) {
      const auto& items = layout.pages[size_t(p)].items;
      auto first = std::find_if(items.begin(), items.end(),
                                [](const report::LayoutItem& i) { return i.object == "Field1"; });
      ASSERT_NE(first, items.end()) << c.name;
      EXPECT_EQ(first->rect.top(), 600) << c.name;
    }
  }
}

TEST(Engine, NestedGroupHeadersStayTogetherWithTheirFirstLine) {
  // Both headers of a new class fit at the foot of page 1, its first line does not: both
  // move, and neither is printed twice.
  QString json = kPagedList;
  json.replace(R"("newPageBefore": true)", R"("newPageBefore": false)");
  json.replace(R"("groups": [{"value": "{osmaster.e_grno}", "runSummaries": true}])",
               R"("groups": [{"value": "{osmaster.e_grno}"}, {"value": "{osmaster.e_adi}"}])");
  json.replace(
      R"({"name": "Section3", "kind": "details")",
      R"({"name": "Section8", "kind": "groupHeader", "group": 2, "height": 300, "objects": [
      {"name": "Field3", "type": "field", "value": "{osmaster.e_adi}", "width": 2000, "height": 240}]},
    {"name": "Section3", "kind": "details")");
  auto r = Make(json.toUtf8().constData());
  ASSERT_TRUE(r);
  // Class 1 (headers 300 + 300, a line 250, footer 300) ends at 1750; class 2's headers end at
  // 2350, its first line would end at 2600, past 2500.
  r->BindSnapshot(ClassesInOrder({"1", "2"}), 1);
  const report::ReportLayout layout = r->Format();
  EXPECT_EQ(PagesOf(layout, "Field1"), (std::vector<int>{1, 2}));
  EXPECT_EQ(PagesOf(layout, "Field3"), (std::vector<int>{1, 2}));
  EXPECT_EQ(PagesOf(layout, "Field2"), (std::vector<int>{1, 2}));
  EXPECT_EQ(layout.Find("Field1")[1]->rect.top(), 600);
  EXPECT_EQ(layout.Find("Field3")[1]->rect.top(), 900);
  EXPECT_EQ(layout.Find("Field2")[1]->rect.top(), 1200);
}

TEST(Engine, EmptyReportPrintsItsFramesWithNullFields) {
  auto r = Make(kGroupedList);
  ASSERT_TRUE(r);
  r->BindSnapshot(Table({"Adi", "Grno", "DERNO", "SAY1D"}, {}), 1);
  report::ReportLayout layout = r->Format();
  ASSERT_EQ(layout.PageCount(), 1);
  EXPECT_TRUE(layout.Texts("Field3").isEmpty());
  EXPECT_EQ(layout.Texts("Field40"), QStringList({"0"}));
  EXPECT_EQ(layout.Texts("Field9"), QStringList({""}));
}

TEST(Engine, DefinitionErrorsNameTheMemberAtFault) {
  struct BadCase {
    const char* json;
    const char* mentions;
  } cases[] = {
      {R"({"formulas": {"x": "1 +"}})", "@x"},
      {R"({"formulas": {"x": "{@y}"}})", "@y"},
      {R"({"tables": [{"number": 1, "name": "t"}], "formulas": {"x": "{u.a}"}})", "u"},
      {R"({"sections": [{"name": "Section3", "kind": "details", "objects": [{"name": "Field1", "type": "field", "value": "Mid("}]}]})",
       "Field1"},
      {R"({"sections": [{"name": "Section3", "kind": "nonsense"}]})", "Section3"},
      {R"({"sections": [{"name": "Section6", "kind": "groupHeader", "group": 1}]})", "Section6"},
      {R"({"selection": "Count({t.a}) > 1", "tables": [{"number": 1, "name": "t"}]})", "Count"},
      {R"({"formulas": {"toplam": "1", "Toplam": "2"}})", "twice"},
      {R"({"sections": [{"name": "Section3", "kind": "details", "objects": [{"name": "Subreport1", "type": "subreport", "columns": 0, "report": {}}]}]})",
       "column"},
      {"not json", "JSON"},
  };
  for (const auto& c : cases) {
    db::Status status;
    auto r = Make(c.json, &status);
    EXPECT_FALSE(r) << c.json;
    EXPECT_TRUE(status.message().contains(c.mentions)) << status.message().toStdString();
  }
}

TEST(Engine, CallsOnMembersTheReportLacksFailAndChangeNothing) {
  auto r = Make(kGroupedList);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->SetText("Text999", "x").ok());
  EXPECT_FALSE(r->SetText("Field1", "x").ok());  // not a text object
  EXPECT_FALSE(r->BindSnapshot(Students(), 6).ok());
  EXPECT_FALSE(r->SetParameter("UstDeger", "1").ok());
  EXPECT_FALSE(r->UstKenarBoslugu(-1).ok());
  EXPECT_EQ(r->AltRaporuAc("Subreport1"), nullptr);
  r->BindSnapshot(Students(), 1);
  ASSERT_TRUE(r->UstKenarBoslugu(1000).ok());
  EXPECT_EQ(r->Format().Find("Text19")[0]->rect.top(), 1000);
}

TEST(Engine, UnderlaysSuppressedSectionsAndConditionalColours) {
  auto r = Make(R"J({
    "name": "Frekans1",
    "page": {"margins": {"top": 0, "bottom": 0, "left": 0, "right": 0}},
    "tables": [{"number": 1, "name": "frekans"}],
    "groups": [{"value": "{frekans.Kitap}"}],
    "sections": [
      {"name": "Section2", "kind": "pageHeader", "height": 400, "objects": [
        {"name": "Text1", "type": "text", "text": "Başlık", "width": 2000, "height": 240}]},
      {"name": "Section10", "kind": "pageHeader", "height": 16000, "underlay": true, "objects": [
        {"name": "Box1", "type": "box", "width": 11000, "height": 15000}]},
      {"name": "Section6", "kind": "groupHeader", "group": 1, "height": 300, "objects": [
        {"name": "Field1", "type": "field", "value": "GroupName ({frekans.Kitap})", "width": 2000, "height": 240}]},
      {"name": "Section3", "kind": "details", "height": 300, "suppressIf": "{frekans.SoruNo} = 2", "objects": [
        {"name": "Field2", "type": "field", "value": "{frekans.A}", "width": 500, "height": 240,
         "backColorIf": ["if {frekans.Dogru} = \"A\" then", "Silver", "else", "White"]}]},
      {"name": "Section7", "kind": "groupFooter", "group": 1, "height": 300, "suppress": true, "objects": [
        {"name": "Text9", "type": "text", "text": "gizli", "width": 500, "height": 240}]}]
  })J");
  ASSERT_TRUE(r);
  r->BindSnapshot(Table({"Kitap", "SoruNo", "Dogru", "A"},
                        {{"A", 1, "A", 4}, {"A", 2, "B", 5}, {"B", 1, "C", 6}}),
                  1);
  report::ReportLayout layout = r->Format();
  EXPECT_EQ(layout.Find("Box1")[0]->rect.top(), 400);  // under the header, taking no room
  EXPECT_EQ(layout.Find("Field1")[0]->rect.top(), 400);
  EXPECT_EQ(layout.Texts("Field1"), QStringList({"A", "B"}));
  EXPECT_EQ(layout.Texts("Field2"), QStringList({"4", "6"}));  // question 2 suppressed
  EXPECT_EQ(layout.Find("Field2")[0]->backColor, QColor(192, 192, 192));
  EXPECT_EQ(layout.Find("Field2")[1]->backColor, QColor(Qt::white));
  EXPECT_TRUE(layout.Find("Text9").empty());
  // The underlay is drawn first, so the bands print over it.
  EXPECT_EQ(layout.pages[0].items[1].object, "Box1");
}

}  // namespace

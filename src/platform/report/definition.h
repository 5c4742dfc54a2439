#pragma once
// A report definition as its data file gives it: page, numbered tables and their links,
// parameters, formulas, the record selection, groups, and the sections with their objects.
// Positions and sizes are twips; an object's position is measured from its section's top-left
// corner (for the left edge: from the page's left margin).
#include <QColor>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

#include "platform/db/status.h"

namespace report {

enum class SectionKind {
  ReportHeader,
  PageHeader,
  GroupHeader,
  Details,
  GroupFooter,
  PageFooter,
  ReportFooter,
  // Prints at the top of each page that a band's run-on subreport rows go on to, under the page
  // header and the repeated group headers, formatted for the band's record (a name line).
  RunOnHeader
};
enum class ObjectType { Text, Field, Line, Box, Picture, Chart, Subreport };
enum class Align { Default, Left, Center, Right };

struct FontDef {
  QString family = "Arial";  // as the definition names it; drawn with its Liberation twin
  double size = 10;          // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const FontDef&) const = default;
};

struct ChartBarDef {
  QString label;
  QString value;       // formula text
  QString suppressIf;  // formula text; true: the bar's slot stays empty (no bar, no value)
  QColor color;        // invalid: the chart's own colour for the bar's place
};

// A bar chart: either fixed bars (each a formula, evaluated where the chart's section prints,
// and a bar whose condition holds keeps its place empty),
// or one bar per group instance of `groupLevel` (1 = outermost), the `groupFunction`
// (Average, Count, Maximum, Minimum) of `groupValue` over that group's records. Inside a group
// section of an outer level it shows the inner groups of the current outer group only.
struct ChartDef {
  QString title;
  std::vector<ChartBarDef> bars;
  int groupLevel = 0;
  QString groupFunction = "Average";
  QString groupValue;
  int decimals = 2;
};

struct ReportDefinition;

struct SubreportLinkDef {
  QString parameter;  // the subreport's parameter, set for each record of the main report
  QString value;      // formula text in the main report ("{osmaster.DERNO}")
};

struct ObjectDef {
  QString name;  // member name: Text19, Field104, Picture1, Graph1, Subreport1, Line3, Box1
  ObjectType type = ObjectType::Text;
  int left = 0, top = 0, width = 0, height = 0;
  QString text;   // Text: designed text (SetText replaces it)
  QString value;  // Field: formula text ("{osmaster.Adi}", "{@saydogort}", "RecordNumber")
  FontDef font;
  Align align = Align::Default;
  int decimals = -1;       // numbers: -1 = 0 for whole numbers, 2 otherwise
  bool thousands = false;  // numbers: "." between thousands
  bool suppress = false;
  QString suppressIf, colorIf, backColorIf;  // conditional formulas
  QColor color = Qt::black;
  QColor backColor;    // invalid: transparent
  int lineWidth = 15;  // Line and Box
  QString picture;     // Picture: file, relative to the definition's folder, or ":/..."
  ChartDef chart;
  std::shared_ptr<ReportDefinition> subreport;
  std::vector<SubreportLinkDef> links;
  // Subreport: prints every row instead of being cut at its frame, and its section grows to
  // the subreport's printed bottom (after the section's hooks ran). One that prints nothing
  // adds nothing.
  bool grow = false;
  // Subreport of a details section, group header or footer or the report footer: the rows
  // that its frame (growing: the page) cannot hold go on to the next pages, under the
  // runOnHeader sections; the page they end on holds no other record. Elsewhere it is cut at
  // its frame.
  bool runOn = false;
  // Subreport: its rows fill the frame in this many blocks side by side, the frame's width
  // shared among them: down one block to the frame's bottom, then on at the top of the next.
  int columns = 1;
  // Run-on subreport printed onto a form ("runOnForm" in the file): the rows that run on go on
  // to further forms, each a page on which the band takes its place as on a fresh page; the
  // rows print inside the frame's place there, and of the band only formObjects (the name).
  bool runOnForm = false;
  QStringList formObjects;
  // Text and field: a text wider than its frame prints smaller, by half points down to 5, at
  // the first size that fits (5 points when none does), on the baseline it had.
  bool shrink = false;
};

struct SectionDef {
  QString name;  // Section1 ... as the definition numbers them
  SectionKind kind = SectionKind::Details;
  int group = 0;  // group sections: level, 1 = outermost
  int height = 0;
  bool suppress = false;
  QString suppressIf;
  bool newPageBefore = false;
  bool newPageAfter = false;
  QString newPageAfterIf;
  bool underlay = false;  // prints under the sections that follow and takes no room
  std::vector<ObjectDef> objects;
};

struct FieldBindingDef {
  QString name;
  int position = -1;  // >= 0: read the bound table's column at this position, whatever its name
};

struct TableDef {
  int number = 1;  // 1..6
  QString name;    // alias the formulas use: {osmaster.Adi}
  // Declared fields. Empty: every field of the bound table, by name. A declared field the table
  // lacks reads Null.
  std::vector<FieldBindingDef> fields;
};

// Left outer link: each row of `fromTable` finds the first row of `toTable` whose `toField`
// equals its `fromField`; none gives Null fields. A table that no link reaches (table 1 aside)
// is read from its first row by every record.
struct LinkDef {
  QString fromTable, fromField, toTable, toField;
};

struct GroupDef {
  QString value;  // formula text, usually a field
  // Arrival: a group is a run of equal consecutive values. Ascending/Descending: the records
  // are first gathered by value (stable). With an order function the groups are ordered by
  // that summary of `orderValue`, highest first when `orderDescending`.
  enum class Sort { Arrival, Ascending, Descending } sort = Sort::Arrival;
  QString orderFunction;
  QString orderValue;
  bool orderDescending = true;
  // Summaries over this (outermost) group's field cover the current run only, as the lists
  // grouped by class print them; by default they cover every record of the value.
  bool runSummaries = false;
};

struct ParameterDef {
  QString name;
  QString prompt;
  QString defaultValue;
};

struct PageDef {
  int width = 11906;  // A4 portrait
  int height = 16838;
  int top = 720, bottom = 720, left = 720, right = 720;
};

struct ReportDefinition {
  QString name;
  QString folder;  // where relative picture and subreport files are looked for
  PageDef page;
  std::vector<TableDef> tables;
  std::vector<LinkDef> links;
  std::vector<ParameterDef> parameters;
  std::vector<std::pair<QString, QString>> formulas;  // name, text
  QString selection;
  std::vector<GroupDef> groups;
  std::vector<SectionDef> sections;

  const SectionDef* FindSection(const QString& name) const;
};

// Reads a definition from a JSON file or a Qt resource (":/..."). nullptr and the reason
// (file, JSON position, or the member at fault) in `status` when it cannot be read.
std::shared_ptr<ReportDefinition> LoadDefinition(const QString& path, db::Status* status = nullptr);
std::shared_ptr<ReportDefinition> ParseDefinition(const QByteArray& json, const QString& folder,
                                                  db::Status* status = nullptr);

// The font that draws a definition's font name: Arial, Times New Roman and Courier New map to
// Liberation Sans, Serif and Mono (metric-compatible, with the Turkish letters).
QString DrawingFamily(const QString& family);

}  // namespace report

#pragma once
// Inside of Report, shared by its binding, its first pass and its layout pass.
#include <QHash>
#include <QImage>
#include <set>

#include "platform/report/formula.h"
#include "platform/report/report.h"

namespace report {

struct CompiledObject {
  const ObjectDef* def = nullptr;
  int section = -1;
  NodePtr value, suppressIf, colorIf, backColorIf;
  std::vector<NodePtr> bars, barSuppressIf;
  NodePtr groupValue;
  int groupSummary = -1;
  std::unique_ptr<Report> sub;
  std::vector<NodePtr> linkValues;
  QImage designedPicture;
};

struct CompiledSection {
  const SectionDef* def = nullptr;
  std::vector<int> objects;
  NodePtr suppressIf, newPageAfterIf;
  std::vector<FormatHook> hooks;
};

struct SummaryDef {
  QString function;
  const Node* argument = nullptr;
  const Node* group = nullptr;  // nullptr: over the report
};

struct SummaryResult {
  std::vector<int> instanceOfPos;  // empty: one value for the whole report
  std::vector<QVariant> values;
};

struct Report::Impl {
  std::shared_ptr<const ReportDefinition> def;

  // Compiled definition.
  std::vector<NodePtr> formulas;
  QHash<QString, int> formulaIndex;  // lower-case name
  NodePtr selection;
  std::vector<NodePtr> groupValues, groupOrderValues;
  std::vector<CompiledObject> objects;
  QHash<QString, int> objectIndex;  // lower-case member name
  std::vector<CompiledSection> sections;
  QHash<QString, int> sectionIndex;
  std::vector<SummaryDef> summaries;
  std::vector<Node*> fieldNodes;
  int mainTable = -1;  // index into def->tables of table number 1

  // Settings made by the caller.
  std::vector<std::optional<TableSnapshot>> tables;  // per def->tables entry
  QHash<QString, QString> texts;                     // lower-case object -> text
  QHash<QString, QString> params;                    // lower-case parameter -> value
  std::set<QString> linkedParams;                    // lower-case; fed by the parent report
  int topMargin = -1;

  // First pass.
  bool dataReady = false;
  bool recordsReady = false;
  std::vector<std::vector<int>> linkRow;  // [table][main row] -> row, -1 none
  int mainRows = 0;
  std::vector<int> order;                       // main rows in printing order
  std::vector<std::vector<int>> instance;       // [level][pos]
  std::vector<std::vector<int>> instanceStart;  // [level][instance] -> first pos
  // [level]: every group of the level came as one run (the order keeps its rows together), so
  // a page break before its header starts the whole group on its page.
  std::vector<char> groupsInOneRun;
  std::vector<SummaryResult> summaryResults;

  // A selection "{t.f} = {?p}" (alone or and-ed) reads only the rows whose field has the
  // parameter's key: a subreport per card then costs its own rows, not the whole table.
  const Node* keyedField = nullptr;
  const Node* keyedParameter = nullptr;
  bool keyIndexReady = false;
  QHash<QString, std::vector<int>> rowsByKey;

  // Print-time variables of the current layout pass.
  QHash<QString, QVariant> printVars;

  db::Status Compile();
  db::Status CompileNode(NodePtr& node, const QString& text, const QString& what,
                         bool allowSummaries);
  void PrepareData();
  void PrepareRecords();
  void FindKeyedSelection();
  QVariant ParameterValue(const QString& name) const;
  int GroupLevelOf(const Node& group) const;
  void Invalidate() { recordsReady = false; }
  // Lays the report out into `out`; inside `frame` for a subreport, whose printed height (from
  // the frame's top to the bottom of its last section) it returns, and where each of its
  // printed sections starts in `bandTops` when given.
  int Format(ReportLayout& out, const QRect* frame, int pageNumber,
             std::vector<int>* bandTops = nullptr);
};

// Evaluation in the first pass (one record, no print-time state) or the second (printing
// position, page, variables).
class Ctx : public EvalContext {
 public:
  Ctx(Report::Impl& im, bool print) : im_(im), print_(print) {}
  void SetRow(int row) {
    row_ = row;
    pos_ = -1;
  }
  void SetPos(int pos);
  void SetPage(int page) { page_ = page; }
  int pos() const { return pos_; }
  int row() const { return row_; }

  QVariant FieldValue(const Node& field) override;
  QVariant FormulaValue(const Node& ref) override;
  QVariant ParameterValue(const QString& name) override { return im_.ParameterValue(name); }
  QVariant& Variable(const QString& name, const QString& type) override;
  QVariant SummaryValue(const Node& call) override;
  QVariant PreviousValue(const Node& argument) override;
  QVariant GroupNameValue(const Node& argument) override;
  int RecordNumber() override { return print_ && pos_ >= 0 ? pos_ + 1 : 0; }
  int PageNumber() override { return page_; }

 private:
  struct CacheSlot {
    int pos = -2;
    std::vector<QVariant> values;
    std::vector<char> state;  // 0 not yet, 1 running, 2 done
  };
  CacheSlot& SlotFor(int pos);

  Report::Impl& im_;
  bool print_;
  int row_ = -1;
  int pos_ = -1;
  int page_ = 0;
  int depth_ = 0;
  CacheSlot slots_[2];
  int nextSlot_ = 0;
  QHash<QString, QVariant> scratchVars_;
};

// Text of a value as an object prints it.
QString FormatValue(const QVariant& value, const ObjectDef& object, bool* isNumber = nullptr);
// Key under which values compare equal for links and groups (Turkish case ignored).
QString KeyOf(const QVariant& value);

}  // namespace report

#pragma once
// The report formula language: field, formula and parameter references ({tablo.alan}, {@ad},
// {?ad}), number and text literals, + - * /, comparisons, and, or, not, if-then-else chains,
// statements joined by ";", report variables (numberVar x := ...), and the functions Average,
// Count, Maximum, Minimum (over the report, or over a group when given the group's field),
// Round, Mid, Length, Trim, IsNull, Previous, OnFirstRecord, RecordNumber, PageNumber and
// GroupName. Names of functions, fields and formulas ignore case. A Null operand makes an
// arithmetic or comparison result Null; an "if" whose condition is Null takes its else branch.
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace report {

enum class NodeKind {
  Literal,     // number (double), text, boolean or colour
  Field,       // {table.field}
  FormulaRef,  // {@name}
  Parameter,   // {?name}
  Variable,    // numberVar x / stringVar x / booleanVar x / x: read (declared when missing)
  Assign,      // [numberVar] x := value
  Negate,
  Not,
  Binary,    // op: + - * / = <> < > <= >= and or
  If,        // kids: condition, then, [else]
  Call,      // name: function; kids: arguments
  Special,   // name: RecordNumber, OnFirstRecord, PageNumber
  Sequence,  // statements; the value of the last
};

struct Node {
  NodeKind kind = NodeKind::Literal;
  QString name;   // table, formula, parameter, variable, function or special name
  QString field;  // Field: the field name; Variable/Assign: the declared type ("number"...)
  QString op;     // Binary
  QVariant literal;
  std::vector<std::unique_ptr<Node>> kids;
  // Filled by the report when it compiles its formulas.
  int table = -1;    // Field: index of the report table
  int column = -1;   // Field: column in the bound snapshot, -1 when absent
  int formula = -1;  // FormulaRef: index of the formula
  int summary = -1;  // Call of a summary function: index of its summary
};
using NodePtr = std::unique_ptr<Node>;

// True for Average, Count, Maximum, Minimum (any case).
bool IsSummaryFunction(const QString& name);

// Parses a formula text. nullptr and a message for the developer in `error` when the text
// does not parse. An empty (or blank) text parses to nullptr with an empty error.
NodePtr ParseFormula(const QString& text, QString* error);

// What evaluation asks of the report. The engine implements it for its two passes.
class EvalContext {
 public:
  virtual ~EvalContext() = default;
  virtual QVariant FieldValue(const Node& field) = 0;
  virtual QVariant FormulaValue(const Node& ref) = 0;
  virtual QVariant ParameterValue(const QString& name) = 0;
  virtual QVariant& Variable(const QString& name, const QString& type) = 0;
  virtual QVariant SummaryValue(const Node& call) = 0;
  virtual QVariant PreviousValue(const Node& argument) = 0;
  virtual QVariant GroupNameValue(const Node& argument) = 0;
  virtual int RecordNumber() = 0;
  virtual int PageNumber() = 0;
};

QVariant Evaluate(const Node& node, EvalContext& context);

// Helpers shared with the layout.
bool IsNullValue(const QVariant& v);
bool IsNumberValue(const QVariant& v);
double NumberOf(const QVariant& v);  // 0 for non-numbers
bool IsTrue(const QVariant& v);      // true only for a true boolean or a non-zero number

// Visits every node of a tree, parents first.
template <class F>
void VisitNodes(Node* node, F&& f) {
  if (!node) return;
  f(*node);
  for (auto& kid : node->kids) VisitNodes(kid.get(), f);
}

}  // namespace report

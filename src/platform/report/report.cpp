/*
 * Turns a report definition into compiled formula trees, joins the bound tables, and selects,
 * groups and summarises the records that formatting walks. FromDefinition compiles first;
 * BindSnapshot then supplies the rows, PrepareData resolves columns and links, and PrepareRecords
 * builds the record order, group instances and summary results. Impl holds this shared state
 * behind two flags: dataReady covers columns and links, recordsReady the selection and what
 * follows from it, so a changed parameter repeats just the second stage. Ctx evaluates the trees
 * against that state, either for a plain row or for a print position, where formula results are
 * cached and summaries are available.
 */
#include "platform/report/report.h"

#include <QDateTime>
#include <QHash>
#include <algorithm>
#include <mutex>

#include "platform/report/report_impl.h"

namespace report {
namespace {

struct RegisteredHook {
  QString definition, section;
  FormatHook hook;
};
// A function-local static is created on first use, so a hook can be registered from another file's
// static initialiser, whatever the initialisation order.
std::vector<RegisteredHook>& HookRegistry() {
  static std::vector<RegisteredHook> hooks;
  return hooks;
}

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString Fold(QString s) {
  s.replace(QChar(0x0130), QChar('i'));  // İ
  s.replace(QChar('I'), QChar(0x0131));  // I -> ı
  return s.toLower();
}

// The key a link matches on. Linked texts are codes of fixed-width fields (a group, a student
// number, an exam number): blanks at their end are padding, so "8A " read from a sheet finds
// the "8A" a list stores. Every other character counts.
QString LinkKeyOf(const QVariant& v) {
  // Numbers, dates and nulls have no padding and go straight to KeyOf. For the text "8A " n drops
  // from 3 to 2 and the key becomes "s8a". Blanks at the front stay, since they count in a
  // fixed-width code.
  if (v.typeId() != QMetaType::QString || IsNullValue(v)) return KeyOf(v);
  QString s = v.toString();
  qsizetype n = s.size();
  while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
  s.truncate(n);
  return KeyOf(s);
}

// Tells whether two nodes name the same field or the same formula. Constants and composed
// expressions never match, even when written alike, so a summary that repeats a group's longer
// expression is not recognised here as that group.
bool SameFieldRef(const Node& a, const Node& b) {
  if (a.kind != b.kind) return false;
  if (a.kind == NodeKind::Field) return SameName(a.name, b.name) && SameName(a.field, b.field);
  if (a.kind == NodeKind::FormulaRef) return SameName(a.name, b.name);
  return false;
}

}  // namespace

// Builds the text by which values are compared for links, groups and the keyed selection. The
// prefix keeps kinds apart: the number 5 gives "n5", the text "5" gives "s5". Since every other
// branch adds a prefix, an empty key means null, which PrepareData relies on. Fifteen digits hide
// binary rounding, so 0.1 + 0.2 and 0.3 share "n0.3", and a whole double equals the same integer.
// Date-times are compared to the second.
QString KeyOf(const QVariant& v) {
  if (IsNullValue(v)) return QString();
  if (IsNumberValue(v)) return "n" + QString::number(NumberOf(v), 'g', 15);
  if (v.typeId() == QMetaType::QString) return "s" + Fold(v.toString());
  if (v.typeId() == QMetaType::QDateTime) return "d" + v.toDateTime().toString(Qt::ISODate);
  return "o" + v.toString();
}

// Formats a value as an object shows it. isNumber may be null; otherwise it is cleared first, so
// the early returns leave it false and the number branch alone sets it.
QString FormatValue(const QVariant& v, const ObjectDef& o, bool* isNumber) {
  if (isNumber) *isNumber = false;
  if (IsNullValue(v)) return QString();
  if (IsNumberValue(v)) {
    if (isNumber) *isNumber = true;
    const double x = NumberOf(v);
    int decimals = o.decimals;
    // Negative decimals mean the value decides: integer types and whole doubles get none, other
    // doubles two. So 7.0 is formatted with 0 decimals and 7.5 with 2.
    if (decimals < 0) {
      const bool whole = v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float;
      decimals = (whole || x == std::floor(x)) ? 0 : 2;
    }
    return FormatNumber(x, decimals, o.thousands);
  }
  if (v.typeId() == QMetaType::Bool) return v.toBool() ? "True" : "False";
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date().toString("dd.MM.yyyy");
  if (v.typeId() == QMetaType::QDate) return v.toDate().toString("dd.MM.yyyy");
  return v.toString();
}

// Hooks reach a report while FromDefinition builds it, so one registered here has no effect on
// reports that already exist.
void RegisterFormatHook(const QString& definition, const QString& section, FormatHook hook) {
  HookRegistry().push_back({definition, section, std::move(hook)});
}

// --- Creation and compilation ---------------------------------------------------------------

Report::Report() : impl_(std::make_unique<Impl>()) {}
Report::~Report() = default;

std::unique_ptr<Report> Report::Load(const QString& path, db::Status* status) {
  auto def = LoadDefinition(path, status);
  if (!def) return nullptr;
  return FromDefinition(def, status);
}

// Builds a report that is either fully compiled or not returned at all; the reason goes to status
// when the caller passes one. Subreports come through here too, so registered hooks reach them
// under their own definition's name.
std::unique_ptr<Report> Report::FromDefinition(std::shared_ptr<const ReportDefinition> definition,
                                               db::Status* status) {
  std::unique_ptr<Report> report(new Report());
  report->def_ = definition;
  report->impl_->def = definition;
  report->selectionText_ = definition->selection;
  db::Status compiled = report->impl_->Compile();
  if (status) *status = compiled;
  if (!compiled.ok()) return nullptr;
  // This must follow Compile, because OnFormat looks the section up in the index that Compile
  // fills and drops a hook whose section it cannot find.
  for (const auto& h : HookRegistry()) {
    if (SameName(h.definition, definition->name)) report->OnFormat(h.section, h.hook);
  }
  return report;
}

// Parses one formula and resolves its names to indexes, so evaluation needs no lookup by name. It
// also records raw pointers to nodes in fieldNodes and, for summary calls, in summaries; those
// stay valid while the tree lives, even when its NodePtr is moved. On failure the tree is
// destroyed but the pointers remain, so the caller must discard the report or trim the list, as
// KayitSecimFormulu does. The node can also be empty without an error, which callers test for.
db::Status Report::Impl::CompileNode(NodePtr& node, const QString& text, const QString& what,
                                     bool allowSummaries) {
  QString error;
  node = ParseFormula(text, &error);
  if (!error.isEmpty()) return db::Status::Error(what + ": " + error);
  db::Status status;
  VisitNodes(node.get(), [&](Node& n) {
    // The walk goes on after an error, so this keeps the first message and leaves the remaining
    // nodes alone.
    if (!status.ok()) return;
    if (n.kind == NodeKind::Field) {
      auto it = std::find_if(def->tables.begin(), def->tables.end(),
                             [&](const TableDef& t) { return SameName(t.name, n.name); });
      if (it == def->tables.end()) {
        status = db::Status::Error(what + ": no report table " + n.name);
        return;
      }
      n.table = int(it - def->tables.begin());
      fieldNodes.push_back(&n);
    } else if (n.kind == NodeKind::FormulaRef) {
      auto it = formulaIndex.find(n.name.toLower());
      if (it == formulaIndex.end()) {
        status = db::Status::Error(what + ": no formula @" + n.name);
        return;
      }
      n.formula = it.value();
    } else if (n.kind == NodeKind::Call && IsSummaryFunction(n.name)) {
      // Summaries are computed from the finished selection and grouping, so formulas that decide
      // the selection or the groups may not contain one directly.
      if (!allowSummaries) {
        status = db::Status::Error(what + ": " + n.name + " cannot be used here");
        return;
      }
      n.summary = int(summaries.size());
      summaries.push_back({n.name, n.kids[0].get(), n.kids.size() > 1 ? n.kids[1].get() : nullptr});
    }
  });
  if (!status.ok()) node.reset();
  return status;
}

// Compiles the definition into this object in an order the later steps need: formula names before
// bodies, groups before the charts that use them. Names are stored lower-cased, so two that differ
// just in case count as duplicates. It stops at the first error with the object half filled;
// FromDefinition then drops it.
db::Status Report::Impl::Compile() {
  for (size_t i = 0; i < def->tables.size(); ++i) {
    if (def->tables[i].number == 1) mainTable = int(i);
  }
  tables.assign(def->tables.size(), std::nullopt);
  // All names are indexed before any body is compiled, so a formula may refer to one defined
  // further down.
  for (size_t i = 0; i < def->formulas.size(); ++i) {
    const QString key = def->formulas[i].first.toLower();
    if (formulaIndex.contains(key))
      return db::Status::Error("formula name used twice: @" + def->formulas[i].first);
    formulaIndex.insert(key, int(i));
  }
  formulas.resize(def->formulas.size());
  for (size_t i = 0; i < def->formulas.size(); ++i) {
    db::Status s = CompileNode(formulas[i], def->formulas[i].second,
                               "formula @" + def->formulas[i].first, true);
    if (!s.ok()) return s;
  }
  db::Status s = CompileNode(selection, def->selection, "record selection", false);
  if (!s.ok()) return s;
  groupValues.resize(def->groups.size());
  groupOrderValues.resize(def->groups.size());
  for (size_t g = 0; g < def->groups.size(); ++g) {
    s = CompileNode(groupValues[g], def->groups[g].value, QString("group %1").arg(g + 1), false);
    if (!s.ok()) return s;
    s = CompileNode(groupOrderValues[g], def->groups[g].orderValue,
                    QString("group %1 order").arg(g + 1), false);
    if (!s.ok()) return s;
  }
  for (const auto& section : def->sections) {
    CompiledSection cs;
    cs.def = &section;
    // The section is appended after its objects are compiled, so the present size is already the
    // index it will get. The objects store this number.
    const int sectionNo = int(sections.size());
    s = CompileNode(cs.suppressIf, section.suppressIf, section.name + " suppressIf", true);
    if (!s.ok()) return s;
    s = CompileNode(cs.newPageAfterIf, section.newPageAfterIf, section.name + " newPageAfterIf",
                    true);
    if (!s.ok()) return s;
    for (const auto& obj : section.objects) {
      if (objectIndex.contains(obj.name.toLower())) {
        return db::Status::Error("object name used twice: " + obj.name);
      }
      CompiledObject co;
      co.def = &obj;
      co.section = sectionNo;
      const QString what = obj.name;
      if (obj.type == ObjectType::Field) {
        s = CompileNode(co.value, obj.value, what, true);
        if (!s.ok()) return s;
      }
      for (auto [node, text] :
           {std::pair{&co.suppressIf, &obj.suppressIf}, std::pair{&co.colorIf, &obj.colorIf},
            std::pair{&co.backColorIf, &obj.backColorIf}}) {
        s = CompileNode(*node, *text, what + " condition", true);
        if (!s.ok()) return s;
      }
      if (obj.type == ObjectType::Chart) {
        // bars and barSuppressIf run parallel to the definition's bars, so each bar adds one entry
        // to both, even when its condition is empty.
        for (const auto& bar : obj.chart.bars) {
          NodePtr n;
          s = CompileNode(n, bar.value, what + " bar " + bar.label, true);
          if (!s.ok()) return s;
          co.bars.push_back(std::move(n));
          s = CompileNode(n, bar.suppressIf, what + " bar " + bar.label + " condition", true);
          if (!s.ok()) return s;
          co.barSuppressIf.push_back(std::move(n));
        }
        // Group levels count from 1, with 0 for a chart without groups: level 1 uses
        // groupValues[0].
        if (obj.chart.groupLevel > 0) {
          if (obj.chart.groupLevel > int(def->groups.size()) ||
              !IsSummaryFunction(obj.chart.groupFunction)) {
            return db::Status::Error(what + ": chart names no group or no summary function");
          }
          s = CompileNode(co.groupValue, obj.chart.groupValue, what + " group value", false);
          if (!s.ok()) return s;
          if (!co.groupValue) return db::Status::Error(what + ": chart without a group value");
          co.groupSummary = int(summaries.size());
          // The chart's grouped values are computed as one more summary. It holds the group's own
          // node, which GroupLevelOf recognises by its address, so this works for groups on
          // composed expressions too. Moving co into objects later does not move the node it owns.
          summaries.push_back({obj.chart.groupFunction, co.groupValue.get(),
                               groupValues[size_t(obj.chart.groupLevel - 1)].get()});
        }
      }
      if (obj.type == ObjectType::Picture && !obj.picture.isEmpty()) {
        QString file = obj.picture;
        // Paths that begin with ":/" are Qt resources and those with "/" are absolute; others are
        // taken relative to the definition's folder.
        if (!file.startsWith(":/") && !file.startsWith('/')) file = def->folder + "/" + file;
        co.designedPicture = QImage(file);
      }
      if (obj.type == ObjectType::Subreport) {
        co.sub = Report::FromDefinition(obj.subreport, &s);
        if (!co.sub) return db::Status::Error(what + ": " + s.message());
        for (const auto& link : obj.links) {
          NodePtr n;
          s = CompileNode(n, link.value, what + " link", true);
          if (!s.ok()) return s;
          co.linkValues.push_back(std::move(n));
          // Marks the parameter as supplied by the link, so the subreport's UnsetParameters does
          // not list it.
          co.sub->impl_->linkedParams.insert(link.parameter.toLower());
        }
      }
      // The index is taken before the push_back, while the size still equals the new object's
      // position.
      objectIndex.insert(obj.name.toLower(), int(objects.size()));
      cs.objects.push_back(int(objects.size()));
      objects.push_back(std::move(co));
    }
    if (sectionIndex.contains(section.name.toLower())) {
      return db::Status::Error("section name used twice: " + section.name);
    }
    sectionIndex.insert(section.name.toLower(), sectionNo);
    sections.push_back(std::move(cs));
  }
  return db::Status::Ok();
}

// --- Calls of the previews ------------------------------------------------------------------

db::Status Report::BindSnapshot(TableSnapshot snapshot, int table) {
  // Finds the table by its declared number, not by its place in the list. New rows outdate
  // columns, links and records alike, so both flags are cleared.
  for (size_t i = 0; i < def_->tables.size(); ++i) {
    if (def_->tables[i].number == table) {
      impl_->tables[i] = std::move(snapshot);
      impl_->dataReady = false;
      impl_->recordsReady = false;
      return db::Status::Ok();
    }
  }
  return db::Status::Error(QString("report %1 has no table %2").arg(def_->name).arg(table));
}

// Returns a subreport still owned by this report, so the pointer must not outlive it. It is null
// for an unknown name and for an object that is no subreport.
Report* Report::AltRaporuAc(const QString& subreportObject) {
  auto it = impl_->objectIndex.find(subreportObject.toLower());
  if (it == impl_->objectIndex.end()) return nullptr;
  return impl_->objects[size_t(it.value())].sub.get();
}

void Report::VeriyiTazele() {
  impl_->dataReady = false;
  impl_->recordsReady = false;
}

void Report::KayitlariOku() {
  impl_->PrepareData();
  impl_->PrepareRecords();
}

db::Status Report::SetText(const QString& textObject, const QString& text) {
  auto it = impl_->objectIndex.find(textObject.toLower());
  if (it == impl_->objectIndex.end() ||
      impl_->objects[size_t(it.value())].def->type != ObjectType::Text) {
    return db::Status::Error(
        QString("report %1 has no text object %2").arg(def_->name, textObject));
  }
  impl_->texts.insert(textObject.toLower(), text);
  return db::Status::Ok();
}

// Replaces the selection as a whole or not at all: until the new formula compiles, the old tree,
// its text and the prepared records stay in use.
db::Status Report::KayitSecimFormulu(const QString& formula) {
  NodePtr node;
  // Compiling registers nothing for a selection: summaries are refused there.
  const size_t fieldsBefore = impl_->fieldNodes.size();
  db::Status s = impl_->CompileNode(node, formula, "record selection", false);
  if (!s.ok()) {
    // CompileNode may have listed nodes of the tree it then destroyed. Cutting back to the former
    // size keeps PrepareData from following dangling pointers.
    impl_->fieldNodes.resize(fieldsBefore);
    return s;
  }
  // The old tree's field nodes are dropped from the resolution list with it.
  if (impl_->selection) {
    std::vector<Node*> old;
    VisitNodes(impl_->selection.get(), [&](Node& n) { old.push_back(&n); });
    std::erase_if(impl_->fieldNodes,
                  [&](Node* n) { return std::find(old.begin(), old.end(), n) != old.end(); });
  }
  impl_->selection = std::move(node);
  selectionText_ = formula;
  // Clearing this also makes PrepareData discard rowsByKey, which was built on the old selection's
  // field.
  impl_->dataReady = false;  // the new field nodes need their columns
  impl_->recordsReady = false;
  return db::Status::Ok();
}

// Accepts 0 up to one twip less than the page height and leaves the former margin when it refuses.
db::Status Report::UstKenarBoslugu(int twips) {
  if (twips < 0 || twips >= def_->page.height)
    return db::Status::Error("top margin out of the page");
  impl_->topMargin = twips;
  return db::Status::Ok();
}

db::Status Report::SetParameter(const QString& name, const QString& value) {
  for (const auto& p : def_->parameters) {
    if (SameName(p.name, name)) {
      impl_->params.insert(name.toLower(), value);
      // Just the records depend on a parameter. Keeping dataReady also keeps the index in
      // rowsByKey, so the next value of a keyed selection is a lookup and not a pass over the
      // table.
      impl_->recordsReady = false;
      return db::Status::Ok();
    }
  }
  return db::Status::Error(QString("report %1 has no parameter %2").arg(def_->name, name));
}

// A parameter with a default is still listed while nobody has set it; ParameterValue falls back to
// that default.
std::vector<ParameterDef> Report::UnsetParameters() const {
  std::vector<ParameterDef> unset;
  for (const auto& p : def_->parameters) {
    const QString key = p.name.toLower();
    if (!impl_->params.contains(key) && !impl_->linkedParams.count(key)) unset.push_back(p);
  }
  return unset;
}

// Hooks for one section add up in the order they arrive. An unknown section name is ignored
// without an error.
void Report::OnFormat(const QString& section, FormatHook hook) {
  auto it = impl_->sectionIndex.find(section.toLower());
  if (it != impl_->sectionIndex.end())
    impl_->sections[size_t(it.value())].hooks.push_back(std::move(hook));
}

int Report::SelectedCount() {
  impl_->PrepareData();
  impl_->PrepareRecords();
  return int(impl_->order.size());
}

ReportLayout Report::Format() {
  ReportLayout out;
  out.pageWidth = def_->page.width;
  out.pageHeight = def_->page.height;
  impl_->Format(out, nullptr, 0);
  return out;
}

// A value set by the caller wins over the declared default; an undeclared name gives a null value.
QVariant Report::Impl::ParameterValue(const QString& name) const {
  auto it = params.find(name.toLower());
  if (it != params.end()) return it.value();
  for (const auto& p : def->parameters) {
    if (SameName(p.name, name)) return p.defaultValue;
  }
  return QVariant();
}

// Matches by node address first, then by field or formula name, and gives the outermost level that
// fits. -1 means the summary's field is no group of this report.
int Report::Impl::GroupLevelOf(const Node& group) const {
  for (size_t g = 0; g < groupValues.size(); ++g) {
    if (groupValues[g].get() == &group || (groupValues[g] && SameFieldRef(*groupValues[g], group)))
      return int(g);
  }
  return -1;
}

// --- First pass -----------------------------------------------------------------------------

void Report::Impl::PrepareData() {
  if (dataReady) return;
  // Columns: a declared position wins; otherwise the name, case ignored.
  for (Node* n : fieldNodes) {
    // Reset first, because a table may have been rebound with other columns, and a table without a
    // snapshot must leave its fields unresolved. FieldValue gives null for column -1.
    n->column = -1;
    const auto& snapshot = tables[size_t(n->table)];
    if (!snapshot) continue;
    const TableDef& t = def->tables[size_t(n->table)];
    auto declared = std::find_if(t.fields.begin(), t.fields.end(), [&](const FieldBindingDef& f) {
      return SameName(f.name, n->field);
    });
    if (declared != t.fields.end() && declared->position >= 0) {
      n->column = declared->position < snapshot->fields.size() ? declared->position : -1;
    } else {
      n->column = snapshot->FieldIndex(n->field);
    }
  }
  mainRows =
      (mainTable >= 0 && tables[size_t(mainTable)]) ? tables[size_t(mainTable)]->RowCount() : 0;
  linkRow.assign(tables.size(), std::vector<int>());
  std::vector<bool> reached(tables.size(), false);
  if (mainTable >= 0) {
    reached[size_t(mainTable)] = true;
    linkRow[size_t(mainTable)].resize(size_t(mainRows));
    // The main table maps to itself, which lets the link loop treat it like any other source.
    for (int r = 0; r < mainRows; ++r) linkRow[size_t(mainTable)][size_t(r)] = r;
  }
  auto tableOf = [&](const QString& name) {
    for (size_t i = 0; i < def->tables.size(); ++i) {
      if (SameName(def->tables[i].name, name)) return int(i);
    }
    return -1;
  };
  auto columnOf = [&](int table, const QString& field) {
    if (!tables[size_t(table)]) return -1;
    const TableDef& t = def->tables[size_t(table)];
    for (const auto& f : t.fields) {
      if (SameName(f.name, field) && f.position >= 0) return f.position;
    }
    return tables[size_t(table)]->FieldIndex(field);
  };
  // Links in chains: a link waits until its source table is reached.
  std::vector<bool> done(def->links.size(), false);
  // Passes repeat until one adds no table. With A as main table and the links listed as B to C,
  // then A to B, the first pass skips B to C and joins B, and the second joins C. A table already
  // reached is not joined again, so circular links end and the first usable link to a table wins.
  for (bool progress = true; progress;) {
    progress = false;
    for (size_t l = 0; l < def->links.size(); ++l) {
      if (done[l]) continue;
      const LinkDef& link = def->links[l];
      const int from = tableOf(link.fromTable), to = tableOf(link.toTable);
      if (from < 0 || to < 0 || !reached[size_t(from)] || reached[size_t(to)]) continue;
      done[l] = progress = true;
      // Set before the data is checked: a linked table with missing rows or columns keeps -1
      // throughout and must not fall to the first-row rule for unlinked tables below.
      reached[size_t(to)] = true;
      std::vector<int>& rows = linkRow[size_t(to)];
      rows.assign(size_t(mainRows), -1);
      const int fromColumn = columnOf(from, link.fromField);
      const int toColumn = columnOf(to, link.toField);
      if (!tables[size_t(to)] || !tables[size_t(from)] || fromColumn < 0 || toColumn < 0) continue;
      QHash<QString, int> firstRow;
      const TableSnapshot& target = *tables[size_t(to)];
      for (int r = 0; r < target.RowCount(); ++r) {
        QString key = LinkKeyOf(target.Value(r, toColumn));
        // Of several target rows with the same key the first is kept. Null keys are left out on
        // both sides, so null never joins null.
        if (!key.isEmpty() && !firstRow.contains(key)) firstRow.insert(key, r);
      }
      const TableSnapshot& source = *tables[size_t(from)];
      for (int r = 0; r < mainRows; ++r) {
        const int sourceRow = linkRow[size_t(from)][size_t(r)];
        if (sourceRow < 0) continue;
        QString key = LinkKeyOf(source.Value(sourceRow, fromColumn));
        if (!key.isEmpty()) rows[size_t(r)] = firstRow.value(key, -1);
      }
    }
  }
  // Tables no link reaches are read from their first row, never joined.
  for (size_t t = 0; t < tables.size(); ++t) {
    if (reached[t]) continue;
    const int row = (tables[t] && tables[t]->RowCount() > 0) ? 0 : -1;
    linkRow[t].assign(size_t(mainRows), row);
  }
  // Row numbers and columns may have changed, so the index over the main rows must be rebuilt
  // before its next use.
  keyIndexReady = false;
  dataReady = true;
  recordsReady = false;
}

namespace {

// Gathers one group's values for a summary. Nulls are skipped, so an average over 4, null and 8 is
// 12 / 2 = 6.
struct Accumulator {
  int count = 0;
  double sum = 0;
  QVariant max, min;
  void Add(const QVariant& v) {
    if (IsNullValue(v)) return;
    ++count;
    if (IsNumberValue(v)) sum += NumberOf(v);
    // Two numbers compare by value, so 9 is below 10; any other pair compares as text.
    auto less = [](const QVariant& a, const QVariant& b) {
      if (IsNumberValue(a) && IsNumberValue(b)) return NumberOf(a) < NumberOf(b);
      return a.toString() < b.toString();
    };
    if (!max.isValid() || less(max, v)) max = v;
    if (!min.isValid() || less(v, min)) min = v;
  }
  QVariant Result(const QString& function) const {
    // Count comes before the empty check because a group without values counts 0, while the other
    // functions have no result there and give null.
    if (function.compare("Count", Qt::CaseInsensitive) == 0) return double(count);
    if (count == 0) return QVariant();
    if (function.compare("Average", Qt::CaseInsensitive) == 0) return sum / count;
    if (function.compare("Maximum", Qt::CaseInsensitive) == 0)
      return IsNumberValue(max) ? QVariant(NumberOf(max)) : max;
    return IsNumberValue(min) ? QVariant(NumberOf(min)) : min;
  }
};

// Orders group values with null before everything else: null against a value gives 0 - 1 = -1, two
// nulls give 0. A descending sort therefore puts null last.
int CompareKeysFor(const QVariant& a, const QVariant& b) {
  if (IsNullValue(a) || IsNullValue(b)) return int(!IsNullValue(a)) - int(!IsNullValue(b));
  if (IsNumberValue(a) && IsNumberValue(b)) {
    return NumberOf(a) < NumberOf(b) ? -1 : (NumberOf(a) > NumberOf(b) ? 1 : 0);
  }
  return QString::localeAwareCompare(a.toString(), b.toString());
}

}  // namespace

// Looks for a comparison of a field with a parameter that must hold for a record to be selected,
// so PrepareRecords can look the rows up. It descends through "and" alone: under "or" a record
// could pass without this comparison. The first match in reading order is used, and the parameter
// may stand on either side.
void Report::Impl::FindKeyedSelection() {
  keyedField = keyedParameter = nullptr;
  std::function<void(const Node*)> find = [&](const Node* n) {
    if (!n || keyedField || n->kind != NodeKind::Binary) return;
    if (n->op == "and") {
      find(n->kids[0].get());
      find(n->kids[1].get());
    } else if (n->op == "=") {
      const Node* a = n->kids[0].get();
      const Node* b = n->kids[1].get();
      if (a->kind == NodeKind::Parameter) std::swap(a, b);
      if (a->kind == NodeKind::Field && b->kind == NodeKind::Parameter) {
        keyedField = a;
        keyedParameter = b;
      }
    }
  };
  find(selection.get());
}

// Builds order, the selected main rows in print order, then the group instances and summary
// results that are indexed by positions in it. All of it uses a non-print context, so the print
// variables are untouched and summary calls inside formulas give null here.
void Report::Impl::PrepareRecords() {
  if (recordsReady) return;
  PrepareData();
  Ctx rec(*this, false);
  order.clear();
  std::vector<int> candidates;
  const std::vector<int>* rowsToTest = nullptr;
  FindKeyedSelection();
  if (keyedField) {
    // The index is built once per data load and serves later parameter values. For a subreport run
    // again with another link value, this replaces a scan of the whole table.
    if (!keyIndexReady) {
      rowsByKey.clear();
      for (int r = 0; r < mainRows; ++r) {
        rec.SetRow(r);
        rowsByKey[KeyOf(Evaluate(*keyedField, rec))].push_back(r);
      }
      keyIndexReady = true;
    }
    // A key that no row has leaves candidates empty, so nothing is selected.
    auto it = rowsByKey.constFind(KeyOf(ParameterValue(keyedParameter->name)));
    rowsToTest = it == rowsByKey.constEnd() ? &candidates : &it.value();
  } else {
    candidates.resize(size_t(mainRows));
    for (int r = 0; r < mainRows; ++r) candidates[size_t(r)] = r;
    rowsToTest = &candidates;
  }
  for (int r : *rowsToTest) {
    // The whole selection is tested even on rows found by key, since the lookup covers just one of
    // its conditions. A null result rejects the record.
    if (selection) {
      rec.SetRow(r);
      QVariant keep = Evaluate(*selection, rec);
      if (IsNullValue(keep) || !IsTrue(keep)) continue;
    }
    order.push_back(r);
  }

  // Groups: runs in arrival order, unless a level gathers (sorts) its values or orders its
  // groups by a summary. Inner levels are arranged within each outer group.
  const int levels = int(groupValues.size());
  auto valueAt = [&](const Node* node, int row) {
    if (!node) return QVariant();
    rec.SetRow(row);
    return Evaluate(*node, rec);
  };
  // Rewrites rows in group order for this level, then does the same inside each bucket for the
  // next. Rows of one bucket keep their relative order unless a deeper level moves them.
  std::function<void(std::vector<int>&, int)> arrange = [&](std::vector<int>& rows, int level) {
    if (level >= levels || rows.empty()) return;
    const GroupDef& g = def->groups[size_t(level)];
    struct Bucket {
      QVariant key;
      std::vector<int> rows;
      double order = 0;
    };
    std::vector<Bucket> buckets;
    // With the keys A, A, B, A, arrival order makes three buckets: A, B and A again. Gathering
    // makes two, with the last row joined to the first A, because groups must be whole before they
    // can be sorted or ranked.
    const bool gather = g.sort != GroupDef::Sort::Arrival || !g.orderFunction.isEmpty();
    QHash<QString, int> bucketOf;
    QString lastKey;
    for (int row : rows) {
      QVariant v = valueAt(groupValues[size_t(level)].get(), row);
      QString key = KeyOf(v);
      if (gather) {
        auto it = bucketOf.find(key);
        if (it == bucketOf.end()) {
          it = bucketOf.insert(key, int(buckets.size()));
          buckets.push_back({v, {}, 0});
        }
        buckets[size_t(it.value())].rows.push_back(row);
      } else {
        if (buckets.empty() || key != lastKey) buckets.push_back({v, {}, 0});
        buckets.back().rows.push_back(row);
        lastKey = key;
      }
    }
    if (g.sort != GroupDef::Sort::Arrival) {
      const bool descending = g.sort == GroupDef::Sort::Descending;
      std::stable_sort(buckets.begin(), buckets.end(), [&](const Bucket& a, const Bucket& b) {
        int c = CompareKeysFor(a.key, b.key);
        return descending ? c > 0 : c < 0;
      });
    }
    if (!g.orderFunction.isEmpty() && groupOrderValues[size_t(level)]) {
      for (auto& b : buckets) {
        Accumulator acc;
        for (int row : b.rows) acc.Add(valueAt(groupOrderValues[size_t(level)].get(), row));
        QVariant result = acc.Result(g.orderFunction);
        // A group whose summary is null ranks below ordinary values: first in ascending order,
        // last in descending.
        b.order = IsNullValue(result) ? -1e300 : NumberOf(result);
      }
      // This runs after the sort by value and is stable, so groups with equal summaries stay in
      // value order, or in order of first arrival if there was no such sort.
      std::stable_sort(buckets.begin(), buckets.end(), [&](const Bucket& a, const Bucket& b) {
        return g.orderDescending ? a.order > b.order : a.order < b.order;
      });
    }
    rows.clear();
    for (auto& b : buckets) {
      arrange(b.rows, level + 1);
      rows.insert(rows.end(), b.rows.begin(), b.rows.end());
    }
  };
  arrange(order, 0);

  // Group instances: a new one wherever this level's or an outer level's value changes.
  const int n = int(order.size());
  instance.assign(size_t(levels), std::vector<int>(size_t(n), 0));
  instanceStart.assign(size_t(levels), std::vector<int>());
  std::vector<QString> previousKeys(static_cast<size_t>(levels));
  groupsInOneRun.assign(size_t(levels), 1);
  std::vector<std::set<QString>> seen(static_cast<size_t>(levels));
  for (int pos = 0; pos < n; ++pos) {
    // Once set at an outer level, the flag stays set for the inner ones, so an outer change starts
    // new inner groups even when their value repeats. For the pairs A/1, A/2, B/2 the outer
    // instances are 0, 0, 1 and the inner ones 0, 1, 2.
    bool changed = pos == 0;
    QString path;  // this level's key under its outer groups' keys
    for (int level = 0; level < levels; ++level) {
      QString key = KeyOf(valueAt(groupValues[size_t(level)].get(), order[size_t(pos)]));
      if (key != previousKeys[size_t(level)]) changed = true;
      previousKeys[size_t(level)] = key;
      // The separator keeps the joined keys distinct, and the outer keys in front let an inner
      // value recur under another outer group without counting as a split.
      path += QChar(0x1f) + key;
      if (changed) {
        instanceStart[size_t(level)].push_back(pos);
        // A value met again after another: the order splits the group into runs.
        if (!seen[size_t(level)].insert(path).second) groupsInOneRun[size_t(level)] = 0;
      }
      instance[size_t(level)][size_t(pos)] = int(instanceStart[size_t(level)].size()) - 1;
    }
  }

  // Summaries over the selected records, in one walk each.
  summaryResults.assign(summaries.size(), SummaryResult());
  for (size_t s = 0; s < summaries.size(); ++s) {
    const SummaryDef& sum = summaries[s];
    SummaryResult& result = summaryResults[s];
    std::vector<Accumulator> acc;
    if (sum.group) {
      const int level = GroupLevelOf(*sum.group);
      // Level 0 takes this branch just when its definition asks for runs. With the values A, B, A,
      // counting by run gives 1, 1, 1, and counting by value gives 2 for A and 1 for B.
      if (level > 0 || (level == 0 && def->groups[0].runSummaries)) {
        // An inner group: its instances within each outer group; or the outer group's runs.
        result.instanceOfPos = instance[size_t(level)];
      } else {
        // The outer group, or a field that is no group: one instance per value, over every
        // selected record. In arrival order a group comes in runs (cards sorted by name meet a
        // class many times), and its count or average is still the whole class's.
        result.instanceOfPos.assign(size_t(n), 0);
        QHash<QString, int> instances;
        for (int pos = 0; pos < n; ++pos) {
          const QString key = KeyOf(valueAt(sum.group, order[size_t(pos)]));
          auto it = instances.constFind(key);
          if (it == instances.cend()) it = instances.insert(key, int(instances.size()));
          result.instanceOfPos[size_t(pos)] = *it;
        }
      }
      // Instance numbers have no gaps, so the highest plus one is the number of accumulators. No
      // records means none, and max_element must not be dereferenced on an empty range.
      const int count = result.instanceOfPos.empty()
                            ? 0
                            : *std::max_element(result.instanceOfPos.begin(), result.instanceOfPos.end()) + 1;
      acc.resize(size_t(count));
      for (int pos = 0; pos < n; ++pos) {
        acc[size_t(result.instanceOfPos[size_t(pos)])].Add(
            valueAt(sum.argument, order[size_t(pos)]));
      }
    } else {
      acc.resize(1);
      for (int pos = 0; pos < n; ++pos) acc[0].Add(valueAt(sum.argument, order[size_t(pos)]));
    }
    for (const auto& a : acc) result.values.push_back(a.Result(sum.function));
  }
  recordsReady = true;
}

// --- Evaluation context ---------------------------------------------------------------------

void Ctx::SetPos(int pos) {
  pos_ = pos;
  row_ = (pos >= 0 && pos < int(im_.order.size())) ? im_.order[size_t(pos)] : -1;
}

// Finds the formula cache of a print position, or takes over the two slots in turn and clears the
// one taken, so results of the former record cannot show up under the new one.
Ctx::CacheSlot& Ctx::SlotFor(int pos) {
  for (auto& slot : slots_) {
    if (slot.pos == pos) return slot;
  }
  // Two positions are kept: a page footer of the last record may be formatted between the
  // page header and the body of the next one without evaluating its formulas twice.
  CacheSlot& slot = slots_[nextSlot_];
  nextSlot_ = 1 - nextSlot_;
  slot.pos = pos;
  slot.values.assign(im_.formulas.size(), QVariant());
  slot.state.assign(im_.formulas.size(), 0);
  return slot;
}

// Reads a field through linkRow: row_ is a main row, which is translated to the row joined to it
// in the field's own table. Fields without a row, column or snapshot are null.
QVariant Ctx::FieldValue(const Node& field) {
  if (row_ < 0 || field.table < 0 || field.column < 0) return QVariant();
  const auto& snapshot = im_.tables[size_t(field.table)];
  if (!snapshot) return QVariant();
  const auto& rows = im_.linkRow[size_t(field.table)];
  if (size_t(row_) >= rows.size()) return QVariant();
  return snapshot->Value(rows[size_t(row_)], field.column);
}

// While printing, each formula has a state in the slot: 0 not evaluated, 1 in progress, 2 stored.
// Meeting state 1 means the formula has come back to itself, and null ends the loop. Caching is
// more than speed: print variables outlive the record, so a formula that adds to one must not run
// again for the same position. Outside printing nothing is cached, and the depth limit ends such
// loops.
QVariant Ctx::FormulaValue(const Node& ref) {
  const Node* body = im_.formulas[size_t(ref.formula)].get();
  if (!body) return QVariant();
  if (!print_) {
    if (depth_ > 64) return QVariant();  // a formula that refers to itself
    ++depth_;
    QVariant v = Evaluate(*body, *this);
    --depth_;
    return v;
  }
  CacheSlot& slot = SlotFor(pos_);
  char& state = slot.state[size_t(ref.formula)];
  if (state == 2) return slot.values[size_t(ref.formula)];
  if (state == 1) return QVariant();
  state = 1;
  QVariant v = Evaluate(*body, *this);
  CacheSlot& after = SlotFor(pos_);  // same slot; re-fetched for clarity after recursion
  after.values[size_t(ref.formula)] = v;
  after.state[size_t(ref.formula)] = 2;
  return v;
}

// Creates a variable on first use with its type's start value; types other than string and boolean
// start as the number 0. Print variables live in Impl and carry over between records, while other
// contexts use their own scratch set. The reference points into a hash, so a later call that
// inserts a variable may invalidate it.
QVariant& Ctx::Variable(const QString& name, const QString& type) {
  QHash<QString, QVariant>& vars = print_ ? im_.printVars : scratchVars_;
  const QString key = name.toLower();
  auto it = vars.find(key);
  if (it == vars.end()) {
    QVariant initial = type == "string"    ? QVariant(QString())
                       : type == "boolean" ? QVariant(false)
                                           : QVariant(0.0);
    it = vars.insert(key, initial);
  }
  return it.value();
}

QVariant Ctx::SummaryValue(const Node& call) {
  if (!print_ || call.summary < 0 || size_t(call.summary) >= im_.summaryResults.size())
    return QVariant();
  const SummaryResult& r = im_.summaryResults[size_t(call.summary)];
  // Without positions there is either one value for the whole report or, when no record was
  // selected, none at all.
  if (r.instanceOfPos.empty()) return r.values.empty() ? QVariant() : r.values[0];
  if (pos_ < 0 || size_t(pos_) >= r.instanceOfPos.size()) return QVariant();
  return r.values[size_t(r.instanceOfPos[size_t(pos_)])];
}

// Evaluates the argument for the record before this one in print order, null for the first. The
// separate non-print context keeps that evaluation away from the print variables and the cached
// formulas of the current record.
QVariant Ctx::PreviousValue(const Node& argument) {
  if (!print_ || pos_ <= 0) return QVariant();
  Ctx previous(im_, false);
  previous.SetRow(im_.order[size_t(pos_ - 1)]);
  return Evaluate(argument, previous);
}

// Gives the group's value as text, formatted with the settings of a default object rather than
// those of the object that shows it; null stays null.
QVariant Ctx::GroupNameValue(const Node& argument) {
  QVariant v = Evaluate(argument, *this);
  ObjectDef plain;
  return IsNullValue(v) ? QVariant() : QVariant(FormatValue(v, plain));
}

}  // namespace report

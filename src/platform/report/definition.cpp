/*
 * Builds the ReportDefinition tree from JSON. LoadDefinition reads the bytes and settles the
 * folder, ParseDefinition checks that they hold a JSON object, and ReadDefinition fills page,
 * tables, links, parameters, formulas, groups and sections in that order. Groups must come before
 * sections, because a group section's level is checked against them. ReadObject calls
 * ReadDefinition again for a subreport, so definitions nest. Members that are absent or of the
 * wrong JSON type mostly take defaults; a broken rule stops the reading, and the Reader passed
 * along carries the reason up to the caller's status.
 */
#include "platform/report/definition.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace report {
namespace {

// Collects the reason for a failure. The first message wins, so an outer caller cannot overwrite
// the cause found deeper down, and Fail returns false so that a bool reader can report and leave
// in one statement. While sections are read, where holds the section's name and is put before the
// message.
struct Reader {
  QString error;
  QString where;

  bool Fail(const QString& what) {
    if (error.isEmpty()) error = where.isEmpty() ? what : where + ": " + what;
    return false;
  }
};

// Only a JSON number counts: a quoted "120" gives the fallback.
int Int(const QJsonObject& o, const char* key, int fallback) {
  QJsonValue v = o.value(QLatin1String(key));
  return v.isDouble() ? v.toInt() : fallback;
}
// An array is joined with line feeds, and an element that is no string becomes an empty line. A
// string that is present but empty is returned as it is, not replaced by the fallback.
QString Str(const QJsonObject& o, const char* key, const QString& fallback = QString()) {
  QJsonValue v = o.value(QLatin1String(key));
  if (v.isArray()) {  // a formula written line by line
    QStringList lines;
    for (const auto& line : v.toArray()) lines << line.toString();
    return lines.join('\n');
  }
  return v.isString() ? v.toString() : fallback;
}
bool Bool(const QJsonObject& o, const char* key, bool fallback = false) {
  QJsonValue v = o.value(QLatin1String(key));
  return v.isBool() ? v.toBool() : fallback;
}

// The font passed in is the base, and only the members given in the JSON change it. With a base of
// Arial 10, {"bold": true} gives Arial 10 bold. This is how an object inherits from its section
// and a section from the report.
FontDef ReadFont(const QJsonObject& o, FontDef font) {
  font.family = Str(o, "name", font.family);
  if (o.value("size").isDouble()) font.size = o.value("size").toDouble();
  font.bold = Bool(o, "bold", font.bold);
  font.italic = Bool(o, "italic", font.italic);
  font.underline = Bool(o, "underline", font.underline);
  return font;
}

QColor ReadColour(const QString& text, QColor fallback) {
  if (text.isEmpty()) return fallback;
  if (text.startsWith("&H", Qt::CaseInsensitive)) {  // &HBBGGRR as the window designs write it
    bool ok = false;
    unsigned v = text.mid(2).toUInt(&ok, 16);
    // The lowest byte is red: &HFF8000 gives red 0, green 128, blue 255.
    if (ok) return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
  }
  // Names and #RRGGBB come here, and so does an &H text whose digits did not parse; what QColor
  // does not know ends as the fallback.
  QColor c(text);
  return c.isValid() ? c : fallback;
}

// The match is exact, case included. On false, kind is left untouched.
bool ReadSectionKind(const QString& s, SectionKind* kind) {
  static const struct {
    const char* name;
    SectionKind kind;
  } kKinds[] = {
      {"reportHeader", SectionKind::ReportHeader}, {"pageHeader", SectionKind::PageHeader},
      {"groupHeader", SectionKind::GroupHeader},   {"details", SectionKind::Details},
      {"groupFooter", SectionKind::GroupFooter},   {"pageFooter", SectionKind::PageFooter},
      {"reportFooter", SectionKind::ReportFooter}, {"runOnHeader", SectionKind::RunOnHeader}};
  for (const auto& k : kKinds) {
    if (s == QLatin1String(k.name)) {
      *kind = k.kind;
      return true;
    }
  }
  return false;
}

bool ReadObjectType(const QString& s, ObjectType* type) {
  static const struct {
    const char* name;
    ObjectType type;
  } kTypes[] = {{"text", ObjectType::Text},          {"field", ObjectType::Field},
                {"line", ObjectType::Line},          {"box", ObjectType::Box},
                {"picture", ObjectType::Picture},    {"chart", ObjectType::Chart},
                {"subreport", ObjectType::Subreport}};
  for (const auto& t : kTypes) {
    if (s == QLatin1String(t.name)) {
      *type = t.type;
      return true;
    }
  }
  return false;
}

// Declared ahead because ReadObject and ReadDefinition call each other for subreports.
std::shared_ptr<ReportDefinition> ReadDefinition(const QJsonObject& root, const QString& folder,
                                                 Reader& r);

// Fills obj from one JSON object. On false, r holds the reason and obj may be half filled, so the
// caller must drop it. defaultFont is the section's font, and folder is the base for a relative
// subreport file.
bool ReadObject(const QJsonObject& o, const FontDef& defaultFont, const QString& folder,
                ObjectDef* obj, Reader& r) {
  obj->name = Str(o, "name");
  // Tested first because the later messages name the object at fault.
  if (obj->name.isEmpty()) return r.Fail("object without a name");
  if (!ReadObjectType(Str(o, "type", "text"), &obj->type))
    return r.Fail(obj->name + ": unknown type");
  obj->left = Int(o, "left", 0);
  obj->top = Int(o, "top", 0);
  obj->width = Int(o, "width", 0);
  obj->height = Int(o, "height", 0);
  obj->text = Str(o, "text");
  obj->value = Str(o, "value");
  obj->font =
      o.value("font").isObject() ? ReadFont(o.value("font").toObject(), defaultFont) : defaultFont;
  // A missing or unknown word stays Default, which the format pass turns into right for numbers
  // and left for the rest.
  const QString align = Str(o, "align");
  obj->align = align == "left"     ? Align::Left
               : align == "center" ? Align::Center
               : align == "right"  ? Align::Right
                                   : Align::Default;
  obj->decimals = Int(o, "decimals", -1);
  if (obj->decimals > 3) return r.Fail(obj->name + ": at most 3 decimals");
  obj->thousands = Bool(o, "thousands");
  obj->suppress = Bool(o, "suppress");
  obj->suppressIf = Str(o, "suppressIf");
  obj->colorIf = Str(o, "colorIf");
  obj->backColorIf = Str(o, "backColorIf");
  // The two fallbacks differ on purpose: text needs a visible colour, while an invalid back colour
  // means transparent.
  obj->color = ReadColour(Str(o, "color"), Qt::black);
  obj->backColor = ReadColour(Str(o, "backColor"), QColor());
  obj->lineWidth = Int(o, "lineWidth", 15);
  obj->picture = Str(o, "picture");
  obj->shrink = Bool(o, "shrink");
  // EmitObject dereferences a field's compiled value without a test, so a formula that is empty or
  // only blanks is refused here.
  if (obj->type == ObjectType::Field && obj->value.trimmed().isEmpty()) {
    return r.Fail(obj->name + ": field without a value");
  }
  if (obj->type == ObjectType::Chart) {
    QJsonObject c = o.value("chart").toObject();
    obj->chart.title = Str(c, "title");
    obj->chart.decimals = Int(c, "decimals", 2);
    for (const auto& b : c.value("bars").toArray()) {
      obj->chart.bars.push_back({Str(b.toObject(), "label"), Str(b.toObject(), "value"),
                                 Str(b.toObject(), "suppressIf"),
                                 ReadColour(Str(b.toObject(), "color"), QColor())});
    }
    obj->chart.groupLevel = Int(c, "group", 0);
    obj->chart.groupFunction = Str(c, "function", "Average");
    obj->chart.groupValue = Str(c, "groupValue");
    // Equal sides mean both or neither. Three bars with group 1 compare false with false and fail,
    // no bars with group 0 compare true with true and fail, and three bars with group 0 differ and
    // pass.
    if (obj->chart.bars.empty() == (obj->chart.groupLevel <= 0)) {
      return r.Fail(obj->name + ": a chart has either bars or a group");
    }
  }
  if (obj->type == ObjectType::Subreport) {
    QJsonObject sub;
    QString subFolder = folder;
    // A definition written in place wins over "file" and keeps the parent's folder for its own
    // relative files.
    if (o.value("report").isObject()) {
      sub = o.value("report").toObject();
    } else {
      QString file = Str(o, "file");
      if (!file.startsWith(":/") && QFileInfo(file).isRelative()) file = folder + "/" + file;
      QFile f(file);
      if (!f.open(QIODevice::ReadOnly)) return r.Fail(obj->name + ": cannot read " + file);
      sub = QJsonDocument::fromJson(f.readAll()).object();
      // Files named inside the subreport are looked for beside it, not beside the parent.
      subFolder = QFileInfo(file).absolutePath();
    }
    // A reader of its own, because ReadDefinition overwrites and finally clears where, and the
    // outer section's name would be lost. Messages then chain, as in "Section3: Subreport1:
    // Section1: object without a name".
    Reader inner;
    obj->subreport = ReadDefinition(sub, subFolder, inner);
    if (!obj->subreport) return r.Fail(obj->name + ": " + inner.error);
    // The order matters: FeedSubreport pairs these links with their compiled values by index.
    for (const auto& l : o.value("links").toArray()) {
      obj->links.push_back({Str(l.toObject(), "parameter"), Str(l.toObject(), "value")});
    }
    obj->grow = Bool(o, "grow");
    obj->runOn = Bool(o, "runOn");
    obj->columns = Int(o, "columns", 1);
    // FrameSubreport divides the frame's width by this number, so zero must not get through.
    if (obj->columns < 1) return r.Fail(obj->name + ": at least one column");
    // The presence of the array decides, not its content: an empty list still prints onto forms,
    // which then repeat no object of the band.
    obj->runOnForm = o.value("runOnForm").isArray();
    for (const auto& n : o.value("runOnForm").toArray()) obj->formObjects << n.toString();
  }
  return true;
}

// Splits at the first dot, so "osmaster.DERNO" gives "osmaster" and "DERNO", and further dots stay
// in the field. No dot (-1) and a leading dot (0) are both refused. The outputs may already be
// written when an empty field gives false.
bool SplitQualified(const QString& s, QString* table, QString* field) {
  int dot = s.indexOf('.');
  if (dot <= 0) return false;
  *table = s.left(dot).trimmed();
  *field = s.mid(dot + 1).trimmed();
  return !field->isEmpty();
}

// Returns null at the first fault, with the reason in r.
std::shared_ptr<ReportDefinition> ReadDefinition(const QJsonObject& root, const QString& folder,
                                                 Reader& r) {
  auto def = std::make_shared<ReportDefinition>();
  def->name = Str(root, "name");
  def->folder = folder;

  QJsonObject page = root.value("page").toObject();
  // A5 is 148 x 210 mm in twips. Any other paper name leaves PageDef's A4, and an explicit width
  // or height below overrides either.
  if (Str(page, "paper", "A4").compare("A5", Qt::CaseInsensitive) == 0) {
    def->page.width = 8391;
    def->page.height = 11906;
  }
  def->page.width = Int(page, "width", def->page.width);
  def->page.height = Int(page, "height", def->page.height);
  // Swaps only a page that is still upright: 11906 x 16838 becomes 16838 x 11906, while sizes
  // already given wide stay as they are.
  if (Str(page, "orientation") == "landscape" && def->page.width < def->page.height) {
    std::swap(def->page.width, def->page.height);
  }
  QJsonObject margins = page.value("margins").toObject();
  def->page.top = Int(margins, "top", def->page.top);
  def->page.bottom = Int(margins, "bottom", def->page.bottom);
  def->page.left = Int(margins, "left", def->page.left);
  def->page.right = Int(margins, "right", def->page.right);

  for (const auto& t : root.value("tables").toArray()) {
    QJsonObject o = t.toObject();
    TableDef table;
    // A table without a number takes its place in the list: the third one gets 3.
    table.number = Int(o, "number", int(def->tables.size()) + 1);
    table.name = Str(o, "name");
    if (table.number < 1 || table.number > 6 || table.name.isEmpty()) {
      r.Fail("table " + table.name + ": number 1 to 6 and a name needed");
      return nullptr;
    }
    for (const auto& f : o.value("fields").toArray()) {
      if (f.isString()) {
        // A plain string binds by name; -1 means that no column position is set.
        table.fields.push_back({f.toString(), -1});
      } else {
        table.fields.push_back({Str(f.toObject(), "name"), Int(f.toObject(), "position", -1)});
      }
    }
    def->tables.push_back(table);
  }
  for (const auto& l : root.value("links").toArray()) {
    LinkDef link;
    if (!SplitQualified(Str(l.toObject(), "from"), &link.fromTable, &link.fromField) ||
        !SplitQualified(Str(l.toObject(), "to"), &link.toTable, &link.toField)) {
      r.Fail("link needs from and to as table.field");
      return nullptr;
    }
    def->links.push_back(link);
  }
  for (const auto& p : root.value("parameters").toArray()) {
    QJsonObject o = p.toObject();
    def->parameters.push_back({Str(o, "name"), Str(o, "prompt"), Str(o, "default")});
  }
  QJsonObject formulas = root.value("formulas").toObject();
  // QJsonObject keeps its keys sorted, so formulas arrive in key order, not in the order of the
  // file.
  for (auto it = formulas.begin(); it != formulas.end(); ++it) {
    QString text;
    if (it.value().isArray()) {
      QStringList lines;
      for (const auto& line : it.value().toArray()) lines << line.toString();
      text = lines.join('\n');
    } else {
      text = it.value().toString();
    }
    // "@saydogort" and "saydogort" are both stored as "saydogort".
    QString name = it.key().startsWith('@') ? it.key().mid(1) : it.key();
    def->formulas.emplace_back(name, text);
  }
  def->selection = Str(root, "selection");
  for (const auto& g : root.value("groups").toArray()) {
    QJsonObject o = g.toObject();
    GroupDef group;
    group.value = Str(o, "value");
    const QString sort = Str(o, "sort", "arrival");
    group.sort = sort == "ascending"    ? GroupDef::Sort::Ascending
                 : sort == "descending" ? GroupDef::Sort::Descending
                                        : GroupDef::Sort::Arrival;
    QJsonObject order = o.value("orderBy").toObject();
    group.orderFunction = Str(order, "function");
    group.orderValue = Str(order, "value");
    group.orderDescending = Bool(order, "descending", true);
    group.runSummaries = Bool(o, "runSummaries", false);
    if (group.value.isEmpty()) {
      r.Fail("group without a value");
      return nullptr;
    }
    def->groups.push_back(group);
  }

  FontDef defaultFont;
  if (root.value("font").isObject())
    defaultFont = ReadFont(root.value("font").toObject(), defaultFont);
  for (const auto& s : root.value("sections").toArray()) {
    QJsonObject o = s.toObject();
    SectionDef section;
    section.name = Str(o, "name");
    // Set before the checks so that each failure in this section, its objects included, names it.
    // For a section without a name it is empty and the message stands alone.
    r.where = section.name;
    if (section.name.isEmpty()) {
      r.Fail("section without a name");
      return nullptr;
    }
    if (!ReadSectionKind(Str(o, "kind"), &section.kind)) {
      r.Fail("unknown section kind");
      return nullptr;
    }
    section.group = Int(o, "group", 0);
    bool groupKind =
        section.kind == SectionKind::GroupHeader || section.kind == SectionKind::GroupFooter;
    // Levels count from 1 and the format pass uses level - 1 as an index. With two groups, only 1
    // and 2 pass.
    if (groupKind && (section.group < 1 || section.group > int(def->groups.size()))) {
      r.Fail("group section names no group");
      return nullptr;
    }
    section.height = Int(o, "height", 0);
    section.suppress = Bool(o, "suppress");
    section.suppressIf = Str(o, "suppressIf");
    section.newPageBefore = Bool(o, "newPageBefore");
    section.newPageAfter = Bool(o, "newPageAfter");
    section.newPageAfterIf = Str(o, "newPageAfterIf");
    section.underlay = Bool(o, "underlay");
    FontDef sectionFont = o.value("font").isObject()
                              ? ReadFont(o.value("font").toObject(), defaultFont)
                              : defaultFont;
    for (const auto& ob : o.value("objects").toArray()) {
      ObjectDef obj;
      if (!ReadObject(ob.toObject(), sectionFont, folder, &obj, r)) return nullptr;
      section.objects.push_back(std::move(obj));
    }
    def->sections.push_back(std::move(section));
  }
  r.where.clear();
  return def;
}

}  // namespace

// Ignores case, and the first match wins. The pointer leads into sections, so it holds only while
// that vector is unchanged and the definition lives.
const SectionDef* ReportDefinition::FindSection(const QString& name) const {
  for (const auto& s : sections) {
    if (s.name.compare(name, Qt::CaseInsensitive) == 0) return &s;
  }
  return nullptr;
}

// The status may be null; otherwise it is set on success as well as on failure.
std::shared_ptr<ReportDefinition> ParseDefinition(const QByteArray& json, const QString& folder,
                                                  db::Status* status) {
  QJsonParseError parseError;
  QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
  if (doc.isNull() || !doc.isObject()) {
    if (status) {
      *status = db::Status::Error(QString("report definition is no JSON object: %1 at %2")
                                      .arg(parseError.errorString())
                                      .arg(parseError.offset));
    }
    return nullptr;
  }
  Reader r;
  auto def = ReadDefinition(doc.object(), folder, r);
  if (status) *status = def ? db::Status::Ok() : db::Status::Error("report definition: " + r.error);
  return def;
}

std::shared_ptr<ReportDefinition> LoadDefinition(const QString& path, db::Status* status) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (status) *status = db::Status::Error("cannot read report definition " + path);
    return nullptr;
  }
  // A resource path keeps its ":/" form, while a disk path is made absolute, so relative files are
  // still found if the working directory changes later.
  QString folder = path.startsWith(":/") ? QFileInfo(path).path() : QFileInfo(path).absolutePath();
  return ParseDefinition(file.readAll(), folder, status);
}

// Matches the whole name without regard to case; other families come back unchanged, so "Arial
// Narrow" is not mapped.
QString DrawingFamily(const QString& family) {
  if (family.compare("Arial", Qt::CaseInsensitive) == 0) return "Liberation Sans";
  if (family.compare("Times New Roman", Qt::CaseInsensitive) == 0) return "Liberation Serif";
  if (family.compare("Courier New", Qt::CaseInsensitive) == 0) return "Liberation Mono";
  return family;
}

}  // namespace report

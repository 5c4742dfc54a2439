// Second pass: pages, sections and objects, with the format hooks and print-time functions.
#include <QFileInfo>
#include <QFontMetrics>
#include <algorithm>
#include <iterator>
#include <limits>
#include <vector>

#include "platform/report/render.h"
#include "platform/report/report_impl.h"

namespace report {
namespace {

struct ObjState {
  int left = 0, top = 0, width = 0, height = 0;
  bool hidden = false;
  QImage picture;
  std::optional<QString> text;  // a hook's text for this formatting
};

class Formatter;

// Rows of a subreport laid out off the page: the top of each row (band of the subreport), then
// the last one's bottom. How many of the rows from `first` on fit a block whose first row starts
// at `top`, down to `limit`: the index after the last that fits; with `progress`, at least the
// rows up to the first that takes room.
size_t RowsFitting(const std::vector<int>& tops, size_t first, int top, int limit, bool progress) {
  const size_t rows = tops.size() - 1;
  const int dy = top - tops[first];
  size_t k = first;
  while (k < rows && tops[k + 1] + dy <= limit) ++k;
  // A row taller than a fresh page, or a form's frame, prints there alone, past its foot,
  // rather than never.
  if (progress)
    while (k < rows && tops[k] == tops[first]) ++k;
  return k;
}

class HookContext : public FormatContext {
 public:
  HookContext(Formatter& f, int section) : f_(f), section_(section) {}
  const QString& SectionName() const override;
  int RecordNumber() const override;
  QVariant AlanDegeri(const QString& fieldObject) override;
  std::optional<QString> MetinDegeri(const QString& textObject) override;
  bool SetText(const QString& textObject, const QString& text) override;
  std::optional<int> Top(const QString& object) override;
  bool SetTop(const QString& object, int twips) override;
  std::optional<int> Left(const QString& object) override;
  bool SetLeft(const QString& object, int twips) override;
  bool BolumYuksekligi(int twips) override;
  bool BolumYuksekligi(const QString& section, int twips) override;
  bool Suppress(const QString& object, bool hidden) override;
  bool FormattedPicture(const QString& pictureObject, const QString& file) override;

 private:
  Formatter& f_;
  int section_;
};

class Formatter {
 public:
  Formatter(Report::Impl& im, ReportLayout& out, const QRect* frame, int pageNumber,
            std::vector<int>* bandTops)
      : im_(im), out_(out), ctx_(im, true), embedded_(frame != nullptr), bandTops_(bandTops) {
    if (frame) frame_ = *frame;
    ctx_.SetPage(pageNumber);
    state_.resize(im.objects.size());
    for (size_t i = 0; i < im.objects.size(); ++i) Reset(int(i));
    height_.resize(im.sections.size());
    for (size_t s = 0; s < im.sections.size(); ++s) height_[s] = im.sections[s].def->height;
  }

  void Run();
  // Embedded: the bottom of the last section placed, in page twips.
  int Bottom() const { return y_; }

  Report::Impl& im_;
  ReportLayout& out_;
  Ctx ctx_;
  std::vector<ObjState> state_;
  std::vector<int> height_;

 private:
  friend class HookContext;
  void Reset(int object) {
    const ObjectDef& d = *im_.objects[size_t(object)].def;
    ObjState& s = state_[size_t(object)];
    s.left = d.left;
    s.top = d.top;
    s.width = d.width;
    s.height = d.height;
    s.hidden = d.suppress;
    s.picture = im_.objects[size_t(object)].designedPicture;
    s.text.reset();
  }
  std::vector<int> SectionsOf(SectionKind kind, int group = 0) const {
    std::vector<int> found;
    for (size_t s = 0; s < im_.sections.size(); ++s) {
      const SectionDef& d = *im_.sections[s].def;
      if (d.kind == kind && (group == 0 || d.group == group)) found.push_back(int(s));
    }
    return found;
  }
  bool Condition(const NodePtr& node) {
    if (!node) return false;
    QVariant v = Evaluate(*node, ctx_);
    return !IsNullValue(v) && IsTrue(v);
  }
  // Runs the section's formatting: designed objects, hooks, suppression. False when it does
  // not print.
  bool FormatSection(int s, int pos) {
    ctx_.SetPos(pos);
    CompiledSection& cs = im_.sections[size_t(s)];
    for (int o : cs.objects) Reset(o);
    for (auto& hook : cs.hooks) {
      HookContext hc(*this, s);
      hook(hc);
    }
    if (cs.def->suppress || Condition(cs.suppressIf)) return false;
    return true;
  }
  // A group header breaks the page only where its groups come whole: in an order that splits
  // a class into runs (a list by name or score) the list runs on, run headers and all.
  bool NewPageBefore(const SectionDef& d) const {
    if (!d.newPageBefore) return false;
    if (d.kind != SectionKind::GroupHeader) return true;
    const size_t level = size_t(d.group - 1);
    return level >= im_.groupsInOneRun.size() || im_.groupsInOneRun[level];
  }
  void StartPage(int pos);
  void FinishPage();
  // Ends the page and starts the next one for the band of `pos`, with the headers of the
  // `repeat` outermost groups printed again under the page header.
  void NewPage(int pos, int repeat);
  // The headers of the `levels` outermost groups again, at the top of a page their groups run
  // on to; formatted for `pos`, the record the page goes on with.
  void RepeatHeaders(int levels, int pos);
  int RepeatHeight(int levels) const;
  // The bands of one record (its new group headers, its details, the footers it closes, and
  // the report footer after the last record) are kept together: a band that does not fit takes
  // those printed before it to the next page. So a header never ends a page, a footer (a group's
  // averages, a card's chart strip) never starts one alone. Groups from `firstLevel` on begin
  // with this record; the outer ones run on.
  void OpenKeep(int firstLevel) {
    keep_.open = true;
    keep_.firstLevel = firstLevel;
    RestartKeep();
  }
  void RestartKeep() {
    keep_.firstItem = Items().size();
    keep_.top = y_;
    keep_.lastPos = lastPos_;
    keep_.hadBody = pageHasBody_;
  }
  bool CarryKeepOver(int nextHeight, int pos);
  // Where a page's first band starts: the top margin a hook set, else the page's own.
  int PageTop() const { return im_.topMargin >= 0 ? im_.topMargin : im_.def->page.top; }
  int FreshPageTop() const;
  void PlaceBody(int s, int pos);
  int Grown(int s, int height);
  void FeedSubreport(CompiledObject& co);
  void Emit(int s, int y);
  void EmitObject(int object, int x0, int y0);
  void Shrink(LayoutItem& item, const FontDef& font) const;
  struct RunOnRows;
  // A subreport laid in the column blocks of its frame, or running on, in the frame `frame` of
  // the band that starts at `bandTop`: the rows that fit print here; those of a run-on one that
  // do not wait in runOn_, the others are cut.
  void FrameSubreport(CompiledObject& co, const QRect& frame, int bandTop);
  // Moves the leading rows of `rows` that fit from `top` down to `limit` to the current page,
  // `dx` to the right; with `progress`, at least one row that takes room. Returns where the
  // rows moved end.
  int TakeRows(RunOnRows& rows, int top, int limit, int dx, bool progress);
  // Lays the leading rows of `rows` in its column blocks from `top` down to `limit`; with
  // `progress` the first block takes at least one row. Returns the bottom of the tallest block.
  int LayRows(RunOnRows& rows, int top, int limit, bool progress);
  // The waiting rows of the band of `pos`, page after page under the run-on headers, or on
  // further forms.
  void RunOn(int pos);
  std::vector<LayoutItem>& Items() { return out_.pages.back().items; }

  bool embedded_;
  std::vector<int>* bandTops_;  // embedded: where each band placed starts
  QRect frame_;
  int y_ = 0;
  int bottomLimit_ = 0;
  bool pageHasBody_ = false;
  bool pendingBreak_ = false;
  bool full_ = false;  // embedded: the frame is full, the rest is cut
  int lastPos_ = -1;
  // Group levels whose header has printed and whose footer has not: 0..openLevels_-1.
  int openLevels_ = 0;
  // Rows of a run-on subreport that the page of their band could not hold: their items as laid
  // out below the band, and the top of each row (band of the subreport) and then their bottom.
  struct RunOnRows {
    std::vector<LayoutItem> items;
    std::vector<int> tops;
    int columns = 1;
    int pitch = 0;  // from one column block to the next
    // Printed onto a form: the subreport, its frame on the band's page and the band's top
    // there, and the band's objects that every further form carries.
    const ObjectDef* form = nullptr;
    QRect frame;
    int bandTop = 0;
    std::vector<LayoutItem> formItems;
    // Rows that take room, or print something, are left.
    bool Waiting() const {
      return tops.size() > 1 && (tops.back() > tops.front() || !items.empty());
    }
  } runOn_;
  // The objects of the band emitted last that printed, each with its item on the page.
  std::vector<std::pair<int, size_t>> emitted_;
  bool runOnAllowed_ = false;  // a body band is being emitted
  bool ranOn_ = false;         // the current page ends the rows of a band that ran on
  struct Keep {
    bool open = false;
    size_t firstItem = 0;  // first item of the kept bands on the current page
    int top = 0;
    int lastPos = -1;      // the record the page ended with before them
    bool hadBody = false;  // something stood above them on their page
    int firstLevel = 0;    // the kept bands hold the headers of the groups from this level on
  } keep_;
};

const QString& HookContext::SectionName() const {
  return f_.im_.sections[size_t(section_)].def->name;
}
int HookContext::RecordNumber() const { return f_.ctx_.RecordNumber(); }

QVariant HookContext::AlanDegeri(const QString& fieldObject) {
  auto it = f_.im_.objectIndex.find(fieldObject.toLower());
  if (it == f_.im_.objectIndex.end()) return QVariant();
  const CompiledObject& o = f_.im_.objects[size_t(it.value())];
  if (o.def->type == ObjectType::Field && o.value) return Evaluate(*o.value, f_.ctx_);
  if (o.def->type == ObjectType::Text) return *MetinDegeri(fieldObject);
  return QVariant();
}

std::optional<QString> HookContext::MetinDegeri(const QString& textObject) {
  auto it = f_.im_.objectIndex.find(textObject.toLower());
  if (it == f_.im_.objectIndex.end()) return std::nullopt;
  const CompiledObject& o = f_.im_.objects[size_t(it.value())];
  if (o.def->type != ObjectType::Text) return std::nullopt;
  if (const auto& own = f_.state_[size_t(it.value())].text) return *own;
  return f_.im_.texts.value(textObject.toLower(), o.def->text);
}

bool HookContext::SetText(const QString& textObject, const QString& text) {
  auto it = f_.im_.objectIndex.find(textObject.toLower());
  if (it == f_.im_.objectIndex.end() ||
      f_.im_.objects[size_t(it.value())].def->type != ObjectType::Text) {
    return false;
  }
  f_.state_[size_t(it.value())].text = text;
  return true;
}

std::optional<int> HookContext::Top(const QString& object) {
  auto it = f_.im_.objectIndex.find(object.toLower());
  if (it == f_.im_.objectIndex.end()) return std::nullopt;
  return f_.state_[size_t(it.value())].top;
}

bool HookContext::SetTop(const QString& object, int twips) {
  auto it = f_.im_.objectIndex.find(object.toLower());
  if (it == f_.im_.objectIndex.end()) return false;
  f_.state_[size_t(it.value())].top = twips;
  return true;
}

std::optional<int> HookContext::Left(const QString& object) {
  auto it = f_.im_.objectIndex.find(object.toLower());
  if (it == f_.im_.objectIndex.end()) return std::nullopt;
  return f_.state_[size_t(it.value())].left;
}

bool HookContext::SetLeft(const QString& object, int twips) {
  auto it = f_.im_.objectIndex.find(object.toLower());
  if (it == f_.im_.objectIndex.end()) return false;
  f_.state_[size_t(it.value())].left = twips;
  return true;
}

bool HookContext::BolumYuksekligi(int twips) {
  if (twips < 0) return false;
  f_.height_[size_t(section_)] = twips;
  return true;
}

bool HookContext::BolumYuksekligi(const QString& section, int twips) {
  auto it = f_.im_.sectionIndex.find(section.toLower());
  if (it == f_.im_.sectionIndex.end() || twips < 0) return false;
  f_.height_[size_t(it.value())] = twips;
  return true;
}

bool HookContext::Suppress(const QString& object, bool hidden) {
  auto it = f_.im_.objectIndex.find(object.toLower());
  if (it == f_.im_.objectIndex.end()) return false;
  f_.state_[size_t(it.value())].hidden = hidden;
  return true;
}

bool HookContext::FormattedPicture(const QString& pictureObject, const QString& file) {
  auto it = f_.im_.objectIndex.find(pictureObject.toLower());
  if (it == f_.im_.objectIndex.end() ||
      f_.im_.objects[size_t(it.value())].def->type != ObjectType::Picture) {
    return false;
  }
  QImage image(file);
  if (image.isNull()) return false;
  f_.state_[size_t(it.value())].picture = image;
  return true;
}

void Formatter::StartPage(int pos) {
  const PageDef& page = im_.def->page;
  const bool first = out_.pages.empty();
  out_.pages.emplace_back();
  ctx_.SetPage(int(out_.pages.size()));
  y_ = PageTop();
  int footer = 0;
  for (int s : SectionsOf(SectionKind::PageFooter)) {
    if (!im_.sections[size_t(s)].def->suppress) footer += height_[size_t(s)];
  }
  bottomLimit_ = page.height - page.bottom - footer;
  pageHasBody_ = false;
  if (first) {
    // The report header opens the first page, above its page header.
    for (int s : SectionsOf(SectionKind::ReportHeader)) {
      if (!FormatSection(s, pos)) continue;
      Emit(s, y_);
      if (!im_.sections[size_t(s)].def->underlay) y_ += height_[size_t(s)];
      if (height_[size_t(s)] > 0) pageHasBody_ = true;
      lastPos_ = pos;
    }
  }
  for (int s : SectionsOf(SectionKind::PageHeader)) {
    if (!FormatSection(s, pos)) continue;
    Emit(s, y_);
    if (!im_.sections[size_t(s)].def->underlay) y_ += height_[size_t(s)];
  }
}

void Formatter::FinishPage() {
  const PageDef& page = im_.def->page;
  int footer = 0;
  std::vector<int> footers = SectionsOf(SectionKind::PageFooter);
  for (int s : footers) {
    if (!im_.sections[size_t(s)].def->suppress) footer += height_[size_t(s)];
  }
  int y = page.height - page.bottom - footer;
  for (int s : footers) {
    if (!FormatSection(s, lastPos_)) continue;
    Emit(s, y);
    y += height_[size_t(s)];
  }
}

void Formatter::PlaceBody(int s, int pos) {
  if (full_) return;
  if (!FormatSection(s, pos)) return;
  const SectionDef& d = *im_.sections[size_t(s)].def;
  const int h = Grown(s, height_[size_t(s)]);
  if (embedded_) {
    if (y_ + h > frame_.bottom() + 1 && h > 0) {
      full_ = true;  // a subreport keeps to its frame
      return;
    }
    if (bandTops_) bandTops_->push_back(y_);
  } else {
    if ((pendingBreak_ || NewPageBefore(d)) && pageHasBody_) NewPage(pos, openLevels_);
    // A band that does not fit moves to the next page; one taller than a page prints alone.
    // The bands of its record printed just above it go along (see OpenKeep).
    if (!d.underlay && y_ + h > bottomLimit_ && pageHasBody_ && !CarryKeepOver(h, pos))
      NewPage(pos, openLevels_);
  }
  pendingBreak_ = false;
  ctx_.SetPos(pos);
  runOnAllowed_ = !embedded_;
  Emit(s, y_);
  runOnAllowed_ = false;
  if (!d.underlay) y_ += h;
  pageHasBody_ = true;
  lastPos_ = pos;
  if (runOn_.Waiting()) {
    if (runOn_.form) {
      for (const auto& [o, item] : emitted_)
        if (runOn_.form->formObjects.contains(im_.objects[size_t(o)].def->name,
                                              Qt::CaseInsensitive))
          runOn_.formItems.push_back(Items()[item]);
    }
    RunOn(pos);
  }
  if (d.newPageAfter || Condition(im_.sections[size_t(s)].newPageAfterIf)) pendingBreak_ = true;
}

void Formatter::FrameSubreport(CompiledObject& co, const QRect& frame, int bandTop) {
  ReportLayout scratch;
  scratch.pages.emplace_back();
  const QRect open(frame.left(), frame.top(), frame.width(), 1 << 28);
  RunOnRows rows;
  const int printed = co.sub->impl()->Format(scratch, &open, int(out_.pages.size()), &rows.tops);
  if (rows.tops.empty()) return;
  rows.tops.push_back(frame.top() + printed);
  rows.items = std::move(scratch.pages.front().items);
  for (LayoutItem& item : rows.items) item.font = out_.FontIndex(scratch.fonts[size_t(item.font)]);
  rows.columns = co.def->columns;
  rows.pitch = frame.width() / co.def->columns;
  const bool runOn = co.def->runOn && runOnAllowed_;
  // Column blocks keep to the frame; a growing frame of one column reaches the page's foot.
  int limit = frame.top() + frame.height();
  if (runOn)
    limit = co.def->grow && rows.columns == 1 ? bottomLimit_ : std::min(bottomLimit_, limit);
  LayRows(rows, frame.top(), limit, false);
  if (!runOn || !rows.Waiting()) return;
  if (co.def->runOnForm) {
    rows.form = co.def;
    rows.frame = frame;
    rows.bandTop = bandTop;
  }
  runOn_ = std::move(rows);
}

int Formatter::TakeRows(RunOnRows& rows, int top, int limit, int dx, bool progress) {
  std::vector<int>& tops = rows.tops;
  const int dy = top - tops.front();
  const size_t k = RowsFitting(tops, 0, top, limit, progress);
  const int end = tops[k];
  const bool all = k + 1 == tops.size();
  auto rest =
      std::stable_partition(rows.items.begin(), rows.items.end(),
                            [end, all](const LayoutItem& i) { return all || i.rect.top() < end; });
  for (auto it = rows.items.begin(); it != rest; ++it) {
    it->rect.translate(dx, dy);
    Items().push_back(std::move(*it));
  }
  rows.items.erase(rows.items.begin(), rest);
  tops.erase(tops.begin(), tops.begin() + long(k));
  if (!rows.Waiting()) rows = RunOnRows();
  return end + dy;
}

int Formatter::LayRows(RunOnRows& rows, int top, int limit, bool progress) {
  int bottom = top;
  const int columns = rows.columns, pitch = rows.pitch;
  for (int c = 0; c < columns && rows.Waiting(); ++c)
    bottom = std::max(bottom, TakeRows(rows, top, limit, c * pitch, progress && c == 0));
  return bottom;
}

void Formatter::RunOn(int pos) {
  while (runOn_.Waiting()) {
    FinishPage();
    StartPage(pos);
    RepeatHeaders(openLevels_, pos);
    for (int s : SectionsOf(SectionKind::RunOnHeader)) {
      if (!FormatSection(s, pos)) continue;
      Emit(s, y_);
      y_ += height_[size_t(s)];
    }
    if (runOn_.form) {
      // A further form: the band's place as on a fresh page, its named objects where they
      // printed on the band, the rows inside the frame's place.
      const int dy = y_ - runOn_.bandTop;
      for (LayoutItem item : runOn_.formItems) {
        item.rect.translate(0, dy);
        Items().push_back(std::move(item));
      }
      const int top = runOn_.frame.top() + dy;
      y_ = LayRows(runOn_, top, std::min(bottomLimit_, top + runOn_.frame.height()), true);
    } else {
      y_ = LayRows(runOn_, y_, bottomLimit_, true);
    }
    pageHasBody_ = true;
  }
  RestartKeep();
  ranOn_ = true;
}

void Formatter::NewPage(int pos, int repeat) {
  FinishPage();
  StartPage(pos);
  RepeatHeaders(repeat, pos);
  RestartKeep();
}

void Formatter::RepeatHeaders(int levels, int pos) {
  for (int level = 0; level < levels; ++level) {
    for (int s : SectionsOf(SectionKind::GroupHeader, level + 1)) {
      if (!FormatSection(s, pos)) continue;
      const int h = Grown(s, height_[size_t(s)]);
      Emit(s, y_);
      if (!im_.sections[size_t(s)].def->underlay) y_ += h;
    }
  }
}

int Formatter::RepeatHeight(int levels) const {
  int height = 0;
  for (int level = 0; level < levels; ++level) {
    for (int s : SectionsOf(SectionKind::GroupHeader, level + 1)) {
      const SectionDef& d = *im_.sections[size_t(s)].def;
      if (!d.suppress && !d.underlay) height += height_[size_t(s)];
    }
  }
  return height;
}

// Moves the kept bands from the foot of this page to the top of the next, under the repeated
// headers of the groups they run on in, where the band of `nextHeight` then follows them. False
// (nothing moved) when there are none, when they open the page already, or when they and the
// band would not fit on a fresh page either.
bool Formatter::CarryKeepOver(int nextHeight, int pos) {
  if (!keep_.open || !keep_.hadBody) return false;
  std::vector<LayoutItem>& items = Items();
  const int keptHeight = y_ - keep_.top;
  if (keep_.firstItem >= items.size() && keptHeight <= 0) return false;
  const int repeat = keep_.firstLevel;
  if (FreshPageTop() + RepeatHeight(repeat) + keptHeight + nextHeight > bottomLimit_) return false;
  std::vector<LayoutItem> kept(std::make_move_iterator(items.begin() + long(keep_.firstItem)),
                               std::make_move_iterator(items.end()));
  items.erase(items.begin() + long(keep_.firstItem), items.end());
  // The page footer belongs to the page's last record, not to the group that left it.
  const int keptPos = lastPos_;
  const int dy = -keep_.top;
  lastPos_ = keep_.lastPos;
  FinishPage();
  StartPage(pos);
  lastPos_ = keptPos;
  RepeatHeaders(repeat, pos);
  RestartKeep();  // the kept bands open this page: nothing above them to leave
  for (LayoutItem& item : kept) {
    item.rect.translate(0, dy + y_);
    Items().push_back(std::move(item));
  }
  y_ += keptHeight;
  pageHasBody_ = true;
  return true;
}

int Formatter::FreshPageTop() const {
  int top = PageTop();
  for (int s : SectionsOf(SectionKind::PageHeader)) {
    const SectionDef& d = *im_.sections[size_t(s)].def;
    if (!d.suppress && !d.underlay) top += height_[size_t(s)];
  }
  return top;
}

// A growing subreport is laid out once off the page to learn how far its rows reach; its frame
// then holds them all and the section (for this formatting only) reaches down to them.
int Formatter::Grown(int s, int height) {
  for (int o : im_.sections[size_t(s)].objects) {
    CompiledObject& co = im_.objects[size_t(o)];
    if (co.def->type != ObjectType::Subreport || !co.def->grow) continue;
    ObjState& st = state_[size_t(o)];
    if (st.hidden || Condition(co.suppressIf)) continue;
    FeedSubreport(co);
    ReportLayout scratch;
    scratch.pages.emplace_back();
    const QRect open(st.left, 0, st.width, 1 << 28);
    if (co.def->columns > 1) {
      // Column blocks keep to the frame: the section reaches down to the tallest block.
      std::vector<int> tops;
      const int printed = co.sub->impl()->Format(scratch, &open, int(out_.pages.size()), &tops);
      if (tops.empty()) continue;
      tops.push_back(printed);
      int bottom = 0;
      for (size_t first = 0, c = 0; c < size_t(co.def->columns) && first + 1 < tops.size(); ++c) {
        const size_t k = RowsFitting(tops, first, 0, st.height, false);
        bottom = std::max(bottom, tops[k] - tops[first]);
        first = k;
      }
      if (bottom > 0) height = std::max(height, st.top + bottom);
      continue;
    }
    const int printed = co.sub->impl()->Format(scratch, &open, int(out_.pages.size()));
    if (printed <= 0) continue;
    st.height = printed;
    height = std::max(height, st.top + printed);
  }
  return height;
}

void Formatter::FeedSubreport(CompiledObject& co) {
  Report::Impl& sub = *co.sub->impl();
  for (size_t l = 0; l < co.linkValues.size(); ++l) {
    QVariant v = co.linkValues[l] ? Evaluate(*co.linkValues[l], ctx_) : QVariant();
    ObjectDef plain;
    const QString key = co.def->links[l].parameter.toLower();
    sub.params.insert(key, IsNullValue(v) ? QString() : FormatValue(v, plain));
  }
  sub.recordsReady = false;
}

void Formatter::Emit(int s, int y) {
  const int x0 = embedded_ ? frame_.left() : im_.def->page.left;
  emitted_.clear();
  for (int o : im_.sections[size_t(s)].objects) {
    const size_t before = Items().size();
    EmitObject(o, x0, y);
    if (im_.objects[size_t(o)].def->type != ObjectType::Subreport && Items().size() > before)
      emitted_.emplace_back(o, before);
  }
}

void Formatter::EmitObject(int object, int x0, int y0) {
  CompiledObject& co = im_.objects[size_t(object)];
  const ObjState& st = state_[size_t(object)];
  const ObjectDef& d = *co.def;
  if (st.hidden || Condition(co.suppressIf)) return;
  LayoutItem item;
  item.section = im_.sections[size_t(co.section)].def->name;
  item.object = d.name;
  item.rect = QRect(x0 + st.left, y0 + st.top, st.width, st.height);
  item.font = out_.FontIndex(d.font);
  item.color = d.color;
  item.backColor = d.backColor;
  item.lineWidth = d.lineWidth;
  item.align = d.align == Align::Default ? Align::Left : d.align;
  if (co.colorIf) {
    QVariant c = Evaluate(*co.colorIf, ctx_);
    if (c.typeId() == QMetaType::QColor) item.color = c.value<QColor>();
  }
  if (co.backColorIf) {
    QVariant c = Evaluate(*co.backColorIf, ctx_);
    if (c.typeId() == QMetaType::QColor) item.backColor = c.value<QColor>();
  }
  switch (d.type) {
    case ObjectType::Text:
      item.kind = LayoutItem::Kind::Text;
      item.text = st.text ? *st.text : im_.texts.value(d.name.toLower(), d.text);
      if (d.shrink) Shrink(item, d.font);
      break;
    case ObjectType::Field: {
      item.kind = LayoutItem::Kind::Text;
      bool number = false;
      item.text = FormatValue(Evaluate(*co.value, ctx_), d, &number);
      if (d.align == Align::Default) item.align = number ? Align::Right : Align::Left;
      if (d.shrink) Shrink(item, d.font);
      break;
    }
    case ObjectType::Line:
      item.kind = LayoutItem::Kind::Line;
      break;
    case ObjectType::Box:
      item.kind = LayoutItem::Kind::Box;
      break;
    case ObjectType::Picture:
      if (st.picture.isNull()) return;
      item.kind = LayoutItem::Kind::Picture;
      item.picture = st.picture;
      break;
    case ObjectType::Chart: {
      item.kind = LayoutItem::Kind::Chart;
      auto chart = std::make_shared<ChartData>();
      chart->title = d.chart.title;
      chart->decimals = d.chart.decimals;
      for (size_t b = 0; b < co.bars.size(); ++b) {
        QVariant v = co.bars[b] ? Evaluate(*co.bars[b], ctx_) : QVariant();
        const bool empty = Condition(co.barSuppressIf[b]);
        chart->bars.emplace_back(d.chart.bars[b].label,
                                 empty ? std::numeric_limits<double>::quiet_NaN() : NumberOf(v));
        chart->colours.push_back(d.chart.bars[b].color);
      }
      if (co.groupSummary >= 0 && ctx_.pos() >= 0 && im_.recordsReady) {
        // One bar per group of the chart's level; inside an outer group's section only the
        // groups of that outer group.
        const int level = d.chart.groupLevel - 1;
        int from = 0, to = int(im_.order.size()) - 1;
        const SectionDef& sd = *im_.sections[size_t(co.section)].def;
        const bool inGroup =
            sd.kind == SectionKind::GroupHeader || sd.kind == SectionKind::GroupFooter;
        if (inGroup && sd.group - 1 < level) {
          const auto& outer = im_.instance[size_t(sd.group - 1)];
          const int inst = outer[size_t(ctx_.pos())];
          from = im_.instanceStart[size_t(sd.group - 1)][size_t(inst)];
          to = from;
          while (to + 1 < int(outer.size()) && outer[size_t(to + 1)] == inst) ++to;
        }
        const SummaryResult& r = im_.summaryResults[size_t(co.groupSummary)];
        const auto& starts = im_.instanceStart[size_t(level)];
        Ctx rec(im_, false);
        ObjectDef plain;
        for (size_t i = 0; i < starts.size(); ++i) {
          if (starts[i] < from || starts[i] > to) continue;
          rec.SetRow(im_.order[size_t(starts[i])]);
          QString label = FormatValue(Evaluate(*im_.groupValues[size_t(level)], rec), plain);
          chart->bars.emplace_back(label, NumberOf(r.values[i]));
        }
      }
      item.chart = chart;
      item.text = chart->title;
      break;
    }
    case ObjectType::Subreport:
      FeedSubreport(co);
      if ((co.def->runOn && runOnAllowed_) || co.def->columns > 1) {
        FrameSubreport(co, item.rect, y0);
      } else {
        co.sub->impl()->Format(out_, &item.rect, int(out_.pages.size()));
      }
      return;
  }
  Items().push_back(std::move(item));
}

void Formatter::Shrink(LayoutItem& item, const FontDef& font) const {
  // The blanks at the far end of the alignment print nothing (names padded to their field).
  qsizetype from = 0, to = item.text.size();
  if (item.align != Align::Left)
    while (from < to && item.text.at(from) == ' ') ++from;
  if (item.align != Align::Right)
    while (to > from && item.text.at(to - 1) == ' ') --to;
  const QString letters = item.text.mid(from, to - from);
  auto width = [&letters](const FontDef& f) {
    return QFontMetrics(DrawingFont(f)).horizontalAdvance(letters);
  };
  if (width(font) <= item.rect.width()) return;
  constexpr double kSmallest = 5;
  FontDef smaller = font;
  while (smaller.size - 0.5 >= kSmallest) {
    smaller.size -= 0.5;
    if (width(smaller) <= item.rect.width()) break;
  }
  item.font = out_.FontIndex(smaller);
  const QFontMetrics designed(DrawingFont(font));
  item.rect.translate(0, designed.ascent() - QFontMetrics(DrawingFont(smaller)).ascent());
  // The frame breaks a text only where it holds a second line of the designed size: in a
  // table's row, a value that fits at no size runs on past its frame, never onto the next row.
  item.oneLine = 2 * item.rect.height() < 3 * designed.height();
}

void Formatter::Run() {
  const int n = int(im_.order.size());
  const int levels = int(im_.groupValues.size());
  if (embedded_) {
    y_ = frame_.top();
    for (int s : SectionsOf(SectionKind::ReportHeader)) PlaceBody(s, n > 0 ? 0 : -1);
  } else {
    StartPage(n > 0 ? 0 : -1);
  }
  for (int pos = 0; pos < n; ++pos) {
    int firstChanged = levels;
    for (int level = 0; level < levels; ++level) {
      if (pos == 0 || im_.instance[size_t(level)][size_t(pos)] !=
                          im_.instance[size_t(level)][size_t(pos - 1)]) {
        firstChanged = level;
        break;
      }
    }
    openLevels_ = firstChanged;
    if (!embedded_) OpenKeep(firstChanged);
    // Rows that ran on end their page: the next record starts a fresh one (a card at the top
    // of its sheet).
    if (ranOn_) pendingBreak_ = true;
    ranOn_ = false;
    for (int level = firstChanged; level < levels; ++level) {
      for (int s : SectionsOf(SectionKind::GroupHeader, level + 1)) PlaceBody(s, pos);
      openLevels_ = level + 1;
    }
    for (int s : SectionsOf(SectionKind::Details)) PlaceBody(s, pos);
    for (int level = levels - 1; level >= 0; --level) {
      const auto& inst = im_.instance[size_t(level)];
      if (pos + 1 < n && inst[size_t(pos + 1)] == inst[size_t(pos)]) break;
      // A footer that goes to a page of its own still prints under its group's header.
      for (int s : SectionsOf(SectionKind::GroupFooter, level + 1)) PlaceBody(s, pos);
      openLevels_ = level;
    }
  }
  for (int s : SectionsOf(SectionKind::ReportFooter)) PlaceBody(s, n > 0 ? n - 1 : -1);
  if (!embedded_) {
    lastPos_ = n > 0 ? n - 1 : -1;
    FinishPage();
  }
}

}  // namespace

int Report::Impl::Format(ReportLayout& out, const QRect* frame, int pageNumber,
                         std::vector<int>* bandTops) {
  PrepareData();
  PrepareRecords();
  printVars.clear();
  Formatter f(*this, out, frame, pageNumber, bandTops);
  f.Run();
  return frame ? f.Bottom() - frame->top() : 0;
}

}  // namespace report

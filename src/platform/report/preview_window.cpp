/*
 * Opens a report window over its own database connection, or brings forward the one already open
 * under the same name. Show looks in a shared table of windows first; otherwise it builds a
 * window, runs Load, and registers it once Load succeeds. Load opens tables, tests them, binds
 * them to the report and hands the report to the viewer; each way out of it that returns false
 * comes before the window is shown. Unload detaches the viewer and lets the data go, on close and
 * again on destruction.
 */
#include "platform/report/preview_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHash>
#include <QVBoxLayout>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/report/report.h"
#include "platform/report/viewer.h"
#include "platform/ui/dialogs.h"

namespace report {
namespace {

// Keyed by the lower-case window name, so lookups ignore case. A QPointer turns null when its
// window is destroyed, so a stale entry reads as no window.
QHash<QString, QPointer<PreviewWindow>>& OpenWindows() {
  static QHash<QString, QPointer<PreviewWindow>> windows;
  return windows;
}

// Override cursors stack, so a single restore could uncover an hourglass set earlier; the loop
// empties the stack.
void DefaultPointer() {
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

}  // namespace

QString DegerlendirilmemisMesaji() {
  return "Bu sınav değerlendirilmemiş. Lütfen değerlendirme işleminden sonra döküm alın";
}

PreviewWindow* PreviewWindow::Find(const QString& window) {
  PreviewWindow* w = OpenWindows().value(window.toLower()).data();
  return w;
}

PreviewWindow* PreviewWindow::Show(const PreviewFacts& facts, QWidget* parent) {
  if (PreviewWindow* open = Find(facts.window)) {
    open->show();
    open->raise();
    open->activateWindow();
    // Nothing loads on this path, so the opener's hourglass ends here as after a load.
    DefaultPointer();
    return open;
  }
  auto* window = new PreviewWindow(facts, parent);
  // A failed window was neither shown nor registered, so it can be deleted directly.
  if (!window->Load()) {
    window->Unload();
    delete window;
    return nullptr;
  }
  OpenWindows().insert(facts.window.toLower(), window);
  return window;
}

PreviewWindow::PreviewWindow(const PreviewFacts& facts, QWidget* parent)
    : QWidget(parent, Qt::Window), facts_(facts) {
  setObjectName(facts.window);
  if (facts.modal && parent) setWindowModality(Qt::WindowModal);
  setWindowTitle(facts.caption);
  // Closing destroys the window, and the destructor then takes it out of the table, so the next
  // Show of that name loads afresh.
  setAttribute(Qt::WA_DeleteOnClose);
  viewer_ = new ReportViewer(this);
  // The layout keeps the viewer over the whole inner area on every resize.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(viewer_);
}

PreviewWindow::~PreviewWindow() {
  // The viewer is a child widget and is destroyed after report_, so it has to let go of the report
  // here first.
  Unload();
  auto& windows = OpenWindows();
  for (auto it = windows.begin(); it != windows.end();) {
    // Entries are matched by window, not by name; the QPointer still holds this window here, since
    // QWidget's own destructor clears it later. Entries already null are swept out as well.
    it = (it.value().isNull() || it.value() == this) ? windows.erase(it) : std::next(it);
  }
}

bool PreviewWindow::Load() {
  bool failed = false;
  if (!QDir::setCurrent(facts_.programFolder)) failed = true;
  // Cleared before the database is opened, so this forgives a failed folder change but not a
  // failed open.
  if (facts_.clearErrorAfterFolder) failed = false;

  db::Status status;
  database_ = db::Database::Open(QDir(facts_.programFolder).filePath(facts_.database), &status);
  if (!database_) failed = true;

  struct Opened {
    const PreviewTable* fact;
    db::Recordset* recordset;
  };
  // The raw recordset pointers stay valid while recordsets_ grows, because the vector moves the
  // owning pointers and not the recordsets.
  std::vector<Opened> opened;
  auto open = [&](const PreviewTable& t) -> bool {
    if (!database_) return false;
    std::unique_ptr<db::Recordset> rs = database_->OpenRecordset(t.table, &status);
    if (!rs) return false;
    bool ok = true;
    if (!t.index.isEmpty() && !rs->SetIndex(t.index).ok()) ok = false;
    // A recordset whose index failed still binds, in insertion order, as the old kit did.
    opened.push_back({&t, rs.get()});
    recordsets_.push_back(std::move(rs));
    return ok;
  };
  QString message = DegerlendirilmemisMesaji();
  for (const auto& t : facts_.tables) {
    if (t.afterErrorTest || open(t)) continue;
    // The table's own message is used when its failure is the first. If the database did not open,
    // `failed` is already set and the general message stays, although every table then fails too.
    if (!failed && t.message) message = *t.message;
    failed = true;
  }
  // The box belongs to the window that asked for the preview (a chooser), not to whichever one
  // happens to be active.
  if (facts_.errorTest && failed) {
    ui::Mesaj(parentWidget(), message);
    DefaultPointer();
    return false;
  }
  for (const auto& t : facts_.tables) {
    if (t.afterErrorTest) open(t);
  }
  // Covers the late tables as well, and applies even when errorTest is off. A table that did not
  // open is not in the list and is not tested for rows.
  for (const auto& o : opened) {
    if (o.fact->emptyMessage && o.recordset->RecordCount() == 0) {
      ui::Mesaj(parentWidget(), *o.fact->emptyMessage);
      DefaultPointer();
      return false;
    }
  }

  report_ = Report::Load(facts_.definition, &status);
  if (!report_) {
    ui::Mesaj(parentWidget(), "Rapor tanımı okunamadı: " + facts_.definition, ui::Icon::Critical);
    DefaultPointer();
    return false;
  }
  // Bind in table-number order, main report first; a refused binding is skipped.
  std::stable_sort(opened.begin(), opened.end(), [](const Opened& a, const Opened& b) {
    // Main tables 2 and 1 with subreport table 1 bind as main 1, main 2, subreport 1; equal
    // numbers keep their opening order.
    return a.fact->subreport.isEmpty() != b.fact->subreport.isEmpty()
               ? a.fact->subreport.isEmpty()
               : a.fact->number < b.fact->number;
  });
  for (const auto& o : opened) {
    Report* target =
        o.fact->subreport.isEmpty() ? report_.get() : report_->AltRaporuAc(o.fact->subreport);
    if (target) target->RaporTablosunaBagla(*o.recordset, o.fact->number);
  }
  report_->VeriyiTazele();
  // Texts, selection and own steps come before the records are read and the viewer gets the
  // report, so both work with the finished settings.
  for (const auto& [member, text] : facts_.texts) report_->SetText(member, text);
  if (facts_.selection) report_->KayitSecimFormulu(*facts_.selection);
  if (facts_.ownSteps) facts_.ownSteps(*this);
  showMaximized();
  if (facts_.busyPointer) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  if (facts_.readRecords) report_->KayitlariOku();
  viewer_->RaporKaynagi(report_.get());
  viewer_->RaporuGoster();
  DefaultPointer();
  return true;
}

void PreviewWindow::Unload() {
  // The viewer lets go first, then the recordsets, and last the connection they were opened from.
  // A second call finds the containers empty.
  if (viewer_) viewer_->RaporKaynagi(nullptr);
  recordsets_.clear();
  database_.reset();
}

void PreviewWindow::closeEvent(QCloseEvent* event) {
  // Releases the data at once, since the deletion set by WA_DeleteOnClose comes later through the
  // event loop.
  Unload();
  event->accept();
}

}  // namespace report

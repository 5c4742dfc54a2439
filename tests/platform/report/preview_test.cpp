// The preview-window template on small databases: the not-evaluated message, the tables after
// the error test, a preview opened twice, and the opener's hourglass on every way out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/report/preview_window.h"
#include "platform/report/report.h"
#include "platform/report/viewer.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace {

// Opens report previews on a small database built on disk for each test, then checks the window
// that comes back, the messages shown, the text laid out and the override cursor. The fixture
// writes this definition and a table of two students. Facts() describes a preview that opens, and
// the tests vary one part of it before passing it to PreviewWindow::Show. Open previews are found
// again by their window key, so a test that needs a new window under the same key must first
// delete or close the old one.
const char* kListe = R"J({
  "name": "Liste",
  "tables": [{"number": 1, "name": "osmaster"}, {"number": 2, "name": "gruplar"}],
  "links": [{"from": "osmaster.Grno", "to": "gruplar.E_Grno"}],
  "sections": [
    {"name": "Section2", "kind": "pageHeader", "height": 300, "objects": [
      {"name": "Text19", "type": "text", "width": 4000, "height": 240}]},
    {"name": "Section3", "kind": "details", "height": 300, "objects": [
      {"name": "Field1", "type": "field", "value": "{osmaster.Adi}", "width": 3000, "height": 240},
      {"name": "Field2", "type": "field", "value": "{gruplar.E_Grad}", "left": 3000, "width": 3000, "height": 240}]}]
})J";

// gtest builds a new fixture for each test, so rows, tables and files added by one test are not
// seen by another.
class Preview : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.ok());
    QFile def(folder_.file("Liste.json"));
    ASSERT_TRUE(def.open(QIODevice::WriteOnly));
    def.write(kListe);
    // Closing flushes the buffered text, so the definition is complete on disk before a preview
    // opens it by path.
    def.close();
    db::Status status;
    auto database = db::Database::Create(folder_.file("ygs.mdb"), &status);
    ASSERT_TRUE(database) << status.message().toStdString();
    db::TableDef oss;
    oss.name = "oss12";
    // E_Adi is the one index created here, and no "gruplar" table is made. The tests rely on both
    // gaps.
    oss.Text("Adi", 40).Integer("Grno").Index("E_Adi", {"Adi"});
    ASSERT_TRUE(database->AppendTable(oss).ok());
    // Zeki goes in before Ahmet, so a layout reading Ahmet, Zeki shows that the index set the
    // order and not the insertion.
    AddStudent(*database, "Zeki", 5);
    AddStudent(*database, "Ahmet", 6);
  }
  // Previews outlive the Show call that made them. Those a test leaves open are deleted here, so
  // the next test's Find and OpenPreviews start from nothing.
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (qobject_cast<report::PreviewWindow*>(w)) delete w;
    }
  }
  // A failed ASSERT returns from this helper alone; the caller carries on.
  static void AddStudent(db::Database& database, const QString& name, int grno) {
    auto rs = database.OpenRecordset("oss12");
    ASSERT_TRUE(rs);
    ASSERT_TRUE(rs->AddNew().ok());
    rs->Set("Adi", name);
    rs->Set("Grno", grno);
    ASSERT_TRUE(rs->Update().ok());
  }
  report::PreviewFacts Facts(const QString& table, const QString& index) {
    report::PreviewFacts f;
    f.window = "PreListe";
    f.caption = "Liste";
    f.definition = folder_.file("Liste.json");
    f.programFolder = folder_.path();
    f.database = "ygs.mdb";
    // The number ties a database table to the definition's table of that number, so fields of
    // "osmaster" read from `table`. The true flag on "gruplar" lets it be missing without a
    // message.
    f.tables = {{table, index, 1, false, QString()}, {"gruplar", "E_Grno", 2, true, QString()}};
    // Text19 has no text in the definition, so "Kurum" in a layout can come only from here.
    f.texts = {{"Text19", "Kurum"}};
    f.readRecords = true;
    return f;
  }
  // Counts previews under any key, which catches a stray window that Find, asking for one key,
  // would miss.
  static int OpenPreviews() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      n += qobject_cast<report::PreviewWindow*>(w) != nullptr;
    return n;
  }
  // Destroyed after TearDown has run, so the previews go before the files they were opened on.
  testsupport::TempFolder folder_;
};

TEST_F(Preview, NotEvaluatedExamGivesTheMessageAndNoWindow) {
  struct Case {
    const char* table;
    // In turn: no such table, a table without the index asked for, and no such table with no index
    // named.
    const char* index;
  } cases[] = {{"oss99", "E_Adi"}, {"oss12", "der_say1"}, {"oss", ""}};
  for (const auto& c : cases) {
    ui::ScopedScriptedDialogs dialogs;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);  // the opener's hourglass
    EXPECT_EQ(report::PreviewWindow::Show(Facts(c.table, c.index)), nullptr) << c.table;
    EXPECT_EQ(dialogs->messages(), QStringList({report::DegerlendirilmemisMesaji()}));
    // Override cursors form a stack, and null means it is empty: Show itself has taken off the
    // cursor its caller set.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(report::PreviewWindow::Find("PreListe"), nullptr);
    EXPECT_EQ(OpenPreviews(), 0);
  }
  ui::ScopedScriptedDialogs dialogs;
  report::PreviewFacts missingDatabase = Facts("oss12", "E_Adi");
  missingDatabase.database = "dbs.mdb";
  EXPECT_EQ(report::PreviewWindow::Show(missingDatabase), nullptr);
  EXPECT_EQ(dialogs->messages().size(), 1);
}

// A companion table with a message of its own names itself; the first failing table decides.
TEST_F(Preview, FailingTableWithItsOwnMessage) {
  struct Case {
    const char* table;
    const char* companion;
    QString expected;
  } cases[] = {
      {"oss12", "gruplar", "Bu sınav değerlendirilmemiş.\nGruplar"},
      {"oss99", "gruplar", report::DegerlendirilmemisMesaji()},
      {"oss12", "oss12", ""},
  };
  for (const auto& c : cases) {
    ui::ScopedScriptedDialogs dialogs;
    report::PreviewFacts f = Facts(c.table, "E_Adi");
    // Replaces the "gruplar" entry with the flag false, so a missing companion now stops the
    // preview. With an empty index name, the table alone has to exist.
    f.tables[1] = {c.companion, "", 2, false, QString(), "Bu sınav değerlendirilmemiş.\nGruplar"};
    report::PreviewWindow* w = report::PreviewWindow::Show(f);
    // An empty `expected` stands for a window, so exactly one of the two, window or message, must
    // come.
    EXPECT_EQ(w == nullptr, !c.expected.isEmpty()) << c.table << " " << c.companion;
    EXPECT_EQ(dialogs->messages(),
              c.expected.isEmpty() ? QStringList() : QStringList({c.expected}));
    delete w;
  }
}

// A table an earlier step fills names that step when it holds no rows; a missing table still
// gives its own message first, and a table without such a message opens empty as before.
TEST_F(Preview, AnEmptyTableWithItsOwnMessageOpensNoWindow) {
  const QString bos = "Önce geçmişi hazırlayın.";
  {
    auto database = db::Database::Open(folder_.file("ygs.mdb"));
    ASSERT_TRUE(database);
    db::TableDef empty;
    empty.name = "ossgenel";
    empty.Text("Adi", 40).Integer("Grno");
    ASSERT_TRUE(database->AppendTable(empty).ok());
  }
  struct Case {
    const char* table;
    bool emptyMessage;
    QString expected;  // "" for a window
  } cases[] = {
      {"ossgenel", true, bos},
      {"oss12", true, ""},                                   // rows: the report opens
      {"ossgenel", false, ""},                               // no message: the empty report opens
      {"ossyok", true, report::DegerlendirilmemisMesaji()},  // missing beats empty
  };
  for (const auto& c : cases) {
    ui::ScopedScriptedDialogs dialogs;
    // No index is named because "ossgenel" has none; naming one would bring the not-evaluated
    // message instead.
    report::PreviewFacts f = Facts(c.table, QString());
    if (c.emptyMessage) f.tables[0].emptyMessage = bos;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    report::PreviewWindow* w = report::PreviewWindow::Show(f);
    EXPECT_EQ(w == nullptr, !c.expected.isEmpty()) << c.table;
    EXPECT_EQ(dialogs->messages(), c.expected.isEmpty() ? QStringList() : QStringList({c.expected}))
        << c.table;
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.table;
    // Needed between rows: all share the key "PreListe", so the window left by "oss12" would come
    // back for the next "ossgenel" row, which would then never be read. Deleting null does
    // nothing.
    delete w;
    EXPECT_EQ(OpenPreviews(), 0) << c.table;
  }
}

TEST_F(Preview, ModalToItsOpener) {
  ui::ScopedScriptedDialogs dialogs;
  QWidget opener;
  report::PreviewFacts f = Facts("oss12", "E_Adi");
  f.modal = true;
  report::PreviewWindow* w = report::PreviewWindow::Show(f, &opener);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowModality(), Qt::WindowModal);
  EXPECT_EQ(w->parentWidget(), &opener);
  // Without this the next Show would return the same modal window, found by its key.
  delete w;
  w = report::PreviewWindow::Show(Facts("oss12", "E_Adi"), &opener);
  ASSERT_NE(w, nullptr);
  // Having an opener as parent does not by itself make the preview modal.
  EXPECT_EQ(w->windowModality(), Qt::NonModal);
  delete w;
}

TEST_F(Preview, OpenedTwiceComesToTheFrontWithoutReloading) {
  ui::ScopedScriptedDialogs dialogs;
  report::PreviewWindow* w = report::PreviewWindow::Show(Facts("oss12", "E_Adi"));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(dialogs->messages().isEmpty());  // "gruplar" is missing, after the test: silent
  EXPECT_EQ(w->windowTitle(), "Liste");
  EXPECT_TRUE(w->isMaximized());
  ASSERT_NE(w->findChild<report::ReportViewer*>("CRViewer1"), nullptr);
  EXPECT_EQ(w->viewer()->Layout().Texts("Field1"), QStringList({"Ahmet", "Zeki"}));  // index order
  EXPECT_EQ(w->viewer()->Layout().Texts("Text19"), QStringList({"Kurum"}));
  // One blank per student: a row whose link finds no group still prints.
  EXPECT_EQ(w->viewer()->Layout().Texts("Field2"), QStringList({"", ""}));

  auto database = db::Database::Open(folder_.file("ygs.mdb"));
  ASSERT_TRUE(database);
  // Can is now in the table, so the two names still shown below prove that the second Show read
  // nothing.
  AddStudent(*database, "Can", 5);
  EXPECT_EQ(report::PreviewWindow::Show(Facts("oss12", "E_Adi")), w);
  EXPECT_EQ(w->viewer()->Layout().Texts("Field1"), QStringList({"Ahmet", "Zeki"}));
  EXPECT_EQ(OpenPreviews(), 1);

  // Closed and opened again, it reads afresh.
  w->close();
  // No event loop runs in the test, so the deletion that close() leaves pending has to be
  // delivered by hand before Find can come back empty.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(report::PreviewWindow::Find("PreListe"), nullptr);
  report::PreviewWindow* again = report::PreviewWindow::Show(Facts("oss12", "E_Adi"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->viewer()->Layout().Texts("Field1"), QStringList({"Ahmet", "Can", "Zeki"}));
}

TEST_F(Preview, EveryWayOutRestoresTheOpenersHourglass) {
  ui::ScopedScriptedDialogs dialogs;
  report::PreviewFacts busy = Facts("oss12", "E_Adi");
  // A key of its own makes this a new window; under "PreListe" it would only bring the open one
  // forward.
  busy.window = "PreListe1";
  busy.busyPointer = true;  // the preview's own hourglass while it reads
  report::PreviewFacts notEvaluated = Facts("oss99", "E_Adi");
  notEvaluated.window = "PreTum";
  report::PreviewFacts noDefinition = Facts("oss12", "E_Adi");
  noDefinition.window = "PreKarne";
  noDefinition.definition = folder_.file("Yok.json");
  // Order matters: the second row finds the window the first one left open.
  struct Case {
    const char* path;
    report::PreviewFacts facts;
    bool window;
  } cases[] = {{"opened", Facts("oss12", "E_Adi"), true},
               {"brought to the front", Facts("oss12", "E_Adi"), true},
               {"opened with its own hourglass", busy, true},
               {"not evaluated", notEvaluated, false},
               {"definition missing", noDefinition, false}};
  for (const auto& c : cases) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    EXPECT_EQ(report::PreviewWindow::Show(c.facts) != nullptr, c.window) << c.path;
    // The busy row must clear two cursors, its own and the opener's. A failure here does not end
    // the loop, so leftovers are popped before the next row.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.path;
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  }
  // Three rows return a window but two exist, since the first two share "PreListe".
  EXPECT_EQ(OpenPreviews(), 2);
  // One message each from the missing table and the missing definition.
  EXPECT_EQ(dialogs->messages().size(), 2);
}

TEST_F(Preview, ClosingReleasesTheConnection) {
  ui::ScopedScriptedDialogs dialogs;
  report::PreviewWindow* w = report::PreviewWindow::Show(Facts("oss12", "E_Adi"));
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->database(), nullptr);
  w->close();
  // The window can still be asked after close() because its deletion waits for the event loop; the
  // connection is already gone by then.
  EXPECT_EQ(w->database(), nullptr);
}

}  // namespace

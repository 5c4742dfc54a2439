#pragma once
// The preview window that every list, card, graph and analysis is shown in: one viewer
// `CRViewer1` filling the window. Its load step opens the window's own connection to the
// database in the program folder, opens and indexes the tables, tests for errors, binds the
// tables to the report, sets the header texts and shows the report. A preview exists once:
// asking for an open one brings it to the front and loads nothing again.
//
// Each preview of the program is a PreviewFacts value (and, where it has steps of its own, a
// function in it); the template runs the steps in their fixed order.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace db {
class Database;
class Recordset;
}  // namespace db

namespace report {

class Report;
class ReportViewer;
class PreviewWindow;

struct PreviewTable {
  // Positional, as the previews list their tables: {table, index, number, after test, subreport}.
  PreviewTable(QString table_ = QString(), QString index_ = QString(), int number_ = 1,
               bool afterErrorTest_ = false, QString subreport_ = QString(),
               std::optional<QString> message_ = std::nullopt,
               std::optional<QString> emptyMessage_ = std::nullopt)
      : table(std::move(table_)),
        index(std::move(index_)),
        number(number_),
        afterErrorTest(afterErrorTest_),
        subreport(std::move(subreport_)),
        message(std::move(message_)),
        emptyMessage(std::move(emptyMessage_)) {}

  QString table;                // "oss12", "gruplar"
  QString index;                // "" for none
  int number = 1;               // report table 1..6
  bool afterErrorTest = false;  // opened after the test; failing there is not reported
  QString subreport;            // bound to this subreport's table instead of the main report's
  // Shown instead of the not-evaluated message when this table is the first that fails to open
  // (a companion table named on its own line, a comparison exam of its own).
  std::optional<QString> message;
  // A table that an earlier step fills (the exam history): when it opens holding no rows, this
  // message, which names that step, is shown instead of an empty report and no window opens.
  std::optional<QString> emptyMessage;
};

struct PreviewFacts {
  QString window;      // the window's own name (PreListe); one window per name
  QString caption;     // "Liste", "Karne", ...
  QString definition;  // file or ":/..." resource of the report definition
  QString programFolder;
  QString database;                                // bare file name: "ygs.mdb" or "dbs.mdb"
  std::vector<PreviewTable> tables;                // in table-number order
  std::vector<std::pair<QString, QString>> texts;  // member, text, in the order they are set
  bool errorTest = true;               // false: the report is shown whatever opening gave
  bool clearErrorAfterFolder = false;  // a failed change of folder does not count
  bool busyPointer = false;            // hourglass before the records are read
  bool readRecords = false;            // KayitlariOku before the viewer
  std::optional<QString> selection;    // KayitSecimFormulu after the texts
  // Steps of the preview's own, run after the texts and the selection, before the viewer.
  std::function<void(PreviewWindow&)> ownSteps;
  // Window-modal to its opener (a chooser): the opener takes no input while the preview is open.
  bool modal = false;
};

// The message of a preview whose exam was not evaluated.
QString DegerlendirilmemisMesaji();

class PreviewWindow : public QWidget {
  Q_OBJECT
 public:
  // Shows the preview: an open one of the same window name comes to the front unchanged;
  // otherwise a new window runs its load step and is shown maximised. nullptr when the load
  // step failed its error test, a table with an empty-table message held no rows, or the
  // definition did not load: the message was shown and no window remains. Whichever way it
  // ends, the opener's hourglass is gone: the default pointer is back.
  static PreviewWindow* Show(const PreviewFacts& facts, QWidget* parent = nullptr);
  // The open preview of that name, or nullptr.
  static PreviewWindow* Find(const QString& window);

  ~PreviewWindow() override;
  ReportViewer* viewer() const { return viewer_; }
  Report* report() const { return report_.get(); }
  db::Database* database() const { return database_.get(); }
  const PreviewFacts& facts() const { return facts_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  PreviewWindow(const PreviewFacts& facts, QWidget* parent);
  bool Load();
  void Unload();

  PreviewFacts facts_;
  ReportViewer* viewer_ = nullptr;
  std::unique_ptr<Report> report_;
  std::unique_ptr<db::Database> database_;
  std::vector<std::unique_ptr<db::Recordset>> recordsets_;
};

}  // namespace report

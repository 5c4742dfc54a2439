#pragma once
// The picker grids of the record screens: every row of one table in a grid, in the table's
// current order, with a given row selected. Which table, which columns, the look of the window
// and whether cells may be changed are data (GridDefinition), so each screen's grid window is one
// definition, never a copy of this class. The grid reads and writes through the screen's own
// recordset, so a position means the same row on both sides. Closing, in any way, hands back the
// position of the selected row; there is no cancel.
#include <QDialog>
#include <QFont>
#include <QString>
#include <optional>
#include <vector>

class QLabel;
class QTableView;

namespace db {
class Recordset;
}

namespace ui {

struct GridColumn {
  QString header;
  QString field;  // "" for a column without a field
};

struct GridDefinition {
  QString name;                      // objectName of the window: "FrmGrid", "frmKodGrid", ...
  QString caption;                   // window title
  std::optional<unsigned> colour;    // window colour, 0x00BBGGRR; none keeps the default
  std::vector<GridColumn> columns;
  bool editable = false;             // cells may be changed, rows added (last line) and deleted (Del)
  bool doubleClickCloses = true;
  QString closeName = QStringLiteral("cmdClose");
  QString closeCaption;              // "&Seç", "&Kapat"
  QString stripName = QStringLiteral("picButtons");  // the strip that holds the button
  bool showsPosition = true;         // the label "datPrimaryRS" shows "Kayıt: n"
  QString unopenedMessage;           // shown when the recordset is closed; "" shows none
  int gridHeightTwips = 0;           // 0: the grid takes the window's height
  int stripHeightTwips = 0;          // 0: the strip takes its natural height
  int closeWidthTwips = 0, closeHeightTwips = 0;  // 0: the button's natural size
  std::optional<QFont> font;         // of cells and headers
};

class GridModel;

class PickerGrid : public QDialog {
  Q_OBJECT
 public:
  // Lists `table` (borrowed; it must outlive the window; `definition` too) with the row at
  // `position` selected; a position outside the table selects the nearest end, an empty table
  // nothing. The window is shown maximised.
  PickerGrid(QWidget* owner, const GridDefinition& definition, db::Recordset& table, int position);
  ~PickerGrid() override;

  // 0-based position of the selected row; the last row's position when the empty new row at the
  // end of an editable grid is selected; -1 for an empty table.
  int Position() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowPosition();
  GridModel* model_;
  QTableView* grdDataGrid_;
  QLabel* datPrimaryRS_;
  bool editable_;
};

// Shows the grid modally over `owner` and returns the picked position (see Position()).
int PickFromGrid(QWidget* owner, const GridDefinition& definition, db::Recordset& table, int position);

}  // namespace ui

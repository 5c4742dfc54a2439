/*
 * Shows a recordset as a table in a maximised modal dialog and hands back the row the user left
 * selected. PickFromGrid runs the dialog; GridModel serves the view straight from the caller's
 * recordset, holding no copy of the rows. Drawing, editing and deleting therefore all move that
 * recordset's cursor. The close button, the close box and Escape all accept, so the selection
 * counts however the window is left.
 */
#include "platform/ui/picker_grid.h"

#include <QAbstractTableModel>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/db/recordset.h"
#include "platform/ui/caption_colour.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/twips.h"

namespace ui {

// The grid reads the table row by row through the screen's own cursor, so a position means the
// same row on both sides.
class GridModel : public QAbstractTableModel {
 public:
  GridModel(const GridDefinition& definition, db::Recordset& table, QWidget* window)
      : QAbstractTableModel(window), definition_(definition), table_(table), window_(window) {}

  int RowsInTable() const { return table_.RecordCount(); }

  // An editable table has one more row than it has records, the blank one for a new record: with 5
  // records, rows 0 to 4 are stored and row 5 is blank. Valid parents have no rows because the
  // table is flat.
  int rowCount(const QModelIndex& parent = {}) const override {
    if (parent.isValid()) return 0;
    return RowsInTable() + (definition_.editable ? 1 : 0);
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : int(definition_.columns.size());
  }

  // Reading a cell moves the shared cursor to its row, although the method is const. Columns
  // without a field, the blank last row and null values show as empty text.
  QVariant data(const QModelIndex& i, int role) const override {
    if (!i.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    const QString& field = definition_.columns[size_t(i.column())].field;
    if (field.isEmpty() || i.row() >= RowsInTable()) return QString();
    if (!table_.SetAbsolutePosition(i.row())) return {};
    const db::Value v = table_.Get(field);
    return db::IsNull(v) ? QString() : v.toString();
  }

  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (role != Qt::DisplayRole) return {};
    if (o == Qt::Horizontal)
      return section < int(definition_.columns.size()) ? definition_.columns[size_t(section)].header : QString();
    // The star marks the blank row for a new record.
    return section >= RowsInTable() ? QStringLiteral("*") : QString();
  }

  Qt::ItemFlags flags(const QModelIndex& i) const override {
    Qt::ItemFlags f = QAbstractTableModel::flags(i);
    // setData() does not check for an empty field name itself; it relies on such columns not being
    // editable here.
    if (definition_.editable && i.isValid() && !definition_.columns[size_t(i.column())].field.isEmpty())
      f |= Qt::ItemIsEditable;
    return f;
  }

  // Writes one cell as a whole record change: AddNew(), or positioning and Edit(), then Set() and
  // Update(). Each step runs only if the one before succeeded, and a failure anywhere ends in
  // CancelUpdate().
  bool setData(const QModelIndex& i, const QVariant& value, int role) override {
    if (!definition_.editable || role != Qt::EditRole || !i.isValid()) return false;
    const QString& field = definition_.columns[size_t(i.column())].field;
    const QString text = value.toString();
    const bool added = i.row() >= RowsInTable();
    // Leaving the blank row without typing anything must not create a record.
    if (added && text.isEmpty()) return false;
    db::Status s = added ? table_.AddNew() : table_.SetAbsolutePosition(i.row());
    if (s && !added) s = table_.Edit();
    if (s) s = table_.Set(field, text.isEmpty() ? db::Value() : db::Value(text));
    if (s) s = table_.Update();
    if (!s) {
      table_.CancelUpdate();
      // A typed value the table cannot take is said, never dropped unseen.
      Mesaj(window_, QStringLiteral("Bu değer kaydedilemedi."), Icon::Warning);
      return false;
    }
    if (added) {
      // The row typed into was already on view as the blank one; what the view gains is the next
      // blank row. When the count goes from 5 to 6, row 6 is announced.
      beginInsertRows({}, RowsInTable(), RowsInTable());
      endInsertRows();
    }
    emit dataChanged(index(i.row(), 0), index(i.row(), columnCount() - 1));
    return true;
  }

  // Deletes a stored record; the blank last row is refused, as it has none behind it. False also
  // means that the table did not delete.
  bool DeleteRow(int row) {
    if (!definition_.editable || row < 0 || row >= RowsInTable()) return false;
    if (!table_.SetAbsolutePosition(row)) return false;
    beginRemoveRows({}, row, row);
    const db::Status s = table_.Delete();
    endRemoveRows();
    if (!s) {
      // The view has been told that the row is gone, so after a failed delete a reset makes it
      // read the rows again.
      beginResetModel();
      endResetModel();
    }
    return s.ok();
  }

 private:
  // Held by reference, as is the table: both must outlive the dialog.
  const GridDefinition& definition_;
  db::Recordset& table_;
  QWidget* window_;
};

PickerGrid::PickerGrid(QWidget* owner, const GridDefinition& definition, db::Recordset& table, int position)
    : QDialog(owner), editable_(definition.editable) {
  setObjectName(definition.name);
  setWindowTitle(definition.caption);
  if (definition.colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, BgrColor(*definition.colour));
    setPalette(p);
    setAutoFillBackground(true);
  }
  // The size for when the window is no longer maximised; it opens maximised, set at the end.
  resize(TwipsRect(0, 0, 9600, 6000).size());

  model_ = new GridModel(definition, table, this);
  grdDataGrid_ = new QTableView(this);
  grdDataGrid_->setObjectName(QStringLiteral("grdDataGrid"));
  grdDataGrid_->setModel(model_);
  grdDataGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdDataGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grdDataGrid_->verticalHeader()->setVisible(true);  // the record selectors
  // With all triggers on, a cell opens for editing as soon as it becomes current.
  grdDataGrid_->setEditTriggers(definition.editable ? QAbstractItemView::AllEditTriggers
                                                    : QAbstractItemView::NoEditTriggers);
  if (definition.font) {
    grdDataGrid_->setFont(*definition.font);
    grdDataGrid_->horizontalHeader()->setFont(*definition.font);
  }
  // A name wrapped into a row one line high loses its accents: every column takes the width of
  // its header and of the rows near the top instead.
  grdDataGrid_->setWordWrap(false);
  // Headers stand where their column's text begins: centred over a column of a whole answer block
  // they would lie far out of view.
  grdDataGrid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Limits how many rows are measured for a column's width, since each one is read through the
  // cursor. It must be set before the columns are resized.
  grdDataGrid_->horizontalHeader()->setResizeContentsPrecision(200);
  grdDataGrid_->resizeColumnsToContents();
  // Created even when it is not shown, because ShowPosition() writes to it unconditionally.
  datPrimaryRS_ = new QLabel(this);
  datPrimaryRS_->setObjectName(QStringLiteral("datPrimaryRS"));
  datPrimaryRS_->setVisible(definition.showsPosition);
  if (definition.colour)
    ColourCaptions(datPrimaryRS_, ReadableTextColour(BgrColor(*definition.colour)));
  auto* strip = new QWidget(this);
  strip->setObjectName(definition.stripName);
  auto* close = new QPushButton(definition.closeCaption, strip);
  close->setObjectName(definition.closeName);
  if (definition.closeWidthTwips > 0)
    close->setFixedSize(Px(definition.closeWidthTwips), Px(definition.closeHeightTwips));
  if (definition.stripHeightTwips > 0) strip->setFixedHeight(Px(definition.stripHeightTwips));
  auto* buttons = new QHBoxLayout(strip);
  buttons->addWidget(close);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  // With a designed grid height the stretch takes the spare room; otherwise the grid does.
  if (definition.gridHeightTwips > 0) {
    grdDataGrid_->setFixedHeight(Px(definition.gridHeightTwips));
    layout->addWidget(grdDataGrid_);
    layout->addStretch(1);
  } else {
    layout->addWidget(grdDataGrid_, 1);
  }
  if (definition.showsPosition) layout->addWidget(datPrimaryRS_);
  layout->addWidget(strip);

  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  if (definition.doubleClickCloses)
    connect(grdDataGrid_, &QTableView::doubleClicked, this, [this](const QModelIndex&) { accept(); });
  // The selection model comes with setModel(), so this connection has to follow it.
  connect(grdDataGrid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex&, const QModelIndex&) { ShowPosition(); });

  // This window is still hidden here, so the built-in service puts the box over the window in use.
  if (!table.IsOpen() && !definition.unopenedMessage.isEmpty()) Mesaj(this, definition.unopenedMessage);
  const int rows = model_->RowsInTable();
  if (rows > 0) {
    // With 5 records a position of 7 selects row 4 and -1 selects row 0. The check above matters:
    // std::clamp needs its upper bound not below its lower.
    const int row = std::clamp(position, 0, rows - 1);
    grdDataGrid_->setCurrentIndex(model_->index(row, 0));
    grdDataGrid_->scrollTo(model_->index(row, 0));
  }
  ShowPosition();
  setWindowState(Qt::WindowMaximized);
}

PickerGrid::~PickerGrid() = default;

// Zero-based row, or -1 for a table without records. On the blank row after 5 records it gives 4,
// the last stored one; with nothing current it gives 0.
int PickerGrid::Position() const {
  const int rows = model_->RowsInTable();
  if (rows == 0) return -1;
  const QModelIndex i = grdDataGrid_->currentIndex();
  if (!i.isValid()) return 0;
  return std::min(i.row(), rows - 1);
}

// Counts from 1 for the reader: row 0 shows "Kayıt: 1".
void PickerGrid::ShowPosition() {
  const QModelIndex i = grdDataGrid_->currentIndex();
  datPrimaryRS_->setText(i.isValid() ? QStringLiteral("Kayıt: %1").arg(i.row() + 1) : QString());
}

void PickerGrid::closeEvent(QCloseEvent* event) {
  // The close box hands back the selected row like the button.
  event->accept();
  QDialog::accept();
}

void PickerGrid::keyPressEvent(QKeyEvent* event) {
  // An open cell editor handles Delete itself. A delete that is refused falls through to the
  // dialog's own key handling.
  if (editable_ && event->key() == Qt::Key_Delete) {
    const QModelIndex i = grdDataGrid_->currentIndex();
    if (i.isValid() && model_->DeleteRow(i.row())) {
      ShowPosition();
      return;
    }
  }
  // Escape closes with the selection too: there is no cancel.
  if (event->key() == Qt::Key_Escape) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// The result of exec() is not needed, as there is no cancel. Use the returned row rather than the
// table's cursor, which may stand on whichever row was read last.
int PickFromGrid(QWidget* owner, const GridDefinition& definition, db::Recordset& table, int position) {
  PickerGrid grid(owner, definition, table, position);
  grid.exec();
  return grid.Position();
}

}  // namespace ui

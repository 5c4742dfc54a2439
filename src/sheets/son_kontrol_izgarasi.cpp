/*
 * Shows a sheet table in a modal grid and returns the position of the row chosen there.
 * IzgaradanSec() builds the dialog, runs it and reads Konum() whichever way it was closed.
 * KagitModeli holds no copy of the rows: each cell is read, and each edit written, by moving the
 * cursor of the recordset the caller passed in. That cursor is therefore left on whatever row was
 * touched last, and callers must go by the returned position. Positions count from 0, and -1
 * stands for an empty table.
 */
#include "sheets/son_kontrol_izgarasi.h"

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
#include "platform/ui/dialogs.h"
#include "platform/ui/twips.h"

namespace sheets {

namespace {

IzgaraTanimi Tanim(const char* ad, unsigned renk, std::vector<IzgaraSutunu> sutunlar, bool duzenlenir) {
  IzgaraTanimi t;
  t.ad = QString::fromLatin1(ad);
  t.renk = renk;
  t.sutunlar = std::move(sutunlar);
  t.duzenlenir = duzenlenir;
  // In an editable grid a double-click has to reach the cell, so there it does not close the
  // dialog.
  t.ciftTiklamaKapatir = !duzenlenir;
  return t;
}

const QString kDegerlendirilmemis = QStringLiteral("Bu sınav değerlendirilmemiş");

}  // namespace

// The grid reads the table row by row through the screen's own cursor, so a position means the
// same row on both sides.
class KagitModeli : public QAbstractTableModel {
 public:
  // Keeps references to the definition and the recordset, so both must outlive the dialog, which
  // owns the model as its parent.
  KagitModeli(const IzgaraTanimi& tanim, db::Recordset& tablo, QWidget* pencere)
      : QAbstractTableModel(pencere), tanim_(tanim), tablo_(tablo), pencere_(pencere) {}

  int KayitSayisi() const { return tablo_.RecordCount(); }

  int rowCount(const QModelIndex& parent = {}) const override {
    if (parent.isValid()) return 0;
    // An editable grid has one blank row below the records for adding a new one: 40 records give
    // 41 rows, and row 40 is the blank one.
    return KayitSayisi() + (tanim_.duzenlenir ? 1 : 0);
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : int(tanim_.sutunlar.size());
  }

  QVariant data(const QModelIndex& i, int role) const override {
    if (!i.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    const QString& alan = tanim_.sutunlar[size_t(i.column())].alan;
    // Answered before the cursor is moved: a column without a field has nothing to read, and the
    // blank row has no record to stand on.
    if (alan.isEmpty() || i.row() >= KayitSayisi()) return QString();
    // Moves the shared cursor although the method is const, so painting the grid alone changes the
    // table's current row.
    if (!tablo_.SetAbsolutePosition(i.row())) return {};
    const db::Value v = tablo_.Get(alan);
    return db::IsNull(v) ? QString() : v.toString();
  }

  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (role != Qt::DisplayRole) return {};
    if (o == Qt::Horizontal)
      return section < int(tanim_.sutunlar.size()) ? tanim_.sutunlar[size_t(section)].baslik : QString();
    // Marks the blank row for new records; in a grid that cannot be edited no section gets that
    // far.
    return section >= KayitSayisi() ? QStringLiteral("*") : QString();
  }

  Qt::ItemFlags flags(const QModelIndex& i) const override {
    Qt::ItemFlags f = QAbstractTableModel::flags(i);
    // A column without a field stays read-only, since setData() would have nowhere to store its
    // text.
    if (tanim_.duzenlenir && i.isValid() && !tanim_.sutunlar[size_t(i.column())].alan.isEmpty())
      f |= Qt::ItemIsEditable;
    return f;
  }

  bool setData(const QModelIndex& i, const QVariant& deger, int role) override {
    if (!tanim_.duzenlenir || role != Qt::EditRole || !i.isValid()) return false;
    const QString& alan = tanim_.sutunlar[size_t(i.column())].alan;
    const QString metin = deger.toString();
    const bool yeni = i.row() >= KayitSayisi();
    // Passing through the blank row without typing must not add an empty record.
    if (yeni && metin.isEmpty()) return false;
    // From here on each step runs only if the one before it succeeded. An existing row needs the
    // cursor on it and then Edit(); a new one needs AddNew() alone.
    db::Status s = yeni ? tablo_.AddNew() : tablo_.SetAbsolutePosition(i.row());
    if (s && !yeni) s = tablo_.Edit();
    // An emptied cell is stored as a default db::Value, not as an empty string.
    if (s) s = tablo_.Set(alan, metin.isEmpty() ? db::Value() : db::Value(metin));
    if (s) s = tablo_.Update();
    if (!s) {
      // Drops the pending edit or new record, so that the next use of the recordset does not start
      // in the middle of one.
      tablo_.CancelUpdate();
      // A typed value the table cannot take is said, never dropped unseen.
      ui::Mesaj(pencere_, QStringLiteral("Bu değer kaydedilemedi."), ui::Icon::Warning);
      return false;
    }
    if (yeni) {
      // The record just saved takes over the old blank row, so the row announced is the next blank
      // one: typing in row 40 of a table of 40 makes 41 records, and row 41 is inserted.
      beginInsertRows({}, KayitSayisi(), KayitSayisi());
      endInsertRows();
    }
    emit dataChanged(index(i.row(), 0), index(i.row(), columnCount() - 1));
    return true;
  }

  bool SatirSil(int satir) {
    // Also turns away the blank row, whose number equals the record count.
    if (!tanim_.duzenlenir || satir < 0 || satir >= KayitSayisi()) return false;
    if (!tablo_.SetAbsolutePosition(satir)) return false;
    beginRemoveRows({}, satir, satir);
    const db::Status s = tablo_.Delete();
    endRemoveRows();
    if (!s) {
      // The view has already been told that the row is gone; the reset makes it read the table
      // afresh, so a row that could not be deleted shows again.
      beginResetModel();
      endResetModel();
    }
    return s.ok();
  }

 private:
  const IzgaraTanimi& tanim_;
  db::Recordset& tablo_;
  QWidget* pencere_;
};

const IzgaraTanimi& FrmGrid() {
  static const IzgaraTanimi t = Tanim("FrmGrid", 0x00C00000,
                                      {{"Dersane No", "E_DERNO"}, {"Ad Soyad", "E_Adi"}, {"Grup", "E_Grno"},
                                       {"No", "E_DERNO"}, {"Kitap", "E_KT"}, {"Sözel", "E_CEVSOZ1"},
                                       {"Sayisal", "E_CEVSAY1"}},
                                      false);
  return t;
}

const IzgaraTanimi& FrmGridY() {
  static const IzgaraTanimi t = Tanim("FrmGridY", 0x00808000,
                                      {{"Dersane No", "E_DERNO"}, {"Ad Soyad", "E_Adi"}, {"Grup", "E_Grno"},
                                       {"No", "E_DERNO"}, {"Kitap", "E_KT"}, {"Sözel", "E_CEVSOZ1"},
                                       {"Sayisal", "E_CEVSAY1"}},
                                      false);
  return t;
}

// The only one of these grids that can be edited, and so the only one with a blank last row,
// deletion by key and no closing on double-click.
const IzgaraTanimi& FrmGridF() {
  static const IzgaraTanimi t = Tanim("FrmGridF", 0x000000C0,
                                      {{"Dersane No", "E_DERNO"}, {"Adı Soyadı", "E_Adi"}, {"Grup", "E_Grno"},
                                       {"Kitapçık", "E_KT"}, {"Türkçe", "E_CEVTUR"}, {"Matematik", "E_CEVMAT"},
                                       {"Fen Bilgisi", "E_CEVFEN"}, {"Sosyal Bilgiler", "E_CEVSOS"}},
                                      true);
  return t;
}

// The last column has no field: data() gives it empty text and flags() would keep it read-only.
const IzgaraTanimi& FrmGridD() {
  static const IzgaraTanimi t = Tanim("FrmGridD", 0x00C0C000,
                                      {{"Ad Soyad", "E_ADI"}, {"Grup", "E_GRNO"}, {"No", "E_DERNO"},
                                       {"Kit", "E_KT"}, {"Test", "E_CEVSOS"}, {"", ""}},
                                      false);
  return t;
}

SonKontrolIzgarasi::SonKontrolIzgarasi(QWidget* sahibi, const IzgaraTanimi& tanim, db::Recordset& tablo,
                                       int konum)
    : QDialog(sahibi), duzenlenir_(tanim.duzenlenir) {
  setObjectName(tanim.ad);
  setWindowTitle(QStringLiteral("Son Kontrol"));
  QPalette p = palette();
  p.setColor(QPalette::Window, ui::BgrColor(tanim.renk));
  setPalette(p);
  setAutoFillBackground(true);
  resize(ui::TwipsRect(0, 0, 9600, 6000).size());

  model_ = new KagitModeli(tanim, tablo, this);
  grdDataGrid_ = new QTableView(this);
  grdDataGrid_->setObjectName(QStringLiteral("grdDataGrid"));
  grdDataGrid_->setModel(model_);
  grdDataGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdDataGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grdDataGrid_->verticalHeader()->setVisible(true);  // the record selectors
  // A name wrapped into a row one line high loses its accents: every column takes the width of
  // its header and of the rows near the top instead.
  grdDataGrid_->setWordWrap(false);
  // Must come before the resize, which then measures up to 200 rows instead of the whole table;
  // each measured cell is a read through the recordset.
  grdDataGrid_->horizontalHeader()->setResizeContentsPrecision(200);
  grdDataGrid_->resizeColumnsToContents();
  grdDataGrid_->setEditTriggers(tanim.duzenlenir ? QAbstractItemView::AllEditTriggers
                                                 : QAbstractItemView::NoEditTriggers);
  datPrimaryRS_ = new QLabel(this);
  datPrimaryRS_->setObjectName(QStringLiteral("datPrimaryRS"));
  auto* picButtons = new QWidget(this);
  picButtons->setObjectName(QStringLiteral("picButtons"));
  auto* cmdClose = new QPushButton(QStringLiteral("&Seç"), picButtons);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  auto* dugmeler = new QHBoxLayout(picButtons);
  dugmeler->addWidget(cmdClose);
  dugmeler->addStretch();
  auto* yerlesim = new QVBoxLayout(this);
  yerlesim->addWidget(grdDataGrid_, 1);
  yerlesim->addWidget(datPrimaryRS_);
  yerlesim->addWidget(picButtons);

  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  if (tanim.ciftTiklamaKapatir)
    connect(grdDataGrid_, &QTableView::doubleClicked, this, [this](const QModelIndex&) { accept(); });
  // Only possible after setModel(), which gives the view a new selection model; a connection made
  // earlier would hang on the old one.
  connect(grdDataGrid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex&, const QModelIndex&) { KonumYazisi(); });

  // The dialog still opens after this message, with whatever count the recordset gives.
  if (!tablo.IsOpen()) ui::Mesaj(this, kDegerlendirilmemis);
  const int sayi = model_->KayitSayisi();
  // Without rows the upper bound would be -1, below the lower one, which std::clamp does not
  // allow. With 40 rows, -1 selects row 0 and 75 selects row 39.
  if (sayi > 0) {
    const int satir = std::clamp(konum, 0, sayi - 1);
    grdDataGrid_->setCurrentIndex(model_->index(satir, 0));
    grdDataGrid_->scrollTo(model_->index(satir, 0));
  }
  // Called directly because an empty table selects nothing, so no change signal would set the
  // label.
  KonumYazisi();
  setWindowState(Qt::WindowMaximized);
}

SonKontrolIzgarasi::~SonKontrolIzgarasi() = default;

// An empty table gives -1, and no current row gives 0. The blank row for new records counts as the
// last record: row 40 of 40 records returns 39.
int SonKontrolIzgarasi::Konum() const {
  const int sayi = model_->KayitSayisi();
  if (sayi == 0) return -1;
  const QModelIndex i = grdDataGrid_->currentIndex();
  if (!i.isValid()) return 0;
  return std::min(i.row(), sayi - 1);
}

// The label counts from 1, so row 0 reads "Kayıt: 1".
void SonKontrolIzgarasi::KonumYazisi() {
  const QModelIndex i = grdDataGrid_->currentIndex();
  datPrimaryRS_->setText(i.isValid() ? QStringLiteral("Kayıt: %1").arg(i.row() + 1) : QString());
}

void SonKontrolIzgarasi::closeEvent(QCloseEvent* event) {
  // The close box hands back the selected row like "Seç".
  event->accept();
  // Accepts here in place of the base handler, which would end the dialog as rejected.
  QDialog::accept();
}

void SonKontrolIzgarasi::keyPressEvent(QKeyEvent* event) {
  if (duzenlenir_ && event->key() == Qt::Key_Delete) {
    const QModelIndex i = grdDataGrid_->currentIndex();
    // When nothing was deleted, as on the blank row, the key goes on to QDialog.
    if (i.isValid() && model_->SatirSil(i.row())) {
      KonumYazisi();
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

// Blocks until the dialog closes. The result of exec() is ignored because every way out counts as
// a choice, and Konum() is read while the dialog and its model still exist.
int IzgaradanSec(QWidget* sahibi, const IzgaraTanimi& tanim, db::Recordset& tablo, int konum) {
  SonKontrolIzgarasi izgara(sahibi, tanim, tablo, konum);
  izgara.exec();
  return izgara.Konum();
}

}  // namespace sheets

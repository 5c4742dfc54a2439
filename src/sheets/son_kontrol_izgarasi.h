#pragma once
// The record-picker grids "Son Kontrol" of the check screens: every row of a sheet table, one
// per read sheet, the screen's current row selected. The table is a parameter, so any check
// screen (the LYS and TANI ones too) lists its own sheets. Closing hands back the position of
// the selected row; there is no cancel.
#include <QDialog>
#include <vector>

class QLabel;
class QTableView;

namespace db {
class Recordset;
}

namespace sheets {

struct IzgaraSutunu {
  QString baslik;
  QString alan;  // "" for a column without a field
};

struct IzgaraTanimi {
  QString ad;                        // objectName of the window: "FrmGrid", ...
  unsigned renk = 0;                 // window colour, 0x00BBGGRR
  std::vector<IzgaraSutunu> sutunlar;
  bool duzenlenir = false;           // cells may be changed, rows added and deleted
  bool ciftTiklamaKapatir = true;
};

const IzgaraTanimi& FrmGrid();   // ÖSS, OSGECICI of ygs.mdb
const IzgaraTanimi& FrmGridY();  // YGS, YGGecici
const IzgaraTanimi& FrmGridF();  // SBS, FNGECICI; editable
const IzgaraTanimi& FrmGridD();  // DBS, OSGECICI of dbs.mdb

class KagitModeli;

class SonKontrolIzgarasi : public QDialog {
  Q_OBJECT
 public:
  // Lists `tablo` (borrowed; it must outlive the window) with the row at `konum` selected; a
  // position outside the table selects the nearest end, an empty table nothing.
  SonKontrolIzgarasi(QWidget* sahibi, const IzgaraTanimi& tanim, db::Recordset& tablo, int konum);
  ~SonKontrolIzgarasi() override;

  // 0-based position of the selected row; the last row's position when the empty new row at the
  // end of an editable grid is selected; -1 for an empty table.
  int Konum() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void KonumYazisi();
  KagitModeli* model_;
  QTableView* grdDataGrid_;
  QLabel* datPrimaryRS_;
  bool duzenlenir_;
};

// Shows the grid modally over `sahibi` and returns the picked position (the new TabloSecimi).
int IzgaradanSec(QWidget* sahibi, const IzgaraTanimi& tanim, db::Recordset& tablo, int konum);

}  // namespace sheets

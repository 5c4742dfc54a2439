/*
 * Shows the codes and names of a topic list in a modal grid, over a connection opened for that one
 * call. The grid definition is built on first use and shared by both lists, as only the table name
 * differs.
 */
#include "topics/kod_grid.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace topics {

const ui::GridDefinition& FrmKodGrid() {
  static const ui::GridDefinition t = [] {
    ui::GridDefinition d;
    d.name = QStringLiteral("frmKodGrid");
    d.caption = QStringLiteral("Tablo");
    d.columns = {{QStringLiteral("Kodu"), QStringLiteral("E_GrNo")}, {QStringLiteral("Karşılık"), QStringLiteral("E_GrAd")}};
    d.doubleClickCloses = false;
    d.closeCaption = QStringLiteral("&Kapat");
    d.stripName = QStringLiteral("Picture1");
    d.showsPosition = false;
    d.gridHeightTwips = 7095;
    d.stripHeightTwips = 495;
    d.closeWidthTwips = 975;
    d.closeHeightTwips = 375;
    QFont yazi(QStringLiteral("Arial"));
    yazi.setPointSizeF(8.25);
    d.font = yazi;
    return d;
  }();
  return t;
}

void KodGridGoster(QWidget* sahibi, const QString& ygsYolu, const QString& KodTabloAdi, int TabloSecimi) {
  auto veritabani = db::Database::Open(ygsYolu);
  if (!veritabani) return;
  auto liste = veritabani->OpenRecordset(KodTabloAdi);
  if (!liste) return;
  // The recordset must live until the grid closes. On return it is destroyed before the database,
  // in reverse order of declaration.
  ui::PickFromGrid(sahibi, FrmKodGrid(), *liste, TabloSecimi);
}

}  // namespace topics

#pragma once
// The record-picker grids "Son Kontrol" of the check screens, as definitions of the shared picker
// grid (platform/ui/picker_grid.h): every row of a sheet table, one per read sheet, the screen's
// current row selected. Closing hands back the position of the selected row; there is no cancel.
#include "platform/ui/picker_grid.h"

namespace sheets {

const ui::GridDefinition& FrmGrid();   // ÖSS, OSGECICI of ygs.mdb
const ui::GridDefinition& FrmGridY();  // YGS, YGGecici
const ui::GridDefinition& FrmGridF();  // SBS, FNGECICI; editable
const ui::GridDefinition& FrmGridD();  // DBS, OSGECICI of dbs.mdb
// FrmGridF over the sheet table of an LYS or TANI window: only the columns every sheet table has;
// not editable, so the LYS name keeps its two parts and every box its length.
const ui::GridDefinition& FrmGridLT();

}  // namespace sheets

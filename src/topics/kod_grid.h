#pragma once
// `frmKodGrid`: a whole topic list as a read-only grid of codes and names ("Kodu", "Karşılık"),
// so that the user of a topic list editor sees every code at once. It changes no data.
#include <QString>

#include "platform/ui/picker_grid.h"

class QWidget;

namespace topics {

const ui::GridDefinition& FrmKodGrid();

// Shows the grid modally over `sahibi` on the rows of the list `KodTabloAdi` ("Konular",
// "KonularY") of the database file `ygsYolu`, read through a connection of its own in stored
// order, standing on the row at `TabloSecimi` (0-based; -1 or out of range: the nearest end).
// Hands nothing back. A list that cannot be opened shows nothing.
void KodGridGoster(QWidget* sahibi, const QString& ygsYolu, const QString& KodTabloAdi, int TabloSecimi);

}  // namespace topics

#pragma once
// frmGruplar, "Kod Girişi": the group names editor, the record editor on `Gruplar` of ygs.mdb
// (E_GrNo, E_GrAd), on a connection of its own beside the main window's; rows it saves are in
// the database at once. Both fields are required and stored as typed, so a group saved as "1"
// is not the students' "001". The evaluations and the grouped reports read the names.
#include "platform/ui/record_editor.h"

namespace admin {

class frmGruplar : public ui::RecordEditor {
  Q_OBJECT
 public:
  frmGruplar(const QString& programKlasoru, QWidget* parent);
};

}  // namespace admin

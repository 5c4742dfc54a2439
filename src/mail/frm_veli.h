#pragma once
// frmVeli, "Veli Bilgi Girişi": the parents' address book, the record editor on `veli` of
// veli.mdb (Derno, Adi, Soyadi, ePostasi). The student number and the parent's first name are
// required; an empty surname or address is stored as the empty text. Numbers are stored as
// typed, so "123" never matches "00123", and two rows may bear one number. Only the e-mail
// window opens it, modal, owned by itself.
#include "platform/ui/record_editor.h"

namespace mail {

class frmVeli : public ui::RecordEditor {
  Q_OBJECT
 public:
  // Opens veli.mdb of `programKlasoru` on a connection of its own.
  frmVeli(const QString& programKlasoru, QWidget* parent);
};

}  // namespace mail

#pragma once
// Frame1 of the window LYSCevap: the three key boxes txtFields(0..2) of one LYS type under their
// rulers, laid out from the type's facts (captions, box lengths, rulers, colour), booklets "A" to
// "E" (Combo1), "Kay&det" (Command1) and "Çı&kış" (Command2). Matematik of LYS1 (30 + 20) and
// T.D. Edebiyatı of LYS3 (30 + 26) fill boxes 0 and 1 together, box 1's rulers counting on from
// question 31. A save stores the boxes, each filled with spaces to its length, and leaves the
// boxes as typed. No click grid.
#include "keys/anahtar_cercevesi.h"

namespace keys {

class LysAnahtarCercevesi : public AnahtarCercevesi {
  Q_OBJECT
 public:
  // `tur` is one of LYS1..LYS4.
  LysAnahtarCercevesi(sinav::SinavTuru tur, shell::Kabuk& kabuk, QWidget* pencere, const QString& sinavNo);
};

}  // namespace keys

#pragma once
// Frame6 of the window TaniCevap: the four lesson keys of a TANI booklet, "Ders 1" to "Ders 4" in
// txtFields(4), (7), (6) and (5), 50 questions each under their rulers, booklets "A" and "B"
// (Combo3), "Kay&det" (Command10) and "&Kapat" (Command11), beside the legend of the four-option
// codes. The boxes take keys as typed, without upper-casing: the TANI evaluation judges them. A
// save stores each box filled with spaces to 50 and puts the stored text back into the boxes.
#include "keys/anahtar_cercevesi.h"

namespace keys {

class TaniAnahtarCercevesi : public AnahtarCercevesi {
  Q_OBJECT
 public:
  TaniAnahtarCercevesi(shell::Kabuk& kabuk, QWidget* pencere, const QString& sinavNo);

 protected:
  void KayittanSonra(const QString& kitapcik, const QStringList& saklanan) override;
};

}  // namespace keys

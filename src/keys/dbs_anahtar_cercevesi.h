#pragma once
// Frame8, the DBS key frame: one test of up to 120 questions per booklet "A" to "E" (Combo5),
// typed in two boxes of 60, txtFields(10) for questions 1 to 60 and txtFields(11) for 61 to 120;
// "Kay&det" (Command18) and "Çı&kış" (Command19). A save stores the two boxes, each filled to 60,
// as the booklet's 120 characters, then copies the five keys of the exam's row into the dbs.mdb
// working key row and into the exam context (AnahtarDBSA .. AnahtarDBSE), which the DBS question
// analysis reads without reloading. No click grid.
#include "keys/anahtar_cercevesi.h"

namespace keys {

class DbsAnahtarCercevesi : public AnahtarCercevesi {
  Q_OBJECT
 public:
  explicit DbsAnahtarCercevesi(shell::Kabuk& kabuk);

 protected:
  void KayittanSonra(const QString& kitapcik, const QStringList& saklanan) override;
};

}  // namespace keys

#pragma once
// Frame1, the ÖSS key frame: eight tests of 30 questions (Türkçe, Sosyal, Matematik, Fen of each
// part), booklets "A" to "E" (Combo1), "Kay&det" (Command1) and "Çı&kış" (Command2). A save also
// writes the booklet's keys into the working key row gecicicevap, which the report cards read.
#include "keys/anahtar_cercevesi.h"

namespace keys {

class OssAnahtarCercevesi : public AnahtarCercevesi {
  Q_OBJECT
 public:
  explicit OssAnahtarCercevesi(shell::Kabuk& kabuk);

 protected:
  void KayittanSonra(const QString& kitapcik, const QStringList& saklanan) override;
};

}  // namespace keys

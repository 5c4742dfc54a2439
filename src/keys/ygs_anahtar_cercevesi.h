#pragma once
// Frame23, the YGS key frame: Türkçe, Matematik, Sosyal and Fen of 50 questions, booklets "A" to
// "E" (Combo13), "Kay&det" (Command84) and "Çı&kış" (Command85). Its save writes cevap2 only.
// The legend heading Label39 reacts to no click.
#include "keys/anahtar_cercevesi.h"

namespace keys {

class YgsAnahtarCercevesi : public AnahtarCercevesi {
  Q_OBJECT
 public:
  explicit YgsAnahtarCercevesi(shell::Kabuk& kabuk);
};

}  // namespace keys

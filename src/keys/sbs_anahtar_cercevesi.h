#pragma once
// Frame6, the SBS key frame: Türkçe, Matematik, Fen Bilgisi, Sosyal and Yabancı Dil of 30
// questions with four options, booklets "A" and "B" (Combo3), "Kay&det" (Command10) and "&Kapat"
// (Command11). Its save writes cevap1 only and leaves the boxes showing the stored 30 characters.
// The panel Frame14 "Hazırlanmış Cevap Anahtarları" holds the prepared keys: Text2(0) with "Al"
// (Command49) takes prepared key n into the exam, Text2(1) with "Sakla" (Command50) stores the
// exam's saved keys as prepared key n.
#include "keys/anahtar_cercevesi.h"

class QLineEdit;

namespace keys {

class SbsAnahtarCercevesi : public AnahtarCercevesi {
  Q_OBJECT
 public:
  explicit SbsAnahtarCercevesi(shell::Kabuk& kabuk);

  void Command49_Click();  // "Al"
  void Command50_Click();  // "Sakla"

 protected:
  void AcilmadanOnce() override;
  void KayittanSonra(const QString& kitapcik, const QStringList& saklanan) override;

 private:
  void HazirPaneliKur(int left, int top);
  QLineEdit* text2_[2] = {nullptr, nullptr};
};

}  // namespace keys

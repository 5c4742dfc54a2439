#pragma once
// "Değerlendirme": a YGS answer file whose columns the user sets (kept in DegYGS.ini) into the
// sheet table `YGGecici`. It takes the file its opener chose (VeriDosyasi), checks it whenever
// it is shown, and "&Değerlendir" replaces the sheets with the file's in one transaction, once
// the whole file has been read and cut; then the window closes. "Çı&kış" forgets the file.
#include "admin/aktarim_penceresi.h"

namespace admin {

class transferY : public AktarimPenceresi {
  Q_OBJECT
 public:
  // `veriDosyasi` is the opener's remembered reader file; it must outlive the window.
  transferY(QString programKlasoru, QString& veriDosyasi, QWidget* sahibi);

  void Etkinlestir();     // fills the name from VeriDosyasi and runs Kontrol
  void Command2_Click();  // "&Değerlendir"
  void Command3_Click();  // "Çı&kış"

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QString AyarDosyasi() const;
  QString& veriDosyasi_;
};

}  // namespace admin

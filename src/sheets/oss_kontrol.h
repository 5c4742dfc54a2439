#pragma once
// The ÖSS check screen: the frame `Frame2` that the main window hosts on its body, placed by the
// shell at Left 10, Top Kabuk::CerceveUst. It asks for its file on every "Kontrol" and loads it;
// "Çıkış" writes the sheets back, unlocks the main menu and hides the frame.
#include "sheets/kontrol_ekrani.h"

namespace sheets {

class OssKontrol : public KontrolEkrani {
  Q_OBJECT
 public:
  // A hidden child of the shell's body until a load brings sheets; `kabuk` must outlive it.
  explicit OssKontrol(shell::Kabuk& kabuk);

  // "Kontrol" with ÖSS active: locks the menu, empties the status line, asks for the file
  // ("Dosya Aç") and loads it into OSGECICI; shows the frame with the first sheet, or unlocks the
  // menu again when the open was cancelled, the file is missing or unreadable, or it holds no sheet.
  void KontrolAc();
  void Image1_Click() override;  // "Çıkış": write back, unlock, hide

 protected:
  void IzgaradanDonus(int konum) override;

 private:
  void Kapat();
};

}  // namespace sheets

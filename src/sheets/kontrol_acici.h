#pragma once
// "Kontrol" (Image25 / Label55 of the main window): opens the check screen of the active type,
// the frame OssKontrol for ÖSS and the windows of YGS, SBS (items Fen and SBS), DBS, LYS1 .. LYS4
// and TANI.
#include <QPointer>
#include <vector>

#include "platform/ui/cls_dialog.h"
#include "sheets/kontrol_penceresi.h"
#include "sheets/oss_kontrol.h"
#include "shell/gorevler.h"

namespace sheets {

class KontrolAcici {
 public:
  // `kabuk` must outlive this object.
  explicit KontrolAcici(shell::Kabuk& kabuk);
  ~KontrolAcici();

  // Locks the main menu and opens the type's screen: the ÖSS frame loads at once; a window is
  // shown, or only brought to the front when it is open already. A sheet table start-up could
  // not open gives a message and unlocks the menu. A type without a check screen here does
  // nothing: no lock, no message.
  void KontrolAc(sinav::SinavTuru tur);

  OssKontrol* OssEkrani() const { return oss_; }          // null before the first ÖSS "Kontrol"
  KontrolPenceresi* Pencere(sinav::SinavTuru tur) const;  // the open window, or null

 private:
  shell::Kabuk& kabuk_;
  // "Dosya Aç" of every screen: kept while the program runs, as the evaluation's is, so a new
  // window starts at the file the last one opened.
  ui::clsDialog diyalog_;
  QPointer<OssKontrol> oss_;
  shell::TurBasina<QPointer<KontrolPenceresi>> pencereler_;  // every type but ÖSS
  std::vector<QPointer<KontrolPenceresi>> hepsi_;  // closed ones too, until they are deleted
};

}  // namespace sheets

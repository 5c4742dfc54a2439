#pragma once
// "Kontrol" (Image25 / Label55 of the main window): opens the check screen of the active type.
// The lead wires it: Gorevler::KontrolAc = [&] { kontrol.KontrolAc(<type of the active item>); }
// for ÖSS, YGS, SBS (items Fen and SBS) and DBS; LYS and TANI open their own windows.
#include <QPointer>
#include <vector>

#include "sheets/kontrol_baglantisi.h"
#include "sheets/kontrol_pencereleri.h"

namespace sheets {

class KontrolAcici {
 public:
  explicit KontrolAcici(KontrolBaglantisi baglanti);
  ~KontrolAcici();

  // Locks the main menu and opens the type's screen: the ÖSS frame loads at once; a window is
  // shown, or only brought to the front when it is open already. A sheet table start-up could
  // not open gives a message and unlocks the menu.
  void KontrolAc(KagitTuru tur);

  OSSKontrol* OssEkrani() const { return oss_; }          // null before the first ÖSS "Kontrol"
  KontrolPenceresi* Pencere(KagitTuru tur) const;          // the open window, or null

 private:
  KontrolBaglantisi baglanti_;
  QPointer<OSSKontrol> oss_;
  QPointer<KontrolPenceresi> pencereler_[3];
  std::vector<QPointer<KontrolPenceresi>> hepsi_;  // closed ones too, until they are deleted
};

}  // namespace sheets

#pragma once
// What the check screens need of the main window, as plain callbacks, so that this folder knows
// nothing of the shell. The lead fills one object when the main window is built; a callback left
// empty is skipped.
#include <QString>
#include <functional>

#include "sheets/anahtar_atama.h"
#include "sheets/kontrol_tanimi.h"

class QWidget;

namespace startup {
struct Oturum;
}

namespace sheets {

struct KontrolBaglantisi {
  startup::Oturum* oturum = nullptr;  // databases, shared recordsets and settings; never null in use
  QWidget* anaPencere = nullptr;      // owner of the check windows
  QWidget* govde = nullptr;           // parent of the ÖSS frame Frame2 (the main window's body)
  std::function<QString(KagitTuru)> SinavNo;      // current exam number of the type, "" when none
  std::function<void()> MenuKilitle;
  std::function<void()> MenuKilidiAc;
  std::function<void()> BaslikGuncelle;           // main window caption
  std::function<void(const QString&)> DurumYaz;   // status line staLabel
  std::function<OssSoruSayilari()> OssSorulari;   // the current ÖSS exam's 21 question counts

  void Kilitle() const { if (MenuKilitle) MenuKilitle(); }
  void KilidiAc() const { if (MenuKilidiAc) MenuKilidiAc(); }
  void Baslik() const { if (BaslikGuncelle) BaslikGuncelle(); }
  QString No(KagitTuru t) const { return SinavNo ? SinavNo(t) : QString(); }
};

}  // namespace sheets

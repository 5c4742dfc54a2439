#pragma once
// The ÖSS evaluation of one exam, start to end: constants, the reader's file, the results table
// `oss<no>`, the sheets loaded into OSGECICI, counting, nets, scores and ranks.
//
// The whole run is one transaction of ygs.mdb: on any stop it rolls back, so the earlier results
// and OSGECICI stay exactly as they were. Only a run that stored every row and its ranks shows
// "Değerlendirme işlemi tamamlandı. ". Messages and the question go through ui::Dialogs().
#include <QString>
#include <functional>

#include "scoring/ilerleme.h"
#include "startup/oturum.h"

class QWidget;

namespace scoring {

// What the main window lends the run. Every callback may be empty.
struct OssDegerlendirmeOrtami {
  QWidget* pencere = nullptr;  // owner of the messages
  // Asks for the reader's file ("Dosya Aç", clsDialog::ShowOpen with flag 2048); "" on cancel.
  std::function<QString()> dosyaSor;
  IlerlemeGostergesi ilerleme;         // progress display, status line, repaint
  std::function<void()> menuKilidiAc;  // MenuKilidiAc, in the common exit of every path
  // SabitlerAc, after the menu is unlocked, when the constants row is missing.
  std::function<void()> sabitlerAc;
};

enum class DegerlendirmeSonucu {
  Tamamlandi,  // every sheet scored and ranked, committed
  Vazgecildi,  // the file dialog or the re-evaluation question was cancelled; nothing changed
  Durdu,       // stopped with a message; nothing changed
};

struct OssDegerlendirmeRaporu {
  DegerlendirmeSonucu sonuc = DegerlendirmeSonucu::Durdu;
  QString veriDosyasi;  // the chosen file ("" after a cancel): the window keeps it as VeriDosyasi
  int kagitSayisi = 0;  // rows written to oss<no>
};

// Evaluates ÖSS exam `sinavNo` (SinavNoOSS) with the session's ygs.mdb, TabloSabit, TabloCevap,
// TabloOSGECICI and KabulSiklari. Sets AktifDY from the constants row. The dispatcher has locked
// the menu and started the progress display before the call; the run unlocks and hides it.
OssDegerlendirmeRaporu OssDegerlendir(startup::Oturum& oturum, const QString& sinavNo,
                                      const OssDegerlendirmeOrtami& ortam);


}  // namespace scoring

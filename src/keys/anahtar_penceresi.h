#pragma once
// LYSCevap ("Cevap Anahtarları") and TaniCevap ("TANI Cevaplar"): the key windows of the LYS
// types and of TANI, each filled by its key frame (LysAnahtarCercevesi Frame1 laid out for the
// type, TaniAnahtarCercevesi Frame6). Modeless, owned by the shell's window.
//  - A window works on the exam type and number it was opened with, for as long as it lives: a
//    type or number chosen on the main window meanwhile changes nothing it loads or saves.
//  - Opening finds the exam's key row, adding one that holds only S_NO when there is none, and
//    shows booklet "A". When the key table is not open or the row can be neither found nor
//    added, it says kTabloAcilamadi, does not stay and unlocks the menu panels.
//  - It closes once, whichever way (its close button, Esc, the title bar's close box), and then
//    tells the shell once: MenuKilidiAc, then Etkinlestir. Unsaved typing is dropped without a
//    question, and the window deletes itself: the next opening starts afresh.
//  - One window per family: opening while one is open brings that one to the front as it stands.
#include <QDialog>
#include <QString>

#include "sinav/sinav_turu.h"

namespace shell {
class Kabuk;
}

namespace keys {

class AnahtarCercevesi;

class AnahtarPenceresi : public QDialog {
  Q_OBJECT
 public:
  ~AnahtarPenceresi() override;

  // Opens the window of `tur` (LYS1..LYS4 or TANI) for the exam number the context holds for it
  // now. The caller has locked the menu panels. Returns the window shown, or nullptr when it
  // could not open (the panels are then unlocked again).
  static AnahtarPenceresi* Ac(shell::Kabuk& kabuk, sinav::SinavTuru tur);

  AnahtarCercevesi* Cerceve() const { return cerceve_; }

  void reject() override;  // Esc: closes, as the close button does

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  AnahtarPenceresi(shell::Kabuk& kabuk, sinav::SinavTuru tur, const QString& sinavNo);

  shell::Kabuk& kabuk_;
  AnahtarCercevesi* cerceve_;
  bool kapandi_ = false;
};

}  // namespace keys

#pragma once
// LYSKarneler, "Karne ve Listeler" of the four LYS types: the sort choice Combo14 ("Adı Soyadı",
// "Öğrenci No") and the buttons Command88(12) "Matbu Karne (A5)", Command88(0) "&Genel Liste"
// and Command88(2) "&Kapat". The type is the context's LYSTuru at the click.
//
// The main window's "Karne ve Listeler" has locked the menu panels; Ac shows the chooser modal
// to the Kabuk's window. Each print button sets the hourglass, runs the sort, opens its preview
// modal to the chooser and sets the normal pointer again. The general list is this folder's
// own (PreListeL<k>DYN). "Matbu Karne (A5)" runs the routine registered with the report menu
// under "PreKarneLYS<k>yarimMatbu" and does nothing when none is; that routine reads the sort
// from Secimler() and opens its preview modal to LYSKarneler::Acik().
//
// Closing the chooser, by "&Kapat", its title bar or Esc, unlocks the panels and runs the main
// window's activation step. Its activation (opening, and return from a closed preview) gives
// the window the type's colour and puts Combo14 back to "Adı Soyadı".
#include <QPointer>
#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;

namespace shell {
class Kabuk;
}

namespace raporlar {

class RaporMenusu;

class LYSKarneler : public QWidget {
  Q_OBJECT
 public:
  // Opens the chooser (the one open already comes to the front). `kabuk` and `menu` outlive it.
  static LYSKarneler* Ac(shell::Kabuk& kabuk, RaporMenusu& menu);
  // The open chooser, or nullptr: the owner of the previews its buttons open.
  static LYSKarneler* Acik();

  ~LYSKarneler() override;

  void Form_Activate();
  void Command88_Click(int index);
  // SiralamaLYS1..SiralamaLYS4: one routine serves the four types.
  void SiralamaLYS();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  LYSKarneler(shell::Kabuk& kabuk, RaporMenusu& menu);
  // Runs the activation again once `onizleme` has closed.
  void DonusuBekle(QWidget* onizleme);

  shell::Kabuk& kabuk_;
  RaporMenusu& menu_;
  QFrame* frame19_ = nullptr;
  QLabel* label1_ = nullptr;
  QComboBox* combo14_ = nullptr;
  QPointer<QWidget> onizleme_;
  bool kilitAcildi_ = false;
};

}  // namespace raporlar

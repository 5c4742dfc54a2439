#pragma once
// frmSABITY, "Sabitlerin Girilmesi": the constants row of one YGS exam in `sabit2`. It works on
// the exam number it was opened with, through the session's shared recordset TabloSabit2, so the
// exam-number choice and the evaluation see what it stores. It loads once, when it opens; coming
// back to it from another window keeps what the user typed.
#include <QDialog>
#include <QPointer>
#include <array>

#include "constants/kancalar.h"
#include "constants/ygs_sabit.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace startup {
struct Oturum;
}

namespace constants {

class frmSABITY : public QDialog {
  Q_OBJECT
 public:
  // Finds the exam's row or adds it holding s_no alone (the institution box then offers line 20
  // of sinav.ini). The window deletes itself when it closes.
  frmSABITY(startup::Oturum& oturum, const QString& sinavNo, SabitKancalari kancalar,
            QWidget* parent = nullptr);
  ~frmSABITY() override;

  const QString& SinavNo() const { return sinavNo_; }

  void Command1_Click();  // "Kay&det"
  void Command2_Click();  // "Çı&kış"
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void KontrolleriKur();
  void Yukle();
  void txtFields_Change();
  YgsKutulari Kutular() const;

  startup::Oturum& oturum_;
  const QString sinavNo_;
  SabitKancalari kancalar_;
  bool kapandi_ = false;
  bool yukleniyor_ = false;
  std::array<QLineEdit*, kYgsKutuSayisi> txtFields_{};
  std::array<QRadioButton*, 2> option1_{};
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
};

// Shows the YGS constants of `sinavNo` modeless. A window already open is brought to the front
// as it stands, without loading again; the caller locks the menu panels before (kancalar.kapandi
// unlocks them).
frmSABITY* frmSABITYAc(startup::Oturum& oturum, const QString& sinavNo, SabitKancalari kancalar,
                       QWidget* parent = nullptr);

}  // namespace constants

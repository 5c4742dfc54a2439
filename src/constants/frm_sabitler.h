#pragma once
// frmSABITLER, "Sabitlerin Girilmesi": the constants row of one ÖSS exam in `sabit`. It works on
// the exam number it was opened with, through the session's shared recordset TabloSabit, so every
// reader sees what it stores. It loads once, when it opens; coming back to it from another window
// keeps what the user typed.
#include <QDialog>
#include <array>

#include "constants/kancalar.h"
#include "constants/oss_sabit.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace startup {
struct Oturum;
}

namespace constants {

class frmSABITLER : public QDialog {
  Q_OBJECT
 public:
  // Finds the exam's row or adds it holding s_no alone. The window deletes itself when it closes.
  frmSABITLER(startup::Oturum& oturum, const QString& sinavNo, SabitKancalari kancalar,
              QWidget* parent = nullptr);
  ~frmSABITLER() override;

  const QString& SinavNo() const { return sinavNo_; }

  void Command1_Click();  // "Kay&det": save; closes unless something was not stored
  void Command2_Click();  // "Çı&kış"
  void Command3_Click();  // "&Varsayılan": boxes from sinav.ini
  void Command5_Click();  // "Hesapla": the twelve bounds
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void KontrolleriKur();
  void BasKur();
  void Frame1Kur();
  void Frame2Kur();
  void SayiCerceveleriKur();
  void SekmeSirasiKur();
  void Yukle();
  void txtFields_Change();
  void Check1_Click(bool isaretli);
  void Check2_Click(bool isaretli);
  OssKutulari Kutular() const;
  void KutulariYaz(const OssKutulari& k);
  QLineEdit* Kutu(QWidget* parent, int indeks, int left, int top, int width);

  startup::Oturum& oturum_;
  const QString sinavNo_;
  SabitKancalari kancalar_;
  bool kapandi_ = false;
  bool yukleniyor_ = false;
  std::array<QLineEdit*, kOssKutuSayisi> txtFields_{};
  QCheckBox* check1_ = nullptr;
  QCheckBox* check2_ = nullptr;
  QGroupBox* frame1_ = nullptr;
  QGroupBox* frame2_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  QPushButton* command3_ = nullptr;
  QPushButton* command5_ = nullptr;
};

// Shows the ÖSS constants of `sinavNo` modeless and maximized. A window already open is brought
// to the front as it stands, without loading again; the caller locks the menu panels before
// (kancalar.kapandi unlocks them).
frmSABITLER* frmSABITLERAc(startup::Oturum& oturum, const QString& sinavNo,
                           SabitKancalari kancalar, QWidget* parent = nullptr);

}  // namespace constants

#pragma once
// frmSABITY, "Sabitlerin Girilmesi": the constants row of one YGS exam in `sabit2`, through the
// session's shared recordset TabloSabit2, so the exam-number choice and the evaluation see what
// it stores. Its life (exam number, loading, saving, closing) is SabitPenceresi's; a stored row
// refreshes KurumYGS and TarihYGS of the context, then the caption.
#include <array>

#include "constants/sabit_penceresi.h"
#include "constants/ygs_sabit.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace constants {

class frmSABITY : public SabitPenceresi {
  Q_OBJECT
 public:
  // Shown, it finds the exam's row or adds it holding s_no alone (the institution box then
  // offers line 20 of sinav.ini).
  frmSABITY(shell::Kabuk& kabuk, const QString& sinavNo, QWidget* parent = nullptr);
  ~frmSABITY() override;

  void Command1_Click();  // "Kay&det"
  void Command2_Click();  // "Çı&kış"

 protected:
  void Yukle() override;
  void AlanlariYaz(db::Recordset& tablo, KayitSonucu& sonuc) override;
  void BaglamaYaz() override;
  QLineEdit* Kutu(int indeks) const override { return txtFields_[std::size_t(indeks)]; }

 private:
  void KontrolleriKur();
  void txtFields_Change();
  YgsKutulari Kutular() const;

  bool yukleniyor_ = false;
  std::array<QLineEdit*, kYgsKutuSayisi> txtFields_{};
  std::array<QRadioButton*, 2> option1_{};
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
};

}  // namespace constants

#pragma once
// frmSABITL1 to frmSABITL4, "Sabitlerin Girilmesi": the constants row of one LYS exam in `sabit3`
// to `sabit6`, through the session's shared recordsets TabloSabit3 to TabloSabit6. One window
// for the four types (lys_sabit.h gives what differs); its life is SabitPenceresi's. "Kay&det" is
// enabled only while the date box holds a real day; a stored row refreshes the type's
// institution and date in the context, then the caption.
#include <array>

#include "constants/lys_sabit.h"
#include "constants/sabit_penceresi.h"

class QLineEdit;
class QPushButton;

namespace constants {

class frmSABITL : public SabitPenceresi {
  Q_OBJECT
 public:
  ~frmSABITL() override;

  void Command1_Click();  // "Kay&det"
  void Command2_Click();  // "Çı&kış"

 protected:
  // Shown, it finds the exam's row or adds it holding s_no alone (the institution box then
  // offers line 20 of sinav.ini).
  frmSABITL(int lys, shell::Kabuk& kabuk, const QString& sinavNo, QWidget* parent);

  void Yukle() override;
  void AlanlariYaz(db::Recordset& tablo, KayitSonucu& sonuc) override;
  void BaglamaYaz() override;
  QLineEdit* Kutu(int indeks) const override { return txtFields_[std::size_t(indeks)]; }

 private:
  void KontrolleriKur();
  void txtFields_Change();

  const int lys_;
  std::array<QLineEdit*, kLysKutuSayisi> txtFields_{};
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
};

// One class per type, so that each keeps its own window (SabitPenceresi::Ac).
class frmSABITL1 : public frmSABITL {
  Q_OBJECT
 public:
  frmSABITL1(shell::Kabuk& kabuk, const QString& sinavNo, QWidget* parent = nullptr)
      : frmSABITL(1, kabuk, sinavNo, parent) {}
};
class frmSABITL2 : public frmSABITL {
  Q_OBJECT
 public:
  frmSABITL2(shell::Kabuk& kabuk, const QString& sinavNo, QWidget* parent = nullptr)
      : frmSABITL(2, kabuk, sinavNo, parent) {}
};
class frmSABITL3 : public frmSABITL {
  Q_OBJECT
 public:
  frmSABITL3(shell::Kabuk& kabuk, const QString& sinavNo, QWidget* parent = nullptr)
      : frmSABITL(3, kabuk, sinavNo, parent) {}
};
class frmSABITL4 : public frmSABITL {
  Q_OBJECT
 public:
  frmSABITL4(shell::Kabuk& kabuk, const QString& sinavNo, QWidget* parent = nullptr)
      : frmSABITL(4, kabuk, sinavNo, parent) {}
};

}  // namespace constants

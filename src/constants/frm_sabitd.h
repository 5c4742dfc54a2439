#pragma once
// frmSABITd, "Sabitlerin Girilmesi": the constants row of one DBS exam in `sabit` of dbs.mdb,
// through the session's shared recordset TabloDbsSabit. Its life is SabitPenceresi's; "Kay&det"
// is always enabled. A stored row refreshes KurumDBS, DersAdiDBS, TarihDBS and SoruDBS (the count
// as typed), then the caption.
#include <array>

#include "constants/dbs_sabit.h"
#include "constants/sabit_penceresi.h"

class QLineEdit;
class QPushButton;

namespace constants {

class frmSABITd : public SabitPenceresi {
  Q_OBJECT
 public:
  // Shown, it finds the exam's row or adds it holding s_no alone (the institution box then
  // offers line 20 of sinav.ini).
  frmSABITd(shell::Kabuk& kabuk, const QString& sinavNo, QWidget* parent = nullptr);
  ~frmSABITd() override;

  void Command1_Click();  // "Kay&det"
  void Command2_Click();  // "Çı&kış"
  void Command3_Click();  // "&Hesapla": points per net answer into "Katsayı"

 protected:
  void Yukle() override;
  void AlanlariYaz(db::Recordset& tablo, KayitSonucu& sonuc) override;
  void BaglamaYaz() override;
  QLineEdit* Kutu(int indeks) const override { return txtFields_[std::size_t(indeks)]; }

 private:
  void KontrolleriKur();

  std::array<QLineEdit*, kDbsKutuSayisi> txtFields_{};
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  QPushButton* command3_ = nullptr;
};

}  // namespace constants

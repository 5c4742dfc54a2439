#pragma once
// TaniSabit, "Sabitlerin Girilmesi": the constants row of one TANI exam in `sabit7`, through the
// session's shared recordset TabloSabit7. Its life is SabitPenceresi's. "Kay&det" first checks
// the date ("Tarihi kontrol edin"); a stored row refreshes KurumTANI, TarihTANI and the four
// counts of the context, then the caption.
#include <array>

#include "constants/sabit_penceresi.h"
#include "constants/tani_satiri.h"

class QLineEdit;
class QPushButton;

namespace constants {

class TaniSabit : public SabitPenceresi {
  Q_OBJECT
 public:
  // Shown, it finds the exam's row or adds it holding s_no alone; a new exam in a table holding
  // other exams first takes the institution and lesson set 1 of sinav.ini.
  TaniSabit(shell::Kabuk& kabuk, const QString& sinavNo, QWidget* parent = nullptr);
  ~TaniSabit() override;

  void Command1_Click();  // "Kay&det"
  void Command2_Click();  // "Çı&kış"
  void Command3_Click();  // "&Varsayılan 1"
  void Command6_Click();  // "V&arsayılan 2"

 protected:
  void Yukle() override;
  void KaydaHazirla() override;
  void AlanlariYaz(db::Recordset& tablo, KayitSonucu& sonuc) override;
  void BaglamaYaz() override;
  QLineEdit* Kutu(int indeks) const override { return txtFields_[std::size_t(indeks)]; }

 private:
  void KontrolleriKur();
  void txtFields_Change();
  void DersSetiKoy(int set);
  std::vector<QString> Metinler() const;

  std::array<QLineEdit*, kTaniKutuSayisi> txtFields_{};
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  QPushButton* command3_ = nullptr;
  QPushButton* command6_ = nullptr;
};

}  // namespace constants

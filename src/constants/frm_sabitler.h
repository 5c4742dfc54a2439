#pragma once
// frmSABITLER, "Sabitlerin Girilmesi": the constants row of one ÖSS exam in `sabit`, through the
// session's shared recordset TabloSabit, so every reader sees what it stores. Opens maximized.
// Its life (exam number, loading, saving, closing) is SabitPenceresi's; a stored row refreshes
// the ÖSS context: KurumOSS, TarihOSS, the first part's counts, IlavePuan, then the caption.
#include <array>

#include "constants/oss_sabit.h"
#include "constants/sabit_penceresi.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace constants {

class frmSABITLER : public SabitPenceresi {
  Q_OBJECT
 public:
  // Shown, it finds the exam's row or adds it holding s_no alone.
  frmSABITLER(shell::Kabuk& kabuk, const QString& sinavNo, QWidget* parent = nullptr);
  ~frmSABITLER() override;

  void Command1_Click();  // "Kay&det": save; closes unless something was not stored
  void Command2_Click();  // "Çı&kış"
  void Command3_Click();  // "&Varsayılan": boxes from sinav.ini
  void Command5_Click();  // "Hesapla": the twelve bounds

 protected:
  void Yukle() override;
  void KaydaHazirla() override;
  void AlanlariYaz(db::Recordset& tablo, KayitSonucu& sonuc) override;
  void BaglamaYaz() override;
  QLineEdit* Kutu(int indeks) const override { return txtFields_[std::size_t(indeks)]; }

 private:
  void KontrolleriKur();
  void BasKur();
  void Frame1Kur();
  void Frame2Kur();
  void SayiCerceveleriKur();
  void SekmeSirasiKur();
  void txtFields_Change();
  void Check1_Click(bool isaretli);
  void Check2_Click(bool isaretli);
  OssKutulari Kutular() const;
  void KutulariYaz(const OssKutulari& k);
  QLineEdit* KutuKur(QWidget* parent, int indeks, int left, int top, int width);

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

}  // namespace constants

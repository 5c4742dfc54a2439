#pragma once
// frmSABITfen, "Sabitlerin Girilmesi": the constants row of one SBS exam in `sabit1`, through the
// session's shared recordset TabloSabit1. Opens maximized. Its life (exam number, loading once,
// saving, closing) is SabitPenceresi's. "Kay&det" needs the four counts, the exam number, the
// date, the institution and the penalty, and a real day in the date box ("Tarihi kontrol edin").
// A stored row refreshes the SBS context (KurumSBS, TarihSBS, the five counts) and the caption,
// and konu2.ini takes the units.
#include <array>

#include "constants/sabit_penceresi.h"
#include "constants/sbs_sabit.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace constants {

struct SbsVarsayilani;

class frmSABITfen : public SabitPenceresi {
  Q_OBJECT
 public:
  // Shown, it finds the exam's row, or adds it holding s_no alone; a new exam in a table that
  // holds others shows the grade-6 grid and institution with the units of the table's first row,
  // and its four bounds empty.
  frmSABITfen(shell::Kabuk& kabuk, const QString& sinavNo, QWidget* parent = nullptr);
  ~frmSABITfen() override;

  void Command1_Click();  // "Kay&det"
  void Command2_Click();  // "Çı&kış"
  void Command3_Click();  // "&Varsayılan 6"
  void Command6_Click();  // "V&arsayılan 7"
  void Command7_Click();  // "Va&rsayılan 8"
  void Command4_Click();  // "Hesapla": the four bounds
  void Command5_Click();  // "K&onular": the topic entry of the registry, when one is there

 protected:
  void Yukle() override;
  void AlanlariYaz(db::Recordset& tablo, KayitSonucu& sonuc) override;
  void BaglamaYaz() override;
  // txtFields(indeks), or the grid cell Text1(indeks - kSbsHucreKutusu).
  QLineEdit* Kutu(int indeks) const override;

 private:
  void KontrolleriKur();
  void UstKur();
  void IzgaraKur();
  void UniteleriKur();
  void txtFields_Change();
  void Text1_Change();
  void Varsayilan(int sinif);
  SbsKutulari Kutular() const;
  void KutulariYaz(const SbsKutulari& k);

  bool yukleniyor_ = false;
  std::array<QLineEdit*, kSbsKutuSayisi> txtFields_{};
  std::array<QLineEdit*, kSbsHucreSayisi> text1_{};
  std::array<QLabel*, kSbsDersSayisi> label1_{};
  QPushButton* command1_ = nullptr;
};

}  // namespace constants

#pragma once
// GenSabit, "Genel Sabitler": the dialog that edits sinav.ini. It fills itself from the file when
// it opens; "&Tamam" writes all 56 lines (a temporary file renamed over the old one), puts the
// settings into effect in oturum.ayarlar and closes. Closing any other way writes nothing. The
// start-type buttons set IlkSinavTuru and a theme choice copies the theme's pictures and sets
// TemaAdi at once, as they always have.
#include <QDialog>
#include <array>
#include <vector>

#include "constants/kancalar.h"
#include "startup/genel_ayarlar.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QPushButton;

namespace startup {
struct Oturum;
}

namespace constants {

class GenSabit : public QDialog {
  Q_OBJECT
 public:
  // Loads from sinav.ini of the program folder. The window deletes itself when it closes.
  GenSabit(startup::Oturum& oturum, GenSabitKancalari kancalar, QWidget* parent = nullptr);
  ~GenSabit() override;

  void Command1_Click();            // "&Tamam"
  void Option1_Click(int indeks);   // a start-type button
  void Combo15_Click();             // theme chosen
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // A box and the value of the settings that it shows, with the line it stands on.
  struct Baglanti {
    int satir;
    QString* deger;
    QLineEdit* kutu;
  };
  std::vector<Baglanti> Baglantilar(startup::GenelAyarlar& a) const;

  void KontrolleriKur();
  void Frame1Kur();
  void SekmelerKur();
  void Frame2Kur();
  void Frame4Kur();
  void Frame8Kur();
  void Yukle();
  QLineEdit* F(QWidget* parent, int indeks, int uzunluk, int left, int top, int width);
  QLineEdit* T(QWidget* parent, int indeks, int left, int top, int width);

  startup::Oturum& oturum_;
  GenSabitKancalari kancalar_;
  bool kapandi_ = false;
  std::array<QLineEdit*, 73> txtFields_{};
  std::array<QLineEdit*, 90> text1_{};
  std::array<QRadioButton*, 9> option1_{};
  QCheckBox* check1_ = nullptr;
  QCheckBox* check2_ = nullptr;
  QCheckBox* check3_ = nullptr;
  QComboBox* combo15_ = nullptr;
  QPushButton* command1_ = nullptr;
};

// Opens the dialog modeless, without locking the menu panels. One already open is only brought
// to the front, without loading again.
GenSabit* GenSabitAc(startup::Oturum& oturum, GenSabitKancalari kancalar, QWidget* parent = nullptr);

}  // namespace constants

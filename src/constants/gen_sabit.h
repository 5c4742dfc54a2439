#pragma once
// GenSabit, "Genel Sabitler": the dialog that edits sinav.ini. It fills itself from the file when
// it opens; "&Tamam" writes all 56 lines (a temporary file renamed over the old one), puts the
// settings into effect in oturum.ayarlar and closes. Closing any other way writes nothing. The
// start-type buttons set IlkSinavTuru and a theme choice copies the theme's pictures and sets
// TemaAdi at once, as they always have. It does not lock the menu panels; when it has gone,
// whichever way it closed, the shell runs its activation step (Kabuk::Etkinlestir), which takes
// up a changed TemaAdi.
#include <QDialog>
#include <array>
#include <functional>
#include <vector>

#include "startup/genel_ayarlar.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QPushButton;
class QTabWidget;

namespace shell {
class Kabuk;
}
namespace startup {
struct Oturum;
}

namespace constants {

// What the dialog tells beside the shell; an empty callback is skipped.
struct GenSabitKancalari {
  // A theme was chosen (by the user, or by the dialog's loading): its pictures are already
  // copied into the program folder and oturum.ayarlar.TemaAdi is set.
  std::function<void(const QString& temaAdi)> temaSecildi;
  // "&Tamam" wrote sinav.ini and updated oturum.ayarlar (AracCubuguSagda, ListeLogo,
  // IsimlerDosyadan, OgrenciNoUzunlugu).
  std::function<void()> kaydedildi;
};

class GenSabit : public QDialog {
  Q_OBJECT
 public:
  // Loads from sinav.ini of the session's program folder. The window deletes itself when it
  // closes.
  GenSabit(shell::Kabuk& kabuk, GenSabitKancalari kancalar = {}, QWidget* parent = nullptr);
  ~GenSabit() override;

  void Command1_Click();            // "&Tamam"; refused, naming the boxes, while a number box
                                    // holds a text that is no number
  void Option1_Click(int indeks);   // a start-type button
  void Combo15_Click();             // theme chosen
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // A box and the value of the settings that it shows, with the line it stands on; a number box
  // has the name messages give it, a text box none.
  struct Baglanti {
    int satir;
    QString* deger;
    QLineEdit* kutu;
    QString sayiAdi;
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

  shell::Kabuk& kabuk_;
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
  QTabWidget* sekmeler_ = nullptr;
  QPushButton* command1_ = nullptr;
};

// Opens the dialog modeless, owned by the shell's window. One already open is only brought to
// the front, without loading again.
GenSabit* GenSabitAc(shell::Kabuk& kabuk);

}  // namespace constants

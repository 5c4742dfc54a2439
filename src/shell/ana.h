#pragma once
// The main window `Ana`: the two menu panels Frame18 and Frame20 with their entries and hover
// hints, the exam-type labels Label58(0..8), the exam-number frame Frame13, the background
// Image14, the status line staLabel, the progress display Frame5 and the hidden menu `Sinav`
// whose check marks store the active type. It owns the exam context and the registry of what
// the panel entries reach; features place their task frames on Govde() at Top CerceveUst.
//
// Activation in the old sense is Etkinlestir(): a child window or task frame calls it when it
// closes (the window runs it once itself when first shown). Focus changes never call it.
#include <QMainWindow>
#include <array>

#include "shell/gorevler.h"
#include "shell/ilerleme_gostergesi.h"
#include "shell/kabuk.h"
#include "sinav/sinav_baglami.h"
#include "sinav/sinav_turu.h"

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

namespace ui {
class ClickableLabel;
}

namespace startup {
struct Oturum;
}

namespace shell {


class MenuPaneli;

class Ana : public QMainWindow, public Kabuk {
  Q_OBJECT
 public:
  explicit Ana(startup::Oturum& oturum, QWidget* parent = nullptr);
  ~Ana() override;

  // The shell interface.
  startup::Oturum& Oturum() override { return oturum_; }
  sinav::SinavBaglami& Baglam() override { return baglam_; }
  Gorevler& GorevKaydi() override { return gorevler_; }  // what the panel entries reach
  QWidget* Pencere() override { return this; }
  QWidget* Govde() override { return govde_; }  // parent of the task frames
  void CerceveYerlestir(QWidget* cerceve, int solTwips) override;
  // The active type: the item of `Sinav` that bears the check mark.
  sinav::SinavOgesi AktifOge() const override;

  IlerlemeGostergesi& Ilerleme() { return *ilerleme_; }
  bool OgeIsaretli(sinav::SinavOgesi oge) const;
  QMenu* SinavMenusu() { return sinavMenu_; }
  bool IlkGecis() const { return ilkGecis_; }

  // Exam-type switch (OSS_Click ... tani_Click; Label58 index 2 is SBS, start-up type 2 is Fen).
  void TurSec(sinav::SinavOgesi oge);

  void MenuKilitle() override;
  void MenuKilidiAc() override;
  bool MenuKilitli() const;

  void Etkinlestir() override;
  void BaslikGuncelle() override;
  // Each type's number the new files hold is loaded again (the active one as its confirmation
  // loads it), each they lack cleared; the active type then asks for a number as TurSec does.
  void VeritabaniDegisti() override;
  void SinavNoSor();
  void ArkaPlanYukle();
  void DurumYaz(const QString& metin, bool hemen = false) override;  // staLabel

  // Progress display of the active type.
  void IlerlemeBaslat() override { ilerleme_->IlerlemeBaslat(AktifTur()); }
  void IlerlemeGoster() { ilerleme_->IlerlemeGoster(); }
  void IlerlemeGoster(int yuzde) override;
  void IlerlemeBitir() override { ilerleme_->IlerlemeBitir(); }

  // The dispatchers behind the panel entries.
  void Degerlendir();
  void SabitlerAc() override;
  void ProgramiBitir() override;
  void KarneVeListelerAc();
  void KonuMaddeGirisiAc();
  void KonuKoduGirisiAc();
  void OptikOkuyucuCalistir();
  void GenelSabitlerAc();
  void GrupBilgiGirisiAc();
  void OgrenciAktarAc();
  void SinavNoDegistir() { SinavNoSor(); }

  // Exam-number frame: "Tamam" and "İptal".
  void Command44_Click();
  void Command45_Click();
  // Theme combo Combo15 (also when code selects an entry).
  void Combo15_Click();

  // "Çıkış": ends the program at once, asking nothing and saving nothing.
  void ProgramiKapat();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void PanelleriKur();
  void SinavNoCercevesiniKur();
  void MenuleriKur();
  ui::ClickableLabel* Etiket(QWidget* parent, const QString& ad, const QString& baslik, int left, int top, int width,
                         int height);
  ui::ClickableLabel* Resim(QWidget* parent, const QString& ad, const QString& ipucu, int left, int top);
  void TemaSec(const QString& temaAdi);
  // The program folder; the working folder when the session names none.
  QString ProgramKlasoru() const;
  void GirisleriAyarla(sinav::SinavTuru tur);
  // What a confirmation does once the type's number is stored: caption, context, tasks.
  void SinavYukle(sinav::SinavTuru tur);
  void DurumSiniriniYerlestir();

  startup::Oturum& oturum_;
  sinav::SinavBaglami baglam_;
  Gorevler gorevler_;
  bool ilkGecis_ = true;
  bool ilkGosterim_ = true;
  QString oncekiTemaAdi_;

  QWidget* govde_ = nullptr;
  QLabel* image14_ = nullptr;
  MenuPaneli* frame18_ = nullptr;
  MenuPaneli* frame20_ = nullptr;
  QComboBox* combo15_ = nullptr;
  QFrame* picture1_ = nullptr;
  QLabel* staLabel_ = nullptr;
  QGroupBox* frame13_ = nullptr;
  QLabel* label8_ = nullptr;
  QComboBox* combo12_ = nullptr;
  IlerlemeGostergesi* ilerleme_ = nullptr;
  QMenu* sinavMenu_ = nullptr;
  std::array<QAction*, sinav::kOgeSayisi> ogeler_{};
};

// The main window of the application; nullptr before it is built and after it is gone.
Ana* AnaPencere();

}  // namespace shell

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
#include "shell/ilerleme.h"
#include "shell/sinav_baglami.h"
#include "shell/sinav_turu.h"

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

namespace startup {
struct Oturum;
}

namespace shell {

class MenuPaneli;
class TiklanirEtiket;

class Ana : public QMainWindow {
  Q_OBJECT
 public:
  explicit Ana(startup::Oturum& oturum, QWidget* parent = nullptr);
  ~Ana() override;

  startup::Oturum& Oturum() { return oturum_; }
  SinavBaglami& Baglam() { return baglam_; }
  Gorevler& GorevKaydi() { return gorevler_; }  // what the panel entries reach
  IlerlemeGostergesi& Ilerleme() { return *ilerleme_; }
  QWidget* Govde() { return govde_; }  // parent of the task frames
  static constexpr int CerceveUst = 2055;  // Top of task frames, twips

  // The active type: the item of `Sinav` that bears the check mark.
  SinavOgesi AktifOge() const;
  SinavTuru AktifTur() const { return OgeTuru(AktifOge()); }
  bool OgeIsaretli(SinavOgesi oge) const;
  QMenu* SinavMenusu() { return sinavMenu_; }
  bool IlkGecis() const { return ilkGecis_; }

  // Exam-type switch (OSS_Click ... tani_Click; Label58 index 2 is SBS, start-up type 2 is Fen).
  void TurSec(SinavOgesi oge);

  void MenuKilitle();
  void MenuKilidiAc();
  bool MenuKilitli() const;

  void Etkinlestir();
  void BaslikGuncelle();
  void SinavNoSor();
  void ArkaPlanYukle();
  void DurumYaz(const QString& metin);  // staLabel

  // Progress display of the active type.
  void IlerlemeBaslat() { ilerleme_->IlerlemeBaslat(AktifTur()); }
  void IlerlemeGoster() { ilerleme_->IlerlemeGoster(); }
  void IlerlemeBitir() { ilerleme_->IlerlemeBitir(); }

  // The dispatchers behind the panel entries.
  void Degerlendir();
  void SabitlerAc();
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
  TiklanirEtiket* Etiket(QWidget* parent, const QString& ad, const QString& baslik, int left, int top, int width,
                         int height);
  TiklanirEtiket* Resim(QWidget* parent, const QString& ad, const QString& ipucu, int left, int top);
  void TemaSec(const QString& temaAdi);
  void GirisleriAyarla(SinavTuru tur);
  void DurumSiniriniYerlestir();

  startup::Oturum& oturum_;
  SinavBaglami baglam_;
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
  std::array<QAction*, kOgeSayisi> ogeler_{};
};

// The main window of the application; nullptr before it is built and after it is gone.
Ana* AnaPencere();

}  // namespace shell

#pragma once
// The check windows of YGS, SBS, DBS, LYS1 .. LYS4 and TANI: the modeless windows `frmYGSKontrol`,
// `frmOSGECICI`, `frmDBSGECICI`, `frmLYS1Kontrol` .. `frmLYS4Kontrol` and `frmTaniKontrol`, owned by
// the shell's main window and titled "Okunan Kağıtların Kontrolü".
//
// A window asks for its file when it is first shown and loads it; each later call of Goster()
// only brings it to the front, so what the user typed stays. Closing it in any way writes the
// sheets back once, unless its open was cancelled or failed, and unlocks the main menu.
#include "sheets/kontrol_ekrani.h"

namespace sheets {

class KontrolPenceresi : public KontrolEkrani {
  Q_OBJECT
 public:
  // Shows the window; the first time also asks for the file and loads it.
  void Goster();
  void Image1_Click() override;  // "Çıkış": write back and close
  bool AcmaIptal() const { return acmaIptal_; }
  bool Kapandi() const { return kapandi_; }  // closed, waiting to be deleted

 protected:
  // `kabuk` must outlive the window.
  KontrolPenceresi(shell::Kabuk& kabuk, const QString& ad, unsigned renk, bool sabitKenar, KontrolTanimi tanim,
                   startup::OptikDuzeni duzen, db::Database& veritabani, db::Recordset& tablo,
                   const ui::GridDefinition& izgara);

  // What every activation does before the load or the repositioning (YGS: clears).
  virtual void HerEtkinlesmede() {}
  // After a successful load.
  virtual void YuklemeSonrasi();
  void IzgaradanDonus(int konum) override;

  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool ilkAcilis_ = true;
  bool acmaIptal_ = false;
  bool yazildi_ = false;
  bool kapandi_ = false;
};

class frmYGSKontrol : public KontrolPenceresi {
  Q_OBJECT
 public:
  explicit frmYGSKontrol(shell::Kabuk& kabuk);

 protected:
  void HerEtkinlesmede() override;
  void YuklemeSonrasi() override;
};

class frmOSGECICI : public KontrolPenceresi {
  Q_OBJECT
 public:
  explicit frmOSGECICI(shell::Kabuk& kabuk);
};

// Takes the student-number width of the settings once, here: the load, the number box and the
// write back all use the same width even if the settings change while the window is open.
class frmDBSGECICI : public KontrolPenceresi {
  Q_OBJECT
 public:
  explicit frmDBSGECICI(shell::Kabuk& kabuk);
};

// The four LYS windows differ only in their data (LysKontrolTanimi, LysOptikKaydi).
class LysKontrolPenceresi : public KontrolPenceresi {
  Q_OBJECT
 protected:
  LysKontrolPenceresi(shell::Kabuk& kabuk, int lys);
};

class frmLYS1Kontrol : public LysKontrolPenceresi {
  Q_OBJECT
 public:
  explicit frmLYS1Kontrol(shell::Kabuk& kabuk) : LysKontrolPenceresi(kabuk, 1) {}
};

class frmLYS2Kontrol : public LysKontrolPenceresi {
  Q_OBJECT
 public:
  explicit frmLYS2Kontrol(shell::Kabuk& kabuk) : LysKontrolPenceresi(kabuk, 2) {}
};

class frmLYS3Kontrol : public LysKontrolPenceresi {
  Q_OBJECT
 public:
  explicit frmLYS3Kontrol(shell::Kabuk& kabuk) : LysKontrolPenceresi(kabuk, 3) {}
};

class frmLYS4Kontrol : public LysKontrolPenceresi {
  Q_OBJECT
 public:
  explicit frmLYS4Kontrol(shell::Kabuk& kabuk) : LysKontrolPenceresi(kabuk, 4) {}
};

class frmTaniKontrol : public KontrolPenceresi {
  Q_OBJECT
 public:
  explicit frmTaniKontrol(shell::Kabuk& kabuk);
};

}  // namespace sheets

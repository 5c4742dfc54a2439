#pragma once
// The check screen's controls and what every screen does alike: the boxes `txtFi(n)` or
// `txtFields(n)`, the picture buttons Image1 .. Image12 and Command24 "&Cevap Anahtarı Olarak Ata",
// wired to KontrolMantigi; the load of a reader file and the write back. OssKontrol (the frame on
// the main window) and the three check windows build on it; all reach the main window through
// the shell (session, exam context, menu lock, caption, status line).
#include <QGroupBox>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>

#include "platform/ui/cls_dialog.h"
#include "sheets/kontrol_mantigi.h"
#include "startup/optik_kayit.h"

class QLineEdit;
class QPushButton;

namespace db {
class Database;
class Recordset;
}  // namespace db
namespace ui {
struct GridDefinition;
}
namespace shell {
class Kabuk;
}

namespace sheets {

class KontrolEkrani : public QWidget {
  Q_OBJECT
 public:
  ~KontrolEkrani() override;

  KontrolMantigi& Mantik() { return *mantik_; }
  sinav::SinavTuru Tur() const { return tanim_.tur; }
  const KontrolTanimi& Tanim() const { return tanim_; }
  QLineEdit* KutuKontrolu(int no) const;
  QPushButton* Dugme(const QString& ad) const;
  const QString& Dosya() const { return dosya_; }    // VeriDosyasi / KontrolDosyasi
  const startup::OptikDuzeni& Duzen() const { return duzen_; }
  QGroupBox* Cerceve() const { return cerceve_; }   // holds the controls; its title is the path
  // "Dosya Aç" asks through `diyalog` from now on, which must outlive the screen: the opener
  // hands every screen its one object, so each starts at the file the last one opened.
  void DosyaDiyaloguKullan(ui::clsDialog& diyalog) { diyalog_ = &diyalog; }

  // The click handlers, by the names of the screen.
  void Image2_Click();
  void Image3_Click();
  void Image4_Click();
  void Image5_Click();
  void Image6_Click();
  void Image7_Click();
  void Image8_Click();
  void Image9_Click();
  void Image10_Click();
  void Image11_Click();
  void Image12_Click();
  void Command24_Click();
  virtual void Image1_Click() = 0;  // "Çıkış"

 protected:
  // `kabuk`, and `veritabani` and `tablo` (borrowed from its session), must outlive the screen.
  KontrolEkrani(shell::Kabuk& kabuk, KontrolTanimi tanim, startup::OptikDuzeni duzen,
                db::Database& veritabani, db::Recordset& tablo, const ui::GridDefinition& izgara,
                QWidget* parent, Qt::WindowFlags bayraklar);

  // Asks for the reader file ("Dosya Aç") with the screen's dialog object and loads it.
  enum class Acilis { Iptal, Yok, Hata, Yuklendi };
  Acilis DosyaSecVeYukle();
  // Writes the table back over the file. On failure says so and asks whether to close all the
  // same; returns whether the screen may close.
  bool GeriYaz();

  // Called after "Tablo" has closed the grid, with the picked position.
  virtual void IzgaradanDonus(int konum) = 0;

  void EkranaYaz();   // logic -> boxes and buttons
  // The first sheet into the logic's boxes; with no sheet the boxes are cleared, so that "Sil"
  // and "Kaydet" have nothing to act on.
  void IlkKaydiGoster();
  void EkrandanOku(); // boxes -> logic
  void Bildir(const Sonuc& sonuc);

  shell::Kabuk& kabuk_;
  int kayitSayisi_ = 0;  // rows the last load stored

 private:
  void KontrolleriKur();
  bool eventFilter(QObject* nesne, QEvent* olay) override;

  KontrolTanimi tanim_;
  startup::OptikDuzeni duzen_;
  db::Database& veritabani_;
  db::Recordset& tablo_;
  const ui::GridDefinition& izgara_;
  std::unique_ptr<KontrolMantigi> mantik_;
  ui::clsDialog kendiDiyalogu_;  // until the opener hands its own
  ui::clsDialog* diyalog_ = &kendiDiyalogu_;
  QString dosya_;
  QGroupBox* cerceve_ = nullptr;
  std::map<int, QLineEdit*> kutular_;
  std::map<int, QPushButton*> resimler_;
};

}  // namespace sheets

#pragma once
// What the four key frames of the main window share: a booklet list whose every choice (by the
// user or by the program, the shown booklet included) reloads the boxes from the exam's stored
// row, a save button that stores the shown booklet padded to the key width, a close button that
// hides the frame and unlocks the menu panels, the rulers, the key legend, the warning and the
// pictures that open the click grid. The exam number is read afresh from the shell's exam context
// by every step. The four frames are OssAnahtarCercevesi (Frame1), YgsAnahtarCercevesi (Frame23),
// SbsAnahtarCercevesi (Frame6) and DbsAnahtarCercevesi (Frame8).
#include <QColor>
#include <QFrame>
#include <QStringList>
#include <vector>

#include "keys/anahtar_duzeni.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace db {
class Recordset;
}
namespace shell {
class Kabuk;
}
namespace startup {
struct Oturum;
}
namespace sinav {
class SinavBaglami;
}

namespace keys {

class AnahtarKutusu;

// Shown when the database refuses a save; what was stored before stays.
inline constexpr char kKaydedilemedi[] = "Cevap anahtarı kaydedilemedi. Daha önce kaydedilmiş anahtar değişmedi.";

class AnahtarCercevesi : public QFrame {
  Q_OBJECT
 public:
  // A hidden child of the shell's body; `kabuk` must outlive the frame.
  AnahtarCercevesi(sinav::SinavTuru tur, shell::Kabuk& kabuk);

  const AnahtarDuzeni& Duzen() const { return *duzen_; }

  // The entry's steps for this frame: lock the panels, have the shell place the frame at Left 0
  // (Top Kabuk::CerceveUst) and show it, find or add the exam's key row, choose booklet "A".
  void Ac();
  // Sets the booklet list and loads that booklet, also when it is the one shown.
  void KitapcikSec(const QString& harf);
  // The list's choice event: loads the chosen booklet; no row or no booklet leaves the boxes.
  void KitapcikYukle();
  // The save button: stores the boxes as the chosen booklet's keys.
  void Kaydet();
  // The close button: hides the frame and unlocks the panels; saves and asks nothing.
  void Kapat();
  // The picture of test `test`: opens the click grid on its box and puts the sent text into it.
  void IzgaraAc(int test);

  QString Kitapcik() const;
  QComboBox* KitapcikListesi() const { return kitapcikListesi_; }

 protected:
  // The booklet's stored keys into the boxes, one per test; and back.
  virtual void KutulariDoldur(const QStringList& degerler);
  virtual QStringList KutuMetinleri() const;
  // After the key row took the booklet: what else the type writes.
  virtual void KayittanSonra(const QString& kitapcik, const QStringList& saklanan);
  // Before the frame is shown by Ac().
  virtual void AcilmadanOnce() {}

  db::Recordset* Tablo() const;
  QString SinavNo() const;
  startup::Oturum& Oturum();
  sinav::SinavBaglami& Baglam();

  // Building blocks for the frames' layouts; positions in twips.
  void Boya(unsigned artRenkBgr, const QColor& yaziRengi, int width, int height);
  AnahtarKutusu* KutuEkle(int index, int genislik, double punto, int left, int top, int width);
  QLabel* EtiketEkle(const QString& ad, const QString& yazi, int left, int top, int width, int height);
  void CetvelEkle(const QString& onlarAdi, const QString& onlar, const QString& birlerAdi, const QString& birler,
                  double punto, int left, int top);
  void ResimEkle(int test, int left, int top);
  // The legend under its heading: five options, or the SBS rows without option E. `adOneki`
  // and `ilkIndis` name the rows (Label12(40) ...) where the design names them.
  void LejantEkle(const QString& baslikAdi, int left, int top, bool dortSik, const QString& adOneki = QString(),
                  int ilkIndis = 0);
  void KitapcikListesiEkle(const QString& listeAdi, const QString& etiketAdi, const QString& uyariAdi, int left,
                           int top);
  void DugmeleriEkle(const QString& kaydetAdi, const QString& kapatAdi, const QString& kapatBasligi, int left,
                     int top, bool altAlta);

  std::vector<AnahtarKutusu*> kutular_;  // one per test, DBS two

 private:
  const AnahtarDuzeni* duzen_;
  shell::Kabuk& kabuk_;
  QComboBox* kitapcikListesi_ = nullptr;
};

}  // namespace keys

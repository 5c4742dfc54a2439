#pragma once
// What the key frames share: a booklet list whose every choice (by the user or by the program,
// the shown booklet included) reloads the boxes from the exam's stored row, a save button that
// stores the shown booklet padded to the key widths, a close button, the rulers, the key legend,
// the warning and the pictures that open the click grid.
//
// The boxes, in the order they were added, take the tests' keys in turn: a test fills as many
// boxes as its key width needs (LYS1 Matematik of 50 questions fills a box of 30 and one of 20),
// and a save joins them again, each box filled with spaces to its length.
//
// Two kinds of frame: a task frame on the shell's body (OssAnahtarCercevesi Frame1,
// YgsAnahtarCercevesi Frame23, SbsAnahtarCercevesi Frame6, DbsAnahtarCercevesi Frame8), which
// reads the exam number afresh from the exam context at every step and whose close button hides
// it and unlocks the menu panels; and the frame filling a key window of its own (LYSCevap,
// TaniCevap: see anahtar_penceresi.h), which works on the exam number it was made with for as
// long as it lives and whose close button closes its window.
#include <QColor>
#include <QFrame>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "keys/anahtar_duzeni.h"
#include "platform/db/status.h"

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
// Shown when a key window cannot reach its exam's key row; the window does not stay open.
inline constexpr char kTabloAcilamadi[] = "Cevap anahtarı tablosu açılamadı.";

class AnahtarCercevesi : public QFrame {
  Q_OBJECT
 public:
  // A hidden task frame, child of the shell's body; `kabuk` must outlive the frame.
  AnahtarCercevesi(sinav::SinavTuru tur, shell::Kabuk& kabuk);
  // The frame of a key window `pencere`, at its top left corner, for exam `sinavNo`.
  AnahtarCercevesi(sinav::SinavTuru tur, shell::Kabuk& kabuk, QWidget* pencere, const QString& sinavNo);

  const AnahtarDuzeni& Duzen() const { return *duzen_; }

  // The entry's steps for a task frame: lock the panels, have the shell place the frame at Left 0
  // (Top Kabuk::CerceveUst) and show it, then Hazirla(). A row that can be neither found nor
  // added leaves the boxes as they are; the save then says so.
  void Ac();
  // Finds or adds the exam's key row and chooses booklet "A". Fails when the key table is not
  // open or the row can be neither found nor added; booklet "A" is chosen all the same.
  db::Status Hazirla();
  // Sets the booklet list and loads that booklet, also when it is the one shown.
  void KitapcikSec(const QString& harf);
  // The list's choice event: loads the chosen booklet; no row or no booklet leaves the boxes.
  void KitapcikYukle();
  // The save button: stores the boxes as the chosen booklet's keys.
  void Kaydet();
  // The close button: saves and asks nothing. A task frame hides and unlocks the panels; the
  // frame of a key window closes its window, which unlocks them.
  void Kapat();
  // The picture of test `test`: opens the click grid on its box and puts the sent text into it.
  void IzgaraAc(int test);

  QString Kitapcik() const;
  QComboBox* KitapcikListesi() const { return kitapcikListesi_; }

 protected:
  // The booklet's stored keys into the boxes, one per test (an empty key empties its boxes); and
  // back, one text per test joined from its boxes, each filled with spaces to its length.
  void KutulariDoldur(const QStringList& degerler);
  QStringList KutuMetinleri() const;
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
  AnahtarKutusu* KutuEkle(int index, int genislik, double punto, int left, int top, int width,
                          int height = 315);
  QLabel* EtiketEkle(const QString& ad, const QString& yazi, int left, int top, int width, int height);
  // The tens line at `top`, the digit line at `birlerUst` (-1: 210 twips below it).
  void CetvelEkle(const QString& onlarAdi, const QString& onlar, const QString& birlerAdi, const QString& birler,
                  double punto, int left, int top, int birlerUst = -1);
  void ResimEkle(int test, int left, int top);
  // The legend under its heading: five options, or the rows without option E. `adOneki` and
  // `ilkIndis` name the rows (Label12(40) ...) where the design names them. The rows start
  // `satirBasi` below the heading and follow `satirAraligi` apart; each meaning stands
  // `anlamSolu` right of its letter.
  void LejantEkle(const QString& baslikAdi, int left, int top, bool dortSik, const QString& adOneki = QString(),
                  int ilkIndis = 0, int satirBasi = 300, int satirAraligi = 225, int anlamSolu = 720);
  // The booklet caption, the list and the warning under it; a frame of another design moves them.
  struct KitapcikDenetimleri {
    QLabel* etiket;
    QComboBox* liste;
    QLabel* uyari;
  };
  KitapcikDenetimleri KitapcikListesiEkle(const QString& listeAdi, const QString& etiketAdi, const QString& uyariAdi,
                                          int left, int top);
  struct Dugmeler {
    QPushButton* kaydet;
    QPushButton* kapat;
  };
  Dugmeler DugmeleriEkle(const QString& kaydetAdi, const QString& kapatAdi, const QString& kapatBasligi, int left,
                         int top, bool altAlta);

  std::vector<AnahtarKutusu*> kutular_;  // in the order the tests fill them

 private:
  // The boxes test `test` fills: from its first box in kutular_, as many as its key width needs.
  std::pair<size_t, size_t> KutuAraligi(int test) const;

  const AnahtarDuzeni* duzen_;
  shell::Kabuk& kabuk_;
  const std::optional<QString> sinavNo_;  // set for the frame of a key window
  QComboBox* kitapcikListesi_ = nullptr;
};

}  // namespace keys

#pragma once
// "Dosya Aktarımı": the class list of a text file into the student list `Ogrenci` of dbs.mdb,
// with the columns the user sets (kept in Aktar.ini). Modeless; the menus stay usable.
//
// Nothing is written before the whole file has been read and cut: the rows go in one
// transaction, the old list emptied in it only when asked for and confirmed, so a failing import
// leaves the list as it was.
#include "admin/aktarim_penceresi.h"

namespace admin {

class transfer : public AktarimPenceresi {
  Q_OBJECT
 public:
  transfer(QString programKlasoru, QWidget* sahibi);

  void Command2_Click();  // "&Aktar"
  QLineEdit* SubeSiralamasiKutusu() const { return text3_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QString AyarDosyasi() const;

  QRadioButton* ilaveEt_ = nullptr;    // Option1(3)
  QRadioButton* eskiyiSil_ = nullptr;  // Option1(2)
  QLineEdit* text3_ = nullptr;
  bool dosyaAdiDegisti_ = false;
};

}  // namespace admin

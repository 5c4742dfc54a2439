#pragma once
// SabitPenceresi: what every constants window of an exam type does the same way; a form adds its
// boxes and their rules.
//  - It works on the exam number it was opened with, for as long as it lives.
//  - It loads the exam's row once, the first time it is shown; coming back to it from another
//    window, or showing it again, keeps what the user typed. A row that holds nothing but its
//    exam number then (added by this load, or left so by an earlier opening) is a new exam's
//    row for every save of this window (KayitSonucu::yeniSinavSatiri).
//  - Kaydet() stores the row through SabitSatiriniYaz in the type's constants recordset of the
//    session and reports a failed save with the shared messages. After a stored row the form
//    writes the exam context (and the ÖSS counts of the working key row the printed-form cards
//    read, saying so when that row cannot be written); refused boxes are then named, the window
//    stays open and the first of them takes the focus. Otherwise the window closes.
//  - It closes once, whichever way (exit button, Esc, the window's close box), and then tells the
//    shell once: MenuKilidiAc, then Etkinlestir. It deletes itself when it closes.
//  - Ac<Form>() keeps one window per form: one already open is only brought to the front.
#include <QDialog>
#include <QPointer>
#include <QString>

#include "constants/sabit_satiri.h"
#include "shell/kabuk.h"
#include "sinav/sinav_turu.h"

class QLineEdit;

namespace startup {
struct Oturum;
}

namespace constants {

class SabitPenceresi : public QDialog {
  Q_OBJECT
 public:
  ~SabitPenceresi() override;

  // Shows the window of `Form` for `sinavNo`, owned by the shell's window. A window of that form
  // already open is brought to the front as it stands, with its own exam number and its boxes as
  // they are. The caller has locked the menu panels; the window unlocks them when it closes.
  template <class Form>
  static Form* Ac(shell::Kabuk& kabuk, const QString& sinavNo);

  const QString& SinavNo() const { return sinavNo_; }
  sinav::SinavTuru Tur() const { return tur_; }

  void reject() override;  // Esc: closes, as the exit button does

 protected:
  SabitPenceresi(shell::Kabuk& kabuk, sinav::SinavTuru tur, const QString& sinavNo,
                 QWidget* parent);

  // Fills the boxes from the exam's row, or adds the row holding s_no alone when it is missing.
  // Called once, before the window is first shown.
  virtual void Yukle() = 0;
  // Before the row is written: puts into the boxes what the save makes of them (the ÖSS form's
  // empty institution becomes "0"), so they show what is stored.
  virtual void KaydaHazirla() {}
  // Assigns the row's fields from the boxes, while SabitSatiriniYaz edits it; a box whose field
  // refuses its text is recorded in `sonuc`.
  virtual void AlanlariYaz(db::Recordset& tablo, KayitSonucu& sonuc) = 0;
  // The row is stored (refused boxes or not): the form's part of the exam context.
  virtual void BaglamaYaz() = 0;
  // The box txtFields(indeks) of the form.
  virtual QLineEdit* Kutu(int indeks) const = 0;

  // "Kay&det", once the form has allowed it.
  void Kaydet();

  // The type's constants recordset of the session; nullptr when start-up could not open it.
  db::Recordset* Tablo() const;
  shell::Kabuk& Kabuk() const { return kabuk_; }
  startup::Oturum& Oturum() const;

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  shell::Kabuk& kabuk_;
  const sinav::SinavTuru tur_;
  const QString sinavNo_;
  bool yuklendi_ = false;
  bool yeniSinavSatiri_ = false;
  bool kapandi_ = false;
};

template <class Form>
Form* SabitPenceresi::Ac(shell::Kabuk& kabuk, const QString& sinavNo) {
  static QPointer<Form> acik;  // one window per form, as the forms always had
  if (!acik) {
    acik = new Form(kabuk, sinavNo, kabuk.Pencere());
    acik->show();
  }
  acik->raise();
  acik->activateWindow();
  return acik;
}

}  // namespace constants

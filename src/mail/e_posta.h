#pragma once
// ePosta, "e-Posta gönderimi": the window that mails each student's result of an SBS exam to the
// parent. It holds the SMTP account boxes, a note that heads every mail, the list of students
// not mailed (List1) and a status line (Label2). Modeless; it neither locks nor unlocks the
// main window's menus.
//
// It keeps the SBS exam it was opened with: a copy of the exam context taken at opening, and the
// tables it opened then (EPostaVerisi). Choosing another SBS exam meanwhile changes neither, so
// one mailing never mixes two exams. With neither `Fen` nor `SBS` checked it opens empty of data.
//
// The password box (Text1(1)) shows "*"; its text is never written to a file, the settings or a
// message, and the box is emptied when the window closes.
#include <QDialog>
#include <array>

#include "mail/e_posta_verisi.h"
#include "sinav/sinav_baglami.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace shell {
class Kabuk;
}

namespace mail {

class ePosta : public QDialog {
  Q_OBJECT
 public:
  // The load step: with Fen/SBS active, opens the exam's tables for the current SBS exam number.
  // Eksik() then names what could not be opened. The window deletes itself when it closes.
  ePosta(shell::Kabuk& kabuk, QWidget* parent);
  ~ePosta() override;

  // "" when the load step opened everything or had nothing to open; else the first database or
  // table that failed.
  const QString& Eksik() const { return eksik_; }

  // The activation step, called when the window shows and whenever the user comes back to it:
  // only the first fills the account boxes from ePosta.ini, so later ones keep what was typed.
  void Etkinlestir();

  // "&Gönder", the mailing run: with the password typed, rewrites ePosta.ini, refreshes the
  // institution and date of the kept exam from its constants row, asks once how many parents
  // will be mailed, and mails each parent found in `veli`, in student-number order, the note and
  // the result text with SinavSonucu.txt and SinavSonucu.htm. Students without a usable address,
  // whose mail failed, or left when the run stopped go on List1; Label2 shows each mail.
  void Command2_Click();
  void Command3_Click();  // "&Veli Bilgi Girişi": the address book, modal, owned by this window

  // The certificate file the sender trusts in place of the system's store; only tests set it.
  void GuvenilenSertifika(const QString& dosya) { guvenilenSertifika_ = dosya; }

  // "SBS" when the load step found Fen or SBS checked; "" otherwise.
  const QString& SinavTuruAdi() const { return sinavTuruAdi_; }
  // The exam context as it stood when the window opened.
  const sinav::SinavBaglami& Baglam() const { return baglam_; }
  // The tables of the load step; all null when nothing was opened.
  EPostaVerisi& Veri() { return veri_; }

  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void KontrolleriKur();
  void KurumVeTarihiYenile();

  shell::Kabuk& kabuk_;
  const QString programKlasoru_;
  sinav::SinavBaglami baglam_;
  EPostaVerisi veri_;
  QString sinavTuruAdi_;
  QString eksik_;
  bool ilkEtkinlesme_ = true;  // IlkEtkinlesme
  bool kapandi_ = false;
  QString guvenilenSertifika_;

  std::array<QLineEdit*, 6> text1_{};  // Text1(0)..Text1(5)
  QPlainTextEdit* mesaj_ = nullptr;    // Text1(6), the note
  QPlainTextEdit* text2_ = nullptr;    // hidden; the run stages attachments in it
  QCheckBox* check1_ = nullptr;
  QListWidget* list1_ = nullptr;
  QLabel* label2_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  QPushButton* command3_ = nullptr;
};

// "e-Posta gönderimi": opens the window for the current SBS exam and runs its first activation.
// No SBS exam chosen gives "Sınav no girilmedi", an exam whose results table is missing "Bu sınav
// değerlendirilmemiş", any other database or table that cannot be opened "Önemli bir dosya
// silinmiş" with its name; each with no window (nullptr). A window already open is only brought to the front.
ePosta* ePostaAc(shell::Kabuk& kabuk);

}  // namespace mail

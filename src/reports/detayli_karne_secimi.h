#pragma once
// The multi-exam report-card chooser Frame4, reached through "&Detaylı Karne": a task frame on
// the main window's body that lists the other SBS exams of sabit1 in date order (List1) and lets
// the user move up to three of them into List2. The picks live in the exam context, slot k of
// OncekiSinavNo and OncekiSinavTarih for the k-th item of List2; "&Tamam" opens the detailed
// card PreKarneDetayF over them. The frame locks the menu panels while it is open, "&Kapat"
// unlocks them. A confirmed exam number empties both lists (the shell empties the slots).
#include <QFrame>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace db {
class Recordset;
}
namespace shell {
class Kabuk;
}

namespace raporlar {

// One item of List1 for every exam of `sabit1` in the order of its index TARIH, except those
// with an empty number and the current SBS exam: the number right-aligned in four characters,
// two blanks, the date (dd.MM.yyyy) or eight blanks. Empty when the table is missing or empty.
QStringList OncekiSinavlar(db::Recordset* sabit1, const QString& sinavNoSBS);
// What an item hands to its slot: the first four characters trimmed, and the text from the
// sixth character on, trimmed.
QString OgeSinavNo(const QString& oge);
QString OgeTarihi(const QString& oge);

class DetayliKarneSecimi : public QFrame {
  Q_OBJECT
 public:
  // Made hidden as a child of the Kabuk's body; `kabuk` outlives it.
  DetayliKarneSecimi(shell::Kabuk& kabuk, QWidget* parent);

  // "&Detaylı Karne": "Bu bölüm henuz hazırlanmadı." while ÖSS is active, nothing while DBS is;
  // otherwise locks the menu, fills the lists, clears the picks and shows the frame at Left 1080.
  void DetayliKarneAc();
  // List1 for the active type (only Fen and SBS have exams to list); List2 empty.
  void OncekiSinavlariListele();
  void Command8_Click();  // "&Ekle >>"
  void Command6_Click();  // "<< Çıka&r"
  void Command7_Click();  // "&Tamam"
  void Command9_Click();  // "&Kapat"
  // Exam-number confirmation: both lists emptied.
  void SinavNoOnaylandi();

 private:
  bool SbsAktif() const;
  // Slots 1..3 from List2 in list order, the rest emptied.
  void SiralariYaz();

  shell::Kabuk& kabuk_;
  QLabel* label22_;
  QListWidget *list1_, *list2_, *list3_;
  QPushButton *command8_, *command6_, *command7_, *command9_;
};

}  // namespace raporlar

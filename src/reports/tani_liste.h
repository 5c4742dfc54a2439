#pragma once
// TaniListe, "TANI Listeler": the sort choice Combo4 ("Adı Soyadı", "Öğrenci No", "Puan",
// "Puan (Grup)", "TC Kimlik No"), the lesson buttons Command48, Command12, Command15 and
// Command29 (lessons 1 to 4), Command32 "Liste &Tüm Dersler" and Command17 "&Kapat".
//
// The main window's "Karne ve Listeler" has locked the menu panels; Ac shows the chooser modal
// to the Kabuk's window. Its first activation puts Combo4 to "Adı Soyadı", reads the exam's
// lesson names and counts from sabit7 into the context (TaniListeleri's TaniDersleriniOku) and
// captions the lesson buttons with the names; later activations (return from a closed preview)
// keep the user's choice. A lesson button sorts for its lesson, sets ListeSutunModu to 0 and
// SeciliDers to the lesson's name, and opens the plain or the grouped list of the lesson, modal
// to the chooser; "Liste &Tüm Dersler" the list of all four lessons.
//
// Closing the chooser, by "&Kapat", its title bar or Esc, unlocks the panels and runs the main
// window's activation step.
#include <QPointer>
#include <QWidget>

class QComboBox;

namespace shell {
class Kabuk;
}

namespace raporlar {

class TaniListe : public QWidget {
  Q_OBJECT
 public:
  // Opens the chooser (the one open already comes to the front). `kabuk` outlives it.
  static TaniListe* Ac(shell::Kabuk& kabuk);

  ~TaniListe() override;

  void Form_Activate();
  // Lesson k (1..4) of its button: Command48, Command12, Command15, Command29.
  void DersListesi(int ders);
  void Command32_Click();
  void SiralamaTANI(bool tumDersler = false);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  explicit TaniListe(shell::Kabuk& kabuk);
  void Goster(int ders, bool gruplu);

  shell::Kabuk& kabuk_;
  QComboBox* combo4_ = nullptr;
  bool ilkEtkinlesme_ = true;
  bool kilitAcildi_ = false;
  QPointer<QWidget> onizleme_;
};

}  // namespace raporlar

#pragma once
// The report frames of the main window: the four list frames Frame3 (ÖSS), Frame7 (Fen and SBS),
// Frame9 (DBS) and Frame19 (YGS) with their sort lists and report buttons, and the frames
// Frame22 "Grafik ve Diğer Listeler" and Frame21 "Soru Analizleri". A report button runs its
// frame's sort choice and opens the preview, or its grouped twin after a group entry.
//
// The ÖSS and DBS previews are this folder's own. Everything else the buttons reach (the Fen,
// SBS and YGS previews, the Excel export, graphs, history lists, question analysis) is looked up
// by name in a registry that the owning features fill in; a button whose name is not registered
// does nothing at all.
//
// The menu reaches the main window only through shell::Kabuk: the exam context is read when a
// button is clicked, so a confirmation or a constants form that changed it since counts at once;
// the frames are placed by the Kabuk; a list frame's close button unlocks the menu through it.
#include <QFrame>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "reports/siralama_secimi.h"

class QComboBox;
class QGridLayout;
class QPushButton;

namespace shell {
class Kabuk;
}

namespace raporlar {

// One frame of report buttons; controls carry their own names (Combo2, Command4, Command88(3)).
class RaporCercevesi : public QFrame {
  Q_OBJECT
 public:
  RaporCercevesi(const QString& ad, unsigned int bgrRenk, QWidget* parent);
  QComboBox* SiralamaListesi() const { return combo_; }  // nullptr for Frame22 and Frame21
  QPushButton* Dugme(const QString& ad) const;
  QComboBox* Liste(const QString& ad) const;  // a drop-down list of the grid (Combo11)

  // Built by RaporMenusu.
  void SiralamaListesiEkle(const QString& ad, const std::vector<SiralamaGirdisi>& girdiler);
  // The caption of a frame that has no sort list ("Soru Analizleri"), bold, above its buttons.
  void BaslikEkle(const QString& baslik);
  QPushButton* DugmeEkle(const QString& ad, const QString& baslik, int satir, int sutun,
                         std::function<void()> tiklaninca, int satirSayisi = 1);
  // A non-editable drop-down list in the button grid, showing its first entry.
  QComboBox* ListeEkle(const QString& ad, const QStringList& girdiler, int satir, int sutun,
                       int sutunSayisi = 1);

 private:
  QComboBox* combo_ = nullptr;
  QGridLayout* dugmeler_ = nullptr;
};

class RaporMenusu {
 public:
  // The frames are made hidden, as children of the Kabuk's body (positions in twips). The
  // previews open their databases in the session's program folder. `kabuk` outlives the menu.
  explicit RaporMenusu(shell::Kabuk& kabuk);
  ~RaporMenusu();
  RaporMenusu(const RaporMenusu&) = delete;
  RaporMenusu& operator=(const RaporMenusu&) = delete;

  RaporCercevesi* Frame3() const { return frame3_; }
  RaporCercevesi* Frame7() const { return frame7_; }
  RaporCercevesi* Frame9() const { return frame9_; }
  RaporCercevesi* Frame19() const { return frame19_; }
  RaporCercevesi* Frame22() const { return frame22_; }
  RaporCercevesi* Frame21() const { return frame21_; }

  // "Listeler": the shell has locked the menu panels; these have the Kabuk place the frame at
  // Left 60 (Top Kabuk::CerceveUst) and show it.
  void Frame3Goster();
  void Frame7Goster();
  void Frame9Goster();
  void Frame19Goster();
  // Placed at Left 0, without any lock.
  void Frame22Goster();
  void Frame21Goster();

  // The four sort choices: each reads its list's text into Secimler().
  void SiralamaOSS();
  void SiralamaDBS();
  void SiralamaSBS();
  void SiralamaYGS();

  // Exam-number confirmation: every sort list shows "Adı Soyadı", the SBS subject list Combo11
  // "Fen Bilgisi".
  void SinavNoOnaylandi();

  // The subject Combo11 of Frame7 names, for the single-subject and unit lists.
  QString SbsDersi() const;

  // Close button of the ÖSS frame, which the SBS evaluation and calculator also run.
  void Command5_Click();

  // What a button of another feature reaches: a preview window name (PreKarneF6, PreListeYGS,
  // ...) or a routine name (ListeExcel, pugrgraf_Click, grbbaz_tum_Click, degrgraf_Click,
  // ogrbaztum_Click, DersGraf_Click, yapama_Click, SoruAnaliziGenel, SoruAnaliziGrup,
  // SoruAnaliziOgrenci). Registering a name again replaces it.
  void Kaydet(const QString& ad, std::function<void()> calistir);
  bool Kayitli(const QString& ad) const { return kayit_.contains(ad); }
  // Runs what is registered under `ad`; false (nothing done) when nothing is.
  bool Calistir(const QString& ad);

 private:
  void Frame3Kur();
  void Frame7Kur();
  void Frame9Kur();
  void Frame19Kur();
  void Frame22Kur();
  void Frame21Kur();
  void Yerlestir(RaporCercevesi* cerceve, int solTwips);
  void Kapat(RaporCercevesi* cerceve);
  // A Fen, SBS or YGS button: preview `tek`, or `gruplu` after a group entry when it has one.
  void BaskaOnizleme(void (RaporMenusu::*siralama)(), bool kum, int sutunModu,
                     const QString& tek, const QString& gruplu);

  const QString& ProgramKlasoru() const;

  shell::Kabuk& kabuk_;
  // The body owns the frames; the menu deletes those still there when it goes first.
  QPointer<RaporCercevesi> frame3_, frame7_, frame9_, frame19_, frame22_, frame21_;
  QHash<QString, std::function<void()>> kayit_;
};

}  // namespace raporlar

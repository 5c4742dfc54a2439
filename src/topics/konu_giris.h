#pragma once
// "Konu Madde Girişi": the topic of every question of one exam, per subject and booklet, one
// window for both twins (`KonuGiris` for SBS, `KonuGirisY` for YGS; KonuGirisTanimi holds what
// differs). Each question has a drop-down box of the subject's topics; each entry carries its
// topic's code, and "Kaydet" stores those codes into Konu<no> / KonuY<no> for the evaluations.
// The window is modeless, works through a connection of its own, and unlocks the main window's
// menu panels (locked by its opener) however it is closed.
#include <QWidget>
#include <memory>
#include <vector>

#include "topics/konu_maddeleri.h"

class QComboBox;
class QLabel;

namespace shell {
class Kabuk;
}

namespace topics {

class KonuGirisEkrani : public QWidget {
  Q_OBJECT
 public:
  // `kabuk` must outlive the window. The screen opens on "Türkçe", booklet "A", with the topics
  // stored for them.
  KonuGirisEkrani(shell::Kabuk& kabuk, const KonuGirisTanimi& tanim);
  ~KonuGirisEkrani() override;

 protected:
  void closeEvent(QCloseEvent* olay) override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void KonulariDoldur();
  void KonulariYukle();
  void KaydetAyarla();
  void Kaydet();
  void Temizle();
  int Soru(QObject* nesne) const;  // 0-based index of a question box; -1 for another control

  shell::Kabuk& kabuk_;
  const KonuGirisTanimi& tanim_;
  QString sinavNo_;  // trimmed: the rows' key
  std::unique_ptr<db::Database> veritabani_;
  std::unique_ptr<db::Recordset> KonuListesi_;
  std::unique_ptr<db::Recordset> KonuTablosu_;
  QComboBox* ders_;       // Combo2
  QComboBox* kitapcik_;   // Combo3
  std::vector<QComboBox*> sorular_;  // Combo1(0..N-1)
  QWidget* kaydet_;       // Image8
  QLabel* durum_;         // Label4
  bool hazir_ = false;
  bool kilitAcildi_ = false;
};

}  // namespace topics

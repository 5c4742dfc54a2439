/*
 * Stands in for shell::Kabuk, so a feature runs against it and the test then reads what happened
 * from the public fields. Calls mostly end in a counter, a flag or a list; CerceveYerlestir is
 * different, as it really moves and shows the frame.
 */
#pragma once
// A shell for feature tests: what a feature asks of the main window, recorded instead of done.
// It owns a plain window with a body, so frames and messages have their parents.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/ui/twips.h"
#include "shell/kabuk.h"

namespace testsupport {

class SahteKabuk : public shell::Kabuk {
 public:
  explicit SahteKabuk(startup::Oturum& oturum)
      : oturum_(oturum),
        pencere_(std::make_unique<QWidget>()),
        govde_(new QWidget(pencere_.get())) {
    pencere_->resize(1024, 768);
    govde_->resize(1024, 768);
  }

  startup::Oturum& Oturum() override { return oturum_; }
  sinav::SinavBaglami& Baglam() override { return baglam; }
  shell::Gorevler& GorevKaydi() override { return gorevler; }
  sinav::SinavOgesi AktifOge() const override { return aktif; }
  QWidget* Pencere() override { return pencere_.get(); }
  QWidget* Govde() override { return govde_; }
  // Only the left edge comes from the caller; the top is always CerceveUst. A frame whose parent
  // is still hidden appears once that parent is shown.
  void CerceveYerlestir(QWidget* cerceve, int solTwips) override {
    cerceve->move(ui::Px(solTwips), ui::Px(CerceveUst));
    cerceve->raise();
    cerceve->show();
  }
  // The lock is a flag and does not nest: two locks and one unlock leave kilitli false, with the
  // counters at 2 and 1.
  void MenuKilitle() override {
    kilitli = true;
    ++kilitlemeler;
  }
  void MenuKilidiAc() override {
    kilitli = false;
    ++kilitAcmalar;
  }
  void Etkinlestir() override { ++etkinlesmeler; }
  void BaslikGuncelle() override { ++baslikGuncellemeleri; }
  void VeritabaniDegisti() override { ++veritabaniDegisimleri; }
  void DurumYaz(const QString& metin, bool) override {
    durum = metin;
    durumlar << metin;
  }
  void IlerlemeBaslat() override {
    ilerlemeGorunur = true;
    ++ilerlemeBaslatmalar;
  }
  // Values are kept unclamped and in order; IlerlemeBaslat does not empty the list, so a second
  // run appends to the first.
  void IlerlemeGoster(int yuzde) override { yuzdeler.push_back(yuzde); }
  void IlerlemeBitir() override {
    ilerlemeGorunur = false;
    ++ilerlemeBitirmeler;
  }
  void SabitlerAc() override { ++sabitlerAcmalar; }
  void ProgramiBitir() override { ++programBitirmeler; }

  sinav::SinavBaglami baglam;
  shell::Gorevler gorevler;
  sinav::SinavOgesi aktif = sinav::SinavOgesi::OSS;

  bool kilitli = false;
  int kilitlemeler = 0, kilitAcmalar = 0, etkinlesmeler = 0, baslikGuncellemeleri = 0;
  QString durum;
  QStringList durumlar;
  bool ilerlemeGorunur = false;
  int ilerlemeBaslatmalar = 0, ilerlemeBitirmeler = 0, sabitlerAcmalar = 0, programBitirmeler = 0;
  int veritabaniDegisimleri = 0;
  std::vector<int> yuzdeler;

 private:
  // Held by reference: the session must outlive this shell.
  startup::Oturum& oturum_;
  std::unique_ptr<QWidget> pencere_;
  // Deleted by pencere_ as its Qt parent, and declared after it because its initializer uses
  // pencere_.
  QWidget* govde_;
};

}  // namespace testsupport

#pragma once
// The design the two column-set imports share: the file name, the first line under its tens and
// units rulers 70 characters at a time with the scroll bar, the name layout "Bitişik"/"Ayrı",
// one row per field (caption, start and end column boxes, the sample cut from the first line),
// "Ko&ntrol", and the two buttons at the foot. `transfer` and `transferY` give their rows and
// their own step.
#include <QString>
#include <QWidget>
#include <vector>

#include "admin/liste_aktarimi.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QGroupBox;

namespace admin {

class AktarimPenceresi : public QWidget {
  Q_OBJECT
 public:
  // One field row: the number of its caption `Label1(n)`, the caption, and where it stands.
  struct AlanSatiri {
    int etiketNo;
    const char* baslik;
  };

  // Kontrol: reads the first line of the named file and shows it with its rulers and samples.
  // False when it showed a message instead.
  bool Kontrol();
  void CetvelGoster(int p);
  void GosterimiTemizle();

  const QString& IlkSatirMetni() const { return ilkSatir_; }

 protected:
  // `programKlasoru` holds the settings file and is where a relative file name is found.
  // `adRow`/`soyadRow`: the rows whose caption and visibility follow the name layout.
  AktarimPenceresi(const QString& ad, const QString& baslik, int yukseklikTwips, QString programKlasoru,
                   std::vector<AlanSatiri> satirlar, int adSatiri, int soyadSatiri, QWidget* sahibi);

  // Built by the derived window after its own controls: the rows start at `ustTwips`.
  void SatirlariKur(int ustTwips, int adimTwips);
  void AdDuzeniniUygula();
  bool Ayri() const;
  void AyriSec(bool ayri);
  QList<int> SutunNumaralari() const;  // the start and end boxes, in order
  Sutunlar AlanSutunlari(int satir) const;
  void KutulariDoldur(const QStringList& ayarlar);  // line 1 layout, then the boxes
  void OrnekleriGoster();
  QString DosyaYolu() const;  // the name box, a relative name taken from the program folder
  void Mesaj(const QString& metin);

  QString programKlasoru_;
  std::vector<AlanSatiri> satirlar_;
  int adSatiri_, soyadSatiri_;
  QLabel* label10_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  QPushButton* command3_ = nullptr;
  QGroupBox* adCercevesi_ = nullptr;
  QRadioButton* bitisik_ = nullptr;
  QRadioButton* ayri_ = nullptr;
  QLabel* onlarEtiketi_ = nullptr;   // Label2(2)
  QLabel* birlerEtiketi_ = nullptr;  // Label2(0)
  QLabel* satirEtiketi_ = nullptr;   // Label2(1)
  QScrollBar* hScroll1_ = nullptr;
  std::vector<QLabel*> basliklar_;
  std::vector<QLineEdit*> kutular_;  // Text2(0..)
  std::vector<QLabel*> ornekler_;    // Label3(0..)

  QString ilkSatir_;
  Cetvel cetvel_;
  bool kontrolTamam_ = false;  // the last Kontrol read a first line
};

}  // namespace admin

#pragma once
// The "Kod Girişi" editor of a topic list, one window for both twins: `frmKonular` edits
// `Konular` (SBS), `frmKonularY` edits `KonularY` (YGS); they differ only in the data of
// KodGirisiTanimi. It shows one topic at a time (code, name, subject), moves through the list in
// stored order, finds a topic by its code (also silently while the code is typed), adds, changes
// and deletes topics, and opens frmKodGrid. It works through a connection of its own, opened with
// the window and closed with it; it locks nothing and is shown modally by its opener.
#include <QDialog>
#include <QString>
#include <memory>

#include "topics/konu_listesi.h"

class QComboBox;
class QLineEdit;

namespace topics {

struct KodGirisiTanimi {
  QString ad;     // objectName: "frmKonular", "frmKonularY"
  QString tablo;  // the list edited, also the one frmKodGrid shows: "Konular", "KonularY"
  unsigned renk;  // window and labels, 0x00BBGGRR
};

const KodGirisiTanimi& frmKonular();
const KodGirisiTanimi& frmKonularY();

class KodGirisi : public QDialog {
  Q_OBJECT
 public:
  // `ygsYolu`: the database file holding the list.
  KodGirisi(QWidget* sahibi, const QString& ygsYolu, const KodGirisiTanimi& tanim);
  ~KodGirisi() override;

  int YeniKayit() const { return YeniKayit_; }

 protected:
  void keyPressEvent(QKeyEvent* olay) override;
  void closeEvent(QCloseEvent* olay) override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void KonuEkraniTemizle();
  void KonuKaydiGoster();
  void Gezin(int resim);  // Image2..Image5
  void Ara(bool sessiz);
  void KodDegisti();
  void YeniKayitAc();
  void Kaydet();
  void Sil();
  void Temizle();
  void Tablo();
  void Cikis();
  void Goster(std::initializer_list<int> resimler, bool gorunur);
  bool ListeBos() const;

  const KodGirisiTanimi& tanim_;
  QString ygsYolu_;
  std::unique_ptr<KonuListesi> liste_;
  QLineEdit* kod_;    // txtFields(1)
  QLineEdit* ad_;     // txtFields(0)
  QComboBox* ders_;   // Combo1
  int YeniKayit_ = 0;
  bool SessizArama_ = false;
  // The user changed the shown topic's name or subject: a silent search would replace the input.
  bool degisti_ = false;
  bool kapaniyor_ = false;
};

}  // namespace topics

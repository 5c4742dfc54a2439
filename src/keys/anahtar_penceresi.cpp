#include "keys/anahtar_penceresi.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "keys/lys_anahtar_cercevesi.h"
#include "keys/tani_anahtar_cercevesi.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/twips.h"
#include "shell/kabuk.h"
#include "platform/ui/window_position.h"

namespace keys {

AnahtarPenceresi::AnahtarPenceresi(shell::Kabuk& kabuk, sinav::SinavTuru tur, const QString& sinavNo)
    : QDialog(kabuk.Pencere()), kabuk_(kabuk) {
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  if (tur == sinav::SinavTuru::TANI) {
    setObjectName(QStringLiteral("TaniCevap"));
    setWindowTitle(QStringLiteral("TANI Cevaplar"));
    resize(ui::Px(12345), ui::Px(7740));
    cerceve_ = new TaniAnahtarCercevesi(kabuk, this, sinavNo);
  } else {
    setObjectName(QStringLiteral("LYSCevap"));
    setWindowTitle(QStringLiteral("Cevap Anahtarları"));
    resize(ui::Px(10605), ui::Px(6510));
    cerceve_ = new LysAnahtarCercevesi(tur, kabuk, this, sinavNo);
  }
  // The window's own background is the frame's colour where the frame does not cover it.
  QPalette renk = palette();
  renk.setColor(QPalette::Window, cerceve_->palette().color(QPalette::Window));
  setPalette(renk);
  // Enter in a key box types nothing and stores nothing, as in the frames on the main window.
  for (QPushButton* dugme : findChildren<QPushButton*>()) dugme->setAutoDefault(false);
}

AnahtarPenceresi::~AnahtarPenceresi() = default;

AnahtarPenceresi* AnahtarPenceresi::Ac(shell::Kabuk& kabuk, sinav::SinavTuru tur) {
  static QPointer<AnahtarPenceresi> acikLys, acikTani;
  QPointer<AnahtarPenceresi>& acik = tur == sinav::SinavTuru::TANI ? acikTani : acikLys;
  // A window that has closed waits only for its deletion: the next opening starts afresh.
  if (!acik || acik->kapandi_) {
    auto* pencere = new AnahtarPenceresi(kabuk, tur, kabuk.Baglam().SinavNo(tur));
    if (!pencere->cerceve_->Hazirla().ok()) {
      // Never shown, so the main window was never left: the panels come back, nothing else.
      ui::Mesaj(kabuk.Pencere(), QString::fromUtf8(kTabloAcilamadi), ui::Icon::Critical);
      pencere->kapandi_ = true;
      delete pencere;
      kabuk.MenuKilidiAc();
      return nullptr;
    }
    acik = pencere;
    ui::CentreOnMainScreen(pencere);
    pencere->show();
    if (tur != sinav::SinavTuru::TANI)
      if (auto* ilk = pencere->cerceve_->findChild<QLineEdit*>(QStringLiteral("txtFields(0)"))) ilk->setFocus();
  }
  acik->raise();
  acik->activateWindow();
  return acik;
}

void AnahtarPenceresi::reject() { close(); }

void AnahtarPenceresi::closeEvent(QCloseEvent* event) {
  if (!kapandi_) {
    kapandi_ = true;
    kabuk_.MenuKilidiAc();
    kabuk_.Etkinlestir();
  }
  // Not QDialog::closeEvent: it would go round through reject() again.
  event->accept();
}

}  // namespace keys

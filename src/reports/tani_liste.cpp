/*
 * Shows the TANI list chooser, which sets the sort and opens the list of one lesson or of all
 * lessons. Ac keeps to one chooser at a time and activates it, which locks the shell's menus; the
 * first activation also puts the lesson names on the buttons. Each list button first writes its
 * choices to the shared Secimler() and then calls Goster, which reads them. When a preview is
 * destroyed the chooser is activated again, and closing the chooser releases the menus.
 */
#include "reports/tani_liste.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QPushButton>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "platform/ui/twips.h"
#include "reports/tani_listeleri.h"
#include "shell/kabuk.h"
#include "startup/oturum.h"
#include "platform/ui/window_position.h"

namespace raporlar {
namespace {

// Entry k - 1 is the button of lesson k. The constructor names the buttons from this array and
// Form_Activate finds them again by it, so the order must hold for both.
const char* const kDersDugmeleri[] = {"Command48", "Command12", "Command15", "Command29"};

// The chooser deletes itself on closing; the QPointer then turns null, and the next Ac builds a
// new window instead of using a dead one.
QPointer<TaniListe>& AcikPencere() {
  static QPointer<TaniListe> acik;
  return acik;
}

void ArkaPlan(QWidget* w, unsigned int bgr) {
  // A child widget does not normally paint its own background, so the palette colour would not
  // show without this.
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, ui::BgrColor(bgr));
  w->setPalette(p);
}

// Any number other than 1 to 3 gives the fourth lesson. The reference points into the context and
// follows its later changes.
const QString& DersAdi(const sinav::SinavBaglami& b, int ders) {
  switch (ders) {
    case 1: return b.TaniDers1;
    case 2: return b.TaniDers2;
    case 3: return b.TaniDers3;
    default: return b.TaniDers4;
  }
}

}  // namespace

TaniListe* TaniListe::Ac(shell::Kabuk& kabuk) {
  TaniListe* w = AcikPencere().data();
  if (!w) {
    w = new TaniListe(kabuk);
    AcikPencere() = w;
  }
  w->show();
  ui::CentreIn(w, ui::MainScreen(w)->availableGeometry());
  w->raise();
  w->activateWindow();
  // Called for a reused window as well, whose sort choice and captions stay because the first-time
  // part does not run again.
  w->Form_Activate();
  return w;
}

TaniListe::TaniListe(shell::Kabuk& kabuk) : QWidget(kabuk.Pencere(), Qt::Dialog), kabuk_(kabuk) {
  setObjectName(QStringLiteral("TaniListe"));
  setWindowTitle(QStringLiteral("TANI Listeler"));
  setWindowModality(Qt::WindowModal);
  setAttribute(Qt::WA_DeleteOnClose);
  const unsigned renk = sinav::TurRengi(sinav::SinavTuru::TANI);
  ArkaPlan(this, renk);

  auto* govde = new QVBoxLayout(this);
  govde->setContentsMargins(0, 0, 0, 0);
  auto* frame7 = new QFrame(this);
  frame7->setObjectName(QStringLiteral("Frame7"));
  ArkaPlan(frame7, renk);
  govde->addWidget(frame7);

  auto* izgara = new QGridLayout(frame7);
  izgara->setContentsMargins(10, 10, 10, 10);
  izgara->setSpacing(6);
  auto* etiket = new QLabel(QStringLiteral("Sıralama Şeklini Seçin :"), frame7);
  etiket->setObjectName(QStringLiteral("Label1(13)"));
  QPalette sari = etiket->palette();
  sari.setColor(QPalette::WindowText, ui::BgrColor(0x00FFFF));
  etiket->setPalette(sari);
  combo4_ = new QComboBox(frame7);
  combo4_->setObjectName(QStringLiteral("Combo4"));
  combo4_->setEditable(false);
  combo4_->addItems({QStringLiteral("Adı Soyadı"), QStringLiteral("Öğrenci No"),
                     QStringLiteral("Puan"), QStringLiteral("Puan (Grup)"),
                     QStringLiteral("TC Kimlik No")});
  izgara->addWidget(etiket, 0, 0);
  izgara->addWidget(combo4_, 0, 1, 1, 2);

  auto dugme = [&](const char* ad, const QString& baslik, int satir, int sutun, int genislik) {
    auto* d = new QPushButton(baslik, frame7);
    d->setObjectName(QString::fromLatin1(ad));
    d->setMinimumHeight(ui::Px(700));
    d->setMinimumWidth(ui::Px(2900));  // room for a long lesson name
    izgara->addWidget(d, satir, sutun, 1, genislik);
    return d;
  };
  // Two buttons to a row below the sort line: k = 1 lands in row 1, column 0, and k = 4 in row 1 +
  // 3 / 2 = 2, column 1.
  for (int k = 1; k <= 4; ++k) {
    QPushButton* d = dugme(kDersDugmeleri[k - 1], QStringLiteral("&Liste %1. Ders").arg(k),
                           1 + (k - 1) / 2, (k - 1) % 2, 1);
    connect(d, &QPushButton::clicked, this, [this, k] { DersListesi(k); });
  }
  QPushButton* kapat = dugme("Command17", QStringLiteral("&Kapat"), 1, 2, 1);
  connect(kapat, &QPushButton::clicked, this, &QWidget::close);
  QPushButton* tum = dugme("Command32", QStringLiteral("Liste &Tüm Dersler"), 3, 0, 2);
  connect(tum, &QPushButton::clicked, this, [this] { Command32_Click(); });
  adjustSize();
}

TaniListe::~TaniListe() {
  // A preview destroyed during the base class teardown would otherwise still signal this object
  // and run Form_Activate after its own members are gone.
  if (onizleme_) disconnect(onizleme_, nullptr, this, nullptr);
}

void TaniListe::Form_Activate() {
  // Comes before the first-time test because every activation must lock the menus, including the
  // one after a preview has gone.
  kabuk_.MenuKilitle();
  if (!ilkEtkinlesme_) return;
  ilkEtkinlesme_ = false;
  combo4_->setCurrentText(QStringLiteral("Adı Soyadı"));
  // Must precede the captions, which take the lesson names from the same context.
  TaniDersleriniOku(kabuk_.Oturum().programKlasoru, kabuk_.Baglam());
  for (int k = 1; k <= 4; ++k) {
    if (auto* d = findChild<QPushButton*>(QString::fromLatin1(kDersDugmeleri[k - 1])))
      d->setText(TaniDersBasligi(k, DersAdi(kabuk_.Baglam(), k)));
  }
}

void TaniListe::SiralamaTANI(bool tumDersler) {
  SiralaTani(combo4_->currentText(), Secimler(), tumDersler);
}

void TaniListe::DersListesi(int ders) {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  RaporSecimleri& s = Secimler();
  // Holds the number as text, such as "2", while SiralaTani works out the sort, and the lesson's
  // name only afterwards, for the list to print. Setting the name earlier would hand the sort a
  // name in place of the number.
  s.SeciliDers = QString::number(ders);
  SiralamaTANI();
  s.ListeSutunModu = 0;
  s.SeciliDers = DersAdi(kabuk_.Baglam(), ders);
  // GrupluSiralama is read after the sort has been worked out, so the flag belongs to this choice
  // and not to the one before.
  Goster(ders, s.GrupluSiralama != 0);
}

void TaniListe::Command32_Click() {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  // "Puan" and "Puan (Grup)" order this list by the total's rank: it names no lesson.
  SiralamaTANI(true);
  Secimler().ListeSutunModu = 0;
  // Lesson 0 stands for all lessons, and this list is never asked for in grouped form. SeciliDers
  // keeps the name from the last lesson list.
  Goster(0, false);
}

void TaniListe::Goster(int ders, bool gruplu) {
  QWidget* w = TaniListeGoster(ders, gruplu, kabuk_.Baglam(), Secimler(),
                               kabuk_.Oturum().programKlasoru, this);
  // With no window returned there is nothing to watch, and the chooser simply stays open.
  if (w) {
    onizleme_ = w;
    connect(w, &QObject::destroyed, this, [this] { Form_Activate(); });
  }
}

void TaniListe::keyPressEvent(QKeyEvent* event) {
  // Esc closes the chooser as its title bar does.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TaniListe::closeEvent(QCloseEvent* event) {
  // "&Kapat", the title bar and Esc all end the task: without this the menus stay locked.
  if (!kilitAcildi_) {
    // Set before the calls below, so a second close event, even one raised during them, does not
    // release the lock twice.
    kilitAcildi_ = true;
    kabuk_.MenuKilidiAc();
    kabuk_.Etkinlestir();
  }
  event->accept();
}

}  // namespace raporlar

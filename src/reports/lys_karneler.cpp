/*
 * Runs the chooser window from which the LYS cards and lists are printed. Ac creates the window or
 * reuses the open one, and Form_Activate resets its colour and sort choice. Command88_Click writes
 * the sort into the shared Secimler() before it opens a preview, since the preview takes its order
 * from there. DonusuBekle ties the end of that preview back to Form_Activate, and closeEvent gives
 * the menus back to the main window.
 */
#include "reports/lys_karneler.h"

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

#include "platform/report/preview_window.h"
#include "platform/ui/twips.h"
#include "reports/lys_listeleri.h"
#include "reports/rapor_menusu.h"
#include "shell/kabuk.h"
#include "startup/oturum.h"
#include "platform/ui/window_position.h"

namespace raporlar {
namespace {

// The window deletes itself on closing; the QPointer then turns null by itself, so Acik does not
// hand out a dangling pointer.
QPointer<LYSKarneler>& AcikPencere() {
  static QPointer<LYSKarneler> acik;
  return acik;
}

// Override cursors form a stack, so one restore could leave an earlier hourglass showing. The loop
// empties the whole stack, including entries set elsewhere.
void NormalImlec() {
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

// Without autoFillBackground a child widget such as the label would not paint its own Window
// colour.
void ArkaPlan(QWidget* w, unsigned int bgr) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, ui::BgrColor(bgr));
  w->setPalette(p);
}

}  // namespace

LYSKarneler* LYSKarneler::Acik() { return AcikPencere().data(); }

LYSKarneler* LYSKarneler::Ac(shell::Kabuk& kabuk, RaporMenusu& menu) {
  LYSKarneler* w = Acik();
  if (!w) {
    w = new LYSKarneler(kabuk, menu);
    AcikPencere() = w;
  }
  w->show();
  ui::CentreIn(w, ui::MainScreen(w)->availableGeometry());
  w->raise();
  w->activateWindow();
  // Called directly rather than from a Qt activation event, so a window that was already open also
  // gets the current type's colour and the default sort.
  w->Form_Activate();
  return w;
}

LYSKarneler::LYSKarneler(shell::Kabuk& kabuk, RaporMenusu& menu)
    : QWidget(kabuk.Pencere(), Qt::Dialog), kabuk_(kabuk), menu_(menu) {
  setObjectName(QStringLiteral("LYSKarneler"));
  setWindowTitle(QStringLiteral("Karne ve Listeler"));
  setWindowModality(Qt::WindowModal);
  setAttribute(Qt::WA_DeleteOnClose);
  ArkaPlan(this, 0x00C000);

  auto* govde = new QVBoxLayout(this);
  govde->setContentsMargins(6, 6, 6, 6);
  frame19_ = new QFrame(this);
  frame19_->setObjectName(QStringLiteral("Frame19"));
  frame19_->setFrameShape(QFrame::Box);
  ArkaPlan(frame19_, 0x00C000);
  govde->addWidget(frame19_);

  auto* izgara = new QGridLayout(frame19_);
  izgara->setContentsMargins(10, 10, 10, 10);
  izgara->setSpacing(6);
  label1_ = new QLabel(QStringLiteral("Sıralama Şeklini Seçin :"), frame19_);
  label1_->setObjectName(QStringLiteral("Label1(39)"));
  ArkaPlan(label1_, 0x00C000);
  QPalette sari = label1_->palette();
  sari.setColor(QPalette::WindowText, ui::BgrColor(0x00FFFF));
  label1_->setPalette(sari);
  combo14_ = new QComboBox(frame19_);
  combo14_->setObjectName(QStringLiteral("Combo14"));
  combo14_->setEditable(false);
  combo14_->addItems({QStringLiteral("Adı Soyadı"), QStringLiteral("Öğrenci No")});
  combo14_->setMinimumWidth(ui::Px(1900));
  izgara->addWidget(label1_, 0, 0);
  izgara->addWidget(combo14_, 0, 1);

  const std::pair<int, const char*> dugmeler[] = {
      {12, "Matbu Karne (A5)"}, {0, "&Genel Liste"}, {2, "&Kapat"}};
  int satir = 1;
  for (const auto& [index, baslik] : dugmeler) {
    auto* d = new QPushButton(QString::fromUtf8(baslik), frame19_);
    d->setObjectName(QStringLiteral("Command88(%1)").arg(index));
    d->setMinimumHeight(ui::Px(495));
    izgara->addWidget(d, satir++, 0, 1, 2);
    // The index is copied into the lambda under its own name, because the loop's binding is gone
    // by the time the button is clicked.
    connect(d, &QPushButton::clicked, this, [this, i = index] { Command88_Click(i); });
  }
  adjustSize();
}

LYSKarneler::~LYSKarneler() {
  // A preview deleted with its owner must not call back into a chooser that is going.
  if (onizleme_) disconnect(onizleme_, nullptr, this, nullptr);
}

void LYSKarneler::Form_Activate() {
  const int k = kabuk_.Baglam().LYSTuru;
  if (k >= 1 && k <= 4) {
    // Relies on the four LYS values being consecutive in the enum: type 3 becomes LYS1 + 2. For a
    // type outside 1 to 4 the colours stay as they are.
    const unsigned renk = sinav::TurRengi(sinav::SinavTuru(int(sinav::SinavTuru::LYS1) + k - 1));
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(frame19_),
                       static_cast<QWidget*>(label1_)})
      ArkaPlan(w, renk);
  }
  // The box is not editable, so this selects the item with exactly this text; it has to match the
  // entry added in the constructor.
  combo14_->setCurrentText(QStringLiteral("Adı Soyadı"));
}

void LYSKarneler::SiralamaLYS() { SiralaLys(combo14_->currentText(), Secimler()); }

void LYSKarneler::Command88_Click(int index) {
  // Closing is handled before the type is looked at, so it works whatever LYSTuru holds.
  if (index == 2) {
    close();
    return;
  }
  const int k = kabuk_.Baglam().LYSTuru;
  // Stands before the hourglass is set, so this early return leaves no wait cursor behind.
  if ((index != 0 && index != 12) || k < 1 || k > 4) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  SiralamaLYS();
  if (index == 0) {
    DonusuBekle(LysListeGoster(k, kabuk_.Baglam(), Secimler(), kabuk_.Oturum().programKlasoru,
                               this));
  } else {
    const QString ad = QStringLiteral("PreKarneLYS%1yarimMatbu").arg(k);
    // Calistir reports whether a routine ran; the preview is then looked up by the same name, and
    // DonusuBekle accepts a null result.
    if (menu_.Calistir(ad)) DonusuBekle(report::PreviewWindow::Find(ad));
  }
  NormalImlec();
}

// A null pointer means no preview opened, so there is nothing to wait for. The preview is also
// remembered in onizleme_, which lets the destructor cut the connection.
void LYSKarneler::DonusuBekle(QWidget* onizleme) {
  if (!onizleme) return;
  onizleme_ = onizleme;
  connect(onizleme, &QObject::destroyed, this, [this] { Form_Activate(); });
}

void LYSKarneler::keyPressEvent(QKeyEvent* event) {
  // Esc closes the chooser as its title bar does.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void LYSKarneler::closeEvent(QCloseEvent* event) {
  // "&Kapat", the title bar and Esc all end the task: without this the menus stay locked.
  if (!kilitAcildi_) {
    // Set before the two calls, so that a further close event, even one arriving during them, does
    // not unlock the menus twice.
    kilitAcildi_ = true;
    kabuk_.MenuKilidiAc();
    kabuk_.Etkinlestir();
  }
  event->accept();
}

}  // namespace raporlar

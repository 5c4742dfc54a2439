/*
 * Sets up the e-mail window, fills its account boxes once, and controls how it opens and closes.
 * ePostaAc is the way in: it raises a window already open, else constructs one, whose constructor
 * copies the exam context and opens the tables, and shows it only when Eksik() is empty.
 * Etkinlestir follows show() and reads ePosta.ini on its first call alone. Closing passes through
 * closeEvent, which empties the password box and calls the shell's Etkinlestir; the window then
 * deletes itself.
 */
#include "mail/e_posta.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "mail/e_posta_ayarlari.h"
#include "mail/frm_veli.h"
#include "platform/ui/caption_colour.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/twips.h"
#include "shell/kabuk.h"
#include "startup/oturum.h"
#include "platform/ui/window_position.h"

namespace mail {

namespace {

// Colours are written blue, green, red from the high byte down, so 0x0000C0 is red 192 with no
// green or blue.
constexpr unsigned kArkaRenk = 0x0000C0;  // the red of the Fen/SBS type
constexpr unsigned kYaziRengi = 0x00FFFF;

QString Ad(const char* dizi, int indeks) {
  return QString::fromLatin1(dizi) + QLatin1Char('(') + QString::number(indeks) + QLatin1Char(')');
}

// Turns null by itself when the window is destroyed, so a closed window, which deletes itself,
// leaves no stale pointer for ePostaAc.
QPointer<ePosta> acikPencere;

}  // namespace

ePosta::ePosta(shell::Kabuk& kabuk, QWidget* parent)
    : QDialog(parent), kabuk_(kabuk), programKlasoru_(kabuk.Oturum().programKlasoru) {
  setObjectName(QStringLiteral("ePosta"));
  setWindowTitle(QStringLiteral("e-Posta gönderimi"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  KontrolleriKur();

  // The load step.
  const sinav::SinavOgesi oge = kabuk.AktifOge();
  // Any other exam type stops here with eksik_ and sinavTuruAdi_ empty and the tables null; the
  // empty eksik_ lets ePostaAc show the window all the same.
  if (oge != sinav::SinavOgesi::Fen && oge != sinav::SinavOgesi::SBS) return;
  sinavTuruAdi_ = QStringLiteral("SBS");
  baglam_ = kabuk.Baglam();
  eksik_ = EPostaVerisiAc(programKlasoru_, baglam_.SinavNo(sinav::SinavTuru::SBS), &veri_);
}

ePosta::~ePosta() = default;

void ePosta::KontrolleriKur() {
  setFixedSize(ui::Px(12900), ui::Px(6810));
  ui::CentreOnMainScreen(this);
  QPalette p = palette();
  p.setColor(QPalette::Window, ui::BgrColor(kArkaRenk));
  setPalette(p);
  setAutoFillBackground(true);

  auto etiket = [this](int i, const char* baslik, int left, int top, int width, int height) {
    auto* l = new QLabel(QString::fromUtf8(baslik), this);
    l->setObjectName(Ad("Label1", i));
    l->setGeometry(ui::TwipsRect(left, top, width, height));
    // The notes, 495 twips high, wrap; captions of 285 or 255 stay on one line.
    l->setWordWrap(height > 300);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
  };
  auto kutu = [this](int i, int top) {
    auto* k = new QLineEdit(this);
    k->setObjectName(Ad("Text1", i));
    k->setGeometry(ui::TwipsRect(2160, top, 4215, 285));
    // text1_ has six places, 0 to 5; index 6 is the note, a QPlainTextEdit kept in mesaj_.
    text1_[std::size_t(i)] = k;
    return k;
  };
  etiket(0, "Kullanıcı Adı", 720, 480, 1380, 285);
  kutu(0, 480);
  etiket(1, "Şifre", 720, 840, 1380, 285);
  kutu(1, 840)->setEchoMode(QLineEdit::Password);
  // Wider than designed, up to the list: at the designed width the note takes three lines.
  etiket(2, "Not: Şifre her hangi bir yerde saklanmamaktadır. Lütfen her seferinde giriniz.", 6480, 840, 3840,
         495);
  etiket(3, "Giden sunucu", 720, 1440, 1380, 285);
  kutu(2, 1440);
  etiket(4, "Not: Giden sunucunuzu Outlook ayarlarınızdan görebilirsiniz. ", 6480, 1440, 3375, 495);
  etiket(5, "SMTP Port", 720, 2040, 1380, 285);
  kutu(3, 1920);
  etiket(6, "İpucu: 25 veya 587 olabilir.", 6480, 1920, 3375, 255);
  check1_ = new QCheckBox(QStringLiteral("SSL Kullanılsın"), this);
  check1_->setObjectName(QStringLiteral("Check1"));
  check1_->setGeometry(ui::TwipsRect(2160, 2280, 3375, 255));
  etiket(8, "Gönderen adres", 720, 2640, 1380, 285);
  kutu(4, 2640);
  etiket(9, "Konu", 720, 3000, 1380, 285);
  kutu(5, 3000);
  etiket(7, "Mesaj", 720, 3360, 1380, 285);
  mesaj_ = new QPlainTextEdit(this);
  mesaj_->setObjectName(QStringLiteral("Text1(6)"));
  mesaj_->setGeometry(ui::TwipsRect(2160, 3360, 4215, 2085));
  mesaj_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  auto dugme = [this](const char* ad, const char* baslik, int top) {
    auto* d = new QPushButton(QString::fromUtf8(baslik), this);
    d->setObjectName(QString::fromLatin1(ad));
    // QDialog would otherwise let Enter in a line edit press one of these buttons, and so start a
    // mailing or close the window.
    d->setAutoDefault(false);
    d->setGeometry(ui::TwipsRect(7200, top, 2415, 495));
    return d;
  };
  command2_ = dugme("Command2", "&Gönder", 3480);
  command3_ = dugme("Command3", "&Veli Bilgi Girişi", 4200);
  command1_ = dugme("Command1", "Çı&kış", 4920);
  connect(command2_, &QPushButton::clicked, this, &ePosta::Command2_Click);
  connect(command3_, &QPushButton::clicked, this, &ePosta::Command3_Click);
  connect(command1_, &QPushButton::clicked, this, &ePosta::close);

  etiket(10, "Gönderilemeyen", 10440, 360, 2295, 285);
  list1_ = new QListWidget(this);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->setGeometry(ui::TwipsRect(10440, 720, 2295, 5325));
  label2_ = new QLabel(this);
  label2_->setObjectName(QStringLiteral("Label2"));
  label2_->setGeometry(ui::TwipsRect(480, 6120, 6135, 255));
  text2_ = new QPlainTextEdit(this);
  text2_->setObjectName(QStringLiteral("Text2"));
  text2_->setGeometry(ui::TwipsRect(360, 3840, 1335, 1095));
  text2_->hide();
  // Yellow for the captions alone: the boxes' scroll bars keep their own arrows.
  ui::ColourCaptions(this, ui::BgrColor(kYaziRengi));
  text1_[0]->setFocus();
}

void ePosta::Etkinlestir() {
  if (!ilkEtkinlesme_) return;
  ilkEtkinlesme_ = false;
  list1_->clear();
  const EPostaAyarlari a = EPostaIniOku(QDir(programKlasoru_).filePath(QString::fromLatin1(kEPostaIni)));
  // Index 1, the password, is not filled, since the file does not hold it. A missing file leaves
  // these boxes empty and SSL off.
  text1_[0]->setText(a.kullaniciAdi);
  text1_[2]->setText(a.gidenSunucu);
  text1_[3]->setText(a.port);
  text1_[4]->setText(a.gonderen);
  text1_[5]->setText(a.konu);
  check1_->setChecked(a.ssl);
}

void ePosta::Command3_Click() {
  {
    // The inner block destroys the address book before Etkinlestir runs; that call returns at once
    // after the first activation, so typed account data stays.
    frmVeli veli(programKlasoru_, this);
    veli.exec();
  }
  Etkinlestir();
}

// Esc reaches a QDialog as reject(); close() sends it through closeEvent, so the password is
// emptied on this way out too. closeEvent leaves out QDialog's own handler, which could call
// reject() again.
void ePosta::reject() { close(); }

void ePosta::closeEvent(QCloseEvent* event) {
  // The password lives only in its box, and only while the window is open.
  text1_[1]->clear();
  // A second close event must not activate the main window again.
  if (!kapandi_) {
    kapandi_ = true;
    kabuk_.Etkinlestir();
  }
  event->accept();
}

ePosta* ePostaAc(shell::Kabuk& kabuk) {
  if (acikPencere) {
    acikPencere->raise();
    acikPencere->activateWindow();
    return acikPencere;
  }
  // No exam chosen, or one never evaluated, leaves the results table missing too: that is said
  // as it is, not as a deleted file.
  const sinav::SinavOgesi oge = kabuk.AktifOge();
  if ((oge == sinav::SinavOgesi::Fen || oge == sinav::SinavOgesi::SBS) &&
      kabuk.Baglam().SinavNo(sinav::SinavTuru::SBS).isEmpty()) {
    ui::Mesaj(kabuk.Pencere(), QStringLiteral("Sınav no girilmedi"));
    return nullptr;
  }
  auto* pencere = new ePosta(kabuk, kabuk.Pencere());
  if (!pencere->Eksik().isEmpty()) {
    // With ygs.mdb open and fen12 absent the exam counts as unevaluated. If only sabit1 is
    // missing, the deleted-file text appears with that name; + binds tighter than ?:, so the name
    // joins the second message alone.
    const bool degerlendirilmemis = pencere->Veri().SonucVeriTabani && !pencere->Veri().SonucTablosu;
    ui::Mesaj(kabuk.Pencere(), degerlendirilmemis ? QStringLiteral("Bu sınav değerlendirilmemiş")
                                                  : QStringLiteral("Önemli bir dosya silinmiş") +
                                                        ui::SatirSonu + pencere->Eksik());
    // The window was never shown, so no close event runs and the shell is not activated;
    // acikPencere is still null.
    delete pencere;
    return nullptr;
  }
  acikPencere = pencere;
  pencere->show();
  pencere->Etkinlestir();
  return pencere;
}

}  // namespace mail

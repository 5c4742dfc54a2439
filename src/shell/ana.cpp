/*
 * Builds and runs the main window: two menu panels, the exam-number box, the theme list, the
 * background picture and a status strip, all children of one central widget. The checked action of
 * a hidden menu holds the current exam type; TurSec changes it, and the title, colours and enabled
 * entries follow. A type without an exam number leads to the number box, which locks the panels
 * until it is answered, and a confirmed number loads the context and runs the registered handlers.
 * Clicks on feature entries go to optional callbacks in gorevler_, chosen by type where the
 * features differ.
 */
#include "shell/ana.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QPushButton>

#include "platform/ui/dialogs.h"
#include "platform/ui/twips.h"
#include "shell/menu_kilidi.h"
#include "sinav/baglam_yukle.h"
#include "shell/sinav_no.h"
#include "startup/tema.h"
#include "platform/ui/clickable_label.h"
#include "shell/menu_paneli.h"
#include "startup/oturum.h"

namespace shell {

namespace {

// Set by the constructor and cleared by the destructor. The free functions below reach the window
// through it and do nothing while it is null.
Ana* gAna = nullptr;

// The palette is copied, changed and set back. Without autoFillBackground a child widget would let
// its parent show through instead of painting the new Window colour.
void ArkaRengi(QWidget* w, const QColor& renk) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, renk);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// "&Grup" -> "<u>G</u>rup": the stored caption with its underlined letter.
QString Zengin(const QString& baslik) {
  QString s;
  for (int i = 0; i < baslik.size(); ++i) {
    // An ampersand at the very end has no letter to underline, so it falls to the other branch and
    // is kept as text. "Sınav &No Değiştir" becomes "Sınav <u>N</u>o Değiştir".
    if (baslik[i] == QLatin1Char('&') && i + 1 < baslik.size()) {
      s += QStringLiteral("<u>") + QString(baslik[i + 1]).toHtmlEscaped() + QStringLiteral("</u>");
      ++i;
    } else {
      // Each character is escaped on its own because the result is shown as rich text, where a
      // bare < or & would be read as markup.
      s += QString(baslik[i]).toHtmlEscaped();
    }
  }
  return s;
}

// The 32 x 32 pictures of the panel entries, drawn here rather than shipped.
QPixmap GirisResmi(const QString& harf, const QColor& renk) {
  QPixmap resim(32, 32);
  // A new pixmap has undefined content, so the corners outside the rounded square must be cleared
  // first.
  resim.fill(Qt::transparent);
  QPainter p(&resim);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(renk);
  p.setPen(QPen(renk.darker(160), 1.5));
  p.drawRoundedRect(QRectF(2, 2, 28, 28), 6, 6);
  p.setPen(Qt::white);
  QFont f = p.font();
  f.setBold(true);
  // Two letters such as "OO" need the smaller size to fit inside the 28-pixel square.
  f.setPixelSize(harf.size() > 1 ? 11 : 17);
  p.setFont(f);
  p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, harf);
  return resim;
}

// One flag per entry whose use depends on the exam type. The position is the only link to the
// label, so this order and that of kTurGirisAdlari must change together.
struct TurGirisleri {  // Label9 Label15 Label40 Label50(0) Label50(1) Label51 Label52 Label53
  std::array<bool, 8> acik;
};

// Entries outside this table, such as Label17 or Label21, are not touched by a type change. For
// YGS the flags at positions 1, 2 and 5 are set, which opens Label15, Label40 and Label51.
TurGirisleri Girisler(sinav::SinavTuru tur) {
  switch (tur) {
    case sinav::SinavTuru::OSS:
    case sinav::SinavTuru::DBS: return {{false, false, false, true, false, true, true, true}};
    case sinav::SinavTuru::YGS: return {{false, true, true, false, false, true, false, false}};
    case sinav::SinavTuru::SBS: return {{true, true, true, true, true, true, true, true}};
    case sinav::SinavTuru::TANI: return {{true, false, false, false, false, false, false, false}};
    default: return {{false, false, false, false, false, false, false, false}};  // LYS1..LYS4
  }
}

// Object names in the same order as TurGirisleri::acik. They must match the names given in
// PanelleriKur, since GirisleriAyarla finds the labels by name and skips one it does not find.
const char* const kTurGirisAdlari[8] = {"Label9",     "Label15", "Label40", "Label50(0)",
                                        "Label50(1)", "Label51", "Label52", "Label53"};

}  // namespace

// Null before the window is built and after it is destroyed, so callers have to test it.
Ana* AnaPencere() { return gAna; }

void MenuKilitle() {
  if (gAna) gAna->MenuKilitle();
}
void MenuKilidiAc() {
  if (gAna) gAna->MenuKilidiAc();
}

Ana::Ana(startup::Oturum& oturum, QWidget* parent) : QMainWindow(parent), oturum_(oturum) {
  gAna = this;
  setObjectName(QStringLiteral("Ana"));
  govde_ = new QWidget(this);
  govde_->setObjectName(QStringLiteral("govde"));
  setCentralWidget(govde_);
  ArkaRengi(govde_, ui::BgrColor(sinav::TurRengi(sinav::SinavTuru::OSS)));

  // Beneath everything else.
  image14_ = new QLabel(govde_);
  // Siblings created later are stacked above earlier ones, so making this label first puts it
  // under the panels.
  image14_->setObjectName(QStringLiteral("Image14"));
  image14_->setScaledContents(true);
  image14_->hide();

  // The menu actions have to exist before BaslikGuncelle or AktifOge runs, because the current
  // type is read from their check marks.
  MenuleriKur();
  PanelleriKur();
  SinavNoCercevesiniKur();
  ilerleme_ = new IlerlemeGostergesi(govde_);

  picture1_ = new QFrame(govde_);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->setFrameShape(QFrame::Panel);
  picture1_->setFrameShadow(QFrame::Sunken);
  ArkaRengi(picture1_, QColor(236, 233, 216));
  staLabel_ = new QLabel(picture1_);
  staLabel_->setObjectName(QStringLiteral("staLabel"));

  // The load step checks ÖSS; the first activation then selects the start-up type.
  ogeler_[int(sinav::SinavOgesi::OSS)]->setChecked(true);
  // The resize handler places picture1_ and staLabel_, so both are created before the size is set.
  resize(ui::Px(13200), ui::Px(9600));
  BaslikGuncelle();
}

Ana::~Ana() {
  // Clears the pointer only if it still refers to this window; a second window built in the
  // meantime keeps its own registration.
  if (gAna == this) gAna = nullptr;
}

void Ana::MenuleriKur() {
  QMenu* dosya = menuBar()->addMenu(QString());
  dosya->setObjectName(QStringLiteral("mnuFile"));
  QAction* ust = dosya->addAction(QStringLiteral("Görev Çubuğu Üs&tte"));
  ust->setObjectName(QStringLiteral("mnuUst"));
  QAction* sag = dosya->addAction(QStringLiteral("Görev Çubuğu &Sağda"));
  sag->setObjectName(QStringLiteral("mnuSag"));
  sinavMenu_ = menuBar()->addMenu(QStringLiteral("Sinav"));
  sinavMenu_->setObjectName(QStringLiteral("Sinav"));
  for (sinav::SinavOgesi oge : sinav::kOgeler) {
    QAction* a = sinavMenu_->addAction(sinav::OgeBasligi(oge));
    a->setObjectName(sinav::OgeAdi(oge));
    a->setCheckable(true);
    // Indexed by the enum value, which is how the rest of the class reaches the action of a type.
    ogeler_[int(oge)] = a;
  }
  // Never offered to the user, but enabled: the close box keeps working.
  dosya->menuAction()->setVisible(false);
  sinavMenu_->menuAction()->setVisible(false);
  menuBar()->hide();
}

// Positions and sizes are in twips and are converted here. The caption goes through Zengin, hence
// the rich text format.
ui::ClickableLabel* Ana::Etiket(QWidget* parent, const QString& ad, const QString& baslik, int left, int top, int width,
                            int height) {
  auto* e = new ui::ClickableLabel(parent);
  e->setObjectName(ad);
  e->setTextFormat(Qt::RichText);
  e->setText(Zengin(baslik));
  e->setGeometry(ui::TwipsRect(left, top, width, height));
  return e;
}

// The fixed 480 twips are a third of an inch, 32 pixels at 96 dpi, which matches the pictures
// drawn by GirisResmi. A non-empty hint is written to the status strip on hover.
ui::ClickableLabel* Ana::Resim(QWidget* parent, const QString& ad, const QString& ipucu, int left, int top) {
  auto* r = new ui::ClickableLabel(parent);
  r->setObjectName(ad);
  r->setGeometry(ui::TwipsRect(left, top, 480, 480));
  r->setAlignment(Qt::AlignCenter);
  if (!ipucu.isEmpty()) connect(r, &ui::ClickableLabel::hovered, this, [this, ipucu] { DurumYaz(ipucu); });
  return r;
}

void Ana::PanelleriKur() {
  frame18_ = new MenuPaneli(govde_);
  frame18_->setObjectName(QStringLiteral("Frame18"));
  frame18_->setGeometry(ui::TwipsRect(0, 0, 10080, 1950));
  frame18_->setFrameShape(QFrame::StyledPanel);
  ArkaRengi(frame18_, QColor(236, 233, 216));
  // Moving onto the bare panel clears the hint that a hovered picture left in the status strip.
  connect(frame18_, &MenuPaneli::fareGeldi, this, [this] { DurumYaz(QString()); });

  // Exam-type labels in three sub-columns.
  static const char* const turlar[9] = {"ÖSS", "YGS", "SBS", "LYS1", "LYS2", "LYS3", "LYS4", "DBS", "TANI"};
  // Three labels per column, filled downwards. For i = 4 (LYS2) the left edge is 720 and the top
  // is 180 + 240 * 1 = 420.
  for (int i = 0; i < 9; ++i) {
    const int left = i < 3 ? 120 : (i < 6 ? 720 : 1440);
    auto* e = Etiket(frame18_, QStringLiteral("Label58(%1)").arg(i), QString::fromUtf8(turlar[i]), left,
                     180 + 240 * (i % 3), 660, 240);
    QFont f = e->font();
    f.setBold(true);
    e->setFont(f);
    connect(e, &ui::ClickableLabel::clicked, this, [this, i] { TurSec(sinav::EtiketOgesi(i)); });
  }

  // A null isle means the label is not connected in the loop below; those entries get their click
  // from gec instead.
  struct Giris {
    const char* ad;
    const char* baslik;
    int left, top;
    void (Ana::*isle)();
  };
  const Giris girisler[] = {
      {"Label9", "&Grup Bilgi Girişi", 2640, 180, &Ana::GrupBilgiGirisiAc},
      {"Label15", "K&onu Maddeleri Kod Girişi", 2640, 420, &Ana::KonuKoduGirisiAc},
      {"Label40", "K&onu Madde Girişi", 2640, 660, &Ana::KonuMaddeGirisiAc},
      {"Label17", "Dosya Dü&zenleme", 5160, 180, nullptr},
      {"Label18", "&Yedekten Geri Yükle", 5160, 420, nullptr},
      {"Label19", "Sınav &No Değiştir", 5160, 660, &Ana::SinavNoDegistir},
      {"Label20", "Sına&v Sil", 7680, 180, nullptr},
      {"Label21", "Genel Sa&bitler", 7680, 420, &Ana::GenelSabitlerAc},
      {"Label38", "Öğrenci &Aktar", 7680, 660, &Ana::OgrenciAktarAc},
      {"Label53", "&Puan Hesabı", 5160, 1020, nullptr},
      {"Label52", "&Soru Analizleri", 5160, 1260, nullptr},
      {"Label51", "&Detaylı Karne", 5160, 1500, nullptr},
      {"Label50(0)", "Grafik ve Diğer Listeler", 7680, 1020, nullptr},
      {"Label50(1)", "e-Posta gönderimi", 7680, 1260, nullptr},
  };
  for (const Giris& g : girisler) {
    auto* e = Etiket(frame18_, QString::fromLatin1(g.ad), QString::fromUtf8(g.baslik), g.left, g.top, 2340, 240);
    if (g.isle) connect(e, &ui::ClickableLabel::clicked, this, g.isle);
  }
  // Entries whose routine is a feature's own: the shell only passes the click on.
  auto gec = [this](const char* ad, Gorev Gorevler::*uye) {
    // The label is looked up by name and used without a test, so the name must belong to an entry
    // of girisler and the loop above must have run.
    auto* e = frame18_->findChild<ui::ClickableLabel*>(QString::fromLatin1(ad));
    // The member pointer is resolved at the click, not now, so a callback may be assigned after
    // the window is built. An empty one makes the click do nothing.
    connect(e, &ui::ClickableLabel::clicked, this, [this, uye] {
      if (gorevler_.*uye) (gorevler_.*uye)();
    });
  };
  gec("Label17", &Gorevler::DosyaDuzenle);
  gec("Label18", &Gorevler::YedektenGeriYukle);
  gec("Label20", &Gorevler::SinavSil);
  gec("Label53", &Gorevler::PuanHesabiAc);
  gec("Label52", &Gorevler::SoruAnalizleriAc);
  gec("Label51", &Gorevler::DetayliKarneAc);
  gec("Label50(0)", &Gorevler::GrafikVeListelerAc);
  gec("Label50(1)", &Gorevler::ePosta);

  // The picture row, each picture with its caption below it.
  struct ResimGiris {
    const char* resim;
    const char* etiket;
    const char* baslik;
    const char* ipucu;
    const char* harf;
    unsigned renk;
    int left;
  };
  const ResimGiris resimler[] = {
      {"Image23", "Label46", "Cevap", "Cevap Anahtarları", "A", 0x2E7D32, 270},
      {"Image22", "Label48", "Sabit", "Sabitler", "S", 0x1565C0, 1020},
      {"Image21", "Label54", "Optik Okuyucu", "Optik Okuyucu", "OO", 0x6A1B9A, 1770},
      {"Image25", "Label55", "Kontrol", "Kontrol", "K", 0xEF6C00, 2760},
      {"Image26", "Label56", "Değer lendirme", "Değerlendirme", "D", 0xC62828, 3540},
      {"Image27", "Label57", "Listeler", "Karne ve Listeler", "L", 0x00838F, 4290},
  };
  for (const ResimGiris& r : resimler) {
    auto* resim = Resim(frame18_, QString::fromLatin1(r.resim), QString::fromUtf8(r.ipucu), r.left, 1050);
    // These colours are 0xRRGGBB, unlike the values passed to ui::BgrColor elsewhere in this
    // class. QColor built from a QRgb ignores the alpha byte, so they come out opaque.
    resim->setPixmap(GirisResmi(QString::fromLatin1(r.harf), QColor(QRgb(r.renk))));
    // The caption is 840 wide and starts 180 before the 480-wide picture, which centres it: 180 +
    // 480 + 180. Its top, 1530, is the picture's lower edge, 1050 + 480.
    auto* etiket = Etiket(frame18_, QString::fromLatin1(r.etiket), QString::fromUtf8(r.baslik), r.left - 180, 1530,
                          840, 420);
    etiket->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    etiket->setWordWrap(true);
    const QString ad = QString::fromLatin1(r.resim);
    // Picture and caption share this handler. It captures its own copy of the name, because the
    // loop variables are gone by the time of a click.
    auto isle = [this, ad] {
      if (ad == QLatin1String("Image23")) { if (gorevler_.CevapAnahtariAc) gorevler_.CevapAnahtariAc(); }
      else if (ad == QLatin1String("Image22")) SabitlerAc();
      else if (ad == QLatin1String("Image21")) OptikOkuyucuCalistir();
      else if (ad == QLatin1String("Image25")) { if (gorevler_.KontrolAc) gorevler_.KontrolAc(); }
      else if (ad == QLatin1String("Image26")) Degerlendir();
      else if (ad == QLatin1String("Image27")) KarneVeListelerAc();
    };
    connect(resim, &ui::ClickableLabel::clicked, this, isle);
    connect(etiket, &ui::ClickableLabel::clicked, this, isle);
  }

  // Separator lines.
  for (int x : {2520, 5040, 7560}) {
    auto* cizgi = new QFrame(frame18_);
    cizgi->setFrameShape(QFrame::VLine);
    cizgi->setFrameShadow(QFrame::Sunken);
    cizgi->setGeometry(ui::Px(x) - 1, ui::Px(120), 3, ui::Px(1800));
  }
  auto* yatay = new QFrame(frame18_);
  yatay->setFrameShape(QFrame::HLine);
  yatay->setFrameShadow(QFrame::Sunken);
  yatay->setGeometry(0, ui::Px(960) - 1, ui::Px(10080), 3);

  frame20_ = new MenuPaneli(govde_);
  frame20_->setObjectName(QStringLiteral("Frame20"));
  frame20_->setGeometry(ui::TwipsRect(10080, 0, 3000, 1950));
  frame20_->setFrameShape(QFrame::StyledPanel);
  ArkaRengi(frame20_, QColor(236, 233, 216));
  connect(frame20_, &MenuPaneli::fareGeldi, this, [this] { DurumYaz(QString()); });
  auto* frame25 = new QFrame(frame20_);
  frame25->setObjectName(QStringLiteral("Frame25"));
  frame25->setGeometry(ui::TwipsRect(0, 0, 2655, 855));
  combo15_ = new QComboBox(frame25);
  combo15_->setObjectName(QStringLiteral("Combo15"));
  combo15_->addItems(startup::TemaKlasorleri(ProgramKlasoru()));
  // Filling the list selects its first entry; -1 undoes that, so no theme counts as chosen until
  // TemaSec or the user picks one.
  combo15_->setCurrentIndex(-1);
  combo15_->setGeometry(ui::TwipsRect(120, 300, 2400, 330));
  // The activated signal comes only from a choice by the user, not from setCurrentIndex, which is
  // why TemaSec calls Combo15_Click itself.
  connect(combo15_, &QComboBox::activated, this, [this](int) { Combo15_Click(); });
  auto* cikis = Resim(frame20_, QStringLiteral("Image17"), QStringLiteral("Çıkış"), 120, 1080);
  cikis->setPixmap(GirisResmi(QStringLiteral("X"), QColor(120, 120, 120)));
  auto* cikisEtiketi = Etiket(frame20_, QStringLiteral("Label45"), QStringLiteral("Çıkış"), 600, 1200, 900, 240);
  connect(cikis, &ui::ClickableLabel::clicked, this, &Ana::ProgramiKapat);
  connect(cikisEtiketi, &ui::ClickableLabel::clicked, this, &Ana::ProgramiKapat);
  auto* image24 = new QLabel(frame20_);
  image24->setObjectName(QStringLiteral("Image24"));
  image24->setGeometry(ui::TwipsRect(1560, 1080, 480, 480));
}

void Ana::SinavNoCercevesiniKur() {
  frame13_ = new QGroupBox(QStringLiteral("Sınav Numarası"), govde_);
  frame13_->setObjectName(QStringLiteral("Frame13"));
  frame13_->setGeometry(ui::TwipsRect(60, CerceveUst, 5055, 2655));
  ArkaRengi(frame13_, ui::BgrColor(0x00C0C0));
  QPalette p = frame13_->palette();
  // WindowText is the colour of the box's title; the fill set above is replaced by the type's
  // colour whenever SinavNoSor shows the box.
  p.setColor(QPalette::WindowText, QColor(255, 255, 0));
  frame13_->setPalette(p);
  label8_ = new QLabel(QStringLiteral("En fazla 4 karakter giriniz.           Numara içinde . ! [] kullanmayınız."),
                       frame13_);
  label8_->setObjectName(QStringLiteral("Label8"));
  label8_->setWordWrap(true);
  // A little wider and smaller than designed, so the hint shows whole on two lines here too.
  label8_->setGeometry(ui::TwipsRect(1440, 300, 3000, 495));
  QFont ipucuYazisi = label8_->font();
  ipucuYazisi.setPixelSize(11);
  label8_->setFont(ipucuYazisi);
  ArkaRengi(label8_, ui::BgrColor(0x00C0C0));
  combo12_ = new QComboBox(frame13_);
  combo12_->setObjectName(QStringLiteral("Combo12"));
  // Editable, so that a number not yet in the list can be typed; NoInsert keeps typed text from
  // being added to the list on Enter.
  combo12_->setEditable(true);
  combo12_->setInsertPolicy(QComboBox::NoInsert);
  QFont f(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::TypeWriter);
  f.setPointSizeF(8.25);
  combo12_->setFont(f);
  combo12_->setGeometry(ui::TwipsRect(840, 840, 3855, 330));
  auto* iptal = new QPushButton(QStringLiteral("İptal"), frame13_);
  iptal->setObjectName(QStringLiteral("Command45"));
  iptal->setGeometry(ui::TwipsRect(480, 1560, 1095, 495));
  auto* tamam = new QPushButton(QStringLiteral("Tamam"), frame13_);
  tamam->setObjectName(QStringLiteral("Command44"));
  tamam->setGeometry(ui::TwipsRect(3480, 1560, 1095, 495));
  connect(tamam, &QPushButton::clicked, this, &Ana::Command44_Click);
  connect(iptal, &QPushButton::clicked, this, &Ana::Command45_Click);
  frame13_->hide();
}

// Returns the first checked action in kOgeler order, and ÖSS if none is checked, so callers always
// get a usable type.
sinav::SinavOgesi Ana::AktifOge() const {
  for (sinav::SinavOgesi oge : sinav::kOgeler)
    if (ogeler_[int(oge)]->isChecked()) return oge;
  return sinav::SinavOgesi::OSS;
}

bool Ana::OgeIsaretli(sinav::SinavOgesi oge) const { return ogeler_[int(oge)]->isChecked(); }

// Disables both panels as a whole, while the number box, which is not inside them, stays usable.
// Locks are not counted: a single MenuKilidiAc undoes any number of calls.
void Ana::MenuKilitle() {
  frame18_->setEnabled(false);
  frame20_->setEnabled(false);
}

void Ana::MenuKilidiAc() {
  frame18_->setEnabled(true);
  frame20_->setEnabled(true);
}

// Also true while the window itself is disabled, since isEnabled takes the parents into account.
bool Ana::MenuKilitli() const { return !frame18_->isEnabled() && !frame20_->isEnabled(); }

void Ana::DurumYaz(const QString& metin, bool hemen) {
  staLabel_->setText(metin);
  // Paints at once instead of waiting for the event loop, so the text shows even if the caller
  // goes on with long work.
  if (hemen) repaint();
}

void Ana::IlerlemeGoster(int yuzde) {
  // With the total fixed at 100 the count is the percentage itself.
  ilerleme_->IlerlemeToplam = 100;
  ilerleme_->IlerlemeSayac = yuzde;
  ilerleme_->IlerlemeGoster();
}

void Ana::CerceveYerlestir(QWidget* cerceve, int solTwips) {
  cerceve->move(ui::Px(solTwips), ui::Px(CerceveUst));
  cerceve->raise();
  cerceve->show();
}

void Ana::TurSec(sinav::SinavOgesi oge) {
  // The actions are in no exclusive group, so this loop is what keeps exactly one checked. It has
  // to come first: the title, the picture and SinavNoSor all read the current type from the check
  // marks.
  for (sinav::SinavOgesi o : sinav::kOgeler) ogeler_[int(o)]->setChecked(o == oge);
  const sinav::SinavTuru tur = sinav::OgeTuru(oge);
  // LysNo gives 0 for a type outside LYS, and then LYSTuru keeps its earlier value.
  if (const int lys = sinav::LysNo(tur)) baglam_.LYSTuru = lys;
  BaslikGuncelle();
  ArkaRengi(govde_, ui::BgrColor(sinav::TurRengi(tur)));
  ArkaPlanYukle();
  if (baglam_.SinavNo(tur).isEmpty()) {
    SinavNoSor();
  } else {
    frame13_->hide();
  }
  // This works even when SinavNoSor has just locked the panels: Qt remembers each label's own
  // setting and applies it once the panel is enabled again.
  GirisleriAyarla(tur);
}

void Ana::GirisleriAyarla(sinav::SinavTuru tur) {
  const TurGirisleri g = Girisler(tur);
  for (int i = 0; i < 8; ++i)
    if (auto* e = frame18_->findChild<QLabel*>(QString::fromLatin1(kTurGirisAdlari[i]))) e->setEnabled(g.acik[i]);
}

void Ana::BaslikGuncelle() { setWindowTitle(BaslikMetni(oturum_, AktifOge(), baglam_)); }

void Ana::SinavNoSor() {
  // The lock outlasts this method; Command44_Click or Command45_Click releases it when the box is
  // answered.
  MenuKilitle();
  combo12_->clear();
  frame13_->hide();
  const sinav::SinavTuru tur = AktifTur();
  combo12_->addItems(SinavListesi(sinav::SabitTablosu(oturum_, tur), tur));
  ArkaRengi(frame13_, ui::BgrColor(sinav::TurRengi(tur)));
  ArkaRengi(label8_, ui::BgrColor(sinav::TurRengi(tur)));
  frame13_->move(ui::Px(60), ui::Px(CerceveUst));
  // Adding items to an empty list selects the first one, so the edit text is blanked to make the
  // user choose.
  combo12_->setEditText(QString());
  frame13_->show();
  frame13_->raise();
  combo12_->setFocus();
}

void Ana::Command44_Click() {
  // Unlocking and hiding come before the check, so every outcome, a rejected number included,
  // leaves the panels usable and the box closed.
  MenuKilidiAc();
  frame13_->hide();
  const SinavNoKarari karar = SinavNoAday(combo12_->currentText());
  if (karar.durum == SinavNoKarari::Reddedildi) {
    // A rejection without an offending character ends silently.
    if (!karar.hataliKarakter.isNull()) ui::Mesaj(this, HataliKarakterMesaji(karar.hataliKarakter), ui::Icon::Warning);
    return;
  }
  ilkGecis_ = false;
  // An empty entry keeps the number already in the context but still ends the first pass.
  if (karar.durum == SinavNoKarari::Bos) return;
  const sinav::SinavTuru tur = AktifTur();
  // Writes into the context through the returned reference, before SinavYukle, whose first step
  // builds the title from that context.
  baglam_.SinavNo(tur) = karar.sinavNo;
  SinavYukle(tur);
}

void Ana::SinavYukle(sinav::SinavTuru tur) {
  BaslikGuncelle();
  // The slots are numbered from 1 to 3. They are emptied before loading so that values of the
  // previously loaded exam cannot remain.
  for (int k = 1; k <= 3; ++k) baglam_.OncekiSinavNo[k] = baglam_.OncekiSinavTarih[k] = QString();
  baglam_.OncekiSinavSayisi = 0;
  sinav::BaglamYukle(oturum_, baglam_, tur);
  // Handlers run after the context is loaded and may rely on it; empty ones are skipped.
  for (const Gorev& g : gorevler_.SinavNoOnaylandi)
    if (g) g();
}

void Ana::VeritabaniDegisti() {
  const sinav::SinavTuru aktif = AktifTur();
  // A type switch shows the context as it stands, so every type's copy is settled here: an exam
  // the new files lack must not stay chosen, and one they hold must not keep the old values.
  for (sinav::SinavTuru tur : sinav::kTurSirasi) {
    // A reference, so the clear() below empties the number in the context itself.
    QString& no = baglam_.SinavNo(tur);
    if (no.isEmpty()) continue;
    if (!SinavKayitli(oturum_, tur, no))
      no.clear();
    else if (tur != aktif)
      sinav::BaglamYukle(oturum_, baglam_, tur);
  }
  // The active type was left out of the reload above because SinavYukle does it here, together
  // with the title and the handlers. If its exam is gone, the user is asked for another number.
  if (baglam_.SinavNo(aktif).isEmpty()) {
    BaslikGuncelle();
    SinavNoSor();
  } else {
    SinavYukle(aktif);
  }
}

// Cancelling leaves the number of the current type as it was, even if that is empty, and ends the
// first pass.
void Ana::Command45_Click() {
  ilkGecis_ = false;
  MenuKilidiAc();
  frame13_->hide();
}

QString Ana::ProgramKlasoru() const {
  return oturum_.programKlasoru.isEmpty() ? QDir::currentPath() : oturum_.programKlasoru;
}

void Ana::TemaSec(const QString& temaAdi) {
  const int sira = combo15_->findText(temaAdi);
  if (sira < 0) return;  // no entry of that name: no theme work
  combo15_->setCurrentIndex(sira);
  Combo15_Click();
}

void Ana::Combo15_Click() {
  if (combo15_->currentIndex() < 0) return;
  startup::TemaUygula(ProgramKlasoru(), combo15_->currentText());
  // During the first pass the picture is left to TurSec, which Etkinlestir calls right after the
  // theme, so it is not loaded twice.
  if (!ilkGecis_) ArkaPlanYukle();
}

void Ana::Etkinlestir() {
  picture1_->update();
  if (ilkGecis_) {
    // A settings file without a theme line (a newly seeded folder) shows the default theme.
    TemaSec(oturum_.ayarlar.TemaAdi.isEmpty() ? startup::kVarsayilanTema : oturum_.ayarlar.TemaAdi);
    // Comes after TemaSec so that the background is read with the theme already applied.
    TurSec(sinav::IlkOge(oturum_.ayarlar.IlkSinavTuru));
  } else if (oncekiTemaAdi_ != oturum_.ayarlar.TemaAdi) {
    // Compares with the name GenelSabitlerAc noted before opening its screen, so a theme changed
    // there is applied on the next activation.
    TemaSec(oturum_.ayarlar.TemaAdi);
  }
  for (const Gorev& g : gorevler_.Etkinlesince)
    if (g) g();
}

void Ana::ArkaPlanYukle() {
  const QSize alan = govde_->size();
  // The picture starts 180 twips above the line where the frames are placed and fills the rest of
  // the height.
  const int ust = ui::Px(CerceveUst - 180);
  image14_->move(0, ust);
  const QString klasor = ProgramKlasoru();
  // Decoded afresh each time: QPixmap's own cache would keep a theme's older picture.
  const QPixmap resim = QPixmap::fromImage(QImage(QDir(klasor).filePath(sinav::ArkaPlanDosyasi(AktifTur()))));
  // A missing or unreadable picture shows the type's colour instead.
  image14_->setPixmap(resim);
  if (resim.isNull()) image14_->clear();
  if (alan.width() > 0 && alan.height() > ust) image14_->resize(alan.width(), alan.height() - ust);
  // frame20_ begins at 10080 twips and takes whatever width remains. At 15 twips a pixel that is
  // 672, so a body 880 wide gives it 208; with nothing left it keeps its old width.
  const int sagGenislik = alan.width() - ui::Px(10080);
  if (sagGenislik > 0) frame20_->resize(sagGenislik, frame20_->height());
  image14_->lower();
  image14_->show();
}

void Ana::DurumSiniriniYerlestir() {
  const int yukseklik = ui::Px(375);
  picture1_->setGeometry(0, govde_->height() - yukseklik, govde_->width(), yukseklik);
  // Inset by 6 pixels at each side and 2 above and below; qMax keeps the width from going negative
  // in a very narrow window.
  staLabel_->setGeometry(6, 2, qMax(0, govde_->width() - 12), yukseklik - 4);
  // The background picture reaches down to the bottom edge, so the strip must be raised above it.
  picture1_->raise();
}

void Ana::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  DurumSiniriniYerlestir();
  if (!ilkGecis_) ArkaPlanYukle();
}

void Ana::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  DurumSiniriniYerlestir();
  if (ilkGosterim_) {
    // Cleared before the call, so that start-up work runs once even if the window is shown again
    // meanwhile or later.
    ilkGosterim_ = false;
    Etkinlestir();
  }
}

void Ana::closeEvent(QCloseEvent* event) {
  // The enabled state of the hidden menu is the switch for the close box: while the menu is
  // disabled, the request is ignored and the window stays.
  if (!sinavMenu_->isEnabled()) {
    event->ignore();
    return;
  }
  event->accept();
}

// Ends the event loop directly with code 0, without going through closeEvent, so the menu's
// enabled state does not hold it back.
void Ana::ProgramiKapat() {
  hide();
  QCoreApplication::exit(0);
}

void Ana::ProgramiBitir() {
  hide();
  QCoreApplication::exit(1);  // as start-up's failure ends it
}

// --- Dispatchers ------------------------------------------------------------------------------

void Ana::Degerlendir() {
  const sinav::SinavTuru tur = AktifTur();
  MenuKilitle();
  IlerlemeBaslat();
  if (const Gorev& degerlendir = gorevler_.Degerlendir[tur]) {
    degerlendir();  // the evaluator unlocks and hides Frame5 on every path
    return;
  }
  // No evaluator is set for this type, so the lock and the progress display started above are
  // undone here.
  MenuKilidiAc();
  IlerlemeBitir();
}

void Ana::SabitlerAc() {
  DurumYaz(QString());
  const sinav::SinavTuru tur = AktifTur();
  if (baglam_.SinavNo(tur).isEmpty()) return;
  if (const Gorev& ac = gorevler_.SabitlerAc[tur]) {
    // The shell does not unlock after the call; the opened feature has to call MenuKilidiAc when
    // it is done. The lock is taken only when a callback exists, or nothing would release it.
    MenuKilitle();
    ac();
  }
}

void Ana::KarneVeListelerAc() {
  DurumYaz(QString());
  // Unlike SabitlerAc, this does not ask for an exam number first, so the callback must cope with
  // an empty one.
  if (const Gorev& ac = gorevler_.KarneVeListelerAc[AktifTur()]) {
    MenuKilitle();
    ac();
  }
}

void Ana::KonuMaddeGirisiAc() {
  DurumYaz(QString());
  const sinav::SinavTuru tur = AktifTur();
  // Only SBS and YGS have this entry; other types leave without a message, while a missing number
  // is reported.
  if (tur != sinav::SinavTuru::SBS && tur != sinav::SinavTuru::YGS) return;
  if (baglam_.SinavNo(tur).isEmpty()) {
    ui::Mesaj(this, QStringLiteral("Sınav no girilmedi"));
    return;
  }
  const Gorev& ac = tur == sinav::SinavTuru::SBS ? gorevler_.KonuGiris : gorevler_.KonuGirisY;
  if (ac) {
    MenuKilitle();
    ac();
  }
}

void Ana::KonuKoduGirisiAc() {
  const sinav::SinavTuru tur = AktifTur();
  // The empty Gorev() makes the whole expression a temporary copy, which the const reference keeps
  // alive to the end of the method. Types other than SBS and YGS get the empty one and do nothing.
  const Gorev& ac = tur == sinav::SinavTuru::SBS ? gorevler_.frmKonular
                    : tur == sinav::SinavTuru::YGS ? gorevler_.frmKonularY
                                            : Gorev();
  if (ac) ac();
}

void Ana::OptikOkuyucuCalistir() {
  DurumYaz(QString());
  // Serves both as the place of the reader program and as its working directory. The program runs
  // detached, so only a failed start is reported, not how it ends.
  const QString klasor = ProgramKlasoru();
  // The reader program by its bare name from the program folder: no shell, no arguments.
  if (!QProcess::startDetached(QDir(klasor).filePath(QStringLiteral("gorvel")), {}, klasor))
    ui::Mesaj(this, QStringLiteral("Optik Okuyucu Programı bulunamadı."));
}

void Ana::GenelSabitlerAc() {
  // Noted before the settings screen can change it, since Etkinlestir compares against this value.
  oncekiTemaAdi_ = oturum_.ayarlar.TemaAdi;
  if (gorevler_.GenSabit) gorevler_.GenSabit();
}

void Ana::GrupBilgiGirisiAc() {
  if (gorevler_.frmGruplar) gorevler_.frmGruplar();
}

void Ana::OgrenciAktarAc() {
  if (gorevler_.transfer) gorevler_.transfer();
}

}  // namespace shell

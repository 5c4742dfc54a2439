/*
 * Builds the window shared by the column imports and keeps its ruler and samples in step with the
 * file. The constructor makes the fixed controls; the derived window must then call SatirlariKur
 * once, since the row methods index the vectors it fills. Kontrol reads the first line into
 * `ilkSatir_` and `cetvel_`, and the ruler and the samples are drawn from these two. After that,
 * scrolling redraws the ruler and editing a column box cuts the samples again, without reading the
 * file.
 */
#include "admin/aktarim_penceresi.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "platform/ui/dialogs.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_position.h"

namespace admin {

namespace {

// Left edges in twips. Each column ends before the next begins: the start box, 780 wide, ends at
// 2340 and the end box at 3240.
constexpr int kSol = 120;
constexpr int kBaslangicSol = 1560, kBitisSol = 2460, kOrnekSol = 3360;

// The two rulers and the line stand under each other as separate labels, so they line up only in a
// fixed-pitch font; the style hint asks for one if Courier New is absent.
QFont CetvelYazisi() {
  QFont f(QStringLiteral("Courier New"));
  f.setPointSizeF(9.75);
  f.setBold(true);
  f.setStyleHint(QFont::Monospace);
  return f;
}

QLabel* Etiket(QWidget* ust, const QString& ad, const QString& metin, int left, int top, int width) {
  auto* e = new QLabel(metin, ust);
  e->setObjectName(ad);
  // Some labels show text cut from the user's file; as plain text, anything in it that looks like
  // markup is shown as written.
  e->setTextFormat(Qt::PlainText);
  e->setGeometry(ui::TwipsRect(left, top, width, 255));
  return e;
}

}  // namespace

AktarimPenceresi::AktarimPenceresi(const QString& ad, const QString& baslik, int yukseklikTwips,
                                   QString programKlasoru, std::vector<AlanSatiri> satirlar, int adSatiri,
                                   int soyadSatiri, QWidget* sahibi)
    : QWidget(sahibi, Qt::Window),
      programKlasoru_(std::move(programKlasoru)),
      satirlar_(std::move(satirlar)),
      adSatiri_(adSatiri),
      soyadSatiri_(soyadSatiri) {
  setObjectName(ad);
  setWindowTitle(baslik);
  setFixedSize(ui::TwipsRect(0, 0, 9645, yukseklikTwips).size());
  ui::CentreOnMainScreen(this);

  label10_ = Etiket(this, QStringLiteral("Label1(0)"), QStringLiteral("Dosya Adı "), kSol, 210, 1100);
  text1_ = new QLineEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setGeometry(ui::TwipsRect(1260, 180, 5400, 315));
  command1_ = new QPushButton(QStringLiteral("Ko&ntrol"), this);
  command1_->setObjectName(QStringLiteral("Command1"));
  command1_->setGeometry(ui::TwipsRect(6840, 150, 1200, 375));
  connect(command1_, &QPushButton::clicked, this, [this] { Kontrol(); });

  adCercevesi_ = new QGroupBox(QStringLiteral("Adı Soyadı"), this);
  adCercevesi_->setGeometry(ui::TwipsRect(kSol, 660, 2400, 900));
  bitisik_ = new QRadioButton(QStringLiteral("Bitişik"), adCercevesi_);
  bitisik_->setObjectName(QStringLiteral("Option1(0)"));
  bitisik_->setGeometry(ui::TwipsRect(180, 270, 2000, 255));
  ayri_ = new QRadioButton(QStringLiteral("Ayrı"), adCercevesi_);
  ayri_->setObjectName(QStringLiteral("Option1(1)"));
  ayri_->setGeometry(ui::TwipsRect(180, 570, 2000, 255));
  // Checked before the signal is connected; SatirlariKur applies the layout once the rows exist.
  bitisik_->setChecked(true);
  // Listening to one button is enough: the two exclude each other, so choosing either one toggles
  // this one.
  connect(bitisik_, &QRadioButton::toggled, this, [this] { AdDuzeniniUygula(); });

  const int cetvelUst = 1680;
  onlarEtiketi_ = Etiket(this, QStringLiteral("Label2(2)"), QString(), kSol, cetvelUst, 9360);
  birlerEtiketi_ = Etiket(this, QStringLiteral("Label2(0)"), QString(), kSol, cetvelUst + 240, 9360);
  satirEtiketi_ = Etiket(this, QStringLiteral("Label2(1)"), QString(), kSol, cetvelUst + 480, 9360);
  for (QLabel* e : {onlarEtiketi_, birlerEtiketi_, satirEtiketi_}) e->setFont(CetvelYazisi());
  hScroll1_ = new QScrollBar(Qt::Horizontal, this);
  hScroll1_->setObjectName(QStringLiteral("HScroll1"));
  hScroll1_->setGeometry(ui::TwipsRect(kSol, cetvelUst + 780, 9360, 255));
  // This moves the value from 0 to 1. The signal is connected afterwards, so no ruler is drawn
  // while there is no line to show.
  hScroll1_->setRange(1, 1);
  connect(hScroll1_, &QScrollBar::valueChanged, this, [this](int p) { CetvelGoster(p); });
}

// Row i owns boxes 2i (start) and 2i + 1 (end) in `kutular_`, and entry i of `basliklar_` and
// `ornekler_`; row 3 has boxes 6 and 7. AlanSutunlari and KutulariDoldur rely on this order.
void AktarimPenceresi::SatirlariKur(int ustTwips, int adimTwips) {
  const char* const baslar[3] = {"Başlangıç", "Bitiş", "Örnek"};
  const int baslarSol[3] = {kBaslangicSol, kBitisSol, kOrnekSol};
  for (int i = 0; i < 3; ++i)
    Etiket(this, QStringLiteral("Label4(%1)").arg(i), QString::fromUtf8(baslar[i]), baslarSol[i], ustTwips, 1000);
  int ust = ustTwips + 270;
  for (size_t i = 0; i < satirlar_.size(); ++i) {
    basliklar_.push_back(Etiket(this, QStringLiteral("Label1(%1)").arg(satirlar_[i].etiketNo),
                                QString::fromUtf8(satirlar_[i].baslik), kSol, ust + 30, 1380));
    for (int k = 0; k < 2; ++k) {
      auto* kutu = new QLineEdit(this);
      kutu->setObjectName(QStringLiteral("Text2(%1)").arg(2 * i + size_t(k)));
      kutu->setGeometry(ui::TwipsRect(k == 0 ? kBaslangicSol : kBitisSol, ust, 780, 285));
      connect(kutu, &QLineEdit::textChanged, this, [this] { OrnekleriGoster(); });
      kutular_.push_back(kutu);
    }
    ornekler_.push_back(Etiket(this, QStringLiteral("Label3(%1)").arg(i), QString(), kOrnekSol, ust + 30, 6120));
    ust += adimTwips;
  }
  AdDuzeniniUygula();
}

bool AktarimPenceresi::Ayri() const { return ayri_->isChecked(); }

// Checks the wanted button instead of unchecking the other, because Qt refuses to uncheck the
// checked button of an exclusive group.
void AktarimPenceresi::AyriSec(bool ayri) { (ayri ? ayri_ : bitisik_)->setChecked(true); }

// Does nothing until the rows exist. The surname row is only hidden: its boxes keep their text and
// their place, so SutunNumaralari returns the same number of values in both layouts.
void AktarimPenceresi::AdDuzeniniUygula() {
  if (basliklar_.empty()) return;
  const bool ayri = Ayri();
  basliklar_[size_t(adSatiri_)]->setText(ayri ? QStringLiteral("Ad") : QStringLiteral("Ad Soyad"));
  const size_t s = size_t(soyadSatiri_);
  for (QWidget* w : {static_cast<QWidget*>(basliklar_[s]), static_cast<QWidget*>(kutular_[2 * s]),
                     static_cast<QWidget*>(kutular_[2 * s + 1]), static_cast<QWidget*>(ornekler_[s])})
    w->setVisible(ayri);
}

QList<int> AktarimPenceresi::SutunNumaralari() const {
  QList<int> sayilar;
  for (const QLineEdit* k : kutular_) sayilar << SutunNumarasi(k->text());
  return sayilar;
}

Sutunlar AktarimPenceresi::AlanSutunlari(int satir) const {
  return {SutunNumarasi(kutular_[size_t(2 * satir)]->text()), SutunNumarasi(kutular_[size_t(2 * satir + 1)]->text())};
}

void AktarimPenceresi::KutulariDoldur(const QStringList& ayarlar) {
  if (ayarlar.isEmpty()) return;
  AyriSec(SutunNumarasi(ayarlar[0]) == 1);
  // Entry i goes to box i - 1. With three rows there are six boxes: entry 6 fills the last and
  // entry 7 is ignored. A shorter list leaves the remaining boxes as they are.
  for (int i = 1; i < ayarlar.size() && i - 1 < int(kutular_.size()); ++i) kutular_[size_t(i - 1)]->setText(ayarlar[i]);
}

void AktarimPenceresi::OrnekleriGoster() {
  for (size_t i = 0; i < ornekler_.size(); ++i) ornekler_[i]->setText(AlanKes(ilkSatir_, AlanSutunlari(int(i))));
}

void AktarimPenceresi::CetvelGoster(int p) {
  // The qualifier is needed: inside the class, the plain name finds this one-argument member, not
  // the free function.
  const CetvelGorunumu g = admin::CetvelGoster(ilkSatir_, cetvel_, p);
  onlarEtiketi_->setText(g.onlar);
  birlerEtiketi_->setText(g.birler);
  satirEtiketi_->setText(g.satir);
}

// Empties only the labels; `ilkSatir_` and `cetvel_` still hold the last line read, and
// `kontrolTamam_` tells whether the latest check succeeded.
void AktarimPenceresi::GosterimiTemizle() {
  for (QLabel* e : {onlarEtiketi_, birlerEtiketi_, satirEtiketi_}) e->clear();
  for (QLabel* e : ornekler_) e->clear();
}

QString AktarimPenceresi::DosyaYolu() const {
  const QString ad = text1_->text().trimmed();
  // An empty name is kept empty, since absoluteFilePath would turn it into the program folder
  // itself. An absolute name passes unchanged.
  return ad.isEmpty() ? QString() : QDir(programKlasoru_).absoluteFilePath(ad);
}

void AktarimPenceresi::Mesaj(const QString& metin) { ui::Mesaj(this, metin); }

bool AktarimPenceresi::Kontrol() {
  // Cleared first, so that each early return leaves it false.
  kontrolTamam_ = false;
  const IlkSatir s = IlkSatiriOku(DosyaYolu());
  // An empty first line counts as a file without data, whatever follows it. The focus returns to
  // the name box only when the file could not be read.
  if (s.durum != DosyaDurumu::Tamam || s.satir.isEmpty()) {
    Mesaj(s.durum == DosyaDurumu::Tamam ? QStringLiteral("Dosya bilgi içermemektedir.") : DosyaMesaji(s.durum));
    GosterimiTemizle();
    if (s.durum != DosyaDurumu::Tamam) text1_->setFocus();
    return false;
  }
  ilkSatir_ = s.satir;
  cetvel_ = CetvelYap(int(ilkSatir_.size()));
  {
    // A shorter line can pull the scroll value down, from 45 to 30 for a line of 30 characters.
    // The signal is held back so that the ruler is drawn once, by the explicit call below.
    const QSignalBlocker sessiz(hScroll1_);
    hScroll1_->setRange(1, int(ilkSatir_.size()));
    hScroll1_->setSingleStep(10);
    hScroll1_->setPageStep(10);
  }
  kontrolTamam_ = true;
  OrnekleriGoster();
  CetvelGoster(hScroll1_->value());
  return true;
}

}  // namespace admin

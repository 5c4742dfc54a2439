/*
 * Builds a dialog of radio buttons in which one test's key is clicked together. The key text in
 * metin_ is the only record of the answers: a click changes the text first, then the row's buttons
 * and the label below are drawn again from it. Button ids carry both question and option, so one
 * handler serves the whole grid. Ac runs the dialog and returns gonderilen_, which is filled only
 * by the send button.
 */
#include "keys/cevap_gir.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QPushButton>
#include <QRadioButton>

#include "keys/sabit_yazi.h"
#include "platform/text/ruler.h"
#include "platform/ui/clickable_label.h"
#include "platform/ui/twips.h"

namespace keys {

namespace {

constexpr int kSatirYuksekligi = 495;
constexpr int kSecenekGenisligi = 375;
constexpr int kNumaraGenisligi = 420;
constexpr int kSutunSol[3] = {240, 3120, 6000};

// Each column holds twenty questions: q = 19 is the last of the first, q = 20 opens the second,
// and q = 45 gives 6000. The three entries of kSutunSol cover q below 60.
int SatirSol(int q) { return kSutunSol[q / 20]; }

// The option letters over the columns: the caption "A      B ..." keeps its text, but each letter
// is drawn centred over its option's circle, since blanks of a proportional font never measure
// one column.
class SikBasligi : public QLabel {
 public:
  using QLabel::QLabel;
  // Centre of option k's circle, in the label's pixels.
  int HarfOrtasi(int k) const {
    const int daire = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this);
    // A radio button draws its circle at its left edge, so the centre lies half an indicator width
    // past the button's left. This must use the same column step as the buttons in SatirlariKur.
    return ui::Px(k * kSecenekGenisligi) + daire / 2;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    // Only the letters are kept, whatever the run of blanks between them; the four-option caption
    // gives four entries, the other five.
    const QStringList harfler = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QFontMetrics olcu(font());
    for (int k = 0; k < harfler.size(); ++k) {
      const int w = olcu.horizontalAdvance(harfler[k]);
      // The box reaches one letter width to either side of the centre, so centred text lands on
      // the circle's middle without being cut.
      p.drawText(QRect(HarfOrtasi(k) - w, 0, 2 * w, height()), Qt::AlignCenter, harfler[k]);
    }
  }
};
// Rows restart at the top of each column: q = 25 gives 360 + 480 * 5 = 2760. The step is 15 twips
// less than the row height, so neighbouring frames overlap slightly.
int SatirUst(int q) { return 360 + 480 * (q % 20); }

}  // namespace

CevapGir::CevapGir(const QString& baslik, const QString& metin, int soruSayisi, bool dortSik, QWidget* parent)
    : QDialog(parent), metin_(metin, soruSayisi) {
  setObjectName(QStringLiteral("CevapGir"));
  setWindowTitle(baslik + QStringLiteral(" Cevap Anahtarları"));
  setModal(true);
  setFixedSize(ui::Px(9100), ui::Px(11400));
  // The order matters: the rows and the result label must exist before SecimleriGoster fills them
  // from the text.
  SatirlariKur(dortSik);
  SecimleriGoster();
}

void CevapGir::SatirlariKur(bool dortSik) {
  const int n = metin_.SoruSayisi();
  const int secenekSayisi = dortSik ? 4 : 5;
  // Rows are built up to the grid's limit and those past the question count are hidden, so
  // satirlar_[q] is the group of question q.
  for (int q = 0; q < kIzgaraSoruSiniri; ++q) {
    auto* satir = new QFrame(this);
    satir->setObjectName(QStringLiteral("Frame1(%1)").arg(q));
    satir->setGeometry(ui::TwipsRect(SatirSol(q), SatirUst(q), kNumaraGenisligi + secenekSayisi * kSecenekGenisligi,
                                     kSatirYuksekligi));
    satir->setVisible(q < n);
    auto* numara = new ui::ClickableLabel(satir);
    numara->setObjectName(QStringLiteral("Label1(%1)").arg(q));
    numara->setText(QString::number(q + 1));
    numara->setGeometry(ui::TwipsRect(0, 60, kNumaraGenisligi - 30, kSatirYuksekligi - 120));
    numara->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(numara, &ui::ClickableLabel::clicked, this, [this, q] { Label1_Click(q); });
    auto* grup = new QButtonGroup(satir);
    grup->setExclusive(true);
    for (int k = 0; k < 5; ++k) {
      auto* secenek = new QRadioButton(satir);
      secenek->setObjectName(QStringLiteral("Option1(%1)").arg(5 * q + k));
      secenek->setToolTip(QString(QChar('A' + k)));
      secenek->setGeometry(ui::TwipsRect(kNumaraGenisligi + k * kSecenekGenisligi, 60, kSecenekGenisligi,
                                         kSatirYuksekligi - 120));
      // In four-option mode E stays, hidden, so that a preloaded E is still chosen there.
      if (k == 4 && dortSik) secenek->hide();
      // The id packs row and option: question index 7 with option C is 5 * 7 + 2 = 37.
      // Option1_Click and SatiriGoster rely on this numbering.
      grup->addButton(secenek, 5 * q + k);
    }
    // Qt emits idClicked for clicks but not for setChecked, so redrawing a row does not call the
    // handler again.
    connect(grup, &QButtonGroup::idClicked, this, &CevapGir::Option1_Click);
    satirlar_.push_back(grup);
  }

  const QString baslikSatiri = dortSik ? QStringLiteral("A      B      C      D")
                                       : QStringLiteral("A      B      C      D     E");
  for (int s = 0; s < 3; ++s) {
    auto* b = new SikBasligi(baslikSatiri, this);
    b->setObjectName(QStringLiteral("Label2(%1)").arg(s));
    b->setGeometry(ui::TwipsRect(kSutunSol[s] + kNumaraGenisligi, 60, 2295, 270));
    // A heading appears only over a column with a visible row: 20 questions need one heading, 21
    // need two, 41 need three.
    b->setVisible(s == 0 || (s == 1 && n >= 21) || (s == 2 && n >= 41));
  }

  const QFont sabit = SabitYazi(8.25);
  auto cetvel = [&](const QString& ad, const QString& yazi, int ust) {
    auto* l = new QLabel(yazi, this);
    l->setObjectName(ad);
    l->setFont(sabit);
    l->setGeometry(ui::TwipsRect(240, ust, 7000, 255));
    return l;
  };
  const text::RulerLines cizgiler = text::Ruler(n);
  cetvel(QStringLiteral("Label4(1)"), cizgiler.tens, 10080);
  cetvel(QStringLiteral("Label2(3)"), cizgiler.units, 10320);
  sonuc_ = cetvel(QStringLiteral("Label4(0)"), QString(), 10560);
  // By default a QLabel guesses whether its text is rich text; the key must appear character for
  // character under the rulers.
  sonuc_->setTextFormat(Qt::PlainText);

  auto* gonder = new QPushButton(QStringLiteral("&Gönder ve Çık"), this);
  gonder->setObjectName(QStringLiteral("Command1"));
  gonder->setGeometry(ui::TwipsRect(6000, 5400, 2295, 495));
  connect(gonder, &QPushButton::clicked, this, &CevapGir::Command1_Click);
  auto* iptal = new QPushButton(QStringLiteral("İ&ptal"), this);
  iptal->setObjectName(QStringLiteral("Command2"));
  iptal->setGeometry(ui::TwipsRect(6000, 6000, 2295, 495));
  connect(iptal, &QPushButton::clicked, this, &CevapGir::Command2_Click);
}

void CevapGir::SatiriGoster(int q) {
  QButtonGroup* grup = satirlar_[size_t(q)];
  const std::optional<QChar> secim = metin_.Secim(q);
  // Unchecking needs the group open for a moment; a row may show no choice at all.
  grup->setExclusive(false);
  // With no choice stored the test is false for all five options, which clears the row.
  for (int k = 0; k < 5; ++k) grup->button(5 * q + k)->setChecked(secim && secim->unicode() == 'A' + k);
  grup->setExclusive(true);
}

void CevapGir::SecimleriGoster() {
  for (int q = 0; q < metin_.SoruSayisi(); ++q) SatiriGoster(q);
  sonuc_->setText(metin_.Metin());
}

void CevapGir::Option1_Click(int index) {
  // Undoes the id packing: 37 / 5 = 7 and 37 % 5 = 2, which is C.
  const int q = index / 5;
  metin_.Sec(q, QChar('A' + index % 5));
  SatiriGoster(q);
  sonuc_->setText(metin_.Metin());
}

void CevapGir::Label1_Click(int q) {
  metin_.Temizle(q);
  // Temizle ignores a row outside the grid, but SatiriGoster indexes satirlar_ unchecked, so the
  // range is tested here.
  if (q >= 0 && q < metin_.SoruSayisi()) SatiriGoster(q);
  sonuc_->setText(metin_.Metin());
}

void CevapGir::Command1_Click() {
  // Stored before accept() ends the modal loop, so Ac finds the text when exec() returns.
  gonderilen_ = metin_.Metin();
  accept();
}

void CevapGir::Command2_Click() { reject(); }

void CevapGir::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // QDialog's own handler may centre the dialog over its parent; this move comes after it and
  // decides the final place.
  move(ui::Px(9195), 0);
}

std::optional<QString> CevapGir::Ac(QWidget* parent, const QString& baslik, const QString& metin, int soruSayisi,
                                    bool dortSik) {
  CevapGir izgara(baslik, metin, soruSayisi, dortSik, parent);
  // The result code is not needed, because gonderilen_ stays empty unless the text was sent. It is
  // returned as a copy, since the dialog is destroyed on leaving.
  izgara.exec();
  return izgara.Gonderilen();
}

}  // namespace keys

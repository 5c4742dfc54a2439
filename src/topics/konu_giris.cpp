/*
 * Assigns a topic to each question of an exam for the chosen subject and booklet. A new subject
 * refills the question boxes and then loads the stored codes; a new booklet only loads them. The
 * boxes themselves hold the working state: their item data are the codes Kaydet collects in
 * question order, and KaydetAyarla shows the save picture according to their selections. Closing
 * the window releases the shell's menu lock and deletes the object.
 */
#include "topics/konu_giris.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

#include "platform/text/turkish.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/picture_caption.h"
#include "platform/ui/twips.h"
#include "shell/kabuk.h"
#include "startup/oturum.h"
#include "topics/resim_dugmesi.h"
#include "platform/ui/window_position.h"

namespace topics {

KonuGirisEkrani::KonuGirisEkrani(shell::Kabuk& kabuk, const KonuGirisTanimi& tanim)
    : QWidget(kabuk.Pencere(), Qt::Window), kabuk_(kabuk), tanim_(tanim) {
  setObjectName(tanim.ad);
  // Closing deletes the object, so it must be created with new.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Konu Madde Girişi"));
  setFixedSize(ui::TwipsRect(0, 0, tanim.genislik, tanim.yukseklik).size());
  Renklendir(this, tanim.renk);

  ders_ = new QComboBox(this);
  ders_->setObjectName(QStringLiteral("Combo2"));
  ders_->addItems(tanim.dersler);
  ders_->setCurrentIndex(-1);
  ders_->setGeometry(ui::TwipsRect(1560, 120, 3855, 315));
  kitapcik_ = new QComboBox(this);
  kitapcik_->setObjectName(QStringLiteral("Combo3"));
  kitapcik_->addItems(tanim.kitapciklar);
  kitapcik_->setCurrentIndex(-1);
  kitapcik_->setGeometry(ui::TwipsRect(6240, 120, 1335, 315));

  const int yarim = tanim.soruSayisi / 2;
  // Fills the left column, then the right. With 20 questions, i = 13 goes right into row 3, at 600
  // + 360 * 3 = 1680 twips. The count must be even: with 21, i = 20 would land on top of i = 10.
  for (int i = 0; i < tanim.soruSayisi; ++i) {
    const bool sag = i >= yarim;
    const int ust = 600 + 360 * (i % yarim);
    auto* kutu = new QComboBox(this);
    kutu->setObjectName(DiziAdi("Combo1", i));
    kutu->setGeometry(ui::TwipsRect(sag ? 6600 : 1560, ust, 3855, 315));
    kutu->installEventFilter(this);
    // Fires for changes made by the program as well, so loading stored topics also updates the
    // save picture.
    connect(kutu, &QComboBox::currentIndexChanged, this, [this] { KaydetAyarla(); });
    sorular_.push_back(kutu);
    QLabel* no = Etiket(this, DiziAdi("Label2", i), QString::number(i + 1), sag ? tanim.sagEtiketSol : 600, ust + 30,
                        735, 255);
    no->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  // Subject, the questions in order (the left column runs on into the right), booklet.
  QWidget* onceki = ders_;
  for (QComboBox* kutu : sorular_) {
    setTabOrder(onceki, kutu);
    onceki = kutu;
  }
  setTabOrder(onceki, kitapcik_);

  QFont baslik(QStringLiteral("Tahoma"));
  baslik.setPointSizeF(8.25);
  struct Dugme {
    const char* resim;
    int etiket;
    const char* yazi;
    const char* isaret;
    int left;
  };
  const Dugme dugmeler[] = {{"Image9", 55, "Temizle (Esc)", "T", 1560},
                            {"Image8", 53, "Kaydet (F2)", "K", 3600},
                            {"Image1", 52, "Çıkış (F10)", "Ç", 5640}};
  for (const Dugme& d : dugmeler) {
    auto* resim = ResimDugmesi(this, QString::fromLatin1(d.resim), QString::fromUtf8(d.isaret), d.left, tanim.dugmeUst);
    QLabel* yazi = Etiket(this, DiziAdi("Label1", d.etiket), QString::fromUtf8(d.yazi), d.left + 600,
                          tanim.dugmeUst + 120, 1335, 255);
    yazi->setFont(baslik);
    ui::TieCaption(resim, yazi);
    const QString ad = QString::fromLatin1(d.resim);
    connect(resim, &ui::ClickableLabel::clicked, this, [this, resim, ad] {
      if (resim->isHidden()) return;  // a hidden picture cannot be clicked
      if (ad == QLatin1String("Image8")) Kaydet();
      else if (ad == QLatin1String("Image9")) Temizle();
      else close();
    });
  }
  // Looked up by object name, so "Image8" must stay in the button table above.
  kaydet_ = findChild<QWidget*>(QStringLiteral("Image8"));
  kaydet_->hide();
  durum_ = Etiket(this, QStringLiteral("Label4"), QString(), 3600, tanim.dugmeUst + 600, 1815, 255);
  QLabel* ipucu = Etiket(this, QStringLiteral("Label3"),
                         QStringLiteral("İPUCU : TAB tuşunu kullanarak daha pratik bilgi girişi yapabilirsiniz"), 7440,
                         tanim.dugmeUst, tanim.genislik - 7440 - 240, 720);  // three lines of the bold hint
  ipucu->setWordWrap(true);
  QFont kalin(QStringLiteral("Arial"));
  kalin.setPointSizeF(9.75);
  kalin.setBold(true);
  ipucu->setFont(kalin);

  ui::CentreOnMainScreen(this);

  // The screen's own connection; a list or table that cannot be opened leaves the boxes empty
  // and a save says it failed.
  const QString& sinavNo = kabuk.Baglam().SinavNo(tanim.tur);
  sinavNo_ = sinavNo.trimmed();
  veritabani_ = db::Database::Open(QDir(kabuk.Oturum().programKlasoru).filePath(QStringLiteral("ygs.mdb")));
  if (veritabani_) {
    KonuListesi_ = veritabani_->OpenRecordset(tanim.liste);
    // The table name uses the exam number as it comes, while the rows are looked up by the trimmed
    // one.
    KonuTablosu_ = veritabani_->OpenRecordset(tanim.onek + sinavNo);
  }

  connect(ders_, &QComboBox::currentIndexChanged, this, [this] {
    if (hazir_) KonulariDoldur();
  });
  connect(kitapcik_, &QComboBox::currentIndexChanged, this, [this] {
    if (hazir_) KonulariYukle();
  });
  // Both handlers are already connected, but hazir_ is still false, so these selections load
  // nothing. The single call below then fills the boxes with subject and booklet both set.
  ders_->setCurrentIndex(0);
  kitapcik_->setCurrentIndex(0);
  hazir_ = true;
  KonulariDoldur();
}

// The recordsets go before the connection they were opened from.
KonuGirisEkrani::~KonuGirisEkrani() {
  KonuTablosu_.reset();
  KonuListesi_.reset();
}

// Every box gets the same topics in the same order, which the carry-over in eventFilter relies on.
// Selections not yet saved are lost.
void KonuGirisEkrani::KonulariDoldur() {
  std::vector<KonuSecenegi> konular;
  if (KonuListesi_) konular = DersKonulari(*KonuListesi_, ders_->currentText());
  for (QComboBox* kutu : sorular_) {
    const QSignalBlocker sessiz(kutu);
    kutu->clear();
    for (const KonuSecenegi& k : konular) kutu->addItem(k.ad, k.kod);
    // Adding the first item to an empty combo box selects it; this undoes that.
    kutu->setCurrentIndex(-1);
  }
  // The boxes' signals were blocked, so the save picture is brought up to date here, even if the
  // load below returns early.
  KaydetAyarla();
  KonulariYukle();
}

// Treats each question on its own: without a stored row the box is left alone, a code that yields
// no topic name empties it, and otherwise the matching entry is selected. After a switch to a
// booklet without rows, the boxes therefore still show the previous selections.
void KonuGirisEkrani::KonulariYukle() {
  if (!KonuTablosu_ || !KonuListesi_) return;
  if (kitapcik_->currentIndex() < 0) return;
  const QString alan = KodAlani(ders_->currentText(), kitapcik_->currentText());
  const std::vector<std::optional<QString>> kodlar =
      KayitliKodlar(*KonuTablosu_, sinavNo_, alan, int(sorular_.size()));
  for (size_t i = 0; i < sorular_.size(); ++i) {
    if (!kodlar[i]) continue;  // no row yet: the box keeps what it shows
    QComboBox* kutu = sorular_[i];
    const QString ad = KonuAdi(*KonuListesi_, *kodlar[i]);
    if (ad.isEmpty()) {
      kutu->setCurrentIndex(-1);
      continue;
    }
    // A topic of another subject is not listed: the box keeps what it shows.
    for (int e = 0; e < kutu->count(); ++e) {
      // Name and code must both match, so of two topics with the same name the one with the stored
      // code is chosen.
      if (kutu->itemText(e) == ad && text::TurkishEqual(kutu->itemData(e).toString(), *kodlar[i])) {
        kutu->setCurrentIndex(e);
        break;
      }
    }
  }
}

// One selected box is enough to show the save picture. With all boxes empty it is hidden, so a
// completely blank set cannot be saved. The "Kaydedildi" text goes at the next call that finds a
// selection, which a mere change of focus can cause.
void KonuGirisEkrani::KaydetAyarla() {
  const bool dolu = std::any_of(sorular_.begin(), sorular_.end(), [](QComboBox* k) { return k->currentIndex() >= 0; });
  if (dolu) {
    kaydet_->show();
    durum_->clear();
  } else {
    kaydet_->hide();
  }
}

void KonuGirisEkrani::Kaydet() {
  std::vector<QString> kodlar;
  // One entry per question, in order; an empty string stands for a question without a topic.
  for (QComboBox* kutu : sorular_) kodlar.push_back(kutu->currentIndex() < 0 ? QString() : kutu->currentData().toString());
  const QString alan = KodAlani(ders_->currentText(), kitapcik_->currentText());
  // Starts as an error, so an unopened table or a missing booklet ends in the same message as a
  // failed write.
  db::Status s = db::Status::Error(QStringLiteral("topic table not open"));
  if (veritabani_ && KonuTablosu_ && kitapcik_->currentIndex() >= 0)
    s = KonulariKaydet(*veritabani_, *KonuTablosu_, sinavNo_, alan, kodlar);
  if (!s) {
    ui::Mesaj(this, QStringLiteral("Konular kaydedilemedi; kayıtlı konular değiştirilmedi."), ui::Icon::Warning);
    return;
  }
  kaydet_->hide();
  durum_->setText(QStringLiteral("Kaydedildi"));
}

// Empties only the boxes; stored topics stay. Each change runs KaydetAyarla, and the last one
// hides the save picture.
void KonuGirisEkrani::Temizle() {
  for (QComboBox* kutu : sorular_) kutu->setCurrentIndex(-1);
}

int KonuGirisEkrani::Soru(QObject* nesne) const {
  for (size_t i = 0; i < sorular_.size(); ++i)
    if (sorular_[i] == nesne) return int(i);
  return -1;
}

bool KonuGirisEkrani::eventFilter(QObject* nesne, QEvent* olay) {
  const int i = Soru(nesne);
  if (i < 0) return QWidget::eventFilter(nesne, olay);
  switch (olay->type()) {
    case QEvent::FocusIn:
      KaydetAyarla();
      // The topic of the question before carries over, so a run of one topic is entered by
      // tabbing on; only into an empty box, so that clicking through keeps the stored topics.
      if (i > 0 && sorular_[size_t(i - 1)]->currentIndex() >= 0 && sorular_[size_t(i)]->currentIndex() < 0)
        sorular_[size_t(i)]->setCurrentIndex(sorular_[size_t(i - 1)]->currentIndex());
      break;
    case QEvent::FocusOut:
      KaydetAyarla();
      break;
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Space) return true;  // clears, opens nothing
      break;
    case QEvent::KeyRelease:
      // The press was swallowed above, so the list stays closed and the box is cleared on release.
      if (static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Space) sorular_[size_t(i)]->setCurrentIndex(-1);
      KaydetAyarla();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(nesne, olay);
}

void KonuGirisEkrani::closeEvent(QCloseEvent* olay) {
  // closeEvent can run more than once; the flag makes sure the menu lock is released a single
  // time.
  if (!kilitAcildi_) {
    kilitAcildi_ = true;
    kabuk_.MenuKilidiAc();
  }
  olay->accept();
  QWidget::closeEvent(olay);
}

}  // namespace topics

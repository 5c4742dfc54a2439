/*
 * Edits one topic row at a time in a fixed-size dialog. The constructor builds the controls, opens
 * the list and starts on a blank form; after that each picture click is dispatched by its image
 * number. The methods share the current row of the list's recordset: KonuKaydiGoster copies it
 * into the boxes, and Kaydet overwrites it unless YeniKayit_ is 1. YeniKayit_, degisti_ and
 * SessizArama_ together decide whether a change of the code box may search, and so move that row.
 */
#include "topics/kod_girisi.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <array>

#include "platform/ui/dialogs.h"
#include "platform/ui/picture_caption.h"
#include "platform/ui/twips.h"
#include "topics/kod_grid.h"
#include "topics/resim_dugmesi.h"
#include "platform/ui/window_position.h"

namespace topics {

namespace {

const QString kKod = QStringLiteral("E_GrNo");
const QString kAd = QStringLiteral("E_GrAd");
const QString kDers = QStringLiteral("E_Ders");

// One picture with its caption. Positions are in twips; the caption is placed 600 to the right of
// the picture and 120 below its top.
struct Resim {
  int no;          // ImageN
  int etiket;      // Label1(etiket)
  const char* baslik;
  const char* isaret;
  int left, top;
};
// The first number names the widget ("Image" plus the number) and is also the case taken in the
// click switch and the number passed to Goster, so a change here must be made in all three.
constexpr Resim kResimler[] = {
    {2, 0, "İlk Kayıt", "|<", 120, 2040},  {3, 1, "Önceki", "<", 2160, 2040},
    {4, 2, "Sonraki", ">", 3840, 2040},    {5, 3, "Son Kayıt", ">|", 5760, 2040},
    {9, 4, "Temizle", "T", 120, 2760},     {7, 5, "Yeni Kayıt", "+", 2160, 2760},
    {8, 6, "Kaydet", "K", 3840, 2760},     {10, 9, "Sil", "X", 5760, 2760},
    {11, 10, "Tablo", "#", 240, 3480},     {1, 7, "Çıkış", "Ç", 5760, 3480},
};

// Null columns are shown as empty text.
QString Metin(const db::Value& v) { return db::IsNull(v) ? QString() : v.toString(); }

}  // namespace

// A function-local static, because the dialog keeps only a reference to its definition. The colour
// 0x000000C0 read as 0x00BBGGRR is red 192 with no green or blue.
const KodGirisiTanimi& frmKonular() {
  static const KodGirisiTanimi t{QStringLiteral("frmKonular"), QStringLiteral("Konular"), 0x000000C0};
  return t;
}

// Here 0x00808000 gives blue 128, green 128 and red 0.
const KodGirisiTanimi& frmKonularY() {
  static const KodGirisiTanimi t{QStringLiteral("frmKonularY"), QStringLiteral("KonularY"), 0x00808000};
  return t;
}

KodGirisi::KodGirisi(QWidget* sahibi, const QString& ygsYolu, const KodGirisiTanimi& tanim)
    : QDialog(sahibi, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint),
      tanim_(tanim),
      ygsYolu_(ygsYolu) {
  setObjectName(tanim.ad);
  setWindowTitle(QStringLiteral("Kod Girişi"));
  setFixedSize(ui::TwipsRect(0, 0, 7455, 4620).size());
  Renklendir(this, tanim.renk);

  Etiket(this, QStringLiteral("lblLabels(1)"), QStringLiteral("Konu Kodu"), 120, 380, 1815, 255);
  kod_ = new QLineEdit(this);
  kod_->setObjectName(QStringLiteral("txtFields(1)"));
  kod_->setMaxLength(3);
  kod_->setGeometry(ui::TwipsRect(2040, 360, 735, 285));
  Etiket(this, QStringLiteral("lblLabels(2)"), QStringLiteral("Konu Adı"), 120, 720, 1815, 255);
  ad_ = new QLineEdit(this);
  ad_->setObjectName(QStringLiteral("txtFields(0)"));
  ad_->setMaxLength(25);
  ad_->setGeometry(ui::TwipsRect(2040, 720, 5055, 285));
  Etiket(this, QStringLiteral("lblLabels(0)"), QStringLiteral("Ders Adı"), 120, 1080, 1815, 255);
  ders_ = new QComboBox(this);
  ders_->setObjectName(QStringLiteral("Combo1"));
  ders_->addItems({QString(), QStringLiteral("Türkçe"), QStringLiteral("Matematik"), QStringLiteral("Fen"),
                   QStringLiteral("Sosyal"), QStringLiteral("Yab. Dil")});
  ders_->setGeometry(ui::TwipsRect(2040, 1080, 1695, 315));
  // The filter sees the space bar before the drop-down does; see eventFilter.
  ders_->installEventFilter(this);

  auto* ara = ResimDugmesi(this, QStringLiteral("Image6"), QStringLiteral("?"), 3000, 360, 240, 240);
  ui::TieCaption(ara, Etiket(this, QStringLiteral("Label1(8)"), QStringLiteral("Ara"), 3480, 360, 735, 255));
  connect(ara, &ui::ClickableLabel::clicked, this, [this, ara] {
    if (!ara->isHidden()) Ara(false);
  });
  for (const Resim& r : kResimler) {
    const bool sil = r.no == 10;
    auto* resim = ResimDugmesi(this, QStringLiteral("Image%1").arg(r.no), QString::fromUtf8(r.isaret), r.left, r.top,
                               sil ? 360 : 480, sil ? 330 : 480);
    ui::TieCaption(resim, Etiket(this, DiziAdi("Label1", r.etiket), QString::fromUtf8(r.baslik), r.left + 600,
                                 r.top + 120, 735, 255));
    const int no = r.no;
    connect(resim, &ui::ClickableLabel::clicked, this, [this, resim, no] {
      if (resim->isHidden()) return;  // a hidden picture cannot be clicked
      switch (no) {
        case 1: Cikis(); break;
        case 2: case 3: case 4: case 5: Gezin(no); break;
        case 7: YeniKayitAc(); break;
        case 8: Kaydet(); break;
        case 9: Temizle(); break;
        case 10: Sil(); break;
        case 11: Tablo(); break;
      }
    });
  }

  // textChanged also fires when the program fills the box, so KodDegisti needs its own guards.
  // textEdited and activated fire only for user input, so showing a row does not mark it as
  // changed.
  connect(kod_, &QLineEdit::textChanged, this, [this] { KodDegisti(); });
  connect(ad_, &QLineEdit::textEdited, this, [this] { degisti_ = true; });
  connect(ders_, &QComboBox::activated, this, [this] { degisti_ = true; });

  ui::CentreOnMainScreen(this);

  // A list that cannot be opened is taken as an empty one; a save then says it failed.
  liste_ = KonuListesi::Ac(ygsYolu, tanim.tablo);
  YeniKayit_ = 0;
  SessizArama_ = false;
  KonuEkraniTemizle();
}

KodGirisi::~KodGirisi() = default;

// A list that failed to open counts as empty, so code that has passed this test may use liste_
// without checking it.
bool KodGirisi::ListeBos() const { return !liste_ || liste_->Gorunum().RecordCount() == 0; }

// Finds the pictures by object name; a number without a picture is skipped.
void KodGirisi::Goster(std::initializer_list<int> resimler, bool gorunur) {
  for (int no : resimler)
    if (auto* r = findChild<QWidget*>(QStringLiteral("Image%1").arg(no))) r->setVisible(gorunur);
}

// Blanks the form without moving the current row or touching YeniKayit_. Clearing the code can
// trigger KodDegisti, but Ara returns at once on an empty code. Save and delete are hidden because
// no row is on show for them to act on.
void KodGirisi::KonuEkraniTemizle() {
  ad_->clear();
  kod_->clear();
  ders_->setCurrentIndex(-1);
  degisti_ = false;
  Goster({10, 8}, false);
  Goster({6, 7, 2, 3, 4, 5}, true);
}

// Needs an open list with a current row. degisti_ is reset before the boxes are filled.
void KodGirisi::KonuKaydiGoster() {
  db::Recordset& g = liste_->Gorunum();
  degisti_ = false;
  ad_->setText(Metin(g.Get(kAd)));
  // Setting the code may run the silent search, which may make another row current.
  kod_->setText(Metin(g.Get(kKod)));
  // Read only after the code is set, so the subject comes from the row that is current once the
  // silent search has run.
  const QString ders = Metin(g.Get(kDers));
  // A subject that is not one of the entries shows no entry.
  ders_->setCurrentIndex(ders.isEmpty() ? -1 : ders_->findText(ders, Qt::MatchExactly));
  Goster({10, 8, 6, 7, 2, 3, 4, 5}, true);
}

// Takes the image number: 2 first, 3 previous, 4 next, 5 last. A step past either end goes back to
// the end row and shows a message instead of refilling the boxes: from row 1, "previous" reaches
// BOF, and MoveFirst makes row 1 current again.
void KodGirisi::Gezin(int resim) {
  if (ListeBos()) {
    ui::Mesaj(this, QStringLiteral("Dosyada Kayıt Bulunmamaktadır"), ui::Icon::Warning);
    return;
  }
  db::Recordset& g = liste_->Gorunum();
  switch (resim) {
    case 2:
      g.MoveFirst();
      KonuKaydiGoster();
      break;
    case 3:
      if (!g.IsBOF()) g.MovePrevious();
      if (g.IsBOF()) {
        g.MoveFirst();
        ui::Mesaj(this, QStringLiteral("Dosyadaki İlk Kayıt"));
      } else {
        KonuKaydiGoster();
      }
      break;
    case 4:
      if (!g.IsEOF()) g.MoveNext();
      if (g.IsEOF()) {
        g.MoveLast();
        ui::Mesaj(this, QStringLiteral("Dosyadaki Son Kayıt"));
      } else {
        KonuKaydiGoster();
      }
      break;
    case 5:
      g.MoveLast();
      KonuKaydiGoster();
      break;
  }
  // Must follow the switch, because KonuKaydiGoster shows the search and new-record pictures too,
  // and they stay hidden while browsing.
  Goster({10, 8}, true);
  Goster({6, 7}, false);
}

// With `sessiz` set, an empty list or a miss passes without a message and leaves the form as
// typed. A hit fills the form in both modes.
void KodGirisi::Ara(bool sessiz) {
  const QString kod = kod_->text();
  if (kod.isEmpty()) return;
  if (ListeBos()) {
    if (!sessiz) {
      ui::Mesaj(this, QStringLiteral("Dosyada kayıt bulunmamaktadır"));
      KonuEkraniTemizle();
    }
    return;
  }
  if (liste_->KodBul(kod)) {
    KonuKaydiGoster();
  } else if (!sessiz) {
    ui::Mesaj(this, QStringLiteral("Aradığınız Kayıt Bulunamadı"));
  }
}

void KodGirisi::KodDegisti() {
  // Searching while a new topic is typed, or after the shown topic's name or subject was changed,
  // would replace the input with the topic found, and the next save would write into that topic.
  if (YeniKayit_ == 1 || degisti_ || SessizArama_) return;
  // Showing the row found can change the code box again: typing "a1" finds "A1", and writing "A1"
  // into the box fires textChanged a second time. The flag ends that second call before it
  // searches.
  SessizArama_ = true;
  Ara(true);
  SessizArama_ = false;
}

// The form is cleared first because that shows the navigation pictures hidden next. From here
// until a save or a clear, typing a code does not search and Kaydet adds a row.
void KodGirisi::YeniKayitAc() {
  KonuEkraniTemizle();
  YeniKayit_ = 1;
  Goster({10, 6, 7, 2, 3, 4, 5}, false);
  Goster({8}, true);
  kod_->setFocus();
}

// Each early return leaves the input and YeniKayit_ as they were, so the user can correct the
// entry and save again.
void KodGirisi::Kaydet() {
  if (ad_->text().isEmpty() || kod_->text().isEmpty()) {
    ui::Mesaj(this, QStringLiteral("Eksik bilgi girişi yaptınız"));
    return;
  }
  if (!liste_) {
    ui::Mesaj(this, QStringLiteral("Kayıt yazılamadı."), ui::Icon::Warning);
    return;
  }
  const bool yeni = YeniKayit_ == 1;
  const QString kod = kod_->text();
  // Two topics with one code cannot be told apart by the evaluations.
  if (liste_->KodBaskaKonuda(kod, yeni) &&
      ui::Dialogs().Ask(this, QStringLiteral("%1 kodu başka bir konuda da kullanılıyor. Yine de kaydedilsin mi?").arg(kod),
                        QString(), false, ui::Answer::No) != ui::Answer::Yes)
    return;
  // No selection and the blank first entry both give an empty subject.
  const QString ders = ders_->currentIndex() < 0 ? QString() : ders_->currentText();
  if (!liste_->Yaz({kod, ad_->text(), ders}, yeni)) {
    ui::Mesaj(this, QStringLiteral("Kayıt yazılamadı."), ui::Icon::Warning);
    return;
  }
  // The saved text stays on the form, but a code typed next is searched for again.
  YeniKayit_ = 0;
  degisti_ = false;
  Goster({10, 8}, false);
  Goster({6, 7, 2, 3, 4, 5}, true);
}

// Acts on the recordset's current row. The empty list is handled before any move, since
// KonuKaydiGoster needs a row to read.
void KodGirisi::Sil() {
  if (ui::Dialogs().AskOkCancel(this, QStringLiteral("Bu kayıt silinecek"), QString()) != ui::Answer::Ok) return;
  if (!liste_ || !liste_->Sil()) {
    ui::Mesaj(this, QStringLiteral("Kayıt silinemedi."), ui::Icon::Warning);
    return;
  }
  db::Recordset& g = liste_->Gorunum();
  if (g.RecordCount() == 0) {
    KonuEkraniTemizle();
    return;
  }
  // Shows the row that followed the deleted one, or the last row if there is none: deleting row 5
  // of 5 shows row 4.
  g.MoveNext();
  if (g.IsEOF()) g.MoveLast();
  KonuKaydiGoster();
}

// Also leaves new-record mode, so the next save no longer adds a row.
void KodGirisi::Temizle() {
  YeniKayit_ = 0;
  KonuEkraniTemizle();
}

// The grid reads through its own connection, so browsing in it does not move the row being edited.
void KodGirisi::Tablo() {
  const int TabloSecimi = liste_ && liste_->Gorunum().HasCurrent() ? liste_->Gorunum().AbsolutePosition() : -1;
  KodGridGoster(this, ygsYolu_, tanim_.tablo, TabloSecimi);
}

// Unsaved input is dropped without a question. kapaniyor_ tells closeEvent that the form has
// already been cleared.
void KodGirisi::Cikis() {
  KonuEkraniTemizle();
  kapaniyor_ = true;
  accept();
}

// QDialog would reject the dialog on Escape; here the key takes the same path as the exit picture.
void KodGirisi::keyPressEvent(QKeyEvent* olay) {
  if (olay->key() == Qt::Key_Escape) {
    Cikis();
    return;
  }
  QDialog::keyPressEvent(olay);
}

void KodGirisi::closeEvent(QCloseEvent* olay) {
  // The close box is "Çıkış"; closing is never refused.
  if (!kapaniyor_) KonuEkraniTemizle();
  olay->accept();
  QDialog::closeEvent(olay);
}

bool KodGirisi::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == ders_ && olay->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Space)
    return true;  // the space bar clears the subject instead of opening the list
  if (nesne == ders_ && olay->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Space) {
    // setCurrentIndex does not emit activated, so the change has to be marked by hand.
    ders_->setCurrentIndex(-1);
    degisti_ = true;
    return true;
  }
  return QDialog::eventFilter(nesne, olay);
}

}  // namespace topics

/*
 * Lists the earlier SBS exams, lets the user move up to three of them into a second list and
 * mirrors those picks into the exam context. An exam travels as one fixed-column text:
 * OncekiSinavlar builds it, SutunluOge draws it in two columns, and OgeSinavNo and OgeTarihi cut
 * it apart again, so these four must agree on the columns. DetayliKarneAc resets lists, slots and
 * buttons; after that each move between the lists calls SiralariYaz, and Command7_Click opens the
 * card from the context alone.
 */
#include "reports/detayli_karne_secimi.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <functional>

#include "platform/db/recordset.h"
#include "platform/text/dates.h"
#include "platform/ui/caption_colour.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/twips.h"
#include "reports/sbs_karneleri.h"
#include "reports/siralama_secimi.h"
#include "shell/kabuk.h"
#include "startup/oturum.h"

namespace raporlar {
namespace {

using sinav::SinavOgesi;

// Null gives an empty text and real date values the short date. A date stored as text is parsed
// first; text that does not parse is passed on unchanged rather than dropped.
QString TarihMetni(const db::Value& v) {
  if (db::IsNull(v)) return QString();
  if (v.typeId() == QMetaType::QDateTime) return text::KisaTarih(v.toDateTime());
  if (v.typeId() == QMetaType::QDate) return text::KisaTarih(v.toDate());
  const QString s = v.toString();
  if (auto d = text::ReadDate(s)) return text::KisaTarih(*d);
  return s;
}

// An item "nnnn  tarih" drawn in two columns: the number at the left, the date where the heading
// writes "Tarih". The item's text stays as it is, since the picks are read back by position.
class SutunluOge : public QStyledItemDelegate {
 public:
  // `tarihX`: where the date begins, from the left of the list's viewport.
  SutunluOge(std::function<int()> tarihX, QObject* parent)
      : QStyledItemDelegate(parent), tarihX_(std::move(tarihX)) {}

  // Lets the style draw the item without its text, then draws number and date separately, so that
  // the dates line up in a proportional font too.
  void paint(QPainter* p, const QStyleOptionViewItem& secenek,
             const QModelIndex& index) const override {
    QStyleOptionViewItem o = secenek;
    initStyleOption(&o, index);
    const QString metin = o.text;
    // Emptied only in this copy of the option, after the text is saved in `metin`; otherwise the
    // style would draw the whole text under the two parts.
    o.text.clear();
    const QWidget* w = o.widget;
    QStyle* st = w ? w->style() : QApplication::style();
    st->drawControl(QStyle::CE_ItemViewItem, &o, p, w);  // ground, selection and focus
    // The same side margin Qt's common style leaves around item text, so the number begins where
    // plain item text would.
    const int kenar = st->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
    const QRect r =
        st->subElementRect(QStyle::SE_ItemViewItemText, &o, w).adjusted(kenar, 0, -kenar, 0);
    // Disabled is tested first, so a disabled item stays grey even in an active window.
    const QPalette::ColorGroup grup = !(o.state & QStyle::State_Enabled) ? QPalette::Disabled
                                      : (o.state & QStyle::State_Active) ? QPalette::Active
                                                                         : QPalette::Inactive;
    // The view uses one painter for all its items; without save and restore, this font and pen
    // would carry over to the next ones.
    p->save();
    p->setFont(o.font);
    p->setPen(o.palette.color(
        grup, o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    // For "  12  05.03.2011" this is "  12"; what follows position 4, trimmed, is the date.
    const QString no = metin.left(4);
    p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, no);
    // The leftmost place allowed for the date: two blanks past the number, so a wide font cannot
    // make them overlap.
    const int noSonu = r.left() + o.fontMetrics.horizontalAdvance(no + QStringLiteral("  "));
    // tarihX_ counts from the viewport's left edge. Adding the item's own left edge keeps the
    // column in place when the list is scrolled sideways.
    const QRect tarih(QPoint(std::max(o.rect.left() + tarihX_(), noSonu), r.top()),
                      r.bottomRight());
    p->drawText(tarih, Qt::AlignLeft | Qt::AlignVCenter, metin.mid(4).trimmed());
    p->restore();
  }

 private:
  // A function rather than a number: it is asked at each paint, so the column follows later
  // changes of font or layout.
  std::function<int()> tarihX_;
};

// A label does not fill its own background by default, so the palette colour would not show
// without the auto fill.
void Renk(QWidget* w, unsigned int bgr) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, ui::BgrColor(bgr));
  w->setPalette(p);
}

}  // namespace

QStringList OncekiSinavlar(db::Recordset* sabit1, const QString& sinavNoSBS) {
  QStringList ogeler;
  // The tests run left to right: the null check guards the calls, and the index must be set before
  // the walk because it gives the date order.
  if (!sabit1 || !sabit1->SetIndex("TARIH").ok() || sabit1->RecordCount() == 0) return ogeler;
  // Every other exam, however many: the latest ones are the likely picks.
  for (sabit1->MoveFirst(); !sabit1->IsEOF(); sabit1->MoveNext()) {
    const db::Value no = sabit1->Get("s_no");
    const QString s = db::IsNull(no) ? QString() : no.toString();
    if (s.isEmpty() || s == sinavNoSBS) continue;
    const QString tarih = TarihMetni(sabit1->Get("tarih"));
    // Number 12 of 5 March 2011 becomes "  12  05.03.2011". Eight blanks stand for a missing date,
    // which OgeTarihi trims back to an empty text.
    ogeler << s.rightJustified(4) + "  " + (tarih.isEmpty() ? QString(8, ' ') : tarih);
  }
  return ogeler;
}

// Both cutters return an empty text for an empty item; SiralariYaz relies on this to clear unused
// slots.
QString OgeSinavNo(const QString& oge) { return oge.left(4).trimmed(); }
QString OgeTarihi(const QString& oge) { return oge.mid(5).trimmed(); }

// Builds the frame once and leaves it hidden until DetayliKarneAc. The widgets are children of the
// frame, which deletes them.
DetayliKarneSecimi::DetayliKarneSecimi(shell::Kabuk& kabuk, QWidget* parent)
    : QFrame(parent), kabuk_(kabuk) {
  setObjectName("Frame4");
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto* izgara = new QGridLayout(this);
  izgara->setContentsMargins(8, 8, 8, 8);
  izgara->setSpacing(6);
  label22_ = new QLabel("Sınav No     Tarih", this);
  label22_->setObjectName("Label22");
  auto liste = [this](const char* ad) {
    auto* l = new QListWidget(this);
    l->setObjectName(ad);
    l->setMinimumSize(ui::Px(2300), ui::Px(2600));
    return l;
  };
  list1_ = liste("List1");
  list2_ = liste("List2");
  list3_ = liste("List3");
  list3_->hide();  // the frame carries it; the chooser does not use it
  // Dates under "Tarih" of the heading, whatever the font makes of the heading's blanks; the list
  // of picks keeps the same columns.
  auto tarihX = [this] {
    const QString baslik = label22_->text();
    // The width of the heading up to "Tarih", measured in the heading's own font, gives the x of
    // that word inside the label.
    const int tarih =
        label22_->contentsRect().left() + label22_->fontMetrics().horizontalAdvance(
                                              baslik.left(baslik.indexOf(QStringLiteral("Tarih"))));
    // Label and viewport have different origins, so both points are mapped into the frame before
    // subtracting. List2 uses the offset measured on List1.
    return label22_->mapTo(this, QPoint(tarih, 0)).x() -
           list1_->viewport()->mapTo(this, QPoint(0, 0)).x();
  };
  // setItemDelegate does not take ownership, so each delegate gets its list as parent and is
  // deleted with it.
  for (QListWidget* l : {list1_, list2_}) l->setItemDelegate(new SutunluOge(tarihX, l));
  auto dugme = [this](const char* ad, const char* baslik, void (DetayliKarneSecimi::*tik)()) {
    auto* b = new QPushButton(baslik, this);
    b->setObjectName(ad);
    b->setMinimumSize(ui::Px(1300), ui::Px(375));
    connect(b, &QPushButton::clicked, this, tik);
    return b;
  };
  command8_ = dugme("Command8", "&Ekle >>", &DetayliKarneSecimi::Command8_Click);
  command6_ = dugme("Command6", "<< Çıka&r", &DetayliKarneSecimi::Command6_Click);
  command7_ = dugme("Command7", "&Tamam", &DetayliKarneSecimi::Command7_Click);
  command9_ = dugme("Command9", "&Kapat", &DetayliKarneSecimi::Command9_Click);
  auto* orta = new QVBoxLayout;
  orta->addStretch();
  orta->addWidget(command8_);
  orta->addWidget(command6_);
  orta->addStretch();
  izgara->addWidget(label22_, 0, 0);
  izgara->addWidget(list1_, 1, 0);
  izgara->addLayout(orta, 1, 1);
  izgara->addWidget(list2_, 1, 2);
  auto* alt = new QHBoxLayout;
  alt->addStretch();
  alt->addWidget(command7_);
  alt->addWidget(command9_);
  izgara->addLayout(alt, 2, 0, 1, 3);
  hide();
}

bool DetayliKarneSecimi::SbsAktif() const {
  const SinavOgesi oge = kabuk_.AktifOge();
  return oge == SinavOgesi::Fen || oge == SinavOgesi::SBS;
}

// Override cursors form a stack, hence the loop until none is left. The reset of lists, slots and
// buttons comes before the frame is placed, so picks from an earlier opening do not survive.
void DetayliKarneSecimi::DetayliKarneAc() {
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  if (kabuk_.AktifOge() == SinavOgesi::OSS) {
    ui::Mesaj(kabuk_.Pencere(), "Bu bölüm henuz hazırlanmadı.");
    return;
  }
  if (kabuk_.AktifOge() == SinavOgesi::DBS) return;
  // Locked only after the early returns: Command9_Click on the frame is what unlocks the menu, so
  // a lock without the frame would leave no way out here.
  kabuk_.MenuKilitle();
  kabuk_.DurumYaz(QString(), true);
  OncekiSinavlariListele();
  sinav::SinavBaglami& b = kabuk_.Baglam();
  // Emptying the lists does not touch the context, so count and slots are cleared separately. The
  // slots used run from 1 to 3, not from 0.
  b.OncekiSinavSayisi = 0;
  for (int k = 1; k <= 3; ++k) b.OncekiSinavNo[size_t(k)] = b.OncekiSinavTarih[size_t(k)] = QString();
  for (QWidget* w : {static_cast<QWidget*>(list1_), static_cast<QWidget*>(list2_),
                     static_cast<QWidget*>(command8_), static_cast<QWidget*>(command7_)})
    w->setEnabled(true);
  command6_->setEnabled(false);
  if (SbsAktif()) {
    // In BGR order 0xC0 is red 192 with no green or blue. The caption colour is then chosen to be
    // readable on it.
    Renk(this, 0xC0);
    Renk(label22_, 0xC0);
    ui::ColourCaptions(label22_, ui::ReadableTextColour(ui::BgrColor(0xC0)));
  }
  adjustSize();
  kabuk_.CerceveYerlestir(this, 1080);
}

void DetayliKarneSecimi::OncekiSinavlariListele() {
  list1_->clear();
  list2_->clear();
  if (!SbsAktif()) return;
  list1_->addItems(OncekiSinavlar(kabuk_.Oturum().TabloSabit1.get(), kabuk_.Baglam().SinavNoSBS));
}

// Rewrites the count and all three slots each time instead of patching one. With two picks, slots
// 1 and 2 take items 0 and 1 of List2 and slot 3 becomes empty, so removing the first pick moves
// the others up.
void DetayliKarneSecimi::SiralariYaz() {
  sinav::SinavBaglami& b = kabuk_.Baglam();
  b.OncekiSinavSayisi = list2_->count();
  for (int k = 1; k <= 3; ++k) {
    const QString oge = k <= list2_->count() ? list2_->item(k - 1)->text() : QString();
    b.OncekiSinavNo[size_t(k)] = OgeSinavNo(oge);
    b.OncekiSinavTarih[size_t(k)] = OgeTarihi(oge);
  }
}

void DetayliKarneSecimi::Command8_Click() {
  QListWidgetItem* secili = list1_->currentItem();
  // The current item can be unselected, so both are checked. The limit of three matches the three
  // slots SiralariYaz writes.
  if (!secili || !secili->isSelected() || list2_->count() >= 3) return;
  list2_->addItem(secili->text());
  // takeItem hands the item to the caller, which must delete it. Its text has to be copied to
  // List2 before this.
  delete list1_->takeItem(list1_->row(secili));
  SiralariYaz();
  command8_->setEnabled(list2_->count() < 3);
  command6_->setEnabled(list2_->count() > 0);
}

void DetayliKarneSecimi::Command6_Click() {
  QListWidgetItem* secili = list2_->currentItem();
  if (!secili || !secili->isSelected()) return;
  // Back at the end of List1, not at its date's place.
  list1_->addItem(secili->text());
  delete list2_->takeItem(list2_->row(secili));
  SiralariYaz();
  // The buttons follow the new count: removing one of three picks enables Command8 again, removing
  // the last one disables Command6.
  command6_->setEnabled(list2_->count() > 0);
  command8_->setEnabled(list2_->count() < 3);
}

void DetayliKarneSecimi::Command7_Click() {
  if (!SbsAktif()) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  // The picks need no collecting here, since SiralariYaz has stored them after each move.
  SbsKarneGoster(SbsKarne::Detay, kabuk_.Baglam(), Secimler(), kabuk_.Oturum().programKlasoru);
}

void DetayliKarneSecimi::Command9_Click() {
  // Releases the lock taken in DetayliKarneAc. The picks stay in the context until the frame is
  // opened again or they are replaced.
  kabuk_.MenuKilidiAc();
  hide();
}

void DetayliKarneSecimi::SinavNoOnaylandi() {
  list1_->clear();
  list2_->clear();
}

}  // namespace raporlar

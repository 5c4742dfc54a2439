/*
 * Measures whether the texts of a window's controls fit the room the style leaves them, and gives
 * back one sentence for each that does not. SigmayanYazilar makes a Denetci; its Bul passes the
 * window and the controls in it to Denetle, which chooses by class what to measure and how much
 * frame, margin or indicator to add. Genislik and Yaz collect the findings in bulunan_. Sizes and
 * fonts are read as they stand at the call, so the layout has to be settled before it.
 */
#include "support/pencere_sigmasi.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTextEdit>

namespace testsupport {

namespace {

// What is drawn of a caption: the mnemonic marker "&" is not.
QString Gorunen(QString s) {
  // A doubled "&&" is parked as \x01 so that removing the single markers spares it: "R&&D &Sor"
  // becomes "R\x01D Sor", then "R&D Sor".
  s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  s.remove(QLatin1Char('&'));
  s.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return s;
}

int EnGenisSatir(const QFontMetrics& fm, const QString& metin) {
  int en = 0;
  for (const QString& satir : metin.split(QLatin1Char('\n'))) en = std::max(en, fm.horizontalAdvance(satir));
  return en;
}

// Qt names its own inner widgets "qt_..."; those and nameless ones are kept out of the check that
// a control lies inside its parent.
bool Adli(const QWidget* w) {
  const QString ad = w->objectName();
  return !ad.isEmpty() && !ad.startsWith(QLatin1String("qt_"));
}

// Good for one check: Bul does not clear bulunan_ first, and the window is only pointed to, so it
// must outlive this object.
class Denetci {
  // Owned windows (a constants form of the main window) are checked as windows of their own.
  bool KendiPenceresinde(const QWidget* w) const { return w->window() == pencere_; }

 public:
  Denetci(QWidget* pencere, QString pencereAdi) : pencere_(pencere), pencereAdi_(std::move(pencereAdi)) {}

  QStringList Bul() {
    Denetle(pencere_);
    // findChildren goes through all levels but leaves out the window itself, hence the separate
    // call before the loop.
    for (QWidget* w : pencere_->findChildren<QWidget*>())
      if (KendiPenceresinde(w)) Denetle(w);
    return bulunan_;
  }

 private:
  void Yaz(const QWidget* w, const QString& metin, const QString& neden) {
    // One arg() call with all the texts, so that a "%1" inside a caption is not taken for a
    // placeholder.
    bulunan_ << QStringLiteral("%1 › %2: \"%3\" %4").arg(pencereAdi_, KontrolAdi(w), metin, neden);
  }

  void Genislik(const QWidget* w, const QString& metin, int gereken, int olan) {
    if (gereken > olan) Yaz(w, metin, QStringLiteral("needs %1 px, has %2").arg(gereken).arg(olan));
  }

  void Denetle(QWidget* w) {
    // Before the window is shown isVisible() is false for its controls, so isVisibleTo() alone
    // decides by what would appear.
    if (QtParcasi(w) || !w->isVisibleTo(pencere_) || (w != pencere_ && !w->isVisible() && pencere_->isVisible()))
      return;
    // geometry() is in the parent's coordinates, as rect() is: x 90 and width 20 stick out of a
    // parent 100 px wide. The text is still measured afterwards.
    if (w != pencere_ && Adli(w) && w->parentWidget() && Adli(w->parentWidget()) &&
        !w->parentWidget()->inherits("QAbstractScrollArea") && !w->parentWidget()->inherits("QStackedWidget") &&
        !w->parentWidget()->rect().contains(w->geometry()))
      Yaz(w, w->objectName(),
          QStringLiteral("lies outside %1 (%2,%3 %4×%5 in %6×%7)")
              .arg(w->parentWidget()->objectName())
              .arg(w->x())
              .arg(w->y())
              .arg(w->width())
              .arg(w->height())
              .arg(w->parentWidget()->width())
              .arg(w->parentWidget()->height()));

    const QFontMetrics fm = w->fontMetrics();
    QStyle* st = w->style();
    if (auto* l = qobject_cast<QLabel*>(w)) {
      if (l->text().isEmpty() || l->textFormat() == Qt::RichText) return;
      const QString metin = l->textInteractionFlags() ? l->text() : Gorunen(l->text());
      const QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
      if (l->wordWrap()) {
        // The width is fixed and the height practically unlimited, so the result's height is what
        // the wrapped text needs.
        const QRect s = fm.boundingRect(QRect(0, 0, r.width(), 100000), int(l->alignment()) | Qt::TextWordWrap, metin);
        if (s.height() > r.height())
          Yaz(l, metin, QStringLiteral("wraps to %1 px high, has %2").arg(s.height()).arg(r.height()));
        // Wrapping breaks between words, so a single word wider than the label would be cut even
        // where the height suffices.
        for (const QString& kelime : metin.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
          Genislik(l, kelime, fm.horizontalAdvance(kelime), r.width());
      } else {
        Genislik(l, metin, EnGenisSatir(fm, metin), r.width());
        const int satir = int(metin.count(QLatin1Char('\n'))) + 1;
        // The first line takes the font's height, each further one the line spacing: three lines
        // at 16 and 18 px need 16 + 2 * 18 = 52.
        const int yukseklik = fm.height() + (satir - 1) * fm.lineSpacing();
        if (yukseklik > r.height())
          Yaz(l, metin, QStringLiteral("is %1 px high, has %2").arg(yukseklik).arg(r.height()));
      }
      return;
    }
    if (auto* b = qobject_cast<QPushButton*>(w)) {
      const QString metin = Gorunen(b->text());
      if (metin.isEmpty()) return;
      QStyleOptionButton o;
      o.initFrom(b);
      // Half the margin and one frame on either side: margin 6 and frame 1 give 2 * (3 + 1) = 8
      // px.
      const int kenar = 2 * (st->pixelMetric(QStyle::PM_ButtonMargin, &o, b) / 2 +
                             st->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, b));
      int ikon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
      Genislik(b, metin, EnGenisSatir(fm, metin) + kenar + ikon, b->width());
      return;
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
      auto* b = static_cast<QAbstractButton*>(w);
      const QString metin = Gorunen(b->text());
      if (metin.isEmpty()) return;
      const bool kutu = qobject_cast<QCheckBox*>(w) != nullptr;
      const int isaret = st->pixelMetric(kutu ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, w);
      const int ara = st->pixelMetric(kutu ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                                      nullptr, w);
      Genislik(b, metin, isaret + ara + fm.horizontalAdvance(metin), b->width());
      return;
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      // In the other echo modes the box does not show text() as it is, so its width would say
      // nothing.
      if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal) return;
      QStyleOptionFrame o;
      o.initFrom(e);
      // initFrom() does not set the line width, and the contents rectangle asked for next is inset
      // by it.
      o.lineWidth = e->hasFrame() ? st->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
      const QRect r = st->subElementRect(QStyle::SE_LineEditContents, &o, e)
                          .marginsRemoved(e->textMargins())
                          .adjusted(2, 1, -2, -1);  // QLineEdit's own horizontal margin
      Genislik(e, e->text(), fm.horizontalAdvance(e->text()), r.width());
      if (fm.height() > e->height())
        Yaz(e, e->text(), QStringLiteral("is %1 px high, has %2").arg(fm.height()).arg(e->height()));
      return;
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
      if (c->currentText().isEmpty()) return;
      QStyleOptionComboBox o;
      o.initFrom(c);
      o.editable = c->isEditable();
      const QRect r = st->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
      // The combo box's inner line edit is passed over by QtParcasi, so its text is judged here,
      // with 2 px on each side when editable.
      Genislik(c, c->currentText(), fm.horizontalAdvance(c->currentText()) + (c->isEditable() ? 4 : 2), r.width());
      return;
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
      const QString metin = Gorunen(g->title());
      if (metin.isEmpty()) return;
      Genislik(g, metin, fm.horizontalAdvance(metin) + 8, g->width());
      return;
    }
    if (auto* t = qobject_cast<QTableView*>(w)) {
      QHeaderView* h = t->horizontalHeader();
      // Header and cells are both measured only while the header is on screen.
      if (!t->model() || !h->isVisible()) return;
      const QFontMetrics hfm = h->fontMetrics();
      const int kenar = 2 * st->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
      for (int i = 0; i < t->model()->columnCount(); ++i) {
        if (h->isSectionHidden(i)) continue;
        const QString metin = t->model()->headerData(i, Qt::Horizontal).toString();
        if (!metin.isEmpty())
          Genislik(t, metin, EnGenisSatir(hfm, metin) + kenar, h->sectionSize(i));
      }
      // The rows a user sees first; a cell is drawn in one line unless the view wraps.
      const QFontMetrics cfm(t->font());
      // An item's text is inset on both sides by the focus margin plus one: a margin of 2 gives 2
      // * (2 + 1) = 6 px.
      const int hucreKenari = 2 * (st->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
      for (int r = 0; r < std::min(t->model()->rowCount(), 20); ++r)
        for (int i = 0; i < t->model()->columnCount(); ++i) {
          if (h->isSectionHidden(i)) continue;
          const QString metin = t->model()->index(r, i).data().toString();
          if (metin.isEmpty()) continue;
          // With wrapping on, a text too wide for one line is reported however high its row is;
          // the finding tells the height.
          if (t->wordWrap() && cfm.horizontalAdvance(metin) + hucreKenari > h->sectionSize(i))
            Yaz(t, metin, QStringLiteral("wraps in a row %1 px high").arg(t->rowHeight(r)));
          else
            Genislik(t, metin, cfm.horizontalAdvance(metin) + hucreKenari, h->sectionSize(i));
        }
      return;
    }
  }

  QWidget* pencere_;
  QString pencereAdi_;
  QStringList bulunan_;
};

}  // namespace

bool QtParcasi(const QWidget* w) {
  for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
    if (p->objectName().startsWith(QLatin1String("qt_"))) return true;
    // A combo box or table is no part of itself, hence p != w; its line edit, header or cell
    // widgets are. The walk ends at the window, so what owns a dialog does not count.
    if (p != w && (p->inherits("QComboBox") || p->inherits("QAbstractSpinBox") ||
                   p->inherits("QAbstractItemView")))
      return true;
  }
  return false;
}

QString KontrolAdi(const QWidget* w) {
  if (!w->objectName().isEmpty()) return w->objectName();
  // A nameless control is placed by its parent, recursively up to a named one: "QLabel at 4,8 in
  // QWidget at 0,30 in panel".
  return QStringLiteral("%1 at %2,%3 in %4")
      .arg(QString::fromLatin1(w->metaObject()->className()))
      .arg(w->x())
      .arg(w->y())
      .arg(w->parentWidget() ? KontrolAdi(w->parentWidget()) : QString());
}

// `pencere` must not be null. An empty list means that nothing measured was too large; the
// window's own findings come first.
QStringList SigmayanYazilar(QWidget* pencere, const QString& pencereAdi) {
  return Denetci(pencere, pencereAdi).Bul();
}

}  // namespace testsupport

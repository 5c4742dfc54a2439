#include "support/pencere_karsitligi.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>
#include <optional>

#include "support/pencere_sigmasi.h"

namespace testsupport {

namespace {

double Parlaklik(const QColor& c) {
  auto kanal = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
}

QString Renk(const QColor& c) { return c.name(); }

// The colour a control is painted on: its own filled background, else that of the nearest parent
// that fills its own (a window always does). A picture as background is no single colour.
std::optional<QColor> Zemin(const QWidget* w) {
  for (const QWidget* p = w; p; p = p->parentWidget()) {
    if (!p->autoFillBackground() && !p->isWindow()) continue;
    const QBrush firca = p->palette().brush(QPalette::Active, p->backgroundRole());
    if (firca.style() != Qt::SolidPattern) return std::nullopt;
    return firca.color();
  }
  return std::nullopt;
}

class Denetci {
 public:
  Denetci(QWidget* pencere, QString pencereAdi, const std::vector<IzinliRenkCifti>& izinli)
      : pencere_(pencere), pencereAdi_(std::move(pencereAdi)), izinli_(izinli) {}

  QStringList Bul() {
    Denetle(pencere_);
    for (QWidget* w : pencere_->findChildren<QWidget*>())
      if (w->window() == pencere_) Denetle(w);  // owned windows are checked as windows of their own
    // A scroll bar draws its arrows in the text colour it inherits, on its button colour: a
    // caption colour set on a whole window reaches them too. Arrows are no text: 3:1 will do. The
    // bars of every box in view count, shown or not yet: a longer text brings them up.
    for (QAbstractScrollArea* a : pencere_->findChildren<QAbstractScrollArea*>()) {
      if (a->window() != pencere_ || !a->isVisible() || !a->isEnabled()) continue;
      for (QScrollBar* s : {a->verticalScrollBar(), a->horizontalScrollBar()}) {
        const QColor ok = s->palette().color(QPalette::Active, QPalette::WindowText);
        const QColor zemin = s->palette().color(QPalette::Active, QPalette::Button);
        const double oran = KarsitlikOrani(ok, zemin);
        if (oran < 3.0)
          bulunan_ << QStringLiteral("%1 › scroll bar of %2: arrows %3 on %4 are %5:1")
                          .arg(pencereAdi_, KontrolAdi(a), Renk(ok), Renk(zemin))
                          .arg(oran, 0, 'f', 2);
      }
    }
    // A selected row is drawn in the highlighted text colour on the highlight, whichever window
    // is active.
    for (QAbstractItemView* v : pencere_->findChildren<QAbstractItemView*>()) {
      if (v->window() != pencere_ || !v->isVisible() || !v->isEnabled() || !v->selectionModel() ||
          !v->selectionModel()->hasSelection() || qobject_cast<QHeaderView*>(v))
        continue;
      for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        const QColor yazi = v->palette().color(g, QPalette::HighlightedText);
        const QColor zemin = v->palette().color(g, QPalette::Highlight);
        const double oran = KarsitlikOrani(yazi, zemin);
        if (oran < 4.5)
          bulunan_ << QStringLiteral("%1 › selected row of %2%3: %4 on %5 is %6:1")
                          .arg(pencereAdi_, KontrolAdi(v),
                               g == QPalette::Active ? QString() : QStringLiteral(" (inactive)"),
                               Renk(yazi), Renk(zemin))
                          .arg(oran, 0, 'f', 2);
      }
    }
    return bulunan_;
  }

 private:
  void Karsilastir(const QWidget* w, const QString& metin, const QColor& yazi,
                   const std::optional<QColor>& zemin) {
    if (!zemin || metin.trimmed().isEmpty()) return;
    const double oran = KarsitlikOrani(yazi, *zemin);
    if (oran >= 4.5) return;
    for (const IzinliRenkCifti& c : izinli_)
      if (c.yazi == yazi && c.zemin == *zemin)
        for (const QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
          if (p->objectName() == QLatin1String(c.cerceve)) return;
    bulunan_ << QStringLiteral("%1 › %2: \"%3\" %4 on %5 is %6:1")
                    .arg(pencereAdi_, KontrolAdi(w), metin, Renk(yazi), Renk(*zemin))
                    .arg(oran, 0, 'f', 2);
  }

  void Denetle(QWidget* w) {
    if (QtParcasi(w) || !w->isVisibleTo(pencere_) ||
        (w != pencere_ && !w->isVisible() && pencere_->isVisible()))
      return;
    if (!w->isEnabled()) return;
    const QPalette& p = w->palette();
    if (auto* l = qobject_cast<QLabel*>(w)) {
      Karsilastir(l, l->text(), p.color(QPalette::Active, l->foregroundRole()), Zemin(l));
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
      Karsilastir(w, static_cast<QAbstractButton*>(w)->text(),
                  p.color(QPalette::Active, QPalette::WindowText), Zemin(w));
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      Karsilastir(g, g->title(), p.color(QPalette::Active, QPalette::WindowText), Zemin(g));
    } else if (auto* e = qobject_cast<QLineEdit*>(w); e && e->isReadOnly()) {
      Karsilastir(e, e->text(), p.color(QPalette::Active, QPalette::Text),
                  p.color(QPalette::Active, QPalette::Base));
    }
  }

  QWidget* pencere_;
  QString pencereAdi_;
  const std::vector<IzinliRenkCifti>& izinli_;
  QStringList bulunan_;
};

}  // namespace

double KarsitlikOrani(const QColor& a, const QColor& b) {
  const double la = Parlaklik(a), lb = Parlaklik(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QStringList OkunmayanYazilar(QWidget* pencere, const QString& pencereAdi,
                             const std::vector<IzinliRenkCifti>& izinli) {
  return Denetci(pencere, pencereAdi, izinli).Bul();
}

}  // namespace testsupport

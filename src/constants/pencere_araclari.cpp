/*
 * Builds labels, boxes, buttons and check boxes from twips measures, colours windows and turns
 * typed letters into capitals. Each builder gives its control a parent, which then owns it, and an
 * object name by which it can be found.
 */
#include "constants/pencere_araclari.h"

#include <QKeyEvent>
#include <QPalette>

#include "platform/text/turkish.h"
#include "platform/ui/caption_colour.h"
#include "platform/ui/twips.h"

namespace constants {

bool BuyukHarfFiltresi::eventFilter(QObject* nesne, QEvent* olay) {
  if (olay->type() != QEvent::KeyPress) return false;
  auto* kutu = qobject_cast<QLineEdit*>(nesne);
  auto* tus = static_cast<QKeyEvent*>(olay);
  const QString yazilan = tus->text();
  // Arrow keys carry no text and Backspace a control character, so both go on to the box.
  if (!kutu || kutu->isReadOnly() || yazilan.isEmpty() || !yazilan.at(0).isPrint()) return false;
  // Shortcuts such as Ctrl+C must reach the box unchanged.
  if (tus->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  const QString buyuk = text::TurkishUpper(yazilan);
  if (buyuk == yazilan) return false;
  // insert() replaces the selection and respects the maximum length, as typing does. Returning
  // true then keeps the box from adding the original letter as well.
  kutu->insert(buyuk);
  return true;
}

QLabel* Etiket(QWidget* parent, const QString& ad, const QString& baslik, int left, int top,
               int width, int height) {
  auto* l = new QLabel(baslik, parent);
  l->setObjectName(ad);
  l->setGeometry(ui::TwipsRect(left, top, width, height));
  return l;
}

QLineEdit* Kutu(QWidget* parent, const QString& ad, int uzunluk, int left, int top, int width,
                int height, bool buyukHarf) {
  auto* k = new QLineEdit(parent);
  k->setObjectName(ad);
  if (uzunluk > 0) k->setMaxLength(uzunluk);
  // The filter is a child of its box and is deleted with it.
  if (buyukHarf) k->installEventFilter(new BuyukHarfFiltresi(k));
  k->setGeometry(ui::TwipsRect(left, top, width, height));
  return k;
}

QPushButton* Dugme(QWidget* parent, const QString& ad, const QString& baslik, int left, int top,
                   int width, int height) {
  auto* d = new QPushButton(baslik, parent);
  d->setObjectName(ad);
  // Otherwise Enter in a text box of a dialog could press this button.
  d->setAutoDefault(false);
  d->setGeometry(ui::TwipsRect(left, top, width, height));
  return d;
}

QCheckBox* Onay(QWidget* parent, const QString& ad, const QString& baslik, int left, int top,
                int width, int height) {
  auto* c = new QCheckBox(baslik, parent);
  c->setObjectName(ad);
  c->setGeometry(ui::TwipsRect(left, top, width, height));
  return c;
}

void MetinKoy(QLineEdit* kutu, const QString& metin) {
  // A box keeps at most its length, whoever puts the text in.
  const QString kesik = kutu->maxLength() > 0 ? metin.left(kutu->maxLength()) : metin;
  // Comparing with the cut text matters: an overlong text would differ every time and set off
  // textChanged again.
  if (kutu->text() != kesik) kutu->setText(kesik);
}

void Renklendir(QWidget* pencere, unsigned arkaPlanBgr, std::optional<unsigned> yaziBgr) {
  QPalette p = pencere->palette();
  p.setColor(QPalette::Window, ui::BgrColor(arkaPlanBgr));
  p.setColor(QPalette::WindowText,
             yaziBgr ? ui::BgrColor(*yaziBgr) : ui::ReadableTextColour(ui::BgrColor(arkaPlanBgr)));
  pencere->setPalette(p);
  // Without this a child widget would not paint the Window colour set above.
  pencere->setAutoFillBackground(true);
}

}  // namespace constants

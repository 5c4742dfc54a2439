/*
 * Limits a key box to its width and replaces a typed letter with its capital before QLineEdit sees
 * it.
 */
#include "keys/anahtar_kutusu.h"

#include <QKeyEvent>

#include "keys/sabit_yazi.h"
#include "platform/text/codepage.h"
#include "platform/text/routines.h"

namespace keys {

namespace {

// The typed character through BuyukHarf, by its code-page-1254 code; a character the code page
// lacks comes back as it is.
QString BuyukHarfle(const QString& yazilan) {
  if (yazilan.size() != 1) return yazilan;
  const QByteArray kod = text::ToCp1254(yazilan);
  // ToCp1254 marks a character it cannot map with '?', so '?' counts only when it was typed.
  if (kod.size() != 1 || (kod[0] == '?' && yazilan != QLatin1String("?"))) return yazilan;
  // Without the unsigned cast, codes above 127 could turn negative: ç is 231, or -25 as a signed
  // char.
  const int buyuk = text::BuyukHarf(static_cast<unsigned char>(kod[0]), 0);
  if (buyuk <= 0 || buyuk > 255) return yazilan;
  return text::FromCp1254(QByteArray(1, char(buyuk)));
}

}  // namespace

AnahtarKutusu::AnahtarKutusu(int index, int genislik, double punto, QWidget* parent, bool buyukHarfle)
    : QLineEdit(parent), buyukHarfle_(buyukHarfle) {
  // AnahtarPenceresi::Ac finds the first LYS box by this name, "txtFields(0)".
  setObjectName(QStringLiteral("txtFields(%1)").arg(index));
  setMaxLength(genislik);
  setFont(SabitYazi(punto));
}

void AnahtarKutusu::keyPressEvent(QKeyEvent* event) {
  const QString yazilan = event->text();
  // Backspace, Enter and Ctrl combinations carry no printable text and go on unchanged.
  if (buyukHarfle_ && yazilan.size() == 1 && yazilan[0].isPrint()) {
    const QString buyuk = BuyukHarfle(yazilan);
    if (buyuk != yazilan) {
      QKeyEvent yeni(event->type(), event->key(), event->modifiers(), buyuk, event->isAutoRepeat(),
                     ushort(event->count()));
      QLineEdit::keyPressEvent(&yeni);
      // The base class judged the copy, so its verdict is carried back to the event Qt delivered.
      event->setAccepted(yeni.isAccepted());
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace keys

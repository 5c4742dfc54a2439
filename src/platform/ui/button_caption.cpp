/*
 * Refills a button's caption line by line: a word joins the current line while the drawn width
 * still fits between the button's margins, otherwise it opens the next.
 */
#include "platform/ui/button_caption.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace ui {

void WrapButtonCaption(QPushButton* button) {
  QStyleOptionButton o;
  o.initFrom(button);
  const int margin = 2 * (button->style()->pixelMetric(QStyle::PM_ButtonMargin, &o, button) / 2 +
                          button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, button));
  const int room = button->width() - margin;
  const QFontMetrics fm = button->fontMetrics();
  // The ampersand only marks the shortcut letter and is not drawn, so measuring leaves it out.
  auto drawn = [](QString s) { return s.remove(QLatin1Char('&')); };

  // simplified() also turns earlier line breaks into blanks, so a second call wraps afresh.
  const QStringList words = button->text().simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QStringList lines;
  for (const QString& word : words) {
    if (!lines.isEmpty() && fm.horizontalAdvance(drawn(lines.last() + QLatin1Char(' ') + word)) <= room)
      lines.last() += QLatin1Char(' ') + word;
    else
      lines << word;
  }
  button->setText(lines.join(QLatin1Char('\n')));
}

}  // namespace ui

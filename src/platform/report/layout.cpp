/*
 * Turns a finished layout into text and lookups, and keeps its font table. Dump and Texts walk the
 * pages in drawing order; Texts goes through Find, and Dump formats chart values with
 * FormatNumber, the same function the chart painter uses, so dumped and drawn numbers agree.
 * FontIndex is the one function here that changes the layout.
 */
#include "platform/report/layout.h"

#include <algorithm>
#include <cmath>

namespace report {

QStringList ReportLayout::Dump() const {
  QStringList lines;
  for (size_t p = 0; p < pages.size(); ++p) {
    for (const auto& item : pages[p].items) {
      QString line = QString("%1 %2 %3 %4,%5 %6x%7")
                         .arg(p + 1)
                         .arg(item.section, item.object)
                         .arg(item.rect.left())
                         .arg(item.rect.top())
                         .arg(item.rect.width())
                         .arg(item.rect.height());
      if (item.kind == LayoutItem::Kind::Text) line += " \"" + item.text + "\"";
      if (item.kind == LayoutItem::Kind::Chart && item.chart) {
        QStringList bars;
        // An empty slot (NaN) dumps as its label and "=" with nothing after it, because
        // FormatNumber returns an empty text for it.
        for (const auto& [label, value] : item.chart->bars) {
          bars << label + "=" + FormatNumber(value, item.chart->decimals, false);
        }
        line += " \"" + item.chart->title + "\" [" + bars.join(' ') + "]";
      }
      lines << line;
    }
  }
  return lines;
}

// The pointers lead into the pages' item vectors, so adding or removing items afterwards can leave
// them dangling.
std::vector<const LayoutItem*> ReportLayout::Find(const QString& object) const {
  std::vector<const LayoutItem*> found;
  for (const auto& page : pages) {
    for (const auto& item : page.items) {
      if (item.object.compare(object, Qt::CaseInsensitive) == 0) found.push_back(&item);
    }
  }
  return found;
}

QStringList ReportLayout::Texts(const QString& object) const {
  QStringList texts;
  for (const auto* item : Find(object)) texts << item->text;
  return texts;
}

// Fonts are appended and not reordered here, so an index already stored in an item stays valid.
int ReportLayout::FontIndex(const FontDef& font) {
  for (size_t i = 0; i < fonts.size(); ++i) {
    if (fonts[i] == font) return int(i);
  }
  fonts.push_back(font);
  return int(fonts.size()) - 1;
}

QString FormatNumber(double value, int decimals, bool thousands) {
  decimals = std::clamp(decimals, 0, 3);
  const double scale = std::pow(10.0, decimals);
  double scaled = value * scale;
  // The tiny push away from zero makes up for binary fractions: 1.005 * 100 is stored as
  // 100.49999999999999, which would round to 100; with the push it gives 101 and prints "1,01".
  scaled = std::round(scaled + std::copysign(std::abs(scaled) * 1e-12, scaled));
  if (!std::isfinite(scaled)) return QString();
  // Taken after rounding, so -0.001 at two decimals becomes zero and prints "0,00" without a
  // minus.
  const bool negative = scaled < 0;
  // The rounded integer's digits are padded until at least one is left for the whole part: 0.05 at
  // two decimals gives "5", then "005", split into "0" and "05".
  QString digits = QString::number(std::abs(scaled), 'f', 0);
  while (digits.size() <= decimals) digits.prepend('0');
  QString whole = digits.left(digits.size() - decimals);
  QString fraction = digits.right(decimals);
  if (thousands) {
    // Working from the right keeps the remaining positions valid: 1234567 becomes "1234.567", then
    // "1.234.567".
    for (int i = int(whole.size()) - 3; i > 0; i -= 3) whole.insert(i, '.');
  }
  QString text = whole;
  if (decimals > 0) text += ',' + fraction;
  if (negative) text.prepend('-');
  return text;
}

}  // namespace report

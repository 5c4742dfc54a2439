#pragma once
// A formatted report: pages of positioned items in twips, measured from the page's top-left
// corner. Every output (screen, print, PDF, page image) draws this; tests read its dump.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/report/definition.h"

namespace report {

struct ChartData {
  QString title;
  // Label, value (Null counts as 0); NaN marks an empty slot: no bar and no value print there.
  std::vector<std::pair<QString, double>> bars;
  // A bar's own colour, by its place; an invalid or missing one takes the chart's cycle.
  std::vector<QColor> colours;
  int decimals = 2;
};

struct LayoutItem {
  enum class Kind { Text, Line, Box, Picture, Chart };
  Kind kind = Kind::Text;
  QString section;
  QString object;
  QRect rect;    // twips on the page
  QString text;  // Text: what prints; Chart: the title
  int font = 0;  // index into ReportLayout::fonts
  // Text: never broken at its blanks, a value shrunk in a frame of one line of its own size.
  bool oneLine = false;
  Align align = Align::Left;
  QColor color = Qt::black;
  QColor backColor;  // invalid: none
  int lineWidth = 15;
  QImage picture;
  std::shared_ptr<const ChartData> chart;
};

struct LayoutPage {
  std::vector<LayoutItem> items;  // in drawing order
};

struct ReportLayout {
  int pageWidth = 11906;
  int pageHeight = 16838;
  std::vector<FontDef> fonts;
  std::vector<LayoutPage> pages;

  int PageCount() const { return int(pages.size()); }
  // One line per item: "page section object left,top widthxheight text", pages from 1, e.g.
  // `1 Section3 Field1 720,1440 400x240 "12"`. Charts add their bars: `title [Grup=12,5 ...]`.
  QStringList Dump() const;
  // The items of an object, in page order.
  std::vector<const LayoutItem*> Find(const QString& object) const;
  // Texts of an object's items, in page order.
  QStringList Texts(const QString& object) const;
  // Index of a font in `fonts`, added when new.
  int FontIndex(const FontDef& font);
};

// A number as the reports print it: Turkish separators ("," decimal point, "." between
// thousands when asked), rounded half away from zero to `decimals` (0..3).
QString FormatNumber(double value, int decimals, bool thousands);

}  // namespace report

/*
 * Draws layout pages with QPainter and sends them to a PDF file, an image or a printer. PaintPage
 * does the drawing for all three and works in twips throughout, so each output first has to make
 * one painter unit equal one twip: the PDF by a resolution of 1440, the image and the printer by
 * scaling the painter. PaperOf and OrientationOf give the PDF and the printer the same sheet. A
 * PDF is checked after writing, before it takes its final name.
 */
#include "platform/report/render.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <cmath>

#include "platform/text/replacing_file.h"

namespace report {

QFont DrawingFont(const FontDef& f) {
  QFont font(DrawingFamily(f.family));
  // A pixel size, unlike a point size, does not depend on the device's dpi: 10 pt is 200 units in
  // every output. The floor of 1 is there because Qt refuses a pixel size of zero.
  font.setPixelSize(std::max(1, int(f.size * 20 + 0.5)));  // 1 pt = 20 twips
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  // Hinting would fit glyph widths to device pixels; without it they keep their proportions when
  // the painter is scaled.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::ForceOutline);
  return font;
}

namespace {

int AlignFlags(Align a) {
  switch (a) {
    case Align::Right:
      return Qt::AlignRight;
    case Align::Center:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

// Needs a non-null item.chart. It leaves its own font set on the painter, which the caller has to
// allow for.
void PaintChart(QPainter& p, const LayoutItem& item, const QFont& font) {
  const ChartData& c = *item.chart;
  const QRect r = item.rect;
  p.setPen(QPen(Qt::black, 10));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
  QFontMetrics fm(font, p.device());
  const int line = fm.height();
  p.setFont(font);
  p.drawText(QRect(r.left(), r.top() + 20, r.width(), line), Qt::AlignHCenter | Qt::TextDontClip,
             c.title);
  const int plotTop = r.top() + line * 3 + 40;  // title, then room for the value labels
  const int plotBottom = r.bottom() - line - 40;
  // The frame and title are already drawn, so an empty chart still shows them. Leaving here also
  // keeps the slot width from dividing by zero.
  if (c.bars.empty() || plotBottom <= plotTop) return;
  double max = 0;
  for (const auto& bar : c.bars)
    if (std::isfinite(bar.second)) max = std::max(max, bar.second);
  // Each bar takes two thirds of its slot with a sixth free on the left: width 1000 with 3 bars
  // gives slots of 333, bars 222 wide, starting 55 in.
  const int slot = r.width() / int(c.bars.size());
  static const QColor kColours[] = {QColor(70, 110, 180), QColor(220, 120, 50),
                                    QColor(90, 160, 90),  QColor(170, 80, 150),
                                    QColor(200, 180, 60), QColor(90, 170, 190)};
  p.drawLine(r.left() + 40, plotBottom, r.right() - 40, plotBottom);
  for (size_t i = 0; i < c.bars.size(); ++i) {
    const int x = r.left() + int(i) * slot + slot / 6;
    p.drawText(QRect(x - slot / 6, plotBottom + 20, slot, line),
               Qt::AlignHCenter | Qt::TextDontClip, c.bars[i].first);
    if (!std::isfinite(c.bars[i].second)) continue;  // an empty slot
    // A negative value gets no bar, but its real number is still printed, just above the axis.
    const double value = std::max(0.0, c.bars[i].second);
    // The largest value reaches plotTop and its label takes the line above, within the room left
    // under the title. When no value is above zero, max stays 0 and the division is skipped.
    const int h = max > 0 ? int((plotBottom - plotTop) * value / max) : 0;
    const int w = std::max(1, slot * 2 / 3);
    const bool own = i < c.colours.size() && c.colours[i].isValid();
    p.fillRect(QRect(x, plotBottom - h, w, h), own ? c.colours[i] : kColours[i % 6]);
    p.drawText(QRect(x - slot / 6, plotBottom - h - line, slot, line),
               Qt::AlignHCenter | Qt::TextDontClip,
               FormatNumber(c.bars[i].second, c.decimals, false));
  }
}

}  // namespace

// Pages count from 0 here, and a page out of range draws nothing; ExportPdf relies on that for a
// layout without pages.
void PaintPage(QPainter& p, const ReportLayout& layout, int page) {
  if (page < 0 || page >= layout.PageCount()) return;
  // Built in the order of layout.fonts, so an item's font index fits both lists.
  std::vector<QFont> fonts;
  fonts.reserve(layout.fonts.size());
  for (const auto& f : layout.fonts) fonts.push_back(DrawingFont(f));
  int currentFont = -1;
  for (const auto& item : layout.pages[size_t(page)].items) {
    switch (item.kind) {
      case LayoutItem::Kind::Text:
        // The background comes before the test for empty text, so an empty field still shows its
        // colour.
        if (item.backColor.isValid()) p.fillRect(item.rect, item.backColor);
        if (item.text.isEmpty()) break;
        if (item.font != currentFont) {
          p.setFont(fonts[size_t(item.font)]);
          currentFont = item.font;
        }
        p.setPen(item.color);
        {
          // A text wider than its frame breaks at word ends when the frame holds a second line,
          // as a designed two-line caption expects; a one-line frame lets it run on.
          int flags = AlignFlags(item.align) | Qt::AlignTop | Qt::TextDontClip;
          // Read after the font is set, so the metrics are in twips like the frame. Wrapping needs
          // a frame of at least one and a half lines: with a line height of 240, a frame of 360
          // wraps and one of 350 does not. A text with line breaks of its own keeps just those.
          const QFontMetrics fm = p.fontMetrics();
          if (!item.oneLine && 2 * item.rect.height() >= 3 * fm.height() &&
              fm.horizontalAdvance(item.text) > item.rect.width() && !item.text.contains('\n'))
            flags |= Qt::TextWordWrap;
          p.drawText(item.rect, flags, item.text);
        }
        break;
      case LayoutItem::Kind::Line: {
        p.setPen(QPen(item.color, std::max(1, item.lineWidth)));
        const QRect& r = item.rect;
        // The longer side decides the direction, so a frame 0 wide and 500 high draws a vertical
        // line. The end is left + width because QRect::right() falls one unit short of it.
        if (r.height() == 0 || r.width() >= r.height()) {
          p.drawLine(r.left(), r.top(), r.left() + r.width(), r.top());
        } else {
          p.drawLine(r.left(), r.top(), r.left(), r.top() + r.height());
        }
        break;
      }
      case LayoutItem::Kind::Box:
        p.setPen(QPen(item.color, std::max(1, item.lineWidth)));
        p.setBrush(item.backColor.isValid() ? QBrush(item.backColor) : QBrush(Qt::NoBrush));
        p.drawRect(item.rect);
        p.setBrush(Qt::NoBrush);
        break;
      case LayoutItem::Kind::Picture:
        p.drawImage(item.rect, item.picture);
        break;
      case LayoutItem::Kind::Chart:
        PaintChart(p, item, fonts[size_t(item.font)]);
        // The chart changed the painter's font, so the next text has to set its own even if its
        // index is the same as before.
        currentFont = -1;
        break;
    }
  }
}

QPageSize PaperOf(const ReportLayout& layout) {
  // The size is always given upright, as the orientation is passed separately: 16838 x 11906
  // becomes A4 with Landscape. Sides less than 30 twips off still count as A4 or A5; other sizes
  // are converted to points.
  const int shorter = std::min(layout.pageWidth, layout.pageHeight);
  const int longer = std::max(layout.pageWidth, layout.pageHeight);
  if (std::abs(shorter - 11906) < 30 && std::abs(longer - 16838) < 30)
    return QPageSize(QPageSize::A4);
  if (std::abs(shorter - 8391) < 30 && std::abs(longer - 11906) < 30)
    return QPageSize(QPageSize::A5);
  return QPageSize(QSizeF(shorter / 20.0, longer / 20.0), QPageSize::Point, QString(),
                   QPageSize::ExactMatch);
}

QPageLayout::Orientation OrientationOf(const ReportLayout& layout) {
  return layout.pageWidth > layout.pageHeight ? QPageLayout::Landscape : QPageLayout::Portrait;
}

namespace {

// What is wrong with a finished PDF of `bytes` bytes at `path`; empty when it is whole: every byte
// the writer gave is in the file and the file ends with the end marker.
QString PdfWrong(const QString& path, qint64 bytes) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("cannot read back ") + path;
  const qint64 size = file.size();
  // The test for zero matters when `bytes` is 0 too: an empty file would otherwise match it.
  if (size == 0 || size != bytes)
    return QStringLiteral("%1 holds %2 of %3 bytes").arg(path).arg(size).arg(bytes);
  // Searches the last 64 bytes, as a line end may follow the marker; a shorter file is read from
  // its start.
  file.seek(std::max<qint64>(0, size - 64));
  if (!file.read(64).contains("%%EOF")) return QStringLiteral("%1 has no end marker").arg(path);
  return QString();
}

}  // namespace

db::Status ExportPdf(const ReportLayout& layout, const QString& path) {
  // Written beside the name and put in place only once whole: a disk that fills up halfway keeps
  // the earlier file of the name instead of leaving a cut-off one under it.
  text::ReplacingFile file(path);
  qint64 bytes = 0;
  if (QIODevice* out = file.Device()) {
    QPdfWriter writer(out);
    writer.setCreator("Sınav");
    writer.setPageLayout(
        QPageLayout(PaperOf(layout), OrientationOf(layout), QMarginsF(0, 0, 0, 0)));
    writer.setResolution(1440);  // one device unit is one twip
    QPainter painter;
    if (!painter.begin(&writer)) {
      file.Fail(0, QStringLiteral("the PDF writer does not start"));
    } else {
      // A layout without pages still gives a PDF of one blank page.
      for (int page = 0; page < std::max(1, layout.PageCount()); ++page) {
        // Starting the painter already opened the first page, so a new one is asked for from the
        // second on.
        if (page > 0 && !writer.newPage()) file.Fail(0, QStringLiteral("no new page"));
        PaintPage(painter, layout, page);
      }
      if (!painter.end()) file.Fail(0, QStringLiteral("the PDF writer does not end"));
    }
    // Taken after painter.end(), which writes the closing part of the document; an earlier size
    // would make the check refuse a complete file.
    bytes = out->size();
  }
  if (!file.Commit([bytes](const QString& written) { return PdfWrong(written, bytes); }))
    return db::Status::Error(file.Reason());
  return db::Status::Ok();
}

QImage RenderPage(const ReportLayout& layout, int page, int dpi) {
  const double scale = dpi / 1440.0;
  // Rounded to the nearest pixel: A4 at 96 dpi is 793.7 x 1122.5 and becomes 794 x 1123.
  QImage image(std::max(1, int(layout.pageWidth * scale + 0.5)),
               std::max(1, int(layout.pageHeight * scale + 0.5)), QImage::Format_RGB32);
  image.setDotsPerMeterX(int(dpi / 0.0254));
  image.setDotsPerMeterY(int(dpi / 0.0254));
  // A new QImage holds undefined pixels, so the paper has to be filled before anything is drawn.
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(scale, scale);
  PaintPage(painter, layout, page);
  return image;
}

db::Status PrintLayout(const ReportLayout& layout, QPrinter& printer, int from, int to) {
  printer.setPageLayout(QPageLayout(PaperOf(layout), OrientationOf(layout), QMarginsF(0, 0, 0, 0)));
  // Puts the origin at the corner of the sheet instead of the printable area, matching how items
  // are measured.
  printer.setFullPage(true);
  QPainter painter;
  if (!painter.begin(&printer)) return db::Status::Error("the printer does not start");
  const double scale = printer.resolution() / 1440.0;
  painter.scale(scale, scale);
  // `from` and `to` count from 1, and 0 or less leaves that end open: 2 to 9 of a 5-page layout
  // gives indexes 1 to 4, pages 2 to 5.
  const int first = from > 0 ? from - 1 : 0;
  const int last = to > 0 ? std::min(to, layout.PageCount()) - 1 : layout.PageCount() - 1;
  for (int page = first; page <= last; ++page) {
    if (page > first) printer.newPage();
    PaintPage(painter, layout, page);
  }
  painter.end();
  return db::Status::Ok();
}

}  // namespace report

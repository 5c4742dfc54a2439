#pragma once
// Drawing a formatted report: onto any painter, into a PDF file, a page image or a printer.
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include "platform/db/status.h"
#include "platform/report/layout.h"

class QPainter;
class QPrinter;

namespace report {

// The font a definition's font is drawn with, sized in twips (1 pt = 20 twips), so that its
// metrics are twips too.
QFont DrawingFont(const FontDef& f);

// Draws page `page` (from 0) with the painter's coordinates in twips.
void PaintPage(QPainter& painter, const ReportLayout& layout, int page);

// Writes every page to a PDF file of the report's paper size at `path`, which only a whole PDF
// replaces. On failure an earlier file there stays as it was, nothing else is left beside it, and
// the message is the reason as the user reads it ("Diskte yer kalmadı.", text::SystemErrorText).
db::Status ExportPdf(const ReportLayout& layout, const QString& path);

// Page `page` (from 0) as an image at `dpi`, white paper.
QImage RenderPage(const ReportLayout& layout, int page, int dpi);

// Prints every page (or the pages from..to, from 1) on the printer, each scaled to its page.
db::Status PrintLayout(const ReportLayout& layout, QPrinter& printer, int from = 0, int to = 0);

// The paper of a layout: A4 when it is A4 in either orientation.
QPageSize PaperOf(const ReportLayout& layout);
QPageLayout::Orientation OrientationOf(const ReportLayout& layout);

}  // namespace report

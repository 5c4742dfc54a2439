// A 10,000-row list of 40 columns: laid out by the report engine and exported to PDF, beside
// the same cells drawn straight onto a QPdfWriter in the same run. Layout time is printed for
// 5,000 and 10,000 rows as well, to show that it grows linearly.
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>

#include "platform/report/render.h"
#include "platform/report/report.h"

namespace {

// Times a report engine against plain Qt painting on one generated table. Definition describes the
// report as JSON, Rows makes the table it reads, and main lays out 5,000 and then 10,000 rows with
// the same Report. The larger layout is exported to PDF and lends its page height to
// ReferenceSeconds, which paints the same grid of cells without the engine, so the sizes below
// serve both sides.
constexpr int kColumns = 40;
// Forty columns take 15200 units and the side margins 800 more, inside the 16838 twips (1/1440
// inch) of a landscape A4 sheet. Above a width of 400 the last column would cross the right
// margin.
constexpr int kColumnWidth = 380;
constexpr int kRowHeight = 220;

QByteArray Definition() {
  QJsonArray header, detail;
  for (int c = 0; c < kColumns; ++c) {
    header.append(QJsonObject{{"name", QString("Text%1").arg(c + 1)},
                              {"type", "text"},
                              {"text", QString("S%1").arg(c + 1)},
                              {"left", c * kColumnWidth},
                              {"width", kColumnWidth},
                              {"height", kRowHeight}});
    // Object names count from 1 but the table's fields from 0: Field2 shows f1. The field names
    // must match those Rows makes, and the decimals, c % 3, those ReferenceSeconds asks of
    // FormatNumber.
    detail.append(QJsonObject{{"name", QString("Field%1").arg(c + 1)},
                              {"type", "field"},
                              {"value", QString("{osmaster.f%1}").arg(c)},
                              {"decimals", c % 3},
                              {"left", c * kColumnWidth},
                              {"width", kColumnWidth},
                              {"height", kRowHeight}});
  }
  QJsonObject def{
      {"name", "BenchListe"},
      {"page",
       QJsonObject{
           {"orientation", "landscape"},
           {"margins", QJsonObject{{"top", 500}, {"bottom", 500}, {"left", 400}, {"right", 400}}}}},
      {"font", QJsonObject{{"name", "Arial"}, {"size", 6}}},
      {"tables", QJsonArray{QJsonObject{{"number", 1}, {"name", "osmaster"}}}},
      {"formulas", QJsonObject{{"ort", "Average ({osmaster.f1})"}}},
      {"sections",
       QJsonArray{QJsonObject{{"name", "Section2"},
                              {"kind", "pageHeader"},
                              {"height", kRowHeight},
                              {"objects", header}},
                  QJsonObject{{"name", "Section3"},
                              {"kind", "details"},
                              {"height", kRowHeight},
                              {"objects", detail}},
                  QJsonObject{{"name", "Section4"},
                              {"kind", "reportFooter"},
                              {"height", kRowHeight},
                              {"objects", QJsonArray{QJsonObject{{"name", "Field99"},
                                                                 {"type", "field"},
                                                                 {"value", "{@ort}"},
                                                                 {"width", 1000},
                                                                 {"height", kRowHeight}}}}},
                  QJsonObject{{"name", "Section5"},
                              {"kind", "pageFooter"},
                              {"height", kRowHeight},
                              {"objects", QJsonArray{QJsonObject{{"name", "Field100"},
                                                                 {"type", "field"},
                                                                 {"value", "PageNumber"},
                                                                 {"width", 1000},
                                                                 {"height", kRowHeight}}}}}}}};
  return QJsonDocument(def).toJson();
}

// Every value comes from its row and column numbers alone, so the reference can rebuild the table
// the engine was given. Even columns hold integers and odd ones doubles: row 10 has 12 in column 2
// and 10 * 0.37 + 3 = 6.7 in column 3.
report::TableSnapshot Rows(int count) {
  report::TableSnapshot t;
  for (int c = 0; c < kColumns; ++c) t.fields << QString("f%1").arg(c);
  t.rows.reserve(size_t(count));
  for (int r = 0; r < count; ++r) {
    std::vector<QVariant> row;
    row.reserve(kColumns);
    for (int c = 0; c < kColumns; ++c)
      row.push_back(c % 2 ? QVariant(r * 0.37 + c) : QVariant(r + c));
    t.rows.push_back(std::move(row));
  }
  return t;
}

double LayoutSeconds(report::Report& r, int rows, report::ReportLayout* out) {
  // The rows are made and bound before the clock starts, so the figure covers Format and the
  // assignment of its result. The 1 is the table number given in the definition.
  r.BindSnapshot(Rows(rows), 1);
  QElapsedTimer t;
  t.start();
  *out = r.Format();
  return t.nsecsElapsed() / 1e9;
}

// The reference: the same texts at the same places, drawn directly, no engine between.
double ReferenceSeconds(const report::ReportLayout& layout, const QString& path) {
  QElapsedTimer t;
  t.start();
  QPdfWriter writer(path);
  // Zero margins put the origin at the sheet's corner, so the offsets 400 and 500 below are the
  // report's own margins.
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
  writer.setResolution(1440);
  QPainter p(&writer);
  QFont font("Liberation Sans");
  // At 1440 dots per inch, 120 pixels are 120 / 1440 * 72 = 6 points, the font size in the
  // definition.
  font.setPixelSize(120);
  p.setFont(font);
  // The 1000 is the top and bottom margins, and two row heights stay free for the page header and
  // footer. A page height of 11906 gives (11906 - 1000 - 440) / 220 = 47 rows, the fraction
  // dropped. Below 1660 no row fits, and a count of 0 may not divide the row number.
  const int perPage = (layout.pageHeight - 1000 - 2 * kRowHeight) / kRowHeight;
  const report::TableSnapshot rows = Rows(10000);
  for (int r = 0; r < rows.RowCount(); ++r) {
    // The painter begins on a first page of its own, so row 0 asks for none. With 47 rows a page,
    // row 47 opens the second and is drawn at y = 720, as row 0 was.
    if (r > 0 && r % perPage == 0) writer.newPage();
    const int y = 500 + kRowHeight + (r % perPage) * kRowHeight;
    for (int c = 0; c < kColumns; ++c) {
      const QVariant& v = rows.rows[size_t(r)][size_t(c)];
      p.drawText(QRect(400 + c * kColumnWidth, y, kColumnWidth, kRowHeight),
                 Qt::AlignRight | Qt::AlignTop, report::FormatNumber(v.toDouble(), c % 3, false));
    }
  }
  p.end();
  return t.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  db::Status status;
  auto def = report::ParseDefinition(Definition(), QString(), &status);
  auto r = def ? report::Report::FromDefinition(def, &status) : nullptr;
  if (!r) {
    std::fprintf(stderr, "definition: %s\n", qPrintable(status.message()));
    return 1;
  }
  report::ReportLayout half, full;
  const double layout5k = LayoutSeconds(*r, 5000, &half);
  const double layout10k = LayoutSeconds(*r, 10000, &full);
  QElapsedTimer t;
  t.start();
  report::ExportPdf(full, dir.filePath("engine.pdf"));
  const double pdf = t.nsecsElapsed() / 1e9;
  const double reference = ReferenceSeconds(full, dir.filePath("reference.pdf"));
  std::printf("report list 10000 x %d: %d pages\n", kColumns, full.PageCount());
  std::printf("  layout   5000 rows: %.3f s\n", layout5k);
  // A factor near 2 means that layout time grows in step with the rows; quadratic growth would
  // show near 4.
  std::printf("  layout  10000 rows: %.3f s  (x%.2f for twice the rows)\n", layout10k,
              layout10k / layout5k);
  std::printf("  PDF export        : %.3f s\n", pdf);
  std::printf("  engine total      : %.3f s\n", layout10k + pdf);
  std::printf("  reference (direct QPdfWriter, same cells): %.3f s\n", reference);
  std::printf("  ratio engine / reference: %.2f\n", (layout10k + pdf) / reference);
  return 0;
}

/*
 * Collects rows in a libxlsxwriter workbook aimed at a replacing file's temporary path, then
 * closes the workbook and commits the file. The first failure is recorded in that file object,
 * which AddRow() checks before it writes and from which Commit() and Reason() take their texts.
 * The workbook pointer is non-null only while the library's workbook is still open.
 */
#include "platform/excel/workbook_writer.h"

#include <QFile>
#include <cerrno>
#include <xlsxwriter.h>

#include "platform/text/replacing_file.h"

namespace excel {

struct WorkbookWriter::Impl {
  explicit Impl(const QString& path) : file(path) {}
  text::ReplacingFile file;
  lxw_workbook* workbook = nullptr;
  lxw_worksheet* sheet = nullptr;
  lxw_row_t row = 0;

  // Code 0 marks a failure that has no system error behind it.
  void Fail(const QString& what) { file.Fail(0, what); }
};

WorkbookWriter::WorkbookWriter(const QString& path, const QString& sheetName)
    : impl_(std::make_unique<Impl>(path)) {
  Impl& d = *impl_;
  if (d.file.TempPath().isEmpty()) return;  // Commit() says why
  d.workbook = workbook_new(QFile::encodeName(d.file.TempPath()).constData());
  if (!d.workbook) {
    d.Fail(QStringLiteral("cannot start the workbook"));
    return;
  }
  d.sheet = workbook_add_worksheet(d.workbook, sheetName.toUtf8().constData());
  if (!d.sheet) d.Fail(QStringLiteral("cannot add the sheet"));
}

WorkbookWriter::~WorkbookWriter() {
  Impl& d = *impl_;
  if (d.workbook) {
    // Closing is the only way to free the library's workbook; the replacing file removes what it
    // wrote.
    workbook_close(d.workbook);
    d.workbook = nullptr;
  }
}

void WorkbookWriter::AddRow(const std::vector<Cell>& cells) {
  Impl& d = *impl_;
  if (d.file.Failed() || !d.sheet) return;
  for (size_t c = 0; c < cells.size(); ++c) {
    const lxw_col_t col = lxw_col_t(c);
    lxw_error e = LXW_NO_ERROR;
    if (const double* n = std::get_if<double>(&cells[c])) {
      e = worksheet_write_number(d.sheet, d.row, col, *n, nullptr);
    } else if (const QString* s = std::get_if<QString>(&cells[c])) {
      // An empty text is skipped just as an empty cell is, but its column still counts.
      if (!s->isEmpty()) e = worksheet_write_string(d.sheet, d.row, col, s->toUtf8().constData(), nullptr);
    }
    if (e != LXW_NO_ERROR) {
      // Both counters start at 0 and are reported from 1: row 0, index 2 reads "row 1, column 3".
      d.Fail(QStringLiteral("row %1, column %2: %3").arg(d.row + 1).arg(c + 1).arg(QString::fromUtf8(lxw_strerror(e))));
      return;
    }
  }
  ++d.row;
}

QString WorkbookWriter::Commit() {
  Impl& d = *impl_;
  if (d.workbook) {
    // The library keeps no reason of its own for a failed write: the system's is what the last
    // failing call left in errno.
    errno = 0;
    const lxw_error e = workbook_close(d.workbook);
    // Saved at once, before the calls below can overwrite errno.
    const int reason = errno;
    // The close frees the workbook even when it fails, so the destructor must not close it again.
    d.workbook = nullptr;
    if (e != LXW_NO_ERROR)
      d.file.Fail(reason, QStringLiteral("cannot write the workbook: %1").arg(QString::fromUtf8(lxw_strerror(e))));
  }
  // Must follow the close, because the library assembles the .xlsx file only then.
  d.file.Commit();
  return d.file.What();
}

QString WorkbookWriter::Reason() const { return impl_->file.Reason(); }

}  // namespace excel

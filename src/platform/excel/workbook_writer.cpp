#include "platform/excel/workbook_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>
#include <xlsxwriter.h>

namespace excel {

struct WorkbookWriter::Impl {
  QString path;
  QString tempPath;  // "" when no temporary file could be made
  lxw_workbook* workbook = nullptr;
  lxw_worksheet* sheet = nullptr;
  lxw_row_t row = 0;
  QString error;
  bool committed = false;

  void Fail(const QString& what) {
    if (error.isEmpty()) error = what;
  }
};

WorkbookWriter::WorkbookWriter(const QString& path, const QString& sheetName) : impl_(std::make_unique<Impl>()) {
  Impl& d = *impl_;
  d.path = path;
  // The temporary name is reserved in the target's own folder, so the final rename never
  // crosses file systems.
  QTemporaryFile reserve(QFileInfo(path).absoluteDir().filePath(QFileInfo(path).fileName() + ".XXXXXX"));
  reserve.setAutoRemove(false);
  if (!reserve.open()) {
    d.Fail(QStringLiteral("cannot create a file in %1: %2").arg(QFileInfo(path).absolutePath(), reserve.errorString()));
    return;
  }
  // A temporary file is private to its owner; the workbook is an ordinary file like the others
  // of the folder.
  reserve.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                         QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  d.tempPath = reserve.fileName();
  reserve.close();
  d.workbook = workbook_new(QFile::encodeName(d.tempPath).constData());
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
    // Closing is the only way to free the library's workbook; its file is removed below.
    workbook_close(d.workbook);
    d.workbook = nullptr;
  }
  if (!d.committed && !d.tempPath.isEmpty()) QFile::remove(d.tempPath);
}

void WorkbookWriter::AddRow(const std::vector<Cell>& cells) {
  Impl& d = *impl_;
  if (!d.error.isEmpty() || !d.sheet) return;
  for (size_t c = 0; c < cells.size(); ++c) {
    const lxw_col_t col = lxw_col_t(c);
    lxw_error e = LXW_NO_ERROR;
    if (const double* n = std::get_if<double>(&cells[c])) {
      e = worksheet_write_number(d.sheet, d.row, col, *n, nullptr);
    } else if (const QString* s = std::get_if<QString>(&cells[c])) {
      if (!s->isEmpty()) e = worksheet_write_string(d.sheet, d.row, col, s->toUtf8().constData(), nullptr);
    }
    if (e != LXW_NO_ERROR) {
      d.Fail(QStringLiteral("row %1, column %2: %3").arg(d.row + 1).arg(c + 1).arg(QString::fromUtf8(lxw_strerror(e))));
      return;
    }
  }
  ++d.row;
}

QString WorkbookWriter::Commit() {
  Impl& d = *impl_;
  if (d.workbook) {
    const lxw_error e = workbook_close(d.workbook);
    d.workbook = nullptr;
    if (e != LXW_NO_ERROR) d.Fail(QStringLiteral("cannot write the workbook: %1").arg(QString::fromUtf8(lxw_strerror(e))));
  }
  if (!d.error.isEmpty()) return d.error;
  std::error_code ec;
  std::filesystem::rename(std::filesystem::path(d.tempPath.toStdU16String()),
                          std::filesystem::path(d.path.toStdU16String()), ec);
  if (ec) {
    d.Fail(QStringLiteral("cannot put the workbook at %1: %2").arg(d.path, QString::fromStdString(ec.message())));
    return d.error;
  }
  d.committed = true;
  return {};
}

}  // namespace excel

#pragma once
// Writes one Office Open XML workbook (.xlsx) with a single sheet, row by row, over libxlsxwriter.
// The library cannot read or append to a workbook, so every write makes the whole file anew.
// Nothing reaches the target path until Commit() has a complete file: it is written to a
// temporary file in the target's folder, synced and renamed over the target only then
// (text::ReplacingFile), so a failed write leaves an earlier workbook at the path exactly as it
// was.
#include <QString>
#include <memory>
#include <variant>
#include <vector>

namespace excel {

// One cell: empty, a number, or a text (UTF-8 in the file; leading zeros stay as typed).
using Cell = std::variant<std::monostate, double, QString>;

class WorkbookWriter {
 public:
  // Prepares a workbook for `path` whose one sheet is named `sheetName`. Nothing is written yet;
  // a failure to prepare (the folder not writable) is reported by Commit().
  WorkbookWriter(const QString& path, const QString& sheetName);
  // Discards the temporary file of a workbook that was never committed.
  ~WorkbookWriter();
  WorkbookWriter(const WorkbookWriter&) = delete;
  WorkbookWriter& operator=(const WorkbookWriter&) = delete;

  // Appends a row below the previous one; cell i goes to column i. An empty cell writes nothing.
  // After the first failure every further row is ignored and Commit() reports it.
  void AddRow(const std::vector<Cell>& cells);

  // Completes the workbook and puts it at the path. Returns an empty text on success, else what
  // went wrong (in English, for logs); on failure the path is untouched. Call it once.
  QString Commit();
  // After a failed Commit(), why the workbook could not be written, as the user reads it
  // ("Diskte yer kalmadı.", text::SystemErrorText); empty when nothing failed.
  QString Reason() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace excel

#pragma once
// The report object: one definition with its bound tables, texts, parameters, selection and
// format hooks. Formatting runs in two passes: the first selects, groups and computes every
// summary over the selected records; the second lays out pages, running the format hooks and
// the print-time functions (RecordNumber, Previous, PageNumber, variables). Every formatting
// starts from the designed geometry, so screen, zoom, print and PDF agree.
//
// Calls follow the old kit's order: RaporTablosunaBagla per table, VeriyiTazele, SetText,
// KayitSecimFormulu, UstKenarBoslugu, KayitlariOku, then the viewer's RaporKaynagi and
// RaporuGoster. A call that fails returns an error and leaves that part as designed.
#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/db/status.h"
#include "platform/report/definition.h"
#include "platform/report/layout.h"
#include "platform/report/snapshot.h"

namespace db {
class Recordset;
}

namespace report {

class Report;

// What a format hook may do while its section is being formatted. Objects and sections are
// named by their member names; a name the report lacks makes the call fail (false / Null).
// Objects start every formatting at their designed place and visibility.
class FormatContext {
 public:
  virtual ~FormatContext() = default;
  virtual const QString& SectionName() const = 0;
  virtual int RecordNumber() const = 0;  // 1 for the first selected record; 0 when none
  // The value the field object shows for the current record (hidden objects too), unformatted.
  virtual QVariant AlanDegeri(const QString& fieldObject) = 0;
  // The text a text object prints (its designed text, the one Report::SetText gave, or the one
  // SetText below gave this formatting).
  virtual std::optional<QString> MetinDegeri(const QString& textObject) = 0;
  // Prints `text` in a text object for this formatting of its section only (a per-line text of
  // a detail); the next formatting starts from the report's text again. False for a name that
  // is no text object.
  virtual bool SetText(const QString& textObject, const QString& text) = 0;
  virtual std::optional<int> Top(const QString& object) = 0;
  virtual bool SetTop(const QString& object, int twips) = 0;
  // The object's left edge in twips from the section's left, as it stands now; setting it moves
  // the object for this formatting of the section only.
  virtual std::optional<int> Left(const QString& object) = 0;
  virtual bool SetLeft(const QString& object, int twips) = 0;
  // Height of a section (this one by default) from now on; refused when negative.
  virtual bool BolumYuksekligi(int twips) = 0;
  virtual bool BolumYuksekligi(const QString& section, int twips) = 0;
  virtual bool Suppress(const QString& object, bool hidden = true) = 0;
  // Shows the picture loaded from `file` in a picture object; false (picture kept) when the
  // file does not load.
  virtual bool FormattedPicture(const QString& pictureObject, const QString& file) = 0;
};

using FormatHook = std::function<void(FormatContext&)>;

// Hooks that every report of a definition gets when it is created (keyed by the definition's
// name, ASCII case ignored). Feature code registers them once at start-up.
void RegisterFormatHook(const QString& definition, const QString& section, FormatHook hook);

class Report {
 public:
  // Creates a report of the definition in `path` (a file or ":/..." resource); nullptr and the
  // reason in `status` when the definition cannot be read or one of its formulas does not parse.
  static std::unique_ptr<Report> Load(const QString& path, db::Status* status = nullptr);
  static std::unique_ptr<Report> FromDefinition(std::shared_ptr<const ReportDefinition> definition,
                                                db::Status* status = nullptr);
  ~Report();
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  const ReportDefinition& Definition() const { return *def_; }

  // --- Data ---------------------------------------------------------------------------------
  // Report table `table` (1..6) reads a snapshot of the recordset's rows in its index order,
  // taken now. Fails when the definition has no such table.
  db::Status RaporTablosunaBagla(db::Recordset& recordset, int table = 1);
  db::Status BindSnapshot(TableSnapshot snapshot, int table = 1);
  // The report of a subreport object, owned by this report; nullptr when there is none.
  Report* AltRaporuAc(const QString& subreportObject);
  // Drops whatever an earlier formatting computed; the tables just bound are used.
  void VeriyiTazele();
  // Reads and selects the records and computes the summaries now (otherwise done on demand).
  void KayitlariOku();

  // --- Texts, selection, page -----------------------------------------------------------------
  db::Status SetText(const QString& textObject, const QString& text);
  // Only records for which the formula is true print; "" prints all. A formula that does not
  // parse is refused with the parser's message and the previous selection stays.
  db::Status KayitSecimFormulu(const QString& formula);
  const QString& KayitSecimFormulu() const { return selectionText_; }
  db::Status UstKenarBoslugu(int twips);

  // --- Parameters ---------------------------------------------------------------------------
  // Value of a parameter (text); fails when the definition does not declare it.
  db::Status SetParameter(const QString& name, const QString& value);
  // Declared parameters that no call set and no subreport link feeds, in declaration order.
  std::vector<ParameterDef> UnsetParameters() const;

  // --- Hooks --------------------------------------------------------------------------------
  // Runs `hook` each time the section is formatted (per record for details), before it
  // prints. A section the definition lacks gets no hook.
  void OnFormat(const QString& section, FormatHook hook);

  // --- Output -------------------------------------------------------------------------------
  // Formats the whole report afresh from the designed geometry.
  ReportLayout Format();
  // Selected records of the last first pass (runs it when needed).
  int SelectedCount();

  // For code in this layer.
  struct Impl;
  Impl* impl() const { return impl_.get(); }

 private:
  Report();
  std::shared_ptr<const ReportDefinition> def_;
  QString selectionText_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace report

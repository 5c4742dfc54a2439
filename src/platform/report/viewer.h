#pragma once
// The report viewer `CRViewer1`: shows a report page by page, zooms, prints (A4 unless the
// report says otherwise) and exports PDF. Its toolbar controls carry their own names:
// IlkSayfa, OncekiSayfa, SonrakiSayfa, SonSayfa, SayfaBilgisi, Yakinlik, Yazdir, PdfAktar.
#include <QWidget>

#include "platform/db/status.h"
#include "platform/report/layout.h"

class QComboBox;
class QLabel;
class QPrinter;
class QScrollArea;

namespace report {

class Report;
class PageView;

// The message when a PDF file cannot be written at `path`: the file, `reason` (ExportPdf's
// message) on its own line, what stayed there and what to do.
QString PdfYazilamadiMesaji(const QString& path, const QString& reason);

class ReportViewer : public QWidget {
  Q_OBJECT
 public:
  explicit ReportViewer(QWidget* parent = nullptr);
  ~ReportViewer() override;

  // The report to show; not owned, it must outlive the viewer or be replaced first.
  void RaporKaynagi(Report* report);
  Report* RaporKaynagi() const { return report_; }
  // Asks once for every parameter no call has set (prompt and default of the definition,
  // through the dialogs service; a cancelled prompt keeps the default), formats the report
  // and shows its first page. Without a report it shows an empty viewer.
  void RaporuGoster();

  const ReportLayout& Layout() const { return layout_; }
  int PageCount() const { return layout_.PageCount(); }
  int CurrentPage() const { return page_; }  // from 1; 0 when nothing is shown
  void ShowPage(int page);                   // clamped to the pages there are
  void NextPage() { ShowPage(page_ + 1); }
  void PreviousPage() { ShowPage(page_ - 1); }
  int Zoom() const { return zoom_; }  // percent
  void SetZoom(int percent);          // 25..400

  // PDF of the shown report. Fails when nothing is shown or the file cannot be written.
  db::Status ExportPdf(const QString& path);
  db::Status Print(QPrinter& printer);

 private:
  void AskPdfFile();
  void AskPrinter();
  void Refresh();

  Report* report_ = nullptr;
  ReportLayout layout_;
  int page_ = 0;
  int zoom_ = 100;
  PageView* view_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QLabel* pageLabel_ = nullptr;
  QComboBox* zoomBox_ = nullptr;
};

}  // namespace report

/*
 * Shows a formatted report one page at a time and sends the same stored layout to the screen, a
 * PDF file or a printer. RaporKaynagi only sets the report and empties the view; RaporuGoster then
 * asks for unset parameters, formats the report and keeps the result in layout_. Painting, paging
 * and output read that copy, so a later change to the report shows only after the next
 * RaporuGoster. Page numbers start at 1, and a page_ of 0 means nothing is shown, which the output
 * methods test first.
 */
#include "platform/report/viewer.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/report/render.h"
#include "platform/report/report.h"
#include "platform/ui/dialogs.h"

namespace report {

// One page at the viewer's zoom, on a grey desk.
class PageView : public QWidget {
 public:
  explicit PageView(ReportViewer& viewer) : QWidget(nullptr), viewer_(viewer) {
    setObjectName("Sayfa");
  }
  // Pixels per twip, with 1440 twips to the inch. At 100 percent and 96 dpi this is 96 / 1440, so
  // a page 11906 twips wide takes 793 pixels.
  double Scale() const { return viewer_.Zoom() / 100.0 * logicalDpiX() / 1440.0; }
  void Resize() {
    const auto& l = viewer_.Layout();
    // The extra 20 pixels are the 10 of desk on each side that paintEvent leaves by its translate.
    resize(int(l.pageWidth * Scale()) + 20, int(l.pageHeight * Scale()) + 20);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(128, 128, 128));
    if (viewer_.CurrentPage() <= 0) return;
    const auto& l = viewer_.Layout();
    // The margin and the white sheet are drawn in pixels, before p.scale; after it they would grow
    // with the zoom and no longer match the size set in Resize.
    p.translate(10, 10);
    p.fillRect(QRect(0, 0, int(l.pageWidth * Scale()), int(l.pageHeight * Scale())), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(Scale(), Scale());
    PaintPage(p, l, viewer_.CurrentPage() - 1);
  }

 private:
  ReportViewer& viewer_;
};

namespace {
QToolButton* Button(QWidget* parent, const char* name, const QString& text, const QString& tip) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QLatin1String(name));
  b->setText(text);
  b->setToolTip(tip);
  return b;
}
}  // namespace

ReportViewer::ReportViewer(QWidget* parent) : QWidget(parent) {
  setObjectName("CRViewer1");
  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(2, 2, 2, 2);
  auto* first = Button(this, "IlkSayfa", "|<", "İlk sayfa");
  auto* previous = Button(this, "OncekiSayfa", "<", "Önceki sayfa");
  auto* next = Button(this, "SonrakiSayfa", ">", "Sonraki sayfa");
  auto* last = Button(this, "SonSayfa", ">|", "Son sayfa");
  pageLabel_ = new QLabel(this);
  pageLabel_->setObjectName("SayfaBilgisi");
  zoomBox_ = new QComboBox(this);
  zoomBox_->setObjectName("Yakinlik");
  // arg replaces the %1 and leaves the first percent sign, so 50 shows as %50. The plain number
  // travels as item data, which SetZoom and the combo handler use.
  for (int z : {50, 75, 100, 125, 150, 200}) zoomBox_->addItem(QString("%%1").arg(z), z);
  // Entry 2 is 100, the value zoom_ starts with; keep the two in step when the list changes.
  zoomBox_->setCurrentIndex(2);
  auto* print = Button(this, "Yazdir", "Yazdır", "Yazdır");
  auto* pdf = Button(this, "PdfAktar", "PDF", "PDF olarak kaydet");
  for (QWidget* w : std::initializer_list<QWidget*>{first, previous, pageLabel_, next, last,
                                                    zoomBox_, print, pdf}) {
    bar->addWidget(w);
  }
  bar->addStretch();
  view_ = new PageView(*this);
  scroll_ = new QScrollArea(this);
  // The scroll area takes ownership of the page view, which was created without a parent. It does
  // not resize the view by itself, hence the Resize call in Refresh.
  scroll_->setWidget(view_);
  scroll_->setAlignment(Qt::AlignHCenter);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addLayout(bar);
  layout->addWidget(scroll_);
  connect(first, &QToolButton::clicked, this, [this] { ShowPage(1); });
  connect(previous, &QToolButton::clicked, this, [this] { PreviousPage(); });
  connect(next, &QToolButton::clicked, this, [this] { NextPage(); });
  connect(last, &QToolButton::clicked, this, [this] { ShowPage(PageCount()); });
  // activated comes only from a choice by the user, so the setCurrentIndex call inside SetZoom
  // does not call back into it.
  connect(zoomBox_, &QComboBox::activated, this,
          [this](int i) { SetZoom(zoomBox_->itemData(i).toInt()); });
  connect(print, &QToolButton::clicked, this, [this] { AskPrinter(); });
  connect(pdf, &QToolButton::clicked, this, [this] { AskPdfFile(); });
  // Must stay after the label and the page view are created, since Refresh uses both.
  Refresh();
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::RaporKaynagi(Report* report) {
  report_ = report;
  layout_ = ReportLayout();
  page_ = 0;
  Refresh();
}

void ReportViewer::RaporuGoster() {
  if (!report_) {
    layout_ = ReportLayout();
    page_ = 0;
    Refresh();
    return;
  }
  // The list is a copy taken before the first prompt, so setting parameters inside the loop does
  // not disturb the iteration.
  for (const ParameterDef& p : report_->UnsetParameters()) {
    std::optional<QString> value =
        ui::Dialogs().Input(this, p.prompt, ui::ProgramTitle(), p.defaultValue);
    report_->SetParameter(p.name, value ? *value : p.defaultValue);
  }
  layout_ = report_->Format();
  page_ = layout_.PageCount() > 0 ? 1 : 0;
  Refresh();
}

void ReportViewer::ShowPage(int page) {
  if (layout_.PageCount() == 0) return;
  // clamp needs an upper bound of at least 1, which the test above ensures. It also lets
  // PreviousPage on page 1 pass 0 and stay there.
  page_ = std::clamp(page, 1, layout_.PageCount());
  Refresh();
}

void ReportViewer::SetZoom(int percent) {
  zoom_ = std::clamp(percent, 25, 400);
  // A zoom outside the list, such as 110, finds no entry: it still applies, and the box keeps its
  // last choice.
  const int index = zoomBox_->findData(zoom_);
  if (index >= 0) zoomBox_->setCurrentIndex(index);
  Refresh();
}

void ReportViewer::Refresh() {
  pageLabel_->setText(QString("%1 / %2").arg(page_).arg(layout_.PageCount()));
  view_->Resize();
  view_->update();
}

QString PdfYazilamadiMesaji(const QString& path, const QString& reason) {
  // What stayed is read off the disk: only a whole PDF ever takes the name.
  const QString kalan = QFileInfo(path).isFile()
                            ? QStringLiteral("Önceki dosya değiştirilmedi.")
                            : QStringLiteral("Bu adla bir dosya oluşturulmadı.");
  return "PDF dosyası yazılamadı: " + path + ui::SatirSonu + reason + ui::SatirSonu + kalan +
         ui::SatirSonu +
         QStringLiteral("Dosyayı başka bir yere kaydedin ya da sorunu giderip yeniden deneyin.");
}

db::Status ReportViewer::ExportPdf(const QString& path) {
  if (page_ == 0) return db::Status::Error("no report is shown");
  // The qualification is needed: inside the class the plain name finds this one-argument member
  // and hides the free function.
  return report::ExportPdf(layout_, path);
}

db::Status ReportViewer::Print(QPrinter& printer) {
  if (page_ == 0) return db::Status::Error("no report is shown");
  return PrintLayout(layout_, printer);
}

void ReportViewer::AskPdfFile() {
  if (page_ == 0) return;
  QString path = ui::Dialogs().SaveFile(this, "PDF Olarak Kaydet", QString(),
                                        {{"PDF Dosyaları", "*.pdf"}}, "pdf");
  if (path.isEmpty()) return;
  if (const db::Status s = ExportPdf(path); !s)
    ui::Mesaj(this, PdfYazilamadiMesaji(path, s.message()), ui::Icon::Warning);
}

void ReportViewer::AskPrinter() {
  if (page_ == 0) return;
  QPrinter printer(QPrinter::HighResolution);
  // Set before the dialog is built on this printer, so that it starts from the report's own paper
  // and orientation.
  printer.setPageLayout(
      QPageLayout(PaperOf(layout_), OrientationOf(layout_), QMarginsF(0, 0, 0, 0)));
  // The queue and a PDF printer name the job after the report window.
  printer.setDocName(window()->windowTitle());
  QPrintDialog dialog(&printer, this);
  dialog.setMinMax(1, layout_.PageCount());
  if (dialog.exec() != QDialog::Accepted) return;
  // Both stay 0 unless the user picked a page range in the dialog.
  int from = 0, to = 0;
  if (printer.printRange() == QPrinter::PageRange) {
    from = printer.fromPage();
    to = printer.toPage();
  }
  if (!PrintLayout(layout_, printer, from, to).ok())
    ui::Mesaj(this, "Rapor yazdırılamadı.", ui::Icon::Warning);
}

}  // namespace report

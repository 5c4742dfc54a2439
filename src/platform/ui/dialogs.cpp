#include "platform/ui/dialogs.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <algorithm>

#include "platform/ui/window_position.h"

namespace ui {
namespace {

QMessageBox::Icon ToQt(Icon icon) {
  switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::None: break;
  }
  return QMessageBox::NoIcon;
}

QString TitleOr(const QString& title) { return title.isEmpty() ? ProgramTitle() : title; }

// A box is centred on its owner; one asked for without an owner, or for a window not shown yet
// (a report viewer asks for its parameters before it opens), belongs to the window in use, not
// to the corner of the screen.
QWidget* Owner(QWidget* parent) {
  if (parent && parent->window()->isVisible()) return parent;
  if (QWidget* active = QApplication::activeWindow()) return active;
  if (QWidget* main = MainWindow()) return main;
  return parent;
}

// How wide a window must be for a window manager to show its whole title beside the title bar's
// icon and buttons.
int TitleWidth(const QWidget& window) {
  QFont titleFont = window.font();
  titleFont.setBold(true);
  constexpr int kTitleBarButtons = 140;  // icon, minimise, maximise, close, and their margins
  return QFontMetrics(titleFont).horizontalAdvance(window.windowTitle()) + kTitleBarButtons;
}

// A message box sizes itself to its text when it is shown, and a short text ("Kayıt yapıldı")
// leaves it narrower than its title: the window manager then cuts the title ("Sınav...dirme").
// A row as wide as the title under the buttons keeps it from that. Placed once it has its size.
void FitTitle(QMessageBox& box) {
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(TitleWidth(box), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  CentreOnOwner(&box);
}

// An input box as wide as its title and its prompt, centred on its owner.
void FitAndCentre(QInputDialog& dialog) {
  dialog.adjustSize();
  constexpr int kMargins = 48;
  const int title = TitleWidth(dialog);
  const int prompt =
      QFontMetrics(dialog.font()).boundingRect(QRect(), Qt::TextExpandTabs, dialog.labelText()).width() + kMargins;
  dialog.resize(std::max({dialog.width(), title, prompt, 320}), dialog.height());
  CentreOnOwner(&dialog);
}

// Qt's own file dialog, so that the folder rule below holds on every desktop. An open dialog
// takes a typed name of a missing file (the callers answer that with their own message), but
// never one in a missing folder.
// Icons and type names from the name alone. Qt's own provider sniffs each listed file's content
// to find its type; opening and closing a database's own files behind SQLite's back drops
// SQLite's POSIX locks on them (closing any descriptor of a file does), and a second process
// could then write the shared index under a running evaluation.
class NameOnlyIconProvider : public QAbstractFileIconProvider {
 public:
  QIcon icon(IconType type) const override { return QAbstractFileIconProvider::icon(type); }
  QIcon icon(const QFileInfo& info) const override {
    return QAbstractFileIconProvider::icon(info.isDir() ? Folder : File);
  }
  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return QStringLiteral("Klasör");
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? QStringLiteral("Dosya") : suffix.toUpper() + QStringLiteral(" Dosyası");
  }
};

// Qt's file model writes sizes and dates in the system's locale, which on a desktop set up in
// English gives "15 Dec 2026 20:03:41"; the list shows them the Turkish way instead.
class TurkishFileColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  static constexpr int kSize = 1, kDate = 3;

  QVariant data(const QModelIndex& index, int role) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || (index.column() != kSize && index.column() != kDate))
      return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    if (index.column() == kDate)
      return turkish.toString(files->lastModified(source), QStringLiteral("dd.MM.yyyy HH:mm"));
    if (files->isDir(source)) return QString();
    return turkish.formattedDataSize(files->size(source), 1, QLocale::DataSizeTraditionalFormat);
  }
};

class FileDialog : public QFileDialog {
 public:
  FileDialog(QWidget* parent, const QString& title, const QString& start,
             const std::vector<FileFilter>& filters, bool save)
      : QFileDialog(parent, title) {
    setOption(QFileDialog::DontUseNativeDialog);
    // One provider for the program's life: the model's gatherer thread may still ask it while
    // the dialog is being destroyed.
    static NameOnlyIconProvider icons;
    setIconProvider(&icons);
    setProxyModel(new TurkishFileColumns(this));
    setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setOption(QFileDialog::DontConfirmOverwrite);  // asked below, in Turkish
    setFileMode(QFileDialog::AnyFile);
    setLabelText(QFileDialog::LookIn, QStringLiteral("Konum:"));
    setLabelText(QFileDialog::FileName, QStringLiteral("Dosya adı:"));
    setLabelText(QFileDialog::FileType, QStringLiteral("Dosya türü:"));
    setLabelText(QFileDialog::Accept, save ? QStringLiteral("Kaydet") : QStringLiteral("Aç"));
    setLabelText(QFileDialog::Reject, QStringLiteral("İptal"));
    QStringList names;
    for (const FileFilter& f : filters) names << QStringLiteral("%1 (%2)").arg(f.label, f.pattern);
    if (!names.isEmpty()) {
      setNameFilters(names);
      selectNameFilter(names.first());
    }
    if (!start.isEmpty()) {
      const QFileInfo info(start);
      setDirectory(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
      // A save names the file it offers; "Kaydet" then takes it as it stands.
      if (save && !info.isDir()) selectFile(info.fileName());
    }
    // Size, type and date as wide as their longest entry or heading; the name takes the rest.
    if (auto* view = findChild<QTreeView*>(QStringLiteral("treeView"))) {
      QHeaderView* header = view->header();
      header->setStretchLastSection(false);
      header->setSectionResizeMode(0, QHeaderView::Stretch);
      for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    resize(std::max(width(), 760), std::max(height(), 440));
    // Over a window near the screen's edge Qt's own place leaves an edge of it off the screen.
    CentreOnOwner(this);
  }

  void accept() override {
    const QStringList files = selectedFiles();
    if (!files.isEmpty()) {
      const QFileInfo info(files.first());
      if (!info.isDir() && !QFileInfo(info.absolutePath()).isDir()) {
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        QStringLiteral("%1\nKlasör bulunamadı.")
                            .arg(QDir::toNativeSeparators(info.absolutePath())),
                        QMessageBox::Ok, this);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
        FitTitle(box);
        box.exec();
        return;
      }
      if (acceptMode() == QFileDialog::AcceptSave && info.exists() && !info.isDir()) {
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        QStringLiteral("%1 zaten var.\nÜzerine yazılsın mı?")
                            .arg(QDir::toNativeSeparators(info.absoluteFilePath())),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Evet"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Hayır"));
        box.setDefaultButton(QMessageBox::No);
        FitTitle(box);
        if (box.exec() != QMessageBox::Yes) return;
      }
    }
    QFileDialog::accept();
  }
};

}  // namespace

std::unique_ptr<QFileDialog> NewFileDialog(QWidget* parent, const QString& title, const QString& start,
                                           const std::vector<FileFilter>& filters, bool save) {
  return std::make_unique<FileDialog>(parent, title, start, filters, save);
}

namespace {

class QtDialogs : public DialogService {
 public:
  void Message(QWidget* parent, const QString& text, const QString& title, Icon icon) override {
    QMessageBox box(ToQt(icon), TitleOr(title), text, QMessageBox::Ok, Owner(parent));
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
    FitTitle(box);
    box.exec();
  }

  Answer Ask(QWidget* parent, const QString& text, const QString& title, bool withCancel,
             Answer defaultAnswer) override {
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel) buttons |= QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, TitleOr(title), text, buttons, Owner(parent));
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Evet"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Hayır"));
    if (withCancel) box.button(QMessageBox::Cancel)->setText(QStringLiteral("İptal"));
    box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::No);
    switch (defaultAnswer) {
      case Answer::No: box.setDefaultButton(QMessageBox::No); break;
      case Answer::Cancel:
        box.setDefaultButton(withCancel ? QMessageBox::Cancel : QMessageBox::No);
        break;
      default: box.setDefaultButton(QMessageBox::Yes); break;
    }
    FitTitle(box);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == box.button(QMessageBox::Yes)) return Answer::Yes;
    if (withCancel && clicked != box.button(QMessageBox::No)) return Answer::Cancel;
    return Answer::No;
  }

  Answer AskOkCancel(QWidget* parent, const QString& text, const QString& title) override {
    QMessageBox box(QMessageBox::Question, TitleOr(title), text,
                    QMessageBox::Ok | QMessageBox::Cancel, Owner(parent));
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("İptal"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    FitTitle(box);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Ok) ? Answer::Ok : Answer::Cancel;
  }

  std::optional<QString> Input(QWidget* parent, const QString& prompt, const QString& title,
                               const QString& defaultText) override {
    QInputDialog dialog(Owner(parent));
    dialog.setWindowTitle(TitleOr(title));
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(QStringLiteral("Tamam"));
    dialog.setCancelButtonText(QStringLiteral("İptal"));
    FitAndCentre(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
  }

  QString OpenFile(QWidget* parent, const QString& title, const QString& start,
                   const std::vector<FileFilter>& filters) override {
    return Run(*NewFileDialog(Owner(parent), title, start, filters, false));
  }

  QString SaveFile(QWidget* parent, const QString& title, const QString& start,
                   const std::vector<FileFilter>& filters, const QString& defaultSuffix) override {
    std::unique_ptr<QFileDialog> dialog = NewFileDialog(Owner(parent), title, start, filters, true);
    QString suffix = defaultSuffix;
    while (suffix.startsWith(u'.')) suffix.remove(0, 1);
    dialog->setDefaultSuffix(suffix);
    return Run(*dialog);
  }

 private:
  static QString Run(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) return QString();
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : QDir::toNativeSeparators(files.first());
  }
};

QtDialogs& BuiltIn() {
  static QtDialogs service;
  return service;
}

std::unique_ptr<DialogService>& Installed() {
  static std::unique_ptr<DialogService> installed;
  return installed;
}

}  // namespace

DialogService& Dialogs() {
  if (auto& installed = Installed()) return *installed;
  return BuiltIn();
}

std::unique_ptr<DialogService> InstallDialogs(std::unique_ptr<DialogService> service) {
  std::unique_ptr<DialogService> previous = std::move(Installed());
  Installed() = std::move(service);
  return previous;
}

QString ProgramTitle() { return QStringLiteral("Sınav Değerlendirme"); }

void Mesaj(QWidget* parent, const QString& text, Icon icon) {
  Dialogs().Message(parent, text, ProgramTitle(), icon);
}

bool EvetMi(QWidget* parent, const QString& text) {
  return Dialogs().Ask(parent, text, ProgramTitle(), false, Answer::Yes) == Answer::Yes;
}

}  // namespace ui

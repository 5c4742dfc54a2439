#pragma once
// Every message box, question, input box and file dialog of the program goes through this
// service. The Qt implementation shows real dialogs; tests install ScriptedDialogs.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QFileDialog;
class QWidget;

namespace ui {

enum class Answer { Ok, Yes, No, Cancel };
enum class Icon { None, Information, Warning, Critical, Question };

struct FileFilter {
  QString label;    // "Veri Dosyaları"
  QString pattern;  // "*.dat"
};

class DialogService {
 public:
  virtual ~DialogService() = default;
  // A message with an OK button ("Tamam"). An empty `title` shows ProgramTitle().
  virtual void Message(QWidget* parent, const QString& text, const QString& title, Icon icon) = 0;
  // Yes/No; Yes/No/Cancel when `withCancel` ("Evet", "Hayır", "İptal"). `defaultAnswer` is the
  // focused button. Escape gives Cancel, or No without a Cancel button.
  virtual Answer Ask(QWidget* parent, const QString& text, const QString& title, bool withCancel,
                     Answer defaultAnswer) = 0;
  // OK/Cancel question, for texts that name those buttons; Answer::Ok or Answer::Cancel.
  virtual Answer AskOkCancel(QWidget* parent, const QString& text, const QString& title) = 0;
  // Input box; nullopt when cancelled.
  virtual std::optional<QString> Input(QWidget* parent, const QString& prompt, const QString& title,
                                       const QString& defaultText) = 0;
  // Open dialog: full path, or "" on cancel. `start` is a folder or a file whose folder to start
  // in ("" lets the dialog choose). The first filter is preselected. The chosen folder must exist;
  // the file need not.
  virtual QString OpenFile(QWidget* parent, const QString& title, const QString& start,
                           const std::vector<FileFilter>& filters) = 0;
  // Save dialog: full path, or "" on cancel; `defaultSuffix` ("xls" or ".xls") is appended to a
  // bare name. `start` is a folder, or a file whose folder opens with its name offered. Choosing
  // an existing file asks before it is replaced.
  virtual QString SaveFile(QWidget* parent, const QString& title, const QString& start,
                           const std::vector<FileFilter>& filters, const QString& defaultSuffix) = 0;
};

// The service in use; the Qt one unless another was installed.
DialogService& Dialogs();
// Installs a service and returns the previous one (nullptr for the built-in Qt one).
std::unique_ptr<DialogService> InstallDialogs(std::unique_ptr<DialogService> service);

// What joins the lines of a message: Qt's boxes break on a line feed.
inline const QString SatirSonu = QStringLiteral("\n");

// The title every message of the program carries.
// The open or save dialog the built-in service runs, Turkish, not yet shown; the caller owns it.
// It never opens the files it lists (see dialogs.cpp), so it cannot disturb a database's locks.
std::unique_ptr<QFileDialog> NewFileDialog(QWidget* parent, const QString& title, const QString& start,
                                           const std::vector<FileFilter>& filters, bool save);

QString ProgramTitle();

// Short forms for the windows.
void Mesaj(QWidget* parent, const QString& text, Icon icon = Icon::None);
bool EvetMi(QWidget* parent, const QString& text);  // Yes/No, Yes focused; true for Yes

}  // namespace ui

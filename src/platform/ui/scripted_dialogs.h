#pragma once
// A dialog service for tests: answers each prompt from a script, in order, and records every
// prompt's text. A prompt with no scripted answer left is recorded and answered with the
// neutral choice (OK, No or Cancel, "" from file dialogs, nullopt from input boxes). Messages take
// no scripted answer; questions take the Answer queue, input boxes and file dialogs the Text
// queue. Cancel scripted for a Yes/No question comes back as No, as the real box gives it.
#include <deque>

#include "platform/ui/dialogs.h"

namespace ui {

struct Prompt {
  enum class Kind { Message, Ask, Input, OpenFile, SaveFile } kind = Kind::Message;
  QString text;   // message or prompt text; for file dialogs the title
  QString title;
  QString start;  // file dialogs: the start folder or file passed in
  std::vector<FileFilter> filters;
  QString defaultText;  // input boxes: the text offered; save dialogs: the default suffix
  Icon icon = Icon::None;                       // messages
  bool withCancel = false;                      // questions
  ui::Answer defaultAnswer = ui::Answer::Yes;   // questions
};

class ScriptedDialogs : public DialogService {
 public:
  // Script the next answers.
  ScriptedDialogs& Answer(ui::Answer answer);
  ScriptedDialogs& Text(std::optional<QString> text);  // input boxes and file dialogs
  // Recorded prompts, oldest first.
  const std::vector<Prompt>& prompts() const { return prompts_; }
  QStringList messages() const;  // texts of Message prompts only
  void clear() { prompts_.clear(); }
  int pendingAnswers() const { return int(answers_.size() + texts_.size()); }

  void Message(QWidget* parent, const QString& text, const QString& title, Icon icon) override;
  ui::Answer Ask(QWidget* parent, const QString& text, const QString& title, bool withCancel,
                 ui::Answer defaultAnswer) override;
  // Takes the next scripted answer too; Yes counts as Ok and No as Cancel.
  ui::Answer AskOkCancel(QWidget* parent, const QString& text, const QString& title) override;
  std::optional<QString> Input(QWidget* parent, const QString& prompt, const QString& title,
                               const QString& defaultText) override;
  QString OpenFile(QWidget* parent, const QString& title, const QString& start,
                   const std::vector<FileFilter>& filters) override;
  QString SaveFile(QWidget* parent, const QString& title, const QString& start,
                   const std::vector<FileFilter>& filters, const QString& defaultSuffix) override;

 private:
  std::deque<ui::Answer> answers_;
  std::deque<std::optional<QString>> texts_;
  std::vector<Prompt> prompts_;
};

// Installs a ScriptedDialogs for the life of this object and restores the previous service after.
class ScopedScriptedDialogs {
 public:
  ScopedScriptedDialogs();
  ~ScopedScriptedDialogs();
  ScriptedDialogs& operator*() { return *service_; }
  ScriptedDialogs* operator->() { return service_; }

 private:
  ScriptedDialogs* service_;
  std::unique_ptr<DialogService> previous_;
};

}  // namespace ui

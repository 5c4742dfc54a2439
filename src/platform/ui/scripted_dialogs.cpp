/*
 * Answers dialog calls from queues filled in advance instead of showing windows, and records each
 * call as a Prompt that can be inspected later. Questions take from the front of answers_, while
 * text input and both file pickers share texts_, so entries must be queued in the order the calls
 * will come. An empty queue gives the declining result rather than waiting. The scoped class
 * installs such a service and puts the previous one back when it ends.
 */
#include "platform/ui/scripted_dialogs.h"

namespace ui {
namespace {

Prompt MakePrompt(Prompt::Kind kind, const QString& text, const QString& title,
                  const QString& start = QString(), const std::vector<FileFilter>& filters = {}) {
  Prompt p;
  p.kind = kind;
  p.text = text;
  p.title = title;
  p.start = start;
  p.filters = filters;
  return p;
}

}  // namespace

ScriptedDialogs& ScriptedDialogs::Answer(ui::Answer answer) {
  answers_.push_back(answer);
  return *this;
}

// A nullopt entry stands for a cancelled dialog; an empty string is an entered, empty text.
ScriptedDialogs& ScriptedDialogs::Text(std::optional<QString> text) {
  texts_.push_back(std::move(text));
  return *this;
}

// Holds only plain messages, in call order; the texts of questions are left out.
QStringList ScriptedDialogs::messages() const {
  QStringList result;
  for (const Prompt& p : prompts_)
    if (p.kind == Prompt::Kind::Message) result << p.text;
  return result;
}

void ScriptedDialogs::Message(QWidget*, const QString& text, const QString& title, Icon icon) {
  Prompt p = MakePrompt(Prompt::Kind::Message, text, title);
  p.icon = icon;
  prompts_.push_back(std::move(p));
}

ui::Answer ScriptedDialogs::Ask(QWidget*, const QString& text, const QString& title,
                                bool withCancel, ui::Answer defaultAnswer) {
  Prompt p = MakePrompt(Prompt::Kind::Ask, text, title);
  p.withCancel = withCancel;
  p.defaultAnswer = defaultAnswer;
  prompts_.push_back(std::move(p));
  // The default answer is recorded in the prompt but not given: with nothing queued the result is
  // Cancel, or No where Cancel is not offered.
  ui::Answer answer = withCancel ? ui::Answer::Cancel : ui::Answer::No;
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  // A queued Cancel becomes No when the question has no Cancel button.
  if (!withCancel && answer == ui::Answer::Cancel) answer = ui::Answer::No;
  return answer;
}

// Recorded as an Ask prompt and fed from the same queue as Ask. Yes counts as Ok; No, Cancel and
// an empty queue all give Cancel.
ui::Answer ScriptedDialogs::AskOkCancel(QWidget*, const QString& text, const QString& title) {
  Prompt p = MakePrompt(Prompt::Kind::Ask, text, title);
  p.withCancel = true;
  p.defaultAnswer = ui::Answer::Ok;
  prompts_.push_back(std::move(p));
  ui::Answer answer = ui::Answer::Cancel;
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  return answer == ui::Answer::Ok || answer == ui::Answer::Yes ? ui::Answer::Ok : ui::Answer::Cancel;
}

std::optional<QString> ScriptedDialogs::Input(QWidget*, const QString& prompt,
                                              const QString& title, const QString& defaultText) {
  Prompt p = MakePrompt(Prompt::Kind::Input, prompt, title);
  p.defaultText = defaultText;
  prompts_.push_back(std::move(p));
  if (texts_.empty()) return std::nullopt;
  // Read before the entry is popped, so that a cancelled input stays distinct from an empty text.
  const bool given = texts_.front().has_value();
  const QString text = texts_.front().value_or(QString());
  texts_.pop_front();
  if (!given) return std::nullopt;
  return text;
}

QString ScriptedDialogs::OpenFile(QWidget*, const QString& title, const QString& start,
                                  const std::vector<FileFilter>& filters) {
  prompts_.push_back(MakePrompt(Prompt::Kind::OpenFile, title, title, start, filters));
  if (texts_.empty()) return QString();
  // A queued nullopt and an empty queue both come back as an empty path.
  const QString text = texts_.front().value_or(QString());
  texts_.pop_front();
  return text;
}

QString ScriptedDialogs::SaveFile(QWidget*, const QString& title, const QString& start,
                                  const std::vector<FileFilter>& filters,
                                  const QString& defaultSuffix) {
  Prompt p = MakePrompt(Prompt::Kind::SaveFile, title, title, start, filters);
  // The suffix is only recorded, in defaultText; the queued path is returned without it being
  // added.
  p.defaultText = defaultSuffix;
  prompts_.push_back(std::move(p));
  if (texts_.empty()) return QString();
  const QString text = texts_.front().value_or(QString());
  texts_.pop_front();
  return text;
}

ScopedScriptedDialogs::ScopedScriptedDialogs() {
  auto service = std::make_unique<ScriptedDialogs>();
  // The raw pointer is taken before ownership moves to InstallDialogs.
  service_ = service.get();
  previous_ = InstallDialogs(std::move(service));
}

// Nested scopes must end in reverse order, or an outer service would be put back too early.
ScopedScriptedDialogs::~ScopedScriptedDialogs() { InstallDialogs(std::move(previous_)); }

}  // namespace ui

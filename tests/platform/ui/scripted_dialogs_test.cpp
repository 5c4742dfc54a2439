/*
 * Checks the dialog service that stands in for real boxes: prompts raised through ui::Mesaj,
 * ui::EvetMi or ui::Dialogs() take their replies from a script and are kept as records. The first
 * test follows scripted replies into the recorded prompts, the second starts with an empty script,
 * and the third nests two scopes. ui::Dialogs() returns a scope's service until that scope ends,
 * so replies must be queued before the call that uses them.
 */
#include "platform/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

using ui::Answer;
using ui::Prompt;

TEST(ScriptedDialogs, AnswersInOrderAndRecordsEveryPrompt) {
  ui::ScopedScriptedDialogs dialogs;
  // The No goes to EvetMi and the Yes to the Ask after it; "12" and the nullopt, a cancelled box,
  // go to the two Input calls.
  dialogs->Answer(Answer::No).Answer(Answer::Yes).Text(QStringLiteral("12")).Text(std::nullopt);

  ui::Mesaj(nullptr, QStringLiteral("Kayıt bulunamadı"), ui::Icon::Warning);
  EXPECT_FALSE(ui::EvetMi(nullptr, QStringLiteral("Silinsin mi?")));
  EXPECT_EQ(ui::Dialogs().Ask(nullptr, QStringLiteral("Devam?"), QStringLiteral("T"), true,
                              Answer::Cancel),
            Answer::Yes);
  EXPECT_EQ(ui::Dialogs().Input(nullptr, QStringLiteral("Sınav no"), QString(), QStringLiteral("1")),
            QStringLiteral("12"));
  EXPECT_EQ(ui::Dialogs().Input(nullptr, QStringLiteral("Sınav no"), QString(), QString()),
            std::nullopt);
  EXPECT_EQ(dialogs->pendingAnswers(), 0);

  const std::vector<Prompt>& p = dialogs->prompts();
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(p[0].kind, Prompt::Kind::Message);
  EXPECT_EQ(p[0].text, QStringLiteral("Kayıt bulunamadı"));
  EXPECT_EQ(p[0].title, ui::ProgramTitle());
  EXPECT_EQ(p[0].icon, ui::Icon::Warning);
  EXPECT_EQ(p[1].kind, Prompt::Kind::Ask);
  EXPECT_EQ(p[1].title, QStringLiteral("Sınav Değerlendirme"));
  EXPECT_FALSE(p[1].withCancel);
  EXPECT_TRUE(p[2].withCancel);
  EXPECT_EQ(p[2].defaultAnswer, Answer::Cancel);
  EXPECT_EQ(p[3].kind, Prompt::Kind::Input);
  EXPECT_EQ(p[3].defaultText, QStringLiteral("1"));
  EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Kayıt bulunamadı")});
}

TEST(ScriptedDialogs, UnscriptedPromptsGetTheNeutralChoice) {
  ui::ScopedScriptedDialogs dialogs;
  auto& d = ui::Dialogs();
  // The default Yes is passed to show that an unscripted Ask does not fall back on it.
  EXPECT_EQ(d.Ask(nullptr, "a", "", false, Answer::Yes), Answer::No);
  EXPECT_EQ(d.Ask(nullptr, "b", "", true, Answer::Yes), Answer::Cancel);
  EXPECT_EQ(d.Input(nullptr, "c", "", "x"), std::nullopt);
  EXPECT_EQ(d.OpenFile(nullptr, "d", "", {}), QString());
  EXPECT_EQ(d.SaveFile(nullptr, "e", "", {}, "xls"), QString());
  EXPECT_EQ(dialogs->prompts().size(), 5u);
  // A Yes/No box has no Cancel to give.
  dialogs->Answer(Answer::Cancel);
  EXPECT_EQ(d.Ask(nullptr, "f", "", false, Answer::Yes), Answer::No);
}

TEST(ScriptedDialogs, ScopesNestAndRestore) {
  ui::DialogService* builtIn = &ui::Dialogs();
  {
    ui::ScopedScriptedDialogs outer;
    EXPECT_EQ(&ui::Dialogs(), &*outer);
    {
      ui::ScopedScriptedDialogs inner;
      EXPECT_EQ(&ui::Dialogs(), &*inner);
      ui::Mesaj(nullptr, QStringLiteral("iç"));
      EXPECT_EQ(inner->messages().size(), 1);
    }
    EXPECT_EQ(&ui::Dialogs(), &*outer);
    // The inner service alone recorded the message; nothing is passed on to the outer one.
    EXPECT_TRUE(outer->prompts().empty());
  }
  EXPECT_EQ(&ui::Dialogs(), builtIn);
}

}  // namespace

/*
 * Drives clsDialog's open and save calls against scripted dialogs, so no real file window appears.
 * Each test queues answers with Text, makes its calls, then checks both the path handed back and
 * the recorded prompts: start, title, filters and default text. Answers are taken in the order
 * queued, and a call that finds none left behaves like a cancel and yields an empty string.
 * Prompts are indexed from zero over the calls made since the test's scripted scope began.
 */
#include "platform/ui/cls_dialog.h"

#include <gtest/gtest.h>

#include "platform/ui/scripted_dialogs.h"

namespace {

using ui::Prompt;

const QString kTitle = QStringLiteral("Dosya Aç");
const QString kCallerFilter = QStringLiteral("Veri Dosyaları (*.dat)|*.dat|; (*.txt)|*.txt|");

// Joins label and pattern with a space, so one list comparison checks the texts, their order and
// their number together.
QStringList Labels(const Prompt& p) {
  QStringList out;
  for (const ui::FileFilter& f : p.filters) out << f.label + " " + f.pattern;
  return out;
}

TEST(clsDialog, RemembersTheLastFileAndKeepsItOnCancel) {
  ui::ScopedScriptedDialogs dialogs;
  ui::clsDialog dialog;

  // First dialog of a window, cancelled: nothing to start from, then or next time.
  EXPECT_EQ(dialog.ShowOpen(nullptr, kTitle, "", kCallerFilter, 2048), QString());
  EXPECT_EQ(dialog.ShowOpen(nullptr, kTitle, "", kCallerFilter, 2048), QString());
  EXPECT_EQ(dialogs->prompts()[0].start, QString());
  EXPECT_EQ(dialogs->prompts()[1].start, QString());
  EXPECT_EQ(dialogs->prompts()[1].title, kTitle);

  // One answer for each of the next two calls: a path, then a cancel. Two prompts are already
  // recorded, so the cancelled call is prompts()[3], and it must start at the file the call before
  // it returned.
  dialogs->Text(QStringLiteral("/optik/SINAV1.DAT")).Text(std::nullopt);
  EXPECT_EQ(dialog.ShowOpen(nullptr, kTitle, "", kCallerFilter), QStringLiteral("/optik/SINAV1.DAT"));
  EXPECT_EQ(dialog.ShowOpen(nullptr, kTitle, "", kCallerFilter), QString());
  EXPECT_EQ(dialogs->prompts()[3].start, QStringLiteral("/optik/SINAV1.DAT"));
  EXPECT_EQ(dialog.FileName(), QStringLiteral("/optik/SINAV1.DAT"));

  // A given folder wins over the remembered file.
  dialog.ShowOpen(nullptr, kTitle, QStringLiteral("/veri"), kCallerFilter);
  EXPECT_EQ(dialogs->prompts()[4].start, QStringLiteral("/veri"));
}

TEST(clsDialog, ResultIsTrimmedAndBlankIsNothing) {
  ui::ScopedScriptedDialogs dialogs;
  ui::clsDialog dialog;
  // The second answer is only blanks: it counts as no choice, so the name remembered from the
  // first call stays.
  dialogs->Text(QStringLiteral("  /a/b.dat  ")).Text(QStringLiteral("   "));
  EXPECT_EQ(dialog.ShowOpen(nullptr, kTitle, "", ""), QStringLiteral("/a/b.dat"));
  EXPECT_EQ(dialog.ShowOpen(nullptr, kTitle, "", ""), QString());
  EXPECT_EQ(dialog.FileName(), QStringLiteral("/a/b.dat"));
}

TEST(clsDialog, EachWindowRemembersItsOwn) {
  ui::ScopedScriptedDialogs dialogs;
  ui::clsDialog mainWindow, checkScreen;
  dialogs->Text(QStringLiteral("/optik/ana.dat"));
  mainWindow.ShowOpen(nullptr, kTitle, "", kCallerFilter);
  // The single queued answer went to mainWindow, so this call is cancelled; its empty start shows
  // the name is held per object.
  checkScreen.ShowOpen(nullptr, kTitle, "", kCallerFilter);
  EXPECT_EQ(dialogs->prompts()[1].start, QString());
  EXPECT_EQ(checkScreen.FileName(), QString());
  EXPECT_EQ(mainWindow.FileName(), QStringLiteral("/optik/ana.dat"));
}

TEST(clsDialog, AlwaysTheThreeFilters) {
  ui::ScopedScriptedDialogs dialogs;
  ui::clsDialog dialog;
  const QStringList dataFirst = {QStringLiteral("Veri Dosyaları *.dat"),
                                 QStringLiteral("Metin Dosyaları *.txt"),
                                 QStringLiteral("Tüm Dosyalar *.*")};
  for (const QString& filter :
       {kCallerFilter, QString(), QStringLiteral("Resimler|*.jpg|"), QStringLiteral("x")}) {
    dialog.ShowOpen(nullptr, kTitle, "", filter);
    EXPECT_EQ(Labels(dialogs->prompts().back()), dataFirst) << filter.toStdString();
  }

  // This setting is global and decides which filter leads; the loop above relied on it being
  // "dat".
  ASSERT_EQ(ui::VarsayilanUzanti, QStringLiteral("dat"));
  for (const char* other : {"txt", "DAT"}) {  // the test is exact, case included
    ui::VarsayilanUzanti = QString::fromLatin1(other);
    dialog.ShowOpen(nullptr, kTitle, "", kCallerFilter);
    EXPECT_EQ(Labels(dialogs->prompts().back()),
              (QStringList{dataFirst[1], dataFirst[0], dataFirst[2]}));
  }
  // Put back by hand, because the global outlives this test and later ones may expect the data
  // filter first.
  ui::VarsayilanUzanti = QStringLiteral("dat");
}

TEST(clsDialog, SaveTakesTheCallersFilterAndExtension) {
  ui::ScopedScriptedDialogs dialogs;
  ui::clsDialog dialog;
  dialogs->Text(QStringLiteral("/liste/sonuc.xls")).Text(std::nullopt);
  const QString pipes = QStringLiteral("Excel Dosyaları|*.xls|Tüm Dosyalar|*.*|");
  EXPECT_EQ(dialog.ShowSave(nullptr, QStringLiteral("Kaydet"), "", pipes, QStringLiteral("xls")),
            QStringLiteral("/liste/sonuc.xls"));
  // A label with no pattern after it is dropped, so only the Metin filter is expected.
  const QString nuls = QStringLiteral("Metin|*.txt") + QChar(0) + QStringLiteral("dangling");
  EXPECT_EQ(dialog.ShowSave(nullptr, QStringLiteral("Kaydet"), "", nuls, QStringLiteral("txt")),
            QString());
  EXPECT_EQ(dialog.FileName(), QStringLiteral("/liste/sonuc.xls"));

  const auto& p = dialogs->prompts();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].kind, Prompt::Kind::SaveFile);
  EXPECT_EQ(Labels(p[0]), (QStringList{QStringLiteral("Excel Dosyaları *.xls"),
                                       QStringLiteral("Tüm Dosyalar *.*")}));
  EXPECT_EQ(p[0].defaultText, QStringLiteral("xls"));
  EXPECT_EQ(Labels(p[1]), QStringList{QStringLiteral("Metin *.txt")});
  // A save remembers its file as an open does, so the second save starts there.
  EXPECT_EQ(p[1].start, QStringLiteral("/liste/sonuc.xls"));
}

}  // namespace

// The record editor on a table of the test's own, with the shared cases and the mechanics that
// only the editor shows: the show step's search, duplicate numbers, a missing table.
#include "platform/ui/record_editor.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include "platform/db/database.h"
#include "platform/ui/record_editor_cases.h"

namespace uitest {

namespace {

ui::RecordEditorDesign Design(const QString& folder) {
  ui::RecordEditorDesign d;
  d.name = QStringLiteral("frmKisiler");
  d.caption = QStringLiteral("Kişiler");
  d.width = 7455;
  d.height = 4890;
  d.databasePath = QDir(folder).filePath(QStringLiteral("kisiler.db"));
  d.table = QStringLiteral("Kisiler");
  d.boxes = {
      {0, QStringLiteral("Ad"), 2040, 720, 2535, 25, true, 2, QStringLiteral("Ad"), 720},
      {1, QStringLiteral("No"), 2040, 380, 735, 5, true, 1, QStringLiteral("No"), 380},
      {2, QStringLiteral("Soyad"), 2040, 1080, 2535, 25, false, 0, QStringLiteral("Soyad"), 1080},
  };
  d.navigationTop = 2280;
  d.editTop = 3000;
  d.closeTop = 3720;
  return d;
}

Editor Kisiler() {
  Editor e;
  e.name = "Kisiler";
  e.table = QStringLiteral("Kisiler");
  e.numberField = QStringLiteral("No");
  e.nameField = QStringLiteral("Ad");
  e.otherFields = {QStringLiteral("Soyad")};
  e.zeroNumber = QStringLiteral("00123");
  e.typedNumber = QStringLiteral("12345");
  e.unknownNumber = QStringLiteral("99999");
  e.makeDatabase = [](const QString& folder) {
    const QString path = QDir(folder).filePath(QStringLiteral("kisiler.db"));
    auto d = db::Database::Create(path);
    if (!d) return QString();
    db::TableDef t;
    t.name = QStringLiteral("Kisiler");
    t.Text(QStringLiteral("No"), 5).Text(QStringLiteral("Ad"), 25);
    t.fields.push_back(db::FieldDef{QStringLiteral("Soyad"), db::FieldType::Text, 25, true, false});
    return d->AppendTable(t).ok() ? path : QString();
  };
  e.open = [](const QString& folder) { return std::make_unique<ui::RecordEditor>(Design(folder), nullptr); };
  return e;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Kendi, RecordEditorCases, ::testing::Values(Kisiler()),
                         [](const auto& info) { return std::string(info.param.name); });

// Of two rows with one number, the show step reaches the later only from a row bearing the same
// number: writing another number into the box searches and finds the earlier.
TEST_P(RecordEditorCases, TheShowStepShowsTheFirstRowOfItsNumber) {
  Seed({Row("7", "Once", "o"), Row("8", "Ara", "a"), Row("7", "Sonra", "s")});
  Open();
  Click(kLast);  // from no number to 7: the earlier row of 7
  EXPECT_EQ(Boxes(), Row("7", "Once", "o"));
  Click(kFirst);
  Click(kNext);
  Click(kNext);  // from 8 to the later 7: the search finds the earlier again
  EXPECT_EQ(Boxes(), Row("7", "Once", "o"));

  Click(kClear);
  NumberBox()->setText(QStringLiteral("7"));  // the box already holds 7 when the later row is shown
  Click(kLast);
  EXPECT_EQ(Boxes(), Row("7", "Sonra", "s"));
  // And it is the later row that "Kaydet" changes.
  NameBox()->setText(QStringLiteral("Sonra2"));
  Click(kSave);
  EXPECT_EQ(Rows(), (std::vector<QStringList>{Row("7", "Once", "o"), Row("8", "Ara", "a"), Row("7", "Sonra2", "s")}));
}

TEST_P(RecordEditorCases, WithoutItsTableTheEditorActsAsOnAnEmptyOneAndSaysItCannotWrite) {
  QFile::remove(path);
  Open();
  EXPECT_EQ(editor->Records(), nullptr);
  Click(kFirst);
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("Dosyada Kayıt Bulunmamaktadır")});
  Click(kNew);
  Fill(Row("1", "Ali"));
  Click(kSave);
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("Kayıt yazılamadı.")});
  EXPECT_TRUE(editor->YeniKayit());
}

TEST_P(RecordEditorCases, TheWindowHasItsDesign) {
  Seed({Row("1", "Bir")});
  Open();
  EXPECT_EQ(editor->objectName(), QStringLiteral("frmKisiler"));
  EXPECT_EQ(editor->windowTitle(), QStringLiteral("Kişiler"));
  EXPECT_EQ(editor->size(), QSize(497, 326));
  EXPECT_EQ(editor->palette().color(QPalette::Window), QColor(192, 0, 0));
  EXPECT_EQ(Box(1)->maxLength(), 5);
  EXPECT_EQ(Box(1)->geometry(), QRect(136, 25, 49, 19));
  EXPECT_EQ(Picture(kDelete)->size(), QSize(24, 22));
  EXPECT_EQ(Picture(kSearch)->size(), QSize(16, 16));
  EXPECT_EQ(Picture(kClose)->pos(), QPoint(384, 248));
  // The caption beside a picture acts as the picture.
  for (QLabel* l : editor->findChildren<QLabel*>())
    if (l->text() == QStringLiteral("İlk Kayıt")) QTest::mouseClick(l, Qt::LeftButton);
  EXPECT_EQ(Boxes(), Row("1", "Bir"));
  EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace uitest

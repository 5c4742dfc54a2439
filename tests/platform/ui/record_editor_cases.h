#pragma once
// The cases every record editor shares, driven by objectName: saving, the quiet search, the
// navigation messages, deleting, and that "Kaydet" and "Sil" act on no row but the one shown.
// Each editor's own tests instantiate the suite with an Editor that says how to make its
// database and open it:
//   INSTANTIATE_TEST_SUITE_P(frmVeli, uitest::RecordEditorCases, ::testing::Values(...));
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/clickable_label.h"
#include "platform/ui/record_editor.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace uitest {

struct Editor {
  const char* name;  // for the test names
  QString table, numberField, nameField;
  QStringList otherFields;  // fields that may stay empty, in box order after the name (txtFields(2), ...)
  QString zeroNumber;       // a number with leading zeros, as wide as the field
  QString typedNumber;      // a number typed digit by digit, as wide as the field
  QString unknownNumber;    // a number no seeded row bears
  // Makes the database with the table, empty, in `folder`; returns its path.
  std::function<QString(const QString& folder)> makeDatabase;
  std::function<std::unique_ptr<ui::RecordEditor>(const QString& folder)> open;
};

inline std::string PrintToString(const Editor& e) { return e.name; }
inline void PrintTo(const Editor& e, std::ostream* os) { *os << e.name; }

const QString kNull = QStringLiteral("<Null>");

class RecordEditorCases : public ::testing::TestWithParam<Editor> {
 protected:
  const Editor& E() const { return GetParam(); }

  void SetUp() override {
    ASSERT_TRUE(folder.ok());
    path = E().makeDatabase(folder.path());
    ASSERT_FALSE(path.isEmpty());
  }
  void TearDown() override { editor.reset(); }

  // Rows in insertion order: number, name, then the other fields.
  void Seed(const std::vector<QStringList>& rows) {
    auto d = db::Database::Open(path);
    ASSERT_NE(d, nullptr);
    auto rs = d->OpenRecordset(E().table);
    ASSERT_NE(rs, nullptr);
    for (const QStringList& row : rows) {
      ASSERT_TRUE(rs->AddNew().ok());
      const QStringList fields = Fields();
      for (int i = 0; i < row.size(); ++i) ASSERT_TRUE(rs->Set(fields[i], row[i]).ok()) << row[i].toStdString();
      ASSERT_TRUE(rs->Update().ok());
    }
  }
  QStringList Fields() const { return QStringList{E().numberField, E().nameField} + E().otherFields; }
  // The stored rows as a second connection reads them; Null shows as kNull.
  std::vector<QStringList> Rows() const {
    std::vector<QStringList> out;
    auto d = db::Database::Open(path);
    auto rs = d->OpenRecordset(E().table);
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
      QStringList row;
      for (const QString& f : Fields()) {
        const db::Value v = rs->Get(f);
        row << (db::IsNull(v) ? kNull : v.toString());
      }
      out.push_back(row);
    }
    return out;
  }
  // A row whose other fields hold `other`.
  QStringList Row(const QString& number, const QString& name, const QString& other = QString()) const {
    QStringList r{number, name};
    for (int i = 0; i < E().otherFields.size(); ++i) r << (other.isEmpty() ? other : other + QString::number(i));
    return r;
  }

  void Open() {
    editor = E().open(folder.path());
    ASSERT_NE(editor, nullptr);
    editor->show();
    QApplication::processEvents();
  }
  QLineEdit* Box(int i) const {
    auto* b = editor->findChild<QLineEdit*>(QStringLiteral("txtFields(%1)").arg(i));
    EXPECT_NE(b, nullptr) << i;
    return b;
  }
  QLineEdit* NumberBox() const { return Box(1); }
  QLineEdit* NameBox() const { return Box(0); }
  ui::ClickableLabel* Picture(int n) const {
    auto* p = editor->findChild<ui::ClickableLabel*>(QStringLiteral("Image%1").arg(n));
    EXPECT_NE(p, nullptr) << n;
    return p;
  }
  bool Shown(int n) const { return Picture(n)->isVisible(); }
  // A click on a picture the user can see.
  void Click(int n) {
    ASSERT_TRUE(Shown(n)) << "Image" << n << " is hidden";
    QTest::mouseClick(Picture(n), Qt::LeftButton);
  }
  // What the boxes show, in the order of Fields().
  QStringList Boxes() const {
    QStringList r{NumberBox()->text(), NameBox()->text()};
    for (int i = 0; i < E().otherFields.size(); ++i) r << Box(2 + i)->text();
    return r;
  }
  void Fill(const QStringList& row) {
    NumberBox()->setText(row[0]);
    NameBox()->setText(row[1]);
    for (int i = 2; i < row.size(); ++i) Box(i)->setText(row[i]);
  }
  QStringList Messages() {
    const QStringList m = dialogs->messages();
    dialogs->clear();
    return m;
  }

  testsupport::TempFolder folder;
  QString path;
  ui::ScopedScriptedDialogs dialogs;
  std::unique_ptr<ui::RecordEditor> editor;
};

// Image numbers.
enum { kClose = 1, kFirst, kPrevious, kNext, kLast, kSearch, kNew, kSave, kClear, kDelete };

TEST_P(RecordEditorCases, NewRowStoresTheTextsAsTypedAndEmptyOnesAsEmptyText) {
  Open();
  EXPECT_FALSE(Shown(kDelete));
  EXPECT_FALSE(Shown(kSave));
  Click(kNew);
  EXPECT_TRUE(editor->YeniKayit());
  for (int n : {kDelete, kSearch, kNew, kFirst, kPrevious, kNext, kLast}) EXPECT_FALSE(Shown(n)) << n;
  EXPECT_TRUE(Shown(kSave));
  EXPECT_TRUE(Shown(kClear));
  EXPECT_TRUE(Shown(kClose));

  const QStringList row = Row(E().zeroNumber, QStringLiteral("Ali"));
  Fill(row);
  Click(kSave);
  EXPECT_TRUE(Messages().isEmpty());
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0], row);  // "" where the boxes were empty, never Null; zeros kept
  EXPECT_FALSE(editor->YeniKayit());
  EXPECT_FALSE(Shown(kDelete));
  EXPECT_FALSE(Shown(kSave));
  EXPECT_TRUE(Shown(kNew));
  EXPECT_EQ(Boxes(), row);
  EXPECT_NE(editor->ShownRow(), 0);

  // The saved row is the current one: "İlk Kayıt" shows it.
  Click(kClear);
  EXPECT_EQ(Boxes(), Row("", ""));
  Click(kFirst);
  EXPECT_EQ(Boxes(), row);
  EXPECT_FALSE(Shown(kSearch));
  EXPECT_FALSE(Shown(kNew));
}

TEST_P(RecordEditorCases, SaveRefusesAnEmptyNumberOrName) {
  Seed({Row("1", "Mevcut", "x")});
  Open();
  struct Case {
    const char* number;
    const char* name;
  } cases[] = {{"", "Ali"}, {"7", ""}, {"", ""}};
  for (const Case& c : cases) {
    Click(kNew);
    Fill(Row(QString::fromUtf8(c.number), QString::fromUtf8(c.name)));
    Click(kSave);
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Eksik bilgi girişi yaptınız")}) << c.number << c.name;
    EXPECT_TRUE(editor->YeniKayit());
    EXPECT_EQ(Boxes()[1], QString::fromUtf8(c.name));
    Click(kClear);
  }
  // A name of blanks counts as filled.
  Click(kNew);
  Fill(Row(QStringLiteral("8"), QStringLiteral("  ")));
  Click(kSave);
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_EQ(Rows(), (std::vector<QStringList>{Row("1", "Mevcut", "x"), Row("8", "  ")}));
}

TEST_P(RecordEditorCases, TypingTheNumberSearchesQuietlyOnEveryCharacter) {
  const QString typed = E().typedNumber;
  Seed({Row(typed.left(1), QStringLiteral("Bir"), "b"), Row(typed, QStringLiteral("Tam"), "t"),
        Row(QStringLiteral("1'2"), QStringLiteral("Kesme"), "k")});
  Open();
  QTest::keyClick(NumberBox(), typed.at(0).toLatin1());
  EXPECT_EQ(Boxes(), Row(typed.left(1), "Bir", "b"));  // the first character already found a row
  EXPECT_TRUE(Shown(kDelete));
  QTest::keyClicks(NumberBox(), typed.mid(1));
  EXPECT_TRUE(Messages().isEmpty());  // the searches in between found nothing and said nothing
  EXPECT_EQ(Boxes(), Row(typed, "Tam", "t"));

  // An apostrophe is a character of the number like any other.
  NumberBox()->setText(QStringLiteral("1'2"));
  EXPECT_EQ(Boxes(), Row("1'2", "Kesme", "k"));
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_P(RecordEditorCases, SearchFromAraSaysWhatItDidNotFind) {
  Open();
  // An empty number box: nothing at all.
  Click(kSearch);
  EXPECT_TRUE(Messages().isEmpty());
  // An empty table.
  NumberBox()->setText(QStringLiteral("5"));
  Click(kSearch);
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("Dosyada kayıt bulunmamaktadır")});
  EXPECT_EQ(NumberBox()->text(), QString());
  editor.reset();

  Seed({Row("1", "Bir", "b")});
  Open();
  NumberBox()->setText(E().unknownNumber);
  NameBox()->setText(QStringLiteral("yazılan"));
  Click(kSearch);
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("Aradığınız Kayıt Bulunamadı")});
  EXPECT_EQ(NameBox()->text(), QStringLiteral("yazılan"));  // the boxes keep what was typed
  NumberBox()->setText(QStringLiteral("1"));
  Click(kSearch);
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_EQ(Boxes(), Row("1", "Bir", "b"));
}

TEST_P(RecordEditorCases, SaveWithoutNewRowChangesTheShownRowEvenAfterAFailedSearch) {
  Seed({Row("1", "Bir", "b"), Row("2", "Iki", "i"), Row("3", "Uc", "u")});
  Open();
  Click(kLast);
  EXPECT_EQ(Boxes(), Row("3", "Uc", "u"));
  // The quiet search for a number no row bears moves the recordset to the first row.
  NumberBox()->setText(E().unknownNumber);
  NameBox()->setText(QStringLiteral("Yeni Ad"));
  Click(kSave);
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_EQ(Rows(), (std::vector<QStringList>{Row("1", "Bir", "b"), Row("2", "Iki", "i"),
                                              Row(E().unknownNumber, "Yeni Ad", "u")}));
}

TEST_P(RecordEditorCases, NothingIsSavedOrDeletedOnARowTheUserNeverSaw) {
  Seed({Row("1", "Bir", "b")});
  Open();
  Click(kNext);  // the only row: the recordset stands on it, the boxes stay empty
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("Dosyadaki Son Kayıt")});
  EXPECT_EQ(Boxes(), Row("", ""));
  EXPECT_TRUE(Shown(kDelete));
  EXPECT_TRUE(Shown(kSave));

  dialogs->Answer(ui::Answer::Ok);
  Click(kDelete);
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("Önce bir kayıt seçiniz.")});
  EXPECT_EQ(dialogs->pendingAnswers(), 1);  // never asked
  Fill(Row("9", "Baska", "z"));
  Click(kSave);
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("Önce bir kayıt seçiniz.")});
  EXPECT_EQ(Rows(), (std::vector<QStringList>{Row("1", "Bir", "b")}));

  // "Temizle" forgets a row that was shown; "Önceki" on the first row then offers "Kaydet" again.
  Click(kFirst);
  Click(kClear);
  Click(kPrevious);
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("Dosyadaki İlk Kayıt")});
  Fill(Row("9", "Baska", "z"));
  Click(kSave);
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("Önce bir kayıt seçiniz.")});
  EXPECT_EQ(Rows(), (std::vector<QStringList>{Row("1", "Bir", "b")}));
}

TEST_P(RecordEditorCases, NavigationAtBothEndsAndOnAnEmptyTable) {
  Open();
  for (int n : {kFirst, kPrevious, kNext, kLast}) {
    Click(n);
    ASSERT_EQ(dialogs->prompts().size(), 1u) << n;
    EXPECT_EQ(dialogs->prompts()[0].text, QStringLiteral("Dosyada Kayıt Bulunmamaktadır"));
    EXPECT_EQ(dialogs->prompts()[0].icon, ui::Icon::Warning);
    dialogs->clear();
    EXPECT_FALSE(Shown(kDelete));
    EXPECT_FALSE(Shown(kSave));
    EXPECT_TRUE(Shown(kSearch));
  }
  editor.reset();

  Seed({Row("1", "Bir", "b"), Row("2", "Iki", "i"), Row("3", "Uc", "u")});
  Open();
  Click(kPrevious);  // just opened: on the first row, the boxes empty
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("Dosyadaki İlk Kayıt")});
  EXPECT_EQ(Boxes(), Row("", ""));
  struct Step {
    int picture;
    const char* message;  // "" for none
    const char* shows;    // number shown afterwards
  } steps[] = {{kNext, "", "2"},  {kNext, "", "3"},  {kNext, "Dosyadaki Son Kayıt", "3"}, {kPrevious, "", "2"},
               {kFirst, "", "1"}, {kPrevious, "Dosyadaki İlk Kayıt", "1"}, {kLast, "", "3"}};
  for (const Step& s : steps) {
    // The navigation pictures stay shown; "Ara" and "Yeni Kayıt" come back after a show step.
    Click(s.picture);
    const QStringList want = *s.message ? QStringList{QString::fromUtf8(s.message)} : QStringList();
    EXPECT_EQ(Messages(), want) << s.picture;
    EXPECT_EQ(NumberBox()->text(), QString::fromLatin1(s.shows)) << s.picture;
    EXPECT_FALSE(Shown(kSearch));
    EXPECT_FALSE(Shown(kNew));
    EXPECT_TRUE(Shown(kDelete));
    EXPECT_TRUE(Shown(kSave));
  }
  Click(kClear);
  EXPECT_TRUE(Shown(kSearch));
  EXPECT_TRUE(Shown(kNew));
  EXPECT_FALSE(Shown(kDelete));
}

TEST_P(RecordEditorCases, DeleteAsksAndShowsTheRowThatFollows) {
  Seed({Row("1", "Bir", "b"), Row("2", "Iki", "i"), Row("3", "Uc", "u")});
  Open();
  Click(kNext);  // from the first row, where the recordset stands on opening
  EXPECT_EQ(NumberBox()->text(), QStringLiteral("2"));
  dialogs->Answer(ui::Answer::Cancel);
  Click(kDelete);
  ASSERT_EQ(dialogs->prompts().size(), 1u);
  EXPECT_EQ(dialogs->prompts()[0].kind, ui::Prompt::Kind::Ask);
  EXPECT_EQ(dialogs->prompts()[0].text, QStringLiteral("Bu kayıt silinecek"));
  dialogs->clear();
  EXPECT_EQ(Rows().size(), 3u);

  dialogs->Answer(ui::Answer::Ok);
  Click(kDelete);
  EXPECT_EQ(Boxes(), Row("3", "Uc", "u"));  // the next row
  dialogs->Answer(ui::Answer::Ok);
  Click(kDelete);
  EXPECT_EQ(Boxes(), Row("1", "Bir", "b"));  // the new last row
  EXPECT_EQ(Rows(), (std::vector<QStringList>{Row("1", "Bir", "b")}));
  dialogs->Answer(ui::Answer::Ok);
  Click(kDelete);
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(Boxes(), Row("", ""));
  EXPECT_FALSE(Shown(kDelete));
  EXPECT_FALSE(Shown(kSave));
  EXPECT_EQ(editor->ShownRow(), 0);
}

TEST_P(RecordEditorCases, ANewRowWithATakenNumberIsAddedBesideTheOld) {
  Seed({Row("4", "Eski", "e")});
  Open();
  Click(kNew);
  NumberBox()->setText(QStringLiteral("4"));  // the existing row is shown, the mode stays
  EXPECT_EQ(Boxes(), Row("4", "Eski", "e"));
  EXPECT_TRUE(editor->YeniKayit());
  NameBox()->setText(QStringLiteral("Ikinci"));
  Click(kSave);
  EXPECT_EQ(Rows(), (std::vector<QStringList>{Row("4", "Eski", "e"), Row("4", "Ikinci", "e")}));
}

TEST_P(RecordEditorCases, ClosingSavesNothing) {
  Open();
  Click(kNew);
  Fill(Row("5", "Yarim"));
  QTest::keyClick(NumberBox(), Qt::Key_Escape);
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(NumberBox()->text(), QString());
  editor.reset();
  Open();
  Click(kNew);
  Fill(Row("6", "Yarim"));
  Click(kClose);
  EXPECT_FALSE(editor->isVisible());
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace uitest

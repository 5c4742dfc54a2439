// The shared picker grid: what a definition asks for, on a small table the test makes.
#include "platform/ui/picker_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTimer>
#include <functional>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace {

// Gives each test its own database file holding one empty table, Liste, with the text fields Kod
// (3 characters) and Ad (25), and a recordset open on it. The grids under test work on that same
// recordset, so what a grid adds or deletes can be checked straight from rs_.
class PickerGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.ok());
    db_ = db::Database::Create(folder_.file("grid.db"));
    ASSERT_TRUE(db_);
    db::TableDef t{QStringLiteral("Liste"), {}, {}};
    t.Text(QStringLiteral("Kod"), 3).Text(QStringLiteral("Ad"), 25);
    ASSERT_TRUE(db_->AppendTable(t).ok());
    rs_ = db_->OpenRecordset(QStringLiteral("Liste"));
    ASSERT_TRUE(rs_);
  }
  // Adds one record per code: "3" gives Kod "3" and Ad "3 adı". A code must fit the three
  // characters of Kod.
  void Fill(std::initializer_list<const char*> codes) {
    for (const char* c : codes) {
      ASSERT_TRUE(rs_->AddNew().ok());
      ASSERT_TRUE(rs_->Set("Kod", QString::fromUtf8(c)).ok());
      ASSERT_TRUE(rs_->Set("Ad", QString::fromUtf8(c) + " adı").ok());
      ASSERT_TRUE(rs_->Update().ok());
    }
  }
  static ui::GridDefinition Definition(bool editable) {
    ui::GridDefinition d;
    d.name = QStringLiteral("Izgara");
    d.caption = QStringLiteral("Tablo");
    // The third column names no field: it shows blank and stays read-only even in an editable
    // grid.
    d.columns = {{"Kodu", "Kod"}, {"Karşılık", "Ad"}, {"", ""}};
    d.editable = editable;
    d.closeCaption = QStringLiteral("&Kapat");
    return d;
  }
  // Runs `step` on the grid as soon as it is shown modally.
  static void OnGrid(std::function<void(ui::PickerGrid*)> step) {
    // Must be called before the grid opens, since the modal call blocks its caller. The zero timer
    // then fires inside the grid's own event loop, where the grid is the active modal widget.
    QTimer::singleShot(0, [step] {
      auto* g = qobject_cast<ui::PickerGrid*>(QApplication::activeModalWidget());
      ASSERT_NE(g, nullptr);
      step(g);
    });
  }
  static QTableView* Grid(ui::PickerGrid* g) { return g->findChild<QTableView*>("grdDataGrid"); }

  // Members are destroyed in reverse order: the recordset goes before its database, and the
  // database before the folder that holds its file.
  testsupport::TempFolder folder_;
  std::unique_ptr<db::Database> db_;
  std::unique_ptr<db::Recordset> rs_;
};

TEST_F(PickerGridTest, OpensOnTheGivenRowClampedAndHandsBackTheSelection) {
  Fill({"1", "2", "3"});
  const ui::GridDefinition d = Definition(false);
  struct Case {
    // Rows count from zero. With three records, -1 is raised to 0 and 7 lowered to 2, while the
    // label counts from one, so row 2 reads "Kayıt: 3".
    int given, opened;
  } cases[] = {{1, 1}, {-1, 0}, {7, 2}};
  for (const Case& c : cases) {
    ui::PickerGrid g(nullptr, d, *rs_, c.given);
    EXPECT_EQ(Grid(&g)->currentIndex().row(), c.opened) << c.given;
    EXPECT_EQ(g.Position(), c.opened);
    EXPECT_EQ(g.findChild<QLabel*>("datPrimaryRS")->text(), QString("Kayıt: %1").arg(c.opened + 1));
  }
  ui::PickerGrid g(nullptr, d, *rs_, 0);
  EXPECT_EQ(g.objectName(), "Izgara");
  EXPECT_EQ(g.windowTitle(), "Tablo");
  EXPECT_EQ(Grid(&g)->model()->headerData(1, Qt::Horizontal).toString(), "Karşılık");
  EXPECT_EQ(Grid(&g)->model()->data(Grid(&g)->model()->index(2, 1)).toString(), "3 adı");
  EXPECT_EQ(Grid(&g)->model()->data(Grid(&g)->model()->index(2, 2)).toString(), "");

  // Every way out hands back the row selected: the button, Esc, the close box.
  const std::vector<std::function<void(ui::PickerGrid*)>> ways = {
      [](ui::PickerGrid* p) { p->findChild<QPushButton*>("cmdClose")->click(); },
      [](ui::PickerGrid* p) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(p, &esc);
      },
      [](ui::PickerGrid* p) { p->close(); },
  };
  // The grid opens on row 0 and the step moves to row 2 before leaving, so a result of 2 can come
  // only from the selection at closing, not from the row passed in.
  for (const auto& way : ways) {
    OnGrid([&way](ui::PickerGrid* p) {
      Grid(p)->setCurrentIndex(Grid(p)->model()->index(2, 0));
      way(p);
    });
    EXPECT_EQ(ui::PickFromGrid(nullptr, d, *rs_, 0), 2);
  }
}

TEST_F(PickerGridTest, EveryHeaderInViewShowsItsTextInView) {
  // A column of a whole answer block is far wider than the window.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(rs_->AddNew().ok());
    ASSERT_TRUE(rs_->Set("Kod", QStringLiteral("12")).ok());
    ASSERT_TRUE(rs_->Set("Ad", QStringLiteral("W").repeated(25)).ok());
    ASSERT_TRUE(rs_->Update().ok());
  }
  ui::GridDefinition d = Definition(false);
  d.columns = {{"No", "Kod"}, {"Sözel", "Ad"}};
  d.font = QFont(QStringLiteral("Liberation Sans"),
                 60);  // the answers' column far wider than the window
  ui::PickerGrid g(nullptr, d, *rs_, 0);
  g.show();
  QHeaderView* h = Grid(&g)->horizontalHeader();
  // Guards the premise: if the column fitted the view, its header text would be in view whatever
  // the alignment, and the check below would prove nothing.
  ASSERT_GT(h->sectionSize(1), h->width()) << "the test wants a column wider than the view";
  for (int i = 0; i < 2; ++i) {
    QStyleOptionHeader o;
    o.initFrom(h);
    o.rect = QRect(h->sectionViewportPosition(i), 0, h->sectionSize(i), h->height());
    o.text = d.columns[size_t(i)].header;
    // An alignment given by the model takes precedence over the header's default, so the test
    // follows whichever applies.
    const QVariant a = Grid(&g)->model()->headerData(i, Qt::Horizontal, Qt::TextAlignmentRole);
    o.textAlignment = a.isValid() ? Qt::Alignment(a.toInt()) : h->defaultAlignment();
    const QRect etiket = h->style()->subElementRect(QStyle::SE_HeaderLabel, &o, h);
    // Works out where the style puts the text inside the label area. Centred in a section 2000
    // pixels wide, it would sit near 1000, beyond the edge of a 600 pixel view; aligned left, it
    // starts at the section's left edge and stays visible.
    const QRect metin = QStyle::alignedRect(
        Qt::LeftToRight, o.textAlignment,
        QSize(h->fontMetrics().horizontalAdvance(o.text), h->fontMetrics().height()), etiket);
    EXPECT_LT(metin.right(), h->width()) << o.text.toStdString() << " is drawn out of view";
  }
}

TEST_F(PickerGridTest, AReadOnlyGridChangesNothingAnEditableOneWritesThroughTheRecordset) {
  Fill({"1", "2"});
  {
    const ui::GridDefinition d = Definition(false);
    ui::PickerGrid g(nullptr, d, *rs_, 0);
    auto* m = Grid(&g)->model();
    EXPECT_EQ(m->rowCount(), 2);  // no new-row line
    // Three ways to change data are tried in turn: the edit flag, a direct setData that passes the
    // flag by, and the Delete key.
    EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->setData(m->index(0, 0), "X"));
    Grid(&g)->setCurrentIndex(m->index(0, 0));
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&g, &del);
    EXPECT_EQ(rs_->RecordCount(), 2);
  }
  {
    const ui::GridDefinition d = Definition(true);
    ui::PickerGrid g(nullptr, d, *rs_, 0);
    auto* m = Grid(&g)->model();
    // Two records and the new-row line, so row 2 is the line that adds.
    EXPECT_EQ(m->rowCount(), 3);
    EXPECT_FALSE(m->flags(m->index(0, 2)) & Qt::ItemIsEditable);  // a column without a field
    EXPECT_TRUE(m->setData(m->index(2, 0), "9"));                 // the new-row line adds
    EXPECT_EQ(rs_->RecordCount(), 3);
    {
      // Scripted only for this block, so the refusal is collected as a message and no real box
      // waits for a click.
      ui::ScopedScriptedDialogs dialogs;
      EXPECT_FALSE(m->setData(m->index(0, 0), "uzun"));  // longer than Text(3): said, not stored
      EXPECT_EQ(dialogs->messages(), QStringList{"Bu değer kaydedilemedi."});
    }
    Grid(&g)->setCurrentIndex(m->index(0, 0));
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&g, &del);
    // The records were 1, 2 and 9; deleting row 0 leaves 2 and 9, so the count is back to two and
    // the first code is "2".
    EXPECT_EQ(rs_->RecordCount(), 2);
    rs_->MoveFirst();
    EXPECT_EQ(rs_->Get("Kod").toString(), "2");
  }
}

TEST_F(PickerGridTest, EmptyOrClosedTables) {
  ui::GridDefinition d = Definition(false);
  d.unopenedMessage = QStringLiteral("Bu sınav değerlendirilmemiş");
  {
    // A table that is open but empty has no row to clamp to: the position is -1 even though 3 was
    // asked for, and no message is given.
    ui::ScopedScriptedDialogs dialogs;
    ui::PickerGrid g(nullptr, d, *rs_, 3);
    EXPECT_EQ(g.Position(), -1);
    EXPECT_TRUE(dialogs->messages().isEmpty());
  }
  rs_->Close();
  // Installed before the grid is made, because the constructor itself reports the closed recordset
  // with the definition's unopenedMessage.
  ui::ScopedScriptedDialogs dialogs;
  ui::PickerGrid g(nullptr, d, *rs_, 0);
  EXPECT_EQ(g.Position(), -1);
  EXPECT_EQ(dialogs->messages(), QStringList{"Bu sınav değerlendirilmemiş"});
}

}  // namespace

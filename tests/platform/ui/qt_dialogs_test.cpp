// The real dialogs, driven from the event loop they run in.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QLabel>
#include <QListView>
#include <QAbstractProxyModel>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMainWindow>
#include <QTest>
#include <QTreeView>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "platform/ui/dialogs.h"
#include "support/temp_folder.h"

namespace {

// Runs `act` on the next modal dialog of type T once it is up; retries from the event loop
// until the dialog has been shown.
template <typename T>
void WhenModal(std::function<void(T*)> act, int tries = 1000) {
  QTimer::singleShot(0, [act, tries] {
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget()); dialog && dialog->isVisible()) {
      act(dialog);
    } else if (tries > 0) {
      WhenModal<T>(act, tries - 1);
    } else {
      ADD_FAILURE() << "no modal dialog came up";
    }
  });
}

QStringList ButtonTexts(QMessageBox* box) {
  QStringList texts;
  for (QAbstractButton* b : box->buttons()) texts << b->text();
  texts.sort();
  return texts;
}

QAbstractButton* ButtonNamed(QMessageBox* box, const QString& text) {
  for (QAbstractButton* b : box->buttons())
    if (b->text() == text) return b;
  return nullptr;
}

// The service under test is the built-in one, whatever another test installed.
ui::DialogService& Qt() {
  ui::InstallDialogs(nullptr);
  return ui::Dialogs();
}

TEST(QtDialogs, MessageHasTurkishOkAndTheProgramTitle) {
  QString title, text;
  QStringList buttons;
  WhenModal<QMessageBox>([&](QMessageBox* box) {
    title = box->windowTitle();
    text = box->text();
    buttons = ButtonTexts(box);
    box->button(QMessageBox::Ok)->click();
  });
  Qt().Message(nullptr, QStringLiteral("Dosya bulunamadı"), QString(), ui::Icon::Warning);
  EXPECT_EQ(title, QStringLiteral("Sınav Değerlendirme"));
  EXPECT_EQ(text, QStringLiteral("Dosya bulunamadı"));
  EXPECT_EQ(buttons, QStringList{QStringLiteral("Tamam")});
}

TEST(QtDialogs, QuestionsAnswerByTheButtonClicked) {
  struct Case {
    bool withCancel;
    ui::Answer defaultAnswer;
    const char16_t* click;  // nullptr: Escape
    ui::Answer expected;
  };
  const Case cases[] = {
      {false, ui::Answer::Yes, u"Evet", ui::Answer::Yes},
      {false, ui::Answer::No, u"Hayır", ui::Answer::No},
      {false, ui::Answer::Yes, nullptr, ui::Answer::No},
      {true, ui::Answer::Cancel, u"İptal", ui::Answer::Cancel},
      {true, ui::Answer::Yes, nullptr, ui::Answer::Cancel},
      {true, ui::Answer::No, u"Hayır", ui::Answer::No},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.click ? QString::fromUtf16(c.click).toStdString() : "Escape");
    QStringList buttons;
    QString focused;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
      buttons = ButtonTexts(box);
      focused = box->defaultButton() ? box->defaultButton()->text() : QString();
      if (c.click) ButtonNamed(box, QString::fromUtf16(c.click))->click();
      else box->reject();
    });
    EXPECT_EQ(Qt().Ask(nullptr, QStringLiteral("Silinsin mi?"), QString(), c.withCancel,
                       c.defaultAnswer),
              c.expected);
    QStringList expected = {QStringLiteral("Evet"), QStringLiteral("Hayır")};
    if (c.withCancel) expected << QStringLiteral("İptal");
    expected.sort();
    EXPECT_EQ(buttons, expected);
    const char16_t* name = c.defaultAnswer == ui::Answer::Yes  ? u"Evet"
                           : c.defaultAnswer == ui::Answer::No ? u"Hayır"
                                                               : u"İptal";
    EXPECT_EQ(focused, QString::fromUtf16(name));
  }
}

TEST(QtDialogs, OkCancelQuestionShowsTamamAndIptal) {
  const struct {
    const char16_t* click;  // nullptr: Escape
    ui::Answer expected;
  } cases[] = {{u"Tamam", ui::Answer::Ok}, {u"İptal", ui::Answer::Cancel}, {nullptr, ui::Answer::Cancel}};
  for (const auto& c : cases) {
    QStringList buttons;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
      buttons = ButtonTexts(box);
      if (c.click) ButtonNamed(box, QString::fromUtf16(c.click))->click();
      else box->reject();
    });
    EXPECT_EQ(Qt().AskOkCancel(nullptr, QStringLiteral("Tekrar değerlendirilsin mi?"), QString()),
              c.expected);
    QStringList expected = {QStringLiteral("Tamam"), QStringLiteral("İptal")};
    expected.sort();
    EXPECT_EQ(buttons, expected);
  }
}

TEST(QtDialogs, InputGivesTheTextOrNothing) {
  for (bool accept : {true, false}) {
    QString offered;
    QStringList buttons;
    WhenModal<QInputDialog>([&](QInputDialog* d) {
      offered = d->textValue();
      for (QAbstractButton* b : d->findChild<QDialogButtonBox*>()->buttons()) buttons << b->text();
      buttons.sort();
      d->setTextValue(QStringLiteral("2009"));
      accept ? d->accept() : d->reject();
    });
    const auto got = Qt().Input(nullptr, QStringLiteral("Sınav numarası"), QString(),
                                QStringLiteral("1"));
    EXPECT_EQ(offered, QStringLiteral("1"));
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Tamam"), QStringLiteral("İptal")}));
    EXPECT_EQ(got, accept ? std::optional<QString>(QStringLiteral("2009")) : std::nullopt);
  }
}

const std::vector<ui::FileFilter> kFilters = {
    {QStringLiteral("Veri Dosyaları"), QStringLiteral("*.dat")},
    {QStringLiteral("Metin Dosyaları"), QStringLiteral("*.txt")},
    {QStringLiteral("Tüm Dosyalar"), QStringLiteral("*.*")},
};

// Typing selects matching files in the list, and only a focused box drops them again; the
// offscreen dialog has no focus, so the list is cleared by hand.
void TypeName(QFileDialog* d, const QString& name) {
  d->findChild<QListView*>(QStringLiteral("listView"))->clearSelection();
  d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
}

TEST(QtDialogs, OpenOffersTheFiltersInOrderAndStartsAtTheRememberedFile) {
  testsupport::TempFolder folder;
  QStringList filters;
  QString selected, directory, title;
  WhenModal<QFileDialog>([&](QFileDialog* d) {
    filters = d->nameFilters();
    selected = d->selectedNameFilter();
    directory = d->directory().absolutePath();
    title = d->windowTitle();
    d->reject();
  });
  const QString result =
      Qt().OpenFile(nullptr, QStringLiteral("Dosya Aç"), folder.file("SINAV1.DAT"), kFilters);
  EXPECT_EQ(result, QString());
  EXPECT_EQ(title, QStringLiteral("Dosya Aç"));
  EXPECT_EQ(filters, (QStringList{QStringLiteral("Veri Dosyaları (*.dat)"),
                                  QStringLiteral("Metin Dosyaları (*.txt)"),
                                  QStringLiteral("Tüm Dosyalar (*.*)")}));
  EXPECT_EQ(selected, QStringLiteral("Veri Dosyaları (*.dat)"));
  EXPECT_EQ(directory, QDir(folder.path()).absolutePath());
}

TEST(QtDialogs, OpenTakesAMissingFileButNotAMissingFolder) {
  testsupport::TempFolder folder;
  QString warning;
  bool stayedOpen = false;
  WhenModal<QFileDialog>([&](QFileDialog* d) {
    WhenModal<QMessageBox>([&](QMessageBox* box) {
      warning = box->text();
      box->button(QMessageBox::Ok)->click();
    });
    TypeName(d, folder.file("yok/a.dat"));
    static_cast<QDialog*>(d)->accept();  // refused: the folder is missing
    stayedOpen = d->isVisible();
    TypeName(d, QStringLiteral("yeni.dat"));
    static_cast<QDialog*>(d)->accept();
  });
  const QString result = Qt().OpenFile(nullptr, QStringLiteral("Dosya Aç"), folder.path(), kFilters);
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(warning.contains(QStringLiteral("Klasör bulunamadı"))) << warning.toStdString();
  EXPECT_EQ(QDir::fromNativeSeparators(result), QDir(folder.path()).absoluteFilePath("yeni.dat"));
  EXPECT_FALSE(QFile::exists(result));
}

TEST(QtDialogs, SaveAddsTheSuffixAndAsksBeforeReplacing) {
  testsupport::TempFolder folder;
  {
    QFile existing(folder.file("liste.xls"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  }
  QString question;
  bool stayedOpen = false;
  WhenModal<QFileDialog>([&](QFileDialog* d) {
    WhenModal<QMessageBox>([&](QMessageBox* box) {
      question = box->text();
      ButtonNamed(box, QStringLiteral("Hayır"))->click();
    });
    TypeName(d, QStringLiteral("liste"));
    static_cast<QDialog*>(d)->accept();  // exists; "Hayır" keeps the dialog open
    stayedOpen = d->isVisible();
    TypeName(d, QStringLiteral("yeni"));
    static_cast<QDialog*>(d)->accept();
  });
  const QString result =
      Qt().SaveFile(nullptr, QStringLiteral("Kaydet"), folder.path(),
                    {{QStringLiteral("Excel Dosyaları"), QStringLiteral("*.xls")}}, ".xls");
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(question.contains(QStringLiteral("liste.xls"))) << question.toStdString();
  EXPECT_EQ(QDir::fromNativeSeparators(result), QDir(folder.path()).absoluteFilePath("yeni.xls"));
}

// A save that names its file offers that name in its folder, ready to be taken as it stands;
// one that names a folder offers none.
TEST(QtDialogs, SaveOffersTheFileItNames) {
  testsupport::TempFolder folder;
  struct Case {
    QString start, offered;
    bool ready;
  } cases[] = {{folder.file("DBS_Listesi_9.pdf"), QStringLiteral("DBS_Listesi_9.pdf"), true},
               {folder.path(), QString(), false}};
  for (const Case& c : cases) {
    QString offered, directory;
    bool ready = false;
    WhenModal<QFileDialog>([&](QFileDialog* d) {
      offered = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
      directory = d->directory().absolutePath();
      const auto* box = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
      for (QAbstractButton* b : box->buttons())
        if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) ready = b->isEnabled();
      if (c.ready)
        static_cast<QDialog*>(d)->accept();
      else
        d->reject();  // nothing to take
    });
    const QString result =
        Qt().SaveFile(nullptr, QStringLiteral("Kaydet"), c.start,
                      {{QStringLiteral("PDF Dosyaları"), QStringLiteral("*.pdf")}}, "pdf");
    EXPECT_EQ(offered, c.offered) << c.start.toStdString();
    EXPECT_EQ(ready, c.ready) << c.start.toStdString();
    EXPECT_EQ(directory, QDir(folder.path()).absolutePath());
    EXPECT_EQ(QDir::fromNativeSeparators(result),
              c.ready ? QDir(folder.path()).absoluteFilePath(c.offered) : QString())
        << c.start.toStdString();
  }
}

// A box is centred on its owner: one shown without an owner belongs to the active window, so
// it stands over the program, not in the middle of the screen.
TEST(QtDialogs, MessageWithoutOwnerBelongsToTheActiveWindow) {
  QWidget ana;
  ana.setGeometry(700, 500, 400, 300);
  ana.show();
  QApplication::setActiveWindow(&ana);
  ASSERT_EQ(QApplication::activeWindow(), &ana);
  for (QWidget* verilen : {static_cast<QWidget*>(nullptr), &ana}) {
    QWidget* sahip = nullptr;
    QPoint orta;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
      sahip = box->parentWidget();
      orta = box->frameGeometry().center();
      box->accept();
    });
    Qt().Message(verilen, QStringLiteral("Kayıt yapıldı"), QString(), ui::Icon::Information);
    EXPECT_EQ(sahip, &ana);
    EXPECT_LE((orta - ana.frameGeometry().center()).manhattanLength(), 40);
  }
}

}  // namespace

namespace {

// A message box sizes itself to its text: a short one was narrower than the program's title,
// which a window manager then cuts ("Sınav...dirme"). Every kind of box, and the file dialog's
// own warnings, must be as wide as its title beside the title bar's icon and buttons.
TEST(QtDialogs, EveryMessageBoxIsAsWideAsItsTitle) {
  const struct {
    const char* tur;
    std::function<void()> ac;
  } kutular[] = {
      {"message",
       [] { Qt().Message(nullptr, QStringLiteral("Kayıt yapıldı"), QString(), ui::Icon::None); }},
      {"warning",
       [] {
         Qt().Message(nullptr, QStringLiteral("Bu bölüm henuz hazırlanmadı."), QString(),
                      ui::Icon::Warning);
       }},
      {"long title",
       [] {
         Qt().Message(nullptr, QStringLiteral("Tamam"),
                      QStringLiteral("Okunan Kağıtların Kontrolü"), ui::Icon::None);
       }},
      {"question",
       [] {
         Qt().Ask(nullptr, QStringLiteral("Silinsin mi?"), QString(), false, ui::Answer::Yes);
       }},
      {"question with cancel",
       [] { Qt().Ask(nullptr, QStringLiteral("Kayıt?"), QString(), true, ui::Answer::Yes); }},
      {"ok or cancel", [] { Qt().AskOkCancel(nullptr, QStringLiteral("Devam?"), QString()); }},
  };
  for (const auto& k : kutular) {
    int genislik = 0, baslik = 0;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
      genislik = box->width();
      QFont kalin = box->font();
      kalin.setBold(true);
      baslik = QFontMetrics(kalin).horizontalAdvance(box->windowTitle());
      box->reject();
    });
    k.ac();
    EXPECT_GE(genislik, baslik + 100) << k.tur;
  }
}

// A report viewer asks for its parameters before it is shown: the prompt must still stand on
// the main window, and be wide enough for the program's title and the prompt's text.
TEST(QtDialogs, InputFitsItsTitleAndTextAndStandsOnTheMainWindow) {
  QMainWindow ana;
  ana.setGeometry(600, 420, 500, 360);
  ana.show();
  QApplication::setActiveWindow(nullptr);
  QWidget gosterilmeyen;  // the viewer, not yet shown
  for (QWidget* verilen : {static_cast<QWidget*>(nullptr), &gosterilmeyen})
    for (const QString& soru : {QStringLiteral("Lutfen Ust Degeri giriniz."),
                                QStringLiteral("Ikinci karne yerini yaziniz"),
                                QStringLiteral("Toplam puanlara ilave edilecek puan = ")}) {
      int genislik = 0, baslik = 0, yazi = 0, etiket = 0;
      QPoint orta;
      WhenModal<QInputDialog>([&](QInputDialog* d) {
        genislik = d->frameGeometry().width();
        QFont kalin = d->font();
        kalin.setBold(true);
        baslik = QFontMetrics(kalin).horizontalAdvance(d->windowTitle());
        auto* label = d->findChild<QLabel*>();
        yazi = QFontMetrics(label->font()).horizontalAdvance(soru);
        etiket = label->width();
        orta = d->frameGeometry().center();
        d->reject();
      });
      Qt().Input(verilen, soru, QString(), QString());
      const std::string ad = soru.toStdString() + (verilen ? " (hidden owner)" : " (no owner)");
      // Beside the title stand the window's icon and three buttons.
      EXPECT_GE(genislik, baslik + 100) << ad;
      EXPECT_GE(etiket, yazi) << ad;
      EXPECT_LE((orta - ana.frameGeometry().center()).manhattanLength(), 40) << ad;
    }
}

}  // namespace

namespace {

// Qt's file list writes sizes and dates in the system's locale (English on most desktops, month
// names cut short in a narrow column): the program's dialog shows them Turkish and whole.
TEST(QtDialogs, FileListShowsTurkishSizesAndDatesInColumnsWideEnough) {
  testsupport::TempFolder folder;
  ASSERT_TRUE(folder.ok());
  QFile file(folder.file("sinav.dat"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(1536, 'x'));
  file.flush();  // else the close writes, and stamps the file with the time of writing
  const QDateTime when(QDate(2026, 12, 15), QTime(20, 3, 41));
  ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
  file.close();

  std::unique_ptr<QFileDialog> d = ui::NewFileDialog(nullptr, "Dosya Aç", folder.path(), kFilters, false);
  auto* files = d->findChild<QFileSystemModel*>();
  ASSERT_NE(files, nullptr);
  bool loaded = false;
  QObject::connect(files, &QFileSystemModel::directoryLoaded, [&] { loaded = true; });
  d->show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, 5000));
  QApplication::processEvents();

  auto* view = d->findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_NE(view, nullptr);
  // The row as the list shows it, through whatever model stands between.
  QModelIndex name = files->index(file.fileName());
  if (d->proxyModel()) name = d->proxyModel()->mapFromSource(name);
  ASSERT_TRUE(name.isValid());
  const auto text = [&](int column) { return name.siblingAtColumn(column).data().toString(); };
  EXPECT_EQ(text(1), QStringLiteral("1,5 kB"));
  EXPECT_EQ(text(3), QStringLiteral("15.12.2026 20:03"));

  const QFontMetrics cells(view->font()), heads(view->header()->font());
  for (int column = 1; column <= 3; ++column) {
    const QString head = view->model()->headerData(column, Qt::Horizontal).toString();
    const int needed = std::max(cells.horizontalAdvance(text(column)), heads.horizontalAdvance(head));
    EXPECT_GE(view->header()->sectionSize(column), needed + 6)
        << "column " << column << " \"" << head.toStdString() << "\": " << text(column).toStdString();
  }
  d->hide();
}

}  // namespace

/*
 * Builds a fixed-size window that edits one table row at a time, laid out from a design of boxes
 * and picture rows. The navigation, search and delete actions move the recordset, then KaydiGoster
 * copies the current row into the boxes and remembers its bookmark. Save and Delete go back to
 * that bookmark before they touch the table, because a search may have moved the recordset since.
 * Writing the number box itself starts a quiet search, so showing a row and searching can call
 * each other. The boxes and pictures must exist before the clear step, which runs before the table
 * is opened.
 */
#include "platform/ui/record_editor.h"

#include <QCloseEvent>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>

#include "platform/db/database.h"
#include "platform/ui/clickable_label.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/picture_caption.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_position.h"

namespace ui {

namespace {

// Both colours are 0x00BBGGRR, so the lowest byte is red: 0x0000C0 is red 192 alone, and 0x00FFFF
// is green and red at 255, a yellow.
constexpr unsigned kBackColour = 0x0000C0;  // the red of the Fen/SBS type
constexpr unsigned kCaptionColour = 0x00FFFF;
constexpr int kBoxHeight = 285;

// The four columns of pictures: the picture's left, its caption's width.
constexpr int kColumns[4] = {120, 2160, 3840, 5760};
// A caption starts 600 twips right of its picture and must end before the next one: in column 1,
// 2160 + 600 + 1050 = 3810, just short of 3840.
constexpr int kCaptionWidths[4] = {1400, 1050, 1300, 1050};

// Image numbers of the pictures the states show and hide.
constexpr int kClose = 1, kFirst = 2, kPrevious = 3, kNext = 4, kLast = 5, kSearch = 6, kNew = 7,
              kSave = 8, kClear = 9, kDelete = 10;

// Gives object names in control-array form: "txtFields" and 3 make "txtFields(3)".
QString Name(const char* array, int index) {
  return QString::fromLatin1(array) + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

}  // namespace

RecordEditor::RecordEditor(RecordEditorDesign design, QWidget* parent)
    : QDialog(parent), design_(std::move(design)) {
  setObjectName(design_.name);
  setWindowTitle(design_.caption);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setModal(true);
  setFixedSize(Px(design_.width), Px(design_.height));
  CentreOnMainScreen(this);
  QPalette p = palette();
  p.setColor(QPalette::Window, BgrColor(kBackColour));
  p.setColor(QPalette::WindowText, BgrColor(kCaptionColour));
  setPalette(p);
  setAutoFillBackground(true);

  // boxes_ is indexed directly by the design's box numbers, so it needs the largest index plus one
  // slots; numbers without a box stay nullptr. Indexes 1, 2 and 4 give five slots, with 0 and 3
  // empty.
  int largest = 0;
  for (const RecordEditorBox& b : design_.boxes) largest = std::max(largest, b.index);
  boxes_.assign(std::size_t(largest + 1), nullptr);
  for (const RecordEditorBox& b : design_.boxes) {
    auto* label = new QLabel(b.label, this);
    label->setObjectName(Name("lblLabels", b.labelIndex));
    // The label runs from 120 to 60 twips before its box: a box at 1500 gets a label 1320 wide.
    label->setGeometry(TwipsRect(120, b.labelTop, b.left - 120 - 60, kBoxHeight));
    auto* box = new QLineEdit(this);
    box->setObjectName(Name("txtFields", b.index));
    box->setMaxLength(b.maxLength);
    box->setGeometry(TwipsRect(b.left, b.top, b.width, kBoxHeight));
    boxes_[std::size_t(b.index)] = box;
  }
  // Tab order from the number box, then the others by index.
  QWidget* previous = Box(design_.numberBox);
  // Skips the empty slots, and the number box, which already heads the chain.
  for (QLineEdit* box : boxes_)
    if (box && box != Box(design_.numberBox)) {
      setTabOrder(previous, box);
      previous = box;
    }
  // The design must hold a box with the index numberBox, since it is used here unchecked. The old
  // flag is put back rather than set to false because a search that finds a row writes this box
  // again and can re-enter here; the outer search must stay quiet until it ends.
  connect(Box(design_.numberBox), &QLineEdit::textChanged, this, [this] {
    const bool was = sessizArama_;
    sessizArama_ = true;
    SearchText(true);
    sessizArama_ = was;
  });

  struct Place {
    int number;
    QStyle::StandardPixmap picture;
    const char* caption;
    int column;  // -1: "Ara" beside the number box
    int top;
    int size;    // width; 0 for the 32 x 32 pictures
  };
  const Place places[] = {
      {kSearch, QStyle::SP_FileDialogContentsView, "Ara", -1, 360, 16},
      {kFirst, QStyle::SP_MediaSkipBackward, "İlk Kayıt", 0, design_.navigationTop, 0},
      {kPrevious, QStyle::SP_MediaSeekBackward, "Önceki", 1, design_.navigationTop, 0},
      {kNext, QStyle::SP_MediaSeekForward, "Sonraki", 2, design_.navigationTop, 0},
      {kLast, QStyle::SP_MediaSkipForward, "Son Kayıt", 3, design_.navigationTop, 0},
      {kClear, QStyle::SP_DialogResetButton, "Temizle", 0, design_.editTop, 0},
      {kNew, QStyle::SP_FileIcon, "Yeni Kayıt", 1, design_.editTop, 0},
      {kSave, QStyle::SP_DialogSaveButton, "Kaydet", 2, design_.editTop, 0},
      {kDelete, QStyle::SP_TrashIcon, "Sil", 3, design_.editTop, 24},
      {kClose, QStyle::SP_DialogCloseButton, "Çıkış", 3, design_.closeTop, 0},
  };
  for (const Place& pl : places) {
    const int left = pl.column < 0 ? 3000 : kColumns[pl.column];
    // The last size, 24, stands for a picture 24 wide and 22 high.
    const QSize size = pl.size == 16 ? QSize(16, 16) : pl.size == 24 ? QSize(24, 22) : QSize(32, 32);
    auto* image = new ClickableLabel(this);
    image->setObjectName(QStringLiteral("Image%1").arg(pl.number));
    image->setGeometry(QRect(QPoint(Px(left), Px(pl.top)), size));
    image->setPixmap(style()->standardIcon(pl.picture).pixmap(size));
    image->setAlignment(Qt::AlignCenter);
    images_[std::size_t(pl.number)] = image;
    auto* caption = new QLabel(QString::fromUtf8(pl.caption), this);
    if (pl.column < 0)
      caption->setGeometry(TwipsRect(3480, pl.top, 600, 255));
    else
      caption->setGeometry(TwipsRect(left + 600, pl.top + 120, kCaptionWidths[pl.column], 255));
    // From here on only the picture needs showing or hiding; the caption follows it.
    TieCaption(image, caption);
  }
  connect(Picture(kFirst), &ClickableLabel::clicked, this, &RecordEditor::First);
  connect(Picture(kPrevious), &ClickableLabel::clicked, this, &RecordEditor::Previous);
  connect(Picture(kNext), &ClickableLabel::clicked, this, &RecordEditor::Next);
  connect(Picture(kLast), &ClickableLabel::clicked, this, &RecordEditor::Last);
  connect(Picture(kSearch), &ClickableLabel::clicked, this, &RecordEditor::Search);
  connect(Picture(kNew), &ClickableLabel::clicked, this, &RecordEditor::NewRecord);
  connect(Picture(kSave), &ClickableLabel::clicked, this, &RecordEditor::Save);
  connect(Picture(kClear), &ClickableLabel::clicked, this, &RecordEditor::Clear);
  connect(Picture(kDelete), &ClickableLabel::clicked, this, &RecordEditor::Delete);
  connect(Picture(kClose), &ClickableLabel::clicked, this, &RecordEditor::close);

  // The load step: edit mode, empty boxes; then the data source opens on the first row.
  yeniKayit_ = false;
  // No recordset exists yet, which the clear step allows: it touches only boxes, pictures and the
  // remembered row.
  EkraniTemizle();
  database_ = db::Database::Open(design_.databasePath);
  if (database_) records_ = database_->OpenRecordset(design_.table);
  Box(design_.numberBox)->setFocus();
}

RecordEditor::~RecordEditor() {
  records_.reset();  // before its connection
  database_.reset();
}

QLineEdit* RecordEditor::Box(int index) const { return boxes_[std::size_t(index)]; }

void RecordEditor::ShowPictures(std::initializer_list<int> numbers, bool shown) {
  for (int n : numbers) Picture(n)->setVisible(shown);
}

// A missing recordset counts as an empty table, so the actions that test Count() first never reach
// a null records_.
int RecordEditor::Count() const { return records_ ? records_->RecordCount() : 0; }

void RecordEditor::Message(const QString& text, bool exclamation) {
  Mesaj(this, text, exclamation ? Icon::Warning : Icon::None);
}

// Emptying the number box also fires its search, which returns at once on empty text. yeniKayit_
// is left alone, so callers set the mode themselves.
void RecordEditor::EkraniTemizle() {
  for (const RecordEditorBox& b : design_.boxes) Box(b.index)->setText(QString());
  ShowPictures({kDelete, kSave}, false);
  ShowPictures({kSearch, kNew, kFirst, kPrevious, kNext, kLast}, true);
  shownRow_ = 0;
}

// Needs an open recordset standing on a row. The nesting with the search ends because QLineEdit
// emits textChanged only when the text differs: once the found row's number is already in the box,
// writing it again starts no further search.
void RecordEditor::KaydiGoster() {
  // Writing the number box searches, and a find moves the recordset: every field after it comes
  // from the row the search found, as it always has.
  for (const RecordEditorBox& b : design_.boxes) {
    const db::Value v = records_->Get(b.field);
    Box(b.index)->setText(db::IsNull(v) ? QString() : v.toString());
  }
  ShowPictures({kDelete, kSave, kSearch, kNew, kFirst, kPrevious, kNext, kLast}, true);
  // Read after the loop, so it names the row the recordset ended on, even if the number search
  // moved it.
  shownRow_ = records_->GetBookmark();
}

// Must follow KaydiGoster, which shows "Ara" and "Yeni Kayıt" again; the clear step or a
// successful save brings them back later.
void RecordEditor::AfterMove() {
  ShowPictures({kDelete, kSave}, true);
  ShowPictures({kSearch, kNew}, false);
}

void RecordEditor::First() {
  if (Count() <= 0) return Message(QStringLiteral("Dosyada Kayıt Bulunmamaktadır"), true);
  records_->MoveFirst();
  if (!records_->IsBOF()) KaydiGoster();
  AfterMove();
}

// Stepping back from the first row reaches BOF; the recordset is then put back on the first row
// and the boxes keep their contents.
void RecordEditor::Previous() {
  if (Count() <= 0) return Message(QStringLiteral("Dosyada Kayıt Bulunmamaktadır"), true);
  if (!records_->IsBOF()) records_->MovePrevious();
  if (records_->IsBOF()) {
    records_->MoveFirst();
    Message(QStringLiteral("Dosyadaki İlk Kayıt"));
  } else {
    KaydiGoster();
  }
  AfterMove();
}

void RecordEditor::Next() {
  if (Count() <= 0) return Message(QStringLiteral("Dosyada Kayıt Bulunmamaktadır"), true);
  // Moves only when not already past the end, so the EOF test below covers both a fresh step off
  // the last row and an earlier one.
  if (!records_->IsEOF()) records_->MoveNext();
  if (records_->IsEOF()) {
    records_->MoveLast();
    Message(QStringLiteral("Dosyadaki Son Kayıt"));
  } else {
    KaydiGoster();
  }
  AfterMove();
}

void RecordEditor::Last() {
  if (Count() <= 0) return Message(QStringLiteral("Dosyada Kayıt Bulunmamaktadır"), true);
  records_->MoveLast();
  if (!records_->IsEOF()) KaydiGoster();
  AfterMove();
}

void RecordEditor::Search() { SearchText(sessizArama_); }

// An empty number is no search at all. Otherwise the column comes from the design's number box,
// and a hit is shown through KaydiGoster. A miss leaves the boxes and the remembered row as they
// were; `quiet` suppresses only the messages and, for an empty table, the clearing that goes with
// them.
void RecordEditor::SearchText(bool quiet) {
  const QString number = Box(design_.numberBox)->text();
  if (number.isEmpty()) return;
  if (Count() > 0) {
    records_->MoveFirst();
    const RecordEditorBox* key = nullptr;
    for (const RecordEditorBox& b : design_.boxes)
      if (b.index == design_.numberBox) key = &b;
    if (records_->FindFirst({db::WhereEqual(key->field, number)}))
      KaydiGoster();
    else if (!quiet)
      Message(QStringLiteral("Aradığınız Kayıt Bulunamadı"));
  } else if (!quiet) {
    Message(QStringLiteral("Dosyada kayıt bulunmamaktadır"));
    EkraniTemizle();
  }
}

void RecordEditor::NewRecord() {
  EkraniTemizle();
  // Set after the clear step, and the pictures are changed after it too, since it shows most of
  // those hidden here.
  yeniKayit_ = true;
  ShowPictures({kDelete, kSearch, kNew, kFirst, kPrevious, kNext, kLast}, false);
  ShowPictures({kSave}, true);
  Box(design_.numberBox)->setFocus();
}

// Does more than test: when it returns false, the recordset has been moved to the remembered row,
// ready for Edit or Delete. A bookmark that can no longer be reached is forgotten and treated as
// no row.
bool RecordEditor::NoRowShown() {
  if (shownRow_ != 0 && records_ && records_->SetBookmark(shownRow_).ok()) return false;
  shownRow_ = 0;
  Message(QStringLiteral("Önce bir kayıt seçiniz."));
  return true;
}

// Checks come before any change: required boxes, then the recordset, then, outside new-row mode,
// the row to change. A failed write leaves yeniKayit_ and the boxes untouched, so the next attempt
// does the same kind of save.
void RecordEditor::Save() {
  for (const RecordEditorBox& b : design_.boxes)
    if (b.required && Box(b.index)->text().isEmpty())
      return Message(QStringLiteral("Eksik bilgi girişi yaptınız"));
  if (!records_) return Message(QStringLiteral("Kayıt yazılamadı."));
  if (!yeniKayit_ && NoRowShown()) return;

  // The whole row or nothing: a field the table refuses leaves the stored row as it was.
  bool ok = (yeniKayit_ ? records_->AddNew() : records_->Edit()).ok();
  // After the first refused field the remaining ones are skipped, and so is Update.
  for (const RecordEditorBox& b : design_.boxes)
    if (ok) ok = records_->Set(b.field, Box(b.index)->text()).ok();
  if (ok) ok = records_->Update().ok();
  if (!ok) {
    records_->CancelUpdate();
    return Message(QStringLiteral("Kayıt yazılamadı."));
  }
  // Covers an added row as well as a changed one; with the mode reset below, a further save
  // changes this row instead of adding another.
  shownRow_ = records_->LastModified();
  records_->SetBookmark(shownRow_);
  yeniKayit_ = false;
  ShowPictures({kDelete, kSave}, false);
  ShowPictures({kSearch, kNew, kFirst, kPrevious, kNext, kLast}, true);
}

void RecordEditor::Clear() {
  yeniKayit_ = false;
  EkraniTemizle();
}

void RecordEditor::Delete() {
  if (NoRowShown()) return;
  if (Dialogs().AskOkCancel(this, QStringLiteral("Bu kayıt silinecek"), QString()) != Answer::Ok) return;
  // The question may have let the recordset move; the shown row is the one deleted.
  if (!records_->SetBookmark(shownRow_).ok() || !records_->Delete().ok())
    return Message(QStringLiteral("Kayıt silinemedi."));
  shownRow_ = 0;
  if (Count() <= 0) {
    EkraniTemizle();
    return;
  }
  // The table still has rows here, so when stepping on runs past the end there is a last row to
  // show instead.
  records_->MoveNext();
  if (records_->IsEOF()) records_->MoveLast();
  KaydiGoster();
}

// QDialog sends Esc here; going through close() gives it the same path as the close picture and
// the title bar button.
void RecordEditor::reject() { close(); }

// QDialog::closeEvent is not called, since it would call reject(), which calls close() again.
// closed_ keeps the clearing to the first close event, and done() ends exec() with Rejected.
void RecordEditor::closeEvent(QCloseEvent* event) {
  // Nothing typed is saved or asked about.
  if (!closed_) {
    closed_ = true;
    EkraniTemizle();
  }
  event->accept();
  QDialog::done(QDialog::Rejected);
}

}  // namespace ui

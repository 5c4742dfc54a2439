#pragma once
// The single-row record editor that the parents' address book and the group names editor share:
// unbound text boxes txtFields(i) with their labels lblLabels(i), an updatable recordset over a
// whole table on a connection of the window's own, and the picture buttons Image1..Image10
// (close, first, previous, next, last, search, new row, save, clear, delete), each with its
// caption beside it, shown and hidden with it and clicked as it is. A window is this editor
// given its design: the table, the boxes and where the rows of pictures stand.
//
// Rows are walked in insertion order. The number box searches quietly on every change of its
// text, typed or written by the window; the typed text is matched as a bound value, never as
// condition text. The next save adds a row in new-row mode (YeniKayit) and changes a row
// otherwise.
//
// The editor acts only on the row it last showed: KaydiGoster and a save remember it,
// EkraniTemizle forgets it. A search moves the recordset, and a failed one leaves it on some
// other row than the boxes show, so "Kaydet" outside new-row mode and "Sil" go to the remembered
// row, and with none remembered both say "Önce bir kayıt seçiniz." and change nothing.
//
// A database or table that cannot be opened leaves the editor without a recordset: it then
// behaves as on an empty table, and a save says that it could not write.
#include <QDialog>
#include <QString>
#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/db/recordset.h"

class QLabel;
class QLineEdit;

namespace db {
class Database;
}

namespace ui {

class ClickableLabel;

struct RecordEditorBox {
  int index;          // txtFields(index)
  QString field;      // the column it shows and stores
  int left, top, width;  // twips; every box is 285 high
  int maxLength;      // the field's width
  bool required;      // "Kaydet" refuses an empty box
  int labelIndex;     // lblLabels(labelIndex), at left 120
  QString label;
  int labelTop;
};

struct RecordEditorDesign {
  QString name;     // objectName of the window
  QString caption;
  int width = 0, height = 0;  // client area, twips
  QString databasePath;       // opened on a connection of the window's own
  QString table;
  // In the order the show and the save steps take the fields; the first box of this list that
  // is searched by is `numberBox`. Tab order starts at the number box.
  std::vector<RecordEditorBox> boxes;
  int numberBox = 1;
  int navigationTop = 0;  // Image2..Image5; their captions 120 lower
  int editTop = 0;        // Image9, Image7, Image8, Image10
  int closeTop = 0;       // Image1
};

class RecordEditor : public QDialog {
  Q_OBJECT
 public:
  // Builds the window, runs the clear step and opens the table, which then stands on its first
  // row while the boxes stay empty. Modal; the caller shows it with exec().
  RecordEditor(RecordEditorDesign design, QWidget* parent);
  ~RecordEditor() override;

  // The pictures' actions.
  void First();       // Image2 "İlk Kayıt"
  void Previous();    // Image3 "Önceki"
  void Next();        // Image4 "Sonraki"
  void Last();        // Image5 "Son Kayıt"
  void Search();      // Image6 "Ara"
  void NewRecord();   // Image7 "Yeni Kayıt"
  void Save();        // Image8 "Kaydet"
  void Clear();       // Image9 "Temizle"
  void Delete();      // Image10 "Sil"

  // Empties the boxes, hides "Sil" and "Kaydet", shows the rest; forgets the shown row.
  void EkraniTemizle();
  // Copies the current row into the boxes (a Null or empty field gives an empty box), shows
  // every switchable picture and remembers the row.
  void KaydiGoster();

  bool YeniKayit() const { return yeniKayit_; }
  // The row the boxes last showed; 0 when none.
  db::Bookmark ShownRow() const { return shownRow_; }
  // The window's recordset; nullptr when the table could not be opened.
  db::Recordset* Records() { return records_.get(); }

  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QLineEdit* Box(int index) const;
  ClickableLabel* Picture(int number) const { return images_[std::size_t(number)]; }
  void ShowPictures(std::initializer_list<int> numbers, bool shown);
  int Count() const;
  void AfterMove();  // the four picture changes each navigation ends with
  void SearchText(bool quiet);
  bool NoRowShown();  // says so when true
  void Message(const QString& text, bool exclamation = false);

  RecordEditorDesign design_;
  std::unique_ptr<db::Database> database_;
  std::unique_ptr<db::Recordset> records_;
  std::vector<QLineEdit*> boxes_;  // by txtFields index
  std::array<ClickableLabel*, 11> images_{};  // Image1..Image10 at their numbers
  bool yeniKayit_ = false;   // YeniKayit
  bool sessizArama_ = false; // SessizArama
  db::Bookmark shownRow_ = 0;
  bool closed_ = false;
};

}  // namespace ui

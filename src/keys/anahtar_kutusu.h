#pragma once
// A key box of the control array txtFields: single line, fixed pitch, at most its key width
// (which also cuts text the program puts in), and, unless `buyukHarfle` is false, every typed key
// upper-cased by BuyukHarf so that "a" arrives as "A" and "i" as "I". Pasted text arrives as it is.
#include <QLineEdit>

namespace keys {

class AnahtarKutusu : public QLineEdit {
  Q_OBJECT
 public:
  AnahtarKutusu(int index, int genislik, double punto, QWidget* parent, bool buyukHarfle = true);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool buyukHarfle_;
};

}  // namespace keys

#pragma once
// Small helpers the windows of this folder build their controls with.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <optional>

class QWidget;

namespace constants {

// Upper-cases every character typed into a box by the Turkish rule (i -> İ), as the forms' key
// handlers did; text the program puts into a box is not touched. Installed on each box.
class BuyukHarfFiltresi : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* nesne, QEvent* olay) override;
};

// A label with its caption at a place given in twips.
QLabel* Etiket(QWidget* parent, const QString& ad, const QString& baslik, int left, int top,
               int width, int height = 285);
// A text box named `ad` ("txtFields(12)") of at most `uzunluk` characters (0: no limit); with
// `buyukHarf` typed letters become capitals.
QLineEdit* Kutu(QWidget* parent, const QString& ad, int uzunluk, int left, int top, int width,
                int height = 315, bool buyukHarf = true);
QPushButton* Dugme(QWidget* parent, const QString& ad, const QString& baslik, int left, int top,
                   int width, int height = 375);
QCheckBox* Onay(QWidget* parent, const QString& ad, const QString& baslik, int left, int top,
                int width, int height = 285);

// "txtFields(7)" and the like.
inline QString DiziAdi(const char* dizi, int indeks) {
  return QString::fromLatin1(dizi) + "(" + QString::number(indeks) + ")";
}

// Sets a box's text only when it differs, so that no change handling runs for nothing.
void MetinKoy(QLineEdit* kutu, const QString& metin);

// Background colour of a window and its frames, and the colour of its captions; a window whose
// captions have no colour of their own gets black or white, whichever reads on its background.
void Renklendir(QWidget* pencere, unsigned arkaPlanBgr,
                std::optional<unsigned> yaziBgr = std::nullopt);

}  // namespace constants

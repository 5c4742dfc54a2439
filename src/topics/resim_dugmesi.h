#pragma once
// The controls the topic screens are built of: picture buttons (a picture that acts when clicked,
// its caption tied to it by ui::TieCaption) and labels, placed in twips.
#include <QLabel>
#include <QString>

#include "platform/ui/clickable_label.h"

namespace topics {

// A picture named `ad` ("Image8") at `left`, `top`, drawn with `isaret` on it.
ui::ClickableLabel* ResimDugmesi(QWidget* pencere, const QString& ad, const QString& isaret, int left, int top,
                                 int width = 480, int height = 480);
QLabel* Etiket(QWidget* pencere, const QString& ad, const QString& yazi, int left, int top, int width, int height);

// "Combo1(7)" and the like: a control of a control array.
inline QString DiziAdi(const char* dizi, int indeks) {
  return QString::fromLatin1(dizi) + "(" + QString::number(indeks) + ")";
}

// Window colour on the window and its labels, the labels' text in yellow.
void Renklendir(QWidget* pencere, unsigned arkaPlanBgr);

}  // namespace topics

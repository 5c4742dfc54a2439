// Caption colours: black or white by what reads on a ground, and given to captions alone.
#include "platform/ui/caption_colour.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "platform/ui/twips.h"
#include "support/pencere_karsitligi.h"

namespace {

TEST(CaptionColour, TheReadableColourReachesFourAndAHalfOnEveryTypeColour) {
  struct Case {
    unsigned bgr;
    QColor expected;
  } cases[] = {
      {0x0080FF, Qt::black},  // ÖSS orange
      {0x808000, Qt::white},  // YGS teal: black would reach only 4.4
      {0x0000C0, Qt::white},  // SBS dark red
      {0xC0C000, Qt::black},  // DBS light cyan
      {0xC000C0, Qt::white},  // LYS2 purple: black would reach 4.0
      {0xC00000, Qt::white},  // TANI dark blue
      {0x808080, Qt::black},  // LYS3 grey
  };
  for (const Case& c : cases) {
    const QColor zemin = ui::BgrColor(c.bgr);
    const QColor yazi = ui::ReadableTextColour(zemin);
    EXPECT_EQ(yazi, c.expected) << std::hex << c.bgr;
    EXPECT_GE(testsupport::KarsitlikOrani(yazi, zemin), 4.5) << std::hex << c.bgr;
  }
}

TEST(CaptionColour, CaptionsTakeTheColourAndTheBoxesScrollBarsKeepTheirs) {
  QWidget pencere;
  auto* etiket = new QLabel(QStringLiteral("Mesaj"), &pencere);
  auto* onay = new QCheckBox(QStringLiteral("SSL Kullanılsın"), &pencere);
  auto* mesaj = new QPlainTextEdit(&pencere);
  const QColor once = mesaj->verticalScrollBar()->palette().color(QPalette::WindowText);
  const QColor sari(255, 255, 0);
  ui::ColourCaptions(&pencere, sari);
  EXPECT_EQ(etiket->palette().color(QPalette::WindowText), sari);
  EXPECT_EQ(onay->palette().color(QPalette::WindowText), sari);
  EXPECT_EQ(mesaj->verticalScrollBar()->palette().color(QPalette::WindowText), once);
  EXPECT_NE(pencere.palette().color(QPalette::WindowText), sari);
}

}  // namespace

// The click grid: the text it builds from the box's text and the clicks, and its window.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include "anahtar_fixture.h"
#include "keys/cevap_gir.h"
#include "keys/izgara_metni.h"
#include "support/bul.h"

namespace keystest {
namespace {

// Positions are 0-based: in "AB F  XO" the F stands at 3, the X at 6 and the O at 7. Blanks fill
// the text up to the 30 questions.
TEST(IzgaraMetni, StartsFromTheBoxAndKeepsWhatWasNotClicked) {
  keys::IzgaraMetni m("AB F  XO", 30);
  EXPECT_EQ(m.Metin(), Dolu("AB F  XO", 30));
  EXPECT_EQ(m.Secim(0), QChar('A'));
  EXPECT_EQ(m.Secim(3), std::nullopt);  // F is no single option
  EXPECT_EQ(m.Secim(6), std::nullopt);
  m.Sec(2, 'D');
  m.Sec(1, 'C');
  // Clearing writes a blank and does not shift the rest: A at 0 becomes a space, and the C and D
  // just set stay at 1 and 2.
  m.Temizle(0);
  m.Temizle(29);
  EXPECT_EQ(m.Metin(), Dolu(" CDF  XO", 30));  // F, X and O survive

  // Clicks outside the grid or letters outside A..E are ignored.
  m.Sec(30, 'A');
  // Position 4 is blank and inside the grid, so a Z that got through would show in the text.
  m.Sec(4, 'Z');
  m.Temizle(-1);
  EXPECT_EQ(m.Metin(), Dolu(" CDF  XO", 30));
}

TEST(IzgaraMetni, LengthFollowsTheQuestionCount) {
  EXPECT_EQ(keys::IzgaraMetni("", 30).Metin(), Bosluk(30));
  EXPECT_EQ(keys::IzgaraMetni("", 0).Metin(), "");
  // The length stops at 50 however many questions are asked for.
  EXPECT_EQ(keys::IzgaraMetni("", 80).Metin(), Bosluk(50));
  // Past the rows: kept as it is, not clickable.
  keys::IzgaraMetni uzun(QString(30, 'A') + "XYZ", 30);
  // Index 31 is the Y of "XYZ", one of the three characters beyond the 30 rows, so the B must not
  // replace it.
  uzun.Sec(31, 'B');
  EXPECT_EQ(uzun.Metin(), QString(30, 'A') + "XYZ");
}

using testsupport::Bul;

// The option buttons are numbered row by row, five to a row: row 1, option 2 (the letter C) is
// Option1(7).
QRadioButton* Secenek(QWidget* w, int q, int k) { return Bul<QRadioButton>(w, QString("Option1(%1)").arg(5 * q + k)); }

// Each option letter stands over its column's circle, not drifting with the blanks of a
// proportional font.
TEST(CevapGirPenceresi, OptionLettersStandOverTheirCircles) {
  keys::CevapGir izgara("Türkçe - 1", "", 30, false);
  izgara.show();
  auto* baslik = Bul<QLabel>(&izgara, "Label2(0)");
  const QImage resim = baslik->grab().toImage();
  const QColor yazi = baslik->palette().color(QPalette::WindowText);
  const int daire = izgara.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
  for (int k = 0; k < 5; ++k) {
    QRadioButton* r = Secenek(&izgara, 0, k);
    // The circle's middle is taken as half the indicator's width from the button's left edge. Both
    // positions are mapped to the window first, so their difference is an x inside the label and
    // can be used on its image.
    const int orta = r->mapTo(&izgara, QPoint(daire / 2, 0)).x() - baslik->mapTo(&izgara, QPoint(0, 0)).x();
    // The middle of the letter's ink within a column's width of the circle.
    long toplam = 0, adet = 0;
    for (int x = std::max(0, orta - 12); x < std::min(resim.width(), orta + 12); ++x)
      for (int y = 0; y < resim.height(); ++y) {
        const QColor c = resim.pixelColor(x, y);
        // Pixels close to the text colour in lightness count as ink, which lets in part of the
        // smoothed edges. The sum of their x divided by their number is the letter's middle: one
        // pixel each at 40, 41 and 42 gives 123 / 3 = 41.
        if (std::abs(c.lightness() - yazi.lightness()) < 60) toplam += x, ++adet;
      }
    // This has to stop the test, since the mean below divides by the count.
    ASSERT_GT(adet, 0) << "no letter over option " << k;
    EXPECT_NEAR(double(toplam) / double(adet), orta, 3.0) << "option " << k;
  }
}

TEST(CevapGirPenceresi, LaysOutForTheQuestionCountAndPreloadsTheBox) {
  keys::CevapGir izgara("Türkçe - 1", "AB C", 30, false);
  EXPECT_EQ(izgara.windowTitle(), "Türkçe - 1 Cevap Anahtarları");
  // The window is not shown in this test, so isVisible() would be false for every row; isHidden()
  // tells whether the row itself was hidden. With 30 questions, index 29 is the last row in use.
  EXPECT_FALSE(Bul<QWidget>(&izgara, "Frame1(29)")->isHidden());
  EXPECT_TRUE(Bul<QWidget>(&izgara, "Frame1(30)")->isHidden());
  EXPECT_FALSE(Bul<QLabel>(&izgara, "Label2(1)")->isHidden());
  EXPECT_TRUE(Bul<QLabel>(&izgara, "Label2(2)")->isHidden());
  EXPECT_EQ(Bul<QLabel>(&izgara, "Label2(0)")->text(), "A      B      C      D     E");
  EXPECT_EQ(Bul<QLabel>(&izgara, "Label2(3)")->text(), "123456789012345678901234567890");
  EXPECT_TRUE(Secenek(&izgara, 0, 0)->isChecked());
  EXPECT_TRUE(Secenek(&izgara, 1, 1)->isChecked());
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(Secenek(&izgara, 2, k)->isChecked());
  EXPECT_TRUE(Secenek(&izgara, 3, 2)->isChecked());
  EXPECT_EQ(Bul<QLabel>(&izgara, "Label4(0)")->text(), Dolu("AB C", 30));

  keys::CevapGir yirmi("Fen", "", 20, false);
  EXPECT_TRUE(Bul<QLabel>(&yirmi, "Label2(1)")->isHidden());
  EXPECT_TRUE(Bul<QWidget>(&yirmi, "Frame1(20)")->isHidden());
}

TEST(CevapGirPenceresi, FourOptionModeHidesEButKeepsAPreloadedE) {
  keys::CevapGir izgara("Sosyal", "EA", 30, true);
  EXPECT_EQ(Bul<QLabel>(&izgara, "Label2(0)")->text(), "A      B      C      D");
  // Row 49 lies beyond the 30 questions, yet its E is hidden too.
  for (int q : {0, 1, 49}) EXPECT_TRUE(Secenek(&izgara, q, 4)->isHidden());
  // Hiding a button leaves its checked state alone, so the E from the box is still selected and
  // stays in the text.
  EXPECT_TRUE(Secenek(&izgara, 0, 4)->isChecked());
  EXPECT_EQ(izgara.Metin(), Dolu("EA", 30));
}

TEST(CevapGirPenceresi, ClicksBuildTheTextAndOnlySendingHandsItBack) {
  keys::CevapGir izgara("Matematik", "ABFX", 30, false);
  izgara.show();
  QTest::mouseClick(Secenek(&izgara, 1, 2), Qt::LeftButton);      // row 2: C
  QTest::mouseClick(Secenek(&izgara, 9, 4), Qt::LeftButton);      // row 10: E
  QTest::mouseClick(Bul<QLabel>(&izgara, "Label1(0)"), Qt::LeftButton);  // row 1 cancelled
  QTest::mouseClick(Bul<QLabel>(&izgara, "Label1(5)"), Qt::LeftButton);  // an empty row stays empty
  // "ABFX" becomes "ACFX" by the click in row 2, gets an E at index 9 by the one in row 10, and
  // loses its A when row 1 is cancelled.
  const QString beklenen = Dolu(" CFX     E", 30);
  EXPECT_EQ(izgara.Metin(), beklenen);
  EXPECT_EQ(Bul<QLabel>(&izgara, "Label4(0)")->text(), beklenen);
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(Secenek(&izgara, 0, k)->isChecked());
  EXPECT_TRUE(Secenek(&izgara, 1, 2)->isChecked());
  EXPECT_FALSE(Secenek(&izgara, 1, 1)->isChecked());  // options of a row exclude each other
  // The text has changed by now, but there is no result until Command1 is clicked.
  EXPECT_FALSE(izgara.Gonderilen().has_value());

  QTest::mouseClick(Bul<QPushButton>(&izgara, "Command1"), Qt::LeftButton);
  ASSERT_TRUE(izgara.Gonderilen().has_value());
  EXPECT_EQ(*izgara.Gonderilen(), beklenen);
  EXPECT_FALSE(izgara.isVisible());

  keys::CevapGir vazgecilen("Fen", "A", 30, false);
  vazgecilen.show();
  // A change is made first, so that the empty result below shows the click was dropped and not
  // just that nothing had been clicked.
  QTest::mouseClick(Secenek(&vazgecilen, 0, 1), Qt::LeftButton);
  QTest::mouseClick(Bul<QPushButton>(&vazgecilen, "Command2"), Qt::LeftButton);
  EXPECT_FALSE(vazgecilen.Gonderilen().has_value());
}

}  // namespace
}  // namespace keystest

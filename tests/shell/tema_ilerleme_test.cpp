// Theme copying and the progress display.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

#include "platform/ui/twips.h"
#include "shell/ilerleme_gostergesi.h"
#include "startup/tema.h"
#include "support/temp_folder.h"

namespace shelltest {
namespace {

// The QFile destructor closes the file, so the content is on disk when the caller goes on.
void Yaz(const QString& yol, const QByteArray& icerik) {
  QDir().mkpath(QFileInfo(yol).path());
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(icerik);
}

QByteArray Oku(const QString& yol) {
  QFile f(yol);
  // The marker "(yok)" keeps a missing file apart from an empty one.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(yok)");
}

TEST(Tema, CopiesWhatTheThemeHoldsAndNothingElse) {
  testsupport::TempFolder k;
  for (const QString& f : startup::TemaResimleri()) Yaz(k.file(f), "eski");
  Yaz(k.file("resimtani.jpg"), "tani");
  Yaz(k.file("Temalar/Kediler/resimoss.jpg"), "kedi oss");
  Yaz(k.file("Temalar/Kediler/resimlys4.jpg"), "kedi lys4");
  Yaz(k.file("Temalar/Kediler/resimtani.jpg"), "kedi tani");

  // Three pictures lie in the theme folder, but the result counts only the two that were copied;
  // the one for TANI is passed over.
  EXPECT_EQ(startup::TemaUygula(k.path(), "Kediler"), 2);
  EXPECT_EQ(Oku(k.file("resimoss.jpg")), "kedi oss");
  EXPECT_EQ(Oku(k.file("resimlys4.jpg")), "kedi lys4");
  EXPECT_EQ(Oku(k.file("resimygs.jpg")), "eski");
  EXPECT_EQ(Oku(k.file("resimtani.jpg")), "tani");  // no theme replaces TANI
  // No file with the extra ending .tema may remain beside the finished picture.
  EXPECT_FALSE(QFile::exists(k.file("resimoss.jpg.tema")));

  // A missing folder, or a name outside the list, copies nothing.
  EXPECT_EQ(startup::TemaUygula(k.path(), "Doga"), 0);
  EXPECT_EQ(startup::TemaUygula(k.path(), "1"), 0);
  Yaz(k.file("Temalar/../x/resimoss.jpg"), "dışarı");
  // This path leads to a real folder with a picture in it, so the 0 comes from refusing the name
  // and not from a missing folder.
  EXPECT_EQ(startup::TemaUygula(k.path(), "../x"), 0);
  EXPECT_EQ(Oku(k.file("resimoss.jpg")), "kedi oss");
}

TEST(Ilerleme, PercentageOfTheCounters) {
  struct Durum {
    double sayac, toplam;
    int yuzde;
  };
  // Fractions are cut, not rounded: 2 of 3 gives 66. In doubles 29 / 100 * 100 falls just below
  // 29, hence 28. A full counter or a total of 0 gives -1, meaning there is no new value to show.
  const Durum durumlar[] = {{0, 100, 0},  {29, 100, 28}, {1, 3, 33},   {2, 3, 66},    {3, 3, -1},
                            {1, 250, 0},  {3, 250, 1},   {249, 250, 99}, {250, 250, -1}, {5, 0, -1},
                            {0, 0, -1}};
  for (const Durum& d : durumlar)
    EXPECT_EQ(shell::IlerlemeYuzdesi(d.sayac, d.toplam), d.yuzde) << d.sayac << "/" << d.toplam;
}

TEST(Ilerleme, DisplayKeepsTheLastValueBelowHundred) {
  QWidget ana;
  shell::IlerlemeGostergesi g(&ana);
  EXPECT_TRUE(g.isHidden());
  // The caller sets both counters itself, and the display only reads them in IlerlemeGoster.
  g.IlerlemeToplam = 3;
  g.IlerlemeSayac = 0;
  g.IlerlemeBaslat(sinav::SinavTuru::SBS);
  EXPECT_FALSE(g.isHidden());
  EXPECT_EQ(g.palette().color(QPalette::Window), QColor(192, 0, 0));
  EXPECT_EQ(std::pair(g.Onlar(), g.Birler()), std::pair(0, 0));
  std::vector<std::pair<int, int>> gorulen;
  for (int i = 0; i < 3; ++i) {
    g.IlerlemeSayac += 1;
    g.IlerlemeGoster();
    gorulen.emplace_back(g.Onlar(), g.Birler());
  }
  // Steps 1 and 2 of 3 show 33 and 66. Step 3 yields -1, so the digits stay at 66 and 100 is never
  // shown in two places.
  EXPECT_EQ(gorulen, (std::vector<std::pair<int, int>>{{3, 3}, {6, 6}, {6, 6}}));
  // A second start resets the digits at once; every type has its colour.
  g.IlerlemeBaslat(sinav::SinavTuru::LYS3);
  EXPECT_EQ(std::pair(g.Onlar(), g.Birler()), std::pair(0, 0));
  EXPECT_EQ(g.palette().color(QPalette::Window), QColor(128, 128, 128));
  auto* birler = g.findChild<QLabel*>("Image13(10)");
  ASSERT_NE(birler, nullptr);
  EXPECT_FALSE(birler->pixmap().isNull());
  EXPECT_EQ(birler->pixmap().size(), QSize(43, 65));
  g.IlerlemeBitir();
  EXPECT_TRUE(g.isHidden());
}

}  // namespace
}  // namespace shelltest

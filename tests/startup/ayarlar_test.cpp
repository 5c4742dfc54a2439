// sinav.ini: the start-up read of the six settings and the full 56-line file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/text/codepage.h"
#include "startup/genel_ayarlar.h"
#include "startup/sinav_ini.h"
#include "startup/ayarlari_oku.h"
#include "support/temp_folder.h"

namespace startuptest {
namespace {

using namespace startup;

// A file of `n` lines holding "x", with the given lines set.
QStringList Dosya(int n, std::initializer_list<std::pair<int, QString>> satirlar) {
  QStringList s;
  for (int i = 0; i < n; ++i) s << "x";
  for (const auto& [no, metin] : satirlar) s[no - 1] = metin;
  return s;
}

// The key is compared without regard to case or surrounding blanks, and a line without it gives 0
// even when it is a plain "3". The value starts after the first equals sign, so "Ossfen=9=1" gives
// 9. Text that is no number, and 99999, which does not fit a short, give 0.
TEST(AyarlariCoz, FirstLineTakesTheStartTypeOnlyUnderItsKey) {
  struct Durum {
    QString satir;
    short beklenen;
  } const durumlar[] = {
      {"Ossfen=3", 3},   {"OSSFEN=3", 3},   {"  ossfen  =  3 ", 3},
      {"Ossfen=abc", 0}, {"Ossfen=", 0},    {"Baska=3", 0},
      {"3", 0},          {"Ossfen=2.5", 2}, {"Ossfen=99999", 0},
      {"Ossfen=9=1", 9},
  };
  for (const Durum& d : durumlar)
    EXPECT_EQ(AyarlariCoz(QStringList{d.satir}).IlkSinavTuru, d.beklenen) << d.satir.toStdString();
}

TEST(AyarlariCoz, LogoAndNameFlagsAreTrueOnlyForExactlyOne) {
  struct Durum {
    QString satir;
    bool beklenen;
  } const durumlar[] = {
      {"Logo= 1 ", true},  {"Logo=1", true},    {"Logo=   1", true}, {"1", true},
      {"Logo= 0 ", false}, {"Logo= 2 ", false}, {"Logo=01", false},  {"Logo=", false},
      {"Logo=-1", false},  {"", false},
  };
  for (const Durum& d : durumlar) {
    const Ayarlar a = AyarlariCoz(Dosya(48, {{21, d.satir}, {22, d.satir}}));
    EXPECT_EQ(a.ListeLogo, d.beklenen) << d.satir.toStdString();
    EXPECT_EQ(a.IsimlerDosyadan, d.beklenen) << d.satir.toStdString();
  }
}

// The number is not limited to 0 and 1: 2 is kept, and 1.5 rounds up to 2. 70000 is beyond a short
// and gives 0, as text without a number does.
TEST(AyarlariCoz, ToolbarSideIsTheRoundedNumber) {
  struct Durum {
    QString satir;
    short beklenen;
  } const durumlar[] = {
      {"AracCubugu= 1 ", 1}, {"AracCubugu= 0 ", 0}, {"AracCubugu= 2 ", 2},
      {"AracCubugu=1.5", 2}, {"AracCubugu=x", 0},   {"AracCubugu=70000", 0},
  };
  for (const Durum& d : durumlar)
    EXPECT_EQ(AyarlariCoz(Dosya(48, {{27, d.satir}})).AracCubuguSagda, d.beklenen)
        << d.satir.toStdString();
}

// Because the range is checked on the unrounded number, 2.9 falls to the default 5 although it
// would round to 3, and 11.4 does too although it would round to 11. Halves go to the even
// neighbour, 7.5 to 8 and 6.5 to 6. A decimal comma is read like a point, so "10,6" gives 11.
TEST(AyarlariCoz, StudentNumberLengthFrom3To11ElseFive) {
  struct Durum {
    QString satir;
    short beklenen;
  } const durumlar[] = {
      // The range is tested before rounding; an older file's line gives its leading number.
      {"11", 11},   {"3", 3},   {"7", 7},   {" 7", 7},   {"2", 5},
      {"12", 5},    {"", 5},    {"abc", 5}, {"7.5", 8},  {"6.5", 6},
      {"10,6", 11}, {"2.9", 5}, {"3.4", 3}, {"11.4", 5}, {"7 karakter", 7},
  };
  for (const Durum& d : durumlar)
    EXPECT_EQ(AyarlariCoz(Dosya(48, {{29, d.satir}})).OgrenciNoUzunlugu, d.beklenen)
        << d.satir.toStdString();
}

TEST(AyarlariCoz, ThemeIsLine48Untrimmed) {
  EXPECT_EQ(AyarlariCoz(Dosya(48, {{48, " Doga "}})).TemaAdi, " Doga ");
  EXPECT_EQ(AyarlariCoz(Dosya(48, {{48, ""}})).TemaAdi, "");
}

// A short file gives every setting past its end the setting's own default, not the text of the
// last line read (which would turn names-from-file on for a fresh install).
TEST(AyarlariCoz, MissingLinesGiveTheDefaults) {
  const Ayarlar tekSatir = AyarlariCoz(QStringList{"Ossfen=1"});
  EXPECT_EQ(tekSatir.IlkSinavTuru, 1);
  EXPECT_FALSE(tekSatir.ListeLogo);
  EXPECT_FALSE(tekSatir.IsimlerDosyadan);
  EXPECT_EQ(tekSatir.AracCubuguSagda, 0);
  EXPECT_EQ(tekSatir.OgrenciNoUzunlugu, 5);
  EXPECT_EQ(tekSatir.TemaAdi, "");

  const Ayarlar kisa = AyarlariCoz(Dosya(25, {{1, "Ossfen=4"}, {21, "Logo= 1 "}, {22, "1"}}));
  EXPECT_EQ(kisa.IlkSinavTuru, 4);
  EXPECT_TRUE(kisa.ListeLogo);
  EXPECT_TRUE(kisa.IsimlerDosyadan);
  EXPECT_EQ(kisa.AracCubuguSagda, 0);
  EXPECT_EQ(kisa.OgrenciNoUzunlugu, 5);

  // With no file content at all the start type is 0, not the 1 that the default file holds; the
  // two tests of a missing file below tell their cases apart by this.
  const Ayarlar hic = AyarlariCoz(std::nullopt);
  EXPECT_EQ(hic.IlkSinavTuru, 0);
  EXPECT_EQ(hic.OgrenciNoUzunlugu, 5);
}

// An empty line in the middle counts, so later settings keep their line numbers, while the ending
// of the last line opens no further line. Empty text has no lines at all.
TEST(SatirlaraBol, CrLfAndCrEndLinesAndAnEmptyTailIsNoLine) {
  EXPECT_EQ(SatirlaraBol("a\r\nb\rc"), QStringList({"a", "b", "c"}));
  EXPECT_EQ(SatirlaraBol("a\r\n\r\nb\r\n"), QStringList({"a", "", "b"}));
  EXPECT_EQ(SatirlaraBol(""), QStringList());
  // A lone line feed does not end a line.
  EXPECT_EQ(SatirlaraBol("a\nb\r\n"), QStringList({"a\nb"}));
}

// The start type 1 can come only from the file just written, because the built-in default is 0.
// The other settings lie past the end of the single line.
TEST(AyarlariOku, MissingFileIsWrittenAsTheOneLineDefaultAndRead) {
  testsupport::TempFolder klasor;
  const Ayarlar a = AyarlariOku(klasor.path());
  QFile dosya(klasor.file("sinav.ini"));
  ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
  EXPECT_EQ(dosya.readAll(), QByteArray("Ossfen=1\r\n"));
  EXPECT_EQ(a.IlkSinavTuru, 1);
  EXPECT_FALSE(a.ListeLogo);
  EXPECT_FALSE(a.IsimlerDosyadan);
  EXPECT_EQ(a.AracCubuguSagda, 0);
  EXPECT_EQ(a.OgrenciNoUzunlugu, 5);
  EXPECT_EQ(a.TemaAdi, "");
}

// The parent folder "yok" does not exist, so the default file cannot be created there. The read
// still returns settings instead of failing, with start type 0.
TEST(AyarlariOku, FolderThatCannotBeWrittenGivesTheDefaults) {
  testsupport::TempFolder klasor;
  const Ayarlar a = AyarlariOku(klasor.file("yok/klasor"));
  EXPECT_EQ(a.IlkSinavTuru, 0);
  EXPECT_FALSE(a.ListeLogo);
  EXPECT_EQ(a.OgrenciNoUzunlugu, 5);
  EXPECT_EQ(a.TemaAdi, "");
}

TEST(AyarlariOku, AnExistingFileIsNeverReplaced) {
  testsupport::TempFolder klasor;
  QFile dosya(klasor.file("sinav.ini"));
  ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
  dosya.write("Ossfen=9\r");  // CR alone ends a line too
  dosya.close();
  EXPECT_EQ(AyarlariOku(klasor.path()).IlkSinavTuru, 9);
  ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
  // The bytes are compared because a rewrite of the same setting with CR LF would still read as 9.
  EXPECT_EQ(dosya.readAll(), QByteArray("Ossfen=9\r"));
}

// Gives nearly every slot a value of its own, so that two lines or items swapped in writing or
// reading show up in a comparison.
GenelAyarlar Ornek() {
  GenelAyarlar a;
  a.ilkSinavTuru = 3;
  for (int i = 0; i < 6; ++i) {
    // One number has a decimal comma and the other a point, since both are kept as typed: for i =
    // 2 the pair is "42,5" and "12.5".
    a.oss1[i] = {QString("4%1,5").arg(i), QString("1%1.5").arg(i)};
    a.oss2[i] = {QString("2%1").arg(i), QString("3%1").arg(i)};
  }
  for (int s = 0; s < 3; ++s) {
    SbsSinifAyarlari& g = a.sbs[s];
    // n runs on through the five subjects of a class, six items each: fen takes 0 to 5, mat 6 to
    // 11, and sos starts at 18. In the first class, where s + 6 is 6, the first sos item is
    // therefore "6.18".
    int n = 0;
    for (SbsDersAyari* d : {&g.fen, &g.mat, &g.tur, &g.sos, &g.ing})
      for (QString& o : *d) o = QString("%1.%2").arg(s + 6).arg(n++);
    g.enKucukTmAsp = QString("k%1").arg(s);
    g.enBuyukTmAsp = QString("b%1").arg(s);
    g.enKucukMfAsp = QString("km%1").arg(s);
    g.enBuyukMfAsp = QString("bm%1").arg(s);
  }
  for (int i = 0; i < 6; ++i) {
    a.donustur1[i] = QString::number(100 + i);
    a.donustur2[i] = QString::number(200 + i);
  }
  // The name contains the characters that separate keys and items on other lines; its own line
  // must be taken whole.
  a.kurumAdi = "Işık; Dershanesi=A";
  a.logo = 1;
  a.isim = 0;
  a.aracCubugu = 2;
  a.ogrenciNoUzunlugu = "7";
  a.temaAdi = "Kediler";
  a.taniVarsayilan1 = {"Türkçe", "Matematik", "Fen", "Sosyal"};
  a.taniVarsayilan2 = {"Ders A", "Ders B", "Ders C", "Ders D"};
  return a;
}

TEST(GenelAyarlar, WrittenAs56LinesInTheirOrder) {
  const QStringList s = GenelAyarSatirlari(Ornek());
  ASSERT_EQ(s.size(), 56);
  EXPECT_EQ(s[0], "Ossfen=3");
  EXPECT_EQ(s[1], "Sozel=40,5;10.5");
  EXPECT_EQ(s[2], QString::fromUtf8("Sayısal=41,5;11.5"));
  EXPECT_EQ(s[7], "Sozel2=20;30");
  EXPECT_EQ(s[12], "Fen2=25;35");
  EXPECT_EQ(s[13], "FFen=6.0;6.1;6.2;6.3;6.4;6.5");
  // The first class has its English items apart from the other four subjects, at index 27, while
  // the two later classes have all five together from 29 and from 34. Reader and writer must both
  // keep this uneven order, as most lines are found by position.
  EXPECT_EQ(s[16], "FSos=6.18;6.19;6.20;6.21;6.22;6.23");
  EXPECT_EQ(s[17], "Donustur1=100;101;102;103;104;105");
  EXPECT_EQ(s[19], QString::fromUtf8("Işık; Dershanesi=A"));
  EXPECT_EQ(s[20], "Logo= 1 ");
  EXPECT_EQ(s[21], "Isim= 0 ");
  EXPECT_EQ(s[22], "k0");
  EXPECT_EQ(s[25], "bm0");
  EXPECT_EQ(s[26], "AracCubugu= 2 ");
  EXPECT_EQ(s[27], "FIng=6.24;6.25;6.26;6.27;6.28;6.29");
  EXPECT_EQ(s[28], "7");
  EXPECT_EQ(s[29], "FFen=7.0;7.1;7.2;7.3;7.4;7.5");
  EXPECT_EQ(s[33], "FIng=7.24;7.25;7.26;7.27;7.28;7.29");
  EXPECT_EQ(s[34], "FFen=8.0;8.1;8.2;8.3;8.4;8.5");
  EXPECT_EQ(s[39], "k1");
  EXPECT_EQ(s[46], "bm2");
  EXPECT_EQ(s[47], "Kediler");
  EXPECT_EQ(s[48], QString::fromUtf8("Türkçe"));
  EXPECT_EQ(s[55], "Ders D");
}

TEST(GenelAyarlar, ItemsAreTrimmedButTheThemeIsNot) {
  GenelAyarlar a;
  a.oss1[0] = {"  45 ", ""};
  a.kurumAdi = "  Kurum  ";
  a.temaAdi = " Doga ";
  a.logo = -1;
  a.ogrenciNoUzunlugu = " 9 ";
  const QStringList s = GenelAyarSatirlari(a);
  EXPECT_EQ(s[1], "Sozel=45;");
  EXPECT_EQ(s[2], QString::fromUtf8("Sayısal=;"));  // empty boxes keep their separators
  EXPECT_EQ(s[19], "Kurum");
  // The blank in front of a positive number is the place of the sign, so -1 is written "Logo=-1 "
  // against "Logo= 1 ".
  EXPECT_EQ(s[20], "Logo=-1 ");
  EXPECT_EQ(s[28], "9");
  EXPECT_EQ(s[47], " Doga ");
}

TEST(GenelAyarlar, FileRoundTripInCodePage1254WithCrLf) {
  testsupport::TempFolder klasor;
  const GenelAyarlar a = Ornek();
  ASSERT_TRUE(GenelAyarlariYaz(klasor.path(), a).ok());

  QFile dosya(klasor.file("sinav.ini"));
  ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
  const QByteArray bayt = dosya.readAll();
  // 56 line ends for 56 lines: the last line is ended too.
  EXPECT_EQ(bayt.count("\r\n"), 56);
  EXPECT_TRUE(bayt.endsWith("Ders D\r\n"));
  EXPECT_TRUE(bayt.contains(text::ToCp1254(QString::fromUtf8("Türkçe=42,5;12.5\r\n"))));

  const std::optional<OkunanGenelAyarlar> okunan = GenelAyarlariOku(klasor.path());
  ASSERT_TRUE(okunan);
  EXPECT_EQ(okunan->satirSayisi, 56);
  // Both sides are turned into lines again, which compares all the settings that are written
  // without naming each one.
  EXPECT_EQ(GenelAyarSatirlari(okunan->ayarlar), GenelAyarSatirlari(a));
  EXPECT_EQ(okunan->ayarlar.kurumAdi, a.kurumAdi);
  EXPECT_EQ(okunan->ayarlar.aracCubugu, 2);

  // What start-up takes from the same file.
  const Ayarlar baslangic = AyarlariOku(klasor.path());
  EXPECT_EQ(baslangic.IlkSinavTuru, 3);
  EXPECT_TRUE(baslangic.ListeLogo);
  EXPECT_FALSE(baslangic.IsimlerDosyadan);
  EXPECT_EQ(baslangic.AracCubuguSagda, 2);
  EXPECT_EQ(baslangic.OgrenciNoUzunlugu, 7);
  EXPECT_EQ(baslangic.TemaAdi, "Kediler");
}

// Six slots get seven items: the first five take 1 to 5 and the sixth keeps "6;7", so nothing
// typed is lost. A line without a separator fills the first item, 45, and leaves the second empty.
TEST(GenelAyarlar, ExtraSemicolonShiftsItemsAndTheLastTakesTheRest) {
  QStringList s = GenelAyarSatirlari(GenelAyarlar{});
  s[13] = "FFen=1;2;3;4;5;6;7";
  s[1] = "Sozel=45";
  const GenelAyarlar a = GenelAyarlariCoz(s);
  EXPECT_EQ(a.sbs[0].fen[4], "5");
  EXPECT_EQ(a.sbs[0].fen[5], "6;7");
  EXPECT_EQ(a.oss1[0].ortalama, "45");
  EXPECT_EQ(a.oss1[0].sapma, "");
}

TEST(GenelAyarlar, ShortFileKeepsDefaultsPastItsEnd) {
  testsupport::TempFolder klasor;
  ASSERT_TRUE(SinavIniYaz(klasor.path()).ok());
  const std::optional<OkunanGenelAyarlar> okunan = GenelAyarlariOku(klasor.path());
  ASSERT_TRUE(okunan);
  EXPECT_EQ(okunan->satirSayisi, 1);
  EXPECT_EQ(okunan->ayarlar.ilkSinavTuru, 1);
  EXPECT_EQ(okunan->ayarlar.kurumAdi, "");
  // A file that cannot be read gives no result at all, which differs from a short file, whose
  // settings are defaults with a line count of 1.
  EXPECT_FALSE(GenelAyarlariOku(klasor.file("yok")));
}

}  // namespace
}  // namespace startuptest

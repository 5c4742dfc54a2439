// The reader-file layouts: cutting lines into sheets and writing sheets back as lines.
#include "startup/optik_kayit.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/text/codepage.h"
#include "support/temp_folder.h"

namespace startuptest {
namespace {

using namespace startup;

QByteArray Bytes(const QString& s) { return text::ToCp1254(s); }
QString Pad(const QString& s, int n) { return s + QString(n - s.size(), QLatin1Char(' ')); }
// A line of `n` characters, column c holding the character ('0' + c % 10) after `on`.
QString Dolgu(int n) {
  QString s;
  for (int c = 1; c <= n; ++c) s += QChar('0' + c % 10);
  return s;
}

QByteArray Oku(const OptikDuzeni& d, const QByteArray& icerik, std::vector<OptikKaydi>* kayitlar,
               OkumaSecenegi secenek = {}) {
  testsupport::TempFolder k;
  const QString yol = k.file("veri.dat");
  QFile f(yol);
  f.open(QIODevice::WriteOnly);
  f.write(icerik);
  f.close();
  OptikDosyasi dosya;
  EXPECT_TRUE(OptikDosyasiOku(yol, d, dosya, secenek));
  if (kayitlar) *kayitlar = dosya.kayitlar;
  EXPECT_TRUE(OptikDosyasiYaz(yol, d, dosya.kayitlar));
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

struct Duzen {
  const char* ad;
  OptikDuzeni duzen;
  int uzunluk;
  int kitapcikKolonu;
  int enUzun = 0;  // the longest line the type takes, if longer than its record (DBS)
};

class OptikDuzenleri : public ::testing::TestWithParam<Duzen> {};

TEST_P(OptikDuzenleri, CompleteLinesComeBackByteForByte) {
  const Duzen& p = GetParam();
  EXPECT_EQ(p.duzen.uzunluk, p.uzunluk);
  // Turkish capitals and every column filled; the booklet column holds a letter.
  QString a = "İŞÇĞÜÖ" + Dolgu(p.uzunluk).mid(6);
  a[p.kitapcikKolonu - 1] = 'C';
  QString b = Pad("ığüşöç", p.uzunluk);
  b[p.kitapcikKolonu - 1] = 'E';
  const QByteArray icerik = Bytes(a + "\r\n" + b + "\r\n");
  std::vector<OptikKaydi> k;
  EXPECT_EQ(Oku(p.duzen, icerik, &k), icerik);
  ASSERT_EQ(k.size(), 2u);
  EXPECT_EQ(k[0][size_t(p.duzen.kitapcikAlani)], "C");
  EXPECT_EQ(k[0][size_t(p.duzen.adAlani)].left(6), "İŞÇĞÜÖ");
}

TEST_P(OptikDuzenleri, BlankBookletShortLinesAndEmptyLines) {
  const Duzen& p = GetParam();
  // A line of blanks is a sheet; its booklet comes back as "A". Empty lines are dropped, a bare
  // LF and a lone CR end lines too, the last line needs no end, and blanks past the last column
  // are dropped.
  QString bos(p.uzunluk, QLatin1Char(' '));
  QString kisa = Pad("KISA", 23) + "7";
  const QByteArray icerik = Bytes(bos + "\n\r\n" + Dolgu(p.uzunluk) + "     \r" + kisa);
  std::vector<OptikKaydi> k;
  const QByteArray geri = Oku(p.duzen, icerik, &k);
  ASSERT_EQ(k.size(), 3u);
  QString bosA = bos;
  bosA[p.kitapcikKolonu - 1] = 'A';
  QString kisaGeri = Pad(kisa, p.uzunluk);  // padded, booklet stays blank: the line ended before it
  EXPECT_EQ(geri, Bytes(bosA + "\r\n" + Dolgu(p.uzunluk) + "\r\n" + kisaGeri + "\r\n"));
  EXPECT_TRUE(k[2][size_t(p.duzen.kitapcikAlani)].isEmpty());
}

// A file that is not a reader file of the layout is refused whole, naming its first line that
// holds more than blanks past the last column, that line's length in bytes (one a character) and
// the record's; cutting it would lose what it holds.
TEST_P(OptikDuzenleri, FilesOfAnotherShapeAreRefusedNamingTheLine) {
  const Duzen& p = GetParam();
  const QString satir = Dolgu(p.uzunluk);
  const int enUzun = p.enUzun ? p.enUzun : p.uzunluk;
  struct Sekil {
    const char* ad;
    QByteArray icerik;
    int uzunSatir;  // 0: loads
    int satirUzunlugu;
  } const sekiller[] = {
      {"no line ends", Bytes(satir + satir + satir), 1, 3 * p.uzunluk},
      {"second line too long", Bytes(satir + "\r\n" + satir + QString(31, 'X') + "\r\n" + satir), 2,
       p.uzunluk + 31},
      // Each letter two bytes, each byte a character.
      {"utf-8 letters", (satir.left(p.uzunluk - 40) + QString("ŞĞ").repeated(20)).toUtf8() + "\r\n",
       1, p.uzunluk + 40},
      {"a tab after trailing blanks", Bytes(satir + "   \r\n" + satir + QString(35, ' ') + "\t"), 2,
       p.uzunluk + 36},
      // The reader's stray mark one column past the longest line the type takes.
      {"one mark past the last column",
       Bytes(satir + "\r\n" + satir + "\r\n" + Pad(satir, enUzun) + "X\r\n" + satir), 3,
       enUzun + 1},
      {"blanks and NULs only past the end", Bytes(satir + "      ") + QByteArray(40, '\0') + "\r\n",
       0, 0},
  };
  testsupport::TempFolder k;
  for (const Sekil& s : sekiller) {
    SCOPED_TRACE(s.ad);
    const QString yol = k.file("veri.dat");
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(s.icerik);
    f.close();
    OptikDosyasi dosya;
    const db::Status durum = OptikDosyasiOku(yol, p.duzen, dosya);
    EXPECT_EQ(dosya.uzunSatir, s.uzunSatir);
    if (s.uzunSatir) {
      EXPECT_FALSE(durum.ok());
      EXPECT_TRUE(dosya.kayitlar.empty());
      EXPECT_EQ(durum.message(), UzunSatirMesaji(yol, s.uzunSatir, s.satirUzunlugu, enUzun));
    } else {
      EXPECT_TRUE(durum.ok());
      EXPECT_EQ(dosya.kayitlar.size(), 1u);
    }
  }
  EXPECT_EQ(UzunSatirMesaji("/k/a.dat", 3, 280, 279),
            "/k/a.dat isimli dosyanın 3. satırı 280 karakter; bu sınav türünün kaydı 279 "
            "karakterdir. Satırda son sütundan sonra işaret olabilir ya da dosya başka bir sınav "
            "türünün okuyucu dosyası olabilir.");
}

INSTANTIATE_TEST_SUITE_P(Optik, OptikDuzenleri,
                         ::testing::Values(Duzen{"oss", OssOptikKaydi(), 279, 27},
                                           Duzen{"ygs", YgsOptikKaydi(), 259, 27},
                                           Duzen{"sbs", SbsOptikKaydi(), 203, 50},
                                           Duzen{"dbs3", DbsOptikKaydi(3), 147, 27, 177},
                                           Duzen{"dbs5", DbsOptikKaydi(5), 149, 29, 179},
                                           Duzen{"dbs11", DbsOptikKaydi(11), 155, 35, 185},
                                           Duzen{"lys1", Lys1OptikKaydi(), 133, 31},
                                           Duzen{"lys2", Lys2OptikKaydi(), 143, 31},
                                           Duzen{"lys3", Lys3OptikKaydi(), 133, 31},
                                           Duzen{"lys4", Lys4OptikKaydi(), 143, 31},
                                           Duzen{"tani", TaniOptikKaydi(), 245, 42}),
                         [](const ::testing::TestParamInfo<Duzen>& i) {
                           return std::string(i.param.ad);
                         });

// Twenty sheets of a type as its reader writes them: every line exactly the record's length,
// the answers running to varying last questions, the last field of the line (telephone, group,
// last answers) filled on most lines.
QStringList Kagitlar(const OptikDuzeni& d) {
  QStringList satirlar;
  const int sonAlan = d.kolonlar.back().alan;
  for (int i = 0; i < 20; ++i) {
    OptikKaydi k(d.alanlar.size());
    for (size_t a = 0; a < d.alanlar.size(); ++a) {
      const int genislik = d.alanlar[a].genislik;
      QString deger;
      for (int c = 0; c < genislik - int((i + a) % 5); ++c) deger += QChar('A' + (c + i) % 5);
      k[a] = deger;
    }
    k[size_t(d.adAlani)] = QStringLiteral("ÖĞRENCİ %1").arg(i);
    k[size_t(d.noAlani)] = QString::number(100 + i);
    k[size_t(d.kitapcikAlani)] = i % 2 ? "B" : "A";
    if (i % 4 == 0) k[size_t(sonAlan)].clear();
    satirlar << SatirYap(d, k);
  }
  return satirlar;
}

// Every type's reader file read as every type's: a file of the type loads however its trailing
// blanks were padded or trimmed, one odd line or not; another type's file is refused naming that
// type, one odd line or not, unless both types' records are equally long. DBS's record is the one
// the folder's student-number width gives.
TEST(OptikDosyasi, AFileLoadsAsItsOwnTypeAndIsRefusedAsAnyOther) {
  for (const int n : {4, 11}) {
    struct Tur {
      OptikDuzeni duzen;
      const char* adi;  // how a refusal names a file of this type
    } const turler[] = {{OssOptikKaydi(), "ÖSS"},
                        {YgsOptikKaydi(), "YGS"},
                        {SbsOptikKaydi(), "SBS"},
                        {DbsOptikKaydi(n), "DBS"},
                        {Lys1OptikKaydi(), "LYS1 ya da LYS3"},
                        {Lys2OptikKaydi(), "LYS2 ya da LYS4"},
                        {Lys3OptikKaydi(), "LYS1 ya da LYS3"},
                        {Lys4OptikKaydi(), "LYS2 ya da LYS4"},
                        {TaniOptikKaydi(), "TANI"}};
    testsupport::TempFolder k;
    const QString yol = k.file("veri.dat");
    for (const Tur& dosyaninki : turler) {
      const QStringList kagitlar = Kagitlar(dosyaninki.duzen);
      // The file as written, blank-padded, trimmed, and with one line of its own length.
      std::vector<std::pair<QString, QStringList>> bicimler = {{"plain", kagitlar}};
      for (int p = 1; p <= 12; ++p) {
        QStringList dolu;
        for (const QString& s : kagitlar) dolu << s + QString(p, QLatin1Char(' '));
        bicimler.emplace_back(QStringLiteral("padded by %1").arg(p), dolu);
      }
      QStringList kirpik;
      for (const QString& s : kagitlar)
        kirpik << QString(s).replace(QRegularExpression(" +$"), QString());
      bicimler.emplace_back("trimmed", kirpik);
      QStringList tek = kagitlar;
      tek[7] = tek[7].left(60);
      bicimler.emplace_back("one short line", tek);
      tek = kagitlar;
      tek[11] += "  ";
      bicimler.emplace_back("one line two blanks longer", tek);

      for (const Tur& okunan : turler) {
        const bool kendi = &dosyaninki == &okunan;
        // Lines as long as this type's own cannot tell the files apart.
        const bool esit = okunan.duzen.uzunluk == dosyaninki.duzen.uzunluk;
        for (const auto& [bicim, satirlar] : bicimler) {
          // Another type's file is only ever seen as written, or with one odd line.
          if (!kendi && bicim.startsWith("padded")) continue;
          if (!kendi && bicim == "trimmed") continue;
          SCOPED_TRACE(QStringLiteral("%1 file, %2, read as %3, number width %4")
                           .arg(dosyaninki.duzen.tur, bicim, okunan.duzen.tur)
                           .arg(n)
                           .toStdString());
          QFile f(yol);
          ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
          f.write(Bytes("\r\n" + satirlar.join("\r\n") + "\r\n"));
          f.close();
          OptikDosyasi dosya;
          const db::Status durum =
              OptikDosyasiOku(yol, okunan.duzen, dosya, {.ogrenciNoUzunlugu = n});
          if (kendi || esit) {
            EXPECT_TRUE(durum.ok()) << durum.message().toStdString();
            EXPECT_EQ(dosya.kayitlar.size(), 20u);
            continue;
          }
          EXPECT_FALSE(durum.ok());
          EXPECT_TRUE(dosya.kayitlar.empty());
          EXPECT_EQ(dosya.baskaTur, QString::fromUtf8(dosyaninki.adi));
          EXPECT_EQ(dosya.uzunSatir, 0);
          EXPECT_EQ(durum.message(), BaskaTurMesaji(yol, dosya.baskaTur, dosyaninki.duzen.uzunluk,
                                                    okunan.duzen.tur));
        }
      }
    }
  }
  EXPECT_EQ(BaskaTurMesaji("/k/a.dat", "ÖSS", 279, "YGS"),
            "/k/a.dat isimli dosya bir ÖSS okuyucu dosyası (her satırı 279 karakter), YGS okuyucu "
            "dosyası değil.");
}

// A file of the type whose lines are not all as long as its record: more than one in twenty lines
// of another type's length keep it this type's file, and a longer type's length with nothing past
// this record is this type's lines padded.
TEST(OptikDosyasi, LinesOfAnotherTypesLengthRefuseOnlyWhenAllButOneInTwentyHaveIt) {
  const OptikDuzeni& ygs = YgsOptikKaydi();
  const QStringList kagitlar = Kagitlar(ygs);
  const QString tani = Kagitlar(TaniOptikKaydi())[1];
  struct Durum {
    const char* ad;
    int taniSatiri;  // of the 20 lines, those that are a TANI sheet (245, shorter)
    bool yabanci;
  } const durumlar[] = {{"all but one", 19, true}, {"all but two", 18, false}, {"one", 1, false}};
  testsupport::TempFolder k;
  const QString yol = k.file("veri.dat");
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    QStringList satirlar = kagitlar;
    for (int i = 0; i < d.taniSatiri; ++i) satirlar[i] = tani;
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Bytes(satirlar.join("\r\n")));
    f.close();
    OptikDosyasi dosya;
    EXPECT_EQ(OptikDosyasiOku(yol, ygs, dosya).ok(), !d.yabanci);
    EXPECT_EQ(dosya.baskaTur, d.yabanci ? "TANI" : "");
  }
  // Padded to ÖSS's length, blank there: loads; one character past the YGS record: an ÖSS file.
  QStringList dolu;
  for (const QString& s : kagitlar) dolu << Pad(s, 279);
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(Bytes(dolu.join("\r\n")));
  f.close();
  OptikDosyasi dosya;
  EXPECT_TRUE(OptikDosyasiOku(yol, ygs, dosya).ok());
  dolu[5][270] = 'C';
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(Bytes(dolu.join("\r\n")));
  f.close();
  EXPECT_FALSE(OptikDosyasiOku(yol, ygs, dosya).ok());
  EXPECT_EQ(dosya.baskaTur, "ÖSS");
}

// A DBS file written for one student-number width and read with another: every pair of widths,
// the file as written (144 + N) and with the 150 answers the form carries (174 + N), is refused
// naming both widths, and nothing of it is kept.
TEST(OptikDosyasi, ADbsFileOfAnotherNumberWidthIsRefusedNamingBothWidths) {
  testsupport::TempFolder k;
  const QString yol = k.file("veri.dat");
  for (int dosyaninki = 3; dosyaninki <= 11; ++dosyaninki) {
    const QStringList kagitlar = Kagitlar(DbsOptikKaydi(dosyaninki));
    QStringList uzun;  // 30 more answers, marked on every sheet
    for (const QString& s : kagitlar) uzun << s + QString("ABCDE").repeated(6);
    for (int okunan = 3; okunan <= 11; ++okunan) {
      if (okunan == dosyaninki) continue;
      for (const QStringList* satirlar : {&kagitlar, static_cast<const QStringList*>(&uzun)}) {
        const int uzunluk = int(satirlar->front().size());
        SCOPED_TRACE(QStringLiteral("width %1 file, lines of %2, read with %3")
                         .arg(dosyaninki)
                         .arg(uzunluk)
                         .arg(okunan)
                         .toStdString());
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(Bytes(satirlar->join("\r\n") + "\r\n"));
        f.close();
        OptikDosyasi dosya;
        const db::Status durum =
            OptikDosyasiOku(yol, DbsOptikKaydi(okunan), dosya, {.ogrenciNoUzunlugu = okunan});
        EXPECT_FALSE(durum.ok());
        EXPECT_TRUE(dosya.Yabanci());
        EXPECT_EQ(dosya.baskaGenislik, dosyaninki);
        EXPECT_TRUE(dosya.baskaTur.isEmpty());
        EXPECT_TRUE(dosya.kayitlar.empty());
        EXPECT_EQ(durum.message(), BaskaGenislikMesaji(yol, dosyaninki, uzunluk, okunan));
      }
    }
  }
  EXPECT_EQ(BaskaGenislikMesaji("/k/a.dat", 4, 148, 5),
            "/k/a.dat isimli dosya, öğrenci numarası 4 karakter olan DBS formunun okuyucu dosyası "
            "(her satırı 148 karakter); \"Genel Sabitler\" penceresindeki \"Öğr. No Karakter\" "
            "değeri ise 5. Dosya okunmadı, hiçbir şey değiştirilmedi. Bu dosyayı okumak için "
            "\"Genel Sabitler\" penceresinde \"Öğr. No Karakter\" değerini 4 yapın.");
}

// A DBS file of the width set reads as it did before other widths were told: padded with blanks
// to another width's length, with one sheet of another width's length among twenty, with a
// stray mark past the record on a few lines, it loads every sheet, cut as the plain file is.
TEST(OptikDosyasi, ADbsFileOfTheWidthSetLoadsWhateverItsLinesShareWithOtherWidths) {
  testsupport::TempFolder k;
  const QString yol = k.file("veri.dat");
  auto oku = [&](const OptikDuzeni& d, const QStringList& satirlar, OptikDosyasi& dosya) {
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return db::Status::Error("açılamadı");
    f.write(Bytes(satirlar.join("\r\n")));
    f.close();
    return OptikDosyasiOku(yol, d, dosya, {.doldur = true, .ogrenciNoUzunlugu = d.alanlar[2].genislik});
  };
  for (int n = 3; n <= 11; ++n) {
    const OptikDuzeni d = DbsOptikKaydi(n);
    const QStringList kagitlar = Kagitlar(d);
    OptikDosyasi duz;
    ASSERT_TRUE(oku(d, kagitlar, duz));
    ASSERT_EQ(duz.kayitlar.size(), 20u);
    std::vector<std::pair<QString, QStringList>> bicimler;
    for (int m = 3; m <= 11; ++m) {
      if (m == n) continue;
      for (const int uzunluk : {DbsOptikKaydi(m).uzunluk, DbsOptikKaydi(m).enUzun}) {
        if (uzunluk <= d.uzunluk) continue;  // blank-padding only lengthens a line
        QStringList dolu;
        for (const QString& s : kagitlar) dolu << Pad(s, uzunluk);
        bicimler.emplace_back(QStringLiteral("padded to %1").arg(uzunluk), dolu);
      }
      QStringList tek = kagitlar;
      tek[3] = Pad(tek[3], 144 + m).left(144 + m);
      tek[3][143 + m] = 'X';
      bicimler.emplace_back(QStringLiteral("one line of width %1's length").arg(m), tek);
    }
    QStringList isaretli = kagitlar;  // a mark one or two columns past the record
    isaretli[0] += "X";
    isaretli[5] += " X";
    bicimler.emplace_back("stray marks", isaretli);
    for (const auto& [bicim, satirlar] : bicimler) {
      SCOPED_TRACE(QStringLiteral("width %1, %2").arg(n).arg(bicim).toStdString());
      OptikDosyasi dosya;
      const db::Status durum = oku(d, satirlar, dosya);
      EXPECT_TRUE(durum.ok()) << durum.message().toStdString();
      ASSERT_EQ(dosya.kayitlar.size(), 20u);
      EXPECT_EQ(dosya.baskaGenislik, 0);
      for (size_t i = 0; i < 20; ++i) {
        if (i == 3) continue;  // the line that was changed
        EXPECT_EQ(dosya.kayitlar[i], duz.kayitlar[i]) << i;
      }
    }
  }
}

// The columns the LYS and TANI check windows and evaluations share, field by field.
TEST(LysTaniOptikKaydi, EveryFieldAtItsColumns) {
  struct Alan {
    const char* ad;
    int kolon, genislik;
  };
  const std::vector<Alan> bas = {{"E_GrNo", 22, 4}, {"E_Derno", 26, 5}, {"E_Kt", 31, 1},
                                 {"E_Bolum", 32, 1}, {"E_Kimlik", 33, 11}};
  struct Tur {
    const OptikDuzeni& duzen;
    const char* tablo;
    std::vector<Alan> alanlar;
  };
  const Tur turler[] = {
      {Lys1OptikKaydi(), "L1Gecici", {{"E_Mat", 44, 50}, {"E_Geo", 94, 30}, {"E_CepTel", 124, 10}}},
      {Lys2OptikKaydi(), "L2Gecici",
       {{"E_Fiz", 44, 30}, {"E_Kim", 74, 30}, {"E_Biy", 104, 30}, {"E_CepTel", 134, 10}}},
      {Lys3OptikKaydi(), "L3Gecici", {{"E_TDE", 44, 56}, {"E_Cog", 100, 24}, {"E_CepTel", 124, 10}}},
      {Lys4OptikKaydi(), "L4Gecici",
       {{"E_Tar", 44, 44}, {"E_Cog2", 88, 16}, {"E_Fel", 104, 30}, {"E_CepTel", 134, 10}}},
      {TaniOptikKaydi(), "TGecici",
       {{"E_Adi", 1, 20}, {"E_Derno", 21, 10}, {"E_TC", 31, 11}, {"E_Kt", 42, 1}, {"E_CevTur", 43, 50},
        {"E_CevMat", 93, 50}, {"E_CevFen", 143, 50}, {"E_CevSos", 193, 50}, {"E_GrNo", 243, 3}}},
  };
  for (const Tur& t : turler) {
    SCOPED_TRACE(t.tablo);
    EXPECT_EQ(t.duzen.tablo, t.tablo);
    const bool lys = t.duzen.ad.startsWith("Lys");
    std::vector<Alan> alanlar = t.alanlar;
    if (lys) alanlar.insert(alanlar.begin(), bas.begin(), bas.end());
    // Letters, so that the booklet column is no blank.
    QString satir;
    for (int c = 0; c < t.duzen.uzunluk; ++c) satir += QChar('A' + c % 26);
    OptikKaydi k;
    ASSERT_TRUE(SatirKes(t.duzen, satir, k));
    EXPECT_EQ(k.size(), alanlar.size() + (lys ? 1 : 0));
    for (const Alan& a : alanlar) {
      const int i = t.duzen.AlanSirasi(a.ad);
      ASSERT_GE(i, 0) << a.ad;
      EXPECT_EQ(k[size_t(i)], satir.mid(a.kolon - 1, a.genislik)) << a.ad;
    }
    if (lys) {
      EXPECT_EQ(k[size_t(t.duzen.adAlani)], satir.left(21) + " ");
    }
    EXPECT_EQ(SatirYap(t.duzen, k), satir);
  }
  EXPECT_EQ(TaniOptikKaydi().AlanSirasi("E_Gr2"), -1);  // on no line: a load leaves it unset
  EXPECT_EQ(TaniOptikKaydi().AlanSirasi("E_TelNo"), -1);
  EXPECT_EQ(LysOptikKaydi(3).ad, "Lys3OptikKaydi");
}

// The LYS name: first name and surname each filled to their width, then one blank.
TEST(LysOptikKaydi, NameBookletShortLinesAndLineEnds) {
  const QString ogrenci = Pad("ALI", 10) + Pad("KAYA", 11) + "  12" + "00123" + " " + "1" + "12345678901" +
                          QString("ABCDE").repeated(10) + QString("DCBAE").repeated(6) + "5321234567";
  ASSERT_EQ(ogrenci.size(), 133);
  std::vector<OptikKaydi> k;
  const QByteArray geri = Oku(Lys1OptikKaydi(), Bytes(ogrenci + "\r\n"), &k);
  ASSERT_EQ(k.size(), 1u);
  EXPECT_EQ(k[0][0], Pad("ALI", 10) + Pad("KAYA", 11) + " ");
  EXPECT_EQ(k[0][0].size(), 22);
  EXPECT_EQ(k[0][3], "A");
  QString a = ogrenci;
  a[30] = 'A';
  EXPECT_EQ(geri, Bytes(a + "\r\n"));

  struct Durum {
    const char* ad;
    QByteArray icerik;
    size_t kayit;
    QByteArray geri;
  };
  const QString kirk = Pad("VELI", 21) + "0001" + "00007" + "BX" + "123456789";  // 40 characters
  const QString otuz = kirk.left(30);
  const Durum durumlar[] = {
      {"an empty line between two", Bytes(ogrenci + "\r\n\r\n" + ogrenci + "\r\n"), 2,
       Bytes(a + "\r\n" + a + "\r\n")},
      {"a 40-character line", Bytes(kirk + "\r\n"), 1, Bytes(Pad(kirk, 133) + "\r\n")},
      {"a 30-character line keeps no booklet", Bytes(otuz), 1, Bytes(Pad(otuz, 133) + "\r\n")},
      {"bare LF line ends", Bytes(ogrenci + "\n" + otuz + "\n"), 2,
       Bytes(a + "\r\n" + Pad(otuz, 133) + "\r\n")},
      {"the last line without its end", Bytes(ogrenci + "\r\n" + ogrenci), 2, Bytes(a + "\r\n" + a + "\r\n")},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const QByteArray yazilan = Oku(Lys1OptikKaydi(), d.icerik, &k);
    EXPECT_EQ(k.size(), d.kayit);
    EXPECT_EQ(yazilan, d.geri);
  }
  EXPECT_EQ(Oku(Lys1OptikKaydi(), Bytes(ogrenci + "\r\n\r\n" + ogrenci + "\r\n"), nullptr).size(), 270);
  Oku(Lys1OptikKaydi(), Bytes(otuz), &k);
  ASSERT_EQ(k.size(), 1u);
  EXPECT_TRUE(k[0][3].isEmpty());
  EXPECT_EQ(k[0][0], Pad("VELI", 22));
}

TEST(OssOptikKaydi, ColumnsAndJoinedAnswerFields) {
  const OptikDuzeni& d = OssOptikKaydi();
  const QString s = Dolgu(279);
  OptikKaydi k;
  ASSERT_TRUE(SatirKes(d, s, k));
  EXPECT_EQ(k[d.AlanSirasi("E_Adi")], s.mid(0, 18));
  EXPECT_EQ(k[d.AlanSirasi("E_GrNo")], s.mid(18, 3));
  EXPECT_EQ(k[d.AlanSirasi("E_Derno")], s.mid(21, 5));
  EXPECT_EQ(k[d.AlanSirasi("E_Kt")], s.mid(26, 1));
  EXPECT_EQ(k[d.AlanSirasi("E_Bolum")], s.mid(27, 1));
  EXPECT_EQ(k[d.AlanSirasi("E_Kimlik")], s.mid(28, 11));
  EXPECT_EQ(k[d.AlanSirasi("E_CevSoz1")], s.mid(39, 60));
  EXPECT_EQ(k[d.AlanSirasi("E_CevSay1")], s.mid(99, 60));
  EXPECT_EQ(k[d.AlanSirasi("E_CEVSOZ2")], s.mid(159, 60));
  EXPECT_EQ(k[d.AlanSirasi("E_CEVSAY2")], s.mid(219, 60));

  // 250 characters: E_CEVSAY2 holds Matematik-2 and one character of Fen-2; written back, Fen-2
  // is that character and 29 blanks.
  ASSERT_TRUE(SatirKes(d, s.left(250), k));
  EXPECT_EQ(k[d.AlanSirasi("E_CEVSAY2")].size(), 31);
  EXPECT_EQ(SatirYap(d, k), Pad(s.left(250), 279));
  // 25 characters: a 4-character number and no booklet.
  ASSERT_TRUE(SatirKes(d, s.left(25), k));
  EXPECT_EQ(k[d.AlanSirasi("E_Derno")], s.mid(21, 4));
  EXPECT_TRUE(k[d.AlanSirasi("E_Kt")].isEmpty());
  // Padded for the evaluation: every field full width, and the blank booklet is "A".
  ASSERT_TRUE(SatirKes(d, s.left(25), k, {.doldur = true}));
  EXPECT_EQ(k[d.AlanSirasi("E_Kt")], "A");
  EXPECT_EQ(k[d.AlanSirasi("E_CEVSAY2")], QString(60, ' '));
  // No sheet: empty, or NUL name and number.
  EXPECT_FALSE(SatirKes(d, QString(), k, {.doldur = true}));
  EXPECT_FALSE(SatirKes(d, QString(281, QChar(0)), k));
  EXPECT_TRUE(SatirKes(d, QString(17, QChar(0)) + "X", k));
}

TEST(YgsOptikKaydi, FileOrderInterleavesTheTable) {
  const OptikDuzeni& d = YgsOptikKaydi();
  QString s = Pad("AD", 39) + QString(50, 'T') + QString(50, 'M') + QString(50, 'S') +
              QString(50, 'F') + "0212345678" + "0532123456";
  OptikKaydi k;
  ASSERT_TRUE(SatirKes(d, s, k));
  EXPECT_EQ(k[d.AlanSirasi("E_CevSoz1")], QString(50, 'T') + QString(50, 'S'));
  EXPECT_EQ(k[d.AlanSirasi("E_CevSay1")], QString(50, 'M') + QString(50, 'F'));
  EXPECT_EQ(k[d.AlanSirasi("E_CepTel")], "0532123456");
  EXPECT_EQ(SatirYap(d, k), s.left(27 - 1) + "A" + s.mid(27));  // blank booklet became "A"
}

TEST(SbsOptikKaydi, MissingLanguageAndSecondGroupAreOneBlank) {
  const OptikDuzeni& d = SbsOptikKaydi();
  OptikKaydi k;
  ASSERT_TRUE(SatirKes(d, Dolgu(170), k));
  EXPECT_EQ(k[d.AlanSirasi("E_CEVING")], " ");
  EXPECT_EQ(k[d.AlanSirasi("E_Gr2")], " ");
  EXPECT_EQ(SatirYap(d, k), Pad(Dolgu(170), 203));
}

TEST(DbsOptikKaydi, AnswersAreTheRestCutTo120) {
  const OptikDuzeni d = DbsOptikKaydi(5);
  const QString s = Pad("AD", 23) + "12345" + "B" + QString(150, 'C');
  OptikKaydi k;
  ASSERT_TRUE(SatirKes(d, s, k));
  EXPECT_EQ(k[d.AlanSirasi("E_Derno")], "12345");
  EXPECT_EQ(k[d.AlanSirasi("E_Kt")], "B");
  EXPECT_EQ(k[d.AlanSirasi("E_CEVSOS")], QString(120, 'C'));
  ASSERT_TRUE(SatirKes(d, s.left(40), k));
  EXPECT_EQ(SatirYap(d, k), Pad(s.left(40), 149));
}

TEST(OptikDosyasi, MissingFileAndFailedWriteLeaveTheOriginal) {
  testsupport::TempFolder k;
  OptikDosyasi dosya;
  EXPECT_FALSE(OptikDosyasiOku(k.file("yok.dat"), OssOptikKaydi(), dosya));
  // A folder in place of the file cannot be replaced; nothing else is touched.
  const QString yol = k.file("veri.dat");
  QFile f(yol);
  f.open(QIODevice::WriteOnly);
  f.write("eski");
  f.close();
  OptikKaydi r(OssOptikKaydi().alanlar.size());
  r[0] = "AD";
  EXPECT_FALSE(OptikDosyasiYaz(k.file("klasor-yok/veri.dat"), OssOptikKaydi(), {r}));
  EXPECT_TRUE(OptikDosyasiYaz(yol, OssOptikKaydi(), {r}));
  EXPECT_EQ(QFileInfo(yol).size(), 281);
  EXPECT_EQ(QDir(k.path()).entryList(QDir::Files), QStringList{"veri.dat"});  // no temporary left
}

}  // namespace
}  // namespace startuptest

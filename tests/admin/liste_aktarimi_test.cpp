// The rules of the column-set imports: group codes, numbers and names, the cut by columns, the
// rulers and the reading of files whose lines and letters come in several forms.
#include "admin/liste_aktarimi.h"

#include <gtest/gtest.h>

#include <QFile>

#include "admin/ogrenci_aktarimi.h"
#include "platform/text/codepage.h"
#include "support/temp_folder.h"

namespace admintest {
namespace {

using admin::AdSoyad;
using admin::AlanKes;
using admin::GrupKodu;
using admin::OgrenciNumarasi;

// Both orders are decoded as UTF-8 because they may hold letters beyond ASCII; the 9Ç row needs Ç
// to be one character, the fourth of its order. They stand at file scope so that the rows below
// can hold references to them.
const QString kVarsayilan = QString::fromUtf8(admin::kVarsayilanSiralama);
const QString kAlfabe = QString::fromUtf8(admin::kAlfabe);

// The expected codes fit a letter giving its place as two digits, the whole then cut or
// zero-padded on the left to three. 9A is 9 and 01, so 901; 10A is 10 and 01, cut from 1001 to
// 100, which is why 10B gets the same code. A character outside the order gives nothing: 9a
// becomes 009, and the dash of 11-C drops out before 1103 is cut to 110.
TEST(GrupKodu, DigitsStayLettersTakeTheirPlaceInTheOrder) {
  const struct {
    const char* grup;
    const QString& siralama;
    const char* kod;
  } durumlar[] = {
      {"9A", kVarsayilan, "901"},  {"12", kVarsayilan, "012"},  {"A", kVarsayilan, "001"},
      {"11-C", kVarsayilan, "110"}, {"10A", kVarsayilan, "100"}, {"10B", kVarsayilan, "100"},
      {"9a", kVarsayilan, "009"},  {"12T", kVarsayilan, "121"}, {"", kVarsayilan, "000"},
      {"9Ç", kAlfabe, "904"},      {" 9B ", kVarsayilan, "902"},
  };
  for (const auto& d : durumlar)
    EXPECT_EQ(GrupKodu(QString::fromUtf8(d.grup), d.siralama), QString::fromLatin1(d.kod)) << d.grup;
}

TEST(GrupKodu, TextsThatShareACodeAreListedBeforeTheImport) {
  // Columns 1 to 4 hold the group and column 5 the number, so the short groups are padded with
  // spaces and 11-C touches its number.
  const QStringList satirlar = {"10A 1", "10B 2", "10A 3", "9a  4", "9I  5", "9   6", "11-C7", "11A 8", "12B 9"};
  const admin::OgrenciListesi liste =
      admin::OgrenciSatirlari(satirlar, {{{1, 4}, {5, 5}, {0, 0}, {0, 0}}}, false, kVarsayilan);
  ASSERT_EQ(liste.satirlar.size(), 9u);
  // Codes come in ascending order though 10A is the first row, and the groups under a code in
  // order of first appearance, each once: 10A has two rows but one mention. 12B gets 120 alone and
  // is left out.
  EXPECT_EQ(admin::CakismaSorusu(liste),
            QStringLiteral("Şu şubeler aynı grup kodunu alıyor:\n"
                           "009: 9a, 9I, 9\n"
                           "100: 10A, 10B\n"
                           "110: 11-C, 11A\n"
                           "Aktarmaya devam edilsin mi?"));
  // The same text on two rows is no clash: 9A comes twice, but 901 and 902 each stand for one
  // text.
  EXPECT_TRUE(admin::CakismaSorusu(admin::OgrenciSatirlari({"9A 1", "9B 2", "9A 3"}, {{{1, 3}}}, false, kVarsayilan))
                  .isEmpty());
}

TEST(OgrenciSatiri, NumbersNamesAndColumns) {
  // Numbers are five characters: zeros fill the left, and a longer one keeps its first five.
  EXPECT_EQ(OgrenciNumarasi("123"), "00123");
  EXPECT_EQ(OgrenciNumarasi("1234567"), "12345");
  EXPECT_EQ(OgrenciNumarasi("A12"), "00A12");
  EXPECT_EQ(OgrenciNumarasi(""), "00000");
  // The flag says whether the second text is joined on; when it is false, KAYA is ignored. The
  // result is 20 characters, not bytes: MÜŞERREF GÜLŞAH and a space take 16, leaving four for
  // ÇAĞL.
  EXPECT_EQ(AdSoyad("Ali", "Veli", true, 20), QStringLiteral("Ali Veli") + QString(12, ' '));
  EXPECT_EQ(AdSoyad("  AYŞE YILMAZ  ", "KAYA", false, 20), QStringLiteral("AYŞE YILMAZ") + QString(9, ' '));
  EXPECT_EQ(AdSoyad("MÜŞERREF GÜLŞAH", "ÇAĞLAYANOĞLU", true, 20), QStringLiteral("MÜŞERREF GÜLŞAH ÇAĞL"));

  // The name's range runs to column 30 while the line ends at 20; what is there is taken and then
  // padded to 20.
  const admin::OgrenciListesi l = admin::OgrenciSatirlari({"9A 00123 AYSE YILMAZ"},
                                                          {{{1, 3}, {4, 8}, {10, 30}, {0, 0}}}, false, kVarsayilan);
  ASSERT_EQ(l.satirlar.size(), 1u);
  EXPECT_EQ(l.satirlar[0].grNo, "901");
  EXPECT_EQ(l.satirlar[0].derno, "00123");
  EXPECT_EQ(l.satirlar[0].adi, QStringLiteral("AYSE YILMAZ") + QString(9, ' '));

  // Columns count from 1 and both ends are included. An end past the text stops at its last
  // letter, but a start below 1 gives an empty field even where the end lies inside, as in 0 to 5.
  const struct {
    int bas, bit;
    const char* alan;
  } kesimler[] = {{1, 3, "abc"}, {4, 100, "defgh"}, {8, 8, "h"}, {9, 12, ""},
                  {3, 2, ""},    {3, 1, ""},        {0, 5, ""}, {-2, 4, ""}};
  for (const auto& k : kesimler)
    EXPECT_EQ(AlanKes("abcdefgh", {k.bas, k.bit}), QString::fromLatin1(k.alan)) << k.bas << "-" << k.bit;
  EXPECT_EQ(admin::SutunNumarasi(" 12 "), 12);
  EXPECT_EQ(admin::SutunNumarasi("7.9"), 7);
  // Text that is no number becomes 0, a start column for which AlanKes gives an empty field.
  EXPECT_EQ(admin::SutunNumarasi("x"), 0);
}

TEST(Cetvel, TensEndOnTheirColumnAndTheWindowShowsSeventy) {
  const admin::Cetvel c = admin::CetvelYap(25);
  EXPECT_EQ(c.birler, "1234567890123456789012345");
  EXPECT_EQ(c.onlar, QString(9, ' ') + "1" + QString(9, ' ') + "2");
  const admin::Cetvel uzun = admin::CetvelYap(120);
  // A two-digit ten ends on its column too: the 10 of column 100 fills columns 99 and 100, at
  // index 98.
  EXPECT_EQ(uzun.onlar.mid(98, 2), "10");
  EXPECT_EQ(uzun.onlar.mid(118, 2), "12");

  // Index 119 is column 120, so Z marks the last column.
  const QString satir = QString(120, 'x').replace(119, 1, "Z");
  admin::CetvelGorunumu g = admin::CetvelGoster(satir, uzun, 1);
  EXPECT_EQ(g.satir.size(), 70);
  EXPECT_EQ(g.birler.size(), 70);
  // A window starting at 91 shows columns 99 and 100 at offsets 8 and 9, hence eight spaces before
  // the 10.
  g = admin::CetvelGoster(satir, uzun, 91);
  EXPECT_EQ(g.onlar.left(10), QString(8, ' ') + "10");
  EXPECT_EQ(g.birler.left(10), "1234567890");
  g = admin::CetvelGoster(satir, uzun, 120);
  EXPECT_EQ(g.satir, "Z");
  EXPECT_TRUE(admin::CetvelGoster(satir, uzun, 121).satir.isEmpty());
}

TEST(Satirlar, LineEndsAndDosLetters) {
  // Code page 857 Ş, İ, ü, ç as bytes, read through 1254 and turned.
  const QByteArray dos = QByteArray("9A 1 ") + char(0x9E) + "ENOL " + char(0x98) + "NAL\r\nK" + char(0x81) + char(0x87) + "\r\n";
  // None of these bytes can begin a UTF-8 character, so both lines fail as UTF-8 and go the code
  // page way.
  EXPECT_EQ(admin::Satirlar(dos), (QStringList{QStringLiteral("9A 1 ŞENOL İNAL"), QStringLiteral("Küç")}));
  const struct {
    QByteArray bayt;
    QStringList satirlar;
  } durumlar[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      // CR LF, CR and LF each end a line, in any mixture: lists joined from several editors.
      {"a\r\nb\nc\r", {"a", "b", "c"}},
      {"a\r\nb\r\nc\nd\ne\n", {"a", "b", "c", "d", "e"}},
      {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
      {"a\r\n\nb\r\rc", {"a", "", "b", "", "c"}},
      {"", {}},
      // UTF-8 with letters beyond ASCII is read as UTF-8, its mark dropped.
      {QStringLiteral("ÖĞRENCİ\r\nçğış").toUtf8(),
       {QStringLiteral("ÖĞRENCİ"), QStringLiteral("çğış")}},
      {"\xEF\xBB\xBF" + QStringLiteral("Ü 1\nA").toUtf8(), {QStringLiteral("Ü 1"), "A"}},
      // Decided line by line: a UTF-8 line stays UTF-8 beside a code page 1254 one, an ASCII
      // line is either.
      {QStringLiteral("ÖĞRENCİ\r\n").toUtf8() + char(0xDE) + "\r\nALI",
       {QStringLiteral("ÖĞRENCİ"), QStringLiteral("Ş"), "ALI"}},
      {text::ToCp1254(QStringLiteral("ŞÜKRÜ\n")) + QStringLiteral("ÇİĞDEM\n").toUtf8(),
       {QStringLiteral("ŞÜKRÜ"), QStringLiteral("ÇİĞDEM")}},
      {text::ToCp1254(QStringLiteral("ŞÜKRÜ\r\n")) + QStringLiteral("ÇİĞDEM\nÖMER").toUtf8(),
       {QStringLiteral("ŞÜKRÜ"), QStringLiteral("ÇİĞDEM"), QStringLiteral("ÖMER")}},
      // The mark stays as its letters before a first line that is no UTF-8.
      {"\xEF\xBB\xBF" + text::ToCp1254(QStringLiteral("Ş\r\n")), {QStringLiteral("ï»¿Ş")}},
      {text::ToCp1254(QStringLiteral("ŞÜKRÜ\r\n")), {QStringLiteral("ŞÜKRÜ")}},
  };
  for (const auto& d : durumlar) EXPECT_EQ(admin::Satirlar(d.bayt), d.satirlar) << d.bayt.toStdString();
}

TEST(DosyaOku, TextFilesOnly) {
  testsupport::TempFolder klasor;
  // The file is closed when the lambda returns, so its content is on disk before the reader named
  // in the same expression opens it. EXPECT is used since ASSERT cannot stand in a function that
  // returns a value.
  auto yaz = [&](const char* ad, const QByteArray& icerik) {
    QFile f(klasor.file(ad));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
    return f.fileName();
  };
  QByteArray icerik;
  EXPECT_EQ(admin::DosyaOku(yaz("liste.txt", "9A 1 ALI\r\n"), &icerik), admin::DosyaDurumu::Tamam);
  EXPECT_EQ(icerik, "9A 1 ALI\r\n");
  // The length is given because the zero byte would otherwise end the text at AB.
  EXPECT_EQ(admin::DosyaOku(yaz("ikili.dat", QByteArray("AB\0CD", 5)), &icerik),
            admin::DosyaDurumu::MetinDegil);
  // Binary bytes anywhere refuse it, far past the first line too.
  EXPECT_EQ(admin::DosyaOku(yaz("kuyruk.dat", QByteArray(5000, 'A') + '\0'), &icerik),
            admin::DosyaDurumu::MetinDegil);
  EXPECT_EQ(icerik, "9A 1 ALI\r\n") << "what was read before stays";
  // This reads the file written above by name; its zero byte lies past the 1000 characters that
  // would be shown, yet it is still refused.
  EXPECT_EQ(admin::IlkSatiriOku(klasor.file("kuyruk.dat")).durum, admin::DosyaDurumu::MetinDegil);
  EXPECT_EQ(admin::DosyaOku(klasor.file("yok.txt"), &icerik), admin::DosyaDurumu::Bulunamadi);
  // A folder counts as not found, while a name of spaces alone is reported as no name.
  EXPECT_EQ(admin::DosyaOku(klasor.path(), &icerik), admin::DosyaDurumu::Bulunamadi);
  EXPECT_EQ(admin::DosyaOku("  ", &icerik), admin::DosyaDurumu::AdYok);

  // The first line ends where Satirlar ends it, and is shown up to its 1000th character.
  const struct {
    const char* ad;
    QByteArray icerik;
    QString satir;
  } ilkSatirlar[] = {
      {"lf.txt", "9A 1 ALI\n9B 2 VELI\n", "9A 1 ALI"},
      {"lf-crlf.txt", "9A 1 ALI\n9B 2 VELI\r\n", "9A 1 ALI"},
      {"cr-lf.txt", "9A 1 ALI\r9B 2 VELI\n", "9A 1 ALI"},
      {"crlf.txt", "9A 1 ALI\r\n9B 2 VELI\r\n", "9A 1 ALI"},
      {"uzak.txt", QByteArray(1001, 'x') + "\nA", QString(1000, 'x')},
      // A UTF-8 line counts its characters, not its bytes.
      {"utf8.txt", QString(999, QChar(0x15E)).toUtf8() + "\nA", QString(999, QChar(0x15E))},
      {"utf8-uzak.txt", QString(1200, QChar(0x15E)).toUtf8() + "\rA", QString(1000, QChar(0x15E))},
  };
  // Ş takes two bytes in UTF-8, so 999 of them make 1998 bytes and would be cut short by a limit
  // counted in bytes.
  for (const auto& d : ilkSatirlar) {
    const admin::IlkSatir ilk = admin::IlkSatiriOku(yaz(d.ad, d.icerik));
    EXPECT_EQ(ilk.durum, admin::DosyaDurumu::Tamam) << d.ad;
    EXPECT_EQ(ilk.satir, d.satir) << d.ad;
  }
}

}  // namespace
}  // namespace admintest

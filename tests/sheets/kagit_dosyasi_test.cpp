// Reader files through the sheet tables: load, then write back.
#include <gtest/gtest.h>

#include <QDir>

#include "ortam.h"
#include "sheets/kagit_dosyasi.h"
#include "sheets/kontrol_tanimi.h"

namespace sheetstest {
namespace {

using sheets::KagitDuzeni;
using sheets::KagitlariYaz;
using sheets::KagitlariYukle;
using sheets::YuklemeSonucu;
using sinav::SinavTuru;

// A full ÖSS line: the answers repeat "ABCDE" over the eight blocks.
QString OssSatiri(const QString& ad, const QString& kt, const QString& cevap = "ABCDE") {
  // The widths are 18 + 3 + 5 + 1 + 1 + 11 + 240 = 279 characters, so the booklet is at index 26
  // and the answers start at 39. The length of cevap must divide 240, or the line comes out short.
  return Doldur(ad, 18) + "101" + "12345" + kt + "1" + "12345678901" + cevap.repeated(240 / int(cevap.size()));
}

// One load and write-back case. When alan is empty the stored field is not checked, only the row
// count and the bytes written back.
struct Durum {
  const char* ad;
  SinavTuru tur;
  int n;                 // student-number width (DBS)
  QByteArray girdi;      // file bytes
  int kayit;             // sheets loaded
  QStringList beklenen;  // lines written back
  QString alan = {};     // a field of the first row and its stored value
  QString deger = {};
};

// Windows-1254 takes one byte per character, so column positions in a QString are also byte
// positions in the file, Turkish letters included.
QByteArray B(const QString& s) { return text::ToCp1254(s); }

std::vector<Durum> Durumlar() {
  std::vector<Durum> d;
  const QString tam = OssSatiri("ŞİMŞEK İĞDE ÇÖÜ", "B");
  d.push_back({"complete line comes back byte for byte", SinavTuru::OSS, 5, B(tam + "\r\n"), 1, {tam}});
  QString bosKitapcik = OssSatiri("AYDIN", " ");
  QString aKitapcik = bosKitapcik;
  aKitapcik[26] = 'A';
  d.push_back({"blank booklet becomes A", SinavTuru::OSS, 5, B(bosKitapcik + "\r\n"), 1, {aKitapcik}, "E_Kt", "A"});
  const QString kisa = tam.left(250);
  // Padding happens on the way out, not in the table: the field starts at index 219 and the line
  // ends at 250, so 31 characters are stored, while the written line gains 29 blanks.
  d.push_back({"line of 250 is padded to 279", SinavTuru::OSS, 5, B(kisa + "\r\n"), 1,
               {Doldur(kisa, 279)}, "E_CEVSAY2", tam.mid(219, 31)});
  // The number starts at index 21, so 25 characters leave it "1234". The line ends before the
  // booklet at index 26, and a booklet that was not in the line stays blank; only a blank that was
  // read becomes "A".
  d.push_back({"line of 25: short number, blank booklet", SinavTuru::OSS, 5, B(tam.left(25) + "\r\n"), 1,
               {Doldur(tam.left(25), 279)}, "E_Derno", "1234"});
  QString bosluklar = Bosluk(279);
  bosluklar[26] = 'A';
  d.push_back({"line of blanks is a sheet", SinavTuru::OSS, 5, B(Bosluk(279) + "\r\n"), 1, {bosluklar}});
  d.push_back({"blanks after the last column are dropped", SinavTuru::OSS, 5, B(tam + "     \r\n"), 1, {tam}});
  // Four sheets come from this input: the leading and doubled line ends add none, and the last
  // sheet counts though nothing ends it. All are written back with CR LF.
  d.push_back({"empty lines dropped; CR, LF and no end end a line", SinavTuru::OSS, 5,
               B("\r\n" + tam + "\r\n\r\n" + tam + "\r" + tam + "\n\n" + tam), 4, {tam, tam, tam, tam}});
  d.push_back({"empty file", SinavTuru::OSS, 5, QByteArray(), 0, {}});

  const QString tur = QString("T").repeated(50), mat = QString("M").repeated(50);
  const QString sos = QString("S").repeated(50), fen = QString("F").repeated(50);
  // The header takes 39 characters, the four lessons 200 and the two phone numbers 20, 259 in all.
  // In the file Matematik lies between the two blocks that E_CevSoz1 joins, so the write must
  // split the field again to give the same line.
  const QString ygs = Doldur("YILMAZ", 18) + "102" + "00007" + "C" + "2" + "98765432109" + tur + mat + sos + fen +
                      "2125550000" + "5321110000";
  d.push_back({"YGS interleaves Türkçe and Sosyal", SinavTuru::YGS, 5, B(ygs + "\r\n"), 1, {ygs}, "E_CevSoz1",
               tur + sos});

  // This part is 200 characters long; the three added in the next case complete the 203 of the
  // layout.
  const QString sbs = Doldur("KARA", 20) + "103" + "00009" + "2125550000" + "12345678901" + "A" +
                      QString("ABCDE").repeated(30);
  d.push_back({"SBS complete line", SinavTuru::SBS, 5, B(sbs + "007\r\n"), 1, {sbs + "007"}});
  d.push_back({"SBS line of 170 gets blank Yabancı Dil and group", SinavTuru::SBS, 5, B(sbs.left(170) + "\r\n"), 1,
               {Doldur(sbs.left(170), 203)}, "E_CEVING", " "});

  const QString cevap150 = QString("ABCDE").repeated(30);
  // The header is 20 + 3 + 5 + 1 = 29 characters, which with 120 answers gives the 149 expected
  // below. An 11-character number moves the booklet and answers six columns right, hence the width
  // passed to KagitDuzeni.
  const QString dbs5 = Doldur("DEMİR", 20) + "104" + "12345" + "D";
  d.push_back({"DBS keeps the first 120 answers", SinavTuru::DBS, 5, B(dbs5 + cevap150 + "\r\n"), 1,
               {dbs5 + cevap150.left(120)}, "E_CEVSOS", cevap150.left(120)});
  d.push_back({"DBS short answers are padded to 120", SinavTuru::DBS, 5, B(dbs5 + "ABC\r\n"), 1,
               {Doldur(dbs5 + "ABC", 149)}});
  const QString dbs11 = Doldur("DEMİR", 20) + "104" + "12345678901" + "E" + cevap150.left(120);
  d.push_back({"DBS with an 11-character number", SinavTuru::DBS, 11, B(dbs11 + "\r\n"), 1, {dbs11}, "E_Derno",
               "12345678901"});
  return d;
}

// Borrowed pointers: the Ortam they were taken from owns both objects and must outlive this.
struct Hedef {
  db::Database* vt;
  db::Recordset* tablo;
};

// DBS sheets live in a database of their own, the other types listed share one. A type without a
// case here ends at the DBS table, so give it one before a test uses it.
Hedef TabloOf(Ortam& o, SinavTuru t) {
  switch (t) {
    case SinavTuru::OSS: return {o.o.VeriTabaniYgs.get(), o.o.TabloOSGECICI.get()};
    case SinavTuru::YGS: return {o.o.VeriTabaniYgs.get(), o.o.TabloYGGecici.get()};
    case SinavTuru::SBS: return {o.o.VeriTabaniYgs.get(), o.o.TabloFNGECICI.get()};
    case SinavTuru::LYS1:
      return {o.o.VeriTabaniYgs.get(), o.o.TabloL1Gecici.get()};
    case SinavTuru::TANI:
      return {o.o.VeriTabaniYgs.get(), o.o.TabloTGecici.get()};
    default: break;  // DBS
  }
  return {o.o.VeriTabaniDbs.get(), o.o.TabloDbsOSGECICI.get()};
}

TEST(KagitDosyasi, LayoutsThroughLoadAndWriteBack) {
  for (const Durum& d : Durumlar()) {
    SCOPED_TRACE(d.ad);
    // A new environment for each case, so no rows or files carry over from the one before.
    Ortam o;
    ASSERT_TRUE(o.ok());
    const QString yol = o.klasor.file("k.dat");
    {
      // The inner scope closes the file, which flushes the bytes to disk before the load reads
      // them.
      QFile f(yol);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(d.girdi);
    }
    const startup::OptikDuzeni duzen = KagitDuzeni(d.tur, d.n);
    Hedef h = TabloOf(o, d.tur);
    const YuklemeSonucu y = KagitlariYukle(*h.vt, *h.tablo, duzen, yol);
    ASSERT_TRUE(y.ok()) << y.neden.toStdString();
    EXPECT_EQ(y.kayitSayisi, d.kayit);
    EXPECT_EQ(h.tablo->RecordCount(), d.kayit);
    if (!d.alan.isEmpty()) {
      h.tablo->MoveFirst();
      EXPECT_EQ(h.tablo->Get(d.alan).toString(), d.deger);
    }
    // Written over the file just loaded, so the comparison below also shows that nothing of the
    // old content is left behind.
    ASSERT_TRUE(KagitlariYaz(*h.tablo, duzen, yol));
    QByteArray beklenen;
    for (const QString& s : d.beklenen) beklenen += B(s) + "\r\n";
    EXPECT_EQ(o.Oku(yol), beklenen);
  }
}

// The load cuts sheet after sheet into the same strings: long and short lines in turn, blank
// booklets and skipped lines between them, every row holds its own sheet as the file reader
// cuts it, nothing of the sheet before it.
TEST(KagitDosyasi, EachRowHoldsItsOwnSheetWhateverCameBefore) {
  for (const SinavTuru tur : {SinavTuru::OSS, SinavTuru::YGS, SinavTuru::SBS, SinavTuru::DBS,
                              SinavTuru::LYS1, SinavTuru::TANI}) {
    const startup::OptikDuzeni duzen = KagitDuzeni(tur, 5);
    SCOPED_TRACE(duzen.tur.toStdString());
    QString tam;
    // The letter follows from the column, so a field cut one column off gets different text and
    // the comparison fails.
    for (int c = 0; c < duzen.uzunluk; ++c) tam += QChar(u'A' + c % 26);
    QString bosKitapcik = tam;
    for (const startup::OptikKolon& k : duzen.kolonlar)
      if (k.alan == duzen.kitapcikAlani)
        bosKitapcik.replace(k.kolon - 1, k.genislik, Bosluk(k.genislik));
    // The order matters: each shortened or blank line follows a longer or fuller one, so text left
    // in a reused string would show up in the next row.
    const QString satirlar[] = {tam,         tam.left(25),
                                bosKitapcik, Bosluk(duzen.uzunluk),
                                tam.left(3), tam.left(duzen.uzunluk - 7),
                                tam};
    QString metin;
    for (const QString& satir : satirlar) metin += satir + "\r\n\r\n";
    Ortam o;
    ASSERT_TRUE(o.ok());
    const QString yol = o.klasor.file("k.dat");
    {
      QFile f(yol);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(B(metin));
    }
    startup::OptikDosyasi dosya;
    ASSERT_TRUE(startup::OptikDosyasiOku(yol, duzen, dosya));
    // Seven sheets: the empty line after each one is skipped, while the line made only of blanks
    // counts.
    ASSERT_EQ(dosya.kayitlar.size(), std::size(satirlar));
    Hedef h = TabloOf(o, tur);
    ASSERT_TRUE(KagitlariYukle(*h.vt, *h.tablo, duzen, yol).ok());
    // The field positions are looked up once and serve for every row of the loop.
    const std::vector<int> konumlar = startup::AlanKonumlari(*h.tablo, duzen);
    startup::OptikKaydi satir;
    size_t i = 0;
    for (h.tablo->MoveFirst(); !h.tablo->IsEOF(); h.tablo->MoveNext(), ++i) {
      // Stops before indexing past the end if the table holds too many rows; the check after the
      // loop catches too few.
      ASSERT_LT(i, dosya.kayitlar.size());
      startup::KaydiOku(*h.tablo, konumlar, satir);
      EXPECT_EQ(satir, dosya.kayitlar[i]) << "sheet " << i + 1;
    }
    EXPECT_EQ(i, dosya.kayitlar.size());
  }
}

TEST(KagitDosyasi, LoadReplacesEarlierRows) {
  Ortam o;
  const QString ilk = o.Dosya({OssSatiri("BIR", "A"), OssSatiri("IKI", "A")}, "ilk.dat");
  const QString ikinci = o.Dosya({OssSatiri("UC", "B")}, "ikinci.dat");
  db::Recordset& t = *o.o.TabloOSGECICI;
  ASSERT_TRUE(KagitlariYukle(*o.o.VeriTabaniYgs, t, startup::OssOptikKaydi(), ilk).ok());
  ASSERT_TRUE(KagitlariYukle(*o.o.VeriTabaniYgs, t, startup::OssOptikKaydi(), ikinci).ok());
  // One row, not three: the second load clears the two sheets of the first.
  ASSERT_EQ(t.RecordCount(), 1);
  t.MoveFirst();
  EXPECT_EQ(t.Get("E_Adi").toString(), Doldur("UC", 18));
}

// Another connection replaced the sheets under an open screen: rows this screen still lists are
// gone, and writing them as blank lines would destroy the reader's file. The file stays.
TEST(KagitDosyasi, RowsReplacedUnderTheScreenKeepTheFile) {
  Ortam o;
  const QString yol =
      o.Dosya({OssSatiri("BIR", "A"), OssSatiri("IKI", "A"), OssSatiri("UC", "B")}, "sinif.dat");
  const QByteArray once = o.Oku(yol);
  db::Recordset& t = *o.o.TabloOSGECICI;
  ASSERT_TRUE(KagitlariYukle(*o.o.VeriTabaniYgs, t, startup::OssOptikKaydi(), yol).ok());
  t.MoveFirst();
  (void)t.Get("E_Adi");  // the screen shows its first sheet
  {
    // A second connection to the same database file. Its load leaves one row where the first
    // connection still lists three.
    std::unique_ptr<db::Database> ikinci = db::Database::Open(o.klasor.file("ygs.mdb"));
    ASSERT_NE(ikinci, nullptr);
    std::unique_ptr<db::Recordset> r = ikinci->OpenRecordset("OSGECICI");
    ASSERT_NE(r, nullptr);
    const QString baska = o.Dosya({OssSatiri("BASKA", "A")}, "baska.dat");
    ASSERT_TRUE(KagitlariYukle(*ikinci, *r, startup::OssOptikKaydi(), baska).ok());
  }
  // A write of this connection lets it see the other one's commit.
  ASSERT_TRUE(o.o.TabloCevap->AddNew().ok());
  ASSERT_TRUE(o.o.TabloCevap->Set("S_No", "1").ok());
  ASSERT_TRUE(o.o.TabloCevap->Update().ok());
  EXPECT_FALSE(KagitlariYaz(t, startup::OssOptikKaydi(), yol).ok());
  // Refusing is not enough: the bytes must equal those read before, so the failure has to be found
  // before the file is touched.
  EXPECT_EQ(o.Oku(yol), once) << o.Oku(yol).toStdString();
}

TEST(KagitDosyasi, UnreadableFileChangesNothing) {
  Ortam o;
  db::Recordset& t = *o.o.TabloOSGECICI;
  // The row that must survive. It would be lost if the load emptied the table before it had read
  // the file.
  ASSERT_TRUE(KagitlariYukle(*o.o.VeriTabaniYgs, t, startup::OssOptikKaydi(), o.Dosya({OssSatiri("ESKI", "A")})).ok());
  QDir(o.klasor.path()).mkdir("klasor.dat");  // a folder cannot be read as a file
  const YuklemeSonucu y = KagitlariYukle(*o.o.VeriTabaniYgs, t, startup::OssOptikKaydi(), o.klasor.file("klasor.dat"));
  EXPECT_EQ(y.durum, YuklemeSonucu::Okunamadi);
  EXPECT_EQ(t.RecordCount(), 1);
}

TEST(KagitDosyasi, RowTheTableRefusesRollsTheWholeLoadBack) {
  // A sheet table whose name field is too narrow for the file's names.
  db::TableDef dar = startup::OsGeciciDuzeni();
  // Five characters hold "ESKI" and "ABC", but not a name from OssSatiri, which is padded to 18.
  dar.fields[0].size = 5;
  Ortam o(dar);
  db::Recordset& t = *o.o.TabloOSGECICI;
  ASSERT_TRUE(KagitlariYukle(*o.o.VeriTabaniYgs, t, startup::OssOptikKaydi(), o.Dosya({"ESKI"}, "eski.dat")).ok());
  ASSERT_EQ(t.RecordCount(), 1);
  // The first line fits and the second is refused, so the load fails halfway. Both the removal of
  // "ESKI" and the added "ABC" must be undone.
  const YuklemeSonucu y = KagitlariYukle(*o.o.VeriTabaniYgs, t, startup::OssOptikKaydi(),
                                         o.Dosya({"ABC", OssSatiri("UZUN BIR AD", "A")}));
  EXPECT_EQ(y.durum, YuklemeSonucu::Yazilamadi);
  ASSERT_EQ(t.RecordCount(), 1);
  t.MoveFirst();
  // Four characters without padding, because the line itself ended there.
  EXPECT_EQ(t.Get("E_Adi").toString(), "ESKI");
}

TEST(KagitDosyasi, FailedWriteReportsAndLeavesNoFile) {
  Ortam o;
  db::Recordset& t = *o.o.TabloOSGECICI;
  ASSERT_TRUE(KagitlariYukle(*o.o.VeriTabaniYgs, t, startup::OssOptikKaydi(), o.Dosya({OssSatiri("A", "A")})).ok());
  // The folder "yok" is never created, so the file cannot be opened for writing.
  const QString yol = o.klasor.file("yok/k.dat");
  EXPECT_FALSE(KagitlariYaz(t, startup::OssOptikKaydi(), yol).ok());
  EXPECT_FALSE(QFile::exists(yol));
}

}  // namespace
}  // namespace sheetstest

// The check windows of LYS1 .. LYS4 and TANI, driven by their control names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTableView>
#include <QTimer>

#include "ortam.h"
#include "platform/ui/picker_grid.h"
#include "sheets/kontrol_acici.h"

namespace sheetstest {
namespace {

using sheets::KontrolAcici;
using sheets::KontrolPenceresi;
using sinav::SinavTuru;
namespace metin = sheets::metin;

const QString kTelefon = "5321234567";

QString Lys1(const QString& ad, const QString& soyad, const QString& no, const QString& kt = " ") {
  return Doldur(ad, 10) + Doldur(soyad, 11) + "  12" + Doldur(no, 5) + kt + "1" + "12345678901" +
         QString("ABCDE").repeated(10) + QString("DCBAE").repeated(6) + kTelefon;
}
QString Lys2(const QString& ad, const QString& no, const QString& kt) {
  return Doldur(ad, 21) + "0002" + Doldur(no, 5) + kt + "2" + "12345678901" + QString("A").repeated(30) +
         QString("B").repeated(30) + QString("C").repeated(30) + kTelefon;
}
QString Tani(const QString& ad, const QString& no, const QString& kt) {
  return Doldur(ad, 20) + Doldur(no, 10) + "12345678901" + kt + QString("T").repeated(50) + QString("M").repeated(50) +
         QString("F").repeated(50) + QString("S").repeated(50) + "007";
}

class LysTaniKontrolTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(o.ok()); }
  KontrolPenceresi* Ac(SinavTuru tur, const QStringList& satirlar, const QString& ad = "kagit.dat") {
    yol = o.Dosya(satirlar, ad);
    d->Text(yol);
    acici.KontrolAc(tur);
    return acici.Pencere(tur);
  }
  QString Metin(const QString& kutu) const { return Kutu(p, kutu)->text(); }

  Ortam o;
  ui::ScopedScriptedDialogs d;
  KontrolAcici acici{o.kabuk};
  KontrolPenceresi* p = nullptr;
  QString yol;
};

TEST_F(LysTaniKontrolTest, EveryWindowLoadsItsFileIntoItsTableAndWritesItBack) {
  struct Durum {
    SinavTuru tur;
    const char* pencere;
    QString satir;
    db::Recordset* tablo;
    QString adKutusu;  // what txtFields(0) shows
    QString legend;    // first lines of Label3
    int dersKutusu, dersUzunlugu;  // an answer box and its length
  };
  const Durum durumlar[] = {
      {SinavTuru::LYS1, "frmLYS1Kontrol", Lys1("ALI", "KAYA", "00123", "C"), o.o.TabloL1Gecici.get(), Doldur("ALI", 10),
       "LYS1 \nAd..........10 \nSoyad..........11 ", 6, 50},
      {SinavTuru::LYS2, "frmLYS2Kontrol", Lys2("AYSE", "7", "B"), o.o.TabloL2Gecici.get(), Doldur("AYSE", 10),
       "LYS2 \nAd..........10 ", 10, 30},
      {SinavTuru::LYS3, "frmLYS3Kontrol", Lys1("CAN", "", "1", "D").left(43) + QString("X").repeated(90),
       o.o.TabloL3Gecici.get(), Doldur("CAN", 10), "LYS3 ", 6, 56},
      {SinavTuru::LYS4, "frmLYS4Kontrol", Lys2("DEMIR", "4", "E"), o.o.TabloL4Gecici.get(), Doldur("DEMIR", 10),
       "LYS4 ", 5, 16},
      {SinavTuru::TANI, "frmTaniKontrol", Tani("KAYA ALI", "00123", "b"), o.o.TabloTGecici.get(), Doldur("KAYA ALI", 20),
       "TANI \nAd..........20 ", 7, 50},
  };
  for (const Durum& c : durumlar) {
    SCOPED_TRACE(c.pencere);
    d->clear();
    p = Ac(c.tur, {c.satir, "", c.satir}, QString(c.pencere) + ".dat");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->objectName(), c.pencere);
    EXPECT_EQ(p->windowTitle(), "Okunan Kağıtların Kontrolü");
    EXPECT_TRUE(o.kabuk.kilitli);
    EXPECT_EQ(c.tablo->RecordCount(), 2);  // the empty line is no sheet
    EXPECT_EQ(Metin("txtFields(0)"), c.adKutusu);
    EXPECT_EQ(Kutu(p, QString("txtFields(%1)").arg(c.dersKutusu))->maxLength(), c.dersUzunlugu);
    const QLabel* legend = p->findChild<QLabel*>("Label3");
    ASSERT_NE(legend, nullptr);
    EXPECT_TRUE(legend->text().startsWith(c.legend)) << legend->text().toStdString();
    EXPECT_TRUE(d->messages().isEmpty());
    Tikla(p, "Image1");
    EXPECT_FALSE(o.kabuk.kilitli);
    // Full lines come back unchanged, but for a blank booklet now "A"; the empty line is gone.
    const QStringList satirlar = o.Satirlar(yol);
    ASSERT_EQ(satirlar.size(), 2);
    EXPECT_EQ(satirlar[0], c.satir);
    EXPECT_EQ(satirlar[1], c.satir);
  }
  // The LYS1 sheet of a blank booklet: loaded as "A", the name as 22 characters.
  EXPECT_TRUE(d->messages().isEmpty());
  p = Ac(SinavTuru::LYS1, {Lys1("ALI", "KAYA", "00123")}, "a.dat");
  EXPECT_EQ(Metin("txtFields(3)"), "A");
  EXPECT_EQ(Metin("txtFields(7)"), Doldur("KAYA", 11));
  EXPECT_EQ(Metin("txtFields(9)"), kTelefon);
  o.o.TabloL1Gecici->MoveFirst();
  EXPECT_EQ(o.o.TabloL1Gecici->Get("E_Adi").toString(), Doldur("ALI", 10) + Doldur("KAYA", 11) + " ");
  Tikla(p, "Image1");
  QString a = Lys1("ALI", "KAYA", "00123");
  a[30] = 'A';
  EXPECT_EQ(o.Oku(yol), text::ToCp1254(a) + "\r\n");
}

QString Ygs(const QString& ad, const QString& no) {
  return Doldur(ad, 18) + "101" + Doldur(no, 5) + "B" + "1" + "12345678901" +
         QString("ABCD").repeated(50) + kTelefon + kTelefon;
}
QString Dbs(const QString& ad, const QString& no) {  // a student number of 4
  return Doldur(ad, 20) + "101" + Doldur(no, 4) + "A" + QString("ABCDE").repeated(24);
}

// Another type's file, loaded, would put garbage sheets in the table and write them back cut
// over the file. Refused whole, naming both types, before the window opens; table and file stay.
// So is a file with a mark past the last column, naming the line and both lengths. A file of the
// window's own type loads however blank-padded its lines are.
TEST_F(LysTaniKontrolTest, AnotherTypesFileIsRefusedAndChangesNothing) {
  o.o.ayarlar.OgrenciNoUzunlugu = 4;  // DBS lines of 148 characters
  struct Durum {
    SinavTuru tur;
    QString satir;  // a sheet of this type
    QString dosya;  // a line of the file given
    db::Recordset* tablo;
    QString mesaj;  // after the file's name; empty: the file loads
  };
  const Durum durumlar[] = {
      {SinavTuru::LYS1, Lys1("ALI", "KAYA", "00123", "C"), Lys2("AYSE", "7", "B"),
       o.o.TabloL1Gecici.get(),
       " isimli dosya bir LYS2 ya da LYS4 okuyucu dosyası (her satırı 143 karakter), LYS1 okuyucu "
       "dosyası değil."},
      {SinavTuru::TANI, Tani("KAYA ALI", "00123", "B"), Ygs("KAYA ALI", "00123"),
       o.o.TabloTGecici.get(),
       " isimli dosya bir YGS okuyucu dosyası (her satırı 259 karakter), TANI okuyucu dosyası "
       "değil."},
      {SinavTuru::LYS2, Lys2("AYSE", "7", "B"), Lys1("ALI", "KAYA", "00123", "C"),
       o.o.TabloL2Gecici.get(),
       " isimli dosya bir LYS1 ya da LYS3 okuyucu dosyası (her satırı 133 karakter), LYS2 okuyucu "
       "dosyası değil."},
      {SinavTuru::LYS4, Lys2("DEMIR", "4", "E"), Dbs("CAN", "12"), o.o.TabloL4Gecici.get(),
       " isimli dosya bir DBS okuyucu dosyası (her satırı 148 karakter), LYS4 okuyucu dosyası "
       "değil."},
      {SinavTuru::TANI, Tani("KAYA ALI", "00123", "B"), Tani("KAYA ALI", "00123", "B") + "   X",
       o.o.TabloTGecici.get(),
       " isimli dosyanın 1. satırı 249 karakter; bu sınav türünün kaydı 245 karakterdir. Satırda "
       "son sütundan sonra işaret olabilir ya da dosya başka bir sınav türünün okuyucu dosyası "
       "olabilir."},
      // Padded to LYS2's length, and to DBS's at this folder's number width.
      {SinavTuru::LYS3, Lys1("CAN", "", "1", "D"), Doldur(Lys1("CAN", "", "1", "D"), 143),
       o.o.TabloL3Gecici.get(), ""},
      {SinavTuru::LYS4, Lys2("DEMIR", "4", "E"), Doldur(Lys2("DEMIR", "4", "E"), 148),
       o.o.TabloL4Gecici.get(), ""},
  };
  for (const Durum& c : durumlar) {
    SCOPED_TRACE(c.dosya.toStdString());
    // An earlier load that stays.
    p = Ac(c.tur, {c.satir}, "eski.dat");
    ASSERT_NE(p, nullptr);
    Tikla(p, "Image1");
    ASSERT_EQ(c.tablo->RecordCount(), 1);
    d->clear();
    p = Ac(c.tur, {c.dosya, c.dosya}, "baska.dat");
    if (c.mesaj.isEmpty()) {
      ASSERT_NE(p, nullptr);
      EXPECT_TRUE(d->messages().isEmpty()) << d->messages().join('|').toStdString();
      EXPECT_EQ(c.tablo->RecordCount(), 2);
      Tikla(p, "Image1");
      continue;
    }
    EXPECT_EQ(d->messages(), QStringList{yol + c.mesaj});
    EXPECT_FALSE(o.kabuk.kilitli);
    EXPECT_EQ(c.tablo->RecordCount(), 1);
    EXPECT_EQ(o.Satirlar(yol), QStringList({c.dosya, c.dosya}));
  }
}

TEST_F(LysTaniKontrolTest, NavigationAtBothEndsAndOnAnEmptyTable) {
  p = Ac(SinavTuru::LYS1, {});
  ASSERT_NE(p, nullptr);
  for (const char* resim : {"Image2", "Image3", "Image4", "Image5"}) {
    Tikla(p, resim);
    EXPECT_EQ(d->prompts().back().text, metin::BosTablo);
    EXPECT_EQ(d->prompts().back().icon, ui::Icon::Warning);
    EXPECT_EQ(d->prompts().back().title, "");
  }
  Tikla(p, "Image11");  // "Tablo" on an empty table does nothing
  EXPECT_EQ(d->prompts().size(), 5u);
  Tikla(p, "Image1");

  p = Ac(SinavTuru::LYS1, {Lys1("BIR", "", "1"), Lys1("IKI", "", "2")});
  Tikla(p, "Image3");
  EXPECT_EQ(d->messages().last(), metin::IlkKayit);
  EXPECT_EQ(Metin("txtFields(2)"), Doldur("1", 5));
  EXPECT_TRUE(Gorunur(p, "Image10"));
  EXPECT_FALSE(Gorunur(p, "Image7"));
  EXPECT_TRUE(Gorunur(p, "Image12"));  // the name search is never hidden here
  Tikla(p, "Image4");
  EXPECT_EQ(Metin("txtFields(2)"), Doldur("2", 5));
  Tikla(p, "Image4");
  EXPECT_EQ(d->messages().last(), metin::SonKayit);
  EXPECT_EQ(Metin("txtFields(2)"), Doldur("2", 5));
}

TEST_F(LysTaniKontrolTest, SaveNeedsTheNameAndFillsTheSurname) {
  p = Ac(SinavTuru::LYS1, {Lys1("VELI", "CAN", "5")});
  Tikla(p, "Image7");  // "Yeni Kayıt"
  Yaz(p, "txtFields(1)", "12");
  Yaz(p, "txtFields(2)", "9");
  Yaz(p, "txtFields(3)", "b");  // typed keys are upper-cased
  Tikla(p, "Image8");
  EXPECT_EQ(d->messages().last(), metin::Eksik);
  EXPECT_EQ(o.o.TabloL1Gecici->RecordCount(), 1);
  EXPECT_EQ(Metin("txtFields(7)"), Bosluk(11));  // the optional boxes got their blanks all the same
  EXPECT_EQ(Metin("txtFields(6)"), Bosluk(50));
  Yaz(p, "txtFields(0)", "ali");
  Kutu(p, "txtFields(7)")->clear();
  Tikla(p, "Image8");
  ASSERT_EQ(o.o.TabloL1Gecici->RecordCount(), 2);
  db::Recordset& t = *o.o.TabloL1Gecici;
  t.MoveLast();
  EXPECT_EQ(t.Get("E_Adi").toString(), "ALİ" + Bosluk(18));  // a name: Turkish capitals
  EXPECT_EQ(t.Get("E_Kt").toString(), "B");
  EXPECT_EQ(t.Get("E_CepTel").toString(), Bosluk(10));
  Tikla(p, "Image1");
  const QStringList satirlar = o.Satirlar(yol);
  ASSERT_EQ(satirlar.size(), 2);
  EXPECT_EQ(satirlar[1], "ALİ" + Bosluk(18) + "12  9    B" + Bosluk(12) + Bosluk(80) + Bosluk(10));

  // TANI keeps the two fields it does not show.
  p = Ac(SinavTuru::TANI, {Tani("KAYA ALI", "1", "A")}, "t.dat");
  db::Recordset& tg = *o.o.TabloTGecici;
  tg.MoveFirst();
  tg.Edit();
  tg.Set("E_Gr2", "K01");
  tg.Set("E_TelNo", "2125550000");
  tg.Update();
  Yaz(p, "txtFields(6)", "abc");
  Tikla(p, "Image8");
  tg.MoveFirst();
  EXPECT_EQ(tg.Get("E_CevTur").toString(), "ABC");
  EXPECT_EQ(tg.Get("E_Gr2").toString(), "K01");
  EXPECT_EQ(tg.Get("E_TelNo").toString(), "2125550000");
}

TEST_F(LysTaniKontrolTest, SearchesByWholeNumberAndByPlainNamePrefix) {
  p = Ac(SinavTuru::LYS1, {Lys1("A*LI", "", "0012"), Lys1("ALI", "", "00123"), Lys1("AYSE", "", "7"),
                           Lys1("BURAK", "", "8"), Lys1("ALIYE", "", "9")});
  // The number compares whole: "0012" is neither "00123" nor the "0012 " the file holds.
  Yaz(p, "txtFields(2)", "00123");
  Tikla(p, "Image6");
  EXPECT_EQ(Metin("txtFields(0)"), Doldur("ALI", 10));
  Yaz(p, "txtFields(2)", "0012");
  Tikla(p, "Image6");
  EXPECT_EQ(d->messages().last(), metin::Bulunamadi);
  EXPECT_EQ(Metin("txtFields(0)"), Doldur("ALI", 10));  // the sheet shown stays

  // "*" stands for itself.
  Yaz(p, "txtFields(0)", "A*");
  Tikla(p, "Image12");
  EXPECT_EQ(Metin("txtFields(0)"), Doldur("A*LI", 10));
  Tikla(p, "Image12");
  EXPECT_EQ(d->messages().last(), metin::Bulunamadi);

  // A continuing search goes on from the sheet shown; after its end the box's text starts anew.
  d->clear();
  Yaz(p, "txtFields(0)", "al");
  Tikla(p, "Image12");
  EXPECT_EQ(Metin("txtFields(0)"), Doldur("ALI", 10));
  Yaz(p, "txtFields(0)", "B");  // ignored while the search goes on
  Tikla(p, "Image12");
  EXPECT_EQ(Metin("txtFields(0)"), Doldur("ALIYE", 10));
  Tikla(p, "Image12");
  EXPECT_EQ(d->messages(), QStringList{metin::Bulunamadi});
  Yaz(p, "txtFields(0)", "al");
  Tikla(p, "Image12");
  EXPECT_EQ(Metin("txtFields(0)"), Doldur("ALI", 10));

  // A sheet found in new-sheet mode is a stored one: "Kaydet" edits it and adds no copy.
  Tikla(p, "Image7");
  Tikla(p, "Image12");
  EXPECT_EQ(Metin("txtFields(0)"), Doldur("ALIYE", 10));
  Yaz(p, "txtFields(4)", "3");
  Tikla(p, "Image8");
  db::Recordset& t = *o.o.TabloL1Gecici;
  EXPECT_EQ(t.RecordCount(), 5);
  t.MoveLast();
  EXPECT_EQ(t.Get("E_Bolum").toString(), "3");
}

TEST_F(LysTaniKontrolTest, PickerMovesToThePickedSheet) {
  p = Ac(SinavTuru::TANI, {Tani("BIR", "1", "A"), Tani("IKI", "2", "A"), Tani("UC", "3", "A")});
  QTimer::singleShot(0, [] {
    auto* g = qobject_cast<ui::PickerGrid*>(QApplication::activeModalWidget());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->objectName(), "FrmGridF");
    EXPECT_EQ(g->windowTitle(), "Son Kontrol");
    auto* grid = g->findChild<QTableView*>("grdDataGrid");
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, 1)) & Qt::ItemIsEditable);
    grid->setCurrentIndex(grid->model()->index(2, 0));
    g->close();
  });
  Tikla(p, "Image11");
  EXPECT_EQ(Metin("txtFields(0)"), Doldur("UC", 20));
  EXPECT_EQ(Metin("txtFields(1)"), "007");
}

TEST_F(LysTaniKontrolTest, SheetAsKeyWritesOnlyItsBooklet) {
  // No exam number: said, nothing written.
  p = Ac(SinavTuru::LYS2, {Lys2("ANAHTAR", "1", "B"), Lys2("OGR", "2", "A")});
  Tikla(p, "Command24");
  EXPECT_EQ(d->messages().last(), "Sınav no girilmedi");
  EXPECT_EQ(o.o.TabloCevap4->RecordCount(), 0);

  o.kabuk.baglam.SinavNo(SinavTuru::LYS2) = "12";
  db::Recordset& c = *o.o.TabloCevap4;
  c.AddNew();
  c.Set("S_NO", "12");
  for (const char* k : {"FIZA", "KIMA", "BIYA", "FIZB", "KIMB", "BIYB"}) c.Set(k, QString("E").repeated(30));
  c.Update();
  // Booklet F is no LYS booklet: nothing, no message.
  Kutu(p, "txtFields(3)")->setText("F");
  d->clear();
  Tikla(p, "Command24");
  EXPECT_TRUE(d->prompts().empty());
  Kutu(p, "txtFields(3)")->setText("B");
  Kutu(p, "txtFields(5)")->clear();  // an empty box: its block of blanks, not the old key
  d->Answer(ui::Answer::No);
  Tikla(p, "Command24");
  ASSERT_EQ(d->prompts().size(), 1u);
  EXPECT_EQ(d->prompts()[0].text, metin::AtamaTamam + ui::SatirSonu + metin::Silinecek);
  EXPECT_EQ(c.RecordCount(), 1);
  c.MoveFirst();
  EXPECT_EQ(c.Get("FIZB").toString(), QString("A").repeated(30));
  EXPECT_EQ(c.Get("KIMB").toString(), Bosluk(30));
  EXPECT_EQ(c.Get("BIYB").toString(), QString("C").repeated(30));
  for (const char* k : {"FIZA", "KIMA", "BIYA"}) EXPECT_EQ(c.Get(k).toString(), QString("E").repeated(30)) << k;
  EXPECT_TRUE(db::IsNull(c.Get("FIZC")));
  EXPECT_EQ(o.o.TabloL2Gecici->RecordCount(), 2);  // answered No: the key sheet stays
  Tikla(p, "Image1");

  // TANI: booklet C is refused silently; A stores the four lessons by box. After "Temizle" no
  // stored sheet is shown, so no delete is offered.
  o.kabuk.baglam.SinavNo(SinavTuru::TANI) = "3";
  p = Ac(SinavTuru::TANI, {Tani("ANAHTAR", "1", "C")}, "t.dat");
  d->clear();
  Tikla(p, "Command24");
  EXPECT_TRUE(d->prompts().empty());
  Kutu(p, "txtFields(3)")->setText("A");
  Tikla(p, "Image9");
  Kutu(p, "txtFields(3)")->setText("A");
  Kutu(p, "txtFields(4)")->setText("FEN");
  Tikla(p, "Command24");
  EXPECT_EQ(d->messages(), QStringList{metin::AtamaTamam});
  db::Recordset& c7 = *o.o.TabloCevap7;
  c7.MoveFirst();
  EXPECT_EQ(c7.Get("S_NO").toString(), "3");
  EXPECT_EQ(c7.Get("FenCevA").toString(), "FEN");
  EXPECT_EQ(c7.Get("TurCevA").toString(), Bosluk(50));
  EXPECT_EQ(o.o.TabloTGecici->RecordCount(), 1);
}

TEST_F(LysTaniKontrolTest, FailedWriteBackAnsweredNoKeepsTheWindowAndTheFile) {
  QDir(o.klasor.path()).mkdir("okuyucu");
  const QString ad = "okuyucu/lys3.dat";
  p = Ac(SinavTuru::LYS3, {Lys1("ALI", "", "1")}, ad);
  ASSERT_NE(p, nullptr);
  const QByteArray eski = o.Oku(yol);
  Yaz(p, "txtFields(2)", "77");
  Tikla(p, "Image8");
  // The reader's folder is gone from where the window read it: the write back cannot be done.
  ASSERT_TRUE(QDir(o.klasor.path()).rename("okuyucu", "tasindi"));
  d->clear();
  d->Answer(ui::Answer::No);
  Tikla(p, "Image1");
  ASSERT_EQ(d->prompts().size(), 1u);
  EXPECT_TRUE(d->prompts()[0].text.startsWith(yol + " dosyasına yazılamadı"));
  EXPECT_EQ(acici.Pencere(SinavTuru::LYS3), p);
  EXPECT_FALSE(p->isHidden());
  EXPECT_TRUE(o.kabuk.kilitli);
  EXPECT_EQ(o.Oku(o.klasor.file("tasindi/lys3.dat")), eski);
  // Back in place, the next close writes the correction.
  ASSERT_TRUE(QDir(o.klasor.path()).rename("tasindi", "okuyucu"));
  QTest::keyClick(p, Qt::Key_Escape);
  EXPECT_FALSE(o.kabuk.kilitli);
  EXPECT_EQ(o.Satirlar(yol).value(0).mid(25, 5), Doldur("77", 5));
}

}  // namespace
}  // namespace sheetstest

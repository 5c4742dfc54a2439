// The ÖSS check screen Frame2, driven by control names.
#include <gtest/gtest.h>

#include "platform/ui/twips.h"
#include "sinav/sinav_turu.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTableView>
#include <QTimer>

#include "ortam.h"
#include "sheets/kontrol_acici.h"
#include "platform/ui/picker_grid.h"

namespace sheetstest {
namespace {

using sheets::KontrolAcici;
using sheets::OssKontrol;
using sinav::SinavTuru;

QString Satir(const QString& ad, const QString& no, const QString& kt = "A", const QString& cevap = "ABCDE") {
  return Doldur(ad, 18) + "101" + Doldur(no, 5) + kt + "1" + "12345678901" + cevap.repeated(240 / int(cevap.size()));
}

class OssKontrolTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(o.ok()); }

  // "Kontrol" with ÖSS active, the open dialog answering `dosya`.
  OssKontrol* Ac(const QString& dosya) {
    d->Text(dosya);
    acici.KontrolAc(SinavTuru::OSS);
    return acici.OssEkrani();
  }
  QString K(int no) { return Kutu(acici.OssEkrani(), QStringLiteral("txtFi(%1)").arg(no))->text(); }
  void Y(int no, const QString& s) { Kutu(acici.OssEkrani(), QStringLiteral("txtFi(%1)").arg(no))->setText(s); }
  void T(const char* ad) { Tikla(acici.OssEkrani(), QString::fromLatin1(ad)); }
  bool G(const char* ad) { return Gorunur(acici.OssEkrani(), QString::fromLatin1(ad)); }
  int Sayi() { return o.o.TabloOSGECICI->RecordCount(); }

  Ortam o;
  ui::ScopedScriptedDialogs d;
  KontrolAcici acici{o.kabuk};
};

TEST_F(OssKontrolTest, OpenThatLoadsNothingUnlocksAndKeepsTheTable) {
  const QString eski = o.Dosya({Satir("ESKI", "1")}, "eski.dat");
  ASSERT_NE(Ac(eski), nullptr);
  ASSERT_EQ(Sayi(), 1);
  T("Image1");
  struct Durum {
    const char* ad;
    QString dosya;
    QStringList mesajlar;
    int kayit;
  };
  const QString yok = o.klasor.file("yok.dat");
  const std::vector<Durum> durumlar = {
      {"cancelled", "", {}, 1},
      {"missing", yok, {yok + " isimli dosya bulunamadı"}, 1},
      {"empty", o.Dosya({}, "bos.dat"), {"Dosyada bilgi bulunmamaktadır"}, 0},
  };
  for (const Durum& c : durumlar) {
    SCOPED_TRACE(c.ad);
    d->clear();
    OssKontrol* e = Ac(c.dosya);
    EXPECT_EQ(d->messages(), c.mesajlar);
    EXPECT_TRUE(e->isHidden());
    EXPECT_FALSE(o.kabuk.kilitli);
    EXPECT_EQ(Sayi(), c.kayit);
  }
}

TEST_F(OssKontrolTest, LoadNavigateEditAddDeleteAndWriteBack) {
  const QString yol = o.Dosya({"", Satir("AYDIN", "1"), "", Satir("BAYRAK", "2"), Satir("CAN", "3")});
  OssKontrol* e = Ac(yol);
  EXPECT_FALSE(e->isHidden());
  EXPECT_TRUE(o.kabuk.kilitli);
  EXPECT_EQ(Sayi(), 3);
  EXPECT_EQ(K(0), Doldur("AYDIN", 18));
  EXPECT_EQ(K(4), QString("ABCDE").repeated(6));
  EXPECT_EQ(e->Cerceve()->title(), yol);
  // The frame paints its own background over the theme picture.
  EXPECT_TRUE(e->autoFillBackground());
  EXPECT_EQ(e->palette().color(QPalette::Window), ui::BgrColor(sinav::TurRengi(sinav::SinavTuru::OSS)));

  T("Image3");  // "Önceki" on the first sheet
  EXPECT_EQ(d->messages().last(), "Dosyadaki İlk Kayıt");
  EXPECT_EQ(K(0), Doldur("AYDIN", 18));
  T("Image4");
  EXPECT_EQ(K(0), Doldur("BAYRAK", 18));
  EXPECT_FALSE(G("Image6"));
  EXPECT_FALSE(G("Image7"));
  EXPECT_FALSE(G("Image12"));
  EXPECT_TRUE(G("Image10"));
  T("Image5");
  T("Image4");  // "Sonraki" on the last sheet
  EXPECT_EQ(d->messages().last(), "Dosyadaki Son Kayıt");
  EXPECT_EQ(K(0), Doldur("CAN", 18));

  // Edit: typed keys are upper-cased; a short answer part is filled before the join, so the
  // Sosyal answers keep their columns.
  T("Image2");
  Kutu(e, "txtFi(4)")->clear();
  QTest::keyClicks(Kutu(e, "txtFi(4)"), "ab");
  EXPECT_EQ(K(4), "AB");
  T("Image8");
  EXPECT_FALSE(G("Image8"));
  EXPECT_FALSE(G("Image10"));

  // Add: the new sheet is current after "Kaydet" and goes last.
  T("Image7");
  EXPECT_FALSE(G("Image2"));
  EXPECT_TRUE(G("Image8"));
  Y(0, "DEMİR");
  Y(1, "102");
  Y(2, "4");
  Y(12, "1");
  Y(13, "2");
  Y(3, "B");
  T("Image8");
  EXPECT_EQ(Sayi(), 4);
  EXPECT_EQ(K(4), Bosluk(30));  // the empty answer box became blanks
  T("Image4");
  EXPECT_EQ(d->messages().last(), "Dosyadaki Son Kayıt");

  // Delete the middle sheet: the one after it is shown.
  T("Image2");
  T("Image4");
  d->Answer(ui::Answer::Yes);
  T("Image10");
  EXPECT_EQ(d->prompts().back().text, "Bu kayıt silinecek");
  EXPECT_EQ(K(0), Doldur("CAN", 18));
  EXPECT_EQ(Sayi(), 3);

  T("Image1");
  EXPECT_TRUE(e->isHidden());
  EXPECT_FALSE(o.kabuk.kilitli);
  const QStringList satirlar = o.Satirlar(yol);
  ASSERT_EQ(satirlar.size(), 3);
  for (const QString& s : satirlar) EXPECT_EQ(s.size(), 279);
  EXPECT_EQ(satirlar[0].mid(39, 30), Doldur("AB", 30));
  EXPECT_EQ(satirlar[0].mid(69, 30), QString("ABCDE").repeated(6));
  EXPECT_EQ(satirlar[1], Satir("CAN", "3"));
  EXPECT_EQ(satirlar[2], Doldur("DEMİR", 18) + "102" + Doldur("4", 5) + "B2" + Doldur("1", 11) + Bosluk(240));
}

TEST_F(OssKontrolTest, SearchesNeverLeaveAnotherSheetCurrent) {
  OssKontrol* e = Ac(o.Dosya({Satir("AYDIN", "1"), Satir("BAYRAK", "2"), Satir("AYHAN", "3"), Satir("O'NEIL", "4")}));
  // Name search steps through the sheets whose name begins with the text.
  Y(0, "AY");
  T("Image12");
  EXPECT_EQ(K(0), Doldur("AYDIN", 18));
  Y(0, "BAY");  // a running search keeps its own text
  T("Image12");
  EXPECT_EQ(K(0), Doldur("AYHAN", 18));
  T("Image12");
  EXPECT_EQ(d->messages().last(), "Aradığınız Kayıt Bulunamadı");
  EXPECT_EQ(K(0), Doldur("AYHAN", 18));
  // A failed search keeps the shown sheet current: "Sil" deletes AYHAN, not another.
  Y(2, "99999");
  T("Image6");
  EXPECT_EQ(d->messages().last(), "Aradığınız Kayıt Bulunamadı");
  d->Answer(ui::Answer::Yes);
  T("Image10");
  e->Mantik().Tablo().MoveFirst();
  QStringList adlar;
  for (db::Recordset& t = e->Mantik().Tablo(); !t.IsEOF(); t.MoveNext()) adlar << t.Get("E_Adi").toString().trimmed();
  EXPECT_EQ(adlar, (QStringList{"AYDIN", "BAYRAK", "O'NEIL"}));
  // A quote is part of the searched value.
  Y(2, "4");
  T("Image6");
  EXPECT_EQ(K(0), Doldur("O'NEIL", 18));
  Y(0, "O'N");
  T("Image9");
  Y(0, "O'N");
  T("Image12");
  EXPECT_EQ(K(2), Doldur("4", 5));
}

TEST_F(OssKontrolTest, SaveRefusedForAnEmptyRequiredBoxStillFillsAnswers) {
  Ac(o.Dosya({Satir("AYDIN", "1")}));
  T("Image7");
  Y(0, "YENI");
  Y(1, "1");
  Y(2, "9");
  Y(3, "A");
  Y(13, "1");  // "TC Kimlik No" left empty: required on the ÖSS screen
  T("Image8");
  EXPECT_EQ(d->messages().last(), "Eksik bilgi girişi yaptınız");
  EXPECT_EQ(K(11), Bosluk(30));
  EXPECT_EQ(Sayi(), 1);
  EXPECT_TRUE(G("Image8"));  // still in new-record mode
  Y(12, " ");                // a blank counts as filled
  T("Image8");
  EXPECT_EQ(Sayi(), 2);
}

// Runs `adim` on the grid as soon as it is shown modally.
void IzgaradaYap(std::function<void(ui::PickerGrid*)> adim) {
  QTimer::singleShot(0, [adim] {
    auto* g = qobject_cast<ui::PickerGrid*>(QApplication::activeModalWidget());
    ASSERT_NE(g, nullptr);
    adim(g);
  });
}

TEST_F(OssKontrolTest, GridPickIsShownAndNeverStoredTwice) {
  Ac(o.Dosya({Satir("A1", "1"), Satir("A2", "2"), Satir("A3", "3"), Satir("A4", "4"), Satir("A5", "5")}));
  T("Image5");
  QString yazi;
  IzgaradaYap([&](ui::PickerGrid* g) {
    EXPECT_EQ(g->objectName(), "FrmGrid");
    yazi = g->findChild<QLabel*>("datPrimaryRS")->text();
    auto* grid = g->findChild<QTableView*>("grdDataGrid");
    grid->setCurrentIndex(grid->model()->index(1, 0));
    Tikla(g, "cmdClose");
  });
  // New-record mode, then a pick in the grid, then "Kaydet": the picked sheet is edited, not added.
  T("Image7");
  T("Image11");
  EXPECT_EQ(yazi, "Kayıt: 5");
  EXPECT_EQ(K(0), Doldur("A2", 18));
  Y(0, "A2 DUZELTME");
  T("Image8");
  EXPECT_EQ(Sayi(), 5);
  o.o.TabloOSGECICI->SetAbsolutePosition(1);
  EXPECT_EQ(o.o.TabloOSGECICI->Get("E_Adi").toString(), "A2 DUZELTME");
}

TEST_F(OssKontrolTest, SheetAsKey) {
  Ac(o.Dosya({Doldur("ANAHTAR", 18) + "101" + "00001" + "C1" + Bosluk(11) + QString("ABCDE").repeated(48),
              Satir("OGRENCI", "2")}));
  db::Recordset& cevap = *o.o.TabloCevap;
  T("Command24");
  EXPECT_EQ(d->messages().last(), "Sınav no girilmedi");
  EXPECT_EQ(cevap.RecordCount(), 0);

  o.kabuk.baglam.SinavNoOSS = "12";
  Y(5, "XY");  // typed, not saved: part of the key all the same
  d->Answer(ui::Answer::No);
  T("Command24");
  EXPECT_EQ(d->prompts().back().text, "Cevap Anahtarı olarak atama tamam.\nBu kayıt silinecek");
  ASSERT_EQ(cevap.RecordCount(), 1);
  cevap.MoveFirst();
  EXPECT_EQ(cevap.Get("S_No").toString(), "12");
  EXPECT_EQ(cevap.Get("Tur1C").toString(), QString("ABCDE").repeated(6));
  EXPECT_EQ(cevap.Get("Sos1C").toString(), Doldur("XY", 30));
  EXPECT_TRUE(db::IsNull(cevap.Get("Tur1A")));
  db::Recordset& gecici = *o.o.TabloGecicicevap;
  gecici.MoveFirst();
  EXPECT_EQ(gecici.Get("Sos1C").toString(), Doldur("XY", 30));
  EXPECT_EQ(gecici.Get("MatSS").toInt(), 1);
  EXPECT_EQ(gecici.Get("Man2").toInt(), 21);
  EXPECT_EQ(Sayi(), 2);  // answered No: the sheet stays

  // The next "Sil" asks without the status line.
  T("Image10");
  EXPECT_EQ(d->prompts().back().text, "Bu kayıt silinecek");

  // After "Temizle" the boxes are no stored sheet: the assignment is said alone, nothing deleted.
  T("Image9");
  Y(3, "C");
  const size_t once = d->prompts().size();
  T("Command24");
  ASSERT_EQ(d->prompts().size(), once + 1);
  EXPECT_EQ(d->messages().last(), "Cevap Anahtarı olarak atama tamam.");
  EXPECT_EQ(Sayi(), 2);
  EXPECT_EQ(cevap.RecordCount(), 1);  // the same row, written again

  Y(3, "F");
  T("Command24");
  EXPECT_EQ(d->messages().last(), "Kitapçık türünü kontrol edin");
}

TEST_F(OssKontrolTest, LoadTheTableCannotStoreClosesWithoutWritingBack) {
  db::TableDef dar = startup::OsGeciciDuzeni();
  dar.fields[0].size = 5;
  Ortam o2(dar);
  KontrolAcici acici2(o2.kabuk);
  const QString yol = o2.Dosya({Satir("COK UZUN AD", "1")});
  const QByteArray once = o2.Oku(yol);
  d->Text(yol);
  acici2.KontrolAc(SinavTuru::OSS);
  ASSERT_EQ(d->messages().size(), 1);
  EXPECT_TRUE(d->messages()[0].startsWith("Dosyadaki kağıtların hepsi tabloya yazılamadı"));
  EXPECT_TRUE(acici2.OssEkrani()->isHidden());
  EXPECT_FALSE(o2.kabuk.kilitli);
  EXPECT_EQ(o2.Oku(yol), once);
}

TEST_F(OssKontrolTest, FailedWriteBackAsksAndCanStayOpen) {
  QDir(o.klasor.path()).mkdir("alt");
  const QString yol = o.Dosya({Satir("AYDIN", "1")}, "alt/k.dat");
  OssKontrol* e = Ac(yol);
  QDir(o.klasor.file("alt")).removeRecursively();  // the folder is gone: nothing can be written
  d->Answer(ui::Answer::No);
  T("Image1");
  EXPECT_EQ(d->prompts().back().kind, ui::Prompt::Kind::Ask);
  EXPECT_FALSE(e->isHidden());
  EXPECT_TRUE(o.kabuk.kilitli);
  d->Answer(ui::Answer::Yes);
  T("Image1");
  EXPECT_TRUE(e->isHidden());
  EXPECT_FALSE(o.kabuk.kilitli);
}

}  // namespace
}  // namespace sheetstest

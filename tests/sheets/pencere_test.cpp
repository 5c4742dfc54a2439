// The check windows of YGS, SBS and DBS and their picker grids.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QTableView>
#include <QTimer>

#include "ortam.h"
#include "sheets/kontrol_acici.h"
#include "platform/ui/picker_grid.h"

namespace sheetstest {
namespace {

using sheets::KontrolAcici;
using sheets::KontrolPenceresi;
using sinav::SinavTuru;

QString Ygs(const QString& ad, const QString& no, const QString& kt = "A") {
  return Doldur(ad, 18) + "102" + Doldur(no, 5) + kt + "2" + "98765432109" + QString("T").repeated(50) +
         QString("M").repeated(50) + QString("S").repeated(50) + QString("F").repeated(50) + "2125550000" +
         "5321110000";
}
QString Sbs(const QString& ad, const QString& no, const QString& kt = "A") {
  return Doldur(ad, 20) + "103" + Doldur(no, 5) + "2125550000" + "12345678901" + kt + QString("ABCDE").repeated(30) +
         "007";
}
QString Dbs(const QString& ad, const QString& no, int n, const QString& kt = "A") {
  return Doldur(ad, 20) + "104" + Doldur(no, n) + kt + QString("ABCDE").repeated(24);
}

void IzgaradaYap(std::function<void(ui::PickerGrid*)> adim) {
  QTimer::singleShot(0, [adim] {
    auto* g = qobject_cast<ui::PickerGrid*>(QApplication::activeModalWidget());
    ASSERT_NE(g, nullptr);
    adim(g);
  });
}

class PencereTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(o.ok()); }
  KontrolPenceresi* Ac(SinavTuru tur, const QString& dosya) {
    d->Text(dosya);
    acici.KontrolAc(tur);
    return acici.Pencere(tur);
  }
  Ortam o;
  ui::ScopedScriptedDialogs d;
  KontrolAcici acici{o.kabuk};
};

TEST_F(PencereTest, CancelledOpenClosesWithoutWriting) {
  for (SinavTuru tur : {SinavTuru::YGS, SinavTuru::SBS, SinavTuru::DBS}) {
    d->clear();
    EXPECT_EQ(Ac(tur, ""), nullptr);  // closed at once
    EXPECT_TRUE(d->messages().isEmpty());
    EXPECT_FALSE(o.kabuk.kilitli);
  }
  // A second "Kontrol" asks for a file again.
  const QString yol = o.Dosya({Ygs("AYDIN", "1")});
  KontrolPenceresi* p = Ac(SinavTuru::YGS, yol);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->objectName(), "frmYGSKontrol");
  EXPECT_EQ(p->windowTitle(), "Okunan Kağıtların Kontrolü");
}

TEST_F(PencereTest, YgsFileWithoutSheetsKeepsTheMenuLockedUntilClosed) {
  const QString yol = o.Dosya({"", ""});
  KontrolPenceresi* p = Ac(SinavTuru::YGS, yol);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(d->messages(), QStringList{"Dosyada bilgi bulunmamaktadır"});
  EXPECT_TRUE(o.kabuk.kilitli);
  EXPECT_FALSE(p->isHidden());
  Tikla(p, "Image1");
  EXPECT_FALSE(o.kabuk.kilitli);
  EXPECT_EQ(o.Oku(yol), QByteArray());
}

TEST_F(PencereTest, YgsEditWriteBackAndEscape) {
  const QString yol = o.Dosya({Ygs("AYDIN", "1"), Ygs("BAYRAK", "2")});
  KontrolPenceresi* p = Ac(SinavTuru::YGS, yol);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Kutu(p, "txtFi(4)")->text(), QString("T").repeated(50));
  EXPECT_EQ(Kutu(p, "txtFi(6)")->text(), QString("S").repeated(50));
  EXPECT_EQ(p->findChild<QGroupBox*>("Frame2")->title(), yol);
  // Typed keys stay as typed; identity and section are stored filled to their width.
  Yaz(p, "txtFi(4)", "ab");
  Yaz(p, "txtFi(12)", "12345");
  Kutu(p, "txtFi(13)")->clear();
  Tikla(p, "Image8");
  db::Recordset& t = *o.o.TabloYGGecici;
  t.MoveFirst();
  EXPECT_EQ(t.Get("E_Kimlik").toString(), Doldur("12345", 11));
  EXPECT_EQ(t.Get("E_Bolum").toString(), " ");
  EXPECT_EQ(t.Get("E_CevSoz1").toString(), Doldur("ab", 50) + QString("S").repeated(50));

  // Escape typed into a box does not close the window; on the window itself it does.
  QTest::keyClick(Kutu(p, "txtFi(0)"), Qt::Key_Escape);
  EXPECT_FALSE(p->isHidden());
  QPointer<KontrolPenceresi> izle(p);
  QTest::keyClick(p, Qt::Key_Escape);
  EXPECT_FALSE(o.kabuk.kilitli);
  QStringList satirlar = o.Satirlar(yol);
  ASSERT_EQ(satirlar.size(), 2);
  EXPECT_EQ(satirlar[0].mid(39, 50), Doldur("ab", 50));
  EXPECT_EQ(satirlar[0].mid(139, 50), QString("S").repeated(50));
  EXPECT_EQ(satirlar[0].mid(28, 11), Doldur("12345", 11));
  EXPECT_EQ(satirlar[1], Ygs("BAYRAK", "2"));
}

TEST_F(PencereTest, BroughtBackToTheFrontKeepsWhatWasTyped) {
  KontrolPenceresi* p = Ac(SinavTuru::SBS, o.Dosya({Sbs("KARA", "9")}));
  ASSERT_NE(p, nullptr);
  Kutu(p, "txtFields(0)")->setText("DUZELTILIYOR");
  d->Text(o.klasor.file("baska.dat"));  // not asked: the file is read only once
  acici.KontrolAc(SinavTuru::SBS);
  EXPECT_EQ(acici.Pencere(SinavTuru::SBS), p);
  EXPECT_EQ(Kutu(p, "txtFields(0)")->text(), "DUZELTILIYOR");
  EXPECT_EQ(d->pendingAnswers(), 1);
}

TEST_F(PencereTest, SbsTypedKeysAreUpperCasedAndEmptyFileGivesEmptyBoxes) {
  KontrolPenceresi* p = Ac(SinavTuru::SBS, o.Dosya({}));
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(d->messages().isEmpty());
  EXPECT_TRUE(o.kabuk.kilitli);
  EXPECT_FALSE(Gorunur(p, "Image10"));
  EXPECT_FALSE(Gorunur(p, "Image8"));
  QTest::keyClicks(Kutu(p, "txtFields(0)"), "ali");
  EXPECT_EQ(Kutu(p, "txtFields(0)")->text(), "ALİ");  // a name: Turkish capitals
  Tikla(p, "Image11");  // "Tablo" on an empty SBS table does nothing
  Tikla(p, "Image4");
  EXPECT_EQ(d->prompts().back().title, "Durvena");
  EXPECT_EQ(d->messages().last(), "Dosyada Kayıt Bulunmamaktadır");
}

// Typed letters become capitals: by the Turkish rule in names and other texts (i is İ, ı is I),
// by the key alphabet's in answer boxes (i and ı are I); a letter whose capital code page 1254
// lacks stays. What "Kaydet" stores goes back to the file with its İ.
// Types `metin` into a box key by key, as a Turkish keyboard sends it: QTest::keyClicks knows ASCII
// keys only.
void TurkceYaz(QWidget* ekran, const QString& kutu, const QString& metin) {
  QLineEdit* k = Kutu(ekran, kutu);
  ASSERT_NE(k, nullptr) << kutu.toStdString();
  k->clear();
  for (QChar c : metin)
    QTest::sendKeyEvent(QTest::Click, k, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

TEST_F(PencereTest, TypedLettersAreTurkishCapitalsInTextsAndKeyCapitalsInAnswers) {
  const QString yol = o.Dosya({Sbs("ESKİ AD", "9")});
  KontrolPenceresi* p = Ac(SinavTuru::SBS, yol);
  ASSERT_NE(p, nullptr);
  const struct {
    const char* kutu;
    const char* yazilan;
    const char* olan;
  } durumlar[] = {
      {"txtFields(0)", "ipek", "İPEK"},       // the name
      {"txtFields(0)", "ılgın", "ILGIN"},
      {"txtFields(0)", "çağrı şüküröz", "ÇAĞRI ŞÜKÜRÖZ"},
      {"txtFields(0)", "İIiı kâmil", "İIİI KÂMİL"},
      {"txtFields(0)", "µ", "µ"},              // its capital is not in the code page
      {"txtFields(1)", "8i", "8İ"},            // the group: a text too
      {"txtFields(6)", "abcdeiı", "ABCDEII"},  // an answer box
      {"txtFields(6)", "İ*ç", "İ*Ç"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.yazilan);
    TurkceYaz(p, d.kutu, QString::fromUtf8(d.yazilan));
    EXPECT_EQ(Kutu(p, d.kutu)->text(), QString::fromUtf8(d.olan));
  }
  TurkceYaz(p, "txtFields(0)", "ipek ılgın");
  TurkceYaz(p, "txtFields(1)", "8i");
  TurkceYaz(p, "txtFields(6)", "abiı");
  Tikla(p, "Image8");
  Tikla(p, "Image1");
  const QStringList satirlar = o.Satirlar(yol);
  ASSERT_EQ(satirlar.size(), 1);
  EXPECT_EQ(satirlar[0].left(23), Doldur("İPEK ILGIN", 20) + "8İ ");
  EXPECT_EQ(satirlar[0].mid(50, 30), Doldur("ABII", 30));
  EXPECT_TRUE(o.Oku(yol).startsWith("\xDDPEK ILGIN"));
}

TEST_F(PencereTest, DbsTakesTheNumberWidthOnceAtItsLoad) {
  o.o.ayarlar.OgrenciNoUzunlugu = 11;
  const QString yol = o.Dosya({Dbs("DEMİR", "12345678901", 11), Dbs("CAN", "7", 11)});
  KontrolPenceresi* p = Ac(SinavTuru::DBS, yol);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Kutu(p, "txtFields(2)")->maxLength(), 11);
  EXPECT_EQ(Kutu(p, "txtFields(2)")->text(), "12345678901");
  EXPECT_EQ(Kutu(p, "txtFields(4)")->text(), QString("ABCDE").repeated(12));
  o.o.ayarlar.OgrenciNoUzunlugu = 5;  // changed while the window is open
  Tikla(p, "Image1");
  const QStringList satirlar = o.Satirlar(yol);
  ASSERT_EQ(satirlar.size(), 2);
  EXPECT_EQ(satirlar[0], Dbs("DEMİR", "12345678901", 11));
  EXPECT_EQ(satirlar[1].size(), 155);
}

// A file written for a 4-digit number, opened with "Öğr. No Karakter" 5: refused naming both
// widths, the window closes without writing and the file stays as it was; with 4 it loads.
TEST_F(PencereTest, DbsFileOfAnotherNumberWidthIsRefusedAndLeftAsItWas) {
  const QString yol = o.Dosya({Dbs("DEMİR", "1234", 4), Dbs("CAN", "7", 4)});
  const QByteArray once = o.Oku(yol);
  o.o.ayarlar.OgrenciNoUzunlugu = 5;
  EXPECT_EQ(Ac(SinavTuru::DBS, yol), nullptr);
  EXPECT_EQ(d->messages(), QStringList{startup::BaskaGenislikMesaji(yol, 4, 148, 5)});
  EXPECT_FALSE(o.kabuk.kilitli);
  EXPECT_EQ(o.o.TabloDbsOSGECICI->RecordCount(), 0);
  EXPECT_EQ(o.Oku(yol), once);

  o.o.ayarlar.OgrenciNoUzunlugu = 4;
  d->clear();
  KontrolPenceresi* p = Ac(SinavTuru::DBS, yol);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(d->messages().isEmpty());
  EXPECT_EQ(Kutu(p, "txtFields(2)")->text(), "1234");
  EXPECT_EQ(Kutu(p, "txtFields(3)")->text(), "A");
  Tikla(p, "Image1");
  EXPECT_EQ(o.Oku(yol), once);
}

// "Dosya Aç" of a new check screen starts at the file the last one of the run opened, whatever
// its type; a cancelled one keeps it; the first of a run starts in the program folder.
TEST_F(PencereTest, DosyaAcStartsAtTheFileTheLastScreenOpened) {
  ASSERT_TRUE(QDir(o.klasor.path()).mkpath("okuyucu/ygs"));
  ASSERT_TRUE(QDir(o.klasor.path()).mkpath("okuyucu/sbs"));
  const QString ygs = o.Dosya({Ygs("AYDIN", "1")}, "okuyucu/ygs/kagit.dat");
  const QString sbs = o.Dosya({Sbs("KARA", "9")}, "okuyucu/sbs/kagit.dat");
  auto baslangic = [&] {
    for (auto it = d->prompts().rbegin(); it != d->prompts().rend(); ++it)
      if (it->kind == ui::Prompt::Kind::OpenFile) return it->start;
    return QStringLiteral("(sorulmadı)");
  };
  const struct {
    const char* ad;
    SinavTuru tur;
    QString dosya;    // chosen; "" cancels
    QString baslar;   // where "Dosya Aç" starts
  } adimlar[] = {
      {"first YGS window", SinavTuru::YGS, ygs, ""},
      {"second YGS window, cancelled", SinavTuru::YGS, "", ygs},
      {"SBS window", SinavTuru::SBS, sbs, ygs},
      {"DBS window, cancelled", SinavTuru::DBS, "", sbs},
      {"YGS window again", SinavTuru::YGS, ygs, sbs},
  };
  for (const auto& a : adimlar) {
    SCOPED_TRACE(a.ad);
    d->clear();
    KontrolPenceresi* p = Ac(a.tur, a.dosya);
    EXPECT_EQ(baslangic(), a.baslar);
    EXPECT_EQ(p != nullptr, !a.dosya.isEmpty());
    if (p) Tikla(p, "Image1");
    EXPECT_FALSE(o.kabuk.kilitli);
  }
  // The ÖSS frame asks through the same object.
  d->clear();
  d->Text(QString());
  acici.KontrolAc(SinavTuru::OSS);
  EXPECT_EQ(baslangic(), ygs);
}

TEST_F(PencereTest, SheetAsKeyPerType) {
  o.kabuk.baglam.SinavNoSBS = "7";
  o.kabuk.baglam.SinavNoDBS = "8";
  o.kabuk.baglam.SinavNoYGS = "9";
  // SBS: booklet C does nothing; booklet B writes the five keys as they stand.
  KontrolPenceresi* s = Ac(SinavTuru::SBS, o.Dosya({Sbs("ANAHTAR", "1", "C"), Sbs("OGR", "2")}, "sbs.dat"));
  d->clear();
  Tikla(s, "Command24");
  EXPECT_TRUE(d->prompts().empty());
  EXPECT_EQ(o.o.TabloCevap1->RecordCount(), 0);
  Kutu(s, "txtFields(3)")->setText("B");
  Kutu(s, "txtFields(6)")->setText("ABC");
  d->Answer(ui::Answer::Yes);
  Tikla(s, "Command24");
  db::Recordset& c1 = *o.o.TabloCevap1;
  c1.MoveFirst();
  EXPECT_EQ(c1.Get("TurCevB").toString(), "ABC");
  EXPECT_EQ(c1.Get("FenCevB").toString(), QString("ABCDE").repeated(6));
  EXPECT_TRUE(db::IsNull(c1.Get("TurCevA")));
  EXPECT_EQ(o.o.TabloFNGECICI->RecordCount(), 1);  // answered OK: the key sheet is gone
  Tikla(s, "Image1");

  // DBS: 60 answers and an empty second box give 120 characters, copied to the working row.
  KontrolPenceresi* b = Ac(SinavTuru::DBS, o.Dosya({Dbs("ANAHTAR", "1", 5, "C")}, "dbs.dat"));
  Kutu(b, "txtFields(5)")->clear();
  d->Answer(ui::Answer::No);
  Tikla(b, "Command24");
  db::Recordset& c = *o.o.TabloDbsCevap;
  c.MoveFirst();
  EXPECT_EQ(c.Get("sozel_c").toString(), QString("ABCDE").repeated(12) + Bosluk(60));
  o.o.TabloDbsGecicicevap->MoveFirst();
  EXPECT_EQ(o.o.TabloDbsGecicicevap->Get("sozel_c").toString(), c.Get("sozel_c").toString());
  Tikla(b, "Image1");

  // YGS: a lower-case booklet is refused with its message; a 37-character box gets 13 blanks.
  KontrolPenceresi* y = Ac(SinavTuru::YGS, o.Dosya({Ygs("ANAHTAR", "1", "a")}, "ygs.dat"));
  Tikla(y, "Command24");
  EXPECT_EQ(d->messages().last(), "Kitapçık türünü kontrol edin");
  Kutu(y, "txtFi(3)")->setText("E");
  Kutu(y, "txtFi(4)")->setText(QString("A").repeated(37));
  d->Answer(ui::Answer::No);
  Tikla(y, "Command24");
  db::Recordset& c2 = *o.o.TabloCevap2;
  c2.MoveFirst();
  EXPECT_EQ(c2.Get("Tur1E").toString(), QString("A").repeated(37) + Bosluk(13));
  EXPECT_EQ(c2.Get("Sos1E").toString(), QString("S").repeated(50));
  EXPECT_EQ(c2.Get("S_No").toString(), "9");
}

TEST_F(PencereTest, RulersStandOverTheAnswerBoxes) {
  const QString onlar30 = "         1         2         3";
  const QString onlar50 = onlar30 + "         4         5";
  const QString birler = QString("1234567890").repeated(6);
  struct Durum {
    SinavTuru tur;
    QString satir;  // one sheet of the type; none for ÖSS, whose frame stands from its first "Kontrol"
    QStringList cetveller;
  };
  const Durum durumlar[] = {
      {SinavTuru::OSS, {}, {onlar30, birler.left(30), onlar30, birler.left(30)}},
      {SinavTuru::YGS, Ygs("A", "1"), {onlar50, birler.left(50)}},
      {SinavTuru::SBS, Sbs("A", "1"), {onlar30, birler.left(30)}},
      // The second DBS box carries the system's own tens line.
      {SinavTuru::DBS, Dbs("A", "1", 5),
       {onlar50 + "         6", birler, "6         7         8         9       10        11        12", birler}},
  };
  const QRegularExpression cetvel("^[0-9 ]+$");
  for (const Durum& c : durumlar) {
    SCOPED_TRACE(int(c.tur));
    QWidget* ekran = nullptr;
    if (c.tur == SinavTuru::OSS) {
      d->Text("");
      acici.KontrolAc(c.tur);
      ekran = acici.OssEkrani();
    } else {
      ekran = Ac(c.tur, o.Dosya({c.satir}, QString("c%1.dat").arg(int(c.tur))));
    }
    ASSERT_NE(ekran, nullptr);
    QStringList satirlar;
    for (const QLabel* l : ekran->findChildren<QLabel*>())
      if (cetvel.match(l->text()).hasMatch()) satirlar << l->text();
    EXPECT_EQ(satirlar, c.cetveller);
  }
}

TEST_F(PencereTest, GridsHandBackTheirRowAndOnlyTheSbsGridEdits) {
  KontrolPenceresi* y = Ac(SinavTuru::YGS, o.Dosya({Ygs("A1", "1"), Ygs("A2", "2"), Ygs("A3", "3")}, "y.dat"));
  IzgaradaYap([](ui::PickerGrid* g) {
    EXPECT_EQ(g->objectName(), "FrmGridY");
    EXPECT_EQ(g->findChild<QLabel*>("datPrimaryRS")->text(), "Kayıt: 1");
    auto* grid = g->findChild<QTableView*>("grdDataGrid");
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, 1)) & Qt::ItemIsEditable);
    grid->setCurrentIndex(grid->model()->index(2, 0));
    emit grid->doubleClicked(grid->model()->index(2, 0));  // a double click closes with that row
  });
  Tikla(y, "Image11");
  EXPECT_EQ(Kutu(y, "txtFi(0)")->text(), Doldur("A3", 18));
  Tikla(y, "Image1");

  KontrolPenceresi* s = Ac(SinavTuru::SBS, o.Dosya({Sbs("B1", "1"), Sbs("B2", "2")}, "s.dat"));
  IzgaradaYap([](ui::PickerGrid* g) {
    EXPECT_EQ(g->objectName(), "FrmGridF");
    auto* grid = g->findChild<QTableView*>("grdDataGrid");
    EXPECT_EQ(grid->model()->rowCount(), 3);  // the two sheets and the new-row line
    EXPECT_TRUE(grid->model()->setData(grid->model()->index(1, 1), "DEGISTI"));
    grid->setCurrentIndex(grid->model()->index(1, 0));
    g->close();  // the close box hands back the row too
  });
  Tikla(s, "Image11");
  EXPECT_EQ(Kutu(s, "txtFields(0)")->text(), "DEGISTI");
  o.o.TabloFNGECICI->SetAbsolutePosition(1);
  EXPECT_EQ(o.o.TabloFNGECICI->Get("E_Adi").toString(), "DEGISTI");
}

}  // namespace
}  // namespace sheetstest

// The "Cevap" entry and the four key frames on the shell's body, driven by their control names.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "anahtar_fixture.h"
#include "support/bul.h"
#include "keys/anahtar_kaydi.h"
#include "keys/cevap_anahtari_girisi.h"
#include "keys/cevap_gir.h"
#include "keys/dbs_anahtar_cercevesi.h"
#include "keys/hazir_anahtar.h"
#include "keys/oss_anahtar_cercevesi.h"
#include "keys/sbs_anahtar_cercevesi.h"
#include "keys/ygs_anahtar_cercevesi.h"
#include "platform/ui/scripted_dialogs.h"
#include "sinav/sinav_baglami.h"
#include "support/sahte_kabuk.h"

namespace keystest {
namespace {

using sinav::SinavOgesi;

// Drives the frames that live on the shell's body, through CevapAnahtariGirisi, which picks a
// frame or a separate window by the item. For LYS and TANI the two callbacks are replaced by
// recorders, so no window is built here. A test sets the exam number in the context, opens an
// item, then types, picks booklets and clicks buttons by control name. Results are read from the
// key tables, the working rows, the context and the fake shell's lock state. The number has to be
// set before opening, or nothing opens.
class CerceveTesti : public OturumTesti {
 protected:
  void SetUp() override {
    OturumTesti::SetUp();
    // A child widget counts as visible only while its ancestors are shown, so without this the
    // frame checks would fail even for an open frame.
    kabuk.Pencere()->show();
    giris = std::make_unique<keys::CevapAnahtariGirisi>(kabuk);
    giris->LysCevapAc = [this](int lys) { acilanLys = lys; };
    giris->TaniCevapAc = [this] { taniAcildi = true; };
  }

  template <typename T = QWidget>
  T* Bul(const QString& ad) {
    return testsupport::Bul<T>(kabuk.Govde(), ad);
  }
  QLineEdit* Kutu(int i) { return Bul<QLineEdit>(QString("txtFields(%1)").arg(i)); }
  void Tikla(const QString& ad) { QTest::mouseClick(Bul<QWidget>(ad), Qt::LeftButton); }
  // The user picks a booklet: the list's choice event, also for the booklet shown.
  void KitapcikSec(const QString& liste, const QString& harf) {
    QComboBox* c = Bul<QComboBox>(liste);
    c->setCurrentIndex(c->findText(harf));
    emit c->activated(c->currentIndex());
  }
  // Clears the box first and then sends key events, so the text passes through the box's own key
  // handling and length limit.
  void Yaz(int kutu, const QString& metin) {
    Kutu(kutu)->clear();
    QTest::keyClicks(Kutu(kutu), metin);
  }
  // Adds up the visibility flags of the four frames; a result of 1 together with a check on one
  // frame proves that the others are hidden.
  int AcikCerceveler() {
    int n = 0;
    for (const char* ad : {"Frame1", "Frame23", "Frame6", "Frame8"}) n += Bul<QWidget>(ad)->isVisible();
    return n;
  }

  testsupport::SahteKabuk kabuk{oturum};  // records the lock and the status line
  // Built in SetUp on the shell declared above it, and so destroyed before that shell.
  std::unique_ptr<keys::CevapAnahtariGirisi> giris;
  int acilanLys = 0;
  bool taniAcildi = false;
  ui::ScopedScriptedDialogs diyalog;
};

TEST_F(CerceveTesti, WithoutAnExamNumberNothingOpens) {
  for (SinavOgesi oge : sinav::kOgeler) giris->CevapAnahtariAc(oge);
  EXPECT_EQ(AcikCerceveler(), 0);
  EXPECT_EQ(kabuk.kilitlemeler, 0);
  EXPECT_EQ(acilanLys, 0);
  EXPECT_FALSE(taniAcildi);
  // Each refused attempt still clears the status line once, so the number of empty texts equals
  // the number of items.
  EXPECT_EQ(int(kabuk.durumlar.count(QString())), int(sinav::kOgeler.size()));
  EXPECT_TRUE(diyalog->prompts().empty());
  // Refusing comes before the find-or-add, so no row with an empty number appears.
  EXPECT_EQ(oturum.TabloCevap->RecordCount(), 0);
}

TEST_F(CerceveTesti, LysAndTaniOpenTheirOwnWindows) {
  kabuk.baglam.SinavNoLYS3 = "2";
  giris->CevapAnahtariAc(SinavOgesi::LYS3);
  EXPECT_EQ(acilanLys, 3);
  // The LYS number goes both to the callback and into the context.
  EXPECT_EQ(kabuk.baglam.LYSTuru, 3);
  // The entry locks the panels itself, even though the callback here opens nothing.
  EXPECT_TRUE(kabuk.kilitli);
  EXPECT_EQ(AcikCerceveler(), 0);
  kabuk.baglam.SinavNoTANI = "1";
  giris->CevapAnahtariAc(SinavOgesi::tani);
  EXPECT_TRUE(taniAcildi);
}

TEST_F(CerceveTesti, RulersStandOverTheKeyColumns) {
  // Nine blanks before the first digit put each tens digit over the last column of its ten, as in
  // the 1 to 0 line beneath it.
  const QString onlar50 = "         1         2         3         4         5";
  const std::pair<const char*, QString> cetveller[] = {
      {"Label4(3)", onlar50},
      {"Label2(3)", QString("1234567890").repeated(5)},
      {"Label42", onlar50 + "         6"},
      {"Label41", QString("1234567890").repeated(6)},
      {"Label44", "6         7         8         9       10        11        12"},  // the system's own line
      {"Label43", QString("1234567890").repeated(6)},
  };
  for (const auto& [ad, yazi] : cetveller) EXPECT_EQ(Bul<QLabel>(ad)->text(), yazi) << ad;
}

TEST_F(CerceveTesti, FenOpensTheSbsFrameOnTheSbsNumber) {
  kabuk.baglam.SinavNoSBS = "6";
  giris->CevapAnahtariAc(SinavOgesi::Fen);
  EXPECT_TRUE(Bul("Frame6")->isVisible());
  EXPECT_EQ(AcikCerceveler(), 1);
  // 2055 / 15 is 137, so the frame sits at the left edge, 137 pixels down.
  EXPECT_EQ(Bul("Frame6")->pos(), QPoint(0, 2055 / 15));
  EXPECT_EQ(Satirlar(oturum.TabloCevap1.get(), "6"), 1);
}

TEST_F(CerceveTesti, FirstOpeningAddsTheRowAndClosingUnlocks) {
  kabuk.baglam.SinavNoYGS = "9";
  // Left-over text that opening must clear, although the new row has nothing to show in its place.
  Kutu(19)->setText("ESKİ AÇILIŞTAN");
  giris->CevapAnahtariAc(SinavOgesi::ygs);
  EXPECT_TRUE(kabuk.kilitli);
  EXPECT_TRUE(Bul("Frame23")->isVisible());
  EXPECT_EQ(Bul<QComboBox>("Combo13")->currentText(), "A");
  for (int i : {19, 20, 21, 22}) EXPECT_EQ(Kutu(i)->text(), "") << i;
  db::Recordset* rs = oturum.TabloCevap2.get();
  EXPECT_EQ(Satirlar(rs, "9"), 1);
  // Opening creates the row but no key: the field is NULL until a save.
  EXPECT_TRUE(db::IsNull(Alan(rs, "9", "Tur1A")));

  Yaz(19, "abc");
  Tikla("Command85");  // "Çı&kış" stores nothing
  EXPECT_FALSE(kabuk.kilitli);
  EXPECT_FALSE(Bul("Frame23")->isVisible());
  EXPECT_TRUE(db::IsNull(Alan(rs, "9", "Tur1A")));

  giris->CevapAnahtariAc(SinavOgesi::ygs);
  EXPECT_EQ(Satirlar(rs, "9"), 1);
  // The abc typed before the exit must not come back, since the boxes are filled from the row at
  // each opening.
  EXPECT_EQ(Kutu(19)->text(), "");
}

TEST_F(CerceveTesti, TypedKeysArriveUpperCasedAndWithinTheKeyWidth) {
  kabuk.baglam.SinavNoYGS = "1";
  giris->CevapAnahtariAc(SinavOgesi::ygs);
  Yaz(19, "axfi5 b");
  // Letters beyond ASCII, as the keyboard delivers them.
  for (const char* harf : {"ı", "ç"}) {
    QKeyEvent basma(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(harf));
    QApplication::sendEvent(Kutu(19), &basma);
  }
  EXPECT_EQ(Kutu(19)->text(), "AXFI5 BIÇ");
  Yaz(20, QString(55, 'c'));
  EXPECT_EQ(Kutu(20)->text(), QString(50, 'C'));  // the 51st character is refused
}

TEST_F(CerceveTesti, OssSaveWritesTheBookletAndTheWorkingRow) {
  kabuk.baglam.SinavNoOSS = "3";
  // Booklets A and C hold keys beforehand, so a save to B that spills over would be seen.
  Ekle(oturum.TabloCevap.get(), {{"S_No", "3"}, {"Tur1A", Dolu("EEE", 30)}, {"Tur1C", "CCC"}});
  giris->CevapAnahtariAc(SinavOgesi::OSS);
  EXPECT_EQ(Kutu(0)->text(), Dolu("EEE", 30));  // trailing spaces as stored
  KitapcikSec("Combo1", "B");
  Yaz(0, "abcde");
  Tikla("Command1");
  EXPECT_TRUE(diyalog->prompts().empty());  // a good save says nothing
  EXPECT_EQ(Kutu(0)->text(), "ABCDE");       // the box is not padded
  db::Recordset* rs = oturum.TabloCevap.get();
  EXPECT_EQ(Alan(rs, "3", "Tur1B").toString(), Dolu("ABCDE", 30));
  EXPECT_EQ(Alan(rs, "3", "Fen2B").toString(), Bosluk(30));
  EXPECT_EQ(Alan(rs, "3", "Tur1A").toString(), Dolu("EEE", 30));
  EXPECT_EQ(Alan(rs, "3", "Tur1C").toString(), "CCC");
  // An OSS save writes the working row as well, padded in the same way as the key row.
  EXPECT_EQ(Calisma(oturum.TabloGecicicevap.get(), "Tur1B").toString(), Dolu("ABCDE", 30));
  EXPECT_EQ(Calisma(oturum.TabloGecicicevap.get(), "Sos2B").toString(), Bosluk(30));

  // Unsaved typing is lost on a booklet change; the same booklet again reloads it.
  Yaz(1, "DDD");
  // Going to A and back reloads B from the table, which stored 30 blanks for box 1; the DDD was
  // never saved.
  KitapcikSec("Combo1", "A");
  KitapcikSec("Combo1", "B");
  EXPECT_EQ(Kutu(0)->text(), Dolu("ABCDE", 30));
  EXPECT_EQ(Kutu(1)->text(), Bosluk(30));
  Yaz(0, "X");
  // The index does not change here, so the reload has to hang on the activated signal and not on a
  // change of index.
  KitapcikSec("Combo1", "B");
  EXPECT_EQ(Kutu(0)->text(), Dolu("ABCDE", 30));

  // Reopening shows booklet A again.
  Tikla("Command2");
  giris->CevapAnahtariAc(SinavOgesi::OSS);
  EXPECT_EQ(Bul<QComboBox>("Combo1")->currentText(), "A");
  EXPECT_EQ(Kutu(0)->text(), Dolu("EEE", 30));
}

TEST_F(CerceveTesti, AFailedSaveSaysSoAndKeepsTheStoredKey) {
  kabuk.baglam.SinavNoYGS = "4";
  giris->CevapAnahtariAc(SinavOgesi::ygs);
  Yaz(19, "ABC");
  // The row went away behind the frame (say, the exam was deleted): nothing may be reported as
  // saved.
  db::Recordset* rs = oturum.TabloCevap2.get();
  // Finding the row also makes it current for the Delete that follows.
  ASSERT_TRUE(keys::AnahtarSatiriBul(rs, "4"));
  ASSERT_TRUE(rs->Delete().ok());
  Tikla("Command84");
  ASSERT_EQ(diyalog->messages().size(), 1);
  EXPECT_EQ(diyalog->messages().first(), QString::fromUtf8(keys::kKaydedilemedi));
  // A failed save must not add the row again, which would bring back a deleted exam's key.
  EXPECT_EQ(rs->RecordCount(), 0);
  EXPECT_EQ(Kutu(19)->text(), "ABC");
}

TEST_F(CerceveTesti, SbsSaveShowsTheStoredKeysAndLeavesTheWorkingRow) {
  kabuk.baglam.SinavNoSBS = "2";
  giris->CevapAnahtariAc(SinavOgesi::SBS);
  Yaz(4, "ABCDABCDABCD");
  Tikla("Command10");
  // The SBS frame shows the stored, padded text after a save, whereas the OSS frame leaves the box
  // as typed.
  EXPECT_EQ(Kutu(4)->text(), Dolu("ABCDABCDABCD", 30));
  EXPECT_EQ(Kutu(7)->text(), Bosluk(30));
  db::Recordset* rs = oturum.TabloCevap1.get();
  EXPECT_EQ(Alan(rs, "2", "TurCevA").toString(), Dolu("ABCDABCDABCD", 30));
  EXPECT_EQ(Alan(rs, "2", "IngCevA").toString(), Bosluk(30));
  EXPECT_TRUE(db::IsNull(Alan(rs, "2", "TurCevB")));
  // Unlike OSS, saving an SBS booklet does not write its working row.
  EXPECT_TRUE(db::IsNull(Calisma(oturum.TabloGecicicevapf.get(), "TurCevA")));
  Tikla("Command11");
  EXPECT_FALSE(kabuk.kilitli);
}

TEST_F(CerceveTesti, PreparedKeysThroughThePanel) {
  kabuk.baglam.SinavNoSBS = "1";
  giris->CevapAnahtariAc(SinavOgesi::SBS);
  // Text2(0) takes the number of a prepared key to fetch, Text2(1) the number to store one under.
  QLineEdit* al = Bul<QLineEdit>("Text2(0)");
  QLineEdit* sakla = Bul<QLineEdit>("Text2(1)");
  // Booklet A never saved: refused.
  Tikla("Command50");
  EXPECT_EQ(diyalog->messages(), QStringList{QString::fromUtf8(keys::kTumKitapciklar)});
  diyalog->clear();

  // The five SBS tests use boxes 4, 7, 6, 5 and 14. Saving booklet A with them is enough for the
  // same button to succeed this time.
  for (int i : {4, 7, 6, 5, 14}) Yaz(i, "ABCD");
  Tikla("Command10");
  QTest::keyClicks(sakla, "5");
  Tikla("Command50");
  EXPECT_TRUE(diyalog->prompts().empty());
  // The 5 typed in the box becomes the row number #5, which keeps it apart from exam 5 in the same
  // table.
  EXPECT_EQ(Alan(oturum.TabloCevap1.get(), "#5", "FenCevA").toString(), Dolu("ABCD", 30));

  // A number never stored: said so, the boxes stay as they are.
  Yaz(4, "TYPED");
  QTest::keyClicks(al, "8");
  Tikla("Command49");
  EXPECT_EQ(diyalog->messages(), QStringList{QString::fromUtf8(keys::kNumaraKayitsiz)});
  EXPECT_EQ(Kutu(4)->text(), "TYPED");
  diyalog->clear();

  // Give #5 to exam 7, which has a row: asked, and booklet A shown again.
  kabuk.baglam.SinavNoSBS = "7";
  Ekle(oturum.TabloCevap1.get(), {{"S_No", "7"}, {"TurCevA", "OLD"}});
  al->setText("5");
  KitapcikSec("Combo3", "B");
  // The answer has to be queued before the click, because the question is asked and answered
  // within it.
  diyalog->Answer(ui::Answer::No);
  Tikla("Command49");
  ASSERT_EQ(diyalog->prompts().size(), 1u);
  EXPECT_EQ(diyalog->prompts()[0].text, QString::fromUtf8(keys::kDegistirilsinMi));
  // Even after a No the list returns to A and the boxes show exam 7's own stored key, OLD, not the
  // prepared one.
  EXPECT_EQ(Bul<QComboBox>("Combo3")->currentText(), "A");
  EXPECT_EQ(Kutu(4)->text(), "OLD");
  diyalog->Answer(ui::Answer::Yes);
  Tikla("Command49");
  EXPECT_EQ(Kutu(4)->text(), Dolu("ABCD", 30));
  EXPECT_EQ(Alan(oturum.TabloCevap1.get(), "7", "IngCevA").toString(), Dolu("ABCD", 30));

  // Opening the frame empties both number boxes.
  Tikla("Command11");
  giris->CevapAnahtariAc(SinavOgesi::SBS);
  EXPECT_EQ(al->text(), "");
  EXPECT_EQ(sakla->text(), "");
}

TEST_F(CerceveTesti, DbsSplitsTheKeyOverTwoBoxesAndRefreshesWorkingRowAndContext) {
  kabuk.baglam.SinavNoDBS = "8";
  kabuk.baglam.AnahtarDBSA = "ESKI";
  db::Recordset* rs = oturum.TabloDbsCevap.get();
  // The 70-character key splits into 60 and 10 over the two boxes; the 45-character one fits the
  // first box and leaves the second empty.
  Ekle(rs, {{"S_No", "8"}, {"sozel_a", QString(60, 'A') + QString(10, 'B')}, {"sozel_c", Dolu("C", 45)}});
  giris->CevapAnahtariAc(SinavOgesi::DBS);
  EXPECT_EQ(Kutu(10)->text(), QString(60, 'A'));
  EXPECT_EQ(Kutu(11)->text(), QString(10, 'B'));
  KitapcikSec("Combo5", "C");
  EXPECT_EQ(Kutu(10)->text(), Dolu("C", 45));
  EXPECT_EQ(Kutu(11)->text(), "");

  KitapcikSec("Combo5", "B");
  Yaz(10, "abcde");
  Tikla("Command18");
  // One field holds both boxes, so five letters are filled up to 2 x 60 = 120.
  EXPECT_EQ(Alan(rs, "8", "sozel_b").toString(), Dolu("ABCDE", 120));
  db::Recordset* gecici = oturum.TabloDbsGecicicevap.get();
  // Saving B refreshes all five booklets in the working row; the values are compared as they are,
  // so NULL must match NULL.
  for (const char* alan : {"sozel_a", "sozel_b", "sozel_c", "sozel_d", "sozel_e"})
    EXPECT_EQ(Calisma(gecici, alan), Alan(rs, "8", alan)) << alan;
  // The old context key is replaced although only B was saved. It has the 70 characters as stored,
  // without padding.
  EXPECT_EQ(kabuk.baglam.AnahtarDBSA, QString(60, 'A') + QString(10, 'B'));
  EXPECT_EQ(kabuk.baglam.AnahtarDBSB, Dolu("ABCDE", 120));
  // Booklet D is NULL in the row, which gives 100 blanks in the context and not the 120 of a
  // stored key.
  EXPECT_EQ(kabuk.baglam.AnahtarDBSD, Bosluk(100));

  KitapcikSec("Combo5", "D");
  Yaz(10, "");
  Tikla("Command18");
  EXPECT_EQ(Alan(rs, "8", "sozel_d").toString(), Bosluk(120));
  EXPECT_TRUE(diyalog->prompts().empty());
}

// Answers the click grid once it is up: picks `harf` in row `satir`, then sends or cancels.
void IzgarayiCevapla(int satir, int harf, bool gonder, QString* baslik) {
  // Must be queued before the click that opens the grid: the grid is modal and blocks that click,
  // so the timer fires inside its event loop. The lambda copies the pointer baslik, so the
  // caller's string has to live until then.
  QTimer::singleShot(0, [=] {
    auto* izgara = qobject_cast<keys::CevapGir*>(QApplication::activeModalWidget());
    ASSERT_NE(izgara, nullptr);
    *baslik = izgara->windowTitle();
    // Five options per row, counted from 0: row 0 with letter 1 is Option1(1), a B, and row 49
    // with letter 4 is Option1(249), an E.
    QTest::mouseClick(izgara->findChild<QRadioButton*>(QString("Option1(%1)").arg(5 * satir + harf)), Qt::LeftButton);
    QTest::mouseClick(izgara->findChild<QPushButton*>(gonder ? "Command1" : "Command2"), Qt::LeftButton);
  });
}

TEST_F(CerceveTesti, ClickGridHandsItsTextBackIntoTheBoxOnceWhenSent) {
  kabuk.baglam.SinavNoOSS = "1";
  giris->CevapAnahtariAc(SinavOgesi::OSS);
  Yaz(12, "AFX");
  QString baslik;
  // Changes the first answer from A to B, so AFX becomes BFX. The grid returns the full 30
  // characters, which is why the box is padded afterwards.
  IzgarayiCevapla(0, 1, true, &baslik);
  Tikla("Image28(4)");
  EXPECT_EQ(baslik, "Türkçe - 2 Cevap Anahtarları");
  EXPECT_EQ(Kutu(12)->text(), Dolu("BFX", 30));  // F and X survive the grid
  EXPECT_TRUE(db::IsNull(Alan(oturum.TabloCevap.get(), "1", "Tur2A")));  // stored only by Kay&det

  // Picks D in the third row but cancels, so the box must keep its text.
  IzgarayiCevapla(2, 3, false, &baslik);
  Tikla("Image28(4)");
  EXPECT_EQ(Kutu(12)->text(), Dolu("BFX", 30));  // "İ&ptal" hands nothing back

  Tikla("Command2");
  kabuk.baglam.SinavNoYGS = "1";
  giris->CevapAnahtariAc(SinavOgesi::ygs);
  // The last row of a 50-answer key: the 49 rows left open come back as blanks, and the E keeps
  // its place at position 50.
  IzgarayiCevapla(49, 4, true, &baslik);
  Tikla("Image28(16)");
  EXPECT_EQ(baslik, "Fen Bilgisi Cevap Anahtarları");
  EXPECT_EQ(Kutu(22)->text(), Bosluk(49) + "E");
}

}  // namespace
}  // namespace keystest

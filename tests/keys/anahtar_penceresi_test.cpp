// The key windows LYSCevap and TaniCevap, opened through the "Cevap" entry of the registry and
// driven by their control names.
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <functional>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "anahtar_fixture.h"
#include "keys/anahtar_cercevesi.h"
#include "keys/anahtar_gorevleri.h"
#include "keys/anahtar_kaydi.h"
#include "keys/anahtar_penceresi.h"
#include "platform/ui/scripted_dialogs.h"
#include "platform/ui/twips.h"
#include "support/bul.h"
#include "support/sahte_kabuk.h"

namespace keystest {
namespace {

using sinav::SinavOgesi;
using sinav::SinavTuru;

// Opens the LYS and TANI key windows through the registered shell entry and works them with mouse
// and key events sent to controls found by name. Ac sets the active item and its exam number,
// fires the entry and remembers the visible window in pencere, which the control helpers then
// search, so it has to come before them. Checks read three places: the boxes, the key tables
// through the session, and the lock counters and recorded prompts. Closed windows are deleted
// later, so tests that open several in a row call Temizle between them.
class AnahtarPenceresiTesti : public OturumTesti {
 protected:
  void SetUp() override {
    OturumTesti::SetUp();
    // Without this the registry entry called in Ac would be empty.
    keys::GorevleriKaydet(kabuk);
    kabuk.Pencere()->show();
  }
  // Runs before the fixture's members are destroyed, so windows waiting for deletion go while the
  // shell and the session still exist.
  void TearDown() override { Temizle(); }

  // Runs "Cevap" with `oge` active and `no` as its type's exam number; the window it left open.
  keys::AnahtarPenceresi* Ac(SinavOgesi oge, const QString& no) {
    kabuk.aktif = oge;
    // SinavNo hands back a reference, so this sets the number of the type that belongs to the
    // item.
    kabuk.baglam.SinavNo(sinav::OgeTuru(oge)) = no;
    kabuk.gorevler.CevapAnahtariAc();
    // Reset first, so that an opening that fails returns null and not the window of an earlier
    // call.
    pencere = nullptr;
    // A closed window remains a child of the main window until its deferred deletion runs; the
    // visibility check keeps it from being taken for the open one.
    for (auto* p : kabuk.Pencere()->findChildren<keys::AnahtarPenceresi*>())
      if (p->isVisible()) pencere = p;
    return pencere;
  }
  // What closing left behind is gone, as the event loop would have it.
  static void Temizle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  template <typename T = QWidget>
  T* Bul(const QString& ad) {
    return testsupport::Bul<T>(pencere, ad);
  }
  QLineEdit* Kutu(int i) { return Bul<QLineEdit>(QString("txtFields(%1)").arg(i)); }
  void Tikla(const QString& ad) { QTest::mouseClick(Bul<QWidget>(ad), Qt::LeftButton); }
  void KitapcikSec(const QString& liste, const QString& harf) {
    QComboBox* c = Bul<QComboBox>(liste);
    // Changing the index from code does not emit activated, which Qt keeps for a user's choice, so
    // the signal is sent by hand on the next line.
    c->setCurrentIndex(c->findText(harf));
    emit c->activated(c->currentIndex());
  }
  void Yaz(int kutu, const QString& metin) {
    Kutu(kutu)->clear();
    // Sends real key events, so the box's own key handling and length limit apply; setText would
    // skip the upper-casing.
    QTest::keyClicks(Kutu(kutu), metin);
  }
  // A character as the keyboard delivers it, letters beyond ASCII included.
  void Bas(int kutu, const QString& harf) {
    QKeyEvent basma(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, harf);
    QApplication::sendEvent(Kutu(kutu), &basma);
  }

  testsupport::SahteKabuk kabuk{oturum};
  keys::AnahtarPenceresi* pencere = nullptr;
  // Collects the prompts instead of showing them, which lets a test assert the exact message or
  // that there was none.
  ui::ScopedScriptedDialogs diyalog;
};

// Repeats A to E, so Harfler(7) is ABCDEAB. The changing letters reveal a split or a shift that a
// run of one letter would hide.
QString Harfler(int n) {
  QString s;
  for (int i = 0; i < n; ++i) s += QChar(u'A' + i % 5);
  return s;
}

TEST_F(AnahtarPenceresiTesti, LysWindowIsLaidOutForTheActiveType) {
  struct Tur {
    SinavOgesi oge;
    unsigned renk;
    QStringList basliklar;
    int uzunluklar[3];
    QStringList onlar, birler;
  };
  const QString b10 = "1234567890";
  // Nine blanks and then a digit put 1, 2 and 3 over columns 10, 20 and 30.
  const QString o30 = "         1         2         3";
  // Ruler for a second box that carries on a long key from position 31: its column 10 is position
  // 40 and its column 20 is position 50, hence 4 and 5 there.
  const QString devam = "3        4         5";
  // For LYS1 and LYS3 the first two boxes share one subject, 30 + 20 = 50 and 30 + 26 = 56
  // characters, so the second box has no title of its own. LYS2 and LYS4 have one subject per box.
  const Tur turler[] = {
      {SinavOgesi::LYS1, 0x0000C000, {"Matematik", "", "Geometri"}, {30, 20, 30},
       {o30, devam, o30}, {b10.repeated(3), b10.repeated(2), b10.repeated(3)}},
      {SinavOgesi::LYS2, 0x00C000C0, {"Fizik", "Kimya", "Biyoloji"}, {30, 30, 30},
       {o30, o30, o30}, {b10.repeated(3), b10.repeated(3), b10.repeated(3)}},
      {SinavOgesi::LYS3, 0x00808080, {"T.D. Edebiyatı", " ", "Coğrafya 1"}, {30, 26, 24},
       {o30, devam, "         1         2"}, {b10.repeated(3), b10.repeated(2) + "123456", b10.repeated(2) + "1234"}},
      {SinavOgesi::LYS4, 0x0000C0C0, {"Tarih", "Coğrafya 2", "Felsefe"}, {44, 16, 30},
       {o30 + "         4", "         1", o30}, {b10.repeated(4) + "1234", b10 + "123456", b10.repeated(3)}},
  };
  for (const Tur& t : turler) {
    SCOPED_TRACE(sinav::OgeAdi(t.oge).toStdString());
    ASSERT_NE(Ac(t.oge, "1"), nullptr);
    EXPECT_EQ(pencere->objectName(), "LYSCevap");
    EXPECT_EQ(pencere->windowTitle(), "Cevap Anahtarları");
    // Opening also records the LYS number in the context, which the window's layout can be checked
    // against.
    EXPECT_EQ(kabuk.baglam.LYSTuru, sinav::LysNo(sinav::OgeTuru(t.oge)));
    EXPECT_EQ(Bul("Frame1")->palette().color(QPalette::Window), ui::BgrColor(t.renk));
    // Title labels in box order; their indexes 1, 0 and 12 do not match the box numbers.
    const char* basliklar[3] = {"lblLabels(1)", "lblLabels(0)", "lblLabels(12)"};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Bul<QLabel>(basliklar[i])->text(), t.basliklar[i]) << i;
      EXPECT_EQ(Kutu(i)->maxLength(), t.uzunluklar[i]) << i;
      EXPECT_EQ(Bul<QLabel>(QString("Label4(%1)").arg(i))->text(), t.onlar[i]) << i;
      EXPECT_EQ(Bul<QLabel>(QString("Label2(%1)").arg(i))->text(), t.birler[i]) << i;
    }
    EXPECT_EQ(Bul<QComboBox>("Combo1")->currentText(), "A");
    EXPECT_EQ(Bul<QComboBox>("Combo1")->count(), 5);
    EXPECT_EQ(pencere->focusWidget(), Kutu(0));
    Tikla("Command2");
    // The closed window has to be gone before the next type opens, since all four LYS types use
    // the same window name and control names.
    Temizle();
  }
}

TEST_F(AnahtarPenceresiTesti, TaniWindowShowsFourLessonsOfTwoBooklets) {
  ASSERT_NE(Ac(SinavOgesi::tani, "2"), nullptr);
  EXPECT_EQ(pencere->objectName(), "TaniCevap");
  EXPECT_EQ(pencere->windowTitle(), "TANI Cevaplar");
  EXPECT_EQ(Bul<QComboBox>("Combo3")->count(), 2);
  const std::pair<const char*, const char*> dersler[] = {
      {"lblLabels(11)", "Ders 1"}, {"lblLabels(9)", "Ders 2"}, {"lblLabels(10)", "Ders 3"}, {"lblLabels(8)", "Ders 4"}};
  for (const auto& [ad, yazi] : dersler) EXPECT_EQ(Bul<QLabel>(ad)->text(), yazi);
  for (int i : {4, 5, 6, 7}) EXPECT_EQ(Kutu(i)->maxLength(), 50);
  for (const char* ad : {"Label34", "Label27", "Label28", "Label31"})
    EXPECT_EQ(Bul<QLabel>(ad)->text(), "         1         2         3         4         5");
  // The four-option codes only.
  QStringList harfler;
  // The codes sit on the even indexes, so 0 to 14 gives eight labels. Index 16 would be a ninth
  // and must not exist.
  for (int i = 0; i < 16; i += 2) harfler << Bul<QLabel>(QString("Label12(%1)").arg(i))->text();
  EXPECT_EQ(harfler, QStringList({"boşluk", "F", "G", "H", "J", "K", "M", "X"}));
  EXPECT_EQ(pencere->findChild<QLabel*>("Label12(16)"), nullptr);
}

TEST_F(AnahtarPenceresiTesti, SavingStoresEachBoxFilledToItsLength) {
  struct Durum {
    SinavOgesi oge;
    db::Recordset* tablo;
    QString kitapcik;
    QString kutular[3];
    std::vector<std::pair<const char*, QString>> saklanan;
    const char* baskaKitapcik;  // a field of booklet C, stored before
  };
  // Expected fields per type. In the LYS3 case box 0 is full and box 1 holds ten letters, so TDEA
  // is 30 letters, those ten and 16 blanks, 56 in all. The three empty LYS4 boxes must still be
  // stored as blanks of full width.
  const Durum durumlar[] = {
      {SinavOgesi::LYS1, oturum.TabloCevap3.get(), "B", {"ABCDE", "", Harfler(30)},
       {{"MATB", Dolu("ABCDE", 50)}, {"GEOB", Harfler(30)}}, "MATC"},
      {SinavOgesi::LYS3, oturum.TabloCevap5.get(), "A", {Harfler(30), "EDCBAEDCBA", ""},
       {{"TDEA", Harfler(30) + Dolu("EDCBAEDCBA", 26)}, {"COGA", Bosluk(24)}}, "TDEC"},
      {SinavOgesi::LYS4, oturum.TabloCevap6.get(), "D", {"", "", ""},
       {{"TarD", Bosluk(44)}, {"Cog2D", Bosluk(16)}, {"FelD", Bosluk(30)}}, "Cog2C"},
      {SinavOgesi::LYS2, oturum.TabloCevap4.get(), "E", {Harfler(30), "K", "B"},
       {{"FIZE", Harfler(30)}, {"KIME", Dolu("K", 30)}, {"BIYE", Dolu("B", 30)}}, "FIZC"},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(sinav::OgeAdi(d.oge).toStdString());
    Ekle(d.tablo, {{"S_NO", "7"}, {d.baskaKitapcik, "ESKI"}});
    ASSERT_NE(Ac(d.oge, "7"), nullptr);
    KitapcikSec("Combo1", d.kitapcik);
    // Typed in lower case while the table above expects capitals, so the upper-casing is covered
    // on the way.
    for (int i = 0; i < 3; ++i) Yaz(i, d.kutular[i].toLower());
    Tikla("Command1");
    EXPECT_TRUE(diyalog->prompts().empty());  // a good save says nothing
    for (const auto& [alan, deger] : d.saklanan) EXPECT_EQ(Alan(d.tablo, "7", alan).toString(), deger) << alan;
    // The padding happens only in the table. The LYS window leaves its boxes as typed, unlike the
    // TANI window, which puts the stored text back.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Kutu(i)->text(), d.kutular[i]) << i;  // not padded
    EXPECT_EQ(Alan(d.tablo, "7", d.baskaKitapcik).toString(), "ESKI");  // another booklet keeps it
    EXPECT_EQ(Satirlar(d.tablo, "7"), 1);
    Tikla("Command2");
    Temizle();
  }
}

TEST_F(AnahtarPenceresiTesti, TaniSaveShowsTheStoredKeysAndLeavesTheOtherBooklet) {
  db::Recordset* rs = oturum.TabloCevap7.get();
  Ekle(rs, {{"S_NO", "4"}, {"TurCevA", "ALTA"}});
  ASSERT_NE(Ac(SinavOgesi::tani, "4"), nullptr);
  EXPECT_EQ(Kutu(4)->text(), "ALTA");
  KitapcikSec("Combo3", "B");
  // The row exists but booklet B is NULL in it, and a NULL field is shown as an empty box.
  EXPECT_EQ(Kutu(4)->text(), "");
  Yaz(4, "abcdabcdabcd");  // TANI keys are taken as typed
  Yaz(7, "ABCD");
  Tikla("Command10");
  EXPECT_TRUE(diyalog->prompts().empty());
  EXPECT_EQ(Alan(rs, "4", "TurCevB").toString(), Dolu("abcdabcdabcd", 50));
  EXPECT_EQ(Kutu(4)->text(), Dolu("abcdabcdabcd", 50));  // the stored text is put back
  // Box 7 belongs to MatCev, not box 5: the TANI boxes 4, 7, 6 and 5 feed Tur, Mat, Fen and Sos in
  // that order.
  EXPECT_EQ(Alan(rs, "4", "MatCevB").toString(), Dolu("ABCD", 50));
  EXPECT_EQ(Alan(rs, "4", "FenCevB").toString(), Bosluk(50));  // the empty "Ders 3"
  EXPECT_EQ(Kutu(6)->text(), Bosluk(50));
  EXPECT_EQ(Alan(rs, "4", "SosCevB").toString(), Bosluk(50));
  EXPECT_EQ(Alan(rs, "4", "TurCevA").toString(), "ALTA");
  // NULL, not blanks: the save must not fill fields of a booklet that was not chosen.
  for (const char* alan : {"MatCevA", "FenCevA", "SosCevA"}) EXPECT_TRUE(db::IsNull(Alan(rs, "4", alan))) << alan;
  // Saving again without typing stores the same.
  Tikla("Command10");
  // The box now holds the padded 50 characters, so a second save must neither lengthen nor cut the
  // key.
  EXPECT_EQ(Alan(rs, "4", "TurCevB").toString(), Dolu("abcdabcdabcd", 50));
}

TEST_F(AnahtarPenceresiTesti, LoadingSplitsTheLongSubjectsOverTwoBoxes) {
  // MATA has 25 characters and fits the first box alone; MATB has 50 and must be cut after the
  // 30th.
  Ekle(oturum.TabloCevap3.get(), {{"S_NO", "1"}, {"MATA", Harfler(25)}, {"GEOA", Dolu("G", 30)},
                                  {"MATB", Harfler(50)}});
  ASSERT_NE(Ac(SinavOgesi::LYS1, "1"), nullptr);
  EXPECT_EQ(Kutu(0)->text(), Harfler(25));
  EXPECT_EQ(Kutu(1)->text(), "");
  EXPECT_EQ(Kutu(2)->text(), Dolu("G", 30));  // trailing spaces as stored
  KitapcikSec("Combo1", "B");
  EXPECT_EQ(Kutu(0)->text(), Harfler(30));
  EXPECT_EQ(Kutu(1)->text(), Harfler(50).mid(30));
  // A booklet never saved empties every box, typed text included.
  Yaz(2, "XYZ");
  // Nothing was stored for D, so the load has to clear the boxes and not just skip them. Otherwise
  // XYZ could later be saved under the wrong booklet.
  KitapcikSec("Combo1", "D");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Kutu(i)->text(), "") << i;
  Tikla("Command2");
  Temizle();

  const QString tde = Harfler(56);
  Ekle(oturum.TabloCevap5.get(), {{"S_NO", "1"}, {"TDEC", tde}, {"COGC", Harfler(24)}});
  ASSERT_NE(Ac(SinavOgesi::LYS3, "1"), nullptr);
  KitapcikSec("Combo1", "C");
  EXPECT_EQ(Kutu(0)->text(), tde.left(30));
  // 56 characters leave 26 after the first 30, exactly the length of the second box.
  EXPECT_EQ(Kutu(1)->text(), tde.mid(30));
  EXPECT_EQ(Kutu(1)->text().size(), 26);
  EXPECT_EQ(Kutu(2)->text(), Harfler(24));
  Tikla("Command2");
  Temizle();

  // TANI: the four lessons come from their own fields, whatever the boxes' numbers.
  Ekle(oturum.TabloCevap7.get(),
       {{"S_NO", "1"}, {"TurCevA", "TUR"}, {"MatCevA", "MAT"}, {"FenCevA", "FEN"}, {"SosCevA", "SOS"}});
  ASSERT_NE(Ac(SinavOgesi::tani, "1"), nullptr);
  EXPECT_EQ(Kutu(4)->text(), "TUR");
  EXPECT_EQ(Kutu(7)->text(), "MAT");
  EXPECT_EQ(Kutu(6)->text(), "FEN");
  EXPECT_EQ(Kutu(5)->text(), "SOS");
}

TEST_F(AnahtarPenceresiTesti, LysBoxesUpperCaseTypedKeysAndTaniBoxesDoNot) {
  // Both the dotless ı and the dotted i must become a plain I; Turkish casing would turn the
  // second into İ, which is not the key letter. Digits and blanks pass unchanged.
  const std::pair<QString, QString> yazilanlar[] = {{"abcde", "ABCDE"}, {"x", "X"}, {"ı", "I"}, {"i", "I"}, {"1", "1"},
                                                    {" ", " "}};
  ASSERT_NE(Ac(SinavOgesi::LYS2, "1"), nullptr);
  for (const auto& [yazilan, beklenen] : yazilanlar) {
    Kutu(1)->clear();
    // Sent one by one through Bas, since ı lies outside the ASCII letters that keyClicks is used
    // for elsewhere.
    for (const QChar c : yazilan) Bas(1, c);
    EXPECT_EQ(Kutu(1)->text(), beklenen) << yazilan.toStdString();
  }
  Tikla("Command2");
  Temizle();
  ASSERT_NE(Ac(SinavOgesi::tani, "1"), nullptr);
  for (const auto& [yazilan, beklenen] : yazilanlar) {
    Kutu(5)->clear();
    for (const QChar c : yazilan) Bas(5, c);
    // Same input, but compared with what was typed: the TANI box must not change its case.
    EXPECT_EQ(Kutu(5)->text(), yazilan) << yazilan.toStdString();
  }
}

TEST_F(AnahtarPenceresiTesti, OpeningAddsTheMissingRowOnce) {
  const std::pair<SinavOgesi, db::Recordset*> turler[] = {{SinavOgesi::LYS4, oturum.TabloCevap6.get()},
                                                          {SinavOgesi::tani, oturum.TabloCevap7.get()}};
  for (const auto& [oge, rs] : turler) {
    SCOPED_TRACE(sinav::OgeAdi(oge).toStdString());
    // Another exam's row comes first, so the table isn't empty and the lookup of 12 has to go by
    // number. The later count of 2 is this row plus the added one.
    Ekle(rs, {{"S_NO", "2"}});
    ASSERT_NE(Ac(oge, "12"), nullptr);
    EXPECT_EQ(Satirlar(rs, "12"), 1);
    EXPECT_EQ(rs->RecordCount(), 2);
    keys::AnahtarPenceresi* ilk = pencere;
    // "Cevap" again while it is open: the same window, as it stands.
    const int kutu = oge == SinavOgesi::tani ? 5 : 0;
    Yaz(kutu, "YAZILAN");
    // Same pointer and same text: a repeated call must neither build a second window nor reload
    // the booklet over unsaved typing.
    EXPECT_EQ(Ac(oge, "12"), ilk);
    EXPECT_EQ(Kutu(kutu)->text(), "YAZILAN");
    pencere->close();
    Temizle();
    // After a real close the window is built anew, but the row left by the first opening has to be
    // found and not added again.
    ASSERT_NE(Ac(oge, "12"), nullptr);
    EXPECT_EQ(Satirlar(rs, "12"), 1);
    EXPECT_EQ(rs->RecordCount(), 2);
    pencere->close();
    Temizle();
  }
}

TEST_F(AnahtarPenceresiTesti, EveryWayOfClosingGivesThePanelsBackOnce) {
  const std::pair<const char*, std::function<void(keys::AnahtarPenceresi*)>> yollar[] = {
      {"Çı&kış", [this](keys::AnahtarPenceresi*) { Tikla("Command2"); }},
      {"&Kapat", [this](keys::AnahtarPenceresi*) { Tikla("Command11"); }},
      {"başlık çubuğu", [](keys::AnahtarPenceresi* p) { p->close(); }},
      {"Esc", [](keys::AnahtarPenceresi* p) { QTest::keyClick(p, Qt::Key_Escape); }},
  };
  for (const auto& [ad, kapat] : yollar) {
    SCOPED_TRACE(ad);
    // Command11 belongs to the TANI window and Command2 to the LYS window, so the button's caption
    // decides which type is opened.
    const bool tani = QString(ad) == "&Kapat";
    ASSERT_NE(Ac(tani ? SinavOgesi::tani : SinavOgesi::LYS1, "3"), nullptr);
    EXPECT_TRUE(kabuk.kilitli);
    Yaz(tani ? 4 : 0, "KAYDEDILMEDI");
    // The counters run on over the loop, so each way of closing is measured against the values
    // just before it.
    const int acmalar = kabuk.kilitAcmalar, etkinlesmeler = kabuk.etkinlesmeler;
    QPointer<keys::AnahtarPenceresi> izle = pencere;
    kapat(pencere);
    // Checked before the deferred deletion runs: the panels come back with the closing itself, not
    // when the window object is destroyed.
    EXPECT_FALSE(kabuk.kilitli);
    EXPECT_EQ(kabuk.kilitAcmalar, acmalar + 1);
    EXPECT_EQ(kabuk.etkinlesmeler, etkinlesmeler + 1);
    Temizle();
    // The guarded pointer turns null only when the object is really deleted, which shows that
    // closing does more than hide the window.
    EXPECT_TRUE(izle.isNull());
    // Nothing typed was stored.
    db::Recordset* rs = tani ? oturum.TabloCevap7.get() : oturum.TabloCevap3.get();
    EXPECT_TRUE(db::IsNull(Alan(rs, "3", tani ? "TurCevA" : "MATA")));
  }
}

TEST_F(AnahtarPenceresiTesti, ATypeSwitchWhileOpenStillSavesIntoTheExamItOpenedWith) {
  ASSERT_NE(Ac(SinavOgesi::LYS1, "3"), nullptr);
  // The main window's type menu stays usable: another LYS type and number become current.
  kabuk.aktif = SinavOgesi::LYS2;
  // The context now points to LYS2, and LYS1 has moved on to exam 9. A window that read the
  // context again when saving would miss row 3 of the LYS1 table.
  kabuk.baglam.LYSTuru = 2;
  kabuk.baglam.SinavNoLYS1 = "9";
  kabuk.baglam.SinavNoLYS2 = "3";
  KitapcikSec("Combo1", "B");
  Yaz(0, "abc");
  Yaz(2, "def");
  Tikla("Command1");
  EXPECT_TRUE(diyalog->prompts().empty());
  EXPECT_EQ(Alan(oturum.TabloCevap3.get(), "3", "MATB").toString(), Dolu("ABC", 50));
  EXPECT_EQ(Alan(oturum.TabloCevap3.get(), "3", "GEOB").toString(), Dolu("DEF", 30));
  // Neither exam 9 nor the LYS2 table may gain a row; the window keeps the table and number it was
  // opened with.
  EXPECT_EQ(Satirlar(oturum.TabloCevap3.get(), "9"), 0);
  EXPECT_EQ(oturum.TabloCevap4->RecordCount(), 0);
  // And it reloads from that exam too.
  KitapcikSec("Combo1", "A");
  KitapcikSec("Combo1", "B");
  // The reload shows the padding that the save left out of the boxes: the 50-character key gives
  // ABC with 27 blanks here and 20 blanks in box 1.
  EXPECT_EQ(Kutu(0)->text(), Dolu("ABC", 30));
  EXPECT_EQ(Kutu(1)->text(), Bosluk(20));
}

TEST_F(AnahtarPenceresiTesti, AFailedSaveSaysSoAndKeepsTheBoxes) {
  ASSERT_NE(Ac(SinavOgesi::tani, "5"), nullptr);
  db::Recordset* rs = oturum.TabloCevap7.get();
  // The search also makes the row current, which the Delete on the next line relies on.
  ASSERT_TRUE(keys::AnahtarSatiriBul(rs, "5"));
  ASSERT_TRUE(rs->Delete().ok());  // the exam's row went away behind the window
  Yaz(4, "ABC");
  Tikla("Command10");
  EXPECT_EQ(diyalog->messages(), QStringList{QString::fromUtf8(keys::kKaydedilemedi)});
  EXPECT_EQ(rs->RecordCount(), 0);
  // The typed key must stay after the failure, so that the user doesn't lose the work.
  EXPECT_EQ(Kutu(4)->text(), "ABC");
  EXPECT_TRUE(pencere->isVisible());
}

TEST_F(AnahtarPenceresiTesti, AKeyTableThatIsNotOpenClosesTheWindowAndUnlocks) {
  // Dropping the recordset from the session makes the LYS3 table unavailable while the others
  // remain open.
  oturum.TabloCevap5.reset();
  EXPECT_EQ(Ac(SinavOgesi::LYS3, "1"), nullptr);
  EXPECT_EQ(diyalog->messages(), QStringList{QString::fromUtf8(keys::kTabloAcilamadi)});
  // The entry locks the shell's panels; if an aborted opening left them locked, the user could not
  // go on.
  EXPECT_FALSE(kabuk.kilitli);
  Temizle();
  // Not only hidden: the half-opened window must be deleted too, or it would stay a child of the
  // main window.
  EXPECT_TRUE(kabuk.Pencere()->findChildren<keys::AnahtarPenceresi*>().isEmpty());
  // The other types still open.
  diyalog->clear();
  EXPECT_NE(Ac(SinavOgesi::LYS1, "1"), nullptr);
  EXPECT_TRUE(diyalog->messages().isEmpty());
}

TEST_F(AnahtarPenceresiTesti, EveryTextFitsItsControl) {
  for (SinavOgesi oge : {SinavOgesi::LYS1, SinavOgesi::LYS2, SinavOgesi::LYS3, SinavOgesi::LYS4, SinavOgesi::tani}) {
    SCOPED_TRACE(sinav::OgeAdi(oge).toStdString());
    ASSERT_NE(Ac(oge, "1"), nullptr);
    for (const QLabel* l : pencere->findChildren<QLabel*>()) {
      // Wrapped labels are limited by height at their given width, single-line ones by their text
      // width. Measured text depends on the font, so a font change can fail this test without any
      // change in layout.
      if (l->wordWrap()) EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->objectName().toStdString();
      else EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
    }
    // A full key stays in view: each character under its ruler column.
    for (const QLineEdit* e : pencere->findChildren<QLineEdit*>())
      EXPECT_LT(e->fontMetrics().horizontalAdvance(QString(e->maxLength(), 'W')), e->width())
          << e->objectName().toStdString();
    pencere->close();
    Temizle();
  }
}

}  // namespace
}  // namespace keystest

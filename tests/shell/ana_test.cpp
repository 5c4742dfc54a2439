// The main window under the offscreen platform, driven by objectName.
#include "shell/ana.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "oturum_fixture.h"
#include "platform/ui/scripted_dialogs.h"
#include "platform/ui/twips.h"
#include "shell/menu_kilidi.h"
#include "support/bul.h"

namespace shelltest {
namespace {

using sinav::SinavOgesi;
using sinav::SinavTuru;

// Ac works on the inherited oturum, so a test sets its rows, pictures and theme name before
// calling it wherever the window should meet them on its first show. Later steps go through W,
// which searches the current window by objectName at each call; a widget pointer kept from an
// earlier Ac is dangling.
class AnaTesti : public OturumTesti {
 protected:
  // May be called again in one test: the new window is built before the assignment destroys the
  // old one, so for a moment both stand on the same oturum.
  void Ac(short ilkTur = 1) {
    oturum.ayarlar.IlkSinavTuru = ilkTur;
    ana = std::make_unique<shell::Ana>(oturum);
    ana->show();  // the first show is the first activation
  }
  // The window goes first, while the session and the scripted dialogs it was built beside still
  // exist.
  void TearDown() override { ana.reset(); }
  // A one-colour picture at `yol`, its folders made.
  static void Resim(const QString& yol, QColor renk) {
    QDir().mkpath(QFileInfo(yol).path());
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(renk);
    // ASSERT_TRUE leaves only this helper, not the calling test, which goes on without the
    // picture.
    ASSERT_TRUE(img.save(yol, "JPG"));
  }

  // The default QWidget is enough for clicks and for visible or enabled checks; name the real
  // class to reach its own members, as in W<QComboBox>("Combo12").
  template <typename T = QWidget>
  T* W(const char* ad) {
    return testsupport::Bul<T>(ana.get(), QString::fromLatin1(ad));
  }
  void Tikla(const char* ad) { QTest::mouseClick(W(ad), Qt::LeftButton); }
  // The index is part of the object name, so 3 gives "Label58(3)". The temporary byte array lives
  // until the whole expression ends, which keeps constData() valid for the lookup.
  void TurTikla(int i) { QTest::mouseClick(W(QString("Label58(%1)").arg(i).toLatin1().constData()), Qt::LeftButton); }
  // Types the text without picking a list line, so texts that are in no list can be tried as well.
  void Onayla(const QString& metin) {
    W<QComboBox>("Combo12")->setEditText(metin);
    QTest::mouseClick(W("Command44"), Qt::LeftButton);
  }
  // Reads the type's colour from the palette, so a background picture lying over it does not
  // matter.
  QColor Renk() { return ana->centralWidget()->palette().color(QPalette::Window); }
  QStringList Liste() {
    QStringList l;
    auto* c = W<QComboBox>("Combo12");
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
  }
  // isVisible() is true only when the parents are shown too, hence the show() in Ac.
  bool Gorunur(const char* ad) { return W(ad)->isVisible(); }

  ui::ScopedScriptedDialogs dialoglar;
  std::unique_ptr<shell::Ana> ana;
};

TEST_F(AnaTesti, FirstActivationSelectsTheStartUpTypeAndAsksForTheNumber) {
  struct Durum {
    short kod;
    const char* oge;
    const char* baslik;
  };
  // Codes 0 and 10 both end at the OSS entry. Code 2 checks the entry "Fen", while its caption
  // says SBS.
  const Durum durumlar[] = {{0, "OSS", "ÖSS  Sınav no girilmedi"},  {10, "OSS", "ÖSS  Sınav no girilmedi"},
                            {2, "Fen", "SBS  Sınav no girilmedi"},  {4, "ygs", "YGS  Sınav no girilmedi"},
                            {8, "LYS4", "LYS4  Sınav no girilmedi"}, {9, "tani", "TANI  Sınav no girilmedi"}};
  for (const Durum& d : durumlar) {
    Ac(d.kod);
    int isaretli = 0;
    // isChecked() adds 0 or 1 per entry, so a sum of 1 proves that choosing one type clears the
    // others.
    for (QAction* a : ana->SinavMenusu()->actions()) isaretli += a->isChecked();
    EXPECT_EQ(isaretli, 1);
    EXPECT_TRUE(W<QAction>(d.oge)->isChecked()) << d.kod;
    EXPECT_EQ(ana->windowTitle(), QString::fromUtf8(d.baslik));
    EXPECT_TRUE(Gorunur("Frame13"));
    EXPECT_TRUE(ana->MenuKilitli());
    EXPECT_TRUE(ana->IlkGecis());
  }
  // "İptal" ends the first pass and unlocks; no number is chosen.
  Tikla("Command45");
  EXPECT_FALSE(Gorunur("Frame13"));
  EXPECT_FALSE(ana->MenuKilitli());
  EXPECT_FALSE(ana->IlkGecis());
  // The last round of the loop opened code 9, so the number that must stay empty is the one of
  // TANI.
  EXPECT_EQ(ana->Baglam().SinavNoTANI, "");
}

// Refusal and cancelling both hide the frame and unlock the menu; they differ in IlkGecis. It
// stays true after "10000", which is why the next Etkinlestir shows the frame again, and turns
// false once an empty text is confirmed.
TEST_F(AnaTesti, RefusedNumberKeepsTheFirstPassAndTheNextActivationAsksAgain) {
  Ac(1);
  Onayla("10000");
  EXPECT_FALSE(Gorunur("Frame13"));
  EXPECT_FALSE(ana->MenuKilitli());
  EXPECT_TRUE(ana->IlkGecis());
  EXPECT_EQ(ana->Baglam().SinavNoOSS, "");
  ana->Etkinlestir();
  EXPECT_TRUE(Gorunur("Frame13"));
  Onayla("");
  EXPECT_FALSE(ana->IlkGecis());
  EXPECT_EQ(ana->Baglam().SinavNoOSS, "");
}

TEST_F(AnaTesti, NumberTheDatabaseCannotNameIsRefusedWithItsCharacter) {
  Ac(1);
  // Opening the window must leave no message behind, or the exact list comparison below would fail
  // on it.
  EXPECT_TRUE(dialoglar->messages().isEmpty());
  Onayla("1.5");
  EXPECT_EQ(dialoglar->messages(), QStringList("Sınav numarasında \".\" karakteri kullanılamaz."));
  EXPECT_EQ(ana->Baglam().SinavNoOSS, "");
  EXPECT_TRUE(ana->IlkGecis());
  ana->Etkinlestir();
  // A semicolon passes where the point did not, and the number is stored as typed.
  Onayla("1;2");
  EXPECT_EQ(ana->Baglam().SinavNoOSS, "1;2");
}

TEST_F(AnaTesti, EachTypeListsItsExamsAndLoadsItsContextOnConfirmation) {
  Ekle(oturum.TabloSabit.get(), {{"s_no", "7"}, {"tarih", "02.03.2010"}, {"Aciklama", "Deneme"}, {"der_adi", "Kurum"}, {"MatSS", 40}});
  Ekle(oturum.TabloSabit2.get(), {{"s_no", "21"}, {"tarih", "01.03.2011"}, {"Aciklama", "YGS 1"}, {"MatSS", 35}});
  Ekle(oturum.TabloSabit1.get(), {{"s_no", "3"}, {"tarih", "01.02.2011"}, {"MatSS", 20}});
  Ekle(oturum.TabloCevap1.get(), {{"S_No", "3"}, {"MatCevA", "ABCD"}});
  // A DBS line takes its text from Ders8 and shows no date, so this row needs no tarih.
  Ekle(oturum.TabloDbsSabit.get(), {{"s_no", "9"}, {"Ders8", "Kimya"}, {"Ders1", "Kimya"}});
  Ekle(oturum.TabloSabit4.get(), {{"S_NO", "44"}, {"TARIH", "04.04.2012"}, {"Aciklama", "Fizik"}, {"FizSS", 30}});
  Ekle(oturum.TabloSabit7.get(), {{"S_NO", "5"}, {"TARIH", "05.05.2012"}, {"Aciklama", "Tanı"}, {"TurSS", 25}});

  struct Durum {
    int etiket;
    SinavTuru tur;
    QColor renk;
    const char* satir;
    const char* baslik;
    const char* no;
  };
  // The number column is padded to 6 characters, or 8 for DBS: "21" gets four blanks, the "9" of
  // DBS seven. SBS lines stop after the date. The etiket values follow the labels in the window,
  // where 3 is LYS1 and 4 is LYS2.
  const Durum durumlar[] = {
      {0, SinavTuru::OSS, QColor(255, 128, 0), "7     - 02.03.2010  Deneme", "ÖSS  Sınav no: 7 : Deneme", "7"},
      {1, SinavTuru::YGS, QColor(0, 128, 128), "21    - 01.03.2011  YGS 1", "YGS  Sınav no: 21 : YGS 1", "21"},
      {2, SinavTuru::SBS, QColor(192, 0, 0), "3     - 01.02.2011", "SBS  Sınav no: 3 : ", "3"},
      {4, SinavTuru::LYS2, QColor(192, 0, 192), "44    - 04.04.2012  Fizik", "LYS2  Sınav no: 44 : Fizik", "44"},
      {7, SinavTuru::DBS, QColor(0, 192, 192), "9       - Kimya", "DBS  Sınav no: 9 : ", "9"},
      {8, SinavTuru::TANI, QColor(0, 0, 192), "5     - 05.05.2012  Tanı", "TANI  Sınav no: 5 : Tanı", "5"},
  };
  Ac(1);
  // Ends the first pass, so that the frame seen in the loop comes from the click on the type.
  Tikla("Command45");
  for (const Durum& d : durumlar) {
    TurTikla(d.etiket);
    EXPECT_EQ(ana->AktifTur(), d.tur);
    EXPECT_EQ(Renk(), d.renk) << d.etiket;
    // An assertion, because the list and the confirmation below mean nothing while the frame is
    // hidden.
    ASSERT_TRUE(Gorunur("Frame13")) << d.etiket;
    EXPECT_EQ(W("Frame13")->palette().color(QPalette::Window), d.renk);
    EXPECT_EQ(W("Label8")->palette().color(QPalette::Window), d.renk);
    EXPECT_EQ(Liste(), QStringList(QString::fromUtf8(d.satir))) << d.etiket;
    // Pick the line, as the user would.
    W<QComboBox>("Combo12")->setCurrentIndex(0);
    // Confirms the whole line, such as "21    - 01.03.2011  YGS 1"; the window has to cut it down
    // to "21" itself.
    QTest::mouseClick(W("Command44"), Qt::LeftButton);
    EXPECT_EQ(ana->Baglam().SinavNo(d.tur), QString::fromLatin1(d.no));
    EXPECT_EQ(ana->windowTitle(), QString::fromUtf8(d.baslik));
    EXPECT_FALSE(ana->MenuKilitli());
  }
  // A reference, not a copy: the checks after the next click read the live context through it.
  const sinav::SinavBaglami& b = ana->Baglam();
  EXPECT_EQ(b.KurumOSS, "Kurum");  // later confirmations of other types leave it
  // Question counts are kept as text with a leading blank, so 40 in MatSS becomes " 40" and a
  // comparison with "40" would fail.
  EXPECT_EQ(b.Soru(SinavTuru::OSS)["SoruMat"], " 40");
  EXPECT_EQ(b.Soru(SinavTuru::YGS)["SoruMat"], " 35");
  EXPECT_EQ(b.Soru(SinavTuru::SBS)["SoruMat"], " 20");
  EXPECT_EQ(b.Anahtar(SinavTuru::SBS).AnahtarMatA, "ABCD");
  EXPECT_EQ(b.Soru(SinavTuru::LYS2)["SoruFiz"], " 30");
  EXPECT_EQ(b.Soru(SinavTuru::TANI)["SoruTur"], " 25");
  EXPECT_EQ(b.DersAdiDBS, "Kimya");
  // LYS2 set this; the DBS and TANI confirmations after it did not reset it.
  EXPECT_EQ(b.LYSTuru, 2);

  // Back to a type with a number: no question, the frame stays hidden, the context stays.
  TurTikla(0);
  EXPECT_FALSE(Gorunur("Frame13"));
  EXPECT_FALSE(ana->MenuKilitli());
  EXPECT_EQ(ana->windowTitle(), QStringLiteral("ÖSS  Sınav no: 7 : Deneme"));
  EXPECT_EQ(b.LYSTuru, 2);
}

TEST_F(AnaTesti, TaskEntriesFollowTheType) {
  // Label9 Label15 Label40 Label50(0) Label50(1) Label51 Label52 Label53
  const char* adlar[8] = {"Label9", "Label15", "Label40", "Label50(0)", "Label50(1)", "Label51", "Label52", "Label53"};
  struct Durum {
    int etiket;
    const char* acik;
  };
  // Character i of acik belongs to adlar[i]. For OSS, "00010111" enables Label50(0), Label51,
  // Label52 and Label53. SBS has all eight entries, the two LYS labels tried here none, and TANI
  // only Label9.
  const Durum durumlar[] = {{0, "00010111"}, {1, "01100100"}, {2, "11111111"}, {3, "00000000"},
                            {6, "00000000"}, {7, "00010111"}, {8, "10000000"}};
  Ac(1);
  Tikla("Command45");
  for (const Durum& d : durumlar) {
    TurTikla(d.etiket);
    // Lifts the lock before the entries are read: isEnabled() is also false for a child of a
    // disabled panel, which would hide the entry's own setting.
    Tikla("Command45");
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(W(adlar[i])->isEnabled(), d.acik[i] == '1') << d.etiket << " " << adlar[i];
  }
}

TEST_F(AnaTesti, MenuLockIsAPlainSwitchOverBothPanels) {
  Ac(1);
  Tikla("Command45");
  shell::MenuKilitle();
  // Locking twice and unlocking once must leave the menu open, so the lock may not count its
  // calls.
  shell::MenuKilitle();
  EXPECT_FALSE(W("Frame18")->isEnabled());
  EXPECT_FALSE(W("Frame20")->isEnabled());
  TurTikla(1);  // a locked panel takes no click
  EXPECT_EQ(ana->AktifTur(), SinavTuru::OSS);
  shell::MenuKilidiAc();
  EXPECT_TRUE(W("Frame18")->isEnabled());
  EXPECT_TRUE(W("Frame20")->isEnabled());
  // OSS has Label9 switched off, so unlocking the panel must not enable its entries one by one.
  EXPECT_FALSE(W("Label9")->isEnabled());  // the type's own setting stands again
  TurTikla(1);
  EXPECT_EQ(ana->AktifTur(), SinavTuru::YGS);
}

TEST_F(AnaTesti, UnregisteredEntriesDoNothing) {
  Ac(1);
  // With a number chosen, the missing target is the only thing left that can keep an entry from
  // acting.
  Onayla("7");
  for (const char* ad : {"Image22", "Image27", "Image23", "Image25", "Label17", "Label51", "Label52", "Label21"}) {
    Tikla(ad);
    EXPECT_FALSE(ana->MenuKilitli()) << ad;
  }
  // An evaluation with no evaluator unlocks and hides the progress display at once.
  Tikla("Image26");
  EXPECT_FALSE(ana->MenuKilitli());
  EXPECT_FALSE(Gorunur("Frame5"));
  EXPECT_TRUE(dialoglar->prompts().empty());
}

// The window locks the menu before it calls a target and leaves the unlocking to the target. The
// evaluation target below unlocks and ends the progress display itself; the constants target does
// not, so the test has to unlock before its next click.
TEST_F(AnaTesti, DispatchersLockAndCallTheRegisteredTarget) {
  Ac(1);
  Tikla("Command45");
  shell::Gorevler& g = ana->GorevKaydi();
  int sabit = 0, degerlendirme = 0, liste = 0;
  bool kilitliydi = false, cerceveGorunurdu = false;
  // The targets hold references to locals of this test, while the window lives on until TearDown.
  // Nothing may trigger them after the body ends.
  g.SabitlerAc[SinavTuru::OSS] = [&] { ++sabit; kilitliydi = ana->MenuKilitli(); };
  g.Degerlendir[SinavTuru::OSS] = [&] {
    ++degerlendirme;
    // Read inside the target, so it proves that the progress frame is already up when the
    // evaluation begins.
    cerceveGorunurdu = Gorunur("Frame5");
    kilitliydi = ana->MenuKilitli();
    ana->MenuKilidiAc();
    ana->IlerlemeBitir();
  };
  g.KarneVeListelerAc[SinavTuru::LYS1] = [&] { ++liste; };
  int onay = 0;
  QString onaydaNo;
  // The hook reads the context itself: the number must be stored before the hooks run, or onaydaNo
  // would be empty.
  g.SinavNoOnaylandi.push_back([&] { ++onay; onaydaNo = ana->Baglam().SinavNoOSS; });

  Tikla("Label48");  // "Sabit" without an exam number: nothing at all
  EXPECT_EQ(sabit, 0);
  EXPECT_FALSE(ana->MenuKilitli());
  TurTikla(0);
  // Picks of the multi-exam card: number and date of each slot go with the confirmation.
  sinav::SinavBaglami& b = ana->Baglam();
  // Slots count from 1. Two are filled and the loop below checks three, along with the counter,
  // which must fall back to 0.
  b.OncekiSinavNo[1] = "3";
  b.OncekiSinavTarih[1] = "01.02.2010";
  b.OncekiSinavNo[2] = "4";
  b.OncekiSinavTarih[2] = "01.03.2010";
  b.OncekiSinavSayisi = 2;
  Onayla("7");
  Onayla("#1");  // refused: no hook, number kept
  EXPECT_EQ(onay, 1);
  EXPECT_EQ(onaydaNo, "7");
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(b.OncekiSinavNo[size_t(k)], "") << k;
    EXPECT_EQ(b.OncekiSinavTarih[size_t(k)], "") << k;
  }
  EXPECT_EQ(b.OncekiSinavSayisi, 0);
  // The same entry as the caption Label48 above, which did nothing while the number was missing.
  Tikla("Image22");
  EXPECT_EQ(sabit, 1);
  EXPECT_TRUE(kilitliydi);
  ana->MenuKilidiAc();
  Tikla("Label56");
  EXPECT_EQ(degerlendirme, 1);
  EXPECT_TRUE(cerceveGorunurdu);
  EXPECT_TRUE(kilitliydi);
  EXPECT_FALSE(Gorunur("Frame5"));
  EXPECT_FALSE(ana->MenuKilitli());

  TurTikla(3);
  Tikla("Command45");
  Tikla("Image27");  // lists need no exam number
  EXPECT_EQ(liste, 1);
  // The list target only counts, so the lock set before the call is still on.
  EXPECT_TRUE(ana->MenuKilitli());
}

TEST_F(AnaTesti, TopicEntryWithoutNumberAndOpticalReaderMessages) {
  // Code 4 is YGS, one of the types for which Label40 is enabled; under OSS the click would not
  // reach it.
  Ac(4);
  Tikla("Command45");
  Tikla("Label40");
  EXPECT_EQ(dialoglar->messages(), QStringList("Sınav no girilmedi"));
  EXPECT_FALSE(ana->MenuKilitli());
  dialoglar->clear();

  Tikla("Image21");
  EXPECT_EQ(dialoglar->messages(), QStringList("Optik Okuyucu Programı bulunamadı."));
  dialoglar->clear();
  // The reader program is looked for in the program folder under this name. A short script that
  // ends at once stands in for it.
  QFile okuyucu(klasor.file("gorvel"));
  ASSERT_TRUE(okuyucu.open(QIODevice::WriteOnly));
  okuyucu.write("#!/bin/sh\nexit 0\n");
  // Close before the click: Linux refuses to run a file that is still open for writing.
  okuyucu.close();
  // setPermissions replaces the whole set, so read and write are named again beside execute.
  okuyucu.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  Tikla("Label54");
  EXPECT_TRUE(dialoglar->messages().isEmpty());
  EXPECT_FALSE(ana->MenuKilitli());
}

TEST_F(AnaTesti, HoverHintsAndTheCloseRule) {
  Ac(1);
  Tikla("Command45");
  QTest::mouseMove(W("Image22"));
  EXPECT_EQ(W<QLabel>("staLabel")->text(), "Sabitler");
  QTest::mouseMove(W("Label48"));  // its caption keeps the hint
  EXPECT_EQ(W<QLabel>("staLabel")->text(), "Sabitler");
  // A point on the panel itself, near its corner and off the entries, clears the hint.
  QTest::mouseMove(W("Frame18"), QPoint(5, 5));
  EXPECT_EQ(W<QLabel>("staLabel")->text(), "");

  // A disabled exam menu makes the window refuse to close; the same window closes once the menu is
  // enabled again.
  ana->SinavMenusu()->setEnabled(false);
  EXPECT_FALSE(ana->close());
  ana->SinavMenusu()->setEnabled(true);
  EXPECT_TRUE(ana->close());
}

TEST_F(AnaTesti, BackgroundAndThemeSwitch) {
  Resim(klasor.file("resimoss.jpg"), Qt::white);
  Resim(klasor.file("Temalar/Kediler/resimoss.jpg"), Qt::black);
  oturum.ayarlar.TemaAdi = "Yok";
  Ac(1);
  Onayla("7");
  auto* image14 = W<QLabel>("Image14");
  // JPEG is lossy, so white and black are tested by lightness limits and not by exact colour.
  EXPECT_EQ(image14->pixmap().toImage().pixelColor(20, 15).lightness() > 200, true);
  EXPECT_EQ(image14->y(), ui::Px(2055 - 180));
  EXPECT_EQ(image14->width(), ana->centralWidget()->width());

  auto* combo15 = W<QComboBox>("Combo15");
  combo15->setCurrentIndex(combo15->findText("Kediler"));
  // setCurrentIndex() from code does not emit activated(), which Qt keeps for a choice by the
  // user, so the test emits it.
  emit combo15->activated(combo15->currentIndex());
  EXPECT_LT(image14->pixmap().toImage().pixelColor(20, 15).lightness(), 50);
  EXPECT_EQ(oturum.ayarlar.TemaAdi, "Yok");  // the window's own list never changes TemaAdi

  // A type whose picture is missing shows only its colour.
  TurTikla(1);
  EXPECT_TRUE(image14->pixmap().isNull());

  // Frame20 grows with the window; a window narrower than 10080 twips leaves it.
  ana->resize(ui::Px(16000), ui::Px(9000));
  // At 16000 twips the frame gets about 16000 - 10080 = 5920. At 9000 the difference would be
  // negative, so the earlier width stays.
  EXPECT_EQ(W("Frame20")->width(), ana->centralWidget()->width() - ui::Px(10080));
  const int genislik = W("Frame20")->width();
  ana->resize(ui::Px(9000), ui::Px(9000));
  EXPECT_EQ(W("Frame20")->width(), genislik);
}

TEST_F(AnaTesti, GeneralSettingsThemeIsTakenUpOnTheNextActivation) {
  QDir().mkpath(klasor.file("Temalar/Doga"));
  QFile f(klasor.file("Temalar/Doga/resimygs.jpg"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Not a real picture: this test only asks whether the file was copied, never what it shows.
  f.write("doga");
  f.close();
  oturum.ayarlar.TemaAdi = "Kediler";
  Ac(1);
  Tikla("Command45");
  // Plays the settings dialog, changing the theme name while the window is open.
  ana->GorevKaydi().GenSabit = [&] { oturum.ayarlar.TemaAdi = "Doga"; };
  Tikla("Label21");
  // The changed name alone copies nothing; the copy waits for the activation.
  EXPECT_FALSE(QFile::exists(klasor.file("resimygs.jpg")));
  ana->Etkinlestir();  // the dialog closed
  EXPECT_TRUE(QFile::exists(klasor.file("resimygs.jpg")));
  EXPECT_EQ(W<QComboBox>("Combo15")->currentText(), "Doga");
}

// The theme list offers the themes the program folder holds and shows the one in use; a
// settings file without a theme line (a newly seeded folder) stands for the default theme.
TEST_F(AnaTesti, TheThemeListOffersTheThemeFoldersAndShowsTheCurrentOne) {
  Resim(klasor.file("resimoss.jpg"), Qt::white);
  Resim(klasor.file("Temalar/Doga/resimoss.jpg"), Qt::black);
  Resim(klasor.file("Temalar/Kediler/resimoss.jpg"), Qt::black);
  QDir().mkpath(klasor.file("Temalar/Baska"));  // not a theme of the list
  struct Durum {
    const char* temaAdi;
    const char* gosterilen;
  };
  // An empty name shows "Doga". "Yok" is no entry of the list, so nothing is selected.
  for (const Durum& d : {Durum{"", "Doga"}, Durum{"Kediler", "Kediler"}, Durum{"Yok", ""}}) {
    oturum.ayarlar.TemaAdi = QString::fromUtf8(d.temaAdi);
    // The name is set first, because a new window picks the shown entry when it opens.
    Ac(1);
    auto* combo15 = W<QComboBox>("Combo15");
    QStringList liste;
    for (int i = 0; i < combo15->count(); ++i) liste << combo15->itemText(i);
    EXPECT_EQ(liste, (QStringList{"Doga", "Kediler"})) << d.temaAdi;
    EXPECT_EQ(combo15->currentText(), QString::fromUtf8(d.gosterilen)) << d.temaAdi;
    EXPECT_EQ(oturum.ayarlar.TemaAdi, QString::fromUtf8(d.temaAdi));  // the window's list never changes it
  }
}

}  // namespace
}  // namespace shelltest

// The topic list editor "Kod Girişi" and its picker frmKodGrid, on the seeded lists with a few
// topics of the test's own.
#include "topics/kod_girisi.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>

#include "konu_ortami.h"
#include "platform/ui/picker_grid.h"
#include "startup/duzenler.h"
#include "startup/konular_hazirla.h"

namespace topicstest {
namespace {

using testsupport::Bul;

class KodGirisiTest : public KonuOrtami {
 protected:
  void SetUp() override {
    KonuOrtami::SetUp();
    // Seeded: F, M, S, T; then ours.
    KonuEkle("KonularY", {{"1", "Sözcükte Anlam", "Türkçe"}, {"12", "Sayılar", "Matematik"}, {"13", "Kümeler", "Matematik"}});
  }
  topics::KodGirisi& Ac(const topics::KodGirisiTanimi& tanim = topics::frmKonularY()) {
    pencere = std::make_unique<topics::KodGirisi>(nullptr, Ygs(), tanim);
    pencere->show();
    return *pencere;
  }
  void T(const char* ad) { Tikla(pencere.get(), QString::fromLatin1(ad)); }
  bool G(const char* ad) { return Gorunur(pencere.get(), QString::fromLatin1(ad)); }
  QLineEdit* Kod() { return Bul<QLineEdit>(pencere.get(), "txtFields(1)"); }
  QLineEdit* Ad() { return Bul<QLineEdit>(pencere.get(), "txtFields(0)"); }
  QComboBox* Ders() { return Bul<QComboBox>(pencere.get(), "Combo1"); }
  QString Kutular() { return Kod()->text() + "|" + Ad()->text() + "|" + Ders()->currentText(); }
  // Replaces the code box's text as a user would, one key at a time.
  void KodYaz(const QString& kod) {
    Kod()->selectAll();
    QTest::keyClick(Kod(), Qt::Key_Backspace);
    QTest::keyClicks(Kod(), kod);
  }
  void AdYaz(const QString& ad) {
    Ad()->selectAll();
    QTest::keyClicks(Ad(), ad);
  }
  QStringList Liste() { return Satirlar("KonularY", {"E_GrNo", "E_GrAd", "E_Ders"}); }
  // Which of the pictures that come and go are shown: Sil Kaydet Ara Yeni and the four moves.
  QString Resimler() {
    QString s;
    for (const char* ad : {"Image10", "Image8", "Image6", "Image7", "Image2", "Image3", "Image4", "Image5"})
      s += G(ad) ? '1' : '0';
    return s;
  }

  std::unique_ptr<topics::KodGirisi> pencere;
};

TEST_F(KodGirisiTest, OpensClearedAndMovesThroughTheListWithItsMessages) {
  Ac();
  EXPECT_EQ(pencere->objectName(), "frmKonularY");
  EXPECT_EQ(pencere->windowTitle(), "Kod Girişi");
  EXPECT_EQ(Kutular(), "||");
  EXPECT_EQ(Resimler(), "00111111");

  // The view stands on the first row: Önceki says so and leaves the boxes as they are.
  T("Image3");
  EXPECT_EQ(d->messages(), QStringList{"Dosyadaki İlk Kayıt"});
  EXPECT_EQ(Kutular(), "||");
  EXPECT_EQ(Resimler(), "11001111");  // browsing: Ara and Yeni Kayıt hidden

  T("Image5");
  EXPECT_EQ(Kutular(), "13|Kümeler|Matematik");
  d->clear();
  T("Image4");
  EXPECT_EQ(d->messages(), QStringList{"Dosyadaki Son Kayıt"});
  EXPECT_EQ(Kutular(), "13|Kümeler|Matematik");
  T("Image3");
  EXPECT_EQ(Kutular(), "12|Sayılar|Matematik");
  T("Image2");
  EXPECT_EQ(Kutular(), "F|" + startup::SabitKonuAdi("Fen Diğer") + "|Fen");  // shown as stored
  T("Image4");
  EXPECT_EQ(Kutular(), "M|" + startup::SabitKonuAdi("Matematik Diğer") + "|Matematik");

  // Temizle empties the boxes and brings Ara and Yeni Kayıt back; the topic stays current.
  T("Image9");
  EXPECT_EQ(Kutular(), "||");
  EXPECT_EQ(Resimler(), "00111111");
  T("Image4");
  EXPECT_EQ(Kod()->text(), "S");
}

TEST_F(KodGirisiTest, AnEmptyListSaysSoEverywhere) {
  ASSERT_TRUE(oturum.VeriTabaniYgs->DeleteTable("KonularY").ok());
  ASSERT_TRUE(oturum.VeriTabaniYgs->AppendTable(startup::KonularDuzeni("KonularY")).ok());
  Ac();
  for (const char* resim : {"Image2", "Image3", "Image4", "Image5"}) {
    d->clear();
    T(resim);
    ASSERT_EQ(d->prompts().size(), 1u) << resim;
    EXPECT_EQ(d->prompts()[0].text, "Dosyada Kayıt Bulunmamaktadır");
    EXPECT_EQ(d->prompts()[0].icon, ui::Icon::Warning);
    T("Image9");
  }
  d->clear();
  QTest::keyClicks(Kod(), "F");  // silent
  EXPECT_TRUE(d->prompts().empty());
  T("Image6");
  EXPECT_EQ(d->messages(), QStringList{"Dosyada kayıt bulunmamaktadır"});
  EXPECT_EQ(Kutular(), "||");

  // The picker opens empty; "&Kapat" closes it.
  int satir = 0;
  ModaldaYap([&](QWidget* w) {
    EXPECT_EQ(w->objectName(), "frmKodGrid");
    satir = Bul<QTableView>(w, "grdDataGrid")->model()->rowCount();
    Bul<QPushButton>(w, "cmdClose")->click();
  });
  T("Image11");
  EXPECT_EQ(satir, 0);
}

TEST_F(KodGirisiTest, TheCodeBoxFindsTopicsAsItIsTyped) {
  Ac();
  QTest::keyClicks(Kod(), "1");
  EXPECT_EQ(Kutular(), "1|Sözcükte Anlam|Türkçe");
  EXPECT_EQ(Resimler(), "11111111");
  QTest::keyClicks(Kod(), "2");
  EXPECT_EQ(Kutular(), "12|Sayılar|Matematik");
  KodYaz("99");  // no topic has it: the boxes keep the last one found, no message
  EXPECT_EQ(Kutular(), "99|Sayılar|Matematik");
  EXPECT_TRUE(d->prompts().empty());
  KodYaz("f");   // letter case plays no part
  EXPECT_EQ(Kutular(), "F|" + startup::SabitKonuAdi("Fen Diğer") + "|Fen");

  // Ara says when nothing is found, and does nothing on an empty box.
  T("Image9");
  T("Image6");
  EXPECT_TRUE(d->prompts().empty());
  KodYaz("99");
  T("Image6");
  EXPECT_EQ(d->messages(), QStringList{"Aradığınız Kayıt Bulunamadı"});
}

TEST_F(KodGirisiTest, NewTopicsAreSavedAndNeverOverwriteTheTopicTheirCodeFinds) {
  Ac();
  const QStringList once = Liste();
  T("Image7");
  EXPECT_EQ(Resimler(), "01000000");
  EXPECT_EQ(pencere->YeniKayit(), 1);

  // A missing name or code writes nothing and keeps the mode.
  QTest::keyClicks(Kod(), "12");
  T("Image8");
  EXPECT_EQ(d->messages(), QStringList{"Eksik bilgi girişi yaptınız"});
  EXPECT_EQ(pencere->YeniKayit(), 1);
  // In new-topic mode the typed code searched nothing: the boxes are still the user's.
  EXPECT_EQ(Kutular(), "12||");

  // A code another topic has is asked about; No writes nothing and keeps the boxes.
  AdYaz("Oranlar");
  d->clear();
  d->Answer(ui::Answer::No);
  T("Image8");
  ASSERT_EQ(d->prompts().size(), 1u);
  EXPECT_EQ(d->prompts()[0].text, "12 kodu başka bir konuda da kullanılıyor. Yine de kaydedilsin mi?");
  EXPECT_EQ(Liste(), once);
  EXPECT_EQ(Kutular(), "12|Oranlar|");
  EXPECT_EQ(pencere->YeniKayit(), 1);

  // A code of its own, with a quote in it and no subject: added, subject Null.
  KodYaz("O'1");
  T("Image8");
  EXPECT_EQ(Liste(), once + QStringList{"O'1|Oranlar|~"});
  EXPECT_EQ(pencere->YeniKayit(), 0);
  EXPECT_EQ(Resimler(), "00111111");
  EXPECT_EQ(Kutular(), "O'1|Oranlar|");
  // The row written is current: Önceki goes to the row before it.
  T("Image3");
  EXPECT_EQ(Kod()->text(), "13");

  // Yes to the question saves the second row with the code, as asked.
  T("Image9");
  T("Image7");
  QTest::keyClicks(Kod(), "1");
  AdYaz("   ");  // blanks count as a name
  d->Answer(ui::Answer::Yes);
  T("Image8");
  EXPECT_EQ(Liste().last(), "1|   |~");
}

TEST_F(KodGirisiTest, ChangingAShownTopicWritesOnlyThatTopic) {
  Ac();
  QTest::keyClicks(Kod(), "1");
  ASSERT_EQ(Kutular(), "1|Sözcükte Anlam|Türkçe");
  // The name changed first, then the code set to another topic's: no search replaces the input.
  AdYaz("Anlam Bilgisi");
  KodYaz("13");
  EXPECT_EQ(Kutular(), "13|Anlam Bilgisi|Türkçe");
  d->Answer(ui::Answer::No);
  T("Image8");
  ASSERT_FALSE(d->prompts().empty());
  EXPECT_EQ(d->prompts().back().text, "13 kodu başka bir konuda da kullanılıyor. Yine de kaydedilsin mi?");
  EXPECT_TRUE(Liste().contains("1|Sözcükte Anlam|Türkçe"));
  EXPECT_TRUE(Liste().contains("13|Kümeler|Matematik"));
  d->Answer(ui::Answer::Yes);
  T("Image8");
  EXPECT_FALSE(Liste().contains("1|Sözcükte Anlam|Türkçe"));
  EXPECT_TRUE(Liste().contains("13|Anlam Bilgisi|Türkçe"));
  EXPECT_TRUE(Liste().contains("13|Kümeler|Matematik"));

  // Saving a topic under its own code asks nothing; the space bar clears the subject, and the
  // save really clears it.
  d->clear();
  KodYaz("12");
  ASSERT_EQ(Kutular(), "12|Sayılar|Matematik");
  QTest::keyClick(Ders(), Qt::Key_Space);
  EXPECT_EQ(Ders()->currentIndex(), -1);
  T("Image8");
  EXPECT_TRUE(d->prompts().empty());
  EXPECT_TRUE(Liste().contains("12|Sayılar|~"));
}

TEST_F(KodGirisiTest, DeletingMovesOnAndTheDatabaseRefusingIsSaid) {
  Ac();
  T("Image5");  // 13, the last row
  d->Answer(ui::Answer::Cancel);
  T("Image10");
  ASSERT_FALSE(d->prompts().empty());
  EXPECT_EQ(d->prompts().back().text, "Bu kayıt silinecek");
  EXPECT_EQ(Liste().size(), 7);
  d->Answer(ui::Answer::Ok);
  T("Image10");
  EXPECT_EQ(Liste().size(), 6);
  EXPECT_EQ(Kutular(), "12|Sayılar|Matematik");  // the new last row
  T("Image2");
  d->Answer(ui::Answer::Ok);
  T("Image10");
  EXPECT_EQ(Kod()->text(), "M");  // the row after the deleted one
  EXPECT_EQ(Resimler(), "11111111");

  // The list gone under the editor: a save or a delete says it failed.
  ASSERT_TRUE(oturum.VeriTabaniYgs->DeleteTable("KonularY").ok());
  d->clear();
  AdYaz("Baska");
  T("Image8");
  EXPECT_EQ(d->messages(), QStringList{"Kayıt yazılamadı."});
  d->clear();
  d->Answer(ui::Answer::Ok);
  T("Image10");
  EXPECT_EQ(d->messages(), QStringList{"Kayıt silinemedi."});
}

TEST_F(KodGirisiTest, DeletingTheOnlyTopicClearsTheBoxes) {
  ASSERT_TRUE(oturum.VeriTabaniYgs->DeleteTable("KonularY").ok());
  ASSERT_TRUE(oturum.VeriTabaniYgs->AppendTable(startup::KonularDuzeni("KonularY")).ok());
  KonuEkle("KonularY", {{"7", "Tek", "Fen"}});
  Ac();
  T("Image2");
  d->Answer(ui::Answer::Ok);
  T("Image10");
  EXPECT_TRUE(Liste().isEmpty());
  EXPECT_EQ(Kutular(), "||");
  EXPECT_EQ(Resimler(), "00111111");
}

TEST_F(KodGirisiTest, ThePickerShowsTheTwinsListOnTheCurrentTopic) {
  Ac();
  T("Image7");
  QTest::keyClicks(Kod(), "Y1");
  AdYaz("Yeni Konu");
  T("Image8");
  T("Image2");
  T("Image4");
  T("Image4");  // S, the third row
  QStringList kodlar;
  int satir = -1;
  QString baslik;
  ModaldaYap([&](QWidget* w) {
    EXPECT_EQ(w->objectName(), "frmKodGrid");
    baslik = w->windowTitle();
    auto* g = Bul<QTableView>(w, "grdDataGrid");
    satir = g->currentIndex().row();
    for (int r = 0; r < g->model()->rowCount(); ++r) kodlar << g->model()->index(r, 0).data().toString();
    EXPECT_EQ(g->model()->headerData(0, Qt::Horizontal).toString(), "Kodu");
    EXPECT_EQ(g->model()->headerData(1, Qt::Horizontal).toString(), "Karşılık");
    EXPECT_EQ(g->model()->columnCount(), 2);
    EXPECT_FALSE(g->model()->flags(g->model()->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_EQ(Bul<QPushButton>(w, "cmdClose")->text(), "&Kapat");
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);  // Esc closes
    QApplication::sendEvent(w, &esc);
  });
  T("Image11");
  EXPECT_EQ(baslik, "Tablo");
  EXPECT_EQ(kodlar, (QStringList{"F", "M", "S", "T", "1", "12", "13", "Y1"}));  // with the topic just saved
  EXPECT_EQ(satir, 2);
  EXPECT_EQ(Kod()->text(), "S");  // nothing handed back
  pencere.reset();

  // frmKonular shows Konular.
  KonuEkle("Konular", {{"50", "Sadece SBS", "Sosyal"}});
  Ac(topics::frmKonular());
  EXPECT_EQ(pencere->objectName(), "frmKonular");
  ModaldaYap([&](QWidget* w) {
    auto* g = Bul<QTableView>(w, "grdDataGrid");
    kodlar.clear();
    for (int r = 0; r < g->model()->rowCount(); ++r) kodlar << g->model()->index(r, 0).data().toString();
    w->close();
  });
  T("Image11");
  EXPECT_TRUE(kodlar.contains("I"));
  EXPECT_TRUE(kodlar.contains("50"));
  EXPECT_FALSE(kodlar.contains("Y1"));
}

TEST_F(KodGirisiTest, EscAndTheCloseBoxDropUnsavedInput) {
  const QStringList once = Liste();
  Ac();
  T("Image7");
  QTest::keyClicks(Kod(), "Z");
  AdYaz("Kaydedilmedi");
  QTest::keyClick(pencere.get(), Qt::Key_Escape);
  EXPECT_FALSE(pencere->isVisible());
  EXPECT_EQ(Kutular(), "||");
  pencere.reset();
  Ac();
  QTest::keyClicks(Kod(), "1");
  AdYaz("X");
  pencere->close();
  EXPECT_FALSE(pencere->isVisible());
  pencere.reset();
  Ac();
  T("Image7");
  QTest::keyClicks(Kod(), "Z");
  T("Image1");
  EXPECT_FALSE(pencere->isVisible());
  EXPECT_EQ(Liste(), once);
  EXPECT_TRUE(d->prompts().empty());
}

}  // namespace
}  // namespace topicstest

// The question topic entry "Konu Madde Girişi": what it stores is what the evaluations read.
#include "topics/konu_giris.h"

#include <QFocusEvent>
#include <QtTest/QTest>

#include "konu_ortami.h"
#include "startup/konu_tablolari.h"
#include "startup/konular_hazirla.h"
#include "topics/konu_gorevleri.h"

namespace topicstest {
namespace {

using testsupport::Bul;

class KonuGirisTest : public KonuOrtami {
 protected:
  void SetUp() override {
    KonuOrtami::SetUp();
    KonuEkle("KonularY", {{"2", "Paragraf", "Türkçe"},
                          {"M1", "Paragraf", "Matematik"},  // one name in two subjects
                          {"3", "çekim", "Türkçe"},
                          {"4", "  Cümle ", "Türkçe"},
                          {"5", "Isı", "Fen"}});
    // A YGS exam picked from the list: held with leading blanks.
    kabuk->baglam.SinavNoYGS = "  12";
    ASSERT_TRUE(startup::KonuYTablosuOlustur(*oturum.VeriTabaniYgs, "  12").ok());
    topics::GorevleriKaydet(*kabuk);
  }
  QWidget* Ac(bool ygs = true) {
    kabuk->MenuKilitle();  // as the shell does before it calls the entry
    (ygs ? kabuk->gorevler.KonuGirisY : kabuk->gorevler.KonuGiris)();
    ekran = kabuk->Pencere()->findChild<QWidget*>(ygs ? "KonuGirisY" : "KonuGiris");
    EXPECT_NE(ekran, nullptr);
    return ekran;
  }
  void Kapat() {
    ekran->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ekran = nullptr;
  }
  QComboBox* Kutu(int soru) { return Bul<QComboBox>(ekran, QString("Combo1(%1)").arg(soru - 1)); }
  QComboBox* Ders() { return Bul<QComboBox>(ekran, "Combo2"); }
  QComboBox* Kitapcik() { return Bul<QComboBox>(ekran, "Combo3"); }
  void Sec(int soru, const QString& ad) {
    const int i = Kutu(soru)->findText(ad);
    ASSERT_GE(i, 0) << ad.toStdString();
    Kutu(soru)->setCurrentIndex(i);
  }
  void Gir(int soru) {
    QFocusEvent olay(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(Kutu(soru), &olay);
  }
  QStringList Gosterilen(int n) {
    QStringList s;
    for (int q = 1; q <= n; ++q) s << Kutu(q)->currentText();
    return s;
  }
  QStringList Satirlar12(const QStringList& alanlar) { return Satirlar("KonuY  12", alanlar); }

  QWidget* ekran = nullptr;
};

TEST_F(KonuGirisTest, AFirstSaveWritesEveryQuestionWithItsCode) {
  Ac();
  EXPECT_EQ(ekran->windowTitle(), "Konu Madde Girişi");
  EXPECT_EQ(Ders()->currentText(), "Türkçe");
  EXPECT_EQ(Kitapcik()->currentText(), "A");
  EXPECT_EQ(Kitapcik()->count(), 5);
  EXPECT_EQ(Ders()->count(), 4);
  EXPECT_TRUE(Bul<QComboBox>(ekran, "Combo1(39)"));
  EXPECT_FALSE(ekran->findChild<QComboBox*>("Combo1(40)"));
  // Names trimmed, in the Turkish order, the catch-all topic among them.
  QStringList liste;
  for (int e = 0; e < Kutu(1)->count(); ++e) liste << Kutu(1)->itemText(e);
  EXPECT_EQ(liste, (QStringList{"Cümle", "çekim", "Paragraf", "Türkçe Diğer"}));
  EXPECT_EQ(Gosterilen(3), (QStringList{"", "", ""}));
  EXPECT_FALSE(Gorunur(ekran, "Image8"));

  Sec(1, "Paragraf");
  EXPECT_TRUE(Gorunur(ekran, "Image8"));
  Sec(2, "Türkçe Diğer");
  Sec(40, "çekim");
  Tikla(ekran, "Image8");
  EXPECT_EQ(Bul<QLabel>(ekran, "Label4")->text(), "Kaydedildi");
  EXPECT_FALSE(Gorunur(ekran, "Image8"));
  EXPECT_TRUE(d->prompts().empty());

  const QStringList satirlar = Satirlar12({"s_No", "SoruNo", "TurA", "TurB", "MatA", "SosE"});
  ASSERT_EQ(satirlar.size(), 40);
  EXPECT_EQ(satirlar[0], "12|1|2|~|~|~");
  EXPECT_EQ(satirlar[1], "12|2|T|~|~|~");   // the padded catch-all topic saves its code
  EXPECT_EQ(satirlar[2], "12|3| |~|~|~");   // no topic: one blank
  EXPECT_EQ(satirlar[39], "12|40|3|~|~|~");

  // The same name in Matematik stores Matematik's code; Türkçe keeps its own.
  Ders()->setCurrentIndex(Ders()->findText("Matematik"));
  EXPECT_EQ(Gosterilen(2), (QStringList{"", ""}));  // MatA never written
  Sec(1, "Paragraf");
  Tikla(ekran, "Image8");
  EXPECT_EQ(Satirlar12({"TurA", "MatA"})[0], "2|M1");
  EXPECT_EQ(Satirlar12({"TurA", "MatA"})[1], "T| ");
  EXPECT_EQ(Satirlar12({"s_No"}).size(), 40);

  // The panels are unlocked when the screen closes; opening it again shows what is stored.
  Kapat();
  EXPECT_FALSE(kabuk->kilitli);
  EXPECT_EQ(kabuk->kilitAcmalar, 1);
  Ac();
  EXPECT_EQ(Gosterilen(3), (QStringList{"Paragraf", "Türkçe Diğer", ""}));
  EXPECT_EQ(Kutu(40)->currentText(), "çekim");
  Kitapcik()->setCurrentIndex(1);  // B was never written: the rows' empty fields show no topic
  EXPECT_EQ(Gosterilen(3), (QStringList{"", "", ""}));
}

TEST_F(KonuGirisTest, EnteringABoxCarriesTheTopicOnlyIntoAnEmptyOne) {
  Ac();
  Sec(1, "Paragraf");
  Sec(3, "çekim");
  Gir(2);  // empty: takes the topic before it
  EXPECT_EQ(Gosterilen(3), (QStringList{"Paragraf", "Paragraf", "çekim"}));
  Gir(3);  // filled: clicking through changes nothing
  EXPECT_EQ(Kutu(3)->currentText(), "çekim");
  Gir(1);
  EXPECT_EQ(Kutu(1)->currentText(), "Paragraf");
  Gir(5);  // the box before is empty
  EXPECT_EQ(Kutu(5)->currentText(), "");
  Tikla(ekran, "Image8");
  Kapat();
  Ac();
  for (int q = 1; q <= 4; ++q) Gir(q);
  EXPECT_EQ(Gosterilen(4), (QStringList{"Paragraf", "Paragraf", "çekim", "çekim"}));  // 4 was empty
  EXPECT_EQ(Satirlar12({"TurA"}).mid(0, 4), (QStringList{"2", "2", "3", " "}));

  // The space bar clears a box; with none left the save picture goes.
  ASSERT_TRUE(Gorunur(ekran, "Image8"));
  Tikla(ekran, "Image9");  // Temizle: every box, nothing written
  Sec(2, "Cümle");
  QTest::keyClick(Kutu(2), Qt::Key_Space);
  EXPECT_EQ(Kutu(2)->currentIndex(), -1);
  EXPECT_FALSE(Gorunur(ekran, "Image8"));
  EXPECT_EQ(Satirlar12({"TurA"}).mid(0, 4), (QStringList{"2", "2", "3", " "}));
}

TEST_F(KonuGirisTest, StoredCodesThatNoListedTopicHas) {
  {
    auto v = db::Database::Open(Ygs());
    auto rs = v->OpenRecordset("KonuY  12");
    int q = 0;
    for (const char* kod : {"99", " ", "M1", "2"}) {
      ASSERT_TRUE(rs->AddNew().ok());
      rs->Set("s_No", "12");
      rs->Set("SoruNo", QString::number(++q));
      rs->Set("TurA", QString::fromLatin1(kod));
      ASSERT_TRUE(rs->Update().ok());
    }
  }
  Ac();
  // A deleted topic's code and a blank show no topic; another subject's topic keeps the box.
  EXPECT_EQ(Gosterilen(4), (QStringList{"", "", "", "Paragraf"}));
  Sec(1, "çekim");
  Sec(3, "Cümle");
  Sec(5, "Cümle");
  Kitapcik()->setCurrentIndex(2);  // C: rows 1-4 exist with C empty, 5 has no row and keeps its box
  EXPECT_EQ(Gosterilen(5), (QStringList{"", "", "", "", "Cümle"}));
  Tikla(ekran, "Image8");
  EXPECT_EQ(Satirlar12({"SoruNo", "TurA", "TurC"}).mid(0, 5),
            (QStringList{"1|99| ", "2| | ", "3|M1| ", "4|2| ", "5|~|4"}));
}

TEST_F(KonuGirisTest, AFailedSaveLeavesTheStoredCodes) {
  // A table whose TurA takes one character: the two-character code of question 2 is refused
  // after question 1 was written.
  db::TableDef t = startup::KonuYTablosuTanimi("KonuY  12");
  for (db::FieldDef& f : t.fields)
    if (f.name == "TurA") f.size = 1;
  ASSERT_TRUE(oturum.VeriTabaniYgs->DeleteTable("KonuY  12").ok());
  ASSERT_TRUE(oturum.VeriTabaniYgs->AppendTable(t).ok());
  KonuEkle("KonularY", {{"22", "Yazım", "Türkçe"}});
  Ac();
  Sec(1, "Paragraf");
  Tikla(ekran, "Image8");
  ASSERT_EQ(Satirlar12({"TurA"})[0], "2");
  Sec(1, "Türkçe Diğer");
  Sec(2, "Yazım");
  Tikla(ekran, "Image8");
  EXPECT_EQ(d->messages(), QStringList{"Konular kaydedilemedi; kayıtlı konular değiştirilmedi."});
  EXPECT_EQ(Satirlar12({"TurA"}).mid(0, 3), (QStringList{"2", " ", " "}));
  EXPECT_NE(Bul<QLabel>(ekran, "Label4")->text(), "Kaydedildi");
  EXPECT_TRUE(Gorunur(ekran, "Image8"));

  // A missing table: nothing shown, nothing written, and the save says so.
  Kapat();
  ASSERT_TRUE(oturum.VeriTabaniYgs->DeleteTable("KonuY  12").ok());
  d->clear();
  Ac();
  Sec(1, "Paragraf");
  Tikla(ekran, "Image8");
  EXPECT_EQ(d->messages(), QStringList{"Konular kaydedilemedi; kayıtlı konular değiştirilmedi."});
}

TEST_F(KonuGirisTest, TheSbsTwin) {
  kabuk->baglam.SinavNoSBS = "7";
  ASSERT_TRUE(startup::KonuTablosuOlustur(*oturum.VeriTabaniYgs, "7").ok());
  KonuEkle("Konular", {{"60", "Okuma", "Yab. Dil"}});
  Ac(false);
  EXPECT_TRUE(Bul<QComboBox>(ekran, "Combo1(29)"));
  EXPECT_FALSE(ekran->findChild<QComboBox*>("Combo1(30)"));
  EXPECT_EQ(Kitapcik()->count(), 2);
  ASSERT_EQ(Ders()->count(), 5);
  Ders()->setCurrentIndex(4);
  EXPECT_EQ(Ders()->currentText(), "Yab. Dil");
  Kitapcik()->setCurrentIndex(1);
  Sec(1, "Okuma");
  Sec(30, "Yab. Dil Diğer");
  Tikla(ekran, "Image8");
  const QStringList s = Satirlar("Konu7", {"s_No", "SoruNo", "IngB", "IngA"});
  ASSERT_EQ(s.size(), 30);
  EXPECT_EQ(s[0], "7|1|60|~");
  EXPECT_EQ(s[29], "7|30|I|~");
  Tikla(ekran, "Image1");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(kabuk->kilitli);
}

TEST_F(KonuGirisTest, TheRegistryFillsItsFourEntries) {
  const shell::Gorevler& g = kabuk->gorevler;
  EXPECT_TRUE(g.frmKonular && g.frmKonularY && g.KonuGiris && g.KonuGirisY);
  ModaldaYap([](QWidget* w) {
    EXPECT_EQ(w->objectName(), "frmKonularY");
    w->close();
  });
  g.frmKonularY();
  ModaldaYap([](QWidget* w) {
    EXPECT_EQ(w->objectName(), "frmKonular");
    w->close();
  });
  g.frmKonular();
  EXPECT_EQ(kabuk->kilitlemeler, 0);  // the editors lock nothing
}

}  // namespace
}  // namespace topicstest

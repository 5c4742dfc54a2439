// The e-mail window: what its load step opens for which exam, the message when a table is
// missing, the account boxes from ePosta.ini, and that it keeps its exam and its typed boxes.
#include "mail/e_posta.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "mail/e_posta_gorevleri.h"
#include "platform/text/codepage.h"
#include "platform/ui/scripted_dialogs.h"
#include "startup/duzenler.h"
#include "startup/klasoru_hazirla.h"
#include "startup/tablo_olustur.h"
#include "support/bul.h"
#include "support/oturum_testi.h"
#include "support/sahte_kabuk.h"

namespace mailtest {
namespace {

using sinav::SinavOgesi;
using sinav::SinavTuru;
using testsupport::Bul;

// Opens the e-mail window through the shell's registered task and checks what it loaded, showed
// and kept. SetUp builds veli.mdb and a two-row fen12, registers the mail tasks on a fake shell
// and makes SBS exam 12 the active one. Ac then runs the task and looks for the window among the
// visible top-level widgets. The tests change the shell's context, the files or the boxes before
// or after that call, and read the messages from dialoglar, which stands in for the real dialogs.
class EPostaTesti : public testsupport::OturumTesti {
 protected:
  void SetUp() override {
    OturumTesti::SetUp();
    ASSERT_TRUE(startup::VeritabaniKur(klasor.file("veli.mdb"), startup::Veritabani::Veli).ok());
    SonucTablosuKur("12", 2);
    kabuk = std::make_unique<testsupport::SahteKabuk>(oturum);
    mail::GorevleriKaydet(*kabuk);
    kabuk->aktif = SinavOgesi::SBS;
    kabuk->baglam.SinavNoSBS = QStringLiteral("12");
    kabuk->baglam.KurumSBS = QStringLiteral("Atatürk Ortaokulu");
    kabuk->baglam.Soru(SinavTuru::SBS)[QStringLiteral("SoruMat")] = QStringLiteral(" 20");
  }
  void TearDown() override {
    // Closing does not free the window until an event loop runs, so it is also deleted here,
    // before the shell it was opened through. A window that is already gone has set the QPointer
    // to null, and deleting null does nothing.
    if (pencere) pencere->close();
    delete pencere.data();
    kabuk.reset();
  }

  // fen<no> as the SBS evaluation makes it, with `ogrenci` rows.
  void SonucTablosuKur(const QString& no, int ogrenci) {
    // A failed assert leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(startup::TabloOlustur(*oturum.VeriTabaniYgs, startup::SbsSonucDuzeni("fen" + no)).ok());
    auto rs = oturum.VeriTabaniYgs->OpenRecordset("fen" + no);
    for (int i = 0; i < ogrenci; ++i)
      Ekle(rs.get(), {{"s_no", no}, {"E_DERNO", QString::number(100 + i)}});
  }
  // "e-Posta gönderimi", as the main window's entry runs it.
  mail::ePosta* Ac() {
    kabuk->gorevler.ePosta();
    // Cleared on each call, so a refused opening returns null and not the window of an earlier
    // one.
    pencere = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* e = qobject_cast<mail::ePosta*>(w); e && e->isVisible()) pencere = e;
    return pencere.data();
  }
  void IniYaz(const QStringList& satirlar) {
    // WriteOnly truncates, so a second call replaces the file. Each entry becomes one windows-1254
    // line ended by CR LF.
    QFile f(klasor.file("ePosta.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QString& s : satirlar) f.write(text::ToCp1254(s) + "\r\n");
  }
  QLineEdit* Kutu(int i) { return Bul<QLineEdit>(pencere.data(), QStringLiteral("Text1(%1)").arg(i)); }

  ui::ScopedScriptedDialogs dialoglar;
  std::unique_ptr<testsupport::SahteKabuk> kabuk;
  // Becomes null by itself when the window is deleted, which lets TearDown and the tests both
  // delete it.
  QPointer<mail::ePosta> pencere;
};

TEST_F(EPostaTesti, FenAndSbsOpenTheSameResultsTableModelessWithoutLockingTheMenus) {
  // Both menu entries lead to the SBS results, so each round expects fen12 with its two rows.
  for (SinavOgesi oge : {SinavOgesi::Fen, SinavOgesi::SBS}) {
    kabuk->aktif = oge;
    mail::ePosta* e = Ac();
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->isModal());
    EXPECT_EQ(e->windowTitle(), QStringLiteral("e-Posta gönderimi"));
    EXPECT_EQ(e->SinavTuruAdi(), QStringLiteral("SBS"));
    ASSERT_NE(e->Veri().SonucTablosu, nullptr);
    EXPECT_EQ(e->Veri().SonucTablosu->TableName(), QStringLiteral("fen12"));
    EXPECT_EQ(e->Veri().SonucTablosu->RecordCount(), 2);
    EXPECT_NE(e->Veri().SabitTablosu, nullptr);
    EXPECT_NE(e->Veri().VeliTablosu, nullptr);
    EXPECT_TRUE(dialoglar->prompts().empty());
    e->close();
    // Without this the next round would find the window of this one, because the task reuses an
    // open window.
    delete pencere.data();
  }
  // Checked after both rounds: a modeless window leaves the shell's menus usable, so neither
  // counter may move.
  EXPECT_EQ(kabuk->kilitlemeler, 0);
  EXPECT_EQ(kabuk->kilitAcmalar, 0);
}

TEST_F(EPostaTesti, WithAnotherTypeActiveItOpensEmptyOfData) {
  // The context still holds SBS number 12, so it is the active type alone that keeps the tables
  // closed.
  kabuk->aktif = SinavOgesi::OSS;
  mail::ePosta* e = Ac();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->SinavTuruAdi(), QString());
  EXPECT_EQ(e->Veri().SonucVeriTabani, nullptr);
  EXPECT_EQ(e->Veri().SonucTablosu, nullptr);
  EXPECT_EQ(e->Veri().VeliTablosu, nullptr);
}

TEST_F(EPostaTesti, AMissingTableGivesTheMessageNamingItAndNoWindow) {
  struct Durum {
    const char* ad;
    // Breaks one thing in a setup that is otherwise complete; it runs just before the window is
    // asked for.
    std::function<void()> hazirla;
    const char* eksik;  // the message's whole text when it holds no line break
  } durumlar[] = {
      {"never evaluated", [&] { kabuk->baglam.SinavNoSBS = QStringLiteral("13"); },
       "Bu sınav değerlendirilmemiş"},
      {"no exam number", [&] { kabuk->baglam.SinavNoSBS.clear(); }, "Sınav no girilmedi"},
      {"no veli.mdb", [&] { QFile::remove(klasor.file("veli.mdb")); }, "veli.mdb"},
      {"no veli table",
       [&] {
         QFile::remove(klasor.file("veli.mdb"));
         // Makes a database that exists but has no tables, so the file is found and the table veli
         // is what is missing.
         db::Database::Create(klasor.file("veli.mdb"));
       },
       "veli"},
  };
  for (const Durum& d : durumlar) {
    // Every round starts again from a good state, because the case before may have changed the
    // number, removed veli.mdb or left it without its table.
    kabuk->baglam.SinavNoSBS = QStringLiteral("12");
    QFile::remove(klasor.file("veli.mdb"));
    ASSERT_TRUE(startup::VeritabaniKur(klasor.file("veli.mdb"), startup::Veritabani::Veli).ok());
    d.hazirla();
    dialoglar->clear();
    EXPECT_EQ(Ac(), nullptr) << d.ad;
    const QString eksik = QString::fromUtf8(d.eksik);
    // A blank tells the two kinds of message apart. "Sınav no girilmedi" has blanks and is the
    // whole text, while "veli.mdb" has none and is expected as the second line under "Önemli bir
    // dosya silinmiş".
    const bool tablo = !eksik.contains(QLatin1Char(' '));
    // Comparing whole lists also proves that exactly one message came up.
    EXPECT_EQ(dialoglar->messages(),
              QStringList{tablo ? QStringLiteral("Önemli bir dosya silinmiş\n") + eksik : eksik})
        << d.ad;
  }
}

TEST_F(EPostaTesti, TheAccountBoxesComeFromEPostaIniAndThePasswordBoxStaysEmpty) {
  struct Durum {
    const char* ad;
    QStringList satirlar;  // empty: no file
    // The file's lines go to the boxes in this order and the sixth line sets Check1. Text1(1), the
    // password, has no line of its own, so index 1 is skipped.
    QStringList kutular;   // Text1(0), (2), (3), (4), (5)
    bool ssl;
  } durumlar[] = {
      {"flag 1",
       {"okul@örnek.com.tr", "smtp.örnek.com.tr", "587", "Müdürlük <okul@örnek.com.tr>", "Sınav Sonucu", "1"},
       {"okul@örnek.com.tr", "smtp.örnek.com.tr", "587", "Müdürlük <okul@örnek.com.tr>", "Sınav Sonucu"},
       true},
      {"flag with blanks", {"a", "b", "25", "d", "e", " 1 "}, {"a", "b", "25", "d", "e"}, true},
      {"flag 0", {"a", "b", "25", "d", "e", "0"}, {"a", "b", "25", "d", "e"}, false},
      {"short file", {"a", "b"}, {"a", "b", "", "", ""}, false},
      {"no file", {}, {"", "", "", "", ""}, false},
  };
  for (const Durum& d : durumlar) {
    // Removed first, or the "no file" case would read what the previous case wrote. The file has
    // to be in place before Ac, since the boxes are filled while opening.
    QFile::remove(klasor.file("ePosta.ini"));
    if (!d.satirlar.isEmpty()) IniYaz(d.satirlar);
    mail::ePosta* e = Ac();
    ASSERT_NE(e, nullptr) << d.ad;
    const int kutular[] = {0, 2, 3, 4, 5};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Kutu(kutular[i])->text(), d.kutular[i]) << d.ad << " " << kutular[i];
    EXPECT_EQ(Bul<QCheckBox>(e, "Check1")->isChecked(), d.ssl) << d.ad;
    EXPECT_EQ(Kutu(1)->text(), QString()) << d.ad;
    EXPECT_EQ(Kutu(1)->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(dialoglar->messages().isEmpty()) << d.ad;
    e->close();
    delete pencere.data();
  }
}

TEST_F(EPostaTesti, ComingBackFromTheAddressBookKeepsTypedBoxesAndEscapeEmptiesThePassword) {
  IniYaz({"okul", "smtp.okul.tr", "25", "okul@okul.tr", "Sonuç", "0"});
  mail::ePosta* e = Ac();
  ASSERT_NE(e, nullptr);
  Kutu(0)->setText(QStringLiteral("yeni kullanıcı"));
  Kutu(1)->setText(QStringLiteral("gizli"));
  Bul<QCheckBox>(e, "Check1")->setChecked(true);
  IniYaz({"dosyadaki", "x", "1", "y", "z", "0"});  // the file changes meanwhile; it is not read again

  QString veliBasligi;
  QWidget* sahibi = nullptr;
  // The click opens a modal window and returns only when that closes. The timer is therefore
  // queued beforehand: it fires inside the modal window's event loop, notes the title and owner,
  // and closes it. With no modal window the title stays empty and the checks after the click fail.
  QTimer::singleShot(0, [&] {
    if (QWidget* m = QApplication::activeModalWidget()) {
      veliBasligi = m->windowTitle();
      sahibi = m->parentWidget();
      m->close();
    }
  });
  QTest::mouseClick(Bul<QPushButton>(e, "Command3"), Qt::LeftButton);
  EXPECT_EQ(veliBasligi, QStringLiteral("Veli Bilgi Girişi"));
  EXPECT_EQ(sahibi, e);
  e->Etkinlestir();  // the user comes back from the main window as well
  EXPECT_EQ(Kutu(0)->text(), QStringLiteral("yeni kullanıcı"));
  EXPECT_EQ(Kutu(1)->text(), QStringLiteral("gizli"));
  // This box was never typed into. It still shows the server from the first file and not "x" from
  // the second, so nothing was loaded again.
  EXPECT_EQ(Kutu(2)->text(), QStringLiteral("smtp.okul.tr"));
  EXPECT_TRUE(Bul<QCheckBox>(e, "Check1")->isChecked());

  QTest::keyClick(Kutu(0), Qt::Key_Escape);
  ASSERT_FALSE(pencere.isNull());  // deleted only once the event loop runs
  EXPECT_FALSE(e->isVisible());
  // The window object is still alive at this point, so the empty box is the work of closing and
  // not of destruction.
  EXPECT_EQ(Kutu(1)->text(), QString());
  EXPECT_EQ(kabuk->etkinlesmeler, 1);
}

TEST_F(EPostaTesti, ItKeepsTheExamItWasOpenedWith) {
  // Exam 13 gets a real table with five rows, so a window that wrongly followed the shell would
  // show fen13 and 5 instead of merely failing to open a table.
  SonucTablosuKur("13", 5);
  mail::ePosta* e = Ac();
  ASSERT_NE(e, nullptr);
  kabuk->baglam.SinavNoSBS = QStringLiteral("13");
  kabuk->baglam.KurumSBS = QStringLiteral("Başka Okul");
  kabuk->baglam.Soru(SinavTuru::SBS)[QStringLiteral("SoruMat")] = QStringLiteral(" 30");
  // The entry again only brings the open window to the front.
  EXPECT_EQ(Ac(), e);
  // The window answers from the context it took when it opened; the shell's now says 13, another
  // school and 30 questions.
  EXPECT_EQ(e->Baglam().SinavNo(SinavTuru::SBS), QStringLiteral("12"));
  EXPECT_EQ(e->Baglam().KurumSBS, QStringLiteral("Atatürk Ortaokulu"));
  EXPECT_EQ(e->Baglam().Soru(SinavTuru::SBS)[QStringLiteral("SoruMat")], QStringLiteral(" 20"));
  EXPECT_EQ(e->Veri().SonucTablosu->TableName(), QStringLiteral("fen12"));
  EXPECT_EQ(e->Veri().SonucTablosu->RecordCount(), 2);
}

}  // namespace
}  // namespace mailtest

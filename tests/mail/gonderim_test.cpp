// The mailing run of the e-mail window ("&Gönder") against a local SMTP server.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>

#include "mail/e_posta.h"
#include "mail/e_posta_gorevleri.h"
#include "platform/text/codepage.h"
#include "platform/ui/scripted_dialogs.h"
#include "startup/duzenler.h"
#include "startup/klasoru_hazirla.h"
#include "startup/tablo_olustur.h"
#include "support/bul.h"
#include "support/oturum_testi.h"
#include "support/sahte_kabuk.h"
#include "support/smtp_sunucusu.h"

namespace mailtest {
namespace {

using sinav::SinavOgesi;
using testsupport::Bul;
using testsupport::SmtpSunucusu;

const QString kKullanici = QStringLiteral("okul");
// Plain ASCII and unlike any other text here, so a byte search for it in the files gives a
// definite result.
const QString kSifre = QStringLiteral("Veli.Gizli-77");
const QString kKonu = QStringLiteral("Sınav sonucunuz: Öğrenci karnesi");
const QString kNot = QStringLiteral("Değerli velimiz,\n");

// Holds three students who differ in their parent record: 00123 has a usable address, 00124 has
// one without an @, and 00125 has no record. A normal run therefore mails one parent and lists the
// other two; the numbers expected in the tests rest on this.
class GonderimTesti : public testsupport::OturumTesti {
 protected:
  void SetUp() override {
    OturumTesti::SetUp();
    ASSERT_TRUE(startup::VeritabaniKur(klasor.file("veli.mdb"), startup::Veritabani::Veli).ok());
    ASSERT_TRUE(startup::TabloOlustur(*oturum.VeriTabaniYgs, startup::SbsSonucDuzeni("fen12")).ok());
    auto rs = oturum.VeriTabaniYgs->OpenRecordset("fen12");
    // Out of order on purpose: the run walks by student number.
    for (const char* no : {"00125", "00123", "00124"})
      Ekle(rs.get(), {{"s_no", "12"}, {"E_DERNO", no}, {"E_Adi", QStringLiteral("Öğrenci ") + no}, {"E_TD", 15.0f}});
    // The name differs from KurumSBS in the shell's context, so the result file shows which of the
    // two was used.
    Ekle(oturum.TabloSabit1.get(), {{"S_NO", "12"}, {"der_adi", "Cumhuriyet Ortaokulu"}});
    auto veliDb = db::Database::Open(klasor.file("veli.mdb"));
    auto veli = veliDb->OpenRecordset("veli");
    Ekle(veli.get(), {{"Derno", "00123"}, {"Adi", "Ayşe"}, {"Soyadi", "Çelik"}, {"ePostasi", "veli@ornek.com.tr"}});
    Ekle(veli.get(), {{"Derno", "00124"}, {"Adi", "Can"}, {"Soyadi", "Er"}, {"ePostasi", "veli.ornek.com"}});
    // The recordset goes before its database, and both are released before the window opens the
    // same file.
    veli.reset();
    veliDb.reset();

    kabuk = std::make_unique<testsupport::SahteKabuk>(oturum);
    mail::GorevleriKaydet(*kabuk);
    kabuk->aktif = SinavOgesi::SBS;
    kabuk->baglam.SinavNoSBS = QStringLiteral("12");
    kabuk->baglam.KurumSBS = QStringLiteral("Eski Ad");
    kabuk->baglam.TarihSBS = QStringLiteral("15.03.2009");
  }
  void TearDown() override {
    // The window is deleted at once and not left to the event loop, and goes before the shell it
    // came from.
    if (pencere) pencere->close();
    delete pencere.data();
    kabuk.reset();
  }

  // Opens the window as the main window's entry does and fills its boxes for `sunucu`.
  mail::ePosta* Ac(const SmtpSunucusu& sunucu, bool ssl) {
    kabuk->gorevler.ePosta();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* e = qobject_cast<mail::ePosta*>(w); e && e->isVisible()) pencere = e;
    // Unlike the questions and boxes, pencere is not reset here. A test that opens a second window
    // has to delete the first, or a failed opening would return the old one.
    if (!pencere) return nullptr;
    // In the order of Text1(0) to Text1(5): user, password, server, port, sender, subject. The
    // port is the one the server is listening on, so it must already be running.
    const QString kutular[] = {kKullanici, kSifre, QStringLiteral("127.0.0.1"), QString::number(sunucu.Port()),
                               QStringLiteral("okul@ornek.com.tr"), kKonu};
    for (int i = 0; i < 6; ++i) Kutu(i)->setText(kutular[i]);
    Bul<QPlainTextEdit>(pencere.data(), QStringLiteral("Text1(6)"))->setPlainText(kNot);
    Bul<QCheckBox>(pencere.data(), QStringLiteral("Check1"))->setChecked(ssl);
    // Makes the window accept the test server's own certificate; without it the TLS runs end
    // before the login.
    pencere->GuvenilenSertifika(sunucu.Sertifika());
    return pencere.data();
  }
  QLineEdit* Kutu(int i) { return Bul<QLineEdit>(pencere.data(), QStringLiteral("Text1(%1)").arg(i)); }
  QStringList Liste() {
    QStringList l;
    auto* list1 = Bul<QListWidget>(pencere.data(), QStringLiteral("List1"));
    for (int i = 0; i < list1->count(); ++i) l << list1->item(i)->text();
    return l;
  }
  QString Durum() { return Bul<QLabel>(pencere.data(), QStringLiteral("Label2"))->text(); }
  QByteArray Dosya(const char* ad) {
    QFile f(klasor.file(ad));
    // A file that cannot be opened reads as empty, so a check that something is absent also passes
    // when the file was never written.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QStringList Sorular() {
    QStringList s;
    for (const ui::Prompt& p : dialoglar->prompts()) s << p.text;
    return s;
  }
  // Nothing the user saw, and nothing written, holds the password.
  void SifreHicbiryerdeYok() {
    for (const QString& s : Sorular()) EXPECT_FALSE(s.contains(kSifre)) << s.toStdString();
    EXPECT_FALSE(Durum().contains(kSifre));
    for (const char* ad : {"ePosta.ini", "SinavSonucu.txt", "SinavSonucu.htm"})
      EXPECT_FALSE(Dosya(ad).contains(kSifre.toLatin1())) << ad;
  }

  ui::ScopedScriptedDialogs dialoglar;
  std::unique_ptr<testsupport::SahteKabuk> kabuk;
  QPointer<mail::ePosta> pencere;
};

TEST_F(GonderimTesti, MailsTheOneUsableParentOverStartTlsAndListsTheOthers) {
  // Declared before the server that is given its path, so the folder is removed only after the
  // server is gone.
  testsupport::TempFolder yer;
  SmtpSunucusu sunucu(SmtpSunucusu::Kip::StartTls, yer.path(), kKullanici, kSifre);
  ASSERT_TRUE(sunucu.Hazir()) << sunucu.Hata().toStdString();
  ASSERT_NE(Ac(sunucu, true), nullptr);
  // Answers the single question of a run without failures, whether to go on with the counted
  // number of parents.
  dialoglar->Answer(ui::Answer::Yes);
  pencere->Command2_Click();

  EXPECT_EQ(Sorular(), QStringList({"1 veliye e-posta gönderilecek. Devam edilsin mi?"}));
  EXPECT_EQ(Liste(), QStringList({"00124", "00125"}));
  EXPECT_EQ(Durum(), QStringLiteral("Tüm mesajlar tamam. Gönderilmeyen listesini kontrol ediniz."));
  // One entry per login attempt: the user, whether the connection was encrypted, and whether the
  // login was accepted.
  EXPECT_EQ(sunucu.Girisler(), QStringList({"okul tls=1 ok=1"}));
  ASSERT_EQ(sunucu.Mesajlar().size(), 1);
  // The envelope lists the sender first and then the recipients.
  EXPECT_EQ(sunucu.Zarf(0), QStringList({"okul@ornek.com.tr", "veli@ornek.com.tr"}));

  // The result files hold 00123's result, with the institution refreshed from sabit1.
  const QString txt = text::FromCp1254(Dosya("SinavSonucu.txt"));
  EXPECT_TRUE(txt.startsWith(QStringLiteral("\r\n\r\nSayın Çelik,\r\n")));
  EXPECT_TRUE(txt.contains(QStringLiteral("\r\nCumhuriyet Ortaokulu\r\n")));
  EXPECT_TRUE(txt.contains(QStringLiteral("No                     :00123\r\n")));
  EXPECT_TRUE(txt.endsWith(QStringLiteral("---Mesaj Sonu---\r\n")));
  const QByteArray htm = Dosya("SinavSonucu.htm");
  EXPECT_TRUE(htm.startsWith("<HTML><HEAD>"));
  EXPECT_TRUE(htm.endsWith("</TABLE>   </BODY></HTML>\r\n"));
  EXPECT_TRUE(htm.contains("<B>00123</B>"));
  // The exam context of the main window is left alone.
  EXPECT_EQ(kabuk->baglam.KurumSBS, QStringLiteral("Eski Ad"));

  // The message: the note and the text as body, the text file first, the subject intact.
  const QByteArray ham = sunucu.Mesajlar()[0];
  const qsizetype bas = ham.indexOf("\r\n\r\n");
  // A long header is folded as CR LF and a blank. Turning each fold back into one blank puts the
  // whole subject on a single line before the split.
  QString basliklar = QString::fromLatin1(ham.left(bas)).replace(QStringLiteral("\r\n "), QStringLiteral(" "));
  QString konu;
  for (const QString& s : basliklar.split(QStringLiteral("\r\n")))
    if (s.startsWith(QStringLiteral("Subject: "))) konu = s.mid(9);
  // The subject is a row of encoded words such as =?utf-8?B?data?=, and cutting at the question
  // marks leaves the base64 data in section 3. The bytes of all words are joined before they are
  // read as UTF-8, so a letter split between two words still comes out whole.
  QByteArray cozulmus;
  for (const QString& k : konu.split(QLatin1Char(' ')))
    cozulmus += QByteArray::fromBase64(k.section(QLatin1Char('?'), 3, 3).toLatin1());
  EXPECT_EQ(QString::fromUtf8(cozulmus), kKonu);
  const qsizetype txtEki = ham.indexOf("name=\"SinavSonucu.txt\"");
  const qsizetype htmEki = ham.indexOf("name=\"SinavSonucu.htm\"");
  // Must hold before going on, since the position is used further down to cut out the attachment.
  ASSERT_GT(txtEki, 0);
  EXPECT_GT(htmEki, txtEki);
  // The 20 is the length of the search text: 16 characters of "quoted-printable" and two CR LF
  // pairs. The body ends before the CR LF that leads into the next boundary.
  const qsizetype govdeBasi = ham.indexOf("quoted-printable\r\n\r\n") + 20;
  QByteArray govde = ham.mid(govdeBasi, ham.indexOf("\r\n--=_", govdeBasi) - govdeBasi);
  // Soft line breaks go first; left in, the loop would take their CR LF for two hex digits.
  govde.replace("=\r\n", "");
  QByteArray duz;
  for (qsizetype i = 0; i < govde.size(); ++i) {
    if (govde[i] == '=') {
      // "=C4=9F" gives the bytes C4 and 9F, which together are ğ. Skipping 2 here and 1 in the
      // loop header passes the whole three-character group.
      duz += char(govde.mid(i + 1, 2).toInt(nullptr, 16));
      i += 2;
    } else {
      duz += govde[i];
    }
  }
  // The note's "\n" has to arrive as CR LF. The file ends with one CR LF more than the body, hence
  // the two characters taken off.
  EXPECT_EQ(QString::fromUtf8(duz).toStdString(), (QStringLiteral("Değerli velimiz,\r\n") + txt.chopped(2)).toStdString());
  const QByteArray ekBasi = ham.mid(txtEki);
  const qsizetype ekGovdesi = ekBasi.indexOf("\r\n\r\n") + 4;
  // Decoding skips the line breaks inside the base64 block. The result is compared as bytes, so
  // the attachment must keep the file's windows-1254 encoding.
  EXPECT_EQ(QByteArray::fromBase64(ekBasi.mid(ekGovdesi, ekBasi.indexOf("\r\n--=_") - ekGovdesi)),
            Dosya("SinavSonucu.txt"));

  const QStringList ini = text::FromCp1254(Dosya("ePosta.ini")).split(QStringLiteral("\r\n"));
  // Five boxes and the state of Check1, with no entry for the password. The last, empty element
  // comes from the CR LF that ends the file.
  EXPECT_EQ(ini, QStringList({kKullanici, "127.0.0.1", QString::number(sunucu.Port()), "okul@ornek.com.tr", kKonu,
                              "1", ""}));
  SifreHicbiryerdeYok();

  // A subject with a line break and a header of its own adds no header.
  dialoglar->clear();
  Kutu(5)->setText(QStringLiteral("Sonuç\r\nBcc: gizli@ornek.com"));
  dialoglar->Answer(ui::Answer::Yes);
  pencere->Command2_Click();
  ASSERT_EQ(sunucu.Mesajlar().size(), 2);
  const QByteArray ikinci = sunucu.Mesajlar()[1];
  // Looks only at the header part and only for Bcc at the start of a line; the word may still
  // occur inside the subject.
  EXPECT_FALSE(ikinci.left(ikinci.indexOf("\r\n\r\n")).contains("\r\nBcc:"));
  EXPECT_EQ(sunucu.Zarf(1), QStringList({"okul@ornek.com.tr", "veli@ornek.com.tr"}));
}

TEST_F(GonderimTesti, ABlankPasswordOrNoExamChangesNothing) {
  testsupport::TempFolder yer;
  SmtpSunucusu sunucu(SmtpSunucusu::Kip::StartTls, yer.path(), kKullanici, kSifre);
  ASSERT_TRUE(sunucu.Hazir()) << sunucu.Hata().toStdString();
  ASSERT_NE(Ac(sunucu, true), nullptr);
  // A marker entry: if it is still there afterwards, the run stopped before it emptied the list.
  Bul<QListWidget>(pencere.data(), QStringLiteral("List1"))->addItem(QStringLiteral("00999"));
  // Blanks alone count as no password.
  Kutu(1)->setText(QStringLiteral("   "));
  pencere->Command2_Click();
  EXPECT_EQ(dialoglar->messages(), QStringList({"Şifrenizi girmediniz"}));
  EXPECT_EQ(Liste(), QStringList({"00999"}));
  EXPECT_FALSE(QFile::exists(klasor.file("ePosta.ini")));
  EXPECT_TRUE(sunucu.Girisler().isEmpty());

  // A window opened with another type active.
  pencere->close();
  // Deleting clears pencere, so the next Ac can only return a newly opened window.
  delete pencere.data();
  kabuk->aktif = SinavOgesi::OSS;
  // Ac types a full set of boxes again, so the password is present and the exam is the only thing
  // lacking.
  ASSERT_NE(Ac(sunucu, true), nullptr);
  dialoglar->clear();
  pencere->Command2_Click();
  EXPECT_EQ(dialoglar->messages(), QStringList({"Gönderilecek SBS sınavı yok."}));
  EXPECT_TRUE(sunucu.Mesajlar().isEmpty());
}

TEST_F(GonderimTesti, ARefusedLoginAsksOnceWhetherToStopAndListsTheStudent) {
  testsupport::TempFolder yer;
  // The server expects a different password from the one Ac types, so every login is refused.
  SmtpSunucusu sunucu(SmtpSunucusu::Kip::StartTls, yer.path(), kKullanici, QStringLiteral("Baska.Sifre-1"));
  ASSERT_TRUE(sunucu.Hazir()) << sunucu.Hata().toStdString();
  // A second usable parent, so that a second failure follows the first.
  {
    auto veliDb = db::Database::Open(klasor.file("veli.mdb"));
    auto veli = veliDb->OpenRecordset("veli");
    Ekle(veli.get(), {{"Derno", "00125"}, {"Soyadi", "Ak"}, {"ePostasi", "ak@ornek.com.tr"}});
  }
  ASSERT_NE(Ac(sunucu, true), nullptr);
  // Yes starts the run; No, given after the first failure, lets it go on to the second parent.
  dialoglar->Answer(ui::Answer::Yes).Answer(ui::Answer::No);
  pencere->Command2_Click();
  const QStringList sorular = Sorular();
  // Two parents fail but only the first failure asks, so there is the starting question and one
  // more.
  ASSERT_EQ(sorular.size(), 2) << sorular.join(" | ").toStdString();
  EXPECT_EQ(sorular[0], QStringLiteral("2 veliye e-posta gönderilecek. Devam edilsin mi?"));
  EXPECT_TRUE(sorular[1].startsWith(QStringLiteral("Hata\n")));
  EXPECT_TRUE(sorular[1].endsWith(QStringLiteral("\nGönderim durdurulsun mu?")));
  EXPECT_EQ(Liste(), QStringList({"00123", "00124", "00125"}));
  EXPECT_EQ(Durum(), QStringLiteral("2 e-posta gönderilemedi. Gönderilmeyen listesini kontrol ediniz."));
  // Each parent costs one login attempt, which shows that the run did continue after No.
  EXPECT_EQ(sunucu.Girisler().size(), 2);
  EXPECT_TRUE(sunucu.Mesajlar().isEmpty());
  SifreHicbiryerdeYok();

  // "Evet" stops at once and lists the rest.
  dialoglar->clear();
  dialoglar->Answer(ui::Answer::Yes).Answer(ui::Answer::Yes);
  pencere->Command2_Click();
  EXPECT_EQ(Liste(), QStringList({"00123", "00124", "00125"}));
  // The server counts over both runs: two attempts before and only one now, because Yes ended the
  // run before the second parent.
  EXPECT_EQ(sunucu.Girisler().size(), 3);
  // Still 2, since the parent who was no longer tried counts as not sent.
  EXPECT_EQ(Durum(), QStringLiteral("2 e-posta gönderilemedi. Gönderilmeyen listesini kontrol ediniz."));
}

TEST_F(GonderimTesti, AnUntrustedCertificateFailsTheSend) {
  testsupport::TempFolder yer;
  SmtpSunucusu sunucu(SmtpSunucusu::Kip::StartTls, yer.path(), kKullanici, kSifre);
  ASSERT_TRUE(sunucu.Hazir()) << sunucu.Hata().toStdString();
  ASSERT_NE(Ac(sunucu, true), nullptr);
  // Undoes what Ac set, so the certificate is checked as any other server's would be.
  pencere->GuvenilenSertifika(QString());  // the system's store, which knows no test certificate
  dialoglar->Answer(ui::Answer::Yes).Answer(ui::Answer::Yes);
  pencere->Command2_Click();
  // The connection fails before the login, so the password never reaches the server.
  EXPECT_TRUE(sunucu.Girisler().isEmpty());
  EXPECT_TRUE(sunucu.Mesajlar().isEmpty());
  EXPECT_EQ(Liste(), QStringList({"00123", "00124", "00125"}));
  EXPECT_NE(Durum(), QStringLiteral("Tüm mesajlar tamam. Gönderilmeyen listesini kontrol ediniz."));
}

TEST_F(GonderimTesti, WithSslOffAServerWithoutStartTlsIsAskedAboutFirst) {
  testsupport::TempFolder yer;
  SmtpSunucusu sunucu(SmtpSunucusu::Kip::Duz, yer.path(), kKullanici, kSifre);
  ASSERT_TRUE(sunucu.Hazir()) << sunucu.Hata().toStdString();
  ASSERT_NE(Ac(sunucu, false), nullptr);
  // Yes starts the run and No refuses to send the password unencrypted.
  dialoglar->Answer(ui::Answer::Yes).Answer(ui::Answer::No);
  pencere->Command2_Click();
  EXPECT_EQ(Sorular(), QStringList({"1 veliye e-posta gönderilecek. Devam edilsin mi?",
                                    "Sunucu şifreli bağlantı sunmuyor. Şifreniz şifrelenmeden gönderilsin mi?"}));
  EXPECT_TRUE(sunucu.Girisler().isEmpty()) << "no login before the answer";
  EXPECT_TRUE(sunucu.Mesajlar().isEmpty());
  // After the refusal nobody is mailed, so 00123 is listed along with the two who had no usable
  // address.
  EXPECT_EQ(Liste(), QStringList({"00123", "00124", "00125"}));

  dialoglar->clear();
  // The question comes up again in a new run; the earlier No is not remembered, and this time it
  // is answered Yes.
  dialoglar->Answer(ui::Answer::Yes).Answer(ui::Answer::Yes);
  pencere->Command2_Click();
  // tls=0 confirms that the accepted login really went over the plain connection.
  EXPECT_EQ(sunucu.Girisler(), QStringList({"okul tls=0 ok=1"}));
  EXPECT_EQ(sunucu.Mesajlar().size(), 1);
  EXPECT_EQ(Liste(), QStringList({"00124", "00125"}));
  EXPECT_EQ(Durum(), QStringLiteral("Tüm mesajlar tamam. Gönderilmeyen listesini kontrol ediniz."));
}

}  // namespace
}  // namespace mailtest

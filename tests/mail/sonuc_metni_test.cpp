// The result text and the HTML card of one results row, the window's connection rule and which
// addresses the run mails.
#include "mail/sonuc_metni.h"

#include "mail/posta_gonder.h"
#include "startup/duzenler.h"
#include "startup/tablo_olustur.h"
#include "support/oturum_testi.h"

namespace mailtest {
namespace {

// Checks the mail functions that work without a window. SonucMetni and HtmlKarneOlustur turn the
// current row of a results table and the exam's texts into a letter and a card; BaglantiSec
// chooses the connection and AdresKullanilir judges an address. The fixture keeps one recordset
// open on fen12, and Satir adds a filled row and leaves it current, so it has to run before either
// text is made. The last two tests need neither session nor table.
class SonucMetniTesti : public testsupport::OturumTesti {
 protected:
  void SetUp() override {
    OturumTesti::SetUp();
    ASSERT_TRUE(startup::TabloOlustur(*oturum.VeriTabaniYgs, startup::SbsSonucDuzeni("fen12")).ok());
    rs = oturum.VeriTabaniYgs->OpenRecordset("fen12");
    // The blanks around the number must not reach the letter, which is expected to say "12 nolu".
    sinav.sinavNo = QStringLiteral(" 12 ");
    sinav.sinavTuruAdi = QStringLiteral("SBS");
    sinav.kurum = QStringLiteral("Atatürk Ortaokulu");
    sinav.tarih = QStringLiteral("15.03.2009");
    // The counts are texts with a leading blank, and the card shows them with that blank.
    sinav.soruFen = sinav.soruMat = sinav.soruTur = sinav.soruSos = QStringLiteral(" 20");
    sinav.soruIng = QStringLiteral(" 0");
    sinav.ogrenciSayisi = 3;
  }
  // One row with every field filled (texts "x", numbers 1) but E_TC, then `alanlar`.
  void Satir(testsupport::Alanlar alanlar) {
    ASSERT_TRUE(rs->AddNew().ok());
    for (int i = 0; i < rs->FieldCount(); ++i) {
      const db::FieldDef& f = rs->FieldAt(i);
      // Left null on purpose: the letter drops the line of an empty TC number, which makes its
      // line count one lower.
      if (f.name == QStringLiteral("E_TC")) continue;
      ASSERT_TRUE(rs->Set(i, f.type == db::FieldType::Text ? db::Value(QStringLiteral("x")) : db::Value(1)).ok());
    }
    // Written after the defaults, so a value given by the test replaces the "x" or the 1.
    for (const auto& [ad, deger] : alanlar) ASSERT_TRUE(rs->Set(QString::fromLatin1(ad), deger).ok()) << ad;
    ASSERT_TRUE(rs->Update().ok());
    // Makes the new row the current one, which is the row the text functions read.
    rs->MoveLast();
  }
  std::unique_ptr<db::Recordset> rs;
  mail::SinavMetinleri sinav;
};

TEST_F(SonucMetniTesti, TheTextHasItsLinesLabelsAndNumberForms) {
  Satir({{"s_no", "12"},
         {"E_Grno", "901"},
         {"E_TD", 15.0f},
         {"E_TY", 5.0f},
         {"E_TN", 15.0f - 5.0f / 3.0f},
         {"E_FN", 0.5f},
         {"E_MN", -2.25f},
         {"E_SD", 0.0f},
         {"DTUR", "ABCD ABCD"}});
  const QString metin = mail::SonucMetni(*rs, QStringLiteral("Yılmaz"), sinav);
  EXPECT_FALSE(metin.endsWith(QLatin1Char('\n')));
  const QStringList satirlar = metin.split(QStringLiteral("\r\n"));
  // 72 lines less the one of the empty TC number.
  ASSERT_EQ(satirlar.size(), 71);
  EXPECT_EQ(satirlar.mid(0, 12),
            QStringList({"", "", "Sayın Yılmaz,", "",
                         "Öğrencinizin 15.03.2009 tarihinde girdiği 12 nolu SBS sınavı ile ilgili bilgiler aşağıdadır.",
                         "", "Saygılarımızla", "", "Atatürk Ortaokulu", "", "", ""}));
  EXPECT_EQ(satirlar[12], QStringLiteral("Sınav No               :12"));
  EXPECT_EQ(satirlar[14], QStringLiteral("Grup                   :901"));
  EXPECT_EQ(satirlar[17], QStringLiteral("Kitapçık               :x"));
  // A text follows the colon directly, whereas a number that is not negative has a blank where its
  // sign would stand.
  EXPECT_EQ(satirlar[18], QStringLiteral("Türkçe Doğru           : 15")) << "TC line left out, the next follows";
  EXPECT_TRUE(metin.contains(QStringLiteral("\r\nTürkçe Yanlış          : 5\r\n")));
  // 15 - 5/3 is 13.3333..., shown with the seven significant digits of a float and with a point,
  // whatever the locale's comma.
  EXPECT_TRUE(metin.contains(QStringLiteral("\r\nTürkçe Net             : 13.33333\r\n")));
  EXPECT_TRUE(metin.contains(QStringLiteral("\r\nSosyal Doğru           : 0\r\n")));
  // A value below one is written without its leading zero, and the blank for the sign stays.
  EXPECT_TRUE(metin.contains(QStringLiteral("\r\nFen Net                : .5\r\n")));
  EXPECT_TRUE(metin.contains(QStringLiteral("\r\nMatematik Net          :-2.25\r\n")));
  // The label of the count above appears a second time, now with the text of DTUR and therefore
  // with no blank after the colon.
  EXPECT_TRUE(metin.contains(QStringLiteral("\r\nTürkçe Doğru           :ABCD ABCD\r\n")));
  EXPECT_TRUE(metin.contains(QStringLiteral("\r\nMatematik Derece (Grup): 1\r\n")));
  EXPECT_EQ(satirlar[68], QStringLiteral("İng Derece (Grup)      : 1"));
  EXPECT_EQ(satirlar[69], QString());
  EXPECT_EQ(satirlar[70], QStringLiteral("---Mesaj Sonu---"));
  // Labels are padded to 23 characters, so the colon stands at index 23 on each of these lines.
  // "Matematik Derece (Grup)" fills the width exactly.
  for (int i = 12; i < 69; ++i) EXPECT_EQ(satirlar[i].indexOf(QLatin1Char(':')), 23) << satirlar[i].toStdString();

  // An empty surname, and nothing of the student before.
  Satir({{"E_Adi", "Ayşe"}});
  const QString ikinci = mail::SonucMetni(*rs, QString(), sinav);
  EXPECT_TRUE(ikinci.startsWith(QStringLiteral("\r\n\r\nSayın ,\r\n")));
  // The second row has 1 in this field, so a 15 could only be left over from the first student.
  EXPECT_FALSE(ikinci.contains(QStringLiteral(": 15\r\n")));
  EXPECT_TRUE(ikinci.contains(QStringLiteral("Adı Soyadı             :Ayşe\r\n")));
}

TEST_F(SonucMetniTesti, TheCardIsOneLineWithItsFixedFrameAndNumberForms) {
  Satir({{"E_Adi", "Ali & <Veli>"},
         {"E_FN", 16.66667f},
         {"E_MN", 10.66667f},
         {"E_TN", 13.33333f},
         {"E_SN", 8.0f},
         {"E_IN", 0.0f},
         {"E_FD", 17.0f},
         {"E_TOPPUAN", 412.0f},
         {"topbas", 66.666f},
         {"E_CEVFEN", "AB C"}});
  const QString kart = mail::HtmlKarneOlustur(*rs, sinav);
  EXPECT_FALSE(kart.contains(QLatin1Char('\r')) || kart.contains(QLatin1Char('\n')));
  EXPECT_TRUE(kart.startsWith(QStringLiteral(
      "<HTML><HEAD><meta http-equiv='Content-Type' content='text/html; charset=windows-1254'>"
      "<meta http-equiv='Content-Type' content='text/html; charset=iso-1254-1' /></HEAD><BODY BGCOLOR='FFFFFF'>"
      "<TABLE ALIGN=BLEEDLEFT WIDTH=100% CELLSPACING=2 CELLPADDING=4 BORDER=1><TR VALIGN=TOP><TD> </TD>"
      "<TD COLSPAN=42><FONT SIZE=3 FACE='Arial'><B>Atatürk Ortaokulu</B></FONT></TD>")));
  EXPECT_TRUE(kart.endsWith(QStringLiteral("</TR></TABLE>   </BODY></HTML>")));
  EXPECT_EQ(kart.count(QStringLiteral("<TR VALIGN=TOP>")), 17);
  // The cell of the question counts; the cells of results and totals also carry NOWRAP, which the
  // next helper adds.
  auto sag = [](const char* v) {
    return QStringLiteral("<TD ALIGN=RIGHT COLSPAN=6><FONT SIZE=2 FACE='Arial'><B>") + QString::fromUtf8(v) +
           QStringLiteral("</B></FONT></TD>");
  };
  auto sarmasiz = [](const char* v) {
    return QStringLiteral("<TD ALIGN=RIGHT COLSPAN=6 NOWRAP><FONT SIZE=2 FACE='Arial'><B>") + QString::fromUtf8(v) +
           QStringLiteral("</B></FONT></TD>");
  };
  // The columns run Fen, Matematik, Türkçe, Sosyal, İngilizce and total. Here 4 x 20 + 0 gives 80.
  EXPECT_TRUE(kart.contains(QStringLiteral("Soru Sayısı</FONT></TD>") + sag(" 20") + sag(" 20") + sag(" 20") +
                            sag(" 20") + sag(" 0") + sag(" 80") + QStringLiteral("<TD COLSPAN=2> </TD>")));
  // Nets have two decimals and a comma, unlike the letter's point. The total is 16.66667 +
  // 10.66667 + 13.33333 + 8 + 0 = 48.66667, shown as 48,67.
  EXPECT_TRUE(kart.contains(QStringLiteral("Net</FONT></TD>") + sarmasiz("16,67") + sarmasiz("10,67") +
                            sarmasiz("13,33") + sarmasiz("8,00") + sarmasiz("0,00") + sarmasiz("48,67")));
  // Only E_FD was set, to 17; the other four counts keep the default 1, so the total is 21.
  EXPECT_TRUE(kart.contains(QStringLiteral("Doğru Sayısı</FONT></TD>") + sarmasiz(" 17") + sarmasiz(" 1") +
                            sarmasiz(" 1") + sarmasiz(" 1") + sarmasiz(" 1") + sarmasiz(" 21")));
  // The total score has three decimals where the nets have two.
  EXPECT_TRUE(kart.contains(QStringLiteral("Toplam</FONT></TD>") + sarmasiz("412,000")));
  EXPECT_TRUE(kart.contains(sarmasiz("66,67") + QStringLiteral("</TR></TABLE>")));
  EXPECT_TRUE(kart.contains(QStringLiteral("<B>Ali & <Veli></B>")));
  // The number of students comes from ogrenciSayisi, not from counting the rows of the table.
  EXPECT_TRUE(kart.contains(QStringLiteral("TOPLAM</FONT></TD><TD ALIGN=RIGHT COLSPAN=5 NOWRAP><FONT SIZE=2 FACE='Arial'><B> 3</B>")));
  EXPECT_TRUE(kart.contains(QStringLiteral("<FONT SIZE=2 FACE='Courier New'>AB C</FONT>")));
  EXPECT_TRUE(kart.contains(QStringLiteral("<TD COLSPAN=6><FONT SIZE=2 FACE='Arial'>&nbsp</FONT></TD>")));

  // A missing value empties its cell and its total; the frame stays.
  sinav.soruIng = QStringLiteral("yok");
  // Changes the row that is already current, so the card is built again from the same student with
  // one value missing.
  ASSERT_TRUE(rs->Edit().ok());
  ASSERT_TRUE(rs->Set(QStringLiteral("E_MN"), db::Value()).ok());
  ASSERT_TRUE(rs->Update().ok());
  const QString eksik = mail::HtmlKarneOlustur(*rs, sinav);
  EXPECT_EQ(eksik.count(QStringLiteral("<TR VALIGN=TOP>")), 17);
  // A question count that is not a number leaves its own cell empty, but the total still adds the
  // other four to 80. The null net behaves differently: it empties both its cell and the total of
  // the nets.
  EXPECT_TRUE(eksik.contains(sag(" 20") + sag("") + sag(" 80")));
  EXPECT_TRUE(eksik.contains(QStringLiteral("Net</FONT></TD>") + sarmasiz("16,67") + sarmasiz("") +
                             sarmasiz("13,33") + sarmasiz("8,00") + sarmasiz("0,00") + sarmasiz("")));
}

TEST(BaglantiKurali, SslAndPortChooseTheSecurity) {
  using S = smtp::Security;
  // TLS from the first byte is chosen only when the box is ticked and the port is 465 or empty;
  // every other pair here requires STARTTLS, even 465 with the box off.
  struct Durum {
    bool ssl;
    const char* port;
    S guvenlik;
    int sayi;
  } durumlar[] = {
      {true, "465", S::ImplicitTls, 465},   {true, "", S::ImplicitTls, 0},
      {true, "587", S::StartTlsRequired, 587}, {false, "465", S::StartTlsRequired, 465},
      {false, "", S::StartTlsRequired, 0},     {false, "587abc", S::StartTlsRequired, 587},
      {true, " 25", S::StartTlsRequired, 25},
  };
  for (const Durum& d : durumlar) {
    const mail::Baglanti b = mail::BaglantiSec(d.ssl, QString::fromLatin1(d.port));
    EXPECT_EQ(b.guvenlik, d.guvenlik) << d.ssl << " " << d.port;
    // The port is read from its leading digits after any blanks: "587abc" gives 587, " 25" gives
    // 25, and an empty box gives 0.
    EXPECT_EQ(b.port, d.sayi) << d.port;
  }
}

TEST(AdresKurali, OnlyOneAtWithTextOnBothSidesAndNoSeparators) {
  // No dot is asked for in the domain, so "a@b" passes.
  for (const char* iyi : {"veli@ornek.com.tr", "a@b"}) EXPECT_TRUE(mail::AdresKullanilir(QString::fromLatin1(iyi))) << iyi;
  // One box holds one address: a comma, a semicolon or a blank is refused, and so is a line break,
  // which would begin a new line in the SMTP dialogue.
  for (const char* kotu : {"", "veli.ornek.com", "@ornek.com", "veli@", "a@b@c", "veli @ornek.com",
                           "a@b.com,c@d.com", "a@b.com;c@d.com", "a@b.com\r\nRCPT TO:<x@y>"})
    EXPECT_FALSE(mail::AdresKullanilir(QString::fromLatin1(kotu))) << kotu;
}

}  // namespace
}  // namespace mailtest

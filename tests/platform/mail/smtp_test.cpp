// The SMTP sender against a local aiosmtpd server of each kind, and the message it builds.
#include "platform/mail/smtp.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>
#include <QTimeZone>
#include <functional>

#include "support/smtp_sunucusu.h"
#include "support/temp_folder.h"

namespace smtptest {
namespace {

using testsupport::SmtpSunucusu;

// The servers are started with this login and Hesap puts it into each account, so a test makes a
// login fail by changing one side only.
const QString kKullanici = QStringLiteral("ogretmen");
const QString kSifre = QStringLiteral("Gizli.Sifre-41");

// A message with the awkward cases in it: letters outside ASCII in the subject, a bare \n next to
// \r\n, a body line that starts with a dot, and an attachment with the byte FD, which is not valid
// UTF-8 and so shows whether attachment bytes pass through unchanged.
smtp::Message OrnekMesaj() {
  smtp::Message m;
  m.from = QStringLiteral("okul@ornek.com.tr");
  m.to = QStringLiteral("veli@ornek.com.tr");
  m.subject = QStringLiteral("Sınav Sonucu — Öğrenci Çağrı Şükrü İğdeli");
  m.body = QStringLiteral("Not satırı\n\r\n.nokta ile başlayan\r\nSon");
  m.attachments.push_back({QStringLiteral("SinavSonucu.txt"), "text/plain; charset=windows-1254", "Sat\xfdr 1\r\n"});
  m.attachments.push_back({QStringLiteral("SinavSonucu.htm"), "text/html; charset=windows-1254", "<HTML></HTML>\r\n"});
  return m;
}

// The headers of a message (unfolded) and its MIME parts: {headers, decoded body}.
struct Ayrik {
  // Keyed by the lower-cased name, so lookups must use lower case. A header that occurs twice
  // keeps its last value here.
  QMap<QString, QString> basliklar;
  QStringList basliklarSirali;
  struct Parca {
    QString turu;
    QByteArray icerik;
  };
  QList<Parca> parcalar;
};

// Decodes quoted-printable text independently of the code under test. For example "=C5=9F" becomes
// the two bytes of "ş", and "=" before a line end vanishes together with that line end. An "="
// with fewer than two characters after it is copied as it is.
QByteArray QpCoz(const QByteArray& q) {
  QByteArray out;
  for (qsizetype i = 0; i < q.size(); ++i) {
    // The soft line break has to be tested before the hex case, which would otherwise take the
    // \r\n for digits and add a zero byte.
    if (q[i] == '=' && q.mid(i + 1, 2) == "\r\n") {
      i += 2;
    } else if (q[i] == '=' && i + 2 < q.size()) {
      out += char(q.mid(i + 1, 2).toInt(nullptr, 16));
      i += 2;
    } else {
      out += q[i];
    }
  }
  return out;
}

// Decodes a header value made of base64 encoded words. The bytes of all words are joined before
// they are read as UTF-8, so a letter split between two words still comes out whole. Text between
// the words is dropped, and a value without encoded words is returned unchanged.
QString KelimeCoz(const QString& deger) {
  static const QRegularExpression kelime(QStringLiteral("=\\?UTF-8\\?B\\?([^?]*)\\?="));
  QByteArray out;
  auto it = kelime.globalMatch(deger);
  if (!it.hasNext()) return deger;
  while (it.hasNext()) out += QByteArray::fromBase64(it.next().captured(1).toLatin1());
  return QString::fromUtf8(out);
}

// Splits a message or one MIME part at its first blank line. Folded headers are joined first, so
// that splitting at \r\n yields one entry for each header; the name ends at the first colon, which
// leaves later colons, as in a time, in the value.
std::pair<QList<QPair<QString, QString>>, QByteArray> BaslikVeGovde(const QByteArray& ham) {
  const qsizetype bos = ham.indexOf("\r\n\r\n");
  QString basliklar = QString::fromUtf8(ham.left(bos));
  basliklar.replace(QStringLiteral("\r\n "), QStringLiteral(" "));
  QList<QPair<QString, QString>> b;
  for (const QString& s : basliklar.split(QStringLiteral("\r\n"))) {
    const qsizetype iki = s.indexOf(QLatin1Char(':'));
    b.append({s.left(iki), s.mid(iki + 1).trimmed()});
  }
  return {b, ham.mid(bos + 4)};
}

// Takes a multipart message apart: BaslikVeGovde splits off the main headers, the boundary is read
// from the content type, and each stretch between two delimiters goes through BaslikVeGovde again
// as a part of its own. Nested multiparts are not taken apart further.
Ayrik Ayir(const QByteArray& ham) {
  Ayrik a;
  const auto [basliklar, govde] = BaslikVeGovde(ham);
  for (const auto& [ad, deger] : basliklar) {
    a.basliklar.insert(ad.toLower(), deger);
    a.basliklarSirali.append(ad.toLower());
  }
  const QString tur = a.basliklar.value(QStringLiteral("content-type"));
  // From boundary="abc" this makes --abc, the form in which the delimiter stands in the body. The
  // boundary has to be quoted to be found.
  const QByteArray sinir = "--" + tur.section(QStringLiteral("boundary=\""), 1).section(QLatin1Char('"'), 0, 0).toLatin1();
  const QByteArray hepsi = govde;
  qsizetype bas = hepsi.indexOf(sinir);
  while (bas >= 0) {
    bas += sinir.size();
    // The closing delimiter is followed by two more hyphens, and no part comes after it.
    if (hepsi.mid(bas, 2) == "--") break;
    const qsizetype son = hepsi.indexOf(sinir, bas);
    // Skips the line end after the delimiter and reads up to the next one. The line end before
    // that next delimiter stays in the part; base64 decoding ignores it, but a quoted-printable
    // part ends with it.
    const QByteArray parca = hepsi.mid(bas + 2, son - bas - 2);
    const auto [pb, pg] = BaslikVeGovde(parca);
    Ayrik::Parca p;
    QString kodlama;
    for (const auto& [ad, deger] : pb) {
      if (ad.toLower() == QStringLiteral("content-type")) p.turu = deger;
      if (ad.toLower() == QStringLiteral("content-transfer-encoding")) kodlama = deger;
    }
    // Anything not marked base64 is read as quoted-printable, which leaves plain text without "="
    // unchanged.
    p.icerik = kodlama == QStringLiteral("base64") ? QByteArray::fromBase64(pg) : QpCoz(pg);
    a.parcalar.append(p);
    bas = son;
  }
  return a;
}

TEST(SmtpMesaji, HeadersBodyAndAttachmentsSurviveTheWayThrough) {
  smtp::Message m = OrnekMesaj();
  // Line breaks inside the subject must not start headers of their own: the rest has to stay
  // subject text.
  m.subject = QStringLiteral("Sonuç\r\nBcc: gizli@ornek.com\r\nX-Ek: 1");
  const QByteArray ham = smtp::BuildMime(m, QDateTime(QDate(2009, 3, 15), QTime(10, 5, 7), QTimeZone(3 * 3600)));
  // Splitting at \n leaves the \r on each line, so the limit of 78 allows 77 characters of text.
  for (const QByteArray& satir : ham.split('\n')) EXPECT_LE(satir.size(), 78) << satir.constData();
  const Ayrik a = Ayir(ham);
  EXPECT_FALSE(a.basliklar.contains(QStringLiteral("bcc")));
  EXPECT_FALSE(a.basliklar.contains(QStringLiteral("x-ek")));
  // Spaces are removed before comparing, so it does not matter whether a line break was dropped or
  // turned into a space.
  EXPECT_EQ(KelimeCoz(a.basliklar.value(QStringLiteral("subject"))).remove(QLatin1Char(' ')),
            QStringLiteral("SonuçBcc:gizli@ornek.comX-Ek:1"));
  // The offset of 3 * 3600 seconds has to appear as +0300, and the day and month names in English.
  EXPECT_EQ(a.basliklar.value(QStringLiteral("date")), QStringLiteral("Sun, 15 Mar 2009 10:05:07 +0300"));
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^<[0-9a-f.]+@ornek\\.com\\.tr>$"))
                  .match(a.basliklar.value(QStringLiteral("message-id")))
                  .hasMatch())
      << a.basliklar.value(QStringLiteral("message-id")).toStdString();
  ASSERT_EQ(a.parcalar.size(), 3);
  EXPECT_EQ(a.parcalar[0].turu, QStringLiteral("text/plain; charset=utf-8"));
  // The bare \n of the sample body has become \r\n, and the text ends with a line break the sample
  // does not have.
  EXPECT_EQ(QString::fromUtf8(a.parcalar[0].icerik),
            QStringLiteral("Not satırı\r\n\r\n.nokta ile başlayan\r\nSon\r\n"));
  EXPECT_TRUE(a.parcalar[1].turu.startsWith(QStringLiteral("text/plain; charset=windows-1254; name=\"SinavSonucu.txt\"")));
  EXPECT_EQ(a.parcalar[1].icerik, QByteArray("Sat\xfdr 1\r\n"));
  EXPECT_TRUE(a.parcalar[2].turu.startsWith(QStringLiteral("text/html")));
  EXPECT_EQ(a.parcalar[2].icerik, QByteArray("<HTML></HTML>\r\n"));
}

TEST(SmtpMesaji, QuotedPrintableKeepsLongLinesAndEdgesDecodable) {
  // 200 letters of two bytes each need 1200 characters once encoded, which forces soft line
  // breaks. The end adds a literal "=" and two trailing spaces, both of which must survive
  // decoding.
  const QByteArray uzun = QString(200, QChar(0x15F)).toUtf8() + "= son  ";
  const QByteArray q = smtp::QuotedPrintable(uzun + "\r\n." + "\r\n");
  // 76 characters, the most quoted-printable allows on a line, plus the \r that the split leaves.
  for (const QByteArray& s : q.split('\n')) EXPECT_LE(s.size(), 77);
  // Soft breaks end in \r\n too, so this also covers a dot that wrapping would move to the start
  // of a line.
  EXPECT_FALSE(q.contains("\r\n.")) << "a dot first on a line";
  EXPECT_EQ(QpCoz(q), uzun + "\r\n.\r\n");
}

class SmtpGonderimi : public ::testing::Test {
 protected:
  smtp::Account Hesap(const SmtpSunucusu& s, smtp::Security g) {
    smtp::Account h;
    h.server = QStringLiteral("127.0.0.1");
    h.port = s.Port();
    h.security = g;
    h.user = kKullanici;
    h.password = kSifre;
    h.caFile = s.Sertifika();
    return h;
  }
  testsupport::TempFolder klasor;
};

// Pairs security modes with server kinds and checks both ends: the result Send returns, and the
// login, envelope and message the server recorded. A server without STARTTLS must end the attempt
// before any login when encryption is required.
TEST_F(SmtpGonderimi, EachSecurityModeAgainstEachServer) {
  using K = SmtpSunucusu::Kip;
  using S = smtp::Security;
  struct Durum {
    const char* ad;
    K kip;
    S guvenlik;
    smtp::Failure sonuc;
    const char* giris;  // the login the server saw; "" for none
  } durumlar[] = {
      {"STARTTLS", K::StartTls, S::StartTlsRequired, smtp::Failure::None, "ogretmen tls=1 ok=1"},
      {"implicit TLS", K::OrtukTls, S::ImplicitTls, smtp::Failure::None, "ogretmen tls=1 ok=1"},
      {"no STARTTLS offered", K::Duz, S::StartTlsRequired, smtp::Failure::NoTls, ""},
      {"plain, allowed", K::Duz, S::None, smtp::Failure::None, "ogretmen tls=0 ok=1"},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    testsupport::TempFolder yer;
    SmtpSunucusu sunucu(d.kip, yer.path(), kKullanici, kSifre);
    ASSERT_TRUE(sunucu.Hazir()) << sunucu.Hata().toStdString();
    const smtp::Result r = smtp::Send(Hesap(sunucu, d.guvenlik), OrnekMesaj());
    EXPECT_EQ(r.failure, d.sonuc) << r.reason.toStdString();
    // Logins are joined with a bar, so a second login would break the match as well as a wrong
    // one.
    EXPECT_EQ(sunucu.Girisler().join(QLatin1Char('|')), QString::fromLatin1(d.giris));
    if (d.sonuc != smtp::Failure::None) {
      EXPECT_TRUE(sunucu.Mesajlar().isEmpty());
      continue;
    }
    ASSERT_EQ(sunucu.Mesajlar().size(), 1);
    // The envelope lists the sender first, then the recipient.
    EXPECT_EQ(sunucu.Zarf(0), QStringList({"okul@ornek.com.tr", "veli@ornek.com.tr"}));
    const Ayrik a = Ayir(sunucu.Mesajlar()[0]);
    EXPECT_EQ(KelimeCoz(a.basliklar.value(QStringLiteral("subject"))).remove(QStringLiteral(" ")),
              OrnekMesaj().subject.remove(QStringLiteral(" ")));
    ASSERT_EQ(a.parcalar.size(), 3);
    // The FD byte arriving unchanged shows that the attachment was not converted on the way.
    EXPECT_EQ(a.parcalar[1].icerik, QByteArray("Sat\xfdr 1\r\n"));
  }
}

TEST_F(SmtpGonderimi, RefusedLoginAndUntrustedCertificateFailWithoutThePassword) {
  SmtpSunucusu sunucu(SmtpSunucusu::Kip::StartTls, klasor.path(), kKullanici, kSifre);
  ASSERT_TRUE(sunucu.Hazir()) << sunucu.Hata().toStdString();

  smtp::Account yanlis = Hesap(sunucu, smtp::Security::StartTlsRequired);
  yanlis.password = QStringLiteral("Yanlis.Sifre-9");
  smtp::Result r = smtp::Send(yanlis, OrnekMesaj());
  EXPECT_EQ(r.failure, smtp::Failure::Login);
  EXPECT_FALSE(r.reason.isEmpty());
  // The reason is text for the user, so the password just tried must not turn up in it.
  EXPECT_FALSE(r.reason.contains(yanlis.password));
  EXPECT_EQ(sunucu.Girisler(), QStringList({"ogretmen tls=1 ok=0"}));

  // The system's store does not know the test's certificate.
  smtp::Account guvensiz = Hesap(sunucu, smtp::Security::StartTlsRequired);
  // Without a certificate file of its own the account falls back on the system's store.
  guvensiz.caFile.clear();
  r = smtp::Send(guvensiz, OrnekMesaj());
  EXPECT_EQ(r.failure, smtp::Failure::Connect) << r.reason.toStdString();
  EXPECT_FALSE(r.reason.contains(kSifre));
  // The one login counted is the refused one from above; the certificate check must fail before
  // credentials are sent.
  EXPECT_EQ(sunucu.Girisler().size(), 1) << "no login over an unverified connection";
  EXPECT_TRUE(sunucu.Mesajlar().isEmpty());

  // A server name that would change the address asked for is never contacted.
  smtp::Account bozuk = Hesap(sunucu, smtp::Security::StartTlsRequired);
  bozuk.server = QStringLiteral("127.0.0.1/x@baska");
  EXPECT_EQ(smtp::Send(bozuk, OrnekMesaj()).failure, smtp::Failure::Connect);
}

// Every failure says why in Turkish, a refusing server's own reply on a second line, and at
// once: a refused login ends the exchange when the server answers, without waiting out a timer.
TEST_F(SmtpGonderimi, EachFailureGivesItsReasonInTurkish) {
  using K = SmtpSunucusu::Kip;
  using S = smtp::Security;
  // One server of each kind serves the whole table, and all three outlive it, because the rows
  // hold references to them.
  SmtpSunucusu starttls(K::StartTls, klasor.path(), kKullanici, kSifre);
  SmtpSunucusu ortuk(K::OrtukTls, klasor.path(), kKullanici, kSifre);
  SmtpSunucusu duz(K::Duz, klasor.path(), kKullanici, kSifre);
  for (const SmtpSunucusu* s : {&starttls, &ortuk, &duz})
    ASSERT_TRUE(s->Hazir()) << s->Hata().toStdString();
  int kapaliPort = 0;  // a port nobody listens on any more
  {
    testsupport::TempFolder yer;
    SmtpSunucusu gecici(K::Duz, yer.path(), kKullanici, kSifre);
    ASSERT_TRUE(gecici.Hazir());
    // The port is noted before the inner server goes out of scope. The table below builds its
    // expected text from this number, so this block has to come first.
    kapaliPort = gecici.Port();
  }
  // 535 is the SMTP reply code for refused credentials. What follows it is the server's own
  // wording, so the cases that use this text compare only the start.
  const QString giris = QStringLiteral("Sunucu kullanıcı adını veya şifreyi kabul etmedi.\n535 ");
  struct Durum {
    const char* ad;
    // Applied to a working account from Hesap, so each case differs from a successful send by this
    // change or by the security mode alone.
    std::function<void(smtp::Account&)> degistir;
    const SmtpSunucusu& sunucu;
    S guvenlik;
    smtp::Failure sonuc;
    QString neden;  // exactly, or its start where it ends in the server's reply
    bool basi;
  } const durumlar[] = {
      {"wrong password, STARTTLS", [](smtp::Account& h) { h.password = "Yanlis.Sifre-9"; },
       starttls, S::StartTlsRequired, smtp::Failure::Login, giris, true},
      {"wrong password, implicit TLS", [](smtp::Account& h) { h.password = "Yanlis.Sifre-9"; },
       ortuk, S::ImplicitTls, smtp::Failure::Login, giris, true},
      {"unknown user, no TLS", [](smtp::Account& h) { h.user = "baskasi"; }, duz, S::None,
       smtp::Failure::Login, giris, true},
      {"certificate of an unknown issuer", [](smtp::Account& h) { h.caFile.clear(); }, starttls,
       S::StartTlsRequired, smtp::Failure::Connect,
       "Sunucunun sertifikası kabul edilmedi.\nSertifika kendinden imzalı; güvenilen bir kuruluşça "
       "verilmemiş.",
       false},
      {"certificate made out to another name", [](smtp::Account& h) { h.server = "localhost"; },
       ortuk, S::ImplicitTls, smtp::Failure::Connect,
       "Sunucunun sertifikası kabul edilmedi.\nSertifika bu sunucunun adına verilmemiş.", false},
      {"connection refused", [&](smtp::Account& h) { h.port = kapaliPort; }, duz, S::None,
       smtp::Failure::Connect,
       QStringLiteral("127.0.0.1 sunucusu %1 numaralı bağlantı noktasında bağlantıyı reddetti.")
           .arg(kapaliPort),
       false},
      // A name with an empty label, which the resolver refuses without asking the network.
      {"host not found", [](smtp::Account& h) { h.server = "sunucu..invalid"; }, duz, S::None,
       smtp::Failure::Connect, "sunucu..invalid adlı sunucu bulunamadı.", false},
      {"no STARTTLS offered", [](smtp::Account&) {}, duz, S::StartTlsRequired, smtp::Failure::NoTls,
       "Sunucu şifreli bağlantı (STARTTLS) sunmuyor.", false},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    smtp::Account h = Hesap(d.sunucu, d.guvenlik);
    d.degistir(h);
    const smtp::Result r = smtp::Send(h, OrnekMesaj());
    EXPECT_EQ(r.failure, d.sonuc) << r.reason.toStdString();
    // The expected start itself ends in a space, so a reason that stops right after the code,
    // without the server's words, fails here.
    if (d.basi)
      EXPECT_TRUE(r.reason.startsWith(d.neden) && !r.reason.endsWith(QLatin1Char(' ')))
          << r.reason.toStdString();
    else
      EXPECT_EQ(r.reason, d.neden) << r.reason.toStdString();
    // Checks the password in use for this case, the changed one where the case changed it.
    EXPECT_FALSE(r.reason.contains(h.password));
  }
  // Checked after all cases: none of the failed sends may have delivered a message to a server.
  EXPECT_TRUE(starttls.Mesajlar().isEmpty());
  EXPECT_TRUE(ortuk.Mesajlar().isEmpty());
  EXPECT_TRUE(duz.Mesajlar().isEmpty());
}

}  // namespace
}  // namespace smtptest

#pragma once
// A local SMTP server for one test: tests/support/smtp_sunucusu.py (aiosmtpd) started as a
// process, listening on 127.0.0.1 on a port of its own. The constructor makes a self-signed
// certificate for 127.0.0.1 in `klasor` (openssl), starts the server and waits for the port it
// prints; the destructor stops it (terminate, then kill after a bounded wait).
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

class SmtpSunucusu {
 public:
  enum class Kip { StartTls, OrtukTls, Duz };  // Duz: no STARTTLS offered, login in the clear

  SmtpSunucusu(Kip kip, const QString& klasor, const QString& kullanici, const QString& sifre);
  ~SmtpSunucusu();
  SmtpSunucusu(const SmtpSunucusu&) = delete;
  SmtpSunucusu& operator=(const SmtpSunucusu&) = delete;

  bool Hazir() const { return port_ > 0; }
  QString Hata() const { return hata_; }  // why it did not start
  int Port() const { return port_; }
  QString Sertifika() const;  // the certificate the server shows, as a CA file for the client

  // Login attempts in order: "<user> tls=<0|1> ok=<0|1>".
  QStringList Girisler() const;
  // Messages received, in order, as the client sent them.
  QList<QByteArray> Mesajlar() const;
  // The envelope of message `i` (from 0): MAIL FROM, then the recipients.
  QStringList Zarf(int i) const;

 private:
  QString klasor_;
  QString kayit_;
  QProcess surec_;
  int port_ = 0;
  QString hata_;
};

}  // namespace testsupport

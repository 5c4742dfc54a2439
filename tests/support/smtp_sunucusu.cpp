/*
 * Runs the Python server as a child process: certificate and key reach it as files, the port comes
 * back on standard output. Logins, messages and envelopes are read from the record folder afresh
 * on each call. A failed start throws nothing; it leaves Hazir() false.
 */
#include "support/smtp_sunucusu.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

namespace testsupport {

namespace {

QByteArray Oku(const QString& yol) {
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

SmtpSunucusu::SmtpSunucusu(Kip kip, const QString& klasor, const QString& kullanici, const QString& sifre)
    : klasor_(klasor), kayit_(QDir(klasor).filePath(QStringLiteral("smtp-kayit"))) {
  QDir().mkpath(kayit_);
  const QString sertifika = Sertifika();
  const QString anahtar = QDir(klasor_).filePath(QStringLiteral("smtp-anahtar.pem"));
  // An existing certificate is reused. A new one names the IP as subjectAltName, which TLS clients
  // match the address against, and -nodes leaves the key without a passphrase.
  if (!QFile::exists(sertifika)) {
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                   "-keyout", anahtar, "-out", sertifika, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                   "subjectAltName=IP:127.0.0.1"});
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
      hata_ = QStringLiteral("openssl: ") + QString::fromLocal8Bit(openssl.readAllStandardError());
      return;
    }
  }
  const char* kipAdi = kip == Kip::StartTls ? "starttls" : kip == Kip::OrtukTls ? "implicit" : "plain";
  QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
  ortam.insert(QStringLiteral("SMTP_TEST_PASSWORD"), sifre);
  surec_.setProcessEnvironment(ortam);
  // Keeps error output out of the stream whose first line must be the port.
  surec_.setProcessChannelMode(QProcess::SeparateChannels);
  // Debian's interpreter, where python3-aiosmtpd is installed.
  surec_.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral(SINAV_SMTP_SUNUCUSU), QString::fromLatin1(kipAdi), sertifika, anahtar, kullanici,
                kayit_});
  // The first line is the port; wait for it (or for the process to end).
  while (surec_.state() != QProcess::NotRunning && !surec_.canReadLine()) {
    // The 30 seconds apply to each wait, not to the whole start.
    if (!surec_.waitForReadyRead(30000)) break;
  }
  const QByteArray satir = surec_.readLine().trimmed();
  // "PORT 2525" gives 2525; text that is no number gives 0 and counts as a failed start.
  if (satir.startsWith("PORT ")) port_ = satir.mid(5).toInt();
  if (port_ <= 0) hata_ = QString::fromLocal8Bit(surec_.readAllStandardError());
}

SmtpSunucusu::~SmtpSunucusu() {
  if (surec_.state() == QProcess::NotRunning) return;
  surec_.terminate();
  if (!surec_.waitForFinished(5000)) {
    surec_.kill();
    surec_.waitForFinished(5000);
  }
}

QString SmtpSunucusu::Sertifika() const { return QDir(klasor_).filePath(QStringLiteral("smtp-sertifika.pem")); }

QStringList SmtpSunucusu::Girisler() const {
  return QString::fromUtf8(Oku(QDir(kayit_).filePath(QStringLiteral("logins.txt")))).split('\n', Qt::SkipEmptyParts);
}

QList<QByteArray> SmtpSunucusu::Mesajlar() const {
  QList<QByteArray> m;
  // Files count from 1 and the first gap ends the list: with 1, 2 and 4 present, two messages are
  // returned.
  for (int i = 1; QFile::exists(QDir(kayit_).filePath(QString::number(i) + ".eml")); ++i)
    m.append(Oku(QDir(kayit_).filePath(QString::number(i) + ".eml")));
  return m;
}

QStringList SmtpSunucusu::Zarf(int i) const {
  // Zarf(0) reads 1.env, the partner of Mesajlar()[0]; an absent file gives an empty list.
  return QString::fromUtf8(Oku(QDir(kayit_).filePath(QString::number(i + 1) + ".env"))).split('\n', Qt::SkipEmptyParts);
}

}  // namespace testsupport

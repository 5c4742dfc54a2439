#pragma once
// One mail over SMTP through libcurl, with a login by user name and password.
//
// Security: implicit TLS (smtps://), STARTTLS required, or none. With TLS the server's
// certificate and host name are always checked, against the system's trust store or against
// `caFile` when one is given. The exchange is watched in memory only, for the server's last reply
// and the command it answered; nothing is logged, so the password reaches no log, and no failure
// reason holds it. Time-outs: 30 s to connect and log in, 120 s for the whole mail. No retry.
//
// The message is built here (BuildMime): a text body in UTF-8, quoted-printable, then the
// attachments in their order, base64. CR and LF are taken out of every header value, so no
// field can add a header of its own.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

namespace smtp {

enum class Security { ImplicitTls, StartTlsRequired, None };

struct Account {
  QString server;
  int port = 0;  // 0: the scheme's default (25, or 465 for implicit TLS)
  Security security = Security::StartTlsRequired;
  QString user;
  QString password;  // held only in memory, for the login
  QString caFile;    // "" for the system's trust store
};

struct Attachment {
  QString fileName;
  QByteArray contentType;  // e.g. "text/plain; charset=windows-1254"
  QByteArray data;
};

struct Message {
  QString from;
  QString to;
  QString subject;
  QString body;  // line breaks of any kind go out as CR LF
  std::vector<Attachment> attachments;
};

enum class Failure {
  None,
  Connect,  // server unreachable, TLS handshake or certificate refused, time-out
  Login,    // user name or password refused
  NoTls,    // STARTTLS required, and the server offers none; nothing was sent, no login made
  Other,    // sender or recipient refused, message refused, anything else
};

struct Result {
  Failure failure = Failure::None;
  // Why, in Turkish ("Sunucu kullanıcı adını veya şifreyi kabul etmedi."); where the server
  // refused something, its own reply follows on a second line. Never the password.
  QString reason;
  bool ok() const { return failure == Failure::None; }
};

// Sends `message` through `account`. Blocks until the exchange ends.
Result Send(const Account& account, const Message& message);

// The whole message as it goes to the server, headers included; `now` gives the Date header.
QByteArray BuildMime(const Message& message, const QDateTime& now);

// Header helpers (exposed for tests): a header value without CR and LF; a subject as RFC 2047
// encoded words (UTF-8, base64) when it holds anything but printable ASCII.
QString WithoutLineBreaks(const QString& value);
QByteArray EncodeHeaderWord(const QString& value);
QByteArray QuotedPrintable(const QByteArray& utf8);

}  // namespace smtp

/*
 * Sends one mail through libcurl and turns the outcome into a failure class and a Turkish
 * sentence. Send() checks the host, builds the whole MIME text in memory, and lets libcurl pull it
 * through ReadChunk() while Watch() records the server's replies in a Trace. After the transfer,
 * Classify() and Reason() read the curl code together with that Trace, because the code alone does
 * not tell a refused recipient from a lost connection. The header and body encoders work on plain
 * values and share no state.
 */
#include "platform/mail/smtp.h"

#include <curl/curl.h>

#include <QLocale>
#include <QRandomGenerator>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

namespace smtp {

namespace {

constexpr long kConnectSeconds = 30;
constexpr long kMailSeconds = 120;
// Characters on a line without its CR LF. Base64 lines use all 76; quoted-printable lines stop at
// 75 to leave room for the "=" of a soft break.
constexpr int kLineLimit = 76;

QByteArray Crlf() { return QByteArrayLiteral("\r\n"); }

// Any of CR LF, CR and LF as CR LF.
QByteArray CrlfLines(const QString& text) {
  QString s = text;
  // Pairs are reduced first; otherwise the CR and the LF of one break would each become a break of
  // their own.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return s.toUtf8();
}

QByteArray Base64Lines(const QByteArray& data) {
  const QByteArray b = data.toBase64();
  QByteArray out;
  // 100 bytes give 136 base64 characters, so one line of 76 and one of 60. Empty data gives no
  // line at all.
  for (qsizetype i = 0; i < b.size(); i += kLineLimit) out += b.mid(i, kLineLimit) + Crlf();
  return out;
}

// Gives two hex digits for each byte, so 12 bytes make 24 characters.
QByteArray RandomHex(int bytes) {
  QByteArray r(bytes, Qt::Uninitialized);
  for (char& c : r) c = char(QRandomGenerator::global()->bounded(256));
  return r.toHex();
}

// A file name as a header parameter: printable ASCII in quotes, anything else as encoded words.
QByteArray FileNameParameter(const QString& name) {
  // Quotes are dropped because the name is itself put between quotes.
  const QString clean = WithoutLineBreaks(name).remove(QLatin1Char('"'));
  return QByteArrayLiteral("\"") + EncodeHeaderWord(clean) + QByteArrayLiteral("\"");
}

// The host part of the sender's address, for the Message-ID.
QByteArray IdDomain(const QString& from) {
  const qsizetype at = from.lastIndexOf(QLatin1Char('@'));
  QByteArray domain = at >= 0 ? from.mid(at + 1).toUtf8() : QByteArray();
  // Characters that do not belong in a host name are dropped, so "b.com>" gives "b.com" and cannot
  // close the Message-ID early. Nothing left means "localhost".
  QByteArray safe;
  for (char c : domain)
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-') safe += c;
  return safe.isEmpty() ? QByteArrayLiteral("localhost") : safe;
}

// The host is pasted into a URL, where "/", ":" or "@" would change what is addressed. Only ASCII
// letters, digits, dots and hyphens pass, which also makes the later toLatin1() lossless.
bool HostNameUsable(const QString& host) {
  if (host.isEmpty()) return false;
  for (QChar c : host)
    if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('.') && c != QLatin1Char('-')) return false;
  return true;
}

// Read position in a message that it only points to; the bytes must outlive the transfer.
struct Reader {
  const QByteArray* data;
  qsizetype offset = 0;
};

// Copies as much as fits and moves the offset on. With 100 bytes and room for 64, the calls return
// 64, 36 and then 0, which tells libcurl that the message has ended.
size_t ReadChunk(char* buffer, size_t size, size_t count, void* user) {
  auto* r = static_cast<Reader*>(user);
  const size_t left = size_t(r->data->size() - r->offset);
  const size_t n = std::min(left, size * count);
  std::memcpy(buffer, r->data->constData() + r->offset, n);
  r->offset += qsizetype(n);
  return n;
}

// What the exchange showed, in memory only: the server's last reply and the verb of the last
// command it answered. What follows a verb (the login's data) is never kept.
struct Trace {
  QByteArray command;  // "AUTH", "MAIL", "RCPT", "DATA", ...
  QByteArray reply;    // "535 5.7.8 Authentication credentials invalid", lines joined
  QByteArray pending;  // the lines of a reply still running ("250-...")

  // The last reply when it refused something (4xx or 5xx), else "".
  QString Refusal() const {
    return !reply.isEmpty() && (reply[0] == '4' || reply[0] == '5') ? QString::fromUtf8(reply)
                                                                    : QString();
  }
};

// The data has a length and no terminating zero, hence the sized copy. libcurl expects 0 as the
// return value.
int Watch(CURL*, curl_infotype type, char* data, size_t size, void* user) {
  auto* t = static_cast<Trace*>(user);
  const QByteArray text(data, qsizetype(size));
  if (type == CURLINFO_HEADER_OUT) {
    static const QList<QByteArray> verbs = {"EHLO", "HELO", "STARTTLS", "AUTH", "MAIL",
                                            "RCPT", "DATA", "RSET",     "QUIT"};
    const QByteArray verb = text.trimmed().split(' ').value(0).toUpper();
    // Text that does not start with a listed verb leaves the command as it was, so "AUTH" stands
    // while the login's own lines go out.
    if (verbs.contains(verb)) t->command = verb;
  } else if (type == CURLINFO_HEADER_IN) {
    for (const QByteArray& raw : text.split('\n')) {
      const QByteArray line = raw.trimmed();
      // Skips the empty piece after the last line feed and anything too short to hold a reply
      // code.
      if (line.size() < 3) continue;
      // "535-first" ... "535 last": the code once, then every line's text.
      const QByteArray rest = line.mid(4).trimmed();
      // The lines "250-a" and "250 b" build up as "250 a", then "250 a b".
      t->pending = t->pending.isEmpty() ? line.left(3) + (rest.isEmpty() ? "" : " " + rest)
                                        : t->pending + (rest.isEmpty() ? "" : " " + rest);
      // A hyphen after the code means that more lines follow. Only a finished reply replaces the
      // last one; an unfinished one waits in pending for the next call.
      if (line.size() == 3 || line[3] != '-') {
        t->reply = t->pending;
        t->pending.clear();
      }
    }
  }
  return 0;
}

// Why the certificate was refused: from the chain's verification result (OpenSSL's codes), or,
// for the host name, which libcurl checks itself, from its own text.
QString CertificateReason(long verify, const QByteArray& curlText) {
  // Without this, a wrong host name could arrive with a result that matches no case and get the
  // general sentence.
  if (curlText.contains("subject name")) verify = 62;
  switch (verify) {
    case 62:
    case 64:
      return QStringLiteral("Sertifika bu sunucunun adına verilmemiş.");
    case 9:
      return QStringLiteral("Sertifikanın geçerlilik süresi henüz başlamamış.");
    case 10:
      return QStringLiteral("Sertifikanın süresi dolmuş.");
    case 18:
    case 19:
      return QStringLiteral("Sertifika kendinden imzalı; güvenilen bir kuruluşça verilmemiş.");
    case 2:
    case 20:
    case 21:
      return QStringLiteral("Sertifikayı veren kuruluş güvenilenler arasında değil.");
    default:
      return QStringLiteral("Sertifika doğrulanamadı.");
  }
}

// What the user reads: a Turkish sentence, and a refusing server's own reply on a second line.
QString Reason(CURLcode code, const Trace& trace, const QString& host, int port, long osErrno,
               long verify, const QByteArray& curlText, const QString& caFile) {
  const QString refusal = trace.Refusal();
  const auto withReply = [&](const QString& s) {
    return refusal.isEmpty() ? s : s + QLatin1Char('\n') + refusal;
  };
  switch (code) {
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
      // With no 4xx or 5xx reply the server has not turned the login down, so the cause is taken
      // to be the lack of a common method.
      if (refusal.isEmpty())
        return QStringLiteral("Sunucu, bu programın kullanabileceği bir giriş yöntemi sunmuyor.");
      return withReply(QStringLiteral("Sunucu kullanıcı adını veya şifreyi kabul etmedi."));
    case CURLE_USE_SSL_FAILED:
      return QStringLiteral("Sunucu şifreli bağlantı (STARTTLS) sunmuyor.");
    case CURLE_COULDNT_RESOLVE_HOST:
      return QStringLiteral("%1 adlı sunucu bulunamadı.").arg(host);
    case CURLE_COULDNT_CONNECT:
      if (osErrno == ECONNREFUSED)
        return QStringLiteral("%1 sunucusu %2 numaralı bağlantı noktasında bağlantıyı reddetti.")
            .arg(host)
            .arg(port);
      return QStringLiteral("%1 sunucusuna ulaşılamadı.").arg(host);
    case CURLE_OPERATION_TIMEDOUT:
      // No reply at all means that not even the greeting came, as when a plain connection meets a
      // port that expects TLS.
      if (trace.reply.isEmpty())
        return QStringLiteral(
            "Sunucu zamanında yanıt vermedi. Bağlantı noktası ya da SSL seçimi "
            "sunucununkiyle uyuşmuyor olabilir.");
      return QStringLiteral("Sunucu zamanında yanıt vermedi.");
    case CURLE_PEER_FAILED_VERIFICATION:
      return QStringLiteral("Sunucunun sertifikası kabul edilmedi.") + QLatin1Char('\n') +
             CertificateReason(verify, curlText);
    case CURLE_SSL_CACERT_BADFILE:
      return QStringLiteral("Güvenilen sertifika dosyası okunamadı: %1").arg(caFile);
    case CURLE_SSL_CONNECT_ERROR:
      return QStringLiteral("Sunucuyla şifreli bağlantı kurulamadı.");
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return QStringLiteral("Sunucu adı ya da bağlantı noktası geçersiz.");
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_WEIRD_SERVER_REPLY:
      // libcurl can give these codes both for a broken connection and for a refused command. A
      // refusal in the trace decides which it was, and the last command picks the sentence: "550
      // ..." after RCPT is reported as a refused recipient.
      if (refusal.isEmpty()) return QStringLiteral("Sunucuyla bağlantı kesildi.");
      if (trace.command == "MAIL")
        return withReply(QStringLiteral("Sunucu gönderen adresini kabul etmedi."));
      if (trace.command == "RCPT")
        return withReply(QStringLiteral("Sunucu alıcı adresini kabul etmedi."));
      if (trace.command == "DATA") return withReply(QStringLiteral("Sunucu iletiyi kabul etmedi."));
      return withReply(QStringLiteral("Sunucu isteği kabul etmedi."));
    default:
      return withReply(QStringLiteral("E-posta gönderilemedi (hata kodu %1).").arg(int(code)));
  }
}

// The refusal test must precede the switch, which would file the same codes under Connect.
// CURLE_SEND_ERROR with "550 ..." after RCPT gives Other; without a refusing reply it gives
// Connect.
Failure Classify(CURLcode code, const Trace& trace) {
  // A refused sender, recipient or message: the connection and the login were good.
  if ((code == CURLE_SEND_ERROR || code == CURLE_RECV_ERROR || code == CURLE_WEIRD_SERVER_REPLY) &&
      !trace.Refusal().isEmpty() &&
      (trace.command == "MAIL" || trace.command == "RCPT" || trace.command == "DATA"))
    return Failure::Other;
  switch (code) {
    case CURLE_OK:
      return Failure::None;
    case CURLE_USE_SSL_FAILED:
      return Failure::NoTls;
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
      return Failure::Login;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_WEIRD_SERVER_REPLY:
      return Failure::Connect;
    default:
      return Failure::Other;
  }
}

// libcurl's global set-up runs once per process; threads that arrive meanwhile wait in call_once
// until it is done.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

// The breaks are removed and not replaced, so the text on both sides joins up: "a", CR LF, "b"
// becomes "ab".
QString WithoutLineBreaks(const QString& value) {
  QString s = value;
  s.remove(QLatin1Char('\r'));
  s.remove(QLatin1Char('\n'));
  return s;
}

QByteArray EncodeHeaderWord(const QString& value) {
  bool plain = true;
  for (QChar c : value)
    if (c.unicode() < 0x20 || c.unicode() > 0x7E) plain = false;
  // Plain text that contains "=?" is encoded as well, since a mail reader could take it for an
  // encoded word.
  if (plain && !value.contains(QStringLiteral("=?"))) return value.toLatin1();
  // Encoded words of at most 75 characters, never splitting a character's UTF-8 bytes.
  constexpr int kChunkBytes = 45;  // 45 bytes -> 60 base64 characters + 12 of the frame
  QByteArray out;
  QByteArray chunk;
  auto flush = [&] {
    if (chunk.isEmpty()) return;
    // A line break and a space fold the header between two words; readers drop that gap when they
    // join adjacent encoded words.
    if (!out.isEmpty()) out += Crlf() + ' ';
    out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
    chunk.clear();
  };
  for (qsizetype i = 0; i < value.size(); ++i) {
    // A surrogate pair is taken as one character, because half of it has no valid UTF-8 form.
    qsizetype n = value.at(i).isHighSurrogate() && i + 1 < value.size() ? 2 : 1;
    const QByteArray bytes = value.mid(i, n).toUtf8();
    i += n - 1;
    // Flushing before the limit is passed keeps characters whole. With two-byte letters 22 fit in
    // 44 bytes, and the 23rd starts a new word.
    if (chunk.size() + bytes.size() > kChunkBytes) flush();
    chunk += bytes;
  }
  flush();
  return out;
}

// Encodes line by line: line breaks in the input stay as CR LF, and long lines are split by soft
// breaks that the reader removes again.
QByteArray QuotedPrintable(const QByteArray& utf8) {
  QByteArray out;
  const QList<QByteArray> lines = utf8.split('\n');
  for (qsizetype li = 0; li < lines.size(); ++li) {
    QByteArray line = lines[li];
    // The last piece of the split has no line feed after it, so it gets no break and keeps a CR at
    // its end as data.
    const bool hard = li + 1 < lines.size();
    if (hard && line.endsWith('\r')) line.chop(1);
    QByteArray current;
    for (qsizetype i = 0; i < line.size(); ++i) {
      const auto c = static_cast<unsigned char>(line[i]);
      // A space or tab at the end of a line is encoded, as mail systems may strip it there;
      // elsewhere it stays literal.
      const bool last = i + 1 == line.size();
      QByteArray piece;
      // A dot first on a line is encoded too, so no line of the body can end the data.
      const bool literal = (c >= 33 && c <= 126 && c != '=' && !(c == '.' && current.isEmpty())) ||
                           ((c == ' ' || c == '\t') && !last);
      if (literal) piece = QByteArray(1, char(c));
      else piece = "=" + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
      // The piece is measured whole, so an escape such as "=3D" is never cut. At 74 characters a
      // three-character piece would make 77, so the line is closed with "=" first.
      if (current.size() + piece.size() > kLineLimit - 1) {
        out += current + "=" + Crlf();
        current.clear();
        // This dot was judged literal while the line still held text; the soft break has just made
        // it the first character.
        if (piece == ".") piece = "=2E";
      }
      current += piece;
    }
    out += current;
    if (hard) out += Crlf();
  }
  return out;
}

QByteArray BuildMime(const Message& message, const QDateTime& now) {
  // "=_" cannot occur in the encoded parts: quoted-printable follows "=" with hex digits or a line
  // break, and base64 has no underscore. So the boundary cannot turn up inside the content.
  const QByteArray boundary = "=_sinav_" + RandomHex(12);
  // Minutes from UTC, with the sign written separately: 180 gives "+0300" and -210 gives "-0330".
  // The C locale below keeps day and month names in English, as mail headers require.
  const int offset = now.offsetFromUtc() / 60;
  const QString dateHeader = QLocale::c().toString(now, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")) +
                             QString::asprintf("%c%02d%02d", offset < 0 ? '-' : '+', std::abs(offset) / 60,
                                               std::abs(offset) % 60);
  QByteArray m;
  m += "Date: " + dateHeader.toLatin1() + Crlf();
  m += "From: " + WithoutLineBreaks(message.from).toUtf8() + Crlf();
  m += "To: " + WithoutLineBreaks(message.to).toUtf8() + Crlf();
  // Line breaks must go before encoding, because the encoder adds folding breaks of its own that
  // have to stay.
  m += "Subject: " + EncodeHeaderWord(WithoutLineBreaks(message.subject)) + Crlf();
  m += "Message-ID: <" + QByteArray::number(now.toSecsSinceEpoch()) + "." + RandomHex(8) + "@" +
       IdDomain(message.from) + ">" + Crlf();
  m += "MIME-Version: 1.0" + Crlf();
  m += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"" + Crlf();
  // The empty line ends the headers; each part below needs one as well.
  m += Crlf();
  m += "--" + boundary + Crlf();
  m += "Content-Type: text/plain; charset=utf-8" + Crlf();
  m += "Content-Transfer-Encoding: quoted-printable" + Crlf();
  m += Crlf();
  // The CR LF added after the body belongs to the boundary line that follows it.
  m += QuotedPrintable(CrlfLines(message.body)) + Crlf();
  for (const Attachment& a : message.attachments) {
    const QByteArray name = FileNameParameter(a.fileName);
    m += "--" + boundary + Crlf();
    m += "Content-Type: " + a.contentType + "; name=" + name + Crlf();
    m += "Content-Transfer-Encoding: base64" + Crlf();
    m += "Content-Disposition: attachment; filename=" + name + Crlf();
    m += Crlf();
    m += Base64Lines(a.data);
  }
  // The two closing hyphens mark the end of the last part. With no attachments this directly
  // follows the text body.
  m += "--" + boundary + "--" + Crlf();
  return m;
}

// Failures before the transfer return early with their own reason; after it the result comes from
// the curl code and the trace.
Result Send(const Account& account, const Message& message) {
  GlobalInit();
  Result result;
  const QString host = account.server.trimmed();
  if (!HostNameUsable(host)) {
    result.failure = Failure::Connect;
    result.reason = QStringLiteral("Sunucu adı geçersiz: %1").arg(host);
    return result;
  }
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) {
    result.failure = Failure::Other;
    result.reason = QStringLiteral("E-posta gönderimi başlatılamadı.");
    return result;
  }
  CURL* c = curl.get();
  QByteArray url = account.security == Security::ImplicitTls ? "smtps://" : "smtp://";
  url += host.toLatin1();
  // Without a port libcurl takes the scheme's default, which the fallback further down names in
  // the failure text.
  if (account.port > 0) url += ":" + QByteArray::number(account.port);
  const QByteArray user = account.user.toUtf8();
  QByteArray password = account.password.toUtf8();
  const QByteArray from = "<" + WithoutLineBreaks(message.from).toUtf8() + ">";
  const QByteArray to = "<" + WithoutLineBreaks(message.to).toUtf8() + ">";
  const QByteArray caFile = account.caFile.toLocal8Bit();
  const QByteArray mime = BuildMime(message, QDateTime::currentDateTime());
  // libcurl keeps only the pointer to this list, so it must live until the transfer is over. The
  // same goes for the reader, the trace and the error buffer.
  std::unique_ptr<curl_slist, ListDeleter> recipients(curl_slist_append(nullptr, to.constData()));
  Reader reader{&mime};
  Trace trace;
  char errors[CURL_ERROR_SIZE] = {};  // libcurl's own English text, read only to tell causes apart

  curl_easy_setopt(c, CURLOPT_URL, url.constData());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  // CURLUSESSL_ALL makes the transfer fail when STARTTLS is not offered, instead of going on in
  // clear text. The option is read as a long through variable arguments, hence the cast.
  curl_easy_setopt(c, CURLOPT_USE_SSL, long(account.security == Security::None ? CURLUSESSL_NONE : CURLUSESSL_ALL));
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 demands that the certificate match the host name.
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caFile.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
  curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
  curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
  curl_easy_setopt(c, CURLOPT_READFUNCTION, &ReadChunk);
  curl_easy_setopt(c, CURLOPT_READDATA, &reader);
  // Upload mode makes libcurl send a mail, with its text taken from ReadChunk().
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, kMailSeconds);
  // The trace goes to Watch alone, which keeps the replies and no login data; nothing is printed.
  curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &Watch);
  curl_easy_setopt(c, CURLOPT_DEBUGDATA, &trace);
  // libcurl calls the debug function only in verbose mode; without it the trace would stay empty
  // and refusals could not be recognised.
  curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errors);

  const CURLcode code = curl_easy_perform(c);
  long osErrno = 0;
  long verify = 0;
  curl_easy_getinfo(c, CURLINFO_OS_ERRNO, &osErrno);
  curl_easy_getinfo(c, CURLINFO_SSL_VERIFYRESULT, &verify);
  // The details above must be fetched before the handle goes. Cleaning up may still call Watch(),
  // so it happens while the trace exists.
  curl.reset();
  result.failure = Classify(code, trace);
  if (!result.ok()) {
    // Used only in the text for the user: port 0 is shown as 465 with implicit TLS and as 25
    // otherwise.
    const int port = account.port > 0                            ? account.port
                     : account.security == Security::ImplicitTls ? 465
                                                                 : 25;
    QString reason =
        Reason(code, trace, host, port, osErrno, verify, QByteArray(errors), account.caFile);
    // A server may echo what it was sent; the password never leaves in a reason.
    if (!account.password.isEmpty()) reason.replace(account.password, QStringLiteral("***"));
    result.reason = reason;
  }
  // Overwrites the UTF-8 copy made for the login; the caller's account is left as it is.
  password.fill('\0');
  return result;
}

}  // namespace smtp

#pragma once
// PostaGonder: one student's mail to one parent through the account of the e-mail window, with
// the two result files attached as they were written (text first, then the HTML card).
#include <QByteArray>
#include <QString>

#include "platform/mail/smtp.h"

namespace mail {

inline constexpr char kSonucTxt[] = "SinavSonucu.txt";
inline constexpr char kSonucHtm[] = "SinavSonucu.htm";

// The window's rule: with "SSL Kullanılsın" on, implicit TLS on port 465 or the default, STARTTLS
// required on any other port; with it off, STARTTLS required too (the run may go without TLS
// only when the user allows it). The port is the port box's leading number, 0 for the default.
struct Baglanti {
  smtp::Security guvenlik = smtp::Security::StartTlsRequired;
  int port = 0;
};
Baglanti BaglantiSec(bool ssl, const QString& portKutusu);

// A parent's address the run mails: exactly one "@" with text on both sides, and no blank,
// comma or semicolon.
bool AdresKullanilir(const QString& adres);

struct Gonderilecek {
  QString adres;
  QString govde;           // the note followed directly by the result text
  QByteArray sonucTxt;     // the bytes written to SinavSonucu.txt
  QByteArray sonucHtm;     // the bytes written to SinavSonucu.htm
};

// Sends one mail; `hesap` holds server, port, security, login and password, `gonderen` and
// `konu` the sender address and subject boxes.
smtp::Result PostaGonder(const smtp::Account& hesap, const QString& gonderen, const QString& konu,
                         const Gonderilecek& posta);

}  // namespace mail

/*
 * Turns the window's settings and one prepared mail into a single smtp::Send call. BaglantiSec
 * derives port and TLS mode, AdresKullanilir tests an address, and PostaGonder only assembles the
 * message: it checks nothing itself, so the address has to be tested before it is called.
 */
#include "mail/posta_gonder.h"

#include "platform/text/basic.h"

namespace mail {

Baglanti BaglantiSec(bool ssl, const QString& portKutusu) {
  const double v = text::Val(portKutusu);
  Baglanti b;
  // Beyond any port: passed on, so that the sender reports it instead of mailing elsewhere.
  b.port = v >= 1 ? int(std::min(v, 1e6)) : 0;
  // With ssl on, port 587 keeps the struct's default, StartTlsRequired; 0 or 465 switches to
  // implicit TLS.
  if (ssl && (b.port == 0 || b.port == 465)) b.guvenlik = smtp::Security::ImplicitTls;
  return b;
}

bool AdresKullanilir(const QString& adres) {
  if (adres.count(QLatin1Char('@')) != 1) return false;
  const qsizetype at = adres.indexOf(QLatin1Char('@'));
  if (at == 0 || at == adres.size() - 1) return false;
  for (QChar c : adres)
    if (c.isSpace() || c == QLatin1Char(',') || c == QLatin1Char(';')) return false;
  return true;
}

smtp::Result PostaGonder(const smtp::Account& hesap, const QString& gonderen, const QString& konu,
                         const Gonderilecek& posta) {
  smtp::Message m;
  m.from = gonderen;
  m.to = posta.adres;
  m.subject = konu;
  m.body = posta.govde;
  m.attachments.push_back({QString::fromLatin1(kSonucTxt), "text/plain; charset=windows-1254", posta.sonucTxt});
  m.attachments.push_back({QString::fromLatin1(kSonucHtm), "text/html; charset=windows-1254", posta.sonucHtm});
  return smtp::Send(hesap, m);
}

}  // namespace mail

/*
 * Converts sinav.ini between code page 1254 bytes and a list of lines, and cuts values out of
 * single lines. Reading decodes the whole file before splitting it; writing joins the lines in
 * memory and replaces the file in one go. The two string helpers touch no file.
 */
#include "startup/sinav_ini.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "platform/text/codepage.h"

namespace startup {

QStringList SatirlaraBol(const QString& metin) {
  QStringList satirlar;
  QString satir;
  bool bekleyen = false;
  for (qsizetype i = 0; i < metin.size(); ++i) {
    const QChar c = metin.at(i);
    if (c == QChar('\r')) {
      satirlar << satir;
      satir.clear();
      bekleyen = false;
      // The LF of a CR LF pair is skipped, so "a\r\nb" gives two lines; an LF without a CR before
      // it stays in the text.
      if (i + 1 < metin.size() && metin.at(i + 1) == QChar('\n')) ++i;
    } else {
      satir += c;
      bekleyen = true;
    }
  }
  if (bekleyen) satirlar << satir;
  return satirlar;
}

std::optional<QStringList> SinavIniSatirlari(const QString& yol) {
  QFile dosya(yol);
  if (!dosya.open(QIODevice::ReadOnly)) return std::nullopt;
  return SatirlaraBol(text::FromCp1254(dosya.readAll()));
}

db::Status SinavIniSatirlariYaz(const QString& yol, const QStringList& satirlar) {
  QByteArray icerik;
  for (const QString& satir : satirlar) icerik += text::ToCp1254(satir) + "\r\n";
  const db::Status yazilamadi = db::Status::Error(QStringLiteral("%1 dosyasına yazılamadı.").arg(yol));
  // QSaveFile writes to a temporary file, and only commit puts it in place of the old one.
  QSaveFile dosya(yol);
  if (!dosya.open(QIODevice::WriteOnly)) return yazilamadi;
  if (dosya.write(icerik) != icerik.size()) {
    dosya.cancelWriting();
    return yazilamadi;
  }
  if (!dosya.commit()) return yazilamadi;
  return db::Status::Ok();
}

db::Status SinavIniYaz(const QString& programKlasoru) {
  return SinavIniSatirlariYaz(QDir(programKlasoru).filePath(kSinavIni), {"Ossfen=1"});
}

QString BosluklariKirp(const QString& metin) {
  qsizetype bas = 0, son = metin.size();
  while (bas < son && metin.at(bas) == QChar(' ')) ++bas;
  while (son > bas && metin.at(son - 1) == QChar(' ')) --son;
  // For text of blanks only, bas reaches son and the result is empty.
  return metin.mid(bas, son - bas);
}

QString EsittirSonrasi(const QString& satir) {
  const qsizetype esittir = satir.indexOf(QChar('='));
  // Only the first "=" splits: "a=b=c" gives "b=c".
  return esittir < 0 ? satir : satir.mid(esittir + 1);
}

}  // namespace startup

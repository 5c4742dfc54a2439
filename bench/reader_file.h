#pragma once
// A reader file of ÖSS sheets as the optical reader writes it, in code page 1254: Turkish names,
// classes, student numbers, booklets and 240 answers a sheet.
#include <QByteArray>
#include <QString>

#include "platform/text/codepage.h"

namespace bench {

inline QByteArray ReaderFile(int sheets) {
  const char* names[] = {"ŞİMŞEK AYŞE", "ÇELİK MEHMET", "ÖZTÜRK İSMAİL", "GÜNEŞ ÜMİT",
                         "YILDIZ IRMAK"};
  const QString options = QStringLiteral("ABCDE ");
  QString text;
  text.reserve(qsizetype(sheets) * 281);
  for (int i = 0; i < sheets; ++i) {
    QString line = QString::fromUtf8(names[i % 5]).leftJustified(18, u' ');
    line += QString::number(100 + i % 30).rightJustified(3, u'0');
    line += QString::number(i % 100000).rightJustified(5, u'0');
    line += QChar(u'A' + i % 5);
    line += u'1';
    line += QString::number(10000000000LL + i);
    for (int q = 0; q < 240; ++q) line += options[(i * 7 + q * 3) % 6];
    text += line;
    text += QLatin1String("\r\n");
  }
  return text::ToCp1254(text);
}

}  // namespace bench

#pragma once
// The reader file of a tiny ÖSS exam as the optical reader writes it: three sheets of booklet A
// in group 1, with four Türkçe and four Matematik answers each (one Matematik left blank).
#include <QFile>
#include <QString>

#include "platform/text/codepage.h"
#include "startup/optik_kayit.h"

namespace testsupport {

inline QString Bosluklu(const QString& s, int n) {
  return s + QString(n - s.size(), QLatin1Char(' '));
}

// Writes the file at `yol`; its path, or an empty text when it could not be written.
inline QString UcOssKagidiYaz(const QString& yol) {
  QFile f(yol);
  if (!f.open(QIODevice::WriteOnly)) return {};
  const struct {
    const char *ad, *no, *tur, *mat;
  } kagitlar[] = {{"AYŞE YILMAZ", "00001", "ABCD", "ABCD"},
                  {"ÇAĞLA ÖZ", "00002", "ABCA", "ABAA"},
                  {"İSMAİL ŞAHİN", "00003", "DDDD", "    "}};
  for (const auto& k : kagitlar) {
    const startup::OptikKaydi r = {QString::fromUtf8(k.ad),
                                   "1",
                                   k.no,
                                   "A",
                                   " ",
                                   "",
                                   Bosluklu(k.tur, 30) + Bosluklu("", 30),
                                   Bosluklu(k.mat, 30) + Bosluklu("", 30),
                                   Bosluklu("", 60),
                                   Bosluklu("", 60)};
    if (f.write(text::ToCp1254(startup::SatirYap(startup::OssOptikKaydi(), r)) + "\r\n") < 0)
      return {};
  }
  return f.fileName();
}

}  // namespace testsupport

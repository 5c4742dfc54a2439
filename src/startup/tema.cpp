#include "startup/tema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace startup {

const QStringList& TemaAdlari() {
  static const QStringList adlar = {"Doga", "Kediler", "Arabalar", "Osmanli", "Ressamlar", "Bebekler", "Ornavi"};
  return adlar;
}

QStringList TemaKlasorleri(const QString& programKlasoru) {
  const QDir temalar(QDir(programKlasoru).filePath(QStringLiteral("Temalar")));
  QStringList adlar;
  for (const QString& ad : TemaAdlari())
    if (QFileInfo(temalar.filePath(ad)).isDir()) adlar << ad;
  return adlar;
}

const QStringList& TemaResimleri() {
  static const QStringList dosyalar = {"resimoss.jpg",  "resimoks.jpg",  "resimdbs.jpg",  "resimygs.jpg",
                                       "resimlys1.jpg", "resimlys2.jpg", "resimlys3.jpg", "resimlys4.jpg"};
  return dosyalar;
}

int TemaUygula(const QString& programKlasoru, const QString& temaAdi) {
  // Only a name of the list reaches a path, so no typed text can walk out of "Temalar".
  if (!TemaAdlari().contains(temaAdi)) return 0;
  const QDir klasor(programKlasoru);
  const QDir tema(klasor.filePath(QStringLiteral("Temalar/") + temaAdi));
  int kopyalanan = 0;
  for (const QString& dosya : TemaResimleri()) {
    const QString kaynak = tema.filePath(dosya);
    if (!QFileInfo(kaynak).isFile()) continue;
    const QString hedef = klasor.filePath(dosya);
    // Copy beside the target first, so a failed copy never loses the picture already there.
    const QString gecici = hedef + QStringLiteral(".tema");
    QFile::remove(gecici);
    if (!QFile::copy(kaynak, gecici)) continue;
    if (QFile::exists(hedef) && !QFile::remove(hedef)) {
      QFile::remove(gecici);
      continue;
    }
    if (QFile::rename(gecici, hedef)) ++kopyalanan;
    else QFile::remove(gecici);
  }
  return kopyalanan;
}

}  // namespace startup

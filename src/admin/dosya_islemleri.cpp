#include "admin/dosya_islemleri.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "admin/bakim_adimi.h"

namespace admin {

namespace {

constexpr qint64 kBlok = 1 << 20;

}  // namespace

bool Kopyala(const QString& kaynak, const QString& hedef) {
  QFile giris(kaynak);
  if (!giris.open(QIODevice::ReadOnly)) return false;
  QFile cikis(hedef);
  if (!cikis.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  const qint64 boyut = giris.size();
  const qint64 yari = boyut / 2;
  qint64 yazilan = 0;
  bool yariGecti = false;
  bool tamam = true;
  while (tamam) {
    if (!yariGecti && yazilan >= yari) {
      yariGecti = true;
      if (!AdimGecer(BakimAdimi::KopyaYarisi, hedef)) {
        tamam = false;
        break;
      }
    }
    const qint64 istek = yariGecti ? kBlok : std::min(kBlok, yari - yazilan);
    const QByteArray blok = giris.read(istek);
    if (blok.isEmpty()) {
      tamam = giris.error() == QFileDevice::NoError && yazilan == boyut;
      break;
    }
    tamam = cikis.write(blok) == blok.size();
    yazilan += blok.size();
  }
  tamam = tamam && cikis.flush() && ::fsync(cikis.handle()) == 0;
  cikis.close();
  if (!tamam) {
    QFile::remove(hedef);
    return false;
  }
  return true;
}

bool IkinciAd(const QString& kaynak, const QString& hedef) {
  if (QFileInfo::exists(hedef)) return false;
  if (::link(QFile::encodeName(kaynak).constData(), QFile::encodeName(hedef).constData()) == 0)
    return true;
  // FAT and some network drives have no hard links.
  return Kopyala(kaynak, hedef);
}

}  // namespace admin

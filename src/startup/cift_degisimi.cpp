#include "startup/cift_degisimi.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "startup/dosya_adimlari.h"

namespace startup {

namespace {

QString Yol(const QString& programKlasoru) {
  return QDir(programKlasoru).filePath(QString::fromLatin1(kCiftDegisimi));
}

// One line per fact; paths are whole lines, so any character but a line end may be in them.
QByteArray Metin(const CiftNiyeti& n) {
  QStringList satirlar{n.geriAliniyor ? QStringLiteral("geri") : QStringLiteral("ileri"),
                       n.saklananKalsin ? QStringLiteral("1") : QStringLiteral("0")};
  for (size_t i = 0; i < n.cift.size(); ++i)
    satirlar << (n.vardi[i] ? QStringLiteral("1") : QStringLiteral("0")) << n.cift[i].yeni
             << n.cift[i].hedef << n.cift[i].saklanan;
  return (satirlar.join(u'\n') + u'\n').toUtf8();
}

std::optional<CiftNiyeti> Oku(const QString& yol) {
  QFile f(yol);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QStringList s = QString::fromUtf8(f.readAll()).split(u'\n');
  if (s.size() < 10 || (s[0] != u"ileri" && s[0] != u"geri")) return std::nullopt;
  CiftNiyeti n;
  n.geriAliniyor = s[0] == u"geri";
  n.saklananKalsin = s[1] == u"1";
  for (int i = 0; i < 2; ++i) {
    n.vardi[size_t(i)] = s[2 + 4 * i] == u"1";
    n.cift[size_t(i)] = {s[3 + 4 * i], s[4 + 4 * i], s[5 + 4 * i]};
    for (const QString& p :
         {n.cift[size_t(i)].yeni, n.cift[size_t(i)].hedef, n.cift[size_t(i)].saklanan})
      if (p.isEmpty()) return std::nullopt;
  }
  return n;
}

// The names the swap makes on its way, kept files included.
bool AraDosyalariSil(const CiftNiyeti& n, bool saklananlarda) {
  bool tamam = true;
  for (const Degisim& d : n.cift) {
    tamam = VeritabaniDosyasiniSil(d.yeni) && tamam;
    tamam = VeritabaniDosyasiniSil(d.saklanan + QStringLiteral(".yeni")) && tamam;
    if (saklananlarda) tamam = VeritabaniDosyasiniSil(d.saklanan) && tamam;
  }
  return tamam;
}

}  // namespace

bool NiyetiYaz(const QString& programKlasoru, const CiftNiyeti& niyet) {
  const QString yol = Yol(programKlasoru), gecici = yol + QStringLiteral(".yeni");
  QFile::remove(gecici);
  QFile f(gecici);
  const QByteArray metin = Metin(niyet);
  bool tamam = f.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
               f.write(metin) == metin.size() && f.flush() && ::fsync(f.handle()) == 0;
  f.close();
  tamam = tamam && YerineKoy(gecici, yol);
  if (!tamam) QFile::remove(gecici);
  return tamam;
}

bool NiyetiSil(const QString& programKlasoru) {
  const QString yol = Yol(programKlasoru);
  if (QFileInfo::exists(yol) && !QFile::remove(yol)) return false;
  KlasoruEsitle(programKlasoru);
  return true;
}

db::Status YarimKalanDegisimiBitir(const QString& programKlasoru) {
  const QString yol = Yol(programKlasoru);
  QFile::remove(yol +
                QStringLiteral(".yeni"));  // a marker cut off while written: nothing was changed
  if (!QFileInfo::exists(yol)) return db::Status::Ok();
  const auto hata = [](const QString& dosya) {
    return db::Status::Error(
        QStringLiteral("Yarım kalan dosya değişimi tamamlanamadı: %1").arg(dosya));
  };
  const std::optional<CiftNiyeti> okunan = Oku(yol);
  // Written whole under another name and renamed, a marker never reads half; one that does not
  // read is not ours.
  if (!okunan) return NiyetiSil(programKlasoru) ? db::Status::Ok() : hata(yol);
  const CiftNiyeti& n = *okunan;
  if (!QFileInfo(QFileInfo(n.cift[0].hedef).absolutePath()).isDir()) return db::Status::Ok();

  bool yeni = false;
  if (!n.geriAliniyor && !QFileInfo::exists(n.cift[0].yeni)) {
    // The first new file is in place: put the second one beside it.
    if (QFileInfo::exists(n.cift[1].yeni) && !YerineKoy(n.cift[1].yeni, n.cift[1].hedef))
      return hata(n.cift[1].hedef);
    yeni = true;
  } else if (n.geriAliniyor) {
    // The second rename failed; the first file goes back to what it was, unless it already has.
    const Degisim& d = n.cift[0];
    if (n.vardi[0] ? QFileInfo::exists(d.saklanan) && !YerineKoy(d.saklanan, d.hedef)
                   : !VeritabaniDosyasiniSil(d.hedef))
      return hata(d.hedef);
  }
  // Otherwise no rename was made: the live pair is as it was.
  AraDosyalariSil(n, !(yeni && n.saklananKalsin));
  return NiyetiSil(programKlasoru) ? db::Status::Ok() : hata(yol);
}

}  // namespace startup

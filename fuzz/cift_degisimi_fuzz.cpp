// The marker of a pair swap, whatever a disk holds under its name: reading never crashes; a text
// that reads is exactly the one written for its intent; resolving a folder by it touches none but
// the folder's own files of the pair, leaves the pair whole and keeps the replaced pair of a
// restore, and a marker that does not read, or that does not fit the folder, leaves every file as
// it was. The seeds are markers written for the files below, so that some fit.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cstdlib>
#include <map>

#include "startup/cift_degisimi.h"

namespace {

void Dene(bool kosul) {
  if (!kosul) std::abort();
}

void Yaz(const QString& yol, const QByteArray& icerik) {
  QFile f(yol);
  Dene(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  Dene(f.write(icerik) == icerik.size());
}

QByteArray Oku(const QString& yol) {
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("yok");
}

// Every file under `klasor` with what it holds.
std::map<QString, QByteArray> Durum(const QString& klasor) {
  std::map<QString, QByteArray> d;
  QDirIterator it(klasor, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString yol = it.next();
    d[yol] = Oku(yol);
  }
  return d;
}

// What one file of the pair holds under each name at a point a swap can be cut off at.
struct Hal {
  const char *yeni, *hedef, *ikinci, *saklanan;  // nullptr: no file
};
// The current files "Y" and "D", the new ones "YN" and "DN", a restore's earlier kept pair "SY"
// and "SD": copying; nothing renamed; the first file in place; both; both kept; the first one
// put back; both in place and the second put back by an undo.
const std::array<Hal, 2> kHaller[] = {
    {{{"Y", "Y", nullptr, "SY"}, {nullptr, "D", nullptr, "SD"}}},
    {{{"YN", "Y", "Y", "SY"}, {"DN", "D", "D", "SD"}}},
    {{{nullptr, "YN", "Y", "SY"}, {"DN", "D", "D", "SD"}}},
    {{{nullptr, "YN", "Y", "SY"}, {nullptr, "DN", "D", "SD"}}},
    {{{nullptr, "YN", nullptr, "Y"}, {nullptr, "DN", nullptr, "D"}}},
    {{{nullptr, "Y", nullptr, "SY"}, {"DN", "D", "D", "SD"}}},
    {{{nullptr, "YN", "Y", "SY"}, {nullptr, "D", nullptr, "SD"}}},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boyut) {
  const QByteArray metin(reinterpret_cast<const char*>(veri), qsizetype(boyut));
  const std::optional<startup::CiftNiyeti> niyet = startup::NiyetiCoz(metin);
  if (niyet) Dene(startup::NiyetMetni(*niyet) == metin);

  static QTemporaryDir kok;
  const startup::Saklama saklama = niyet ? niyet->saklama : startup::Saklama::Onceki;
  const std::array<startup::Degisim, 2> adlar = startup::CiftAdlari(saklama);
  for (const std::array<Hal, 2>& hal : kHaller) {
    QDir(kok.filePath("cift")).removeRecursively();
    const QDir klasor(kok.filePath("cift"));
    Dene(QDir().mkpath(klasor.path()) && QDir().mkpath(kok.filePath("yan")));
    const QString yan = kok.filePath("yan/ygs.mdb");
    Yaz(yan, "yan");
    Yaz(klasor.filePath("notlar.txt"), "N");
    for (size_t i = 0; i < adlar.size(); ++i) {
      const std::pair<QString, const char*> dosyalar[] = {{adlar[i].yeni, hal[i].yeni},
                                                          {adlar[i].hedef, hal[i].hedef},
                                                          {adlar[i].ikinci, hal[i].ikinci},
                                                          {adlar[i].saklanan, hal[i].saklanan}};
      for (const auto& [ad, icerik] : dosyalar)
        if (icerik && !ad.isEmpty()) Yaz(klasor.filePath(ad), icerik);
    }
    Yaz(klasor.filePath(QString::fromLatin1(startup::kCiftDegisimi)), metin);
    const std::map<QString, QByteArray> once = Durum(klasor.path());

    const db::Status sonuc = startup::YarimKalanDegisimiBitir(klasor.path());
    Dene(Oku(yan) == "yan");
    Dene(Oku(klasor.filePath("notlar.txt")) == "N");
    if (!sonuc.ok()) {
      Dene(Durum(klasor.path()) == once);
      continue;
    }
    Dene(niyet.has_value());
    Dene(!QFile::exists(klasor.filePath(QString::fromLatin1(startup::kCiftDegisimi))));
    for (const startup::Degisim& d : adlar) {
      Dene(!QFile::exists(klasor.filePath(d.yeni)));
      Dene(!QFile::exists(klasor.filePath(d.ikinci)));
    }
    const QByteArray cift = Oku(klasor.filePath("ygs.mdb")) + "|" + Oku(klasor.filePath("dbs.mdb"));
    Dene(cift == "Y|D" || cift == "YN|DN");
    // A restore keeps the pair it replaced; an undo keeps the earlier kept pair.
    if (saklama == startup::Saklama::Onceki)
      Dene(Oku(klasor.filePath("ygs.onceki.mdb")) + "|" + Oku(klasor.filePath("dbs.onceki.mdb")) ==
           (cift == "Y|D" ? "SY|SD" : "Y|D"));
  }
  return 0;
}

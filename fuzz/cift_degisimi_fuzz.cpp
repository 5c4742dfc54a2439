// The marker of a pair swap, whatever a disk holds under its name: reading never crashes; a text
// that reads is exactly the one written for its intent; resolving a folder by it touches none but
// the folder's own files of the pair and leaves the pair whole, and a marker that does not read
// leaves every file as it was.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boyut) {
  const QByteArray metin(reinterpret_cast<const char*>(veri), qsizetype(boyut));
  const std::optional<startup::CiftNiyeti> niyet = startup::NiyetiCoz(metin);
  if (niyet) Dene(startup::NiyetMetni(*niyet) == metin);

  // The pair's folder at each point a swap can be cut off at (0: nothing renamed yet, 1: the
  // first new file in place, 2: both): the current files' second names, the new files not yet
  // renamed, the kept pair of the swap before; a file of the user's in it and one beside it.
  static QTemporaryDir kok;
  const std::array<startup::Degisim, 2> adlar =
      startup::CiftAdlari(niyet ? niyet->saklama : startup::Saklama::Onceki);
  const QByteArray eski[] = {"Y", "D"}, yeni[] = {"YN", "DN"};
  for (int adim = 0; adim < 3; ++adim) {
    QDir(kok.filePath("cift")).removeRecursively();
    const QDir klasor(kok.filePath("cift"));
    Dene(QDir().mkpath(klasor.path()) && QDir().mkpath(kok.filePath("yan")));
    const QString yan = kok.filePath("yan/ygs.mdb");
    Yaz(yan, "yan");
    Yaz(klasor.filePath("notlar.txt"), "N");
    for (size_t i = 0; i < adlar.size(); ++i) {
      const bool yerinde = int(i) < adim;
      Yaz(klasor.filePath(adlar[i].hedef), yerinde ? yeni[i] : eski[i]);
      if (!yerinde) Yaz(klasor.filePath(adlar[i].yeni), yeni[i]);
      Yaz(klasor.filePath(adlar[i].saklanan), "S");
      Yaz(klasor.filePath(adlar[i].saklanan + ".yeni"), eski[i]);
    }
    Yaz(klasor.filePath(QString::fromLatin1(startup::kCiftDegisimi)), metin);
    const std::map<QString, QByteArray> once = Durum(klasor.path());

    const db::Status sonuc = startup::YarimKalanDegisimiBitir(klasor.path());
    Dene(Oku(yan) == "yan");
    Dene(Oku(klasor.filePath("notlar.txt")) == "N");
    if (!niyet) {
      Dene(!sonuc.ok());
      Dene(Durum(klasor.path()) == once);
      continue;
    }
    Dene(sonuc.ok());
    Dene(!QFile::exists(klasor.filePath(QString::fromLatin1(startup::kCiftDegisimi))));
    for (const startup::Degisim& d : adlar) {
      Dene(!QFile::exists(klasor.filePath(d.yeni)));
      Dene(!QFile::exists(klasor.filePath(d.saklanan + ".yeni")));
    }
    // An undo is only ever written before the second rename.
    if (niyet->geriAliniyor && adim == 2) continue;
    const QByteArray cift = Oku(klasor.filePath("ygs.mdb")) + "|" + Oku(klasor.filePath("dbs.mdb"));
    const bool ileri = !niyet->geriAliniyor && adim > 0;
    // All old or all new; an undo of a first file that was not there takes it away.
    if (ileri)
      Dene(cift == "YN|DN");
    else
      Dene(cift == (niyet->geriAliniyor && !niyet->vardi[0] ? "yok|D" : "Y|D"));
  }
  return 0;
}

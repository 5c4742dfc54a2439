// The record of a swap of the database pair, whatever a disk holds under its name: reading never
// crashes, and a text that reads is exactly the one written for its intent. Settling a folder by
// it touches none but that folder's own files of the swap; a failure leaves every file as it was;
// a success leaves neither the record nor what the swap made on its way. A record that is the
// swap's own (its kind, its bases, the marks it names the files bore; the source folder it names
// no settlement reads) also leaves the pair, and a restore's kept pair, whole and says which; any
// other is held to the rest only, for where the files bear the marks it names they cannot tell it
// from the swap's own. The folders are those a swap killed, or failed and closed, at each
// of its steps leaves, made once by the swap's own steps through SQLite; the seeds are their
// records, so that some fit. CIFT_DEGISIMI_TOHUMLARI=<folder> writes the seeds anew, for when the
// swaps below change.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "platform/db/backup.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "startup/bakim_adimi.h"
#include "startup/cift_degisimi.h"

namespace {

using startup::CiftNiyeti;
using startup::Degisim;
using startup::Isaret;
using startup::OncekiIsaretler;
using startup::Saklama;

void Dene(bool kosul) {
  if (!kosul) std::abort();
}

const QString kKayit = QString::fromLatin1(startup::kCiftDegisimi);
const QString kYok = QStringLiteral("yok");
const char* const kGunlukler[] = {"-wal", "-shm", "-journal"};
// What a folder's entry that is a link holds here, before its target as written.
const QByteArray kBag = QByteArrayLiteral("<bağ> ");
// What an entry that is neither a file nor a link holds here; laid down, it is a folder.
const QByteArray kDuzDegil = QByteArrayLiteral("<düz değil>");

QByteArray Yerel(const QString& yol) { return QFile::encodeName(yol); }

// Removes whatever bears the name `yol`, following no link.
void Kaldir(const QString& yol) {
  struct stat bilgi {};
  if (::lstat(Yerel(yol).constData(), &bilgi) != 0) {
    Dene(errno == ENOENT);
    return;
  }
  if (S_ISDIR(bilgi.st_mode))
    Dene(QDir(yol).removeRecursively());
  else
    Dene(::unlink(Yerel(yol).constData()) == 0);
}

// Writes `icerik` as the file `yol`, or the link or folder it stands for, in place of what bore
// the name.
void Yaz(const QString& yol, const QByteArray& icerik) {
  Kaldir(yol);
  const QByteArray ad = Yerel(yol);
  if (icerik == kDuzDegil) {
    Dene(::mkdir(ad.constData(), 0755) == 0);
    return;
  }
  if (icerik.startsWith(kBag)) {
    // The target exactly as written, relative or not; one the system cannot take is laid down
    // as a plain file of the same bytes, which reads back the same.
    const QByteArray hedef = icerik.mid(kBag.size());
    if (!hedef.isEmpty() && !hedef.contains('\0') && hedef.size() < PATH_MAX &&
        ::symlink(hedef.constData(), ad.constData()) == 0)
      return;
  }
  QFile f(yol);
  Dene(f.open(QIODevice::WriteOnly | QIODevice::NewOnly));
  Dene(f.write(icerik) == icerik.size());
}

QByteArray Oku(const QString& yol) {
  QFile f(yol);
  Dene(f.open(QIODevice::ReadOnly));
  return f.readAll();
}

bool Gunluk(const QString& ad) {
  for (const char* ek : kGunlukler)
    if (ad.endsWith(QLatin1String(ek))) return true;
  return false;
}

// A folder's entries by bare name with what each holds.
using Dosyalar = std::map<QString, QByteArray>;

// The folder `klasor` as it lies, links read as written (::readlink), not as they resolve. With
// `ortak`, equal contents share one copy: the states hold many of them.
Dosyalar Durum(const QString& klasor, std::set<QByteArray>* ortak = nullptr) {
  Dosyalar d;
  const QDir k(klasor);
  for (const QString& ad :
       k.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    const QString yol = k.filePath(ad);
    struct stat bilgi {};
    Dene(::lstat(Yerel(yol).constData(), &bilgi) == 0);
    QByteArray icerik;
    if (S_ISLNK(bilgi.st_mode)) {
      QByteArray hedef(PATH_MAX, '\0');
      const ssize_t n = ::readlink(Yerel(yol).constData(), hedef.data(), size_t(hedef.size()));
      Dene(n >= 0 && n < hedef.size());
      hedef.truncate(qsizetype(n));
      icerik = kBag + hedef;
    } else {
      icerik = S_ISREG(bilgi.st_mode) ? Oku(yol) : kDuzDegil;
    }
    d[ad] = ortak ? *ortak->insert(icerik).first : icerik;
  }
  return d;
}

void Doldur(const QString& klasor, const Dosyalar& dosyalar) {
  Dene(QDir(klasor).removeRecursively() && QDir().mkpath(klasor));
  for (const auto& [ad, icerik] : dosyalar) Yaz(QDir(klasor).filePath(ad), icerik);
}

// Doldur for a folder known to hold `diskte`: only what differs is written or removed.
void Esitle(const QString& klasor, const Dosyalar& dosyalar, Dosyalar& diskte) {
  for (const auto& [ad, icerik] : diskte)
    if (!dosyalar.count(ad)) Kaldir(QDir(klasor).filePath(ad));
  for (const auto& [ad, icerik] : dosyalar)
    if (!diskte.count(ad) || diskte.at(ad) != icerik) Yaz(QDir(klasor).filePath(ad), icerik);
  diskte = dosyalar;
}

// One file as SQLite reads it: its mark as the program reads it, and the text a database of
// ours holds ("?" for none).
struct Okunan {
  bool okundu = false;  // db::ReadMark could read it
  bool vt = false;      // a database
  int isaret = 0;
  QString metin = QStringLiteral("?");
  bool operator==(const Okunan&) const = default;
};

Okunan Incele(const QString& yol) {
  Okunan o;
  // A link is no file a swap leaves, and it is not followed here.
  struct stat bilgi {};
  if (::lstat(Yerel(yol).constData(), &bilgi) != 0 || !S_ISREG(bilgi.st_mode)) return o;
  if (const std::optional<db::Mark> m = db::ReadMark(yol)) {
    o.okundu = true;
    o.vt = m->database;
    o.isaret = m->value;
  }
  if (std::unique_ptr<db::Database> vt = db::Database::OpenSnapshot(yol))
    vt->ReadTexts(QStringLiteral("isaret"), {QStringLiteral("deger")},
                  [&](const std::vector<QString>& satir) {
                    o.metin = satir[0];
                    return false;
                  });
  return o;
}

// A folder as a swap cut off at one step leaves it.
struct KlasorHali {
  QString ad, tohum;  // its name, and that of the seed its record is
  CiftNiyeti niyet;   // the record the swap wrote
  Dosyalar dosyalar;  // every file of the folder but the record
  // Each file but the journals as SQLite reads it, copied with its journals to a folder alone.
  std::map<QString, Okunan> okunan;
  std::set<int> isaretler;  // the marks its databases bear
  // The texts of the pair before and after the swap, and of a restore's earlier kept pair.
  std::array<QString, 2> eski, yeni, onceki;
  bool cozulur = true;  // checked to come whole by its own record
  bool karsi = false;   // also settled by records of the other kind of swap

  const Okunan* Dosya(const QString& ad) const {
    const auto o = okunan.find(ad);
    return o == okunan.end() ? nullptr : &o->second;
  }
};

// Whether `r` is the record the swap of `h` wrote: then its marks are what that swap's commits
// put in the files, and the earlier marks it names what they bore. Where the new content came
// from no settlement reads: a record naming another folder is the swap's own all the same.
bool DogruAnlatir(const CiftNiyeti& r, const KlasorHali& h) {
  return r.saklama == h.niyet.saklama && r.eski == h.niyet.eski && r.yeni == h.niyet.yeni &&
         r.hedef == h.niyet.hedef && r.saklanan == h.niyet.saklanan;
}

// The names a settlement by a record for `saklama` may write or remove.
std::set<QString> KendiDosyalari(Saklama saklama) {
  std::set<QString> adlar{kKayit};
  for (const Degisim& d : startup::CiftAdlari(saklama))
    for (const QString& ad : {d.yeni, d.hedef, d.saklanan})
      if (!ad.isEmpty()) {
        adlar.insert(ad);
        for (const char* ek : kGunlukler) adlar.insert(ad + QLatin1String(ek));
      }
  return adlar;
}

// Whether a record for `r` can tell anything of `h` that a record naming marks none of its files
// bears, and the same files absent, does not: a settlement compares marks, nothing else.
bool Ilgili(const CiftNiyeti& r, const KlasorHali& h) {
  for (size_t i = 0; i < r.hedef.size(); ++i)
    for (int taban : {r.eski, r.yeni})
      if (h.isaretler.count(Isaret(taban, i))) return true;
  for (const OncekiIsaretler* once : {&r.hedef, &r.saklanan})
    for (const std::optional<int>& m : *once)
      if (m && h.isaretler.count(*m)) return true;
  return false;
}

// Whether `x`, a file as a settlement left it, is as the swap found it: bearing the mark `once`,
// or gone where there was none.
bool Bulundugu(const Okunan& x, const std::optional<int>& once) {
  return once ? x.vt && x.isaret == *once : x.metin == kYok;
}

struct Ortam {
  // On a RAM disk where there is one: every commit of a copy is synced.
  QTemporaryDir kok{QDir(QStringLiteral("/dev/shm")).exists()
                        ? QStringLiteral("/dev/shm/cift_degisimi-XXXXXX")
                        : QDir::tempPath() + QStringLiteral("/cift_degisimi-XXXXXX")};
  QString cift, yan;
  Dosyalar ciftDiskte, yanDosyalari;
  std::vector<KlasorHali> haller;
  std::vector<int> isaretler;  // every mark a file of theirs bears, and every one a record names
  // Incele of what a file and its journals held in `cift`: a settlement leaves few contents.
  std::map<std::vector<QByteArray>, Okunan> okunanlar;
};

// Incele of the file `ad` of the folder `klasor` that holds `dosyalar`, each content read once.
// Reading may change the files (a journal applied): `dosyalar` is then read anew.
Okunan Incele(Ortam& o, const QString& klasor, Dosyalar& dosyalar, const QString& ad) {
  std::vector<QByteArray> anahtar{dosyalar.at(ad)};
  for (const char* ek : {"-wal", "-journal"}) {
    // SQLite makes the -shm anew when nobody else has the file open.
    const auto g = dosyalar.find(ad + QLatin1String(ek));
    anahtar.push_back(g == dosyalar.end() ? QByteArray() : QByteArray(ek) + g->second);
  }
  if (o.okunanlar.size() > 4096) o.okunanlar.clear();
  const auto [i, yeni] = o.okunanlar.try_emplace(std::move(anahtar));
  if (yeni) {
    i->second = Incele(QDir(klasor).filePath(ad));
    dosyalar = Durum(klasor);
  }
  return i->second;
}

// One swap the states are made of: fixed bases, so that the seeds fit.
struct Takas {
  const char* ad;
  Saklama saklama;
  std::array<bool, 2> hedefVar;  // which files of the pair there were
  bool oncekiVar;                // a restore's earlier kept pair
  int eski, yeni;                // its bases
  int bayat;  // the base of the earlier swap whose pair it replaces; 0: a pair no swap marked
};

// The mark the file `i` of a pair bore that the swap whose base was `bayat` left (0 for none).
int BayatIsaret(int bayat, size_t i) { return bayat == 0 ? 0 : Isaret(bayat, i); }

// The base of the earlier restore whose kept pair a restore finds, and a backup folder holds.
constexpr int kOncekiTabani = 6000;

// The folder a record names as the new content's source, which no settlement reads: a space and
// Turkish letters, so that the seeds hold its encoding.
const QString kKaynak = QStringLiteral("/media/usb/Sınav Yedeği");

// Makes the folders of Ortam::haller by the steps of a real swap, in its order, each as the swap
// leaves it when killed there (the journals of the files it has open beside them) and, at some,
// as it leaves it once it has let every file go.
class Kurulum {
 public:
  explicit Kurulum(Ortam& o)
      : o_(o),
        klasor_(o.kok.filePath(QStringLiteral("kurulum"))),
        kaynak_(o.kok.filePath(QStringLiteral("kaynak"))),
        inceleme_(o.kok.filePath(QStringLiteral("inceleme"))) {
    Dene(QDir().mkpath(kaynak_));
    const char* kokler[] = {"ygs", "dbs"};
    for (size_t i = 0; i < std::size(kokler); ++i) {
      const QString metin = QString::fromLatin1(kokler[i]) + QStringLiteral(" onceki");
      const QString yol = QDir(kaynak_).filePath(metin + QStringLiteral(".mdb"));
      Olustur(yol, metin, Isaret(kOncekiTabani, i), false);
      oncekiDosyalari_[metin] = Oku(yol);
    }
  }

  void Degistir(const Takas& t) {
    ad_ = QString::fromLatin1(t.ad);
    n_ = CiftNiyeti{t.saklama, t.eski, t.yeni, {}, {}, kKaynak};
    cift_ = startup::CiftAdlari(t.saklama);
    const bool onceki = t.saklama == Saklama::Onceki;
    Doldur(klasor_, {});
    // A restore's pair is the program folder's, in WAL mode; a backup folder's is in
    // rollback-journal mode, as its last backup copy left it. The new content comes from the
    // other folder.
    const char* kokler[] = {"ygs", "dbs"};
    std::array<QString, 2> kaynaklar;
    for (size_t i = 0; i < cift_.size(); ++i) {
      const QString kok = QString::fromLatin1(kokler[i]);
      eski_[i] = t.hedefVar[i] ? kok + QStringLiteral(" eski") : kYok;
      yeni_[i] = kok + QStringLiteral(" yeni");
      onceki_[i] = t.oncekiVar ? kok + QStringLiteral(" onceki") : kYok;
      if (t.hedefVar[i]) Olustur(Yol(cift_[i].hedef), eski_[i], BayatIsaret(t.bayat, i), !onceki);
      if (t.oncekiVar) Yaz(Yol(cift_[i].saklanan), oncekiDosyalari_.at(onceki_[i]));
      kaynaklar[i] = QDir(kaynak_).filePath(QStringLiteral("%1 %2.mdb").arg(ad_, kok));
      Kaldir(kaynaklar[i]);
      Olustur(kaynaklar[i], yeni_[i], 0, onceki);
    }

    // As Degistir of cifti_degistir.cpp does it, step by step.
    std::array<std::unique_ptr<db::Database>, 2> kaynak, yeniKaynak, eski;
    std::array<std::unique_ptr<db::Backup>, 2> yeni, hedef, saklanan;
    for (size_t i = 0; i < cift_.size(); ++i) {
      kaynak[i] = db::Database::OpenSnapshot(kaynaklar[i]);
      Dene(kaynak[i] != nullptr);
    }
    // What each file bore, which the record names, a restore's pair giving the copies its page
    // size; then the record.
    std::array<int, 2> sayfa{};
    for (size_t i = 0; i < cift_.size(); ++i)
      for (const bool kendisi : {true, false}) {
        if (!kendisi && !onceki) continue;
        const std::optional<db::Mark> m =
            db::ReadMark(Yol(kendisi ? cift_[i].hedef : cift_[i].saklanan));
        Dene(m && !m->foreign);
        if (m->database) (kendisi ? n_.hedef : n_.saklanan)[i] = m->value;
        if (kendisi && onceki) sayfa[i] = m->pageSize;
      }
    Kaydet(QStringLiteral("kayit"), false);
    // A restore's pair takes the old base's marks one file after the other, left in WAL mode; a
    // backup folder's keeps its marks and is put in rollback-journal mode.
    for (size_t i = 0; i < cift_.size(); ++i) {
      if (!n_.hedef[i]) continue;
      const QString yol = Yol(cift_[i].hedef);
      Dene((onceki ? db::WriteMark(yol, Isaret(n_.eski, i), db::Journal::Wal)
                   : db::SetJournalMode(yol, db::Journal::Rollback))
               .ok());
      if (i == 0) Kaydet(QStringLiteral("ilk_isaret"), false);
    }
    Kaydet(QStringLiteral("isaretler"), false);

    for (size_t i = 0; i < cift_.size(); ++i) {
      yeni[i] = db::Backup::Begin(*kaynak[i], Yol(cift_[i].yeni));
      Dene(yeni[i] && startup::SayfalariYaz(*yeni[i]).ok());
      Kaydet(i == 0 ? QStringLiteral("ilk_yarida") : QStringLiteral("ikinci_yarida"), false);
      Dene(yeni[i]->Commit(Isaret(n_.yeni, i), sayfa[i]).ok());
      yeni[i].reset();
      kaynak[i].reset();
      yeniKaynak[i] = db::Database::OpenSnapshot(Yol(cift_[i].yeni));
      Dene(yeniKaynak[i] != nullptr);
      Kaydet(i == 0 ? QStringLiteral("ilk_yeni") : QStringLiteral("yeniler"), false);
    }
    // The pair locked (a file that was not there made empty), each lock closing its copy's
    // reader after itself; then the pair's content into the kept pair.
    for (size_t i = 0; i < cift_.size(); ++i) {
      hedef[i] = db::Backup::Begin(std::move(yeniKaynak[i]), Yol(cift_[i].hedef));
      Dene(hedef[i] != nullptr);
    }
    Kaydet(QStringLiteral("kilitli"), false);
    for (size_t i = 0; i < cift_.size() && onceki; ++i) {
      eski[i] = db::Database::OpenSnapshot(Yol(cift_[i].hedef));
      Dene(eski[i] != nullptr);
      saklanan[i] = db::Backup::Begin(*eski[i], Yol(cift_[i].saklanan));
      Dene(saklanan[i] && startup::SayfalariYaz(*saklanan[i]).ok());
    }
    if (onceki) Kaydet(QStringLiteral("saklananlar_yarida"), false);
    // The pair's pages: before the kept pair's commits where no reader of the swap stands in
    // their way (a backup folder's pair, a pair in WAL mode), else after them.
    const bool onceden =
        !onceki || std::all_of(hedef.begin(), hedef.end(), [](const auto& h) { return h->Wal(); });
    const auto ciftYarida = [&] {
      for (std::unique_ptr<db::Backup>& h : hedef) Dene(startup::SayfalariYaz(*h).ok());
      Kaydet(QStringLiteral("cift_yarida"), !onceki);
    };
    if (onceden) ciftYarida();
    for (size_t i = 0; i < cift_.size() && onceki; ++i) {
      Dene(saklanan[i]->Commit().ok());
      Kaydet(i == 0 ? QStringLiteral("ilk_saklanan") : QStringLiteral("saklananlar"), true);
    }
    for (std::unique_ptr<db::Backup>& s : saklanan) s.reset();
    for (std::unique_ptr<db::Database>& e : eski) e.reset();
    if (!onceden) ciftYarida();
    // Nothing of the pair committed yet: a settlement removes the copies beside it, the first
    // first, and the files the swap made that got no content; then the record.
    {
      const Dosyalar once = kapali_;
      Sil(QStringLiteral("yenilerin_ilki_silindi"), once, {cift_[0].yeni});
      QStringList yapilanlar{cift_[0].yeni, cift_[1].yeni};
      for (size_t i = 0; i < cift_.size(); ++i)
        if (!onceki && !t.hedefVar[i]) yapilanlar << cift_[i].hedef;
      Sil(QStringLiteral("yeniler_silindi"), once, yapilanlar);
    }
    for (size_t i = 0; i < cift_.size(); ++i) {
      Dene(hedef[i]->Commit().ok());
      hedef[i].reset();
      Kaydet(i == 0 ? QStringLiteral("ilk_hedef") : QStringLiteral("hedefler"), true);
    }
    // The new pair is whole: the swap removes the copies, then the record.
    const Dosyalar hedefler = kapali_;
    Sil(QStringLiteral("hedefler_yenilerin_ilki_silindi"), hedefler, {cift_[0].yeni});
    Sil(QStringLiteral("hedefler_yeniler_silindi"), hedefler, {cift_[0].yeni, cift_[1].yeni});
  }

  // The state `hal` with its file `ad` (and that file's journals) a link to `hedef`, a file of
  // the folder beside: whatever a record says, that file is never read or written through it.
  void Bagla(const QString& hal, const QString& ad, const QString& hedef) {
    const auto h = std::find_if(o_.haller.begin(), o_.haller.end(),
                                [&](const KlasorHali& x) { return x.ad == hal; });
    Dene(h != o_.haller.end() && h->dosyalar.count(ad));
    Dosyalar dosyalar = h->dosyalar;
    for (const char* ek : kGunlukler) dosyalar.erase(ad + QLatin1String(ek));
    dosyalar[ad] = kBag + Yerel(hedef);
    ad_ = h->tohum;
    n_ = h->niyet;
    eski_ = h->eski;
    yeni_ = h->yeni;
    onceki_ = h->onceki;
    const size_t once = o_.haller.size();
    KlasorHali& bagli = Ekle(hal.mid(ad_.size() + 1) + QStringLiteral("_bagli"), dosyalar, false);
    Dene(o_.haller.size() == once + 1);
    bagli.cozulur = false;
    bagli.karsi = true;
  }

 private:
  // A database of ours holding the text `metin`, bearing `isaret`; with `rollback`, out of WAL
  // mode, as a backup folder's, and in pages of another size than the program folder's. A page
  // cache of ten pages in its header, and some twenty pages, make SQLite write an
  // uncommitted copy's pages into the file it locked early, as it does for a database larger than
  // its cache: a kill then leaves a file half written beside its hot journal. The copies carry
  // the header along.
  static void Olustur(const QString& yol, const QString& metin, int isaret, bool rollback) {
    {
      std::unique_ptr<db::Database> vt = db::Database::Create(yol);
      Dene(vt != nullptr);
      db::TableDef tablo;
      tablo.name = QStringLiteral("isaret");
      tablo.Text(QStringLiteral("deger"), 20);
      Dene(vt->AppendTable(tablo).ok());
      std::unique_ptr<db::Recordset> satir = vt->OpenRecordset(QStringLiteral("isaret"));
      Dene(satir && satir->AddNew().ok() && satir->Set(QStringLiteral("deger"), metin).ok() &&
           satir->Update().ok());
    }
    sqlite3* ham = nullptr;
    Dene(sqlite3_open(Yerel(yol).constData(), &ham) == SQLITE_OK);
    Dene(sqlite3_exec(ham,
                      "PRAGMA default_cache_size=10; CREATE TABLE dolgu (x); "
                      "INSERT INTO dolgu VALUES (zeroblob(60000))",
                      nullptr, nullptr, nullptr) == SQLITE_OK);
    if (rollback)
      Dene(sqlite3_exec(ham, "PRAGMA journal_mode=DELETE; PRAGMA page_size=1024; VACUUM", nullptr,
                        nullptr, nullptr) == SQLITE_OK);
    sqlite3_close(ham);
    Dene(db::WriteMark(yol, isaret).ok());
  }

  QString Yol(const QString& ad) const { return QDir(klasor_).filePath(ad); }

  // The folder as it stands, with the swap's files open: as a kill leaves it; and, when
  // `kapali`, as it is once they are all let go (kapali_ keeps that each time).
  void Kaydet(const QString& nokta, bool kapali) {
    Ekle(nokta, Durum(klasor_, &ortak_), true);
    if (kapali) Ekle(nokta + QStringLiteral("_kapali"), kapali_, false).karsi = true;
  }

  // `dosyalar` with the files `adlar` removed, as a settlement cut off in its cleanup leaves it.
  void Sil(const QString& nokta, Dosyalar dosyalar, const QStringList& adlar) {
    for (const QString& ad : adlar) dosyalar.erase(ad);
    Ekle(nokta, dosyalar, false);
  }

  // Beside the pair, files that are not the swap's: the user's, names like its own (one the
  // record's temporary name), and in a backup folder a kept pair such as a restore into that
  // folder once left.
  Dosyalar Yanindakiler() const {
    Dosyalar d{{QStringLiteral("notlar.txt"), "N"},
               {QStringLiteral("ygs.mdb.eski.yeni"), "E"},
               {kKayit + QStringLiteral(".yeni"), "K"}};
    if (n_.saklama == Saklama::Eski)
      for (const Degisim& c : startup::CiftAdlari(Saklama::Onceki))
        d[c.saklanan] = oncekiDosyalari_.at(c.hedef.left(3) + QStringLiteral(" onceki"));
    return d;
  }

  // A state of the folder `dosyalar`; when `kapat`, kapali_ keeps it as it is once every file
  // of it has been read and let go. An earlier state of the swap that is the same stands for it.
  KlasorHali& Ekle(const QString& nokta, Dosyalar dosyalar, bool kapat) {
    const Dosyalar yanindakiler = Yanindakiler();
    dosyalar.insert(yanindakiler.begin(), yanindakiler.end());
    KlasorHali h;
    h.ad = ad_ + QLatin1Char('_') + nokta;
    h.tohum = ad_;
    h.niyet = n_;
    h.dosyalar = dosyalar;
    h.eski = eski_;
    h.yeni = yeni_;
    h.onceki = onceki_;
    if (kapat) kapali_.clear();
    for (const auto& [ad, icerik] : dosyalar) {
      if (Gunluk(ad)) continue;
      if (icerik.startsWith(kBag)) {
        h.okunan[ad] = Okunan();
        if (kapat) kapali_[ad] = icerik;
        continue;
      }
      const Inceleme& i = Incelenen(dosyalar, ad);
      h.okunan[ad] = i.okunan;
      if (i.okunan.vt) h.isaretler.insert(i.okunan.isaret);
      if (kapat && !yanindakiler.count(ad)) kapali_.insert(i.kapali.begin(), i.kapali.end());
    }
    const auto ayni = std::find_if(o_.haller.begin(), o_.haller.end(), [&](const KlasorHali& x) {
      return x.tohum == h.tohum && x.dosyalar == h.dosyalar;
    });
    return ayni != o_.haller.end() ? *ayni : o_.haller.emplace_back(std::move(h));
  }

  // The file `ad` of `dosyalar` with its journals, as SQLite reads it in a folder of its own, and
  // what that folder holds once it is let go. Many states share a file: each is read once.
  struct Inceleme {
    Okunan okunan;
    Dosyalar kapali;
  };
  const Inceleme& Incelenen(const Dosyalar& dosyalar, const QString& ad) {
    Dosyalar tek{{ad, dosyalar.at(ad)}};
    QByteArray anahtar = ad.toUtf8() + '\0' + dosyalar.at(ad);
    for (const char* ek : kGunlukler) {
      const auto g = dosyalar.find(ad + QLatin1String(ek));
      if (g == dosyalar.end()) continue;
      tek.insert(*g);
      // SQLite makes the -shm anew when nobody else has the file open.
      if (!g->first.endsWith(QStringLiteral("-shm"))) anahtar += '\0' + QByteArray(ek) + g->second;
    }
    const auto [i, yeni] = incelenenler_.try_emplace(anahtar);
    if (yeni) {
      Doldur(inceleme_, tek);
      i->second.okunan = Incele(QDir(inceleme_).filePath(ad));
      i->second.kapali = Durum(inceleme_, &ortak_);
    }
    return i->second;
  }

  Ortam& o_;
  const QString klasor_, kaynak_, inceleme_;
  std::map<QString, QByteArray> oncekiDosyalari_;  // text: an earlier kept file holding it
  QString ad_;
  std::array<Degisim, 2> cift_;
  CiftNiyeti n_;
  std::array<QString, 2> eski_, yeni_, onceki_;
  Dosyalar kapali_;
  std::map<QByteArray, Inceleme> incelenenler_;
  std::set<QByteArray> ortak_;
};

// Settles the folder of `h` holding `metin` as its record, `r` what that reads as, and checks
// what that did. Whether it settled.
bool Coz(Ortam& o, const KlasorHali& h, const QByteArray& metin,
         const std::optional<CiftNiyeti>& r) {
  Dosyalar once = h.dosyalar;
  once[kKayit] = metin;
  Esitle(o.cift, once, o.ciftDiskte);
  startup::Cozum c;
  const db::Status sonuc = startup::YarimKalanDegisimiBitir(o.cift, &c);
  const Dosyalar sonra = Durum(o.cift);
  o.ciftDiskte = sonra;
  const auto oku = [&](const QString& ad) {
    if (o.ciftDiskte.count(ad)) return Incele(o, o.cift, o.ciftDiskte, ad);
    Okunan yok;
    yok.metin = kYok;
    return yok;
  };
  const bool dogru = r && DogruAnlatir(*r, h);
  if (dogru && h.cozulur) Dene(sonuc.ok());

  const auto degismedi = [&](const QString& ad) {
    const auto s = sonra.find(ad);
    return s != sonra.end() && s->second == once.at(ad);
  };
  // A file of the swap, with its journals, as it was; or as SQLite's reading of what a killed
  // swap left beside it (applied, rolled back, let go of) leaves it: then it reads as it did.
  const auto ayni = [&](const QString& ad) {
    bool degisti = !degismedi(ad), gunluklu = false;
    for (const char* ek : kGunlukler) {
      const QString g = ad + QLatin1String(ek);
      if (!once.count(g)) {
        if (sonra.count(g)) return false;
        continue;
      }
      gunluklu = true;
      degisti = degisti || !degismedi(g);
    }
    if (!degisti) return true;
    return gunluklu && sonra.count(ad) && h.Dosya(ad) && oku(ad) == *h.Dosya(ad);
  };
  // Journals are judged with their file; one without its file must stay as it is.
  const auto sahipsiz = [&](const QString& ad) {
    for (const char* ek : kGunlukler)
      if (ad.endsWith(QLatin1String(ek)) && once.count(ad.chopped(int(strlen(ek))))) return false;
    return true;
  };

  if (!sonuc.ok()) {
    for (const auto& [ad, icerik] : once)
      if (!Gunluk(ad))
        Dene(ayni(ad));
      else if (sahipsiz(ad))
        Dene(degismedi(ad));
    for (const auto& [ad, icerik] : sonra) Dene(once.count(ad));
    return false;
  }
  Dene(r.has_value() && c.vardi && !c.bildirim.isEmpty());
  const std::set<QString> kendi = KendiDosyalari(r->saklama);
  for (const auto& [ad, icerik] : once)
    if (!kendi.count(ad)) Dene(degismedi(ad));
  for (const auto& [ad, icerik] : sonra) Dene(once.count(ad) || kendi.count(ad));
  Dene(!sonra.count(kKayit));
  const std::array<Degisim, 2> cift = startup::CiftAdlari(r->saklama);
  for (const Degisim& d : cift) {
    Dene(!sonra.count(d.yeni));
    for (const char* ek : kGunlukler) Dene(!sonra.count(d.yeni + QLatin1String(ek)));
    // A file the swap made that never got its content goes.
    const QString& yapilan = r->saklama == Saklama::Onceki ? d.saklanan : d.hedef;
    Dene(!sonra.count(yapilan) || !sonra.at(yapilan).isEmpty());
  }
  if (!dogru) return true;

  const bool geriYukleme = r->saklama == Saklama::Onceki;
  const std::array<Okunan, 2> ikili{oku(cift[0].hedef), oku(cift[1].hedef)};
  const std::array<QString, 2> metinler{ikili[0].metin, ikili[1].metin};
  Dene(metinler == h.eski || metinler == h.yeni);
  Dene(c.yeni == (metinler == h.yeni));
  // The marks tell the same, file by file: the new content bears the new base's mark; the old
  // content what the swap found, or a restore's the old base's, both files alike, never one
  // mark of the swap's and one from before it.
  std::array<bool, 2> eskiIsaretli{};
  for (size_t i = 0; i < ikili.size(); ++i) {
    const Okunan& x = ikili[i];
    eskiIsaretli[i] = x.vt && x.isaret == Isaret(r->eski, i);
    Dene(c.yeni ? x.vt && x.isaret == Isaret(r->yeni, i)
                : (geriYukleme && eskiIsaretli[i]) || Bulundugu(x, r->hedef[i]));
  }
  Dene(c.yeni || eskiIsaretli[0] == eskiIsaretli[1]);
  if (geriYukleme) {
    const std::array<Okunan, 2> s{oku(cift[0].saklanan), oku(cift[1].saklanan)};
    const std::array<QString, 2> saklanan{s[0].metin, s[1].metin};
    // The kept pair whole: the pair's own copy, each file bearing the old base's mark; or the
    // earlier one, as the swap found it, where it wrote neither of its files (SQLite's reading
    // of a copy into one that was never committed is the file as it was).
    bool kopyasi = saklanan == h.eski, oncekiler = saklanan == h.onceki, dokunulmadi = true;
    for (size_t i = 0; i < s.size(); ++i) {
      kopyasi = kopyasi && s[i].vt && s[i].isaret == Isaret(r->eski, i);
      oncekiler = oncekiler && Bulundugu(s[i], r->saklanan[i]);
      const Okunan* x = h.Dosya(cift[i].saklanan);
      dokunulmadi = dokunulmadi && (r->saklanan[i] ? x && x->vt && x->isaret == *r->saklanan[i]
                                                   : !x || (x->okundu && !x->vt));
    }
    // A new pair always has the one it replaced kept.
    Dene(kopyasi || (!c.yeni && dokunulmadi && oncekiler));
    Dene(c.saklandi == kopyasi);
  } else {
    Dene(!c.saklandi);
  }
  return true;
}

const Takas kTakaslar[] = {
    {"geri_yukleme", Saklama::Onceki, {true, true}, true, 1102, -20418, 5550},
    {"ilk_geri_yukleme", Saklama::Onceki, {true, true}, false, 30010, 30012, 0},
    {"yedekleme", Saklama::Eski, {true, true}, false, -4242, 918273644, 8888},
    {"ilk_yedekleme", Saklama::Eski, {false, false}, false, 76, 78, 0},
    {"yedekleme_ygs", Saklama::Eski, {true, false}, false, 2024, -2024, 8888},
};

Ortam& Hazirla() {
  static Ortam ortam;
  static const bool kuruldu = [](Ortam* o) {
    QElapsedTimer sure;
    sure.start();
    Dene(o->kok.isValid());
    o->cift = o->kok.filePath(QStringLiteral("cift"));
    o->yan = o->kok.filePath(QStringLiteral("yan"));
    Dene(QDir().mkpath(o->cift));
    {
      Kurulum k(*o);
      for (const Takas& t : kTakaslar) k.Degistir(t);
      k.Bagla(QStringLiteral("geri_yukleme_ilk_hedef_kapali"), QStringLiteral("dbs.mdb"),
              QDir(o->yan).filePath(QStringLiteral("dbs.mdb")));
      k.Bagla(QStringLiteral("geri_yukleme_kayit"), QStringLiteral("ygs.onceki.mdb"),
              QStringLiteral("../yan/ygs.onceki.mdb"));
      k.Bagla(QStringLiteral("yedekleme_hedefler"), QStringLiteral("ygs.mdb.yeni"),
              QStringLiteral("../yan/ygs.mdb"));
    }

    std::set<int> isaretler;
    for (const KlasorHali& h : o->haller) {
      for (size_t i = 0; i < h.niyet.hedef.size(); ++i)
        isaretler.insert({Isaret(h.niyet.eski, i), Isaret(h.niyet.yeni, i)});
      for (const OncekiIsaretler* once : {&h.niyet.hedef, &h.niyet.saklanan})
        for (const std::optional<int>& m : *once)
          if (m) isaretler.insert(*m);
      for (const auto& [ad, okunan] : h.okunan)
        if (okunan.vt) isaretler.insert(okunan.isaret);
    }
    o->isaretler.assign(isaretler.begin(), isaretler.end());

    // A folder beside, cut off too, with hot journals beside its pair: settling the other
    // neither writes it nor opens a file of it through SQLite, which would roll them back.
    const auto yanHali = std::find_if(o->haller.begin(), o->haller.end(), [](const KlasorHali& h) {
      return h.ad == QStringLiteral("yedekleme_cift_yarida");
    });
    Dene(yanHali != o->haller.end() && yanHali->dosyalar.count(QStringLiteral("ygs.mdb-journal")));
    const KlasorHali& yan = *yanHali;
    Dosyalar yanDosyalari = yan.dosyalar;
    yanDosyalari[kKayit] = startup::NiyetMetni(yan.niyet);
    Doldur(o->yan, yanDosyalari);
    o->yanDosyalari = Durum(o->yan);

    // Each folder's own record brings it to a whole pair. What a record naming marks none of its
    // files bears does, of either kind and for each file it names absent, is seen here once: the
    // fuzzing gives a folder only the records that tell it something more (Ilgili).
    int yabanci = 1;
    while (isaretler.count(yabanci)) yabanci += 2;
    std::vector<int> tabanlar;
    for (int y = 2; tabanlar.size() < 2; y += 2)
      if (!isaretler.count(Isaret(y, 0)) && !isaretler.count(Isaret(y, 1)) &&
          yabanci != Isaret(y, 1))
        tabanlar.push_back(y);
    for (const KlasorHali& h : o->haller) {
      const QByteArray metin = startup::NiyetMetni(h.niyet);
      const std::optional<CiftNiyeti> niyet = startup::NiyetiCoz(metin);
      Dene(niyet.has_value() && DogruAnlatir(*niyet, h));
      Dene(Coz(*o, h, metin, niyet) || !h.cozulur);
      for (const Saklama s : {Saklama::Onceki, Saklama::Eski}) {
        if (s != h.niyet.saklama && !h.karsi) continue;
        // Which of the four earlier marks it names, each one no file bears; a backup copy's names
        // no kept pair. Once it names one for a file of the pair, that file is in no state of its
        // swap, whatever it names for the kept pair.
        for (unsigned adlar = 0; adlar < (s == Saklama::Onceki ? 16u : 4u); ++adlar) {
          if ((adlar & 3u) && (adlar & 12u)) continue;
          CiftNiyeti baska{s, tabanlar[0], tabanlar[1], {}, {}, kKaynak};
          for (size_t i = 0; i < 4; ++i)
            if (adlar & (1u << i)) (i < 2 ? baska.hedef[i] : baska.saklanan[i - 2]) = yabanci;
          const QByteArray baskaMetni = startup::NiyetMetni(baska);
          const std::optional<CiftNiyeti> okunan = startup::NiyetiCoz(baskaMetni);
          // A restore replaces a pair that is there: its record names both files' marks.
          if (s == Saklama::Onceki && (adlar & 3u) != 3u) {
            Dene(!okunan);
            continue;
          }
          Dene(okunan && !Ilgili(*okunan, h));
          Coz(*o, h, baskaMetni, okunan);
        }
      }
    }
    Dene(Durum(o->yan) == o->yanDosyalari);

    const QString tohumlar = qEnvironmentVariable("CIFT_DEGISIMI_TOHUMLARI");
    if (!tohumlar.isEmpty())
      for (const Takas& t : kTakaslar) {
        const QString ad = QString::fromLatin1(t.ad);
        const auto h = std::find_if(o->haller.begin(), o->haller.end(),
                                    [&](const KlasorHali& x) { return x.tohum == ad; });
        Dene(h != o->haller.end());
        Yaz(QDir(tohumlar).filePath(ad), startup::NiyetMetni(h->niyet));
      }
    std::fprintf(stderr, "cift_degisimi: %zu hal, kurulum %lld ms\n", o->haller.size(),
                 static_cast<long long>(sure.elapsed()));
    return true;
  }(&ortam);
  Dene(kuruldu);
  return ortam;
}

}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* veri, size_t boyut, size_t enFazla);

// The folders are made once, before the first input: their making is no input's time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Hazirla();
  return 0;
}

// A record that reads, changed in a field or a few: a base made 0, odd, the other one, that of a
// mark some file bears or a record names, any other, or the two exchanged; an earlier mark made
// none, one some file bears, or any other; the kind of swap switched; another source folder. What
// still reads is tried as written, so that the folders are settled by records that nearly fit
// them.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* veri, size_t boyut, size_t enFazla,
                                          unsigned int tohum) {
  std::minstd_rand rastgele(tohum);
  std::optional<CiftNiyeti> n =
      startup::NiyetiCoz(QByteArray(reinterpret_cast<const char*>(veri), qsizetype(boyut)));
  if (!n || rastgele() % 4 == 0) return LLVMFuzzerMutate(veri, boyut, enFazla);
  const std::vector<int>& isaretler = Hazirla().isaretler;
  const auto herhangi = [&] { return int((uint32_t(rastgele()) << 16) ^ uint32_t(rastgele())); };
  for (unsigned degisiklik = 1 + rastgele() % 3; degisiklik > 0; --degisiklik) {
    const bool ilki = rastgele() % 2 == 0;
    int& taban = ilki ? n->eski : n->yeni;
    int& diger = ilki ? n->yeni : n->eski;
    const size_t f = rastgele() % 4;
    std::optional<int>& once = f < 2 ? n->hedef[f] : n->saklanan[f - 2];
    switch (rastgele() % 11) {
      case 0:
        taban = 0;
        break;
      case 1:
        taban |= 1;
        break;
      case 2:
        taban = diger;
        break;
      case 3:
        taban = isaretler[rastgele() % isaretler.size()] & ~1;
        break;
      case 4:
        taban = herhangi() & ~1;
        break;
      case 5:
        std::swap(taban, diger);
        break;
      case 6:
        once.reset();
        break;
      case 7:
        once = isaretler[rastgele() % isaretler.size()];
        break;
      case 8:
        once = herhangi();
        break;
      case 9:
        // A backup copy keeps no pair.
        n->saklama = n->saklama == Saklama::Onceki ? Saklama::Eski : Saklama::Onceki;
        if (n->saklama == Saklama::Eski) n->saklanan = {};
        break;
      default:
        if (n->kaynak.size() > 1 && rastgele() % 2 == 0)
          n->kaynak.chop(1);
        else
          n->kaynak += QChar(u'ş');
    }
  }
  const QByteArray metin = startup::NiyetMetni(*n);
  if (size_t(metin.size()) > enFazla || !startup::NiyetiCoz(metin))
    return LLVMFuzzerMutate(veri, boyut, enFazla);
  std::memcpy(veri, metin.constData(), size_t(metin.size()));
  return size_t(metin.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boyut) {
  const QByteArray metin(reinterpret_cast<const char*>(veri), qsizetype(boyut));
  const std::optional<CiftNiyeti> niyet = startup::NiyetiCoz(metin);
  // What a writer cut off leaves of a record is told from anything else of the user's.
  const bool bas = startup::NiyetBasi(metin);
  if (niyet) {
    Dene(startup::NiyetMetni(*niyet) == metin && bas);
    for (qsizetype i = 0; i < metin.size(); ++i) Dene(startup::NiyetBasi(metin.left(i)));
  }

  Ortam& o = Hazirla();
  // A record that does not read is refused before any file is looked at: one folder tells. One
  // of the other kind of swap finds names of its own in few of that kind's folders.
  if (!niyet)
    Dene(!Coz(o, o.haller.front(), metin, niyet));
  else
    for (const KlasorHali& h : o.haller)
      if ((h.niyet.saklama == niyet->saklama || h.karsi) &&
          (Ilgili(*niyet, h) || &h == &o.haller.front()))
        Coz(o, h, metin, niyet);
  Dene(Durum(o.yan) == o.yanDosyalari);
  return 0;
}

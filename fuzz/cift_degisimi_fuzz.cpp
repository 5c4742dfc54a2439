// The record of a swap of the database pair, whatever a disk holds under its name: reading never
// crashes, and a text that reads is exactly the one written for its intent. Resolving a folder by
// it touches none but that folder's own files of the pair; a record that does not fit the files
// fails, and a failure leaves every file as it was; a success leaves neither the record nor what
// the swap made on its way. A record whose versions tell the truth about every file (what they
// show committed was committed) also leaves the pair, and a restore's kept pair, whole and says
// which; one that lies about a version cannot be told from a true one by the files, and is held
// to the rest only. The folders are those a swap killed, or failed and closed, at each of its
// steps leaves, made once by the swap's own steps through SQLite; the seeds are their records,
// so that some fit. CIFT_DEGISIMI_TOHUMLARI=<folder> writes the seeds anew, for when the versions
// our catalogue gives a new file change.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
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
#include "startup/cift_degisimi.h"

namespace {

using startup::CiftNiyeti;
using startup::Degisim;
using startup::DosyaNiyeti;
using startup::Saklama;
using startup::Surum;

void Dene(bool kosul) {
  if (!kosul) std::abort();
}

const QString kKayit = QString::fromLatin1(startup::kCiftDegisimi);
const QString kYok = QStringLiteral("yok");
const char* const kGunlukler[] = {"-wal", "-shm", "-journal"};
// What a folder's entry that is a link holds here, before the path it points to.
const QByteArray kBag = QByteArrayLiteral("<bağ> ");

// Writes `icerik` as the file `yol`, or the link it stands for, in place of what bore the name.
void Yaz(const QString& yol, const QByteArray& icerik) {
  const QFileInfo var(yol);
  if (var.exists() || var.isSymLink()) Dene(QFile::remove(yol));
  if (icerik.startsWith(kBag)) {
    Dene(QFile::link(QFile::decodeName(icerik.mid(kBag.size())), yol));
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

Dosyalar Durum(const QString& klasor) {
  Dosyalar d;
  const QFileInfoList girdiler = QDir(klasor).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                            QDir::System | QDir::NoDotAndDotDot);
  for (const QFileInfo& g : girdiler)
    d[g.fileName()] = g.isSymLink() ? kBag + QFile::encodeName(g.symLinkTarget())
                      : g.isFile()  ? Oku(g.filePath())
                                    : QByteArray("<düz değil>");
  return d;
}

void Doldur(const QString& klasor, const Dosyalar& dosyalar) {
  Dene(QDir(klasor).removeRecursively() && QDir().mkpath(klasor));
  for (const auto& [ad, icerik] : dosyalar) Yaz(QDir(klasor).filePath(ad), icerik);
}

// Doldur for a folder known to hold `diskte`: only what differs is written or removed.
void Esitle(const QString& klasor, const Dosyalar& dosyalar, Dosyalar& diskte) {
  for (const auto& [ad, icerik] : diskte)
    if (!dosyalar.count(ad)) Dene(QFile::remove(QDir(klasor).filePath(ad)));
  for (const auto& [ad, icerik] : dosyalar)
    if (!diskte.count(ad) || diskte.at(ad) != icerik) Yaz(QDir(klasor).filePath(ad), icerik);
  diskte = dosyalar;
}

// One file as SQLite reads it: its committed schema version (nullopt: no database) and the
// marker a database of ours holds ("?" for none).
struct Okunan {
  std::optional<int> surum;
  QString isaret;
  bool operator==(const Okunan&) const = default;
};

Okunan Incele(const QString& yol) {
  Okunan o{db::CommittedSchemaVersion(yol), QStringLiteral("?")};
  if (std::unique_ptr<db::Database> vt = db::Database::OpenSnapshot(yol))
    vt->ReadTexts(QStringLiteral("isaret"), {QStringLiteral("deger")},
                  [&](const std::vector<QString>& satir) {
                    o.isaret = satir[0];
                    return false;
                  });
  return o;
}

// A folder as a swap cut off at one step leaves it.
struct Hal {
  QString ad, tohum;  // its name, and that of the seed its record is
  Saklama saklama = Saklama::Onceki;
  CiftNiyeti niyet;   // the record the swap wrote
  Dosyalar dosyalar;  // every file of the folder but the record
  // Each file but the journals as SQLite reads it, copied with its journals to a folder alone.
  std::map<QString, Okunan> okunan;
  // The markers of the pair before and after the swap, and of a restore's earlier kept pair.
  std::array<QString, 2> eski, yeni, onceki;
  bool cozulur = true;  // checked to come whole by its own record
  bool karsi = false;   // also resolved by records of the other kind of swap

  // Whether there was a file `ad`, and what it read as.
  const Okunan* Dosya(const QString& ad) const {
    const auto o = okunan.find(ad);
    return o == okunan.end() ? nullptr : &o->second;
  }
};

// What the versions tell of a file: whether the swap's copy was committed into it, from the
// version the record holds (a file the swap made is empty, version 0, until then) and the file
// now, a commit leaving it one higher; nullopt where a swap cannot have left it.
std::optional<bool> Yazilmis(const Surum& once, const Okunan* simdi) {
  if (!simdi) return once ? std::nullopt : std::optional<bool>(false);
  if (!simdi->surum) return std::nullopt;
  const int eski = once.value_or(0);
  if (*simdi->surum == eski || *simdi->surum == eski + 1) return *simdi->surum != eski;
  return std::nullopt;
}

// Whether the files of `h` can be what a swap that wrote `r` left: each is there as the record
// says, and the commits they show made, in the order the swap makes them (the new content beside
// the pair, the kept pair, the pair), have none missing before them. A restore always had both
// files of the pair.
bool Uyar(const CiftNiyeti& r, const Hal& h) {
  const std::array<Degisim, 2> cift = startup::CiftAdlari(r.saklama);
  if (r.saklama == Saklama::Onceki && (!r.dosyalar[0].hedef || !r.dosyalar[1].hedef)) return false;
  std::vector<std::optional<bool>> sira;
  for (const Degisim& d : cift) sira.push_back(Yazilmis(std::nullopt, h.Dosya(d.yeni)));
  for (size_t i = 0; i < cift.size() && r.saklama == Saklama::Onceki; ++i)
    sira.push_back(Yazilmis(r.dosyalar[i].saklanan, h.Dosya(cift[i].saklanan)));
  for (size_t i = 0; i < cift.size(); ++i)
    sira.push_back(Yazilmis(r.dosyalar[i].hedef, h.Dosya(cift[i].hedef)));
  // A copy beside the pair that is gone was committed when anything after it was; the second
  // is needed while only the first file of the pair is written.
  const bool ilk = sira[sira.size() - 2].value_or(false), ikinci = sira.back().value_or(false);
  for (size_t i = cift.size(); i-- > 0;)
    if (!h.Dosya(cift[i].yeni)) {
      if (i == 1 && ilk && !ikinci) return false;
      sira[i] = std::any_of(sira.begin() + ptrdiff_t(i) + 1, sira.end(),
                            [](const std::optional<bool>& x) { return x.value_or(false); });
    }
  for (size_t j = 0; j < sira.size(); ++j)
    if (!sira[j] || (j > 0 && *sira[j] && !*sira[j - 1])) return false;
  return true;
}

// Whether `r` names the files `h` had before its swap and its versions tell of each file what
// happened to it.
bool DogruAnlatir(const CiftNiyeti& r, const Hal& h) {
  if (r.saklama != h.saklama) return false;
  const std::array<Degisim, 2> cift = startup::CiftAdlari(r.saklama);
  for (size_t i = 0; i < cift.size(); ++i) {
    const DosyaNiyeti& d = r.dosyalar[i];
    const DosyaNiyeti& g = h.niyet.dosyalar[i];
    if (d.hedef.has_value() != g.hedef.has_value() ||
        d.saklanan.has_value() != g.saklanan.has_value())
      return false;
    const Okunan* hedef = h.Dosya(cift[i].hedef);
    if (Yazilmis(d.hedef, hedef) != Yazilmis(g.hedef, hedef)) return false;
    const Okunan* saklanan = h.Dosya(cift[i].saklanan);
    if (r.saklama == Saklama::Onceki &&
        Yazilmis(d.saklanan, saklanan) != Yazilmis(g.saklanan, saklanan))
      return false;
  }
  return true;
}

// The names a resolution of a record for `saklama` may write or remove.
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

struct Ortam {
  // On a RAM disk where there is one: every commit of a copy is synced.
  QTemporaryDir kok{QDir(QStringLiteral("/dev/shm")).exists()
                        ? QStringLiteral("/dev/shm/cift_degisimi-XXXXXX")
                        : QDir::tempPath() + QStringLiteral("/cift_degisimi-XXXXXX")};
  QString cift, yan;
  Dosyalar ciftDiskte, yanDosyalari;
  std::vector<Hal> haller;
  std::vector<int> surumler;  // every version a file of theirs has had
};

// Makes the folders of Ortam::haller by the steps of a real swap, each as the swap leaves it
// when killed there (the journals of the files it has open beside them) and, at some, as it
// leaves it once it has let every file go.
class Kurulum {
 public:
  explicit Kurulum(Ortam& o)
      : o_(o),
        klasor_(o.kok.filePath(QStringLiteral("kurulum"))),
        inceleme_(o.kok.filePath(QStringLiteral("inceleme"))) {
    const QString kaynak = o.kok.filePath(QStringLiteral("kaynak"));
    Dene(QDir().mkpath(kaynak));
    int ek = 0;
    for (const char* kok : {"ygs", "dbs"})
      for (const char* hal : {"eski", "yeni", "onceki"}) {
        const QString isaret =
            QStringLiteral("%1 %2").arg(QString::fromLatin1(kok), QString::fromLatin1(hal));
        const QString yol = QDir(kaynak).filePath(isaret + QStringLiteral(".mdb"));
        Olustur(yol, isaret, ek++);
        kaynaklar_[isaret] = yol;
      }
  }

  // A swap of `saklama` step by step, from a folder that had the targets `hedefVar` and (a
  // restore) an earlier kept pair or not.
  void Degistir(const QString& ad, Saklama saklama, std::array<bool, 2> hedefVar, bool oncekiVar) {
    ad_ = ad;
    s_ = saklama;
    cift_ = startup::CiftAdlari(saklama);
    const bool onceki = saklama == Saklama::Onceki;
    Doldur(klasor_, {});
    const char* kokler[] = {"ygs", "dbs"};
    std::array<std::unique_ptr<db::Database>, 2> kaynak, eski;
    std::array<std::unique_ptr<db::Backup>, 2> hedef, yeni, saklanan;
    for (size_t i = 0; i < cift_.size(); ++i) {
      const QString kok = QString::fromLatin1(kokler[i]);
      eski_[i] = hedefVar[i] ? kok + QStringLiteral(" eski") : kYok;
      yeni_[i] = kok + QStringLiteral(" yeni");
      onceki_[i] = oncekiVar ? kok + QStringLiteral(" onceki") : kYok;
      if (hedefVar[i]) Yaz(Yol(cift_[i].hedef), Oku(kaynaklar_[eski_[i]]));
      if (oncekiVar) Yaz(Yol(cift_[i].saklanan), Oku(kaynaklar_[onceki_[i]]));
      kaynak[i] = db::Database::OpenSnapshot(kaynaklar_[yeni_[i]]);
      Dene(kaynak[i] != nullptr);
    }

    // The files there are locked, the versions they hold then recorded.
    n_ = CiftNiyeti{saklama, {}};
    for (size_t i = 0; i < cift_.size(); ++i) {
      if (!hedefVar[i]) continue;
      hedef[i] = db::Backup::Begin(*kaynak[i], Yol(cift_[i].hedef));
      Dene(hedef[i] != nullptr);
      n_.dosyalar[i].hedef = hedef[i]->VersionBefore();
    }
    for (size_t i = 0; i < cift_.size() && onceki; ++i) {
      eski[i] = db::Database::OpenSnapshot(Yol(cift_[i].hedef));
      Dene(eski[i] != nullptr);
      if (!oncekiVar) continue;
      saklanan[i] = db::Backup::Begin(*eski[i], Yol(cift_[i].saklanan));
      Dene(saklanan[i] != nullptr);
      n_.dosyalar[i].saklanan = saklanan[i]->VersionBefore();
    }
    Kaydet(QStringLiteral("hic"), true);

    // After the record, the copies, file by file; those no file bore are made empty.
    for (size_t i = 0; i < cift_.size(); ++i) {
      if (!hedef[i]) hedef[i] = db::Backup::Begin(*kaynak[i], Yol(cift_[i].hedef));
      yeni[i] = db::Backup::Begin(*kaynak[i], Yol(cift_[i].yeni));
      if (onceki && !saklanan[i]) saklanan[i] = db::Backup::Begin(*eski[i], Yol(cift_[i].saklanan));
      Dene(hedef[i] && yeni[i] && (!onceki || saklanan[i]));
      Kaydet(i == 0 ? QStringLiteral("ilk_bos") : QStringLiteral("bos"), false);
    }
    for (size_t i = 0; i < cift_.size(); ++i) {
      Dene(yeni[i]->CopyPages(yeni[i]->PagesLeft()).ok());
      if (saklanan[i]) Dene(saklanan[i]->CopyPages(saklanan[i]->PagesLeft()).ok());
    }
    Kaydet(QStringLiteral("kopyalar"), false);

    // The commits: the new content beside the pair, the kept pair, then the pair.
    for (size_t i = 0; i < cift_.size(); ++i) {
      Dene(yeni[i]->Commit().ok());
      yeni[i].reset();
      Kaydet(i == 0 ? QStringLiteral("ilk_yeni") : QStringLiteral("yeniler"), !onceki && i == 1);
    }
    for (size_t i = 0; i < cift_.size() && onceki; ++i) {
      Dene(saklanan[i]->Commit().ok());
      saklanan[i].reset();
      Kaydet(i == 0 ? QStringLiteral("ilk_saklanan") : QStringLiteral("saklananlar"), i == 1);
    }
    // Nothing of the pair written, a resolution removes the copies beside it, the first first,
    // and the files the swap made empty; then the record.
    {
      const Dosyalar once = kapali_;
      Sil(QStringLiteral("yenilerin_ilki_silindi"), once, {cift_[0].yeni});
      QStringList yapilanlar{cift_[0].yeni, cift_[1].yeni};
      for (size_t i = 0; i < cift_.size(); ++i)
        if (!hedefVar[i]) yapilanlar << cift_[i].hedef;
      Sil(QStringLiteral("yeniler_silindi"), once, yapilanlar);
    }
    for (std::unique_ptr<db::Database>& e : eski) e.reset();
    for (size_t i = 0; i < cift_.size(); ++i) Dene(hedef[i]->CopyPages(hedef[i]->PagesLeft()).ok());
    for (size_t i = 0; i < cift_.size(); ++i) {
      Dene(hedef[i]->Commit().ok());
      Kaydet(i == 0 ? QStringLiteral("ilk_hedef") : QStringLiteral("hedefler"), true);
    }
    // The new pair is whole: the swap lets its files go, removes the copies beside the pair,
    // then the record.
    for (std::unique_ptr<db::Backup>& h : hedef) h.reset();
    const Dosyalar hedefler = kapali_;
    Sil(QStringLiteral("hedefler_yenilerin_ilki_silindi"), hedefler, {cift_[0].yeni});
    Sil(QStringLiteral("hedefler_yeniler_silindi"), hedefler, {cift_[0].yeni, cift_[1].yeni});
  }

  // The state `hal` with its file `ad` (and that file's journals) a link to the file `yandaki` of
  // the folder beside: whatever a record says, that file is never read or written through it.
  void Bagla(const QString& hal, const QString& ad, const QString& yandaki) {
    const auto h =
        std::find_if(o_.haller.begin(), o_.haller.end(), [&](const Hal& x) { return x.ad == hal; });
    Dene(h != o_.haller.end() && h->dosyalar.count(ad));
    Dosyalar dosyalar = h->dosyalar;
    for (const char* ek : kGunlukler) dosyalar.erase(ad + QLatin1String(ek));
    dosyalar[ad] = kBag + QFile::encodeName(QDir(o_.yan).filePath(yandaki));
    ad_ = h->tohum;
    s_ = h->saklama;
    n_ = h->niyet;
    eski_ = h->eski;
    yeni_ = h->yeni;
    onceki_ = h->onceki;
    Ekle(hal.mid(ad_.size() + 1) + QStringLiteral("_bagli"), dosyalar, false);
    o_.haller.back().cozulur = false;
    o_.haller.back().karsi = true;
  }

 private:
  static void Olustur(const QString& yol, const QString& isaret, int ekTablo) {
    std::unique_ptr<db::Database> vt = db::Database::Create(yol);
    Dene(vt != nullptr);
    db::TableDef tablo;
    tablo.name = QStringLiteral("isaret");
    tablo.Text(QStringLiteral("deger"), 20);
    Dene(vt->AppendTable(tablo).ok());
    // Tables of no use but to give each file a schema version of its own.
    for (int i = 0; i < ekTablo; ++i) {
      db::TableDef ek;
      ek.name = QStringLiteral("ek%1").arg(i);
      ek.Integer(QStringLiteral("n"));
      Dene(vt->AppendTable(ek).ok());
    }
    std::unique_ptr<db::Recordset> satir = vt->OpenRecordset(QStringLiteral("isaret"));
    Dene(satir && satir->AddNew().ok() && satir->Set(QStringLiteral("deger"), isaret).ok() &&
         satir->Update().ok());
  }

  QString Yol(const QString& ad) const { return QDir(klasor_).filePath(ad); }

  // The folder as it stands, with the swap's files open: as a kill leaves it; and, when
  // `kapali`, as it is once they are all let go (kapali_ keeps that each time).
  void Kaydet(const QString& nokta, bool kapali) {
    const Dosyalar acik = Durum(klasor_);
    Ekle(nokta, acik, true);
    if (!kapali) return;
    Ekle(nokta + QStringLiteral("_kapali"), kapali_, false);
    o_.haller.back().karsi = true;
  }

  // `dosyalar` with the files `adlar` removed, as a cleanup cut off leaves it: its record still
  // settles it, a copy that is gone read as one that has done its work.
  void Sil(const QString& nokta, Dosyalar dosyalar, const QStringList& adlar) {
    for (const QString& ad : adlar) dosyalar.erase(ad);
    Ekle(nokta, dosyalar, false);
  }

  // Beside the pair, files that are not the swap's: the user's, a name like its own, and in a
  // backup folder a kept pair such as a restore leaves.
  Dosyalar Yanindakiler() const {
    Dosyalar d{{QStringLiteral("notlar.txt"), "N"}, {QStringLiteral("ygs.mdb.eski.yeni"), "E"}};
    if (s_ == Saklama::Eski)
      for (const Degisim& c : startup::CiftAdlari(Saklama::Onceki))
        d[c.saklanan] = Oku(kaynaklar_.at(c.hedef.left(3) + QStringLiteral(" onceki")));
    return d;
  }

  // A state of the folder `dosyalar`; when `kapat`, kapali_ keeps it as it is once every file
  // of it has been read and let go.
  void Ekle(const QString& nokta, Dosyalar dosyalar, bool kapat) {
    const Dosyalar yanindakiler = Yanindakiler();
    dosyalar.insert(yanindakiler.begin(), yanindakiler.end());
    Hal h;
    h.ad = ad_ + QLatin1Char('_') + nokta;
    h.tohum = ad_;
    h.saklama = s_;
    h.niyet = n_;
    h.dosyalar = dosyalar;
    h.eski = eski_;
    h.yeni = yeni_;
    h.onceki = onceki_;
    if (kapat) kapali_.clear();
    for (const auto& [ad, icerik] : dosyalar) {
      if (Gunluk(ad)) continue;
      // A link is no file a swap leaves, and it is not followed here.
      if (icerik.startsWith(kBag)) {
        h.okunan[ad] = Okunan{std::nullopt, QStringLiteral("?")};
        if (kapat) kapali_[ad] = icerik;
        continue;
      }
      const Inceleme& i = Incelenen(dosyalar, ad);
      h.okunan[ad] = i.okunan;
      if (kapat && !yanindakiler.count(ad)) kapali_.insert(i.kapali.begin(), i.kapali.end());
    }
    o_.haller.push_back(h);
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
      i->second.kapali = Durum(inceleme_);
    }
    return i->second;
  }

  Ortam& o_;
  const QString klasor_, inceleme_;
  std::map<QString, QString> kaynaklar_;  // marker: its database
  QString ad_;
  Saklama s_ = Saklama::Onceki;
  std::array<Degisim, 2> cift_;
  CiftNiyeti n_;
  std::array<QString, 2> eski_, yeni_, onceki_;
  Dosyalar kapali_;
  std::map<QByteArray, Inceleme> incelenenler_;
};

// Resolves the folder of `h` holding `metin` as its record, `r` what that reads as, and checks
// what that did. Whether it resolved.
bool Coz(Ortam& o, const Hal& h, const QByteArray& metin, const std::optional<CiftNiyeti>& r) {
  Dosyalar once = h.dosyalar;
  once[kKayit] = metin;
  Esitle(o.cift, once, o.ciftDiskte);
  startup::Cozum c;
  const db::Status sonuc = startup::YarimKalanDegisimiBitir(o.cift, &c);
  const Dosyalar sonra = Durum(o.cift);
  o.ciftDiskte = sonra;
  const QDir k(o.cift);
  // Reading a database through SQLite applies, rolls back or removes the journals a killed swap
  // left beside it: those may go, and the database then reads as it did.
  const auto ayni = [&](const QString& ad) {
    const auto s = sonra.find(ad);
    if (s != sonra.end() && s->second == once.at(ad)) return true;
    if (Gunluk(ad)) return s == sonra.end();
    bool gunluklu = false;
    for (const char* ek : kGunlukler) gunluklu = gunluklu || once.count(ad + QLatin1String(ek));
    if (!gunluklu || s == sonra.end() || !h.Dosya(ad)) return false;
    const bool okunan = Incele(k.filePath(ad)) == *h.Dosya(ad);
    o.ciftDiskte = Durum(o.cift);
    return okunan;
  };
  if (!sonuc.ok()) {
    for (const auto& [ad, icerik] : once) Dene(ayni(ad));
    for (const auto& [ad, icerik] : sonra) Dene(once.count(ad));
    return false;
  }
  Dene(r.has_value() && c.vardi && !c.bildirim.isEmpty());
  Dene(Uyar(*r, h));
  const std::set<QString> kendi = KendiDosyalari(r->saklama);
  for (const auto& [ad, icerik] : once)
    if (!kendi.count(ad)) Dene(ayni(ad));
  for (const auto& [ad, icerik] : sonra) {
    Dene(once.count(ad) || kendi.count(ad));
    if (kendi.count(ad)) Dene(!Gunluk(ad));
  }
  Dene(!sonra.count(kKayit));
  const std::array<Degisim, 2> cift = startup::CiftAdlari(r->saklama);
  for (const Degisim& d : cift) Dene(!sonra.count(d.yeni));
  if (!DogruAnlatir(*r, h)) return true;

  for (const Degisim& d : cift)
    for (const QString& ad : {d.hedef, d.saklanan})
      Dene(ad.isEmpty() || !sonra.count(ad) || !sonra.at(ad).isEmpty());
  const auto isaret = [&](const QString& ad) {
    return sonra.count(ad) ? Incele(k.filePath(ad)).isaret : kYok;
  };
  const std::array<QString, 2> ikili{isaret(cift[0].hedef), isaret(cift[1].hedef)};
  Dene(ikili == h.eski || ikili == h.yeni);
  Dene(c.yeni == (ikili == h.yeni));
  if (h.saklama == Saklama::Onceki) {
    const std::array<QString, 2> saklanan{isaret(cift[0].saklanan), isaret(cift[1].saklanan)};
    // A new pair always has the one it replaced kept; an old one the kept pair as it was, or
    // its own copy.
    Dene(saklanan == h.eski || (!c.yeni && saklanan == h.onceki));
    Dene(c.saklandi == (saklanan == h.eski));
  } else {
    Dene(!c.saklandi);
  }
  o.ciftDiskte = Durum(o.cift);
  return true;
}

Ortam& Hazirla() {
  static Ortam ortam;
  static const bool kuruldu = [](Ortam* o) {
    Dene(o->kok.isValid());
    o->cift = o->kok.filePath(QStringLiteral("cift"));
    o->yan = o->kok.filePath(QStringLiteral("yan"));
    Dene(QDir().mkpath(o->cift));
    Kurulum k(*o);
    k.Degistir(QStringLiteral("geri_yukleme"), Saklama::Onceki, {true, true}, true);
    k.Degistir(QStringLiteral("ilk_geri_yukleme"), Saklama::Onceki, {true, true}, false);
    k.Degistir(QStringLiteral("yedekleme"), Saklama::Eski, {true, true}, false);
    k.Degistir(QStringLiteral("ilk_yedekleme"), Saklama::Eski, {false, false}, false);
    k.Degistir(QStringLiteral("yedekleme_ygs"), Saklama::Eski, {true, false}, false);
    k.Degistir(QStringLiteral("yedekleme_dbs"), Saklama::Eski, {false, true}, false);
    k.Bagla(QStringLiteral("geri_yukleme_ilk_hedef_kapali"), QStringLiteral("dbs.mdb"),
            QStringLiteral("dbs.mdb"));
    k.Bagla(QStringLiteral("geri_yukleme_hic"), QStringLiteral("ygs.onceki.mdb"),
            QStringLiteral("ygs.onceki.mdb"));
    k.Bagla(QStringLiteral("yedekleme_hedefler"), QStringLiteral("ygs.mdb.yeni"),
            QStringLiteral("ygs.mdb"));

    std::set<int> surumler;
    for (const Hal& h : o->haller)
      for (const auto& [ad, okunan] : h.okunan)
        if (okunan.surum) surumler.insert(*okunan.surum);
    o->surumler.assign(surumler.begin(), surumler.end());

    // A folder beside, cut off too: resolving the other neither reads nor writes it.
    const Hal& yan = o->haller.front();
    Dosyalar yanDosyalari = yan.dosyalar;
    yanDosyalari[kKayit] = startup::NiyetMetni(yan.niyet);
    Doldur(o->yan, yanDosyalari);
    o->yanDosyalari = Durum(o->yan);

    // Each folder's own record brings it to a whole pair.
    for (const Hal& h : o->haller) {
      const QByteArray metin = startup::NiyetMetni(h.niyet);
      const std::optional<CiftNiyeti> niyet = startup::NiyetiCoz(metin);
      Dene(niyet.has_value() && DogruAnlatir(*niyet, h));
      Dene(Coz(*o, h, metin, niyet) || !h.cozulur);
    }
    Dene(Durum(o->yan) == o->yanDosyalari);

    const QString tohumlar = qEnvironmentVariable("CIFT_DEGISIMI_TOHUMLARI");
    if (!tohumlar.isEmpty())
      for (const Hal& h : o->haller)
        Yaz(QDir(tohumlar).filePath(h.tohum), startup::NiyetMetni(h.niyet));
    return true;
  }(&ortam);
  Dene(kuruldu);
  return ortam;
}

}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* veri, size_t boyut, size_t enFazla);

// Most changes to a record that reads keep it one: a few of its versions, or the kind of swap,
// changed, so that the folders are resolved by records that nearly fit them.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* veri, size_t boyut, size_t enFazla,
                                          unsigned int tohum) {
  std::minstd_rand rastgele(tohum);
  std::optional<CiftNiyeti> n =
      startup::NiyetiCoz(QByteArray(reinterpret_cast<const char*>(veri), qsizetype(boyut)));
  if (!n || rastgele() % 4 == 0) return LLVMFuzzerMutate(veri, boyut, enFazla);
  const std::vector<int>& surumler = Hazirla().surumler;
  for (unsigned degisiklik = 1 + rastgele() % 3; degisiklik > 0; --degisiklik) {
    std::vector<Surum*> alanlar;
    for (DosyaNiyeti& d : n->dosyalar) {
      alanlar.push_back(&d.hedef);
      if (n->saklama == Saklama::Onceki) alanlar.push_back(&d.saklanan);
    }
    Surum& alan = *alanlar[rastgele() % alanlar.size()];
    switch (rastgele() % 5) {
      case 0:
        alan.reset();
        break;
      case 1:
        alan = alan.value_or(0) + 1;
        break;
      case 2:
        alan = std::max(alan.value_or(0) - 1, 0);
        break;
      case 3:
        alan = surumler[rastgele() % surumler.size()];
        break;
      default:
        n->saklama = n->saklama == Saklama::Onceki ? Saklama::Eski : Saklama::Onceki;
        for (DosyaNiyeti& d : n->dosyalar) d.saklanan.reset();
    }
  }
  const QByteArray metin = startup::NiyetMetni(*n);
  if (size_t(metin.size()) > enFazla) return LLVMFuzzerMutate(veri, boyut, enFazla);
  std::memcpy(veri, metin.constData(), size_t(metin.size()));
  return size_t(metin.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boyut) {
  const QByteArray metin(reinterpret_cast<const char*>(veri), qsizetype(boyut));
  const std::optional<CiftNiyeti> niyet = startup::NiyetiCoz(metin);
  if (niyet) Dene(startup::NiyetMetni(*niyet) == metin);

  Ortam& o = Hazirla();
  // A record that does not read is refused before any file is looked at: one folder tells. One
  // of the other kind of swap finds names of its own in few of that kind's folders.
  if (!niyet)
    Coz(o, o.haller.front(), metin, niyet);
  else
    for (const Hal& h : o.haller)
      if (h.saklama == niyet->saklama || h.karsi) Coz(o, h, metin, niyet);
  Dene(Durum(o.yan) == o.yanDosyalari);
  return 0;
}

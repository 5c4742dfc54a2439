#include "startup/cift_degisimi.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <tuple>
#include <vector>

#include "platform/db/backup.h"
#include "platform/db/database.h"
#include "platform/text/system_error.h"
#include "startup/degisim_denetimi.h"
#include "startup/degisim_mesajlari.h"
#include "startup/dosya_adimlari.h"
#include "startup/kayit_dosyasi.h"

namespace startup {

namespace {

const char* const kTurler[] = {"geri_yukleme", "yedekleme"};  // in the order of Saklama
constexpr int kAlanSayisi = 8;  // kind, two bases, four earlier marks, the source folder

QString Yol(const QString& klasor, const QString& ad) { return QDir(klasor).filePath(ad); }

QString NiyetYolu(const QString& klasor) { return Yol(klasor, QString::fromLatin1(kCiftDegisimi)); }

const char kBozukKayit[] = "Kaydın içeriği bozuk ya da bu programın yazdığı biçimde değil.";

// The source folder as the record holds it: its UTF-8 bytes percent-encoded, so that no space or
// line break of a folder's name reaches the record's text.
QByteArray KaynakMetni(const QString& kaynak) { return kaynak.toUtf8().toPercentEncoding("/"); }

QByteArray IsaretMetni(const std::optional<int>& isaret) {
  return isaret ? QByteArray::number(*isaret) : QByteArrayLiteral("-");
}

// A whole number as the record writes one: an optional '-', then digits, the first not 0 unless
// the number is 0. With `tam` false, whether `t` begins one.
bool SayiMi(QByteArrayView t, bool tam) {
  qsizetype i = t.startsWith('-') ? 1 : 0;
  const qsizetype bas = i;
  for (; i < t.size(); ++i)
    if (t[i] < '0' || t[i] > '9') return false;
  const qsizetype basamak = t.size() - bas;
  if (basamak > 10) return false;
  if (basamak > 1 && t[bas] == '0') return false;
  if (basamak == 1 && t[bas] == '0' && bas == 1) return false;  // "-0"
  return !tam || basamak > 0;
}

// The source folder's text as KaynakMetni writes it: unreserved characters, '/', and '%' with two
// upper-case hex digits; with `tam` false, the beginning of one.
bool KaynakMi(QByteArrayView t, bool tam) {
  for (qsizetype i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
        QByteArrayView("-._~/").contains(c))
      continue;
    if (c != '%') return false;
    for (qsizetype j = 1; j <= 2; ++j) {
      if (i + j == t.size()) return !tam;
      const char h = t[i + j];
      if (!((h >= '0' && h <= '9') || (h >= 'A' && h <= 'F'))) return false;
    }
    i += 2;
  }
  return !tam || !t.isEmpty();
}

// Whether `t` is field `i` of a record, whole or (`tam` false) begun.
bool AlanMi(int i, QByteArrayView t, bool tam) {
  if (i == 0) {
    for (const char* tur : kTurler)
      if (tam ? t == QByteArrayView(tur) : QByteArrayView(tur).startsWith(t)) return true;
    return false;
  }
  if (i < 3) return SayiMi(t, tam) && t != "0";
  if (i < 7) return t == "-" || SayiMi(t, tam);
  return KaynakMi(t, tam);
}

// What YeniNiyet can draw: even, distinct bases, never 0, whose marks none of the files bore;
// no kept files for the backup copy; a source folder.
bool Gecerli(const CiftNiyeti& n) {
  if (n.eski == 0 || n.yeni == 0 || n.eski == n.yeni || n.eski % 2 != 0 || n.yeni % 2 != 0)
    return false;
  // A restore replaces a pair that is there; a backup copy keeps no pair.
  if (n.saklama == Saklama::Onceki && (!n.hedef[0] || !n.hedef[1])) return false;
  if (n.saklama == Saklama::Eski && (n.saklanan[0] || n.saklanan[1])) return false;
  for (const OncekiIsaretler* once : {&n.hedef, &n.saklanan})
    for (const std::optional<int>& m : *once)
      for (int taban : {n.eski, n.yeni})
        if (m && (*m == Isaret(taban, 0) || *m == Isaret(taban, 1))) return false;
  return !n.kaynak.isEmpty();
}

// The state a mark tells, for a file that bore `once` when the swap began and bears `eski` or
// `yeni` once the swap wrote it so (nullopt: it never does).
Hal HalBul(const db::Mark& m, const std::optional<int>& once, std::optional<int> eski,
           std::optional<int> yeni) {
  if (m.database) {
    if (m.value == yeni) return Hal::Yeni;
    if (m.value == eski) return Hal::Eski;
    if (m.value == once) return Hal::Degismedi;
    return Hal::Baska;
  }
  if (m.foreign) return Hal::Baska;
  return once ? Hal::Yok : Hal::Degismedi;
}

// One of a swap's writes: the file (by its kind and place in CiftHali) and the state it leaves.
struct Yazim {
  CiftDosyalari dosyalar;
  size_t i;
  Hal hal;
};

// A swap's writes in the order it makes them: a restore marks ygs.mdb, then dbs.mdb, writes the
// copies of the new content, the kept pair, then the pair; the backup copy writes the copies, then
// the pair. A settlement writes no file ahead of this order: it takes back a mark ygs.mdb alone
// bears, and writes the kept pair and the pair as the swap would.
std::vector<Yazim> YazimSirasi(Saklama saklama) {
  std::vector<Yazim> sira;
  if (saklama == Saklama::Onceki)
    for (size_t i : {0, 1}) sira.push_back({&CiftHali::hedef, i, Hal::Eski});
  for (size_t i : {0, 1}) sira.push_back({&CiftHali::yeni, i, Hal::Yeni});
  if (saklama == Saklama::Onceki)
    for (size_t i : {0, 1}) sira.push_back({&CiftHali::saklanan, i, Hal::Eski});
  for (size_t i : {0, 1}) sira.push_back({&CiftHali::hedef, i, Hal::Yeni});
  return sira;
}

// A file of a swap, by its kind and place in CiftHali.
using CiftDosyasi = std::pair<CiftDosyalari, size_t>;

bool Icinde(const std::vector<CiftDosyasi>& dosyalar, CiftDosyalari alan, size_t i) {
  return std::find(dosyalar.begin(), dosyalar.end(), CiftDosyasi{alan, i}) != dosyalar.end();
}

// A file of the pair or of the kept pair that reads as the swap found it although the swap writes
// it before another write the files show, with the first such later write's file: the one was put
// back or re-marked to the mark it bore, or the other written from elsewhere, or the folder copied
// while the swap ran; no kill leaves them so. In the order the swap writes them. (A copy beside
// the pair that is not there may have gone with its swap.)
struct SiraDisi {
  CiftDosyasi dosya, sonraki;
  bool isaret = false;  // what `sonraki` shows is only the mark a restore first gives the pair
};

std::vector<SiraDisi> SiraDisilar(Saklama saklama, const CiftHali& h) {
  const std::vector<Yazim> sira = YazimSirasi(saklama);
  // A write shows where its file holds what it or a later write of that file leaves: that write.
  const auto gosteren = [&](size_t k) -> std::optional<size_t> {
    for (size_t j = k; j < sira.size(); ++j)
      if (sira[j].dosyalar == sira[k].dosyalar && sira[j].i == sira[k].i &&
          (h.*sira[j].dosyalar)[sira[j].i] == sira[j].hal)
        return j;
    return std::nullopt;
  };
  std::vector<SiraDisi> disilar;
  for (size_t k = 0; k < sira.size(); ++k) {
    if (sira[k].dosyalar == &CiftHali::yeni || (h.*sira[k].dosyalar)[sira[k].i] != Hal::Degismedi)
      continue;
    for (size_t j = k + 1; j < sira.size(); ++j)
      if (const std::optional<size_t> g = gosteren(j)) {
        disilar.push_back({{sira[k].dosyalar, sira[k].i},
                           {sira[j].dosyalar, sira[j].i},
                           sira[*g].dosyalar == &CiftHali::hedef && sira[*g].hal == Hal::Eski});
        break;
      }
  }
  return disilar;
}

// The path of a file of a swap, and its bare name.
const QString& DosyaYolu(const CiftYollari& d, const CiftDosyasi& f) {
  const auto& yollar = f.first == &CiftHali::hedef  ? d.hedef
                       : f.first == &CiftHali::yeni ? d.yeni
                                                    : d.saklanan;
  return yollar[f.second];
}

QString DosyaAdi(const CiftYollari& d, const CiftDosyasi& f) {
  return QFileInfo(DosyaYolu(d, f)).fileName();
}

// How a file of the pair (`alan` hedef) or a kept file reads that bears the mark it bore when the
// swap began.
QString OncekiGibi(CiftDosyalari alan) {
  return alan == &CiftHali::hedef ? QStringLiteral("değişimden önceki hâli")
                                  : QStringLiteral("değişmemiş");
}

// How the lines say that the swap writes a file, or (`isaret`) only marks it, and that it shows so.
struct Fiil {
  QString yapar, yaptigi, yapilmis;
};
Fiil YazimFiili(bool isaret) {
  return isaret
             ? Fiil{QStringLiteral("işaretler"), QStringLiteral("işaretlediği"),
                    QStringLiteral("işaretlenmiş")}
             : Fiil{QStringLiteral("yazar"), QStringLiteral("yazdığı"), QStringLiteral("yazılmış")};
}

// What a state line adds to a file that reads as the swap found it out of the order of writes
// (%1), naming the file written after it (%2, written %3 and showing %4): both readings, neither
// asserted.
const char kSiraDisi[] =
    "gibi görünüyor, ama değişimin ondan sonra %3 %2 %4 görünüyor: %1 yerine konmuş ya da %2 "
    "başka bir yerden kopyalanmış olabilir";

// The content of the database `kaynak` written into `hedef`, whole and committed; what `hedef`
// holds first goes into `saklanan` (when named) under hedef's lock, so that nobody commits to it
// in between. Such a `hedef` is a program folder's file, in WAL mode as the program leaves them:
// only there is it read past that lock, so one another tool took out of it goes back first.
db::Status Yaz(const QString& kaynak, const QString& hedef, const QString& saklanan = QString()) {
  db::Status durum;
  if (!saklanan.isEmpty()) {
    if (db::Status s = db::SetJournalMode(hedef, db::Journal::Wal); !s) return s;
    // A WAL file takes a copy only of its own page size; our copy, not the file, changes to it.
    const std::optional<db::Mark> h = db::ReadMark(hedef, &durum), k = db::ReadMark(kaynak, &durum);
    if (!h || !k) return durum;
    if (h->pageSize != k->pageSize)
      if (db::Status s = db::SetPageSize(kaynak, h->pageSize); !s) return s;
  }
  std::unique_ptr<db::Backup> kopya =
      db::Backup::Begin(db::Database::OpenSnapshot(kaynak, &durum), hedef, &durum);
  if (!kopya) return durum;
  if (!saklanan.isEmpty())
    if (db::Status s = Yaz(hedef, saklanan); !s) return s;
  return kopya->Commit();
}

// Whether anything bears the name of the database `yol` or of a journal SQLite pairs with it.
bool Izli(const QString& yol) {
  const QStringList adlar = Gunlukleriyle(yol);
  return std::any_of(adlar.begin(), adlar.end(), [](const QString& ad) { return Var(ad); });
}

// A journal a cut-off swap left beside a file it had begun to write and never committed to holds
// nothing any more, but tells whoever looks that a swap was cut off there, and a file carried away
// is to hold all it has by itself: one commit of SQLite's own, of the mark the file bears, takes
// the journal away (a WAL written into the file). The -journal SQLite made when it was cut off
// leaving WAL mode (a backup folder's pair put in WAL mode by hand, say), empty or with its header
// still zeros, no commit in WAL mode takes away: it goes under the file's lock. A file that cannot
// be so written keeps its journal, with no harm to its content.
void GunluguKaldir(const QString& yol) {
  const QString gunluk = yol + QStringLiteral("-journal"), wal = yol + QStringLiteral("-wal");
  if (!Var(gunluk) && !Var(wal)) return;
  const std::optional<db::Mark> m = db::ReadMark(yol);
  if (!m || !m->database) return;
  if (Var(gunluk)) db::RemoveEmptyJournal(yol, 0);
  if (Var(gunluk) || Var(wal)) db::WriteMark(yol, m->value, db::Journal::Keep, 0);
}

// The same for the pair and the kept pair.
void GunlukleriKaldir(const CiftYollari& d) {
  for (const std::array<QString, 2>* yollar : {&d.hedef, &d.saklanan})
    for (const QString& yol : *yollar)
      if (!yol.isEmpty()) GunluguKaldir(yol);
}

// What giving up the swap `saklama` of `d` removes beside the pair, each with its journals: the
// copies of the new content, and a file the swap made that never got its content; of a record that
// cannot be read (`saklama` none), only the copies, under the names every swap makes them.
QStringList Birakilanlar(const CiftYollari& d, std::optional<Saklama> saklama) {
  QStringList s;
  for (size_t i = 0; i < d.yeni.size(); ++i) {
    if (Izli(d.yeni[i])) s << d.yeni[i];
    if (!saklama) continue;
    const QString& yapilan = *saklama == Saklama::Onceki ? d.saklanan[i] : d.hedef[i];
    const std::optional<db::Mark> m = db::ReadMark(yapilan);
    if (m && !m->database && !m->foreign && Izli(yapilan)) s << yapilan;
  }
  return s;
}

// Removes the files `yollar` with their journals; the first that could not be removed, or none.
std::optional<QString> Sil(const QStringList& yollar) {
  for (const QString& yol : yollar)
    if (!VeritabaniDosyasiniSil(yol)) return yol;
  return std::nullopt;
}

// The file and the system's reason a step on it failed for.
db::Status DosyaHatasi(const QString& dosya) {
  return db::Status::Error(
      QStringLiteral("%1: %2").arg(Yerel(dosya), text::SystemErrorText(errno ? errno : EIO)));
}

// Whether two files bear one pair's marks: one swap's (a base and the number after it), or one
// mark on both, as a pair no swap marked, one an earlier version of the program wrote whole, or
// one the user took as it is, bears.
bool BirCift(const std::array<int, 2>& m) {
  return m[0] == m[1] || (m[0] % 2 == 0 && m[1] == Isaret(m[0], 1));
}

// With no record beside the pair, the copies a cut-off swap left there, as their marks tell: each
// holds no database (one begun and never given its content) or bears the mark a swap gives that
// file's copy, the two of one swap. Anything else is not known for ours, and stays.
QStringList KendiKopyalari(const CiftYollari& d) {
  QStringList kopyalar;
  std::array<std::optional<int>, 2> isaret;
  for (size_t i = 0; i < d.yeni.size(); ++i) {
    if (!Izli(d.yeni[i])) continue;
    const std::optional<db::Mark> m = db::ReadMark(d.yeni[i]);
    if (!m || m->foreign) return {};
    if (m->database) {
      // ygs.mdb's copies bear an even mark, never 0; dbs.mdb's the odd one after it.
      if (m->value == 0 || (m->value % 2 == 0) != (i == 0)) return {};
      isaret[i] = m->value;
    }
    kopyalar << d.yeni[i];
  }
  if (isaret[0] && isaret[1] && *isaret[1] != Isaret(*isaret[0], 1)) return {};
  return kopyalar;
}

// The name a folder of the kept pair is made under before it is whole.
QString GeciciKlasor(const QString& hedef) { return hedef + QStringLiteral(".yeni"); }

// The record of a claim: before the folder `hedef` is moved onto its name, which on a file system
// with no rename that refuses to replace means claiming the name with an empty folder first,
// "<hedef>.txt" is written beside it, holding the folder's bare name; it goes once the move is
// done or given up. An empty folder at a name such a record names is the claim a cut-off left.
QString AlmaKaydi(const QString& hedef) { return hedef + QStringLiteral(".txt"); }
QByteArray AlmaMetni(const QString& hedef) {
  return QFile::encodeName(QFileInfo(hedef).fileName()) + '\n';
}

// The first of "onceki_cift", "onceki_cift_2", … that nothing in `klasor` bears, nor the name it
// is made under, nor the name of its record or the one that is written under: a file or folder of
// any of them may be the user's, and is passed over untouched.
QString BosKlasor(const QString& klasor) {
  for (int n = 1;; ++n) {
    const QString yol = Yol(
        klasor, n == 1 ? QStringLiteral("onceki_cift") : QStringLiteral("onceki_cift_%1").arg(n));
    if (!Var(yol) && !Var(GeciciKlasor(yol)) && !Var(AlmaKaydi(yol)) &&
        !Var(GeciciAd(AlmaKaydi(yol))))
      return yol;
  }
}

// Copies the kept pair of `d` into the new folder `hedef` as a backup folder's ygs.mdb and dbs.mdb,
// each holding all it has by itself (rollback-journal mode) and bearing the mark it bears; made
// under a name of its own and renamed once whole, never over a name that is there, so that
// `hedef` holds the whole pair or is not there. Only a folder this call made is removed again.
db::Status SaklananiKopyala(const CiftYollari& d, const QString& hedef) {
  const QString gecici = GeciciKlasor(hedef);
  const std::array<Degisim, 2> adlar = CiftAdlari(Saklama::Eski);
  const auto bosalt = [&] {
    for (const Degisim& a : adlar) VeritabaniDosyasiniSil(Yol(gecici, a.hedef));
    ::rmdir(QFile::encodeName(gecici).constData());
  };
  // A name taken since the question was asked is not ours to empty.
  if (::mkdir(QFile::encodeName(gecici).constData(), 0755) != 0) return DosyaHatasi(gecici);
  for (size_t i = 0; i < adlar.size(); ++i) {
    db::Status durum;
    const std::optional<db::Mark> m = db::ReadMark(d.saklanan[i], &durum);
    std::unique_ptr<db::Backup> kopya =
        m ? db::Backup::Begin(db::Database::OpenSnapshot(d.saklanan[i], &durum),
                              Yol(gecici, adlar[i].hedef), &durum)
          : nullptr;
    if (kopya) durum = kopya->Commit(m->value);
    kopya.reset();
    if (!durum) {
      bosalt();
      return durum;
    }
  }
  if (!KlasoruEsitle(gecici)) {
    const db::Status s = DosyaHatasi(gecici);
    bosalt();
    return s;
  }
  // The record before the claim, so that the next start knows an empty folder a cut-off leaves at
  // the name for the program's own and removes it (KesikAlmalariKaldir). Its failure names the
  // folder the step was making: the record is no file the user knows.
  const QString kayit = AlmaKaydi(hedef);
  if (QString neden; !KaydiYaz(kayit, AlmaMetni(hedef), &neden)) {
    AdiSil(kayit);
    bosalt();
    return db::Status::Error(QStringLiteral("%1: %2").arg(Yerel(hedef), neden));
  }
  const AdDegisimi ad = AdiDegistir(gecici, hedef, false);
  const db::Status s = ad == AdDegisimi::Oldu ? db::Status::Ok()
                       : ad == AdDegisimi::DiskeYazilmadi
                           ? db::Status::Error(DiskeYazilamadiMesaji(QFileInfo(hedef).path(),
                                                                     text::SystemErrorText(errno)))
                           : DosyaHatasi(hedef);
  if (ad == AdDegisimi::Olmadi) bosalt();
  // A record that stays names a folder that is whole, or none: the next start removes it.
  KaydiSil(kayit);
  return s;
}

// What a settled swap's notice says. `saklanan`: which kept files hold the pair's content now
// (once both do, an earlier kept pair is gone).
QString Bildirim(const QString& klasor, const CiftNiyeti& n, bool yeni,
                 const std::array<bool, 2>& saklanan) {
  const QString k = Yerel(klasor);
  if (n.saklama == Saklama::Onceki) {
    if (!yeni)
      return QStringLiteral(
                 "Yarım kalan geri yükleme geri alındı: %1 klasöründeki ygs.mdb ile dbs.mdb "
                 "geri yüklemeden önceki hâlinde%2.")
          .arg(k, saklanan[0] && saklanan[1]
                      ? QStringLiteral("; ygs.onceki.mdb ile dbs.onceki.mdb onların kopyası")
                      : QString());
    QString tutan;
    if (saklanan[0] && saklanan[1])
      tutan = QStringLiteral("; önceki hâlleri ygs.onceki.mdb ile dbs.onceki.mdb dosyalarında");
    const std::array<Degisim, 2> cift = CiftAdlari(Saklama::Onceki);
    for (size_t i = 0; i < saklanan.size() && saklanan[0] != saklanan[1]; ++i)
      if (saklanan[i])
        tutan = QStringLiteral("; %1 dosyasının önceki hâli %2 dosyasında")
                    .arg(cift[i].hedef, cift[i].saklanan);
    return QStringLiteral(
               "Yarım kalan geri yükleme tamamlandı: %1 klasöründeki ygs.mdb ile dbs.mdb "
               "yedekteki hâlinde%2.")
        .arg(k, tutan);
  }
  if (yeni)
    return QStringLiteral(
               "Yarım kalan yedekleme tamamlandı: %1 klasöründeki ygs.mdb ile dbs.mdb "
               "yeni yedeğin hâlinde.")
        .arg(k);
  if (!n.hedef[0] && !n.hedef[1])
    return QStringLiteral("Yarım kalan yedekleme geri alındı: %1 klasörüne yedek yazılmadı.")
        .arg(k);
  return QStringLiteral(
             "Yarım kalan yedekleme geri alındı: %1 klasöründeki ygs.mdb ile dbs.mdb "
             "önceki yedeğin hâlinde.")
      .arg(k);
}

// Why a cut-off swap could not be settled, and what each file holds; with `dokunulmadi`, that
// nothing was touched.
db::Status Cozulemedi(const QString& klasor, const QString& neden, const QStringList& neYerde,
                      bool dokunulmadi) {
  QStringList s{QStringLiteral("Yarım kalmış bir veritabanı değişimi tamamlanamadı: %1")
                    .arg(Yerel(NiyetYolu(klasor))),
                neden};
  if (!neYerde.isEmpty())
    s << QStringLiteral("%1 klasöründe dosyalar şu hâlde:").arg(Yerel(klasor)) << neYerde;
  if (dokunulmadi) s << QString::fromUtf8(kHicbirDosyaya);
  return db::Status::Error(Satirlar(s));
}

// What the user can do about a cut-off swap that a drive's trouble or another program stopped;
// for files in no state the swap leaves the caller says it, by where the folder is.
db::Status NeYapilir(const db::Status& durum, Engel engel) {
  if (engel == Engel::Uymuyor) return durum;
  return db::Status::Error(Satirlar(
      {durum.message(),
       engel == Engel::Program
           ? QStringLiteral("Dosyayı açık tutan programı kapatıp yeniden deneyiniz; değişim o "
                            "zaman tamamlanır.")
           : QStringLiteral("Sorun giderilince (sürücüde yer açılınca, yazma koruması "
                            "kalkınca, dosyaya erişim izni verilince) yeniden deneyiniz; değişim "
                            "o zaman tamamlanır.")}));
}

QString HalAdi(const std::optional<Hal>& h) {
  if (!h) return QStringLiteral("okunamıyor");
  switch (*h) {
    case Hal::Yeni:
      return QStringLiteral("yeni hâli");
    case Hal::Eski:
    case Hal::Degismedi:
      return QStringLiteral("eski hâli");
    case Hal::Yok:
      return QStringLiteral("yok");
    case Hal::Baska:
      break;
  }
  return QStringLiteral("bu değişimin bırakmadığı bir hâli");
}

// Why a pair is not taken as it is: its file `i` holds no database, which start-up could not open;
// and which copies beside it hold that file's content, as `hal` tells where a record does.
QString VeritabaniDegilMesaji(const CiftYollari& d, size_t i, const std::optional<CiftHali>& hal) {
  const std::array<Degisim, 2> cift = CiftAdlari(Saklama::Onceki);
  QString metin = QStringLiteral("%1 bir veritabanı değil ya da bozuk; program onunla açılamaz.")
                      .arg(Yerel(d.hedef[i]));
  if (hal) {
    const bool yeni = hal->yeni[i] == Hal::Yeni, eski = hal->saklanan[i] == Hal::Eski;
    if (yeni && eski)
      metin += QStringLiteral(" Yeni hâli %1, eski hâli %2 dosyasında.")
                   .arg(cift[i].yeni, cift[i].saklanan);
    else if (yeni || eski)
      metin += QStringLiteral(" %1 hâli %2 dosyasında.")
                   .arg(yeni ? QStringLiteral("Yeni") : QStringLiteral("Eski"),
                        yeni ? cift[i].yeni : cift[i].saklanan);
    else
      metin += QStringLiteral(" Yanındaki dosyaların hiçbiri onun içeriğini tutmuyor.");
  }
  return metin +
         QStringLiteral(" Bu dosyaları silmeyiniz, yerlerini değiştirmeyiniz; yardım isteyiniz.");
}

// What each file of the swap in `klasor` holds, a line each, every file named. A file that could
// not be read is, `yazilirken`, one whose write failed a moment ago (a run's own settlement); else
// one the drive or another program would not let be read.
QStringList Satirlari(const QString& klasor, const CiftNiyeti& n, const CiftHali& h,
                      bool yazilirken) {
  const CiftYollari d(klasor, n.saklama);
  const std::array<Degisim, 2> cift = CiftAdlari(n.saklama);
  const auto adi = [yazilirken](const std::optional<Hal>& x) {
    return x || !yazilirken ? HalAdi(x) : QStringLiteral("yazımı yarıda kaldı");
  };
  const std::vector<SiraDisi> disilar = SiraDisilar(n.saklama, h);
  // The line of a file out of the order of writes; empty for one that is not.
  const auto siraDisi = [&](CiftDosyalari alan, size_t i) {
    for (const SiraDisi& x : disilar)
      if (x.dosya == CiftDosyasi{alan, i}) {
        const Fiil fiil = YazimFiili(x.isaret);
        return QStringLiteral("%1 %2").arg(
            OncekiGibi(alan),
            QString::fromUtf8(kSiraDisi).arg(DosyaAdi(d, x.dosya), DosyaAdi(d, x.sonraki),
                                             fiil.yaptigi, fiil.yapilmis));
      }
    return QString();
  };
  // A file that was not there when the swap began and holds no database now: not there, or one the
  // swap made and never gave its content.
  const auto bosMu = [](const QString& yol) {
    return Var(yol) ? QStringLiteral("boş") : QStringLiteral("yok");
  };
  QStringList satirlar;
  for (size_t i = 0; i < cift.size(); ++i) {
    const bool hicYok = h.hedef[i] == Hal::Degismedi && !n.hedef[i];
    const QString hedefDisi = siraDisi(&CiftHali::hedef, i);
    satirlar << QStringLiteral("%1: %2").arg(cift[i].hedef, hicYok ? bosMu(d.hedef[i])
                                                            : !hedefDisi.isEmpty()
                                                                ? hedefDisi
                                                                : adi(h.hedef[i]));
    // A copy beside the pair holds the new content, or is not there, or was begun and not given
    // its content.
    const std::optional<Hal> y = h.yeni[i];
    satirlar << QStringLiteral("%1: %2").arg(
        cift[i].yeni, y == Hal::Yeni ? QStringLiteral("%1 dosyasının yeni hâli").arg(cift[i].hedef)
                      : y == Hal::Degismedi ? bosMu(d.yeni[i])
                                            : adi(y));
    if (n.saklama != Saklama::Onceki) continue;
    const std::optional<Hal> s = h.saklanan[i];
    const QString saklananDisi = siraDisi(&CiftHali::saklanan, i);
    satirlar << QStringLiteral("%1: %2").arg(
        cift[i].saklanan,
        s == Hal::Eski            ? QStringLiteral("%1 dosyasının eski hâli").arg(cift[i].hedef)
        : !saklananDisi.isEmpty() ? saklananDisi
        : s == Hal::Degismedi ? (n.saklanan[i] ? QStringLiteral("değişmedi") : bosMu(d.saklanan[i]))
                              : adi(s));
  }
  return satirlar;
}

// Two distinct even bases drawn afresh, neither 0, whose marks are none of `alinmis`.
std::pair<int, int> Tabanlar(const std::vector<int>& alinmis) {
  QRandomGenerator* r = QRandomGenerator::system();
  const auto ciz = [&](int diger) {
    for (;;) {
      const int t = int(r->generate() & ~1u);
      if (t == 0 || t == diger) continue;
      if (std::none_of(alinmis.begin(), alinmis.end(),
                       [t](int m) { return m == Isaret(t, 0) || m == Isaret(t, 1); }))
        return t;
    }
  };
  const int eski = ciz(0);
  return {eski, ciz(eski)};
}

}  // namespace

std::array<Degisim, 2> CiftAdlari(Saklama saklama) {
  std::array<Degisim, 2> cift;
  const char* kokler[] = {"ygs", "dbs"};
  for (size_t i = 0; i < cift.size(); ++i) {
    const QString kok = QString::fromLatin1(kokler[i]);
    const QString hedef = kok + QStringLiteral(".mdb");
    cift[i] = {hedef + QStringLiteral(".yeni"), hedef,
               saklama == Saklama::Onceki ? kok + QStringLiteral(".onceki.mdb") : QString()};
  }
  return cift;
}

CiftYollari::CiftYollari(const QString& klasor, Saklama saklama) {
  const std::array<Degisim, 2> cift = CiftAdlari(saklama);
  for (size_t i = 0; i < cift.size(); ++i) {
    yeni[i] = Yol(klasor, cift[i].yeni);
    hedef[i] = Yol(klasor, cift[i].hedef);
    if (saklama == Saklama::Onceki) saklanan[i] = Yol(klasor, cift[i].saklanan);
  }
}

CiftNiyeti YeniNiyet(Saklama saklama, const OncekiIsaretler& hedef, const OncekiIsaretler& saklanan,
                     const QString& kaynak) {
  CiftNiyeti n{saklama, 0, 0, hedef, saklama == Saklama::Onceki ? saklanan : OncekiIsaretler{},
               kaynak};
  std::vector<int> alinmis;
  for (const OncekiIsaretler* once : {&n.hedef, &n.saklanan})
    for (const std::optional<int>& m : *once)
      if (m) alinmis.push_back(*m);
  std::tie(n.eski, n.yeni) = Tabanlar(alinmis);
  return n;
}

QByteArray NiyetMetni(const CiftNiyeti& n) {
  QByteArrayList alanlar{kTurler[int(n.saklama)], QByteArray::number(n.eski),
                         QByteArray::number(n.yeni)};
  for (const OncekiIsaretler* once : {&n.hedef, &n.saklanan})
    for (const std::optional<int>& m : *once) alanlar << IsaretMetni(m);
  alanlar << KaynakMetni(n.kaynak);
  return alanlar.join(' ') + '\n';
}

std::optional<CiftNiyeti> NiyetiCoz(const QByteArray& metin) {
  if (metin.size() > kEnUzunKayit || !metin.endsWith('\n')) return std::nullopt;
  const QList<QByteArray> p = metin.chopped(1).split(' ');
  if (p.size() != kAlanSayisi) return std::nullopt;
  for (int i = 0; i < kAlanSayisi; ++i)
    if (!AlanMi(i, p[i], true)) return std::nullopt;
  CiftNiyeti n;
  n.saklama = p[0] == kTurler[0] ? Saklama::Onceki : Saklama::Eski;
  bool ok = true;
  const auto sayi = [&](const QByteArray& t) {
    bool o = false;
    const int d = t.toInt(&o);
    ok = ok && o;
    return d;
  };
  n.eski = sayi(p[1]);
  n.yeni = sayi(p[2]);
  for (int i = 0; i < 4; ++i) {
    std::optional<int>& m = i < 2 ? n.hedef[size_t(i)] : n.saklanan[size_t(i - 2)];
    if (p[3 + i] != "-") m = sayi(p[3 + i]);
  }
  n.kaynak = QString::fromUtf8(QByteArray::fromPercentEncoding(p[7]));
  // Only what NiyetMetni writes for a record YeniNiyet draws.
  if (!ok || !Gecerli(n) || NiyetMetni(n) != metin) return std::nullopt;
  return n;
}

bool NiyetBasi(const QByteArray& metin) {
  if (metin.endsWith('\n')) return NiyetiCoz(metin).has_value();
  if (metin.contains('\n') || metin.size() > kEnUzunKayit) return false;
  const QList<QByteArray> p = metin.split(' ');
  if (p.size() > kAlanSayisi) return false;
  for (qsizetype i = 0; i < p.size(); ++i)
    if (!AlanMi(int(i), p[i], i + 1 < p.size())) return false;
  return true;
}

bool NiyetiYaz(const QString& klasor, const CiftNiyeti& niyet, QString* neden) {
  return KaydiYaz(NiyetYolu(klasor), NiyetMetni(niyet), neden);
}

CiftHali HaliOku(const QString& klasor, const CiftNiyeti& n, const CiftHali* bilinen) {
  const CiftYollari d(klasor, n.saklama);
  CiftHali h;
  if (bilinen) {
    h = *bilinen;
    h.okunamayan.clear();
    h.mesgul = false;
  }
  const auto oku = [&](const QString& yol, const std::optional<int>& once, std::optional<int> eski,
                       std::optional<int> yeni) -> std::optional<Hal> {
    db::Status durum;
    const std::optional<db::Mark> m = db::ReadMark(yol, &durum);
    if (m) {
      const Hal hal = HalBul(*m, once, eski, yeni);
      // An empty file where the swap found a database is no more gone than one of other bytes.
      return hal == Hal::Yok && Var(yol) ? Hal::Baska : hal;
    }
    if (h.okunamayan.isEmpty()) {
      h.okunamayan = durum.message();
      h.mesgul = durum.busy();
    }
    return std::nullopt;
  };
  for (size_t i = 0; i < d.hedef.size(); ++i) {
    const int eski = Isaret(n.eski, i), yeni = Isaret(n.yeni, i);
    if (!bilinen || !h.hedef[i]) h.hedef[i] = oku(d.hedef[i], n.hedef[i], eski, yeni);
    // A copy of the new content is the swap's own: whole, or no more than begun.
    if (!bilinen || !h.yeni[i]) h.yeni[i] = oku(d.yeni[i], std::nullopt, std::nullopt, yeni);
    if (n.saklama != Saklama::Onceki)
      h.saklanan[i] = Hal::Degismedi;
    else if (!bilinen || !h.saklanan[i])
      h.saklanan[i] = oku(d.saklanan[i], n.saklanan[i], eski, std::nullopt);
  }
  return h;
}

db::Status Yerlestir(const QString& klasor, const CiftNiyeti& n, CiftHali h,
                     std::array<std::unique_ptr<db::Backup>, 2>* tutulan, Cozum* cozum) {
  Cozum bos;
  Cozum& c = cozum ? *cozum : bos;
  c = Cozum();
  c.niyet = n;
  c.geriYukleme = n.saklama == Saklama::Onceki;
  const CiftYollari d(klasor, n.saklama);
  const bool onceki = n.saklama == Saklama::Onceki;
  // A run's own settlement comes after the run has written files.
  const bool calismada = tutulan != nullptr;
  std::array<std::unique_ptr<db::Backup>, 2> yok;
  std::array<std::unique_ptr<db::Backup>, 2>& tutulanlar = tutulan ? *tutulan : yok;
  const auto birak = [&] {
    for (std::unique_ptr<db::Backup>& t : tutulanlar) t.reset();
  };
  // What the files hold after a write that failed: read again, since a commit whose last sync
  // failed may have been made and a file removed is gone; one that cannot be read now is as
  // known (a full disk may only keep SQLite from writing its index beside it), but for the files
  // `yazilan` whose write failed.
  const auto simdiki = [&](const std::vector<CiftDosyasi>& yazilan) {
    CiftHali okunan = HaliOku(klasor, n);
    for (auto alan : {&CiftHali::hedef, &CiftHali::yeni, &CiftHali::saklanan})
      for (size_t i = 0; i < h.hedef.size(); ++i)
        if (!(okunan.*alan)[i] && !Icinde(yazilan, alan, i)) (okunan.*alan)[i] = (h.*alan)[i];
    return Satirlari(klasor, n, okunan, true);
  };
  const auto yazilamadi = [&](const db::Status& s, std::vector<CiftDosyasi> yazilan) {
    birak();
    c.engel = s.busy() ? Engel::Program : Engel::Surucu;
    return Cozulemedi(klasor, s.message(), simdiki(yazilan), false);
  };
  const auto silinemedi = [&](const QString& dosya) {
    const QString neden = DosyaHatasi(dosya).message();
    birak();
    c.engel = Engel::Surucu;
    return Cozulemedi(klasor, neden, simdiki({}), false);
  };

  if (!h.okunamayan.isEmpty()) {
    birak();
    c.engel = h.mesgul ? Engel::Program : Engel::Surucu;
    return Cozulemedi(klasor, h.okunamayan, Satirlari(klasor, n, h, calismada), !calismada);
  }
  // Which way the files show the swap went: the second file of the pair is written only after
  // the first, and only once its new content is whole beside it.
  const auto eskisi = [](const std::optional<Hal>& x) {
    return x == Hal::Eski || x == Hal::Degismedi;
  };
  // The first file found in no state the swap leaves, and why: missing, in a state of its own, or
  // out of the order of writes, beside a file the swap writes after it that shows its write.
  const std::array<Degisim, 2> cift = CiftAdlari(n.saklama);
  QString neden;
  const auto eksik = [&](size_t i) {
    if (neden.isEmpty())
      neden = QStringLiteral("%1 klasörde yok; kaydın anlattığı değişim onu bulmalıydı.")
                  .arg(cift[i].hedef);
  };
  const auto baska = [&](size_t i) {
    if (neden.isEmpty())
      neden = QStringLiteral(
                  "Klasördeki %1 ve yanındaki dosyalar, kaydın anlattığı değişimin "
                  "bırakabileceği durumda değil.")
                  .arg(cift[i].hedef);
  };
  const QString kGibi = QStringLiteral(" gibi görünüyor");
  // `once` reads `gorunus` where the swap writes it before `sonraki`, which shows its write.
  const auto sirasiz = [&](const CiftDosyasi& once, const QString& gorunus,
                           const CiftDosyasi& sonraki, bool isaret = false) {
    if (!neden.isEmpty()) return;
    const QString x = DosyaAdi(d, once), y = DosyaAdi(d, sonraki);
    const bool var = Var(DosyaYolu(d, once));
    const Fiil fiil = YazimFiili(isaret);
    neden = QStringLiteral(
                "%1; oysa değişim %2 dosyasını ondan sonra %5 ve o %6 görünüyor. %3 kesintiden "
                "sonra %4, %2 başka bir yerden kopyalanmış ya da bu klasör değişim sürerken "
                "alınmış bir kopya olabilir; program hangisi olduğunu bilemediği için değişimi ne "
                "tamamlayabilir ne de geri alabilir.")
                .arg(var ? QStringLiteral("Klasördeki %1 %2").arg(x, gorunus)
                         : QStringLiteral("%1 klasörde yok").arg(x),
                     y, x,
                     var ? QStringLiteral("yerine konmuş ya da değiştirilmiş")
                         : QStringLiteral("silinmiş ya da taşınmış"),
                     fiil.yapar, fiil.yapilmis);
  };
  const bool ileri = h.hedef[0] == Hal::Yeni;
  if (ileri) {
    if (h.hedef[1] == Hal::Yok)
      eksik(1);
    else if (h.hedef[1] != Hal::Yeni && !eskisi(h.hedef[1]))
      baska(1);
    else if (h.hedef[1] != Hal::Yeni && h.yeni[1] != Hal::Yeni)
      sirasiz({&CiftHali::yeni, 1},
              h.yeni[1] == Hal::Degismedi
                  ? QStringLiteral("boş")
                  : QStringLiteral("%1 dosyasının yeni hâli değil").arg(cift[1].hedef),
              {&CiftHali::hedef, 0});
  } else {
    for (size_t i = 0; i < h.hedef.size(); ++i)
      if (h.hedef[i] == Hal::Yok)
        eksik(i);
      else if (!eskisi(h.hedef[i]) && h.hedef[i] != Hal::Yeni)
        baska(i);
    // ygs.mdb is written before dbs.mdb.
    if (h.hedef[1] == Hal::Yeni)
      sirasiz({&CiftHali::hedef, 0},
              h.hedef[0] == Hal::Degismedi ? OncekiGibi(&CiftHali::hedef) + kGibi
                                           : QStringLiteral("yeni hâlinde değil"),
              {&CiftHali::hedef, 1});
  }
  if (const std::vector<SiraDisi> s = SiraDisilar(n.saklama, h); !s.empty())
    sirasiz(s[0].dosya, OncekiGibi(s[0].dosya.first) + kGibi, s[0].sonraki, s[0].isaret);
  if (!neden.isEmpty()) {
    birak();
    c.engel = Engel::Uymuyor;
    return Cozulemedi(klasor, neden, Satirlari(klasor, n, h, false), !calismada);
  }

  if (ileri) {
    for (size_t i = 0; i < h.hedef.size(); ++i) {
      if (h.hedef[i] == Hal::Yeni) continue;
      // Held since before the failure, nobody wrote into it since. A commit whose last sync
      // failed may have been made all the same: the file tells.
      if (tutulanlar[i]) {
        const bool yazildi = tutulanlar[i]->Commit().ok();
        tutulanlar[i].reset();
        h.hedef[i] = Hal::Yeni;
        if (!yazildi) {
          // Only that file: the other may still be held by this run.
          h.hedef[i].reset();
          h = HaliOku(klasor, n, &h);
          if (!h.hedef[i])
            return yazilamadi(db::Status::Error(h.okunamayan), {{&CiftHali::hedef, i}});
        }
        if (h.hedef[i] == Hal::Yeni) continue;
      }
      // What the file holds now goes into its kept file first: rows another program wrote into
      // it since the swap let go of it are in no other file.
      // Both files of the step are written: the kept file first, then the pair's.
      if (db::Status s = Yaz(d.yeni[i], d.hedef[i], onceki ? d.saklanan[i] : QString()); !s)
        return yazilamadi(s, {{&CiftHali::hedef, i}, {&CiftHali::saklanan, i}});
      if (onceki) h.saklanan[i] = h.hedef[i] == Hal::Eski ? Hal::Eski : Hal::Baska;
      h.hedef[i] = Hal::Yeni;
    }
  } else if (onceki) {
    birak();
    // Cut off between the pair's marks, the swap takes back the one it wrote into ygs.mdb: the
    // pair bears the marks it bore, one swap's as before.
    if (h.hedef[0] == Hal::Eski && h.hedef[1] == Hal::Degismedi) {
      if (db::Status s = db::WriteMark(d.hedef[0], *n.hedef[0]); !s)
        return yazilamadi(s, {{&CiftHali::hedef, 0}});
      h.hedef[0] = Hal::Degismedi;
    }
    // The earlier kept pair stays only where it is wholly as the swap found it; else the kept
    // pair is made the pair's whole copy, never left of two times.
    if (h.saklanan[0] != Hal::Degismedi || h.saklanan[1] != Hal::Degismedi)
      for (size_t i = 0; i < h.saklanan.size(); ++i) {
        if (h.saklanan[i] == Hal::Eski) continue;
        if (db::Status s = Yaz(d.hedef[i], d.saklanan[i]); !s)
          return yazilamadi(s, {{&CiftHali::saklanan, i}});
        h.saklanan[i] = Hal::Eski;
      }
  }
  birak();
  if (const std::optional<QString> kalan = Sil(Birakilanlar(d, n.saklama)))
    return silinemedi(*kalan);
  GunlukleriKaldir(d);
  if (!KaydiSil(NiyetYolu(klasor))) return silinemedi(NiyetYolu(klasor));
  c.vardi = true;
  c.yeni = ileri;
  const std::array<bool, 2> saklanan{onceki && h.saklanan[0] == Hal::Eski,
                                     onceki && h.saklanan[1] == Hal::Eski};
  c.saklandi = saklanan[0] && saklanan[1];
  c.bildirim = Bildirim(klasor, n, ileri, saklanan);
  return db::Status::Ok();
}

QString KullanilamayanNiyetMesaji(const QString& yol, const QString& neden) {
  return Cozulemedi(QFileInfo(yol).path(), neden, {}, true).message();
}

db::Status YarimKalanDegisimiBitir(const QString& klasor, Cozum* cozum) {
  Cozum bos;
  Cozum& c = cozum ? *cozum : bos;
  c = Cozum();
  const QString yol = NiyetYolu(klasor);
  struct stat bilgi {};
  const bool var = ::lstat(QFile::encodeName(yol).constData(), &bilgi) == 0;
  if (!var && errno == ENOENT) return db::Status::Ok();
  QString neden;  // when the record cannot be looked at, KaydiOku says why
  const std::optional<QByteArray> metin = KaydiOku(yol, neden);
  if (!metin) {
    // A name that holds no plain file is none of ours; one the drive will not read may be.
    c.engel = var && !S_ISREG(bilgi.st_mode) ? Engel::Uymuyor : Engel::Surucu;
    return NeYapilir(db::Status::Error(KullanilamayanNiyetMesaji(yol, neden)), c.engel);
  }
  c.geriYukleme = metin->startsWith(kTurler[0]);
  const std::optional<CiftNiyeti> n = NiyetiCoz(*metin);
  // Written whole under another name and renamed, a record of ours never reads half; one an
  // earlier version wrote told the swap's commits by other means, which cannot be trusted.
  if (!n) {
    c.engel = Engel::Uymuyor;
    return db::Status::Error(KullanilamayanNiyetMesaji(yol, QString::fromUtf8(kBozukKayit)));
  }
  if (db::Status s = Yerlestir(klasor, *n, HaliOku(klasor, *n), nullptr, &c); !s)
    return NeYapilir(s, c.engel);
  return db::Status::Ok();
}

db::Status DegisimiBirak(const QString& klasor, QStringList* giden) {
  const QString yol = NiyetYolu(klasor);
  if (!Var(yol)) return db::Status::Ok();
  QString neden;
  const std::optional<QByteArray> metin = KaydiOku(yol, neden);
  std::optional<Saklama> saklama;
  if (metin)
    if (const std::optional<CiftNiyeti> n = NiyetiCoz(*metin)) saklama = n->saklama;
  const CiftYollari d(klasor, Saklama::Onceki);
  const QStringList silinecek = Birakilanlar(d, saklama);
  if (const std::optional<QString> kalan = Sil(silinecek)) return DosyaHatasi(*kalan);
  GunlukleriKaldir(d);
  if (!KaydiSil(yol)) return DosyaHatasi(yol);
  if (giden)
    for (const QString& dosya : silinecek) *giden << QFileInfo(dosya).fileName();
  return db::Status::Ok();
}

std::optional<QString> AyriCift(const QString& klasor) {
  const CiftYollari d(klasor, Saklama::Eski);
  std::array<int, 2> m{};
  for (size_t i = 0; i < m.size(); ++i) {
    const std::optional<db::Mark> isaret = db::ReadMark(d.hedef[i]);
    if (!isaret || !isaret->database) return std::nullopt;
    m[i] = isaret->value;
  }
  if (BirCift(m)) return std::nullopt;
  return QStringLiteral(
             "%1 klasöründeki ygs.mdb ile dbs.mdb birbirine ait değil: dosyalardaki işaretler "
             "ikisinin aynı geri yüklemede ya da yedeklemede yazılmadığını gösteriyor.")
      .arg(Yerel(klasor));
}

std::optional<Kabul> KabulPlani(const QString& klasor, QString* red) {
  Kabul k;
  const QString kayit = NiyetYolu(klasor);
  std::optional<CiftNiyeti> niyet;
  k.kayit = Var(kayit);
  if (k.kayit) {
    // Removing it is what makes the next start silent: a name a folder bears cannot be.
    if (QFileInfo(kayit).isDir() && !QFileInfo(kayit).isSymLink()) {
      *red = QStringLiteral(
                 "%1 adını bir klasör taşıyor; program bu adı değişimin kaydı için kullanır. "
                 "Klasörü oradan kaldırıp programı yeniden açınız.")
                 .arg(Yerel(kayit));
      return std::nullopt;
    }
    QString neden;
    if (const std::optional<QByteArray> metin = KaydiOku(kayit, neden)) niyet = NiyetiCoz(*metin);
  }
  const CiftYollari d(klasor, Saklama::Onceki);
  for (size_t i = 0; i < d.hedef.size(); ++i) {
    db::Status durum;
    const std::optional<db::Mark> m = db::ReadMark(d.hedef[i], &durum);
    if (!m) {
      *red = durum.message();
      return std::nullopt;
    }
    // Start-up could not open such a file: taken as it is, it would stop every start.
    if (!m->database) {
      *red = VeritabaniDegilMesaji(d, i,
                                   niyet ? std::optional(HaliOku(klasor, *niyet)) : std::nullopt);
      return std::nullopt;
    }
    if (i == 1) k.isaret = m->value;
  }
  k.silinecek = k.kayit ? Birakilanlar(d, niyet ? std::optional(niyet->saklama) : std::nullopt)
                        : KendiKopyalari(d);
  // A whole kept pair is the only copy of a state: the restore the user is advised to make next
  // writes the pair it replaces over it.
  std::array<int, 2> saklanan{};
  for (size_t i = 0; i < d.saklanan.size(); ++i) {
    const std::optional<db::Mark> m = db::ReadMark(d.saklanan[i]);
    if (!m || !m->database) return k;
    saklanan[i] = m->value;
  }
  if (!BirCift(saklanan)) return k;
  k.oncekiKlasor = BosKlasor(klasor);
  k.oncesi = niyet && niyet->saklama == Saklama::Onceki && saklanan[0] == Isaret(niyet->eski, 0) &&
             saklanan[1] == Isaret(niyet->eski, 1);
  return k;
}

void KesikAlmalariKaldir(const QString& klasor) {
  static const QRegularExpression kayitAdi(
      QStringLiteral("^(onceki_cift(?:_[1-9][0-9]*)?)\\.txt(\\.yeni)?$"));
  const QDir k(klasor);
  for (const QString& ad :
       k.entryList({QStringLiteral("onceki_cift*.txt"), QStringLiteral("onceki_cift*.txt.yeni")},
                   QDir::AllEntries | QDir::Hidden | QDir::System)) {
    const QRegularExpressionMatch m = kayitAdi.match(ad);
    if (!m.hasMatch()) continue;
    const QString hedef = k.filePath(m.captured(1)), kayit = k.filePath(ad);
    QString neden;
    const std::optional<QByteArray> metin = KaydiOku(kayit, neden);
    if (!metin) continue;
    // What a writer cut off left under the record's temporary name: the claim was not made yet.
    if (!m.captured(2).isEmpty()) {
      if (KaydinBasi(*metin, AlmaMetni(hedef))) AdiSil(kayit);
      continue;
    }
    if (*metin != AlmaMetni(hedef)) continue;
    // rmdir takes only an empty folder: one that holds anything (the moved pair, or what someone
    // put into the claim) stays, and only the record goes.
    const QByteArray yol = QFile::encodeName(hedef);
    struct stat bilgi {};
    if (::lstat(yol.constData(), &bilgi) == 0 && S_ISDIR(bilgi.st_mode)) {
      if (::rmdir(yol.constData()) == 0)
        KlasoruEsitle(klasor);
      else if (errno != ENOTEMPTY && errno != EEXIST)
        continue;  // tried again at the next start
    }
    KaydiSil(kayit);
  }
}

db::Status CiftiKabulEt(const QString& klasor, const Kabul& kabul) {
  const CiftYollari d(klasor, Saklama::Onceki);
  if (!kabul.oncekiKlasor.isEmpty())
    if (db::Status s = SaklananiKopyala(d, kabul.oncekiKlasor); !s) return s;
  // With no record nothing but the marks ties the swap's copies to the pair: they go before the
  // pair is made one, so that a cut-off in between leaves the question, not a pair that opens
  // with copies beside it that stop every restore. They are copies of a backup: nothing is lost.
  if (!kabul.kayit && !kabul.silinecek.isEmpty()) {
    if (const std::optional<QString> kalan = Sil(kabul.silinecek)) return DosyaHatasi(*kalan);
    if (!KlasoruEsitle(klasor)) return DosyaHatasi(klasor);
  }
  // One write, so that no cut-off leaves the two marks apart: ygs.mdb takes dbs.mdb's own mark.
  // A record still beside them then fits none of its swap's states but the pair as that swap
  // found it, so that a cut-off here is asked about again rather than settled.
  if (db::Status s = db::WriteMark(d.hedef[0], kabul.isaret); !s) return s;
  if (!kabul.kayit) return db::Status::Ok();
  if (const std::optional<QString> kalan = Sil(kabul.silinecek)) return DosyaHatasi(*kalan);
  if (!KaydiSil(NiyetYolu(klasor))) return DosyaHatasi(NiyetYolu(klasor));
  return db::Status::Ok();
}

}  // namespace startup

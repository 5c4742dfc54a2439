#include "startup/cift_degisimi.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <limits>
#include <memory>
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
const char kYok[] = "yok";

QString Yol(const QString& klasor, const QString& ad) { return QDir(klasor).filePath(ad); }

QString NiyetYolu(const QString& klasor) { return Yol(klasor, QString::fromLatin1(kCiftDegisimi)); }

db::Status Hata(const QString& dosya, const QString& neden = QString()) {
  return db::Status::Error(Satirlar(
      {QStringLiteral("Yarım kalan dosya değişimi tamamlanamadı: %1").arg(Yerel(dosya)), neden}));
}

QByteArray SurumMetni(const std::optional<int>& surum) {
  return surum ? QByteArray::number(*surum) : QByteArray(kYok);
}

// A version exactly as SurumMetni writes it.
bool SurumCoz(const QByteArray& metin, std::optional<int>& surum) {
  if (metin == kYok) {
    surum.reset();
    return true;
  }
  if (metin.isEmpty() || metin.size() > 10 || (metin.size() > 1 && metin[0] == '0')) return false;
  for (char c : metin)
    if (c < '0' || c > '9') return false;
  const qint64 deger = metin.toLongLong();
  if (deger > std::numeric_limits<int>::max()) return false;
  surum = int(deger);
  return true;
}

// Whether the file `yol`, that held version `once` when the swap locked it (nullopt: there was no
// file, and the swap made an empty one), now holds what the swap committed into it: a commit of a
// copy leaves the version one higher than it found it. nullopt when the file cannot be what the
// swap left, or cannot be read, `neden` then saying why.
std::optional<bool> Yazildi(const QString& yol, const Surum& once, QString* neden) {
  neden->clear();
  struct stat bilgi {};
  if (::lstat(QFile::encodeName(yol).constData(), &bilgi) != 0) {
    if (errno == ENOENT && !once) return false;
    if (errno != ENOENT) *neden = text::SystemErrorText(errno);
    return std::nullopt;
  }
  if (!S_ISREG(bilgi.st_mode)) return std::nullopt;
  db::Status durum;
  const std::optional<int> surum = db::CommittedSchemaVersion(yol, &durum);
  if (!surum) {
    *neden = durum.message();
    return std::nullopt;
  }
  const int eski = once.value_or(0);
  if (*surum == eski) return false;
  if (*surum == eski + 1) return true;
  return std::nullopt;
}

// The content of the database `kaynak` written into `hedef`, whole and committed.
db::Status Yaz(const QString& kaynak, const QString& hedef) {
  db::Status durum;
  std::unique_ptr<db::Database> okunan = db::Database::OpenSnapshot(kaynak, &durum);
  if (!okunan) return durum;
  std::unique_ptr<db::Backup> kopya = db::Backup::Begin(*okunan, hedef, &durum);
  if (!kopya) return durum;
  return kopya->Commit();
}

// What the swap made on its way that a whole pair no longer needs: the copies of the new
// content, and a file it made that never got its content (`saklandi`, `yazildi`: which did).
bool Temizle(const QString& klasor, const CiftNiyeti& n, const std::array<bool, 2>& saklandi,
             const std::array<bool, 2>& yazildi) {
  bool tamam = true;
  const std::array<Degisim, 2> cift = CiftAdlari(n.saklama);
  for (size_t i = 0; i < cift.size(); ++i) {
    const DosyaNiyeti& d = n.dosyalar[i];
    tamam = VeritabaniDosyasiniSil(Yol(klasor, cift[i].yeni)) && tamam;
    if (n.saklama == Saklama::Onceki && !d.saklanan && !saklandi[i])
      tamam = VeritabaniDosyasiniSil(Yol(klasor, cift[i].saklanan)) && tamam;
    if (!d.hedef && !yazildi[i])
      tamam = VeritabaniDosyasiniSil(Yol(klasor, cift[i].hedef)) && tamam;
  }
  return tamam;
}

QString Bildirim(const QString& klasor, Saklama saklama, bool yeni, bool yedekVardi) {
  const QString k = Yerel(klasor);
  if (saklama == Saklama::Onceki)
    return yeni ? QStringLiteral(
                      "Yarım kalan geri yükleme tamamlandı: %1 klasöründeki ygs.mdb ile "
                      "dbs.mdb yedekteki hâlinde.")
                      .arg(k)
                : QStringLiteral(
                      "Yarım kalan geri yükleme geri alındı: %1 klasöründeki ygs.mdb ile "
                      "dbs.mdb geri yüklemeden önceki hâlinde.")
                      .arg(k);
  if (yeni)
    return QStringLiteral(
               "Yarım kalan yedekleme tamamlandı: %1 klasöründeki ygs.mdb ile dbs.mdb "
               "yeni yedeğin hâlinde.")
        .arg(k);
  if (!yedekVardi)
    return QStringLiteral("Yarım kalan yedekleme geri alındı: %1 klasörüne yedek yazılmadı.")
        .arg(k);
  return QStringLiteral(
             "Yarım kalan yedekleme geri alındı: %1 klasöründeki ygs.mdb ile dbs.mdb "
             "önceki yedeğin hâlinde.")
      .arg(k);
}

// Which of a swap's commits the files of `klasor` show made, in the order the swap makes them:
// the copies of the new content, the kept copies, then the pair.
struct Yazilanlar {
  std::array<bool, 2> yeni{}, saklandi{}, yazildi{};
};

std::optional<Yazilanlar> Oku(const QString& klasor, const CiftNiyeti& n, QString* dosya,
                              QString* neden) {
  const std::array<Degisim, 2> cift = CiftAdlari(n.saklama);
  Yazilanlar y;
  std::vector<std::pair<QString, bool>> sira;
  const auto oku = [&](const QString& ad, const Surum& once, bool& yazildi) {
    const std::optional<bool> sonuc = Yazildi(Yol(klasor, ad), once, neden);
    if (!sonuc) {
      *dosya = ad;
      return false;
    }
    yazildi = *sonuc;
    sira.push_back({ad, *sonuc});
    return true;
  };
  for (size_t i = 0; i < cift.size(); ++i)
    if (!oku(cift[i].yeni, std::nullopt, y.yeni[i])) return std::nullopt;
  if (n.saklama == Saklama::Onceki)
    for (size_t i = 0; i < cift.size(); ++i)
      if (!oku(cift[i].saklanan, n.dosyalar[i].saklanan, y.saklandi[i])) return std::nullopt;
  // A restore writes into the program folder, which always holds both files.
  if (n.saklama == Saklama::Onceki)
    for (size_t i = 0; i < cift.size(); ++i)
      if (!n.dosyalar[i].hedef) {
        *dosya = cift[i].hedef;
        neden->clear();
        return std::nullopt;
      }
  for (size_t i = 0; i < cift.size(); ++i)
    if (!oku(cift[i].hedef, n.dosyalar[i].hedef, y.yazildi[i])) return std::nullopt;
  // The copies beside the pair go before the record, once the pair is whole again: one that is
  // gone was committed when anything after it was, and has done its work. The second is needed
  // while the first file alone is written.
  for (size_t i = cift.size(); i-- > 0;)
    if (!Var(Yol(klasor, cift[i].yeni))) {
      if (i == 1 && y.yazildi[0] && !y.yazildi[1]) {
        *dosya = cift[i].yeni;
        neden->clear();
        return std::nullopt;
      }
      y.yeni[i] = sira[i].second = std::any_of(sira.begin() + qsizetype(i) + 1, sira.end(),
                                               [](const auto& x) { return x.second; });
    }
  // The commits are made one after another: a later one made without an earlier one is no state
  // the swap leaves.
  for (size_t j = 1; j < sira.size(); ++j)
    if (sira[j].second && !sira[j - 1].second) {
      *dosya = sira[j].first;
      neden->clear();
      return std::nullopt;
    }
  return y;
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

QByteArray NiyetMetni(const CiftNiyeti& n) {
  QList<QByteArray> satirlar{kTurler[int(n.saklama)]};
  const std::array<Degisim, 2> cift = CiftAdlari(n.saklama);
  for (size_t i = 0; i < cift.size(); ++i) {
    const DosyaNiyeti& d = n.dosyalar[i];
    if (n.saklama == Saklama::Onceki)
      satirlar << cift[i].saklanan.toLatin1() + ' ' + SurumMetni(d.saklanan);
    satirlar << cift[i].hedef.toLatin1() + ' ' + SurumMetni(d.hedef);
  }
  return satirlar.join('\n') + '\n';
}

std::optional<CiftNiyeti> NiyetiCoz(const QByteArray& metin) {
  if (metin.size() > kEnUzunKayit || !metin.endsWith('\n')) return std::nullopt;
  const QList<QByteArray> s = metin.chopped(1).split('\n');
  for (int t = 0; t < 2; ++t) {
    if (s[0] != kTurler[t]) continue;
    CiftNiyeti n;
    n.saklama = Saklama(t);
    const std::array<Degisim, 2> cift = CiftAdlari(n.saklama);
    const qsizetype satirBasina = n.saklama == Saklama::Onceki ? 2 : 1;
    if (s.size() != 1 + 2 * satirBasina) return std::nullopt;
    // One line "<name> <version>" exactly as NiyetMetni writes it.
    const auto oku = [&](qsizetype satir, const QString& ad, Surum& surum) {
      const QList<QByteArray> p = s[satir].split(' ');
      return p.size() == 2 && p[0] == ad.toLatin1() && SurumCoz(p[1], surum);
    };
    for (size_t i = 0; i < cift.size(); ++i) {
      const qsizetype b = 1 + satirBasina * qsizetype(i);
      DosyaNiyeti& d = n.dosyalar[i];
      if (n.saklama == Saklama::Onceki && !oku(b, cift[i].saklanan, d.saklanan))
        return std::nullopt;
      if (!oku(b + satirBasina - 1, cift[i].hedef, d.hedef)) return std::nullopt;
    }
    return n;
  }
  return std::nullopt;
}

bool NiyetiYaz(const QString& klasor, const CiftNiyeti& niyet) {
  return KaydiYaz(NiyetYolu(klasor), NiyetMetni(niyet));
}

bool NiyetiSil(const QString& klasor) { return KaydiSil(NiyetYolu(klasor)); }

QString KullanilamayanNiyetMesaji(const QString& yol, const QString& neden) {
  return Satirlar(
      {QStringLiteral("Yarım kalmış bir veritabanı değişiminin kaydı kullanılamıyor: %1")
           .arg(Yerel(yol)),
       neden,
       QStringLiteral("Bu klasördeki ygs.mdb ile dbs.mdb yarı yarıya değiştirilmiş "
                      "olabilir; hiçbir dosyaya dokunulmadı."),
       QStringLiteral("Çifti denetleyip bu dosyayı kaldırdıktan sonra yeniden deneyiniz.")});
}

db::Status YarimKalanDegisimiBitir(const QString& klasor, Cozum* cozum) {
  Cozum bos;
  Cozum& c = cozum ? *cozum : bos;
  c = Cozum();
  const QString yol = NiyetYolu(klasor);
  struct stat bilgi {};
  if (::lstat(QFile::encodeName(yol).constData(), &bilgi) != 0 && errno == ENOENT)
    return db::Status::Ok();
  QString neden;  // when the record cannot be looked at, KaydiOku says why
  const std::optional<QByteArray> metin = KaydiOku(yol, neden);
  std::optional<CiftNiyeti> okunan;
  if (metin) {
    okunan = NiyetiCoz(*metin);
    // Written whole under another name and renamed, a record of ours never reads half.
    if (!okunan)
      neden = QStringLiteral("Kaydın içeriği bozuk ya da bu programın yazdığı biçimde değil.");
  }
  if (!okunan) return db::Status::Error(KullanilamayanNiyetMesaji(yol, neden));
  const CiftNiyeti& n = *okunan;
  const std::array<Degisim, 2> cift = CiftAdlari(n.saklama);
  QString dosya;
  std::optional<Yazilanlar> y = Oku(klasor, n, &dosya, &neden);
  if (!y) {
    const QString metin = QStringLiteral(
                              "Klasördeki %1 ve yanındaki dosyalar, kaydın anlattığı "
                              "değişimin bırakabileceği durumda değil.")
                              .arg(dosya);
    return db::Status::Error(KullanilamayanNiyetMesaji(yol, Satirlar({metin, neden})));
  }
  c.vardi = true;
  const bool yedekVardi = n.dosyalar[0].hedef || n.dosyalar[1].hedef;

  if (y->yazildi[0]) {
    // The first file has its new content, and the second's is whole beside it.
    if (!y->yazildi[1]) {
      if (db::Status s = Yaz(Yol(klasor, cift[1].yeni), Yol(klasor, cift[1].hedef)); !s)
        return Hata(Yol(klasor, cift[1].hedef), s.message());
      y->yazildi[1] = true;
    }
    if (!Temizle(klasor, n, y->saklandi, y->yazildi)) return Hata(Yol(klasor, cift[0].yeni));
    if (!NiyetiSil(klasor)) return Hata(yol);
    c.yeni = true;
    c.saklandi = n.saklama == Saklama::Onceki;
    c.bildirim = Bildirim(klasor, n.saklama, true, yedekVardi);
    return db::Status::Ok();
  }
  // Nothing of the pair was written. A kept pair half written is made the pair's whole copy:
  // the earlier one is gone in part already.
  if (n.saklama == Saklama::Onceki && y->saklandi[0] && !y->saklandi[1]) {
    if (db::Status s = Yaz(Yol(klasor, cift[1].hedef), Yol(klasor, cift[1].saklanan)); !s)
      return Hata(Yol(klasor, cift[1].saklanan), s.message());
    y->saklandi[1] = true;
  }
  if (!Temizle(klasor, n, y->saklandi, y->yazildi)) return Hata(Yol(klasor, cift[0].yeni));
  if (!NiyetiSil(klasor)) return Hata(yol);
  c.saklandi = n.saklama == Saklama::Onceki && y->saklandi[0];
  c.bildirim = Bildirim(klasor, n.saklama, false, yedekVardi);
  return db::Status::Ok();
}

QStringList NeYerde(const QString& klasor) {
  QString neden, dosya;
  const std::optional<QByteArray> metin = KaydiOku(NiyetYolu(klasor), neden);
  const std::optional<CiftNiyeti> n = metin ? NiyetiCoz(*metin) : std::nullopt;
  const std::optional<Yazilanlar> y = n ? Oku(klasor, *n, &dosya, &neden) : std::nullopt;
  if (!y) return {};
  const std::array<Degisim, 2> cift = CiftAdlari(n->saklama);
  QStringList satirlar;
  for (size_t i = 0; i < cift.size(); ++i) {
    satirlar << QStringLiteral("%1: %2").arg(
        cift[i].hedef, y->yazildi[i] ? QStringLiteral("yeni hâli") : QStringLiteral("eski hâli"));
    if (y->yeni[i] && Var(Yol(klasor, cift[i].yeni)))
      satirlar << QStringLiteral("%1: %2 dosyasının yeni hâli").arg(cift[i].yeni, cift[i].hedef);
    if (n->saklama == Saklama::Onceki)
      satirlar << (y->saklandi[i] ? QStringLiteral("%1: %2 dosyasının eski hâli")
                                        .arg(cift[i].saklanan, cift[i].hedef)
                                  : QStringLiteral("%1: değişmedi").arg(cift[i].saklanan));
  }
  return satirlar;
}

}  // namespace startup

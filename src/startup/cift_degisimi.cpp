#include "startup/cift_degisimi.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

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

QString Yol(const QString& klasor, const QString& ad) { return QDir(klasor).filePath(ad); }

QString NiyetYolu(const QString& klasor) { return Yol(klasor, QString::fromLatin1(kCiftDegisimi)); }

const char kBozukKayit[] = "Kaydın içeriği bozuk ya da bu programın yazdığı biçimde değil.";

Hal HalBul(const db::Mark& m, const CiftNiyeti& n) {
  if (!m.database) return Hal::Yok;
  if (m.value == n.yeni) return Hal::Yeni;
  if (m.value == n.eski) return Hal::Eski;
  return Hal::Baska;
}

bool Eskisi(Hal h) { return h == Hal::Eski || h == Hal::Yok; }

// The content of the database `kaynak` written into `hedef`, whole and committed; what `hedef`
// holds first goes into `saklanan` (when named) under hedef's lock, so that nobody commits to it
// in between.
db::Status Yaz(const QString& kaynak, const QString& hedef, const QString& saklanan = QString()) {
  db::Status durum;
  std::unique_ptr<db::Backup> kopya =
      db::Backup::Begin(db::Database::OpenSnapshot(kaynak, &durum), hedef, &durum);
  if (!kopya) return durum;
  if (!saklanan.isEmpty())
    if (db::Status s = Yaz(hedef, saklanan); !s) return s;
  return kopya->Commit();
}

// Removes a database file of the name that holds none: one the swap made for a copy that never
// got its content.
bool BosIseSil(const QString& yol) {
  const std::optional<db::Mark> m = db::ReadMark(yol);
  return !m || m->database || VeritabaniDosyasiniSil(yol);
}

// What the swap made on its way that a whole pair no longer needs: the copies of the new content,
// and a file it made that never got its content.
bool Temizle(const CiftYollari& d, Saklama saklama) {
  bool tamam = true;
  for (size_t i = 0; i < d.yeni.size(); ++i) {
    tamam = VeritabaniDosyasiniSil(d.yeni[i]) && tamam;
    tamam = BosIseSil(saklama == Saklama::Onceki ? d.saklanan[i] : d.hedef[i]) && tamam;
  }
  return tamam;
}

QString Bildirim(const QString& klasor, Saklama saklama, bool yeni, bool yedekVardi) {
  const QString k = Yerel(klasor);
  if (saklama == Saklama::Onceki)
    return yeni ? QStringLiteral(
                      "Yarım kalan geri yükleme tamamlandı: %1 klasöründeki ygs.mdb ile "
                      "dbs.mdb yedekteki hâlinde; önceki hâlleri ygs.onceki.mdb ile "
                      "dbs.onceki.mdb dosyalarında.")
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

// Why a cut-off swap could not be settled, and what each file holds.
db::Status Cozulemedi(const QString& klasor, const QString& neden, const QStringList& neYerde,
                      bool dokunulmadi) {
  QStringList s{QStringLiteral("Yarım kalmış bir veritabanı değişimi tamamlanamadı: %1")
                    .arg(Yerel(NiyetYolu(klasor))),
                neden};
  if (!neYerde.isEmpty())
    s << QStringLiteral("%1 klasöründe dosyalar şu hâlde:").arg(Yerel(klasor)) << neYerde;
  if (dokunulmadi) s << QStringLiteral("Hiçbir dosyaya dokunulmadı.");
  return db::Status::Error(Satirlar(s));
}

// What the user can do about a cut-off swap that could not be settled: wait for the drive's
// trouble to end, or settle the folder by hand when the files or the record are in no state the
// swap leaves.
db::Status NeYapilir(const db::Status& durum, bool elle) {
  return db::Status::Error(Satirlar(
      {durum.message(),
       elle ? QStringLiteral(
                  "Klasörü olduğu gibi başka bir yere kopyalayıp saklayınız. Bu kaydı ve "
                  "yanındaki ygs.mdb.yeni ile dbs.mdb.yeni dosyalarını klasörden kaldırınca "
                  "ygs.mdb ile dbs.mdb yukarıdaki hâlleriyle kullanılır; ikisi birbirine "
                  "uymuyorsa ikisini de aynı yedekten geri yükleyiniz.")
            : QStringLiteral(
                  "Sürücüdeki sorun giderilince (yer açılınca, yazma koruması kalkınca) yeniden "
                  "deneyiniz; değişim o zaman tamamlanır.")}));
}

QStringList Satirlari(const CiftNiyeti& n, const CiftHali& h) {
  const std::array<Degisim, 2> cift = CiftAdlari(n.saklama);
  const QString okunamiyor = QStringLiteral("okunamıyor");
  QStringList satirlar;
  for (size_t i = 0; i < cift.size(); ++i) {
    const std::optional<Hal> hedef = h.hedef[i], saklanan = h.saklanan[i];
    satirlar << QStringLiteral("%1: %2").arg(
        cift[i].hedef, !hedef                ? okunamiyor
                       : *hedef == Hal::Yeni ? QStringLiteral("yeni hâli")
                       : *hedef == Hal::Eski ? QStringLiteral("eski hâli")
                       : *hedef == Hal::Yok  ? QStringLiteral("yok")
                                            : QStringLiteral("bu değişimin bırakmadığı bir hâli"));
    if (h.yeni[i] == Hal::Yeni)
      satirlar << QStringLiteral("%1: %2 dosyasının yeni hâli").arg(cift[i].yeni, cift[i].hedef);
    if (n.saklama == Saklama::Onceki)
      satirlar << QStringLiteral("%1: %2").arg(
          cift[i].saklanan, !saklanan ? okunamiyor
                            : *saklanan == Hal::Eski
                                ? QStringLiteral("%1 dosyasının eski hâli").arg(cift[i].hedef)
                                : QStringLiteral("değişmedi"));
  }
  return satirlar;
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

CiftNiyeti YeniNiyet(Saklama saklama) {
  CiftNiyeti n{saklama, 0, 0};
  QRandomGenerator* r = QRandomGenerator::system();
  while (n.eski == 0) n.eski = int(r->generate());
  while (n.yeni == 0 || n.yeni == n.eski) n.yeni = int(r->generate());
  return n;
}

QByteArray NiyetMetni(const CiftNiyeti& n) {
  return QByteArray(kTurler[int(n.saklama)]) + ' ' + QByteArray::number(n.eski) + ' ' +
         QByteArray::number(n.yeni) + '\n';
}

std::optional<CiftNiyeti> NiyetiCoz(const QByteArray& metin) {
  if (metin.size() > kEnUzunKayit || !metin.endsWith('\n')) return std::nullopt;
  const QList<QByteArray> p = metin.chopped(1).split(' ');
  if (p.size() != 3) return std::nullopt;
  for (int t = 0; t < 2; ++t) {
    if (p[0] != kTurler[t]) continue;
    bool eskiOk = false, yeniOk = false;
    const CiftNiyeti n{Saklama(t), p[1].toInt(&eskiOk), p[2].toInt(&yeniOk)};
    // Only what NiyetMetni writes: a mark is never 0, and the two are never one.
    if (!eskiOk || !yeniOk || n.eski == 0 || n.yeni == 0 || n.eski == n.yeni ||
        NiyetMetni(n) != metin)
      return std::nullopt;
    return n;
  }
  return std::nullopt;
}

bool NiyetBasi(const QByteArray& metin) {
  for (const char* tur : kTurler)
    if (KaydinBasi(metin, QByteArray(tur) + " # #\n")) return true;
  return false;
}

bool NiyetiYaz(const QString& klasor, const CiftNiyeti& niyet, QString* neden) {
  return KaydiYaz(NiyetYolu(klasor), NiyetMetni(niyet), neden);
}

std::optional<Hal> DosyaHali(const QString& yol, const CiftNiyeti& niyet, QString* neden) {
  db::Status durum;
  const std::optional<db::Mark> m = db::ReadMark(yol, &durum);
  if (!m) {
    *neden = durum.message();
    return std::nullopt;
  }
  return HalBul(*m, niyet);
}

CiftHali HaliOku(const QString& klasor, const CiftNiyeti& n) {
  const CiftYollari d(klasor, n.saklama);
  CiftHali h;
  const auto oku = [&](const std::array<QString, 2>& yollar,
                       std::array<std::optional<Hal>, 2>& hal) {
    for (size_t i = 0; i < yollar.size(); ++i) {
      QString neden;
      hal[i] = yollar[i].isEmpty() ? Hal::Yok : DosyaHali(yollar[i], n, &neden);
      if (!hal[i] && h.okunamayan.isEmpty()) h.okunamayan = neden;
    }
  };
  oku(d.hedef, h.hedef);
  oku(d.yeni, h.yeni);
  oku(d.saklanan, h.saklanan);
  return h;
}

db::Status Yerlestir(const QString& klasor, const CiftNiyeti& n, CiftHali h,
                     std::array<std::unique_ptr<db::Backup>, 2>* tutulan, Cozum* cozum) {
  Cozum bos;
  Cozum& c = cozum ? *cozum : bos;
  c = Cozum();
  const CiftYollari d(klasor, n.saklama);
  const bool onceki = n.saklama == Saklama::Onceki;
  std::array<std::unique_ptr<db::Backup>, 2> yok;
  std::array<std::unique_ptr<db::Backup>, 2>& tutulanlar = tutulan ? *tutulan : yok;
  const auto birak = [&] {
    for (std::unique_ptr<db::Backup>& t : tutulanlar) t.reset();
  };
  // A write that failed: the files are read again, since a commit whose last sync failed may
  // have been made.
  const auto yazilamadi = [&](const QString& neden) {
    birak();
    return Cozulemedi(klasor, neden, Satirlari(n, HaliOku(klasor, n)), false);
  };
  const auto silinemedi = [&](const QString& dosya) {
    return yazilamadi(QStringLiteral("%1: %2").arg(Yerel(dosya), text::SystemErrorText(errno)));
  };

  if (!h.okunamayan.isEmpty()) {
    birak();
    return Cozulemedi(klasor, h.okunamayan, Satirlari(n, h), true);
  }
  // Which way the files show the swap went: the second file of the pair is written only after
  // the first, and only once its new content is whole beside it.
  QString uymayan;
  const bool ileri = h.hedef[0] == Hal::Yeni;
  if (ileri) {
    if (h.hedef[1] == Hal::Baska)
      uymayan = d.hedef[1];
    else if (h.hedef[1] != Hal::Yeni && h.yeni[1] != Hal::Yeni)
      uymayan = d.yeni[1];
  } else {
    for (size_t i = 0; i < h.hedef.size() && uymayan.isEmpty(); ++i)
      if (!Eskisi(*h.hedef[i])) uymayan = d.hedef[i];
  }
  if (!uymayan.isEmpty()) {
    birak();
    c.uymuyor = true;
    return Cozulemedi(
        klasor,
        QStringLiteral("Klasördeki %1 ve yanındaki dosyalar, kaydın anlattığı değişimin "
                       "bırakabileceği durumda değil.")
            .arg(QFileInfo(uymayan).fileName()),
        Satirlari(n, h), true);
  }

  if (ileri) {
    for (size_t i = 0; i < h.hedef.size(); ++i) {
      if (h.hedef[i] == Hal::Yeni) continue;
      // Held since before the failure, nobody wrote into it since. A commit whose last sync
      // failed may have been made all the same: the file tells.
      if (tutulanlar[i]) {
        const bool yazildi = tutulanlar[i]->Commit().ok();
        tutulanlar[i].reset();
        QString neden;
        h.hedef[i] = yazildi ? Hal::Yeni : DosyaHali(d.hedef[i], n, &neden);
        if (!h.hedef[i]) return yazilamadi(neden);
        if (h.hedef[i] == Hal::Yeni) continue;
      }
      // What the file holds now goes into its kept file first: rows another program wrote into
      // it since the swap let go of it are in no other file.
      if (db::Status s = Yaz(d.yeni[i], d.hedef[i],
                             onceki && h.hedef[i] != Hal::Yok ? d.saklanan[i] : QString());
          !s)
        return yazilamadi(s.message());
      h.hedef[i] = Hal::Yeni;
    }
  } else {
    birak();
    // The earlier kept pair is gone in part already: the kept pair is made the pair's whole copy.
    if (onceki && (h.saklanan[0] == Hal::Eski) != (h.saklanan[1] == Hal::Eski)) {
      const size_t j = h.saklanan[0] == Hal::Eski ? 1 : 0;
      if (db::Status s = Yaz(d.hedef[j], d.saklanan[j]); !s) return yazilamadi(s.message());
      h.saklanan[j] = Hal::Eski;
    }
  }
  birak();
  if (!Temizle(d, n.saklama)) return silinemedi(d.yeni[0]);
  if (!KaydiSil(NiyetYolu(klasor))) return silinemedi(NiyetYolu(klasor));
  c.vardi = true;
  c.yeni = ileri;
  c.saklandi = onceki && h.saklanan[0] == Hal::Eski && h.saklanan[1] == Hal::Eski;
  c.bildirim = Bildirim(klasor, n.saklama, ileri, h.hedef[0] != Hal::Yok || h.hedef[1] != Hal::Yok);
  return db::Status::Ok();
}

QString KullanilamayanNiyetMesaji(const QString& yol, const QString& neden) {
  return NeYapilir(Cozulemedi(QFileInfo(yol).path(), neden, {}, true), true).message();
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
  if (!metin) return db::Status::Error(KullanilamayanNiyetMesaji(yol, neden));
  const std::optional<CiftNiyeti> n = NiyetiCoz(*metin);
  // Written whole under another name and renamed, a record of ours never reads half; one an
  // earlier version wrote told the swap's commits by schema versions, which anyone moves.
  if (!n) return db::Status::Error(KullanilamayanNiyetMesaji(yol, QString::fromUtf8(kBozukKayit)));
  if (db::Status s = Yerlestir(klasor, *n, HaliOku(klasor, *n), nullptr, &c); !s)
    return NeYapilir(s, c.uymuyor);
  return db::Status::Ok();
}

}  // namespace startup

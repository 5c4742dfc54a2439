#include "startup/cift_degisimi.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>

#include "platform/text/system_error.h"
#include "platform/ui/dialogs.h"
#include "startup/degisim_denetimi.h"
#include "startup/dosya_adimlari.h"
#include "startup/kayit_dosyasi.h"

namespace startup {

namespace {

const char* const kEvreler[] = {"kopya", "ileri", "geri"};  // in the order of Evre
const char kYok[] = "-";

QString Yol(const QString& klasor, const QString& ad) { return QDir(klasor).filePath(ad); }

QString NiyetYolu(const QString& klasor) { return Yol(klasor, QString::fromLatin1(kCiftDegisimi)); }

db::Status Hata(const QString& dosya) {
  return db::Status::Error(
      QStringLiteral("Yarım kalan dosya değişimi tamamlanamadı: %1").arg(dosya));
}

QByteArray IzMetni(const std::optional<DosyaIzi>& iz) {
  if (!iz) return kYok;
  return QByteArray::number(iz->boyut) + ' ' + iz->ozet.toHex();
}

// The print of a line exactly as IzMetni writes it; `yok` when the line says there is none.
bool IzCoz(const QByteArray& satir, std::optional<DosyaIzi>& iz) {
  if (satir == kYok) {
    iz.reset();
    return true;
  }
  const QList<QByteArray> p = satir.split(' ');
  if (p.size() != 2 || p[0].isEmpty() || p[0].size() > 18 || p[1].size() != 40) return false;
  if (p[0].size() > 1 && p[0][0] == '0') return false;
  for (char c : p[0])
    if (c < '0' || c > '9') return false;
  for (char c : p[1])
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  iz = DosyaIzi{p[0].toLongLong(), QByteArray::fromHex(p[1])};
  return true;
}

// One name of the folder as it is found; the print is read only when the size matches.
class Bakis {
 public:
  explicit Bakis(const QString& yol) : yol_(yol) {
    struct stat bilgi {};
    if (::lstat(QFile::encodeName(yol).constData(), &bilgi) != 0) return;
    var_ = true;
    duz_ = S_ISREG(bilgi.st_mode);
    boyut_ = bilgi.st_size;
  }
  bool Yok() const { return !var_; }
  bool Duz() const { return duz_; }
  // Holds what `iz` says: that file, or nothing when `iz` is none.
  bool Tutar(const std::optional<DosyaIzi>& iz) {
    if (!iz) return !var_;
    if (!duz_ || boyut_ != iz->boyut) return false;
    if (!okundu_) {
      okundu_ = true;
      izi_ = IziniAl(yol_);
    }
    return izi_ && *izi_ == *iz;
  }
  // Nothing, or as much of `iz`'s file as a copy cut off can have written.
  bool ParcasiOlabilir(const std::optional<DosyaIzi>& iz) const {
    return !var_ || (iz && duz_ && boyut_ <= iz->boyut);
  }

 private:
  QString yol_;
  bool var_ = false, duz_ = false, okundu_ = false;
  qint64 boyut_ = 0;
  std::optional<DosyaIzi> izi_;
};

// The states one file of the pair can be in, as its swap leaves them.
struct Asamalar {
  bool kopya = false;      // Kopya: nothing renamed or given a second name, a copy being made
  bool once = false;       // nothing renamed: the new file and its current one's second name there
  bool birakildi = false;  // nothing renamed, and what the swap made on its way gone
  bool konmus = false;     // the new file in place, the replaced one under its second name
  bool bitmis = false;     // the replaced one kept (or gone), its second name gone
  bool yabanciGunluk = false;  // a journal beside the new file in place: another program's
};

Asamalar AsamalariBul(const QString& klasor, const Degisim& d, const DosyaNiyeti& n,
                      Saklama saklama) {
  Bakis yeni(Yol(klasor, d.yeni)), hedef(Yol(klasor, d.hedef)), ikinci(Yol(klasor, d.ikinci));
  std::optional<Bakis> saklanan;
  if (saklama == Saklama::Onceki) saklanan.emplace(Yol(klasor, d.saklanan));
  const auto saklananAyni = [&] { return !saklanan || saklanan->Tutar(n.saklanan); };
  Asamalar a;
  // What the files held was not known yet while copying: only the names are looked at. A restore
  // runs in a program folder, which always holds both files.
  a.kopya = (saklama == Saklama::Eski || hedef.Duz()) && ikinci.Yok() && (yeni.Yok() || yeni.Duz());
  // Its marker naming one as not there once the copies are made is none of its own.
  if (saklama == Saklama::Onceki && !n.hedef) return a;
  a.once = yeni.Tutar(n.yeni) && hedef.Tutar(n.hedef) && ikinci.ParcasiOlabilir(n.hedef) &&
           saklananAyni();
  a.birakildi = yeni.Yok() && ikinci.Yok() && hedef.Tutar(n.hedef) && saklananAyni();
  const bool yerinde = n.yeni && yeni.Yok() && hedef.Tutar(n.yeni);
  a.konmus = yerinde && ikinci.Tutar(n.hedef) && saklananAyni();
  a.bitmis = yerinde && ikinci.Yok() && (!saklanan || saklanan->Tutar(n.hedef));
  a.yabanciGunluk = (a.konmus || a.bitmis) && GunlukVar(Yol(klasor, d.hedef));
  return a;
}

}  // namespace

std::array<Degisim, 2> CiftAdlari(Saklama saklama) {
  std::array<Degisim, 2> cift;
  const char* kokler[] = {"ygs", "dbs"};
  for (size_t i = 0; i < cift.size(); ++i) {
    const QString kok = QString::fromLatin1(kokler[i]);
    const QString hedef = kok + QStringLiteral(".mdb");
    if (saklama == Saklama::Onceki) {
      const QString saklanan = kok + QStringLiteral(".onceki.mdb");
      cift[i] = {hedef + QStringLiteral(".yeni"), hedef, saklanan + QStringLiteral(".yeni"),
                 saklanan};
    } else {
      cift[i] = {hedef + QStringLiteral(".yeni"), hedef, hedef + QStringLiteral(".eski.yeni"),
                 QString()};
    }
  }
  return cift;
}

QByteArray NiyetMetni(const CiftNiyeti& n) {
  QList<QByteArray> satirlar{kEvreler[int(n.evre)]};
  const std::array<Degisim, 2> cift = CiftAdlari(n.saklama);
  for (size_t i = 0; i < cift.size(); ++i) {
    const DosyaNiyeti& d = n.dosyalar[i];
    satirlar << cift[i].yeni.toLatin1() << IzMetni(n.evre == Evre::Kopya ? std::nullopt : d.yeni)
             << cift[i].hedef.toLatin1() << IzMetni(d.hedef);
    if (n.saklama == Saklama::Onceki)
      satirlar << cift[i].saklanan.toLatin1() << IzMetni(d.saklanan);
  }
  return satirlar.join('\n') + '\n';
}

std::optional<CiftNiyeti> NiyetiCoz(const QByteArray& metin) {
  if (metin.size() > kEnUzunKayit || !metin.endsWith('\n')) return std::nullopt;
  const QList<QByteArray> s = metin.chopped(1).split('\n');
  CiftNiyeti n;
  bool evreVar = false;
  for (int e = 0; e < 3; ++e)
    if (s[0] == kEvreler[e]) {
      n.evre = Evre(e);
      evreVar = true;
    }
  if (!evreVar) return std::nullopt;
  for (Saklama saklama : {Saklama::Onceki, Saklama::Eski}) {
    const qsizetype satirBasina = saklama == Saklama::Onceki ? 6 : 4;
    if (s.size() != 1 + 2 * satirBasina) continue;
    const std::array<Degisim, 2> cift = CiftAdlari(saklama);
    n.saklama = saklama;
    bool uyar = true;
    for (size_t i = 0; i < cift.size() && uyar; ++i) {
      const qsizetype b = 1 + satirBasina * qsizetype(i);
      DosyaNiyeti& d = n.dosyalar[i];
      uyar = s[b] == cift[i].yeni.toLatin1() && IzCoz(s[b + 1], d.yeni) &&
             s[b + 2] == cift[i].hedef.toLatin1() && IzCoz(s[b + 3], d.hedef);
      if (uyar && saklama == Saklama::Onceki)
        uyar = s[b + 4] == cift[i].saklanan.toLatin1() && IzCoz(s[b + 5], d.saklanan);
      // The new files are known once they are whole, and only then.
      uyar = uyar && (n.evre == Evre::Kopya) == !d.yeni;
    }
    if (uyar) return n;
  }
  return std::nullopt;
}

bool NiyetiYaz(const QString& klasor, const CiftNiyeti& niyet) {
  return KaydiYaz(NiyetYolu(klasor), NiyetMetni(niyet));
}

bool NiyetiSil(const QString& klasor) { return KaydiSil(NiyetYolu(klasor)); }

bool DegisimiBirak(const QString& klasor, const CiftNiyeti& niyet) {
  const std::array<Degisim, 2> cift = CiftAdlari(niyet.saklama);
  // The second names first: while a new file is there, the marker reads as "nothing renamed".
  bool tamam = true;
  for (const Degisim& d : cift) tamam = VeritabaniDosyasiniSil(Yol(klasor, d.ikinci)) && tamam;
  for (const Degisim& d : cift) tamam = VeritabaniDosyasiniSil(Yol(klasor, d.yeni)) && tamam;
  return tamam && NiyetiSil(klasor);
}

bool GeriKoy(const QString& klasor, const CiftNiyeti& niyet, size_t i) {
  const Degisim d = CiftAdlari(niyet.saklama)[i];
  const QString hedef = Yol(klasor, d.hedef);
  // The new file alone goes: the journal beside it is the old file's, which comes back to it.
  return niyet.dosyalar[i].hedef ? YerineKoy(Yol(klasor, d.ikinci), hedef)
                                 : QFile::remove(hedef) && KlasoruEsitle(klasor);
}

db::Status CiftiTamamla(const QString& klasor, const CiftNiyeti& n) {
  const std::array<Degisim, 2> cift = CiftAdlari(n.saklama);
  for (size_t i = 0; i < cift.size(); ++i) {
    const QString ikinci = Yol(klasor, cift[i].ikinci);
    if (n.saklama == Saklama::Eski) {
      if (!VeritabaniDosyasiniSil(ikinci)) return Hata(ikinci);
      continue;
    }
    const QString saklanan = Yol(klasor, cift[i].saklanan);
    if (Var(ikinci) && !YerineKoy(ikinci, saklanan)) return Hata(saklanan);
  }
  if (!NiyetiSil(klasor)) return Hata(NiyetYolu(klasor));
  return db::Status::Ok();
}

QString KullanilamayanNiyetMesaji(const QString& yol, const QString& neden) {
  return QStringList{
      QStringLiteral("Yarım kalmış bir veritabanı değişiminin kaydı kullanılamıyor: %1")
          .arg(QDir::toNativeSeparators(yol)),
      neden,
      QStringLiteral("Bu klasördeki ygs.mdb ile dbs.mdb yarı yarıya değiştirilmiş "
                     "olabilir; hiçbir dosyaya dokunulmadı."),
      QStringLiteral("Çifti denetleyip bu dosyayı kaldırdıktan sonra yeniden deneyiniz.")}
      .join(ui::SatirSonu);
}

db::Status YarimKalanDegisimiBitir(const QString& klasor) {
  const QString yol = NiyetYolu(klasor);
  struct stat bilgi {};
  if (::lstat(QFile::encodeName(yol).constData(), &bilgi) != 0 && errno == ENOENT)
    return db::Status::Ok();
  QString neden;  // when the marker cannot be looked at, KaydiOku says why
  const std::optional<QByteArray> metin = KaydiOku(yol, neden);
  std::optional<CiftNiyeti> okunan;
  if (metin) {
    okunan = NiyetiCoz(*metin);
    // Written whole under another name and renamed, a marker of ours never reads half.
    if (!okunan)
      neden = QStringLiteral("Kaydın içeriği bozuk ya da bu programın yazdığı biçimde değil.");
  }
  if (!okunan) return db::Status::Error(KullanilamayanNiyetMesaji(yol, neden));
  const CiftNiyeti& n = *okunan;
  const std::array<Degisim, 2> cift = CiftAdlari(n.saklama);
  const Asamalar a = AsamalariBul(klasor, cift[0], n.dosyalar[0], n.saklama);
  const Asamalar b = AsamalariBul(klasor, cift[1], n.dosyalar[1], n.saklama);

  // Which state of its swap the folder is in: the first file is put in place before the second,
  // and the kept ones after both; an undo puts the second one back first.
  const auto oncesi = [](const Asamalar& x) { return x.once || x.birakildi; };
  const bool yabanci = a.yabanciGunluk || b.yabanciGunluk;
  bool birak = false, ikinciyiKoy = false, tamamla = false;
  std::array<bool, 2> geriKoy{};
  switch (n.evre) {
    case Evre::Kopya:
      birak = a.kopya && b.kopya;
      break;
    case Evre::Ileri:
      birak = oncesi(a) && oncesi(b);
      // A new file another program's journal lies beside is never opened: undone while its old
      // file is at hand, left alone where it is not.
      if (yabanci && !birak) {
        geriKoy = {a.konmus && (b.konmus || oncesi(b)), b.konmus && a.konmus};
        birak = geriKoy[0];
        break;
      }
      ikinciyiKoy = !birak && a.konmus && b.once;
      tamamla = ikinciyiKoy || (a.konmus && b.konmus) || (a.bitmis && (b.konmus || b.bitmis));
      break;
    case Evre::Geri:
      geriKoy = {a.konmus && (b.konmus || oncesi(b)), b.konmus && a.konmus};
      birak = geriKoy[0] || (a.birakildi && oncesi(b));
      break;
  }
  if (!birak && !tamamla) {
    if (yabanci && n.evre == Evre::Ileri)
      return db::Status::Error(KullanilamayanNiyetMesaji(
          yol, QStringLiteral("Klasördeki %1 dosyasının yanında başka bir programın yazdığı bir "
                              "günlük dosyası (-wal, -shm) var; değişim geri alınamıyor.")
                   .arg(a.yabanciGunluk ? cift[0].hedef : cift[1].hedef)));
    // Named: the first file that fits no state of its own, else the second.
    const auto uyar = [&n](const Asamalar& x) {
      switch (n.evre) {
        case Evre::Kopya:
          return x.kopya;
        case Evre::Ileri:
          return x.once || x.birakildi || x.konmus || x.bitmis;
        case Evre::Geri:
          return x.konmus || x.birakildi;
      }
      return false;
    };
    const QString dosya = uyar(a) ? cift[1].hedef : cift[0].hedef;
    return db::Status::Error(KullanilamayanNiyetMesaji(
        yol, QStringLiteral("Klasördeki %1 ve yanındaki dosyalar, kaydın anlattığı değişimin "
                            "bırakabileceği durumda değil.")
                 .arg(dosya)));
  }
  if (tamamla) {
    const auto yolu = [&](const QString& ad) { return Yol(klasor, ad); };
    if (ikinciyiKoy && !YerineKoy(yolu(cift[1].yeni), yolu(cift[1].hedef)))
      return Hata(yolu(cift[1].hedef));
    return CiftiTamamla(klasor, n);
  }
  for (size_t i = cift.size(); i-- > 0;)
    if (geriKoy[i] && !GeriKoy(klasor, n, i)) return Hata(Yol(klasor, cift[i].hedef));
  if (!DegisimiBirak(klasor, n)) return Hata(yol);
  return db::Status::Ok();
}

}  // namespace startup

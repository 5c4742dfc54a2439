#include "startup/cift_degisimi.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>

#include "platform/text/system_error.h"
#include "platform/ui/dialogs.h"
#include "startup/dosya_adimlari.h"

namespace startup {

namespace {

// Far more than a marker ever holds; a longer file is none of ours.
constexpr qsizetype kEnUzunNiyet = 1024;

const char kIleri[] = "ileri";
const char kGeri[] = "geri";

QString Yol(const QString& klasor, const QString& ad) { return QDir(klasor).filePath(ad); }

QString NiyetYolu(const QString& klasor) { return Yol(klasor, QString::fromLatin1(kCiftDegisimi)); }

QString GeciciAd(const QString& saklanan) { return saklanan + QStringLiteral(".yeni"); }

// Whether anything bears the name, a link that leads nowhere too.
bool Var(const QString& yol) {
  struct stat bilgi {};
  return ::lstat(QFile::encodeName(yol).constData(), &bilgi) == 0;
}

db::Status Hata(const QString& dosya) {
  return db::Status::Error(
      QStringLiteral("Yarım kalan dosya değişimi tamamlanamadı: %1").arg(dosya));
}

// The swap is over: the marker goes first, then what the swap made on its way (while the marker
// stays, a start reads a missing `yeni` as renamed).
db::Status DegisimiKapat(const QString& klasor) {
  if (!NiyetiSil(klasor)) return Hata(NiyetYolu(klasor));
  DegisimArtiklariniSil(klasor);
  return db::Status::Ok();
}

// Reads the marker at `yol` without following a link and without waiting on whatever bears its
// name. `neden` is set when it cannot be read.
std::optional<QByteArray> NiyetiOku(const QString& yol, QString& neden) {
  const QString duzDegil = QStringLiteral("Kayıt düz bir dosya değil.");
  const QByteArray ad = QFile::encodeName(yol);
  struct stat bilgi {};
  if (::lstat(ad.constData(), &bilgi) != 0) {
    neden = text::SystemErrorText(errno);
    return std::nullopt;
  }
  if (!S_ISREG(bilgi.st_mode)) {
    neden = duzDegil;
    return std::nullopt;
  }
  const int fd = ::open(ad.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    neden = errno == ELOOP ? duzDegil : text::SystemErrorText(errno);
    return std::nullopt;
  }
  struct Kapat {
    int fd;
    ~Kapat() { ::close(fd); }
  } kapat{fd};
  if (::fstat(fd, &bilgi) != 0 || !S_ISREG(bilgi.st_mode)) {
    neden = duzDegil;
    return std::nullopt;
  }
  QByteArray metin;
  char blok[256];
  for (;;) {
    const ssize_t n = ::read(fd, blok, sizeof blok);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      neden = text::SystemErrorText(errno);
      return std::nullopt;
    }
    if (n == 0) break;
    metin.append(blok, n);
    if (metin.size() > kEnUzunNiyet) break;  // NiyetiCoz refuses it
  }
  return metin;
}

}  // namespace

std::array<Degisim, 2> CiftAdlari(Saklama saklama) {
  std::array<Degisim, 2> cift;
  const char* kokler[] = {"ygs", "dbs"};
  for (size_t i = 0; i < cift.size(); ++i) {
    const QString kok = QString::fromLatin1(kokler[i]);
    const QString hedef = kok + QStringLiteral(".mdb");
    cift[i] = {hedef + QStringLiteral(".yeni"), hedef,
               saklama == Saklama::Onceki ? kok + QStringLiteral(".onceki.mdb")
                                          : hedef + QStringLiteral(".eski")};
  }
  return cift;
}

QByteArray NiyetMetni(const CiftNiyeti& n) {
  QStringList satirlar{QString::fromLatin1(n.geriAliniyor ? kGeri : kIleri)};
  const std::array<Degisim, 2> cift = CiftAdlari(n.saklama);
  for (size_t i = 0; i < cift.size(); ++i)
    satirlar << cift[i].yeni << cift[i].hedef << cift[i].saklanan
             << (n.vardi[i] ? QStringLiteral("1") : QStringLiteral("0"));
  return (satirlar.join(u'\n') + u'\n').toUtf8();
}

std::optional<CiftNiyeti> NiyetiCoz(const QByteArray& metin) {
  if (metin.size() > kEnUzunNiyet || !metin.endsWith('\n')) return std::nullopt;
  const QList<QByteArray> s = metin.chopped(1).split('\n');
  if (s.size() != 9 || (s[0] != kIleri && s[0] != kGeri)) return std::nullopt;
  for (Saklama saklama : {Saklama::Onceki, Saklama::Eski}) {
    const std::array<Degisim, 2> cift = CiftAdlari(saklama);
    CiftNiyeti n{saklama, {}, s[0] == kGeri};
    bool uyar = true;
    for (size_t i = 0; i < cift.size() && uyar; ++i) {
      const qsizetype b = 1 + 4 * qsizetype(i);
      uyar = s[b] == cift[i].yeni.toLatin1() && s[b + 1] == cift[i].hedef.toLatin1() &&
             s[b + 2] == cift[i].saklanan.toLatin1() && (s[b + 3] == "1" || s[b + 3] == "0");
      n.vardi[i] = s[b + 3] == "1";
    }
    if (uyar) return n;
  }
  return std::nullopt;
}

bool NiyetiYaz(const QString& klasor, const CiftNiyeti& niyet) {
  const QString yol = NiyetYolu(klasor), gecici = GeciciAd(yol);
  QFile::remove(gecici);
  QFile f(gecici);
  const QByteArray metin = NiyetMetni(niyet);
  bool tamam = f.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
               f.write(metin) == metin.size() && f.flush() && ::fsync(f.handle()) == 0;
  f.close();
  tamam = tamam && YerineKoy(gecici, yol);
  if (!tamam) QFile::remove(gecici);
  return tamam;
}

bool NiyetiSil(const QString& klasor) {
  const QString yol = NiyetYolu(klasor);
  if (Var(yol) && !QFile::remove(yol)) return false;
  KlasoruEsitle(klasor);
  return true;
}

db::Status CiftiTamamla(const QString& klasor, const CiftNiyeti& n) {
  const std::array<Degisim, 2> cift = CiftAdlari(n.saklama);
  for (size_t i = 0; i < cift.size(); ++i) {
    const Degisim& d = cift[i];
    const QString saklanan = Yol(klasor, d.saklanan), gecici = GeciciAd(saklanan);
    if (n.saklama == Saklama::Eski) {
      if (!VeritabaniDosyasiniSil(gecici) || !VeritabaniDosyasiniSil(saklanan)) return Hata(gecici);
    } else if (!n.vardi[i]) {
      // Nothing to keep of this one: an older kept file would only pair with the wrong one.
      if (!VeritabaniDosyasiniSil(saklanan)) return Hata(saklanan);
    } else if (Var(gecici) && !YerineKoy(gecici, saklanan)) {
      return Hata(saklanan);
    }
  }
  return DegisimiKapat(klasor);
}

void DegisimArtiklariniSil(const QString& klasor) {
  QFile::remove(GeciciAd(NiyetYolu(klasor)));  // a marker cut off while written
  for (Saklama saklama : {Saklama::Onceki, Saklama::Eski})
    for (const Degisim& d : CiftAdlari(saklama)) {
      VeritabaniDosyasiniSil(Yol(klasor, d.yeni));
      VeritabaniDosyasiniSil(GeciciAd(Yol(klasor, d.saklanan)));
      // The backup's replaced files are only ever second names on the way.
      if (saklama == Saklama::Eski) VeritabaniDosyasiniSil(Yol(klasor, d.saklanan));
    }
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
  if (::lstat(QFile::encodeName(yol).constData(), &bilgi) != 0 && errno == ENOENT) {
    DegisimArtiklariniSil(klasor);
    return db::Status::Ok();
  }
  QString neden;  // when the marker cannot be looked at, NiyetiOku says why
  const std::optional<QByteArray> metin = NiyetiOku(yol, neden);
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
  const auto yolu = [&](const QString& ad) { return Yol(klasor, ad); };

  if (!n.geriAliniyor && !Var(yolu(cift[0].yeni))) {
    // The first new file is in place: put the second one beside it.
    if (Var(yolu(cift[1].yeni)) && !YerineKoy(yolu(cift[1].yeni), yolu(cift[1].hedef)))
      return Hata(yolu(cift[1].hedef));
    return CiftiTamamla(klasor, n);
  }
  if (n.geriAliniyor) {
    // The second rename failed; the first file goes back to what it was, unless it already has.
    const QString hedef = yolu(cift[0].hedef), gecici = GeciciAd(yolu(cift[0].saklanan));
    if (n.vardi[0] ? Var(gecici) && !YerineKoy(gecici, hedef) : !VeritabaniDosyasiniSil(hedef))
      return Hata(hedef);
  }
  // The live pair is as it was; what the swap made on its way goes.
  return DegisimiKapat(klasor);
}

}  // namespace startup

#include "startup/klasor_kilidi.h"

#include <fcntl.h>
#include <sys/file.h>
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

// A link could make the pid land in any file it names, a pipe could hold the start for ever:
// only a plain file of the folder is locked.
const char kDuzDosyaDegil[] =
    "Bu adı düz bir dosya değil, bir kısayol ya da özel bir dosya taşıyor.";
// A hard link is a plain file, but the pid written to it would land in its other names too (a
// database, a file outside the folder).
const char kBaskaAdlariVar[] =
    "Bu dosyanın başka adları da var (sabit bağlantı); ona yazılan, o adlardaki dosyaya da "
    "yazılır.";

// How often, and how many microseconds apart, a refused lock is asked for again: a look takes the
// shared lock for microseconds, a program that runs holds it for good.
constexpr int kKilitDenemesi = 20;
constexpr useconds_t kKilitBeklemesi = 10000;
// A swap of another program on a backup folder takes seconds; one that comes meanwhile waits two
// of them before it is refused.
constexpr int kYedekDenemesi = 200;

QByteArray KilitYolu(const QString& klasor) {
  return QFile::encodeName(QDir(klasor).filePath(QString::fromLatin1(kKilitDosyasi)));
}

// Opens the folder's lock file, made when missing, never through a link and never waiting on
// whatever bears its name; with `saltOkunur`, read-only where it cannot be written (a flock needs
// no right to write). Anything but a plain file is refused. -1 when it cannot, `neden` then saying
// why, left empty only when there is none and none can be made.
int KilitDosyasiniAc(const QString& klasor, bool saltOkunur, QString* neden, struct stat* bilgi) {
  const QByteArray yol = KilitYolu(klasor);
  int fd = ::open(yol.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0 && saltOkunur && (errno == EROFS || errno == EACCES))
    fd = ::open(yol.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    const int hata = errno;
    if (hata != ENOENT || !saltOkunur)
      *neden = hata == ELOOP ? QString::fromUtf8(kDuzDosyaDegil) : text::SystemErrorText(hata);
    return -1;
  }
  if (::fstat(fd, bilgi) != 0 || !S_ISREG(bilgi->st_mode)) {
    ::close(fd);
    *neden = QString::fromUtf8(kDuzDosyaDegil);
    return -1;
  }
  return fd;
}

// flock with `islem` and LOCK_NB, asked again `deneme` times 10 ms apart while another holds it.
// 0, or the errno of the last refusal.
int Kilitle(int fd, int islem, int deneme) {
  for (int i = 0;; ++i) {
    int sonuc;
    do sonuc = ::flock(fd, islem | LOCK_NB);
    while (sonuc != 0 && errno == EINTR);
    if (sonuc == 0) return 0;
    if (errno != EWOULDBLOCK || i == deneme) return errno;
    ::usleep(kKilitBeklemesi);
  }
}

}  // namespace

QString KilitHatasiMesaji(const QString& klasor, const QString& neden) {
  return QStringLiteral("%1 klasöründe %2 dosyası oluşturulamadı.")
             .arg(QDir::toNativeSeparators(klasor), QString::fromLatin1(kKilitDosyasi)) +
         ui::SatirSonu + neden;
}

KlasorKilidi::KlasorKilidi(const QString& klasor) : klasor_(klasor) {
  const auto birak = [this](const QString& neden) {
    neden_ = neden;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  };
  struct stat bilgi {};
  fd_ = KilitDosyasiniAc(klasor, false, &neden_, &bilgi);
  if (fd_ < 0) return;
  if (bilgi.st_nlink != 1) {
    birak(QString::fromUtf8(kBaskaAdlariVar));
    return;
  }
  // Another program that only looks whether a program runs here (KilitTutuluyor) holds a shared
  // lock for a moment: a lock refused is asked for again a little while before it counts as held.
  if (const int hata = Kilitle(fd_, LOCK_EX, kKilitDenemesi); hata != 0) {
    if (hata == EWOULDBLOCK) durum_ = Durum::ZatenAcik;
    birak(hata == EWOULDBLOCK ? QString() : text::SystemErrorText(hata));
    return;
  }
  // The process id, for whoever looks at the folder. A disk that cannot take these few bytes
  // could not take the databases' writes either.
  const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
  if (::ftruncate(fd_, 0) != 0 || !HepsiniYaz(fd_, pid.constData(), pid.size())) {
    birak(text::SystemErrorText(errno));
    return;
  }
  durum_ = Durum::Alindi;
}

bool KilitTutuluyor(const QString& klasor) {
  const QByteArray yol = KilitYolu(klasor);
  const int fd = ::open(yol.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return false;  // no file, or one no program could have locked
  struct stat bilgi {};
  bool tutuluyor = false;
  if (::fstat(fd, &bilgi) == 0 && S_ISREG(bilgi.st_mode)) {
    // A shared lock is refused only while a program holds its exclusive one; taken, it goes
    // with the descriptor.
    int sonuc;
    do sonuc = ::flock(fd, LOCK_SH | LOCK_NB);
    while (sonuc != 0 && errno == EINTR);
    tutuluyor = sonuc != 0 && errno == EWOULDBLOCK;
  }
  ::close(fd);
  return tutuluyor;
}

KlasorKilidi::~KlasorKilidi() {
  if (fd_ >= 0) ::close(fd_);
}

QString KlasorKilidi::Mesaj() const {
  switch (durum_) {
    case Durum::Alindi:
      return QString();
    case Durum::ZatenAcik:
      return QString::fromUtf8(kZatenAcik);
    case Durum::Alinamadi:
      break;
  }
  return KilitHatasiMesaji(klasor_, neden_);
}

YedekKilidi::YedekKilidi(const QString& klasor, Tur tur) {
  struct stat bilgi {};
  fd_ = KilitDosyasiniAc(klasor, true, &neden_, &bilgi);
  if (fd_ < 0) {
    alindi_ = neden_.isEmpty();  // a folder nothing can write, and no lock in it
    return;
  }
  const int hata = Kilitle(fd_, tur == Tur::Ozel ? LOCK_EX : LOCK_SH, kYedekDenemesi);
  tutuluyor_ = hata == EWOULDBLOCK;
  if (hata != 0 && !tutuluyor_) neden_ = text::SystemErrorText(hata);
  alindi_ = hata == 0;
}

YedekKilidi::~YedekKilidi() {
  if (fd_ >= 0) ::close(fd_);
}

bool YedekKilidi::Paylas() {
  if (fd_ < 0) return alindi_;
  return Kilitle(fd_, LOCK_SH, 0) == 0;
}

}  // namespace startup

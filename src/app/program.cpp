#include "app/program.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>
#include <cerrno>
#include <cstdlib>

#include "app/ozellikler.h"
#include "platform/text/system_error.h"
#include "platform/ui/caption_colour.h"
#include "platform/ui/design_font.h"
#include "platform/ui/dialogs.h"
#include "shell/ana.h"
#include "startup/baslat.h"
#include "startup/klasoru_hazirla.h"
#include "startup/oturum.h"

namespace app {

namespace {

// A lock file without a holder this young may be one another instance is making right now;
// what a power cut leaves behind is never this young.
constexpr qint64 kYapimPayiMs = 2000;

enum class Kilit { Alindi, ZatenAcik, Alinamadi };

// Why no file can be made and written in `klasor` now: the system's reason for the first step
// that fails, taken as the lock file is made. Empty when every step succeeds.
QString YazmaEngeli(const QString& klasor) {
  QByteArray ad = QFile::encodeName(QDir(klasor).filePath(QStringLiteral("sinav.lock.XXXXXX")));
  const int fd = ::mkstemp(ad.data());
  if (fd < 0) return text::SystemErrorText(errno);
  // About what a lock file holds, so that a full disk fails here as it failed there.
  const QByteArray dolgu(128, '\n');
  qsizetype yazilan = 0;
  int hata = 0;
  while (yazilan < dolgu.size()) {
    const ssize_t n = ::write(fd, dolgu.constData() + yazilan, size_t(dolgu.size() - yazilan));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      hata = n < 0 ? errno : ENOSPC;
      break;
    }
    yazilan += n;
  }
  ::close(fd);
  ::unlink(ad.constData());
  return hata ? text::SystemErrorText(hata) : QString();
}

enum class Devir { Sahipli, Kaldirildi, Bekle, Hata };

// The lock file at `yol` that QLockFile would not take. A live holder keeps an exclusive lock
// on the file for as long as it runs, so a file that nobody has locked names no live process,
// whatever it holds (nothing, or a process id that is gone or that another program took):
// it is removed and the caller tries again. `neden` is set for Hata.
Devir SahipsizseKaldir(const QString& yol, QLockFile& kilit, QString& neden) {
  const QByteArray ad = QFile::encodeName(yol);
  const int fd = ::open(ad.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return Devir::Kaldirildi;  // gone meanwhile
    neden = text::SystemErrorText(errno);
    return Devir::Hata;
  }
  struct Kapat {
    int fd;
    ~Kapat() { ::close(fd); }
  } kapat{fd};
  qint64 pid = 0;
  QString makine, uygulama;
  const bool bilgili = kilit.getLockInfo(&pid, &makine, &uygulama);
  // A holder on another machine sharing the folder: its lock may not reach this one's locks.
  if (bilgili && !makine.isEmpty() && makine != QSysInfo::machineHostName()) return Devir::Sahipli;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return Devir::Sahipli;
    // A file system without such locks: the process id is all there is, and QLockFile found
    // its process alive. Without one, the file holds nothing that could still be anyone's.
    if (bilgili) return Devir::Sahipli;
  }
  struct stat acik {
  }, yoldaki{};
  if (::fstat(fd, &acik) != 0 || ::stat(ad.constData(), &yoldaki) != 0 ||
      acik.st_dev != yoldaki.st_dev || acik.st_ino != yoldaki.st_ino)
    return Devir::Kaldirildi;  // replaced meanwhile: look again
  if (!bilgili) {
    const qint64 yas = QFileInfo(yol).lastModified().msecsTo(QDateTime::currentDateTime());
    if (yas >= 0 && yas < kYapimPayiMs) return Devir::Bekle;
  }
  if (::unlink(ad.constData()) != 0) {
    neden = text::SystemErrorText(errno);
    return Devir::Hata;
  }
  return Devir::Kaldirildi;
}

// Takes the program folder's lock file. ZatenAcik only while a live process holds it;
// Alinamadi with the system's reason in `neden` otherwise.
Kilit KlasoruKilitle(QLockFile& kilit, const QString& klasor, const QString& yol, QString& neden) {
  // Age alone never frees a lock: the holder's may be days old.
  kilit.setStaleLockTime(0);
  // Enough rounds to outwait a lock file being made (kYapimPayiMs) and a few races.
  for (int tur = 0; tur < 60; ++tur) {
    if (kilit.tryLock(0)) return Kilit::Alindi;
    if (kilit.error() != QLockFile::LockFailedError) {
      neden = YazmaEngeli(klasor);
      if (neden.isEmpty()) neden = QStringLiteral("Kilit dosyası yazılamadı.");
      return Kilit::Alinamadi;
    }
    switch (SahipsizseKaldir(yol, kilit, neden)) {
      case Devir::Sahipli:
        return Kilit::ZatenAcik;
      case Devir::Hata:
        return Kilit::Alinamadi;
      case Devir::Bekle:
        QThread::msleep(50);
        break;
      case Devir::Kaldirildi:
        break;
    }
  }
  neden =
      QStringLiteral("Kilit dosyası alınamadı; başka bir program onu sürekli yeniden oluşturuyor.");
  return Kilit::Alinamadi;
}

}  // namespace

QString KilitHatasiMesaji(const QString& klasor, const QString& neden) {
  return QStringLiteral("%1 klasöründe %2 dosyası oluşturulamadı.")
             .arg(QDir::toNativeSeparators(klasor), QString::fromLatin1(kKilitDosyasi)) +
         ui::SatirSonu + neden;
}

int ProgramiCalistir() {
  ui::InstallDesignFont();
  ui::InstallReadableSelection();
  const QString klasor = startup::ProgramKlasoru();

  // Two instances on one folder share the sheet tables and would write each other's reader
  // files back over one another.
  const QString kilitYolu = QDir(klasor).filePath(QString::fromLatin1(kKilitDosyasi));
  QLockFile kilit(kilitYolu);
  QString neden;
  switch (KlasoruKilitle(kilit, klasor, kilitYolu, neden)) {
    case Kilit::Alindi:
      break;
    case Kilit::ZatenAcik:
      ui::Mesaj(nullptr, QString::fromUtf8(kZatenAcik), ui::Icon::Warning);
      return 1;
    case Kilit::Alinamadi:
      ui::Mesaj(nullptr, KilitHatasiMesaji(klasor, neden), ui::Icon::Critical);
      return 1;
  }

  if (const db::Status s = startup::KlasoruHazirla(klasor); !s) {
    ui::Mesaj(nullptr, QString::fromUtf8(kKlasorHazirlanamadi) + "\n" + s.message(),
              ui::Icon::Critical);
    return 1;
  }

  // Declared before the window so that it outlives it.
  startup::Oturum oturum;
  const startup::BaslangicSonucu sonuc = startup::Baslat(oturum, klasor);
  if (!sonuc.tamam) {
    ui::Mesaj(nullptr, sonuc.Mesaj());
    return 1;
  }

  shell::Ana ana(oturum);
  OzellikleriBagla(ana);
  ana.show();
  return QApplication::exec();
}

}  // namespace app

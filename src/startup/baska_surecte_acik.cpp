#include "startup/baska_surecte_acik.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <utility>

namespace startup {

namespace {

// The entries of a folder, "." and ".." aside; empty when it cannot be read (a process that
// ended meanwhile, or another user's).
template <typename Islev>
void Dolas(const QByteArray& klasor, Islev islev) {
  DIR* d = ::opendir(klasor.constData());
  if (!d) return;
  while (const dirent* e = ::readdir(d)) {
    if (e->d_name[0] == '.') continue;
    if (!islev(e->d_name)) break;
  }
  ::closedir(d);
}

bool Sayi(const char* ad) {
  if (!*ad) return false;
  for (const char* c = ad; *c; ++c)
    if (*c < '0' || *c > '9') return false;
  return true;
}

}  // namespace

std::optional<Dugum> DugumuBul(const QString& yol) {
  struct stat bilgi {};
  if (::stat(QFile::encodeName(yol).constData(), &bilgi) != 0) return std::nullopt;
  return Dugum{bilgi.st_dev, bilgi.st_ino};
}

TutulanDosya::TutulanDosya(const QString& yol) {
  fd_ = ::open(QFile::encodeName(yol).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  struct stat bilgi {};
  if (fd_ >= 0 && ::fstat(fd_, &bilgi) == 0 && S_ISREG(bilgi.st_mode))
    dugum_ = Dugum{bilgi.st_dev, bilgi.st_ino};
}

TutulanDosya::~TutulanDosya() {
  if (fd_ >= 0) ::close(fd_);
}

TutulanDosya::TutulanDosya(TutulanDosya&& diger) noexcept
    : fd_(std::exchange(diger.fd_, -1)), dugum_(std::move(diger.dugum_)) {}

std::optional<size_t> BaskaSurecteAcik(const std::vector<Dugum>& dugumler) {
  if (dugumler.empty()) return std::nullopt;
  const QByteArray kendi = QByteArray::number(qint64(::getpid()));
  std::optional<size_t> bulunan;
  Dolas("/proc", [&](const char* pid) {
    if (!Sayi(pid) || kendi == pid) return true;
    const QByteArray fdKlasoru = QByteArray("/proc/") + pid + "/fd";
    Dolas(fdKlasoru, [&](const char* fd) {
      struct stat bilgi {};
      // stat follows the descriptor's link to the file itself.
      if (::stat((fdKlasoru + '/' + fd).constData(), &bilgi) != 0) return true;
      for (size_t i = 0; i < dugumler.size(); ++i)
        if (dugumler[i] == Dugum{bilgi.st_dev, bilgi.st_ino} && (!bulunan || i < *bulunan))
          bulunan = i;
      return true;
    });
    return true;
  });
  return bulunan;
}

std::optional<QString> BaskaSurecteAcik(const QStringList& yollar) {
  std::vector<Dugum> dugumler;
  std::vector<qsizetype> sira;
  for (qsizetype i = 0; i < yollar.size(); ++i)
    if (const std::optional<Dugum> d = DugumuBul(yollar[i])) {
      dugumler.push_back(*d);
      sira.push_back(i);
    }
  if (const std::optional<size_t> i = BaskaSurecteAcik(dugumler)) return yollar[sira[*i]];
  return std::nullopt;
}

}  // namespace startup

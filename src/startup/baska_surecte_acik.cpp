#include "startup/baska_surecte_acik.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <vector>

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

// A file as the system knows it, whatever name it bears now.
struct Dugum {
  dev_t aygit = 0;
  ino_t numara = 0;
  friend bool operator==(const Dugum&, const Dugum&) = default;
};

std::optional<Dugum> DugumuBul(const QString& yol) {
  struct stat bilgi {};
  if (::stat(QFile::encodeName(yol).constData(), &bilgi) != 0) return std::nullopt;
  return Dugum{bilgi.st_dev, bilgi.st_ino};
}

// The position in `dugumler` of the first file another process holds open.
std::optional<size_t> Acik(const std::vector<Dugum>& dugumler) {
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

}  // namespace

std::optional<QString> BaskaSurecteAcik(const QStringList& yollar) {
  std::vector<Dugum> dugumler;
  std::vector<qsizetype> sira;
  for (qsizetype i = 0; i < yollar.size(); ++i)
    if (const std::optional<Dugum> d = DugumuBul(yollar[i])) {
      dugumler.push_back(*d);
      sira.push_back(i);
    }
  if (const std::optional<size_t> i = Acik(dugumler)) return yollar[sira[*i]];
  return std::nullopt;
}

}  // namespace startup

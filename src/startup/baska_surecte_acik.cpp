#include "startup/baska_surecte_acik.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <utility>
#include <vector>

namespace startup {

namespace {

using Dugum = std::pair<dev_t, ino_t>;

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

std::optional<QString> BaskaSurecteAcik(const QStringList& yollar) {
  std::vector<std::pair<Dugum, qsizetype>> aranan;
  for (qsizetype i = 0; i < yollar.size(); ++i) {
    struct stat bilgi {};
    if (::stat(QFile::encodeName(yollar[i]).constData(), &bilgi) == 0)
      aranan.push_back({{bilgi.st_dev, bilgi.st_ino}, i});
  }
  if (aranan.empty()) return std::nullopt;
  const QByteArray kendi = QByteArray::number(qint64(::getpid()));
  std::optional<qsizetype> bulunan;
  Dolas("/proc", [&](const char* pid) {
    if (!Sayi(pid) || kendi == pid) return true;
    const QByteArray fdKlasoru = QByteArray("/proc/") + pid + "/fd";
    Dolas(fdKlasoru, [&](const char* fd) {
      struct stat bilgi {};
      // stat follows the descriptor's link to the file itself.
      if (::stat((fdKlasoru + '/' + fd).constData(), &bilgi) != 0) return true;
      for (const auto& [dugum, sira] : aranan)
        if (dugum == Dugum{bilgi.st_dev, bilgi.st_ino} && (!bulunan || sira < *bulunan))
          bulunan = sira;
      return true;
    });
    return true;
  });
  if (bulunan) return yollar[*bulunan];
  return std::nullopt;
}

}  // namespace startup

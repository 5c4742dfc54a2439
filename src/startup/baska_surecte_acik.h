#pragma once
// Whether a file is open in another program of this computer, such as a database viewer: a swap
// renamed in beside a file another process holds would leave that process's journal to the new
// file, and its writes to a file that is gone.
#include <sys/types.h>

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace startup {

// A file as the system knows it, whatever name it bears now.
struct Dugum {
  dev_t aygit = 0;
  ino_t numara = 0;
  friend bool operator==(const Dugum&, const Dugum&) = default;
};

// The file `yol` leads to; nullopt when there is none.
std::optional<Dugum> DugumuBul(const QString& yol);

// A file held open by this process, so that the system gives its number to no other file while it
// is looked for under any name: the number of a file that is gone may otherwise be another's.
class TutulanDosya {
 public:
  // Opens the plain file `yol` for reading; dugum() is nullopt when there is none.
  explicit TutulanDosya(const QString& yol);
  ~TutulanDosya();
  TutulanDosya(TutulanDosya&& diger) noexcept;
  TutulanDosya(const TutulanDosya&) = delete;
  TutulanDosya& operator=(const TutulanDosya&) = delete;
  TutulanDosya& operator=(TutulanDosya&&) = delete;
  const std::optional<Dugum>& dugum() const { return dugum_; }

 private:
  int fd_ = -1;
  std::optional<Dugum> dugum_;
};

// The position in `dugumler` of the first file another process holds open, found among the open
// files every process lists under /proc; this process's own are left out. Processes of another
// user are seen only with the right to look at them, and those of another computer (a shared
// drive) not at all.
std::optional<size_t> BaskaSurecteAcik(const std::vector<Dugum>& dugumler);

// The first of `yollar` that another process holds open; a missing file is held by none.
std::optional<QString> BaskaSurecteAcik(const QStringList& yollar);

}  // namespace startup

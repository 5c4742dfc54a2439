#pragma once
// One running program per program folder: two would share the sheet tables and write each
// other's reader files back over one another.
//
// The lock is an exclusive flock on the file `sinav.lock` of the folder, taken without waiting.
// The file is opened, or created when missing, and never deleted: a lock that no process holds
// is free, whatever the file holds and whichever computer wrote it, and the system drops the
// lock of a process that ends, however it ends. The holder writes its process id into the file
// for people to read; nothing reads it back. A lock file that has other names (a hard link) is
// refused as a link is, since the pid would be written to them too.
#include <QString>

namespace startup {

inline constexpr char kKilitDosyasi[] = "sinav.lock";
inline constexpr char kZatenAcik[] = "Program bu klasörde zaten açık.";

// When the lock cannot be taken for another reason than a running program: the folder and the
// file on the first line, the reason (text::SystemErrorText) on the second.
QString KilitHatasiMesaji(const QString& klasor, const QString& neden);

// True while a running program holds the lock of the folder `klasor`. The lock file is only
// looked at: never made, written or waited on. The look takes a shared lock for a moment, which a
// program starting on that folder meanwhile waits out (KlasorKilidi).
bool KilitTutuluyor(const QString& klasor);

class KlasorKilidi {
 public:
  enum class Durum { Alindi, ZatenAcik, Alinamadi };

  // Takes the lock of the folder `klasor`; durum() says whether it holds it. A lock held by
  // another process is asked for again for a fifth of a second before it counts as held.
  explicit KlasorKilidi(const QString& klasor);
  // Releases the lock; the file stays.
  ~KlasorKilidi();
  KlasorKilidi(const KlasorKilidi&) = delete;
  KlasorKilidi& operator=(const KlasorKilidi&) = delete;

  Durum durum() const { return durum_; }
  // kZatenAcik while another process holds the lock, KilitHatasiMesaji after any other failure;
  // empty when the lock is held.
  QString Mesaj() const;

 private:
  QString klasor_;
  Durum durum_ = Durum::Alinamadi;
  QString neden_;
  int fd_ = -1;
};

// The lock of a backup folder while a swap works with its pair, on the same `sinav.lock` a program
// that runs there holds: a restore holds it shared while it reads the pair, the backup copy
// exclusively while it writes it, so that two programs never write one folder's pair at once nor
// one reads it while another writes it. A lock held otherwise is asked for again for a short
// while before it counts as held. Nothing is written to the file.
class YedekKilidi {
 public:
  enum class Tur { Paylasilan, Ozel };

  // Takes the lock of the folder `klasor`; Alindi() says whether it holds it. The file is made
  // when missing; a folder nobody can write that has none is read without one, since no program
  // can write it either.
  YedekKilidi(const QString& klasor, Tur tur);
  ~YedekKilidi();
  YedekKilidi(const YedekKilidi&) = delete;
  YedekKilidi& operator=(const YedekKilidi&) = delete;

  bool Alindi() const { return alindi_; }
  // True when it was refused because another program holds the lock; else, when not taken, the
  // system's reason is in Neden().
  bool Tutuluyor() const { return tutuluyor_; }
  const QString& Neden() const { return neden_; }
  // An exclusive lock held becomes a shared one; false when the system refused.
  bool Paylas();

 private:
  int fd_ = -1;
  bool alindi_ = false, tutuluyor_ = false;
  QString neden_;
};

}  // namespace startup

#pragma once
// A file put at its path whole or not at all. It is written under a temporary name reserved in the
// target's own folder (so the final rename never crosses file systems), synced to the disk,
// checked, and only then renamed over the target. On any failure the temporary file goes and an
// earlier file of the target's name stays exactly as it was: nothing half-written or empty is
// left behind.
#include <QString>
#include <functional>
#include <memory>

class QIODevice;

namespace text {

class ReplacingFile {
 public:
  // Reserves the temporary file beside `path`, with the mode of the file there (an ordinary
  // rw-r--r-- where there is none). A failure to reserve it (a folder that does not exist or takes
  // no file) is reported by Commit().
  explicit ReplacingFile(const QString& path);
  // Removes the temporary file unless it was committed.
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // The temporary file's name, for a writer that opens the file by its name; empty when none could
  // be reserved.
  const QString& TempPath() const;

  // A device that writes into the temporary file, unbuffered, from its start; null when none could
  // be reserved. Owned by this object. A write that fails returns -1 and is remembered with the
  // system's reason, and every write after it fails too.
  QIODevice* Device();

  // Records a failure a writer saw: `error` the errno value (0 when the system gave none), `what`
  // for logs. Only the first failure counts.
  void Fail(int error, const QString& what);

  // Syncs the temporary file, runs `check` on it (it returns an empty text when the file is whole,
  // else what is wrong), renames it over the path and syncs the folder. True when the new file is
  // in place; false leaves the path as it was. Call it once.
  bool Commit(const std::function<QString(const QString& tempPath)>& check = {});

  // Whether a failure has been recorded.
  bool Failed() const;
  // The errno value of the first failure; 0 when there was none or the system gave none.
  int Error() const;
  // What went wrong, in English, for logs; empty when nothing did.
  QString What() const;
  // Why the file could not be written, as the user reads it: text::SystemErrorText of Error(), or
  // kIncomplete when the system gave no reason; empty when nothing went wrong.
  QString Reason() const;

  // The reason of a file found short or unfinished with no error from the system.
  static constexpr char kIncomplete[] = "Dosya eksik yazıldı.";

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace text

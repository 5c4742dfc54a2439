#include "platform/text/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <cerrno>
#include <cstdio>

#include "platform/text/system_error.h"

namespace text {

namespace {

// Writes straight into a file descriptor, so that the system's reason of a failed write is
// caught the moment it happens instead of being lost in a buffer's later flush.
class FdDevice : public QIODevice {
 public:
  FdDevice(int fd, std::function<void(int, const QString&)> fail)
      : fd_(fd), fail_(std::move(fail)) {}
  qint64 size() const override { return end_; }
  void Stop() { stopped_ = true; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 len) override {
    if (stopped_) return -1;
    // At the device's own position, so that a writer that seeks back writes where it means to.
    const qint64 start = pos();
    for (qint64 done = 0; done < len;) {
      const ssize_t n = ::pwrite(fd_, data + done, size_t(len - done), off_t(start + done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        const int error = n < 0 ? errno : ENOSPC;  // a write that takes nothing has no room
        fail_(error, QStringLiteral("cannot write at byte %1").arg(start + done));
        stopped_ = true;
        return -1;
      }
      done += n;
    }
    end_ = std::max(end_, start + len);
    return len;
  }

 private:
  int fd_;
  std::function<void(int, const QString&)> fail_;
  qint64 end_ = 0;
  bool stopped_ = false;
};

}  // namespace

struct ReplacingFile::Impl {
  QString path;
  QString tempPath;  // "" when no temporary file could be reserved
  int fd = -1;
  std::unique_ptr<FdDevice> device;
  bool failed = false;
  int error = 0;
  QString what;
  bool committed = false;

  void Fail(int e, const QString& w) {
    if (failed) return;
    failed = true;
    error = e;
    what = w;
    if (device) device->Stop();
  }
};

ReplacingFile::ReplacingFile(const QString& path) : impl_(std::make_unique<Impl>()) {
  Impl& d = *impl_;
  d.path = path;
  const QFileInfo target(path);
  QByteArray pattern = QFile::encodeName(target.absoluteFilePath()) + ".XXXXXX";
  d.fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (d.fd < 0) {
    d.Fail(errno, QStringLiteral("cannot create a file in %1").arg(target.absolutePath()));
    return;
  }
  d.tempPath = QFile::decodeName(pattern);
  // A temporary file is private to its owner; the finished file keeps the mode of the file it
  // replaces, or is an ordinary one like the others of the folder.
  struct stat earlier {};
  const QByteArray name = QFile::encodeName(target.absoluteFilePath());
  const bool exists = ::stat(name.constData(), &earlier) == 0 && S_ISREG(earlier.st_mode);
  (void)::fchmod(d.fd, exists ? (earlier.st_mode & 07777) : 0644);
}

ReplacingFile::~ReplacingFile() {
  Impl& d = *impl_;
  d.device.reset();
  if (d.fd >= 0) ::close(d.fd);
  if (!d.committed && !d.tempPath.isEmpty()) ::unlink(QFile::encodeName(d.tempPath).constData());
}

const QString& ReplacingFile::TempPath() const { return impl_->tempPath; }

QIODevice* ReplacingFile::Device() {
  Impl& d = *impl_;
  if (d.fd < 0) return nullptr;
  if (!d.device) {
    d.device = std::make_unique<FdDevice>(d.fd, [&d](int e, const QString& w) { d.Fail(e, w); });
    d.device->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (d.failed) d.device->Stop();
  }
  return d.device.get();
}

void ReplacingFile::Fail(int error, const QString& what) { impl_->Fail(error, what); }

bool ReplacingFile::Commit(const std::function<QString(const QString&)>& check) {
  Impl& d = *impl_;
  if (d.failed || d.committed) return !d.failed && d.committed;
  if (d.device) d.device->close();
  // The data is on the disk before the name points at it: a crash after the rename never shows
  // a file of the right name with nothing in it.
  if (::fsync(d.fd) != 0) {
    d.Fail(errno, QStringLiteral("cannot sync %1").arg(d.tempPath));
    return false;
  }
  const int fd = d.fd;
  d.fd = -1;
  if (::close(fd) != 0 && errno != EINTR) {
    d.Fail(errno, QStringLiteral("cannot close %1").arg(d.tempPath));
    return false;
  }
  if (check) {
    if (const QString wrong = check(d.tempPath); !wrong.isEmpty()) {
      d.Fail(0, wrong);
      return false;
    }
  }
  if (::rename(QFile::encodeName(d.tempPath).constData(), QFile::encodeName(d.path).constData()) !=
      0) {
    d.Fail(errno, QStringLiteral("cannot put the file at %1").arg(d.path));
    return false;
  }
  d.committed = true;
  // The rename itself is made lasting; should that fail, the file is in place all the same and
  // a crash could at worst bring back the earlier one, so it is not reported.
  const int folder =
      ::open(QFile::encodeName(QFileInfo(d.path).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
  if (folder >= 0) {
    (void)::fsync(folder);
    ::close(folder);
  }
  return true;
}

bool ReplacingFile::Failed() const { return impl_->failed; }
int ReplacingFile::Error() const { return impl_->error; }
QString ReplacingFile::What() const { return impl_->what; }

QString ReplacingFile::Reason() const {
  if (!impl_->failed) return QString();
  return impl_->error ? SystemErrorText(impl_->error) : QString::fromUtf8(kIncomplete);
}

}  // namespace text
